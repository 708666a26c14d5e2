// Food menus and food orders: set menus and their quotas, removals across a
// franchise, a menu copied to the franchise, the menu rating, servings and
// ranks, the month step, the order's checks and fields, the orders at a food
// lift and the cost of a taken order on the three books.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "MenuWorld.h"
#include "city/CityArray.h"
#include "city/RecipeStat.h"
#include "firm/food/FoodMenuArray.h"
#include "firm/food/FoodOrderArray.h"
#include "firm/money/FranchiseArray.h"
#include "game/GameWorld.h"
#include "game/world/BeverageRes.h"
#include "interior/goods/FoodLift.h"
#include "interior/goods/InventoryArray.h"
#include "interior/items/ItemArray.h"
#include "platform/system/ByteOrder.h"
#include "writers/FoodTables.h"
#include "writers/GameTables.h"

namespace {

using firm_test::MenuWorld;

TEST_F(MenuWorld, ARestaurantGetsAnEmptyMenuAndDeinitDeletesItWithItsOrders) {
    Firm* f = restaurant(player);
    FoodMenu& menu = menu_of(f);
    EXPECT_EQ(menu.firm_id, f->id);
    EXPECT_EQ(menu.id, f->get_food_menu_id());
    EXPECT_TRUE(menu.is_empty());
    EXPECT_EQ(menu.background_style, 0);
    EXPECT_EQ(menu.title_style, 1);
    EXPECT_EQ(menu.text_style, 1);

    menu.add_dish(soup, 6.5f, 1, "", 0);
    const int16_t order =
        food_order_array.create_order(f->id, customer(), 7, menu.get_dish(1), nullptr, 1, 6.5f, 0);
    const int16_t finished =
        food_order_array.create_order(f->id, customer(), 7, menu.get_dish(1), nullptr, 2, 6.5f, 0);
    f->finish_food_order(finished);
    const int16_t menu_id = f->get_food_menu_id();
    f->deinit();
    EXPECT_TRUE(food_menu_array.is_deleted(menu_id));
    EXPECT_TRUE(food_order_array.is_deleted(order));
    EXPECT_TRUE(food_order_array.is_deleted(finished));
    EXPECT_EQ(f->get_food_menu(), nullptr);
    f->deinit();  // a second run finds nothing
}

TEST_F(MenuWorld, SetEntriesKeepTheCourseQuotasAndAddMissingDishesAtTheRecipePrice) {
    FoodMenu& menu = menu_of(restaurant(player));
    menu.add_dish(stew, 12.0f, 1, "Own stew", 0);
    struct Case {
        const char* what;
        int set;
        int16_t id;
        int dish_flag;
        int result;
    } cases[] = {
        {"a soup, the first of its kind", 1, soup, 1, 1},
        {"the same soup again", 1, soup, 1, 1},
        {"a second soup beyond the quota of 1", 1, broth, 1, 0},
        {"a main already on the menu", 1, stew, 1, 1},
        {"a second main within the quota of 2", 1, pie, 1, 1},
        {"a third main", 1, steak, 1, 0},
        {"the second set has quotas of its own", 2, steak, 1, 1},
        {"a beer: kind 6 has no record, quota 1", 1, beer(), 0, 1},
        {"a cola: kind 7 is counted apart", 1, cola(), 0, 1},
        {"a recipe that does not exist", 1, 99, 1, 0},
        {"a beverage that does not exist", 1, 99, 0, 0},
        {"set 3", 3, soup, 1, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(menu.add_set_entry(c.set, c.id, c.dish_flag), c.result) << c.what;

    MenuSet& set1 = *menu.get_set(1);
    EXPECT_EQ(set1.get_entry_count(), 5);  // soup, stew, pie, beer, cola
    EXPECT_EQ(menu.find_dish(broth), 0) << "a refused entry adds no dish";
    ASSERT_NE(menu.find_dish(steak), 0) << "the second set added it";
    // The implicit dishes come at the recipe's price; the stew keeps its own.
    EXPECT_FLOAT_EQ(menu.get_dish(menu.find_dish(soup))->price, 6.5f);
    EXPECT_STREQ(menu.get_dish(menu.find_dish(soup))->description, recipe_array.get(soup)->description);
    EXPECT_FLOAT_EQ(menu.get_dish(menu.find_dish(pie))->price, 4.0f);
    EXPECT_FLOAT_EQ(menu.get_dish(menu.find_dish(stew))->price, 12.0f);
    EXPECT_FLOAT_EQ(menu.get_drink(menu.find_drink(beer()))->price, 3.0f);
    // Each entry is linked to its dish or drink of the menu.
    const MenuSetEntry* soup_entry = set1.get_entry(set1.find_entry(soup, 1));
    ASSERT_NE(soup_entry, nullptr);
    EXPECT_EQ(soup_entry->dish, menu.get_dish(menu.find_dish(soup)));
    const MenuSetEntry* beer_entry = set1.get_entry(set1.find_entry(beer(), 6));
    ASSERT_NE(beer_entry, nullptr);
    EXPECT_EQ(beer_entry->drink, menu.get_drink(menu.find_drink(beer())));
    EXPECT_NE(set1.find_entry(cola(), 7), 0);

    // The set's totals: menu prices, and the recipes' ingredient costs plus
    // 40 % of the beverages' prices.
    EXPECT_FLOAT_EQ(set1.get_price_total(), 6.5f + 12.0f + 4.0f + 3.0f + 2.0f);
    const float dishes = recipe_array.get(soup)->get_ingredient_cost() +
                         recipe_array.get(stew)->get_ingredient_cost() +
                         recipe_array.get(pie)->get_ingredient_cost();
    EXPECT_GT(dishes, 0);
    EXPECT_FLOAT_EQ(set1.get_cost(), dishes + 0.4f * 3.0f + 0.4f * 2.0f);
}

TEST_F(MenuWorld, RemovingWithFranchiseFlagZeroReachesEveryOtherMember) {
    for (int flag : {0, 1}) {
        Firm* a = restaurant(player);
        Firm* b = restaurant(player);
        const int16_t franchise = franchise_array.create_franchise(a->id, int16_t(player));
        b->set_franchise(franchise);
        for (Firm* f : {a, b}) {
            FoodMenu& m = menu_of(f);
            ASSERT_EQ(m.add_set_entry(1, soup, 1), 1);
            ASSERT_EQ(m.add_set_entry(2, beer(), 0), 1);
            m.add_dish(stew, 10.0f, 1, "", 0);
        }
        FoodMenu& ma = menu_of(a);
        FoodMenu& mb = menu_of(b);
        const int16_t order_b = food_order_array.create_order(
            b->id, customer(), 5, mb.get_dish(mb.find_dish(soup)), nullptr, 1, 6.5f, 0);
        const int16_t drink_b = food_order_array.create_order(b->id, customer(), 5, nullptr,
                                                              mb.get_drink(mb.find_drink(beer())), 2, 3, 0);
        ma.remove_dish(ma.find_dish(soup), flag);
        ma.remove_drink(ma.find_drink(beer()), flag);

        EXPECT_EQ(ma.find_dish(soup), 0) << flag;
        EXPECT_EQ(ma.get_set(1)->find_entry(soup, 1), 0) << flag;
        EXPECT_EQ(ma.find_drink(beer()), 0) << flag;
        EXPECT_EQ(ma.get_set(2)->find_entry(beer(), 6), 0) << flag;
        EXPECT_NE(ma.find_dish(stew), 0) << flag;
        const bool reached = flag == 0;
        EXPECT_EQ(mb.find_dish(soup) == 0, reached) << flag;
        EXPECT_EQ(mb.get_set(1)->find_entry(soup, 1) == 0, reached) << flag;
        EXPECT_EQ(mb.find_drink(beer()) == 0, reached) << flag;
        EXPECT_EQ(mb.get_set(2)->find_entry(beer(), 6) == 0, reached) << flag;
        EXPECT_NE(mb.find_dish(stew), 0) << flag;
        // The removed dish's orders lost their link and fail their check.
        EXPECT_EQ(food_order_array.get(order_b)->get_dish() == nullptr, reached) << flag;
        EXPECT_EQ(food_order_array.get(order_b)->check() != 0, reached) << flag;
        EXPECT_EQ(food_order_array.get(drink_b)->get_drink() == nullptr, reached) << flag;
        // Ranks follow the list: the stew is now the only dish of a.
        EXPECT_EQ(ma.get_dish(ma.find_dish(stew))->rank, 1);

        // A set entry alone, across the members with flag 0.
        ASSERT_EQ(ma.add_set_entry(1, pie, 1), 1);
        ASSERT_EQ(mb.add_set_entry(1, pie, 1), 1);
        ma.remove_set_entry(1, pie, 2, flag);
        EXPECT_EQ(ma.get_set(1)->find_entry(pie, 2), 0);
        EXPECT_EQ(mb.get_set(1)->find_entry(pie, 2) == 0, reached) << flag;
        EXPECT_NE(ma.find_dish(pie), 0) << "the dish stays on the menu";
    }
}

TEST_F(MenuWorld, ApplyingToTheFranchiseAddsAndUpdatesButNeverRemoves) {
    Firm* a = restaurant(player);
    Firm* b = restaurant(player);
    b->set_franchise(franchise_array.create_franchise(a->id, int16_t(player)));
    FoodMenu& ma = menu_of(a);
    FoodMenu& mb = menu_of(b);
    ma.discount = 10;
    ma.background_style = 4;
    ma.title_style = 2;
    ma.text_style = 3;
    ma.add_dish(soup, 7.0f, 1, "Chef's soup", 0);
    ma.add_dish(stew, 11.0f, 2, "Stew", 0);
    ma.add_drink(beer(), 3.5f);
    ASSERT_EQ(ma.add_set_entry(1, soup, 1), 1);
    ASSERT_EQ(ma.add_set_entry(2, beer(), 0), 1);
    ma.get_set(1)->set_price(15.0f);
    ma.get_set(2)->set_price(4.0f);
    mb.add_dish(soup, 5.0f, 1, "Old", 0);
    mb.add_dish(pie, 4.0f, 1, "", 0);
    mb.add_drink(cola(), 2.0f);
    ASSERT_EQ(mb.add_set_entry(1, pie, 1), 1);

    ma.apply_to_franchise();

    EXPECT_EQ(mb.discount, 10);
    EXPECT_EQ(mb.background_style, 4);
    EXPECT_EQ(mb.title_style, 2);
    EXPECT_EQ(mb.text_style, 3);
    ASSERT_NE(mb.find_dish(soup), 0);
    EXPECT_FLOAT_EQ(mb.get_dish(mb.find_dish(soup))->price, 7.0f);
    EXPECT_STREQ(mb.get_dish(mb.find_dish(soup))->description, "Chef's soup");
    ASSERT_NE(mb.find_dish(stew), 0);
    EXPECT_EQ(mb.get_dish(mb.find_dish(stew))->kind, 2);
    EXPECT_FLOAT_EQ(mb.get_drink(mb.find_drink(beer()))->price, 3.5f);
    EXPECT_NE(mb.find_dish(pie), 0);
    EXPECT_NE(mb.find_drink(cola()), 0);
    EXPECT_NE(mb.get_set(1)->find_entry(soup, 1), 0);
    EXPECT_NE(mb.get_set(1)->find_entry(pie, 2), 0);
    EXPECT_NE(mb.get_set(2)->find_entry(beer(), 6), 0);
    EXPECT_FLOAT_EQ(mb.get_set(1)->get_price(), 15.0f);
    EXPECT_FLOAT_EQ(mb.get_set(2)->get_price(), 4.0f);
    // Its menu rating follows: soup 6.30 / 6.50, stew 9.90 / 10, pie 3.60 / 4.
    EXPECT_EQ(b->get_price_rating(), int((6.3f / 6.5f + 9.9f / 10.0f + 3.6f / 4.0f) * 100 / 3));
    // The own menu is a member too and loses nothing.
    EXPECT_EQ(ma.get_dish_count(), 2);

    // Without a franchise nothing changes elsewhere.
    Firm* c = restaurant(player);
    menu_of(c).add_dish(broth, 5.0f, 1, "", 0);
    menu_of(c).apply_to_franchise();
    EXPECT_EQ(mb.find_dish(broth), 0);
}

TEST_F(MenuWorld, TheMenuRatingIsTheMeanSalePriceShareOfTheStandardPrices) {
    struct Dish {
        int16_t recipe;
        float price;
    };
    struct Case {
        const char* what;
        int discount;
        std::vector<Dish> dishes;
        bool delete_stew;
        bool ai;
        int rating;
    } cases[] = {
        {"at the standard price", 0, {{soup, 6.5f}}, false, false, 100},
        {"a discount of 10 %", 10, {{soup, 6.5f}}, false, false, 90},
        {"no standard price counts and adds nothing", 0, {{soup, 6.5f}, {steak, 9.0f}}, false, false, 50},
        {"a dead recipe is skipped", 0, {{soup, 6.5f}, {stew, 1.0f}}, true, false, 100},
        {"held at 200", 0, {{soup, 20.0f}}, false, false, 200},
        {"no dish", 0, {}, false, false, 0},
        {"a computer restaurant keeps its own", 0, {{soup, 13.0f}}, false, true, 0},
    };
    for (const Case& c : cases) {
        Firm* f = restaurant(c.ai ? rival : player);
        FoodMenu& menu = menu_of(f);
        menu.discount = int16_t(c.discount);
        int16_t stew_recipe = stew;
        if (c.delete_stew) stew_recipe = recipe_array.add_recipe(recipe_res.find_recipe("STEW"), 1, 0);
        for (const Dish& d : c.dishes)
            menu.add_dish(d.recipe == stew ? stew_recipe : d.recipe, d.price, 1, "", 0);
        if (c.delete_stew) recipe_array.delete_recipe(stew_recipe);
        f->update_menu_rating();
        EXPECT_EQ(f->get_price_rating(), c.rating) << c.what;
        EXPECT_EQ(f->money().get_history(5, 119), float(c.rating / 2)) << c.what;
        occupier_array.remove(f->id);
    }
}

TEST_F(MenuWorld, TheFranchiseAndCompanyTakeTheMeanMenuLevel) {
    Firm* a = restaurant(player);
    Firm* b = restaurant(player);
    const int16_t franchise = franchise_array.create_franchise(a->id, int16_t(player));
    b->set_franchise(franchise);
    menu_of(a).add_dish(soup, 6.5f, 1, "", 0);   // 100: H5 50
    menu_of(b).add_dish(stew, 15.0f, 1, "", 0);  // 150: H5 75
    // H5 holds whole points.
    EXPECT_FLOAT_EQ(franchise_array.get(franchise)->get_history(5, 119), 62);
    EXPECT_FLOAT_EQ(group_array.get(player)->get_history(5, 119), 62);
}

TEST_F(MenuWorld, ServingsCountRateRankAndFeedTheCityStatistics) {
    Firm* f = restaurant(player);
    FoodMenu& menu = menu_of(f);
    menu.add_dish(soup, 6.5f, 1, "", 0);
    menu.add_dish(stew, 10.0f, 1, "", 0);
    menu.add_drink(beer(), 3.0f);
    FoodMenuDish* soup_dish = menu.get_dish(1);
    FoodMenuDish* stew_dish = menu.get_dish(2);
    FoodMenuDrink* beer_drink = menu.get_drink(1);
    EXPECT_EQ(soup_dish->rank, 1);
    EXPECT_EQ(stew_dish->rank, 2);
    const int16_t c = customer();
    const int16_t o1 = food_order_array.create_order(f->id, c, 3, stew_dish, nullptr, 1, 9.0f, 0);
    const int16_t o2 = food_order_array.create_order(f->id, c, 3, stew_dish, nullptr, 2, 9.0f, 0);
    const int16_t drink = food_order_array.create_order(f->id, c, 3, nullptr, beer_drink, 3, 3.0f, 0);
    const int16_t cleared = food_order_array.create_order(f->id, c, 3, soup_dish, nullptr, 4, 6.5f, 0);
    food_order_array.get(cleared)->set_dish(nullptr);

    f->record_serving(o1, 80);
    f->record_serving(o2, 61);
    EXPECT_EQ(stew_dish->times_served, 2);
    EXPECT_EQ(stew_dish->sold[119], 2);
    EXPECT_EQ(stew_dish->quality[119], 70);
    EXPECT_EQ(stew_dish->rank, 1);
    EXPECT_EQ(soup_dish->rank, 2);
    const City* city = city_array.get(f->city_id);
    const RecipeStat* stat = city->get_recipe_stat(city->find_recipe_stat(recipe_res.find_recipe("STEW")));
    ASSERT_NE(stat, nullptr);
    EXPECT_EQ(stat->best_score, 80);
    EXPECT_FLOAT_EQ(stat->best_ratio, 80.0f / 9.0f) << "score per price paid";

    f->record_serving(drink, -1);
    EXPECT_EQ(beer_drink->sold[119], 1);

    f->record_serving(cleared, 90);
    EXPECT_EQ(soup_dish->times_served, 0);
    EXPECT_EQ(soup_dish->sold[119], 0);
    const RecipeStat* soup_stat =
        city->get_recipe_stat(city->find_recipe_stat(recipe_res.find_recipe("SOUP")));
    EXPECT_EQ(soup_stat->best_score, 0);
    // Another restaurant's order books nothing here.
    Firm* other = restaurant(player);
    other->record_serving(o1, 100);
    EXPECT_EQ(stew_dish->times_served, 2);
}

TEST_F(MenuWorld, TheMonthStepShiftsEveryHistoryAndRestartsTheCurrentMonth) {
    FoodMenu& menu = menu_of(restaurant(player));
    menu.add_dish(soup, 6.5f, 1, "", 0);
    menu.add_drink(beer(), 3.0f);
    ASSERT_EQ(menu.add_set_entry(1, soup, 1), 1);
    FoodMenuDish& dish = *menu.get_dish(1);
    FoodMenuDrink& drink = *menu.get_drink(1);
    MenuSet& set = *menu.get_set(1);
    set.set_price(12.0f);
    dish.add_serving(50);
    drink.add_serving();
    set.add_sale();
    dish.price = 7.0f;

    food_menu_array.process_new_month();

    EXPECT_EQ(dish.sold[118], 1);
    EXPECT_EQ(dish.quality[118], 50);
    EXPECT_FLOAT_EQ(dish.prices[118], 6.5f);
    EXPECT_EQ(dish.sold[119], 0);
    EXPECT_EQ(dish.quality[119], 0);
    EXPECT_FLOAT_EQ(dish.prices[119], 7.0f);
    EXPECT_EQ(dish.times_served, 1);
    EXPECT_EQ(drink.sold[118], 1);
    EXPECT_EQ(drink.sold[119], 0);
    EXPECT_FLOAT_EQ(drink.prices[119], 3.0f);
    EXPECT_EQ(set.get_sold(118), 1);
    EXPECT_EQ(set.get_sold(119), 0);
    EXPECT_FLOAT_EQ(set.get_price_history(119), 12.0f);
}

TEST_F(MenuWorld, CheckNamesEachBrokenLink) {
    Firm* f = restaurant(player);
    FoodMenu& menu = menu_of(f);
    menu.add_dish(soup, 6.5f, 1, "", 0);
    menu.add_drink(beer(), 3.0f);
    FoodMenuDish stray_dish;
    stray_dish.menu_id = menu.id;
    FoodMenuDrink stray_drink;
    stray_drink.menu_id = menu.id;
    const int16_t live = customer();
    const int16_t gone = customer();
    unit_array.remove(gone);

    struct Case {
        const char* what;
        FoodMenuDish* dish;
        FoodMenuDrink* drink;
        int16_t customer;
        int32_t table;
        int16_t firm;
        int reason;
    } cases[] = {
        {"a sound dish order", menu.get_dish(1), nullptr, live, 4, f->id, 0},
        {"a sound drink order", nullptr, menu.get_drink(1), live, 4, f->id, 0},
        {"neither link", nullptr, nullptr, live, 4, f->id, 1},
        {"both links", menu.get_dish(1), menu.get_drink(1), live, 4, f->id, 1},
        {"a dish off its menu", &stray_dish, nullptr, live, 4, f->id, 2},
        {"a drink off its menu", nullptr, &stray_drink, live, 4, f->id, 3},
        {"the customer is gone", menu.get_dish(1), nullptr, gone, 4, f->id, 4},
        {"no such customer", menu.get_dish(1), nullptr, 999, 4, f->id, 4},
        {"the table is gone", menu.get_dish(1), nullptr, live, 99, f->id, 5},
        {"no table", menu.get_dish(1), nullptr, live, 0, f->id, 5},
        {"no such restaurant", menu.get_dish(1), nullptr, live, 4, 999, 6},
    };
    for (const Case& c : cases) {
        FoodOrder order;
        uint8_t bytes[FoodOrder::size] = {};
        le::put_u16(bytes + FoodOrder::customer_at, uint16_t(c.customer));
        le::put_u32(bytes + FoodOrder::table_at, uint32_t(c.table));
        le::put_u16(bytes + FoodOrder::firm_at, uint16_t(c.firm));
        order.unpack(bytes);
        order.set_dish(c.dish);
        order.set_drink(c.drink);
        EXPECT_EQ(order.check(), c.reason) << c.what;
    }
}

TEST_F(MenuWorld, CreateOrderFillsEveryFieldAndListsTheOrder) {
    Firm* f = restaurant(player);
    FoodMenu& menu = menu_of(f);
    menu.add_dish(stew, 10.0f, 1, "", 0);
    menu.add_drink(cola(), 2.0f);
    game_clock.minute = 725.5f;
    sys.game_time = 123456;
    const int16_t c = customer();
    const int16_t n =
        food_order_array.create_order(f->id, c, 0x01020304, menu.get_dish(1), nullptr, 3, 9.0f, 2);
    ASSERT_NE(n, 0);
    EXPECT_EQ(f->get_food_order_count(), 1);
    EXPECT_EQ(f->get_food_order(1), food_order_array.get(n));
    uint8_t bytes[FoodOrder::size];
    std::memset(bytes, 0xEE, sizeof bytes);
    food_order_array.get(n)->pack(bytes);
    const auto f32 = [&bytes](size_t at) { return le::get_f32(bytes + at); };
    const auto i16 = [&bytes](size_t at) { return le::get_i16(bytes + at); };
    EXPECT_EQ(bytes[0], 1);
    EXPECT_EQ(i16(1), n);
    EXPECT_EQ(le::get_i32(bytes + 3), 0) << "waiting for a cook";
    EXPECT_EQ(le::get_u32(bytes + 7), 1u) << "dish link present";
    EXPECT_EQ(le::get_u32(bytes + 11), 0u) << "no drink link";
    EXPECT_EQ(i16(15), c);
    EXPECT_FLOAT_EQ(f32(17), 725.5f);
    EXPECT_FLOAT_EQ(f32(21), 0);
    EXPECT_EQ(le::get_i32(bytes + 25), 0x01020304);
    EXPECT_EQ(i16(29), f->id);
    EXPECT_EQ(bytes[31], 3);
    EXPECT_EQ(i16(32), recipe_res.find_recipe("STEW"));
    EXPECT_EQ(i16(34), 0);
    for (size_t at : {36, 38, 40, 42, 44}) EXPECT_EQ(i16(at), 0) << at;
    EXPECT_EQ(bytes[46], 0);
    EXPECT_EQ(bytes[47], 0);
    EXPECT_EQ(i16(48), -1) << "not rated";
    EXPECT_FLOAT_EQ(f32(50), 9.0f);
    EXPECT_EQ(bytes[54], 0);
    EXPECT_EQ(bytes[55], 2);
    EXPECT_FLOAT_EQ(f32(56), 123456.0f);
    EXPECT_FLOAT_EQ(f32(60), 0);
    EXPECT_EQ(bytes[64], 0);
    EXPECT_EQ(bytes[65], 0);

    const int16_t d = food_order_array.create_order(f->id, c, 8, nullptr, menu.get_drink(1), 4, 2.0f, 0);
    EXPECT_EQ(food_order_array.get(d)->get_beverage(), cola());
    EXPECT_EQ(food_order_array.get(d)->get_recipe_record(), 0);
    EXPECT_FALSE(food_order_array.get(d)->has_dish());
    EXPECT_EQ(f->get_food_order_count(), 2);

    // Refused: neither or both links, no live restaurant.
    EXPECT_EQ(food_order_array.create_order(f->id, c, 8, nullptr, nullptr, 1, 1, 0), 0);
    EXPECT_EQ(food_order_array.create_order(f->id, c, 8, menu.get_dish(1), menu.get_drink(1), 1, 1, 0), 0);
    EXPECT_EQ(food_order_array.create_order(999, c, 8, menu.get_dish(1), nullptr, 1, 1, 0), 0);
    EXPECT_EQ(f->get_food_order_count(), 2);

    // The dish counts as taken from state 3 on; the round trip keeps every byte.
    FoodOrder& order = *food_order_array.get(n);
    order.set_state(2);
    EXPECT_EQ(order.get_dish_taken(), 0);
    order.set_state(3);
    EXPECT_EQ(order.get_dish_taken(), 1);
    order.pack(bytes);
    FoodOrder copy;
    copy.unpack(bytes);
    uint8_t again[FoodOrder::size];
    copy.pack(again);
    bytes[7] = 0;  // the link is not read back
    EXPECT_EQ(std::memcmp(bytes, again, sizeof bytes), 0);
    // The loader's copy takes a new number and lists nothing.
    const int16_t loaded = food_order_array.add_order(copy);
    EXPECT_EQ(food_order_array.get(loaded)->get_number(), loaded);
    EXPECT_EQ(f->get_food_order_count(), 2);
}

TEST_F(MenuWorld, TheLiftCountsItsUnservedOrders) {
    Firm* f = restaurant(player);
    FoodMenu& menu = menu_of(f);
    menu.add_drink(beer(), 3.0f);
    FoodLift lift;
    lift.id = 3;
    lift.firm_id = f->id;
    const int16_t c = customer();
    struct Order {
        int32_t state;
        int16_t lift;
    } orders[] = {{2, 3}, {3, 3}, {4, 3}, {1, 4}, {0, 3}, {5, 3}};
    for (const Order& o : orders) {
        const int16_t n = food_order_array.create_order(f->id, c, 1, nullptr, menu.get_drink(1), 1, 3.0f, 0);
        food_order_array.get(n)->set_state(o.state);
        food_order_array.get(n)->set_food_lift(o.lift);
    }
    EXPECT_EQ(lift.count_orders(), 3);  // states 2, 3 and 0 at lift 3
    f->finish_food_order(f->get_food_order_id(1));
    EXPECT_EQ(lift.count_orders(), 2) << "finished orders are not at the lift";
    lift.firm_id = 0;
    EXPECT_EQ(lift.count_orders(), 0);
}

TEST_F(MenuWorld, ATakenOrderCostsOnceOnEachOfTheThreeBooks) {
    struct Case {
        const char* what;
        bool dish;
        const char* keys;
        bool delete_recipe;
        int account;
        float drink_share;
    } cases[] = {
        {"a dish: its ingredients", true, "", false, 1, 0},
        {"a drink at 40 %", false, "", false, 2, 0.4f},
        {"a drink at DRINKCST", false, "[DRINKCST]25\n", false, 2, 0.25f},
        {"a dish of a deleted recipe", true, "", true, 1, 0},
    };
    for (const Case& c : cases) {
        set_parameters(std::string("[PRICERAT]100\n") + c.keys);
        Firm* f = restaurant(player);
        const int16_t franchise = franchise_array.create_franchise(f->id, int16_t(player));
        FoodMenu& menu = menu_of(f);
        const int16_t recipe = recipe_array.add_recipe(recipe_res.find_recipe("SOUP"), 1, 0);
        menu.add_dish(recipe, 6.5f, 1, "", 0);
        menu.add_drink(beer(), 3.0f);
        const int16_t order =
            c.dish
                ? food_order_array.create_order(f->id, customer(), 1, menu.get_dish(1), nullptr, 1, 6.5f, 0)
                : food_order_array.create_order(f->id, customer(), 1, nullptr, menu.get_drink(1), 1, 3.0f, 0);
        const float cost = c.dish ? recipe_array.get(recipe)->get_ingredient_cost() : 3.0f * c.drink_share;
        ASSERT_GT(cost, 0) << c.what;
        if (c.delete_recipe) recipe_array.delete_recipe(recipe);
        const float expected = c.delete_recipe ? 0.0f : cost;
        Group& company = *group_array.get(player);
        const float company_before = company.get_month_sum(c.account);
        f->add_order_cost(order);
        EXPECT_FLOAT_EQ(f->money().get_month_sum(c.account), expected) << c.what;
        EXPECT_FLOAT_EQ(franchise_array.get(franchise)->get_month_sum(c.account), expected) << c.what;
        EXPECT_FLOAT_EQ(company.get_month_sum(c.account) - company_before, expected) << c.what;
        EXPECT_FLOAT_EQ(f->money().get_month_sum(3 - c.account), 0) << c.what;
        if (!c.delete_recipe) recipe_array.delete_recipe(recipe);
    }
    // A computer company's books stay as they are.
    Firm* ai = restaurant(rival);
    menu_of(ai).add_drink(beer(), 3.0f);
    const int16_t order =
        food_order_array.create_order(ai->id, customer(), 1, nullptr, menu_of(ai).get_drink(1), 1, 3, 0);
    ai->add_order_cost(order);
    EXPECT_GT(ai->money().get_month_sum(2), 0);
    EXPECT_FLOAT_EQ(group_array.get(rival)->get_month_sum(2), 0);
}

TEST_F(MenuWorld, ADishLinksAtMostAHundredItemsAndDropsAUnitsOnes) {
    FoodMenu& menu = menu_of(restaurant(player));
    menu.add_dish(soup, 6.5f, 1, "", 0);
    FoodMenuDish& dish = *menu.get_dish(1);
    // Records 1 to 10 are unit 5's, 11 to 20 are gone, the rest unit 6's.
    for (int16_t n = 1; n <= 100; ++n) {
        const int16_t id = inventory_array.create(0, 1, 1.0f, 50, 2.0f, n <= 10 ? 5 : 6);
        ASSERT_EQ(id, n);
        ASSERT_TRUE(dish.add_inventory_item(id));
    }
    EXPECT_FALSE(dish.add_inventory_item(101));
    EXPECT_EQ(dish.get_inventory_count(), 100);
    for (int16_t n = 11; n <= 20; ++n) inventory_array.remove(n);
    dish.remove_inventory_item(5);
    EXPECT_EQ(dish.get_inventory_count(), 80);
    EXPECT_EQ(dish.get_inventory_item(1), 21);
    dish.remove_inventory_at(1);
    EXPECT_EQ(dish.get_inventory_item(1), 22);
}

TEST_F(MenuWorld, EachPartPacksItsFieldsAtTheirOffsets) {
    FoodMenu& menu = menu_of(restaurant(player));
    menu.discount = 15;
    menu.add_dish(stew, 10.25f, 1, "Slow", 0);
    FoodMenuDish& dish = *menu.get_dish(1);
    dish.chef = 0x0203;
    dish.add_serving(40);
    menu.add_drink(beer(), 3.5f);
    ASSERT_EQ(menu.add_set_entry(1, beer(), 0), 1);
    menu.get_set(1)->set_price(9.5f);

    uint8_t head[FoodMenu::head_size];
    menu.pack_head(head);
    EXPECT_EQ(le::get_i16(head + 0), menu.id);
    EXPECT_EQ(le::get_i16(head + 2), menu.firm_id);
    EXPECT_EQ(le::get_i16(head + 4), 15);
    EXPECT_EQ(le::get_i16(head + 8), 1);

    std::vector<uint8_t> bytes(FoodMenuDish::size);
    dish.pack(bytes.data());
    EXPECT_EQ(bytes[0], 1);
    EXPECT_EQ(le::get_i16(&bytes[1]), stew);
    EXPECT_EQ(le::get_i16(&bytes[3]), menu.id);
    EXPECT_FLOAT_EQ(le::get_f32(&bytes[5]), 10.25f);
    EXPECT_STREQ(reinterpret_cast<const char*>(&bytes[9]), "Slow");
    EXPECT_EQ(le::get_i16(&bytes[260]), 0x0203);
    EXPECT_EQ(le::get_i16(&bytes[262]), 1);
    EXPECT_EQ(le::get_i32(&bytes[264]), 1);
    EXPECT_EQ(le::get_i16(&bytes[268 + 2 * 119]), 1);
    EXPECT_EQ(int8_t(bytes[508 + 119]), 40);
    EXPECT_FLOAT_EQ(le::get_f32(&bytes[628 + 4 * 119]), 10.25f);
    FoodMenuDish dish_copy;
    dish_copy.unpack(bytes.data());
    std::vector<uint8_t> again(FoodMenuDish::size);
    dish_copy.pack(again.data());
    EXPECT_EQ(bytes, again);

    bytes.assign(FoodMenuDrink::size, 0);
    menu.get_drink(1)->pack(bytes.data());
    EXPECT_EQ(le::get_i16(&bytes[0]), beer());
    EXPECT_FLOAT_EQ(le::get_f32(&bytes[4]), 3.5f);
    EXPECT_FLOAT_EQ(le::get_f32(&bytes[248 + 4 * 119]), 3.5f);

    bytes.assign(MenuSet::size, 0);
    menu.get_set(1)->add_sale();
    menu.get_set(1)->pack(bytes.data());
    EXPECT_FLOAT_EQ(le::get_f32(&bytes[0]), 9.5f);
    EXPECT_EQ(le::get_i16(&bytes[4 + 2 * 119]), 1);

    uint8_t entry[MenuSetEntry::size];
    menu.get_set(1)->get_entry(1)->pack(entry);
    EXPECT_EQ(le::get_i16(entry), beer());
    EXPECT_EQ(le::get_i16(entry + 2), 6);
    EXPECT_EQ(le::get_u32(entry + 4), 1u) << "drink link present";
    EXPECT_EQ(le::get_u32(entry + 8), 0u);
}

}  // namespace
