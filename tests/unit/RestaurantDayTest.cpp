// A restaurant day on the kit's 3 x 2 "VARLEN32" with a chef, a captain, a
// waiter, a kitchen porter and a receptionist, on a fake clock: guests come
// in at the door from 12:00 (a party of three, then one alone, and one more
// after a table has been used once), are greeted, sit, order through the
// captain, the chef cooks, the waiter serves, they eat, rate, pay the
// captain and leave by the door. The orders run states 0 to 5 in order; the
// money is booked once on the restaurant, its franchise and its company;
// the same seed gives the same day.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>

#include "core/values/Misc.h"
#include "firm/food/Recipe.h"
#include "firm/money/Franchise.h"
#include "firm/money/FranchiseArray.h"
#include "firm/money/Group.h"
#include "firm/money/GroupArray.h"
#include "interior/InteriorTables.h"
#include "unit/GuestFixture.h"
#include "unit/UnitOrders.h"

namespace {

// A guest's arrival: the game minute and the party's size.
struct Arrival {
    float minute;
    int size;
};
constexpr Arrival arrivals[] = {{720, 3}, {735, 1}, {830, 1}};
constexpr int guest_count = 5;

class RestaurantDay : public guest_test::GuestFixture {
  protected:
    void SetUp() override {
        GuestFixture::SetUp();
        if (!ready) return;
        misc.set_seed(seed);
        // The day's guests order no more drinks; one test below does.
        kit_chance_drink = chance_drink;
        chance_drink = 0;
        chain = franchise_array.get(franchise_array.create_franchise(firm->id, 1));
        company = group_array.get(1);
        for (const int16_t type : {Unit::type_chef, Unit::type_captain, Unit::type_server,
                                   Unit::type_kitchen_porter, Unit::type_receptionist})
            ASSERT_NE(hire(type), nullptr) << "type " << type;
    }
    void TearDown() override {
        chance_drink = kit_chance_drink;
        if (ready) franchise_array.delete_all();
        GuestFixture::TearDown();
    }

    struct OrderTrace {
        std::vector<int32_t> states;
        float stamp = 0, cooking = -1, ready_minute = -1;
        bool stamp_kept = true;
        int16_t customer = 0;
        bool dish = false;
    };

    // Runs the day to its last guest's leaving (at most n frames); what
    // happened, as text, for comparing two days.
    std::string run_day(int n = 60000, const std::function<void()>& each_frame = {}) {
        size_t next = 0;
        done = false;
        const auto watch = [&] {
            if (each_frame) each_frame();
            while (next < std::size(arrivals) && game_clock.minute >= arrivals[next].minute) {
                std::vector<int32_t> party = arrivals[next].size > 1 ? add_party(arrivals[next].size)
                                                                     : std::vector<int32_t>{add_visitor()};
                for (const int32_t v : party) {
                    UnitCustomer* c = enter(v);
                    if (!c) continue;
                    guests[v] = c->unit_number;
                    visitors.push_back(v);
                }
                ++next;
            }
            for (int i = 1; i <= firm->get_staff_count(); ++i) {
                Unit* u = firm->get_staff(i);
                if (!u) continue;
                seen.insert(u->destination.order);
                if (UnitCustomer* c = u->as_customer()) {
                    const int32_t v = c->visitor_id;
                    if (c->progress & UnitCustomer::progress_greeted) greeted.insert(v);
                    if (c->table_item_id) tables[v] = c->table_item_id;
                    if (c->order_wait_stage == 2) alone.insert(v);
                    for (int k = 1; k <= c->get_food_order_count(); ++k) note_order(c->get_food_order_id(k));
                    if (c->progress & UnitCustomer::progress_paid) bills[v] = c->bill;
                    for (int k = 1; k <= c->selected_count; ++k)
                        if (c->get_slot(k)->is_dish() && c->get_slot(k)->state == CustomerFoodSlot::eaten)
                            ratings[v] = c->get_slot(k)->rating;
                }
            }
            for (auto& [id, t] : traces) note_order(id);
            if (next < std::size(arrivals)) return false;
            for (const auto& [v, unit] : guests)
                if (visitor_array.get(v)->customer_unit) return false;
            return true;
        };
        done = run(n, watch);
        std::ostringstream out;
        out << "frames " << frame << " minute " << game_clock.minute;
        for (const auto& [id, t] : traces) {
            out << "\norder " << id << " of " << t.customer << ":";
            for (const int32_t s : t.states) out << " " << s;
            out << " cooked " << t.cooking << " ready " << t.ready_minute;
        }
        for (const auto& [v, bill] : bills) out << "\nguest " << v << " paid " << bill;
        for (const auto& [v, r] : ratings) out << "\nguest " << v << " rated " << int(r);
        return out.str();
    }

