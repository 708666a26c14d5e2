// The customer's stored block, its names, cash, party, offers, meal and
// bill, its script, and the state names.
#include <gtest/gtest.h>

#include <cstring>

#include "core/memory/File.h"
#include "platform/system/ByteOrder.h"
#include "unit/people/UnitChef.h"
#include "unit/GuestFixture.h"

namespace {

using guest_test::GuestFixture;

// Every field at its offset in the 325 bytes, and back.
TEST(UnitCustomerBlock, FieldsLieAtTheirOffsetsAndComeBack) {
    UnitCustomer c;
    c.first_name = 11;
    c.last_name = 12;
    c.state = UnitCustomer::state_eaten;
    c.menu_set = 2;
    c.arrival_time = 725.5f;
    c.wanted_recipe = 7;
    c.selected_count = 2;
    c.slots[1] = CustomerFoodSlot{-3, 6, 2.5f, 31, CustomerFoodSlot::eaten, 88};
    c.offered_recipe = 5;
    c.offered_price = 9.25f;
    c.total_meal_cost = 14.0f;
    c.satisfaction = 61.0f;
    c.return_road = 44;
    c.table_item_id = 70001;
    c.wait_stamp = 1000001;
    c.seated_stamp = 1000002;
    c.consider_stamp = 1000003;
    c.order_wait_stage = 1;
    c.food_wait_stage = 2;
    c.attract_count = 3;
    c.offer_choice = 1;
    c.progress = 0x05;
    c.opinion_count = 2;
    c.opinions[1] = 99;
    c.bill = 17.5f;
    c.party_count = 3;
    c.visitor_id = 123456;

    uint8_t b[UnitCustomer::block_size];
    std::memset(b, 0xee, sizeof b);
    c.pack(b);
    const auto at = [&](int unit_offset) { return b + unit_offset - UnitCustomer::block_at; };
    struct Int {
        int offset, width;
        int64_t value;
    } ints[] = {{647, 4, 0},     {651, 4, 0},       {655, 2, 11},      {657, 2, 12},      {659, 1, 4},
                {660, 1, 2},     {665, 2, 7},       {667, 2, 2},       {683, 2, -3},      {685, 1, 6},
                {690, 2, 31},    {692, 4, 2},       {696, 1, 88},      {865, 2, 5},       {879, 2, 44},
                {881, 4, 70001}, {885, 4, 1000001}, {889, 4, 1000002}, {893, 4, 1000003}, {897, 1, 1},
                {898, 1, 2},     {899, 1, 3},       {900, 1, 1},       {901, 1, 5},       {903, 2, 2},
                {907, 2, 99},    {946, 4, 1},       {950, 2, 3},       {958, 4, 123456}};
    for (const Int& f : ints) {
        const int64_t got = f.width == 1   ? int8_t(*at(f.offset))
                            : f.width == 2 ? le::get_i16(at(f.offset))
                                           : le::get_i32(at(f.offset));
        EXPECT_EQ(got, f.value) << "offset " << f.offset;
    }
    for (const auto& [offset, value] :
         {std::pair{661, 725.5f}, {686, 2.5f}, {867, 9.25f}, {871, 14.0f}, {875, 61.0f}, {925, 17.5f}})
        EXPECT_EQ(le::get_f32(at(offset)), value) << "offset " << offset;
    for (const int zero : {902, 929, 945, 952, 957, 962, 971}) EXPECT_EQ(*at(zero), 0) << "offset " << zero;

    UnitCustomer back;
    back.unpack(b);
    uint8_t again[UnitCustomer::block_size];
    back.party_count = 3;  // a loaded party list is empty; collected again when needed
    back.pack(again);
    EXPECT_EQ(std::memcmp(b, again, sizeof b), 0);
    UnitCustomer loaded;
    loaded.unpack(b);
    EXPECT_EQ(loaded.party_count, 0);
    EXPECT_EQ(loaded.slots[1].rating, 88);
    EXPECT_EQ(loaded.slots[0].rating, -1);
}

TEST(UnitCustomerBlock, StateNamesAndTheirStoredCodes) {
    const std::tuple<const char*, int, uint8_t> cases[] = {
        {"STARTING", 0, 0}, {"waiting", 1, 1}, {"Eating", 2, 2}, {"EATEN", 3, 4},
        {"leaving", 4, 8},  {"LEAVE", -1, 0},  {"", -1, 0},
    };
    for (const auto& [text, id, code] : cases) {
        EXPECT_EQ(get_customer_state_id(text), id) << text;
        if (id >= 0) {
            EXPECT_EQ(customer_state_of_id(id), code) << text;
        }
    }
    EXPECT_EQ(get_customer_state_id(nullptr), -1);
}

class UnitCustomerKit : public GuestFixture {};

TEST_F(UnitCustomerKit, NameFromTheVisitorOrFromNameRecordsAndCashByValueB) {
    const int32_t named = add_visitor(50);
    visitor_array.get(named)->name = "Ada Lovelace";
    UnitCustomer* a = enter(named);
    ASSERT_NE(a, nullptr);
    EXPECT_STREQ(a->get_name(), "Ada Lovelace");
    EXPECT_EQ(a->first_name, 0);
    EXPECT_EQ(a->last_name, 0);

    UnitCustomer* b = enter(add_visitor(30));
    ASSERT_NE(b->first_name, 0);
    ASSERT_NE(b->last_name, 0);
    const std::string expected = std::string(unit_name_res.get_record(b->first_name)->display_name) + " " +
                                 unit_name_res.get_record(b->last_name)->display_name;
    EXPECT_EQ(b->get_name(), expected);
    EXPECT_EQ(unit_name_res.get_record(b->first_name)->first_name, 'Y');
    EXPECT_NE(unit_name_res.get_record(b->last_name)->first_name, 'Y');

    const int32_t value_b = city_res.get(city->city_res_id)->value_b;
    ASSERT_GT(value_b, 0);
    EXPECT_FLOAT_EQ(a->get_cash_on_hand(), 50.0f * float(value_b));
    EXPECT_FLOAT_EQ(b->get_cash_on_hand(), 30.0f * float(value_b));
    UnitCustomer outside;
    EXPECT_EQ(outside.get_cash_on_hand(), 0.0f);

    // The wanted recipe is one of the restaurant's cuisine.
    const RecipeRecord* wanted = recipe_res.get_recipe(b->wanted_recipe);
    ASSERT_NE(wanted, nullptr);
    EXPECT_EQ(wanted->classes[0] == firm->get_cuisine() || wanted->classes[1] == firm->get_cuisine(), true);
}

TEST_F(UnitCustomerKit, APartyIsCollectedInSlotOrderAndALoneGuestIsItsOwnParty) {
    UnitCustomer* alone = enter(add_visitor());
    EXPECT_EQ(alone->collect_party(), 1);
    EXPECT_EQ(alone->get_party_member(1), alone->unit_number);

    const std::vector<int32_t> ids = add_party(3);
    UnitCustomer* second = enter(ids[1]);
    UnitCustomer* first = enter(ids[0]);
    EXPECT_EQ(second->collect_party(), 2) << "the third is still outside";
    UnitCustomer* third = enter(ids[2]);
    for (UnitCustomer* c : {first, second, third}) {
        ASSERT_EQ(c->collect_party(), 3);
        EXPECT_EQ(c->get_party_member(1), first->unit_number);
        EXPECT_EQ(c->get_party_member(2), second->unit_number);
        EXPECT_EQ(c->get_party_member(3), third->unit_number);
    }
}

TEST_F(UnitCustomerKit, OfferAnswers) {
    FoodMenu* menu = firm->get_food_menu();
    const int16_t dish = menu->get_dish(1)->recipe_id;
    struct Case {
        const char* what;
        int16_t recipe;
        float price;
        int answer;
    };
    UnitCustomer* c = enter(add_visitor());
    c->offer_choice = 0;
    const Case cases[] = {
        {"no such recipe", 999, 5, 1},
        {"negative price", dish, -1, 1},
        {"taken", dish, 5, 0},
        {"an offer already taken", dish, 5, 1},
    };
    for (const Case& k : cases) EXPECT_EQ(c->offer_food(k.recipe, k.price, 0), k.answer) << k.what;
    EXPECT_EQ(c->offered_recipe, dish);
    EXPECT_EQ(c->offered_price, 5);

    UnitCustomer* full = enter(add_visitor());
    full->offer_choice = 0;
    full->selected_count = 7;
    EXPECT_EQ(full->offer_food(dish, 5, 0), 2) << "seven foods chosen";
    UnitCustomer* has = enter(add_visitor());
    has->offer_choice = 0;
    has->selected_count = 1;
    has->slots[0] = CustomerFoodSlot{dish, 2, 6, 0, CustomerFoodSlot::ordered, -1};
    has->wanted_recipe = recipe_array.get(dish)->record;
    EXPECT_EQ(has->offer_food(dish, 5, 0), 3) << "has the wanted recipe";
    UnitCustomer* refuses = enter(add_visitor());
    refuses->offer_choice = 1;
    EXPECT_EQ(refuses->offer_food(dish, 5, 0), 4);
    // A chef without experience cooks it at quality 0: too dear at any price
    // but nothing.
    Unit* chef = hire(Unit::type_chef);
    ASSERT_NE(chef, nullptr);
    ASSERT_EQ(chef->as_chef()->get_cooking_quality(recipe_array.get(dish)->record, 0), 0);
    UnitCustomer* choosy = enter(add_visitor());
    choosy->offer_choice = 0;
    EXPECT_EQ(choosy->offer_food(dish, 5, int16_t(chef->unit_number)), 5);
    EXPECT_EQ(choosy->offer_food(dish, 0, int16_t(chef->unit_number)), 0) << "a free dish passes";
    UnitCustomer* leaving = enter(add_visitor());
    leaving->state = UnitCustomer::state_eaten;
    EXPECT_EQ(leaving->can_take_offer(), 0);
    EXPECT_EQ(leaving->offer_food(dish, 5, 0), 1);

    // The one-time draw: about one in five refuse, and it sticks.
    int refused = 0;
    for (int i = 0; i < 200; ++i) {
        UnitCustomer* d = enter(add_visitor());
        const int first = d->offer_food(dish, 5, 0);
        refused += first == 4;
        if (first == 4) {
            EXPECT_EQ(d->offer_food(dish, 5, 0), 4);
        }
        unit_array.delete_unit(int16_t(d->unit_number));
    }
    EXPECT_GT(refused, 15);
    EXPECT_LT(refused, 70);
}

// A taken offer is ordered first; the order carries the slot's values; an
// eaten slot is rated and booked; the bill is the eaten slots' prices; the
// saved customer keeps its orders.
TEST_F(UnitCustomerKit, TheMealIsOrderedEatenBilledAndSaved) {
    FoodMenu* menu = firm->get_food_menu();
    Item* table = nullptr;
    for (int n = 1; n <= floor->get_item_count() && !table; ++n)
        if (Item* i = item_array.get(floor->get_item(n));
            i && i->as_table_base() && i->item_type != 4 && i->item_type != 5 && i->item_type != 7)
            table = i;
    ASSERT_NE(table, nullptr);
    UnitCustomer* c = enter(add_visitor(80));
    c->table_item_id = table->id;
    c->offer_choice = 0;
    const int16_t dish = menu->get_dish(2)->recipe_id;
    ASSERT_EQ(c->offer_food(dish, 4.5f, 0), 0);
    ASSERT_GE(c->choose_food(), 1);
    const CustomerFoodSlot& first = *c->get_slot(1);
    EXPECT_EQ(first.item, dish);
    EXPECT_EQ(first.price, 4.5f);
    EXPECT_EQ(first.state, CustomerFoodSlot::ordered);
    FoodOrder* o = c->get_slot_food_order(1);
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->get_customer(), c->unit_number);
    EXPECT_EQ(o->get_table(), table->id);
    EXPECT_EQ(o->get_firm_id(), firm->id);
    EXPECT_EQ(o->get_course(), 1);
    EXPECT_EQ(o->get_price(), 4.5f);
    EXPECT_EQ(o->get_state(), FoodOrder::waiting);
    EXPECT_EQ(o->get_rating(), -1);
    EXPECT_EQ(o->get_recipe_record(), recipe_array.get(dish)->record);
    EXPECT_EQ(firm->get_food_order_count(), c->selected_count);
    EXPECT_EQ(c->get_current_food_order(), o);
    EXPECT_EQ(c->get_current_order_price(), 4.5f);
    EXPECT_EQ(c->calc_bill(), 0.0f) << "nothing eaten";

