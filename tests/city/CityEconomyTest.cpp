#include "CityWorld.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "city/RecipeStat.h"
#include "firm/Firm.h"
#include "firm/FirmTables.h"
#include "support/SampleData.h"
#include "support/ViewRatings.h"

namespace {

using city_test::CityWorld;

class CityEconomyTest : public CityWorld {
  protected:
    void set_pools(City& c, std::array<int32_t, 6> values) {
        for (int k = 0; k < 6; ++k) c.stat_values[k].value = values[size_t(k)];
    }
    std::array<int32_t, 6> pools(const City& c) const {
        std::array<int32_t, 6> out{};
        for (int k = 0; k < 6; ++k) out[size_t(k)] = c.stat_values[k].value;
        return out;
    }
};

TEST_F(CityEconomyTest, ANewCityFillsItsPoolsFromTheMarket) {
    City* c = add_city();
    EXPECT_EQ(c->market_factor, 10000);
    EXPECT_EQ(c->get_market_size(), 8000);
    // 60 % general; 40 % of the market shared 30, 20, 50 among pools 1, 2 and
    // pools 3 to 5 (the last third takes the rest).
    EXPECT_EQ(pools(*c), (std::array<int32_t, 6>{4800, 960, 640, 533, 533, 534}));
    EXPECT_EQ(c->get_stat_value(7), 533 + 533 + 534);
}

TEST_F(CityEconomyTest, SharesAreSignedBytesAndACityWithoutARecordHasNoMarket) {
    city_test::CityValues shrinking = city_test::town;
    shrinking.shares[12] = 255;  // -1
    write_cities({city_test::town, shrinking});
    EXPECT_EQ(add_city(4, 4, 2)->get_market_size(), -100);
    City* none = add_city(4, 4, 0);
    EXPECT_EQ(none->get_market_size(), 0);
    EXPECT_EQ(pools(*none), (std::array<int32_t, 6>{}));
}

// A city's people come from its record's optional column after K: a table
// without the column, a blank, a negative number and no record give none.
TEST_F(CityEconomyTest, ACitysPopulationIsItsRecordsPeopleColumn) {
    EXPECT_EQ(add_city()->population, 0) << "a table without the column";
    city_test::CityValues a = city_test::town, blank = city_test::town, negative = city_test::town;
    a.people = "   750";
    blank.people = "      ";
    negative.people = "    -5";
    write_cities({a, blank, negative});
    const struct {
        int16_t record;
        int32_t people;
    } cases[] = {{1, 750}, {2, 0}, {3, 0}, {0, 0}, {4, 0}};
    for (const auto& c : cases) EXPECT_EQ(add_city(4, 4, c.record)->population, c.people) << c.record;
}

TEST_F(CityEconomyTest, PoolsSetAndAddNeverGoBelowZero) {
    using Pools = std::array<int32_t, 6>;
    struct Case {
        const char* what;
        bool set;
        int16_t kind;
        int32_t value;
        Pools before, after;
    };
    const Case cases[] = {
        {"set 7 splits in thirds, the last takes the rest",
         true,
         7,
         10,
         {1, 1, 1, 9, 9, 9},
         {1, 1, 1, 3, 3, 4}},
        {"set 7 negative leaves zeros", true, 7, -10, {1, 1, 1, 9, 9, 9}, {1, 1, 1, 0, 0, 0}},
        {"set a pool", true, 2, 77, {}, {0, 0, 77, 0, 0, 0}},
        {"set a pool negative", true, 0, -1, {5, 0, 0, 0, 0, 0}, {}},
        {"set kind 6 names nothing", true, 6, 5, {1, 2, 3, 4, 5, 6}, {1, 2, 3, 4, 5, 6}},
        {"add to a pool", false, 5, 10, {}, {0, 0, 0, 0, 0, 10}},
        {"add -1000 to a pool of 50", false, 2, -1000, {0, 0, 50, 0, 0, 0}, {}},
        {"add 7 in thirds", false, 7, 10, {0, 0, 0, 1, 1, 1}, {0, 0, 0, 4, 4, 5}},
        {"add 7 drains 3, 4, 5 in order", false, 7, -5, {0, 0, 0, 3, 1, 9}, {0, 0, 0, 0, 0, 8}},
        {"add 7 drops what the pools cannot cover", false, 7, -50, {2, 0, 0, 3, 1, 9}, {2, 0, 0, 0, 0, 0}},
        {"add 0 to 7", false, 7, 0, {0, 0, 0, 3, 1, 9}, {0, 0, 0, 3, 1, 9}},
        {"add to kind 8 names nothing", false, 8, 5, {1, 2, 3, 4, 5, 6}, {1, 2, 3, 4, 5, 6}},
        {"add to kind -1 names nothing", false, -1, 5, {1, 2, 3, 4, 5, 6}, {1, 2, 3, 4, 5, 6}},
    };
    City* c = add_city();
    for (const Case& t : cases) {
        set_pools(*c, t.before);
        if (t.set)
            c->set_stat_value(t.kind, t.value);
        else
            c->add_stat_value(t.kind, t.value);
        EXPECT_EQ(pools(*c), t.after) << t.what;
    }
    EXPECT_EQ(c->get_stat_value(6), 0);
    EXPECT_EQ(c->get_stat_value(-1), 0);
}

TEST_F(CityEconomyTest, RecipeAveragesRunOverTheLastCountedRatings) {
    ASSERT_EQ(RecipeStat::counter_limit, 3);
    RecipeStat stat;
    struct Step {
        int8_t score;
        int8_t average;
        int8_t count;
    };
    for (const Step& s : {Step{90, 90, 1}, Step{60, 75, 2}, Step{30, 60, 3}, Step{30, 50, 3}}) {
        EXPECT_EQ(stat.add_score(s.score), s.average);
        EXPECT_EQ(stat.score_count, s.count);
    }
    EXPECT_EQ(stat.best_score, 90);

    RecipeStat ratio;
    EXPECT_FLOAT_EQ(ratio.add_ratio(50, 0.5f), 100.0f);
    EXPECT_FLOAT_EQ(ratio.best_ratio, 100.0f);
    EXPECT_FLOAT_EQ(ratio.add_ratio(10, 1.0f), 55.0f);
    EXPECT_FLOAT_EQ(ratio.best_ratio, 100.0f);
    EXPECT_FLOAT_EQ(ratio.add_ratio(10, 0.0f), 55.0f) << "no amount, no ratio";
    EXPECT_EQ(ratio.ratio_count, 2);
}

TEST_F(CityEconomyTest, ARecipeHasOneRecordFoundFromTheLast) {
    City* c = add_city();
    EXPECT_EQ(c->get_recipe_stat_count(), recipe_res.get_recipe_count());
    c->add_recipe_stat(9);
    c->add_recipe_stat(4);
    c->add_recipe_stat(9);
    ASSERT_EQ(c->get_recipe_stat_count(), 2);
    EXPECT_EQ(c->find_recipe_stat(4), 2);
    EXPECT_EQ(c->find_recipe_stat(5), 0);
    EXPECT_EQ(c->get_recipe_stat(1)->recipe_id, 9);
    EXPECT_EQ(c->get_recipe_stat(1)->average_ratio, 0.0f);
    EXPECT_EQ(c->get_recipe_stat(3), nullptr);
    c->remove_recipe_stat(1);
    EXPECT_EQ(c->find_recipe_stat(4), 1);
    c->deinit();
    EXPECT_EQ(c->get_recipe_stat_count(), 0);
}

TEST_F(CityEconomyTest, ZeroDemandDivisorsStopNamingTheKey) {
    City* c = add_city();
    load_parameters(
        "{DEMAND}\n[RESTCONS]0\n[MARKCONS]0\n[AVEORAT]50\n[MULTIEF]100\n[MAXADDDE]10\n{GAMEPLAY}\n[MCOUNTER]"
        "3\n");
    EXPECT_EQ(refusal([&] { c->get_restaurant_demand(1); }),
              "The game parameter [RESTCONS] of category {DEMAND} must not be 0.");
    EXPECT_EQ(refusal([&] { c->get_segment_demand(0, 1); }),
              "The game parameter [MARKCONS] of category {DEMAND} must not be 0.");
}

TEST_F(CityEconomyTest, DemandWeighsRestaurantsOfTheSameCuisineAndPriceRange) {
    City* c = add_city();
    City* other_city = add_city();
    test_support::ViewRatings ratings;
    auto add = [&](City* city, int16_t x, int8_t cuisine, int8_t rating, int8_t ca) {
        const int16_t id =
            occupier_array.add_firm(city->id, x, 0, 0, 1, 1, 1, player, cuisine, 0, 0, "", 0, 0, 0);
        Firm* f = occupier_array.get(id)->as_firm();
        ratings.rate(*f, rating);
        f->set_ca_rating(ca);
        return id;
    };
    // Scores: rating while the CA rating is 100 or more, else 0.
    const int16_t good = add(c, 0, 1, 80, 100);   // 80
    const int16_t weak = add(c, 4, 1, 60, 99);    // 0
    const int16_t other = add(c, 8, 2, 50, 120);  // 50, another cuisine
    const int16_t away = add(other_city, 0, 1, 90, 100);
    // Market 8000 over the two of cuisine 1: 4000 x (100 + 40 - own) / 100.
    EXPECT_EQ(c->get_restaurant_demand(good), 2400);
    EXPECT_EQ(c->get_restaurant_demand(weak), 5600);
    EXPECT_EQ(c->get_restaurant_demand(other), 8000);
    EXPECT_EQ(c->get_restaurant_demand(away), 0) << "a restaurant of another city";
    // Segment (price 0, cuisine 1): 888 x (50 + 40 - 43) / 50.
    EXPECT_EQ(c->get_segment_demand(0, 1), 834);
    EXPECT_EQ(c->get_segment_demand(1, 1), 0) << "nobody serves it";
    // The rating bonus of new pools counts class-2 items, which no
    // restaurant has before its floors exist.
    c->init_demand();
    EXPECT_EQ(pools(*c), (std::array<int32_t, 6>{4800, 960, 640, 533, 533, 534}));
}

TEST_F(CityEconomyTest, NoRestaurantsNoDemand) {
    City* c = add_city();
    EXPECT_EQ(c->get_restaurant_demand(1), 0) << "no restaurant of this city";
    EXPECT_EQ(c->get_segment_demand(0, 1), 0) << "an empty segment";
}

}  // namespace