    void note_order(int16_t id) {
        const FoodOrder* o = food_order_array.get(id);
        if (!o) return;
        OrderTrace& t = traces[id];
        if (t.states.empty()) {
            t.stamp = o->get_stamp();
            t.customer = o->get_customer();
            t.dish = o->has_dish();
        }
        if (t.states.empty() || t.states.back() != o->get_state()) t.states.push_back(o->get_state());
        if (o->get_state() >= FoodOrder::cooking && t.cooking < 0) t.cooking = o->get_cooking_minute();
        if (o->get_state() >= FoodOrder::ready && t.ready_minute < 0) t.ready_minute = o->get_ready_minute();
        t.stamp_kept = t.stamp_kept && o->get_stamp() == t.stamp;
    }

    // The random draws from the hiring on.
    uint32_t seed = 5;
    int16_t kit_chance_drink = 0;
    Franchise* chain = nullptr;
    Group* company = nullptr;
    bool done = false;
    // By visitor: the guests' unit numbers are used again after they leave.
    std::map<int32_t, int32_t> guests;  // visitor -> unit
    std::vector<int32_t> visitors;
    std::set<int32_t> seen, greeted, alone;
    std::map<int32_t, int32_t> tables;
    std::map<int16_t, OrderTrace> traces;
    std::map<int32_t, float> bills;
    std::map<int32_t, int8_t> ratings;
};

TEST_F(RestaurantDay, GuestsAreGreetedServedAndLeaveAndTheMoneyIsBookedOnce) {
    const float company_cash = company->get_cash();
    const std::string day = run_day();
    SCOPED_TRACE(day);
    ASSERT_TRUE(done) << "frames " << frame << ", minute " << game_clock.minute << ", "
                      << firm->count_customers() << " guests still inside";
    ASSERT_EQ(int(guests.size()), guest_count);
    EXPECT_EQ(int(greeted.size()), guest_count) << "each is greeted";
    // The party of three (the first three guests) at one table.
    auto it = guests.begin();
    const int32_t first = it->first, second = (++it)->first, third = (++it)->first;
    ASSERT_TRUE(tables.count(first) && tables.count(second) && tables.count(third));
    EXPECT_EQ(tables[second], tables[first]);
    EXPECT_EQ(tables[third], tables[first]);
    EXPECT_TRUE(seen.count(ORDER_TAKE_ORDER)) << "the captain takes the orders";
    EXPECT_TRUE(seen.count(ORDER_PLACE_ORDER));
    EXPECT_TRUE(seen.count(ORDER_TAKE_BILL)) << "and the bills";
    EXPECT_TRUE(seen.count(ORDER_PAY_BILL));
    EXPECT_TRUE(alone.empty()) << alone.size() << " guests ordered or paid alone";

    // Every order from waiting for a cook to eaten, in order.
    ASSERT_FALSE(traces.empty());
    float dish_cost = 0, drink_cost = 0;
    std::map<int16_t, int> served_by_recipe;
    for (const auto& [id, t] : traces) {
        // A chef whose cooking step failed gives the order back (1 to 0)
        // for the next try.
        std::vector<int32_t> states = t.states;
        while (states.size() > 2 && states[0] == 0 && states[1] == 1 && states[2] == 0)
            states.erase(states.begin(), states.begin() + 2);
        EXPECT_EQ(states, (std::vector<int32_t>{0, 1, 2, 3, 4, 5})) << "order " << id;
        EXPECT_GE(t.cooking, 720.0f) << "order " << id;
        EXPECT_GE(t.ready_minute, t.cooking) << "order " << id;
        EXPECT_TRUE(t.stamp_kept) << "order " << id;
        const FoodOrder* o = food_order_array.get(id);
        if (o->has_dish()) {
            dish_cost += recipe_array.get(o->get_dish()->recipe_id)->get_ingredient_cost();
            ++served_by_recipe[o->get_dish()->recipe_id];
        } else if (o->get_drink()) {
            drink_cost += get_drink_cost(o->get_drink()->beverage);
        }
    }
    // Each guest ate, rated and paid, and left by the door to a walker.
    float paid = 0;
    for (const auto& [v, unit] : guests) {
        EXPECT_TRUE(ratings.count(v)) << "guest " << v << " rated";
        ASSERT_TRUE(bills.count(v)) << "guest " << v << " paid";
        EXPECT_GT(bills[v], 0.0f);
        paid += bills[v];
        const Visitor* visitor = visitor_array.get(v);
        ASSERT_NE(visitor, nullptr);
        EXPECT_NE(visitor->walker, 0) << "guest " << v << " left by the door";
        EXPECT_EQ(visitor->customer_unit, 0);
    }
    EXPECT_EQ(firm->count_customers(), 0);

    // The day step: the sales once on each book, the costs once per order,
    // the visits counted, each dish's servings.
    firm->process_new_day(1);
    const MoneyBook* books[] = {&firm->money(), chain, company};
    for (const MoneyBook* b : books) {
        EXPECT_FLOAT_EQ(b->get_month_sum(0), paid);
        EXPECT_FLOAT_EQ(b->get_month_sum(1), dish_cost);
        EXPECT_FLOAT_EQ(b->get_month_sum(2), drink_cost);
    }
    EXPECT_FLOAT_EQ(company->get_cash(), company_cash + paid - dish_cost - drink_cost);
    EXPECT_EQ(firm->money().get_history(11, MoneyBook::current), float(guest_count)) << "the month's visits";
    const FoodMenu* menu = firm->get_food_menu();
    for (const auto& [recipe, count] : served_by_recipe)
        EXPECT_EQ(menu->get_dish(menu->find_dish(recipe))->times_served, count) << "recipe " << recipe;
}

// A served dish stands on its guest's table as the dish item of its recipe,
// the type a click on the table opens the recipe by, and goes when the
// waiter clears the table. Nothing piles up.
TEST_F(RestaurantDay, ServedDishesComeAndGo) {
    constexpr int16_t dish_type = 59;
    int dishes_seen = 0;
    std::set<int16_t> wrong;
    const std::string day = run_day(60000, [&] {
        // Just served (the trace has not seen it yet): its dish on its table.
        for (const auto& [id, t] : traces) {
            const FoodOrder* o = food_order_array.get(id);
            if (!o || !o->has_dish() || o->get_state() != FoodOrder::served || t.states.empty() ||
                t.states.back() == FoodOrder::served)
                continue;
            Item* table = item_array.get(o->get_table());
            const ItemTable* t6 = table ? table->as_table_base() : nullptr;
            const Item* dish = t6 ? t6->get_attached_item6() : nullptr;
            if (!dish || dish->item_type != dish_type ||
                recipe_res.find_recipe(item_res.get_item(dish->item_number)->code) != o->get_recipe_record())
                wrong.insert(id);
            else
                ++dishes_seen;
        }
    });
    SCOPED_TRACE(day);
    ASSERT_TRUE(done);
    EXPECT_GT(dishes_seen, 0);
    EXPECT_TRUE(wrong.empty()) << wrong.size() << " served orders without their dish on the table";
    // The waiter clears the used tables.
    const auto any_dish_left = [&] {
        for (int k = 1; k <= floor->get_item_count(); ++k)
            if (Item* i = item_array.get(floor->get_item(k)))
                if (const ItemTable* t = i->as_table_base(); t && t->get_attached_item6()) return true;
        return false;
    };
    EXPECT_TRUE(run(20000, [&] { return !any_dish_left(); })) << "a dish left on a table";
}

TEST_F(RestaurantDay, TheSameSeedGivesTheSameDay) {
    const std::string day = run_day();
    ASSERT_TRUE(done);
    TearDown();
    guests.clear(), visitors.clear(), seen.clear(), greeted.clear(), alone.clear(), tables.clear();
    traces.clear(), bills.clear(), ratings.clear();
    frame = 0;
    SetUp();
    EXPECT_EQ(run_day(), day);
}

// Waiting for its food a guest orders one more drink (the draw made sure
// of once): the drink is made, served, drunk and on the bill, its cost
// booked once.
TEST_F(RestaurantDay, AGuestWaitingForItsFoodOrdersOneMoreDrinkServedAndPaid) {
    const int32_t v = add_visitor();
    UnitCustomer* c = enter(v);
    ASSERT_NE(c, nullptr);
    const auto guest = [&] {
        Unit* u = unit_array.get(visitor_array.get(v)->customer_unit);
        return u ? u->as_customer() : nullptr;
    };
    int first = 0, extra = 0;
    int16_t extra_order = 0;
    float prices = 0, paid = 0;
    const bool left = run(60000, [&] {
        UnitCustomer* g = guest();
        if (!g) return true;
        for (int k = 1; k <= g->get_food_order_count(); ++k) note_order(g->get_food_order_id(k));
        if (!first && g->task.task_step == UnitCustomer::step_wait_food) {
            first = g->selected_count;
            chance_drink = 10000;
        }
        if (first && !extra && g->selected_count > first) {
            extra = g->selected_count;
            extra_order = g->get_slot(extra)->food_order;
            chance_drink = 0;
        }
        if (g->progress & UnitCustomer::progress_paid && !paid) {
            paid = g->bill;
            for (int k = 1; k <= g->selected_count; ++k) prices += g->get_slot(k)->price;
        }
        return false;
    });
    ASSERT_TRUE(left) << "minute " << game_clock.minute;
    ASSERT_EQ(extra, first + 1) << "one drink more";
    ASSERT_TRUE(traces.count(extra_order));
    const OrderTrace& t = traces[extra_order];
    EXPECT_FALSE(t.dish);
    EXPECT_EQ(t.states.back(), FoodOrder::eaten) << "made, served and drunk";
    EXPECT_GT(paid, 0.0f);
    EXPECT_FLOAT_EQ(paid, prices) << "every slot on the bill";

    float drink_cost = 0;
    for (const auto& [id, o] : traces)
        if (const FoodOrder* order = food_order_array.get(id); order && !o.dish)
            drink_cost += get_drink_cost(order->get_drink()->beverage);
    firm->process_new_day(1);
    EXPECT_FLOAT_EQ(firm->money().get_month_sum(0), paid);
    EXPECT_FLOAT_EQ(firm->money().get_month_sum(2), drink_cost);
}

}  // namespace
