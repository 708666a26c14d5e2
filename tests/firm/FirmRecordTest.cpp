// The restaurant's record: each field at its place in the packed bytes, the
// defaults of a new restaurant, the id lists, franchise membership, the
// rating constants and the name helpers.
#include <gtest/gtest.h>

#include <bit>
#include <cstring>
#include <functional>
#include <string>

#include "city/RecipeStat.h"
#include "firm/money/FranchiseArray.h"
#include "game/GameWorld.h"
#include "platform/system/ByteOrder.h"

namespace {

using game_test::GameWorld;

const std::string light_parameters = "{LIGHT}\n[AMBBRIGO]0.9\n[AMBBRIGC]0.25\n";

uint32_t le(const uint8_t* bytes, size_t at, size_t size) {
    uint32_t v = 0;
    for (size_t i = 0; i < size; ++i) v |= uint32_t(bytes[at + i]) << (8 * i);
    return v;
}

class FirmRecord : public GameWorld {
  public:
    void SetUp() override {
        GameWorld::SetUp();
        reload(light_parameters);
    }
    void TearDown() override {
        franchise_array.delete_all();
        GameWorld::TearDown();
    }
    // The game parameters of the world plus these.
    static void reload(const std::string& extra) {
        const std::string text = game_test::clock_parameters + extra;
        game_play_res.deinit();
        game_play_res.parse_text(text.data(), uint32_t(text.size()));
        Firm::load_rating_constants();
    }
    Firm* add(int16_t company, int8_t cuisine = 1, int8_t price = 1, uint8_t kind = 0,
              int16_t firm_template = 0) {
        while (city_array.size() < 1) city_array.add_city();
        return firm(occupier_array.add_firm(1, 0, 0, 0, 0, 1, 1, company, cuisine, price, kind, "Chez Test",
                                            0, firm_template, 0));
    }
};

TEST_F(FirmRecord, EveryFieldLandsAtItsOffsetLittleEndian) {
    game_clock.today = 0x00012345;
    Firm* f = add(int16_t(player), 3, 2, 4, 0x0506);
    const int16_t franchise = franchise_array.create_franchise(f->id, int16_t(player));
    f->set_name_record(0x1234);
    f->set_site(0x0102, -2, 5, 6);
    f->set_rating(77);
    f->set_ca_rating(-3);
    f->set_open_state(1);
    f->set_closing_state(0x01020304);
    f->set_times(600.5f, 1320.0f, 1260.25f);
    f->set_door(0x0A0B0C0D);
    f->change_dirty_dish_count(0x0102);
    f->add_opinion_id(9);
    f->add_opinion_id(10);
    f->add_message(1, "hello");
    uint8_t bytes[FirmBlock::size];
    f->block().pack(bytes);

    const auto bits = [](float v) { return std::bit_cast<uint32_t>(v); };
    struct Field {
        const char* what;
        size_t at, size;
        uint32_t value;
    } fields[] = {
        {"new-message flag", 0, 1, 1},
        {"group", 1, 2, uint32_t(player)},
        {"franchise", 3, 2, uint32_t(franchise)},
        {"firm storeys", 5, 2, 1},
        {"door", 7, 4, 0x0A0B0C0D},
        {"processing mode", 11, 1, 1},
        {"name record", 84, 2, 0x1234},
        {"cuisine", 86, 1, 3},
        {"price range", 87, 1, 2},
        {"kind", 89, 1, 4},
        {"opening", 90, 4, bits(600.5f)},
        {"closing", 94, 4, bits(1320.0f)},
        {"last order", 98, 4, bits(1260.25f)},
        {"late window", 102, 4, bits(1260.25f)},
        {"chosen opening", 106, 4, bits(600.5f)},
        {"chosen closing", 110, 4, bits(1320.0f)},
        {"chosen last order", 114, 4, bits(1260.25f)},
        {"opening date", 118, 4, 0x00012345},
        {"open state", 124, 1, 1},
        {"rating", 126, 1, 77},
        {"CA rating", 132, 1, 0xFD},
        {"dirty dishes", 166, 2, 0x0102},
        {"entrance lane 1", 196, 2, 0xFFFF},
        {"entrance lane 2", 198, 2, 0xFFFF},
        {"template", 206, 2, 0x0506},
        {"light state", 12570, 1, 255},
        {"light level", 12572, 4, bits(0.25f)},
        {"light when open", 12576, 4, bits(0.9f)},
        {"light when closed", 12580, 4, bits(0.25f)},
        {"opinions this month", 13810, 2, 2},
        {"created 13843", 13843, 1, 1},
        {"created 13852", 13852, 1, 1},
        {"site x", 13853, 2, 0x0102},
        {"site y", 13855, 2, 0xFFFE},
        {"site size x", 13857, 1, 5},
        {"site size y", 13858, 1, 6},
        {"closing state", 13859, 4, 0x01020304},
    };
    for (const Field& t : fields) EXPECT_EQ(le(bytes, t.at, t.size), t.value) << t.what << " at " << t.at;
    EXPECT_STREQ(reinterpret_cast<const char*>(bytes + 19), "Chez Test");

    // The accessors read back what the bytes hold.
    Firm copy;
    copy.block().unpack(bytes);
    EXPECT_EQ(copy.get_group_id(), player);
    EXPECT_EQ(copy.get_site_y(), -2);
    EXPECT_EQ(copy.get_ca_rating(), -3);
    EXPECT_EQ(copy.get_closing_state(), 0x01020304);
    EXPECT_FLOAT_EQ(copy.get_last_order_time(), 1260.25f);
    EXPECT_EQ(copy.get_month_opinion_count(), 2);
    EXPECT_STREQ(copy.get_name(), "Chez Test");
}

// The restaurant's money book books into the record's own bytes.
TEST_F(FirmRecord, TheMoneyBookKeepsItsSumsAndHistoriesInTheRecord) {
    Firm f;
    f.money().add_income(0, 12.5f);
    f.money().add_expense(8, 4.0f);
    const uint8_t* b = f.block().data();
    EXPECT_FLOAT_EQ(le::get_f32(b + FirmBlock::sums + 4 * 0), 12.5f) << "this month, account 0";
    EXPECT_FLOAT_EQ(le::get_f32(b + FirmBlock::sums + 4 * 8), 4.0f) << "this month, account 8";
    EXPECT_FLOAT_EQ(le::get_f32(b + FirmBlock::income_history + 4 * MoneyBook::current), 12.5f);
    EXPECT_FLOAT_EQ(le::get_f32(b + FirmBlock::expense_history + 4 * MoneyBook::current), 4.0f);
    EXPECT_FLOAT_EQ(f.money().get_month_sum(0), 12.5f);
}

TEST_F(FirmRecord, ANewRestaurantStartsNeverOpenedUnlitWithTheDayLimits) {
    Firm f;
    EXPECT_EQ(f.get_open_state(), -1);
    EXPECT_EQ(f.get_light_state(), Firm::light_unset);
    EXPECT_FLOAT_EQ(f.get_light_level(), 0.25f) << "the closed level";
    EXPECT_FLOAT_EQ(f.get_opening_time(), 6 * 60.0f) << "RESTATT EOPEN";
    EXPECT_FLOAT_EQ(f.get_closing_time(), 26 * 60.0f) << "RESTATT LCLOSE";
    EXPECT_FLOAT_EQ(f.get_last_order_time(), 25 * 60.0f);
    EXPECT_EQ(f.get_entrance_lane(1), -1);
    EXPECT_EQ(f.get_entrance_lane(2), -1);
    EXPECT_STREQ(f.get_name(), "") << "never null";
    EXPECT_STREQ(f.get_street_name(), "") << "no road in front";

    Firm* ai = add(int16_t(rival));
    EXPECT_EQ(ai->get_open_state(), 1) << "an AI company's restaurant is open";
    EXPECT_EQ(ai->get_closing_state(), Firm::state_open);
}

TEST_F(FirmRecord, ANameKeepsSixtyFourCharactersAndDropsItsTableRecord) {
    Firm f;
    f.set_name_record(3);
    const std::string long_name(80, 'x');
    f.set_name(long_name.c_str());
    EXPECT_EQ(std::string(f.get_name()), long_name.substr(0, 64));
    EXPECT_EQ(f.get_name_record(), 0);
    f.set_name(nullptr);
    EXPECT_STREQ(f.get_name(), "");
    uint8_t bytes[FirmBlock::size];
    f.block().pack(bytes);
    EXPECT_EQ(bytes[FirmBlock::name_record], 0) << "the name stays inside its 65 bytes";
}

TEST_F(FirmRecord, ListsHoldAnIdOnceAndIgnoreUnlistedRemovals) {
    Firm f;
    struct List {
        const char* what;
        std::function<void(int16_t)> add, remove;
        std::function<int()> count;
    } lists[] = {
        {"rooms", [&](int16_t i) { f.add_room_id(i); }, [&](int16_t i) { f.remove_room_id(i); },
         [&] { return f.get_room_count(); }},
        {"people", [&](int16_t i) { f.add_staff_id(i); }, [&](int16_t i) { f.remove_staff_id(i); },
         [&] { return f.get_staff_count(); }},
        {"opinions", [&](int16_t i) { f.add_opinion_id(i); }, [&](int16_t i) { f.remove_opinion_id(i); },
         [&] { return f.get_opinion_count(); }},
        {"food orders", [&](int16_t i) { f.add_food_order(i); }, [&](int16_t i) { f.finish_food_order(i); },
         [&] { return f.get_food_order_count(); }},
    };
    for (const List& l : lists) {
        l.add(4);
        l.add(4);
        l.add(7);
        EXPECT_EQ(l.count(), 2) << l.what << ": an id added twice stands once";
        l.remove(5);
        EXPECT_EQ(l.count(), 2) << l.what << ": an unlisted id";
        l.remove(4);
        EXPECT_EQ(l.count(), 1) << l.what;
    }
    EXPECT_EQ(f.get_room_id(1), 7);
    EXPECT_EQ(f.get_room_id(2), 0) << "outside the list";
    EXPECT_EQ(f.get_month_opinion_count(), 3) << "every add counts for the month";
    EXPECT_EQ(f.get_finished_order_count(), 1) << "only the active order 4 was finished";
    EXPECT_EQ(f.get_finished_order_id(1), 4);

    f.add_food_lift_id(2);
    f.add_food_lift_id(3);
    EXPECT_EQ(f.get_food_lift_id(), 2) << "at most one food lift";
    f.remove_food_lift_id(3);
    EXPECT_EQ(f.get_food_lift_id(), 2);
    f.remove_food_lift_id(2);
    EXPECT_EQ(f.get_food_lift_id(), 0);

    f.change_dirty_dish_count(2);
    f.change_dirty_dish_count(-5);
    EXPECT_EQ(f.get_dirty_dish_count(), 0) << "never below none";
}

std::vector<int16_t> members(const Franchise* f) {
    std::vector<int16_t> ids;
    for (int n = 1; n <= f->get_firm_count(); ++n) ids.push_back(f->get_firm_id(n));
    return ids;
}

TEST_F(FirmRecord, JoiningAFranchiseLeavesTheOldOne) {
    Firm* a = add(int16_t(player));
    Firm* b = add(int16_t(player));
    const int16_t first = franchise_array.create_franchise(a->id, int16_t(player));
    const int16_t second = franchise_array.create_franchise(b->id, int16_t(player));
    ASSERT_EQ(a->get_franchise(), franchise_array.get(first));

    a->set_franchise(second);
    EXPECT_TRUE(members(franchise_array.get(first)).empty()) << "the old franchise lost it";
    EXPECT_EQ(members(franchise_array.get(second)), (std::vector<int16_t>{b->id, a->id}));
    a->set_franchise(second);
    EXPECT_EQ(members(franchise_array.get(second)).size(), 2u) << "a member is listed once";

    a->set_franchise(0);
    EXPECT_EQ(a->get_franchise(), nullptr);
    EXPECT_FALSE(a->is_franchised());
    EXPECT_EQ(members(franchise_array.get(second)), std::vector<int16_t>{b->id});
    a->set_franchise(99);
    EXPECT_EQ(a->get_franchise_id(), 0) << "no such franchise is none";

    // A restaurant rebuilt on another building without a franchise has left
    // its own.
    const int16_t b_id = b->id;
    occupier_array.change_firm_building(b_id, 0, 1, 1, 1, 1, 0, "Chez Test", 0, 0);
    EXPECT_TRUE(members(franchise_array.get(second)).empty());
}

TEST_F(FirmRecord, RatingConstantsReadEveryKeyAndMissingOnesAreZero) {
    std::string text =
        "{FIRMRATI}\n[FOOD]0.4\n[SERVICE]0.3\n[ENVIR]0.2\n[FRANCONS]0.1\n"
        "{ENVIRATI}\n[DECORATE]0.25\n[COMFORT]0.35\n[MUSIC]0.15\n[VIEW]0.25\n"
        "{VIEWRATI}\n[VIEWATTR]0.5\n[UPGRADEI]0.7\n"

        "{DEMAND}\n[MINDADE]1.5\n{BEERWINE}\n[ALCLICEN]2500\n{MAINTAIN}\n[MAINCON2]0.02\n"
        "{FIRMMISC}\n[MaxTrSpn]5000\n[MaxAdSpn]8000\n{GAMEPLAY}\n[MCOUNTER]30\n"
        "{CUSTSAT}\n[MINSCORE]60\n";
    for (int n = 1; n <= 10; ++n)
        text += "[POINTS" + std::to_string(n) + "]" + std::to_string(n * 100) + "\n[DEMBON" +
                std::to_string(n) + "]" + std::to_string(n) + ".5\n";
    text += light_parameters;
    reload(text);
    const Firm::RatingConstants& c = Firm::rating_constants;
    EXPECT_FLOAT_EQ(c.food, 0.4f);
    EXPECT_FLOAT_EQ(c.franchise_consistency, 0.1f);
    EXPECT_FLOAT_EQ(c.five_star, -1.0f) << "5STAR missing";
    EXPECT_FLOAT_EQ(c.music, 0.15f);
    EXPECT_FLOAT_EQ(c.view_upgrades, 0.7f);
    EXPECT_FLOAT_EQ(c.earliest_open, 360.0f);
    EXPECT_FLOAT_EQ(c.price_rating, 0.0f) << "a missing key";
    EXPECT_FLOAT_EQ(c.min_daily_demand, 1.5f);
    EXPECT_FLOAT_EQ(c.alcohol_licence, 2500.0f);
    EXPECT_FLOAT_EQ(c.maintenance, 0.02f);
    EXPECT_FLOAT_EQ(c.max_training, 5000.0f);
    EXPECT_FLOAT_EQ(c.max_advertising, 8000.0f);
    EXPECT_FLOAT_EQ(c.light_open, 0.9f);
    EXPECT_EQ(c.min_score, 60);
    EXPECT_EQ(RecipeStat::counter_limit, 30) << "mcounter";
    EXPECT_EQ(Firm::get_level_points(0), 100);
    EXPECT_EQ(Firm::get_level_points(9), 1000);
    EXPECT_EQ(Firm::get_level_points(10), 0);
    EXPECT_EQ(Firm::get_level_points(-1), 0);
    EXPECT_FLOAT_EQ(c.demand_bonus[9], 10.5f);
}

TEST(FirmNames, PriceClassFromNameWithDefaults) {
    struct Case {
        const char* name;
        uint8_t cuisine, price;
    } cases[] = {
        {"FRENCH_HIGH_PRICE", 2, 0},
        {"italian_low_price", 3, 2},
        {"AMERICAN_MEDIUM_PRICE", 1, 1},
        {"FRENCH_", 2, 1},
        {"LOW_PRICE", 1, 2},
        {"", 1, 1},
        {"STEAK", 1, 1},
    };
    for (const Case& t : cases) {
        uint8_t cuisine = 0, price = 0;
        Firm::get_price_class_from_name(t.name, cuisine, price);
        EXPECT_EQ(cuisine, t.cuisine) << t.name;
        EXPECT_EQ(price, t.price) << t.name;
    }
}

TEST(FirmNames, InclusiveRectanglesOverlapWhenTheyTouch) {
    EXPECT_TRUE(rects_overlap(0, 0, 2, 2, 2, 2, 4, 4)) << "a shared corner cell";
    EXPECT_TRUE(rects_overlap(0, 0, 4, 4, 1, 1, 2, 2)) << "inside";
    EXPECT_FALSE(rects_overlap(0, 0, 2, 2, 3, 0, 4, 2)) << "side by side";
    EXPECT_FALSE(rects_overlap(0, 0, 2, 2, 0, 3, 2, 4)) << "one above the other";
    EXPECT_FLOAT_EQ(round_cents(1.234f), 1.23f);
    EXPECT_FLOAT_EQ(round_cents(-1.236f), -1.24f);
}

}  // namespace