    o->set_state(FoodOrder::served);
    c->finish_slot(1);
    EXPECT_EQ(first.state, CustomerFoodSlot::eaten);
    EXPECT_GE(first.rating, 0);
    EXPECT_EQ(o->get_rating(), first.rating);
    EXPECT_EQ(o->get_state(), FoodOrder::eaten);
    EXPECT_EQ(firm->get_finished_order_count(), 1);
    EXPECT_EQ(c->get_average_rating(), first.rating);
    EXPECT_EQ(c->calc_bill(), 4.5f);

    // Saved and loaded in the middle of the meal.
    File out;
    out.create_memory();
    ASSERT_TRUE(c->write_file(out));
    File in;
    in.open_memory(out.take_memory());
    UnitCustomer back;
    ASSERT_TRUE(back.read_file(in));
    EXPECT_EQ(back.get_food_order_count(), c->get_food_order_count());
    EXPECT_EQ(back.get_food_order_id(1), first.food_order);
    EXPECT_EQ(back.get_slot(1)->rating, first.rating);
    back.visitor_id = 0;
    back.table_item_id = 0;

    // The rest dropped: state 6, finished, the slot not ordered; the bill stays.
    c->cancel_orders();
    for (int n = 2; n <= c->selected_count; ++n) {
        EXPECT_EQ(c->get_slot(n)->state, CustomerFoodSlot::not_ordered);
        EXPECT_EQ(food_order_array.get(c->get_slot(n)->food_order)->get_state(), FoodOrder::dropped);
    }
    EXPECT_EQ(firm->get_food_order_count(), 0);
    c->pay_bill();
    EXPECT_EQ(c->bill, 4.5f);
    EXPECT_TRUE(c->progress & UnitCustomer::progress_paid);
}