namespace {

class CityEconomyKitTest : public test_support::SampleDataTest {
  protected:
    void TearDown() override {
        occupier_array.deinit();
        firm_array.clear();
        city_array.deinit();
        group_array.delete_all();
        recipe_res.deinit();
        city_res.deinit();
        game_set.deinit();
        game_play_res.deinit();
        SampleDataTest::TearDown();
    }
};

// Every parameter the economy and the first population read is in the kit,
// and a kit city starts with its recipe records, highest number first.
TEST_F(CityEconomyKitTest, TheKitHoldsWhatTheEconomyReads) {
    if (IsSkipped()) return;
    game_play_res.load("RESOURCE\\GAMEPLAY.RES", 0);
    RecipeStat::load_counter_limit();
    EXPECT_GT(RecipeStat::counter_limit, 0);
    game_set.init();
    game_set.open_set(game_set.find_set("STD"));
    recipe_res.init();
    city_res.init();
    ASSERT_GT(recipe_res.get_recipe_count(), 1);
    const int16_t id = city_array.add_city(24, 24, 1);
    City* c = city_array.get(id);
    ASSERT_EQ(c->get_recipe_stat_count(), recipe_res.get_recipe_count());
    EXPECT_EQ(c->get_recipe_stat(1)->recipe_id, recipe_res.get_recipe_count());
    EXPECT_EQ(c->get_recipe_stat(c->get_recipe_stat_count())->recipe_id, 1);
    EXPECT_GT(c->get_market_size(), 0);
    EXPECT_GT(c->get_stat_value(0), 0);

    const int16_t player = int16_t(group_array.add_group(Group::type_player, "You"));
    const int16_t firm = occupier_array.add_firm(id, 2, 2, 0, 11, 2, 2, player, 1, 0, 0, "", 0, 0, 0);
    EXPECT_EQ(c->get_restaurant_demand(firm), c->get_market_size()) << "a restaurant alone in its segment";
    EXPECT_EQ(c->get_segment_demand(0, 1), c->get_market_size() / 9);
    c->init_demand();
    for (const char* key : {"buil/cit", "firm/cit"})
        EXPECT_NE(game_play_res.find_key("INITCITY", key), nullptr);
}

}  // namespace