// A higher quality expectation lowers the rating by a quarter of the gap.
TEST_F(UnitCustomerKit, AnUnmetExpectationLowersTheRating) {
    UnitCustomer* easy = enter(add_visitor(50, 0));
    UnitCustomer* hard = enter(add_visitor(50, 100));
    const int16_t dish = firm->get_food_menu()->get_dish(1)->recipe_id;
    for (UnitCustomer* c : {easy, hard}) {
        c->selected_count = 1;
        c->slots[0] = CustomerFoodSlot{dish, 1, 6, 0, CustomerFoodSlot::ordered, -1};
    }
    const int base = recipe_array.get(dish)->get_food_rating(0, 0, 1);
    EXPECT_EQ(easy->rate_slot(1), base);
    EXPECT_EQ(hard->rate_slot(1), base - (100 - base) / 4);
}

}  // namespace

namespace {

// A visitor's script is looked for in SCRIPT\RPG\ only; a name leaving it
// or a missing file marks the customer, so that it does not look again.
TEST_F(UnitCustomerKit, AScriptOutsideTheRpgFolderOrMissingIsNotTriedAgain) {
    for (const char* name : {"..\\..\\RESOURCE\\GAMEPLAY.RES", "\\etc\\passwd", "NOSUCH_1.TXT"}) {
        SCOPED_TRACE(name);
        const int32_t v = add_visitor();
        visitor_array.get(v)->script = name;
        UnitCustomer* c = enter(v);
        c->update_mood();
        EXPECT_TRUE(c->progress & UnitCustomer::progress_no_script);
    }
    UnitCustomer* plain = enter(add_visitor());
    plain->update_mood();
    EXPECT_FALSE(plain->progress & UnitCustomer::progress_no_script);
}

}  // namespace
