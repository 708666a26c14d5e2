// The restaurant's ratings: view and environment, the overall rating with and
// without a franchise, stars, customer scores and the service rating,
// satisfaction levels and demand.
#include <cmath>

#include "BusinessFixture.h"
#include "firm/FirmTables.h"
#include "firm/FirmUpgradeArray.h"

namespace firm_test {
namespace {

constexpr int now = MoneyBook::current;

TEST_F(Business, ViewRatingIsClampedAndWithoutAKindSumOwnedUpgradesCountTheirPlainShares) {
    FirmUpgradeRecord* r = firm_upgrade_item_res.add_record();
    r->kind = 0;
    r->price_share = 80;
    ASSERT_NE(firm_upgrade_array.add_upgrade(r->number, shop->id), 0);
    ASSERT_EQ(firm_upgrade_item_res.get_kind_share_sum(shop->get_play_kind()), 0);
    const struct {
        int16_t view;
        int8_t want;
    } cases[] = {{0, 56}, {20, 66}, {100, 100}, {-50, 31}, {-150, 0}};  // view x 0.5 + 80 x 0.7
    for (const auto& c : cases) {
        shop->view_value = c.view;
        shop->update_environment_rating();
        EXPECT_EQ(shop->get_view_rating(), c.want) << "view value " << c.view;
        // Decoration, comfort and music are 0: the mean of four equal weights.
        EXPECT_EQ(shop->get_environment_rating(), int8_t(c.want / 4)) << c.view;
        EXPECT_EQ(shop->money().get_history(4, now), float(int8_t(c.want / 4)));
    }
    firm_upgrade_item_res.clear();
}

TEST_F(Business, OverallRatingWeighsFoodServiceEnvironmentAndTheFranchise) {
    const int16_t chain = franchise_array.create_franchise(shop->id, int16_t(player));
    Franchise* f = franchise_array.get(chain);
    const struct {
        bool member;
        float consistency;
        int16_t price;
        float complaints;
        int8_t want;
    } cases[] = {
        {false, 0, 100, 0, 66},                              // (32 + 18 + 10) / 0.9
        {true, 100, 100, 0, 70},                             // (32 + 18 + 10 + 10) / 1
        {true, 40, 100, 0, 64},   {true, 100, 140, 10, 47},  // less 0.5 x 40 and 0.3 x 10
        {true, 100, 200, 100, 0},                            // below 0
    };
    for (const auto& c : cases) {
        shop->set_franchise(c.member ? chain : 0);
        f->set_history(Franchise::x_consistency, now, c.consistency);
        shop->block().set(FirmBlock::food_rating, 80.0f);
        shop->block().set(FirmBlock::service_rating, 60.0f);
        shop->block().set<int8_t>(FirmBlock::environment_rating, 50);
        shop->block().set(FirmBlock::price_rating, c.price);
        shop->block().set(FirmBlock::complaint_level, c.complaints);
        shop->update_overall_rating();
        EXPECT_EQ(shop->get_rating(), c.want) << c.member << " " << c.consistency << " " << c.price;
        EXPECT_EQ(shop->money().get_history(1, now), float(c.want));
    }
    shop->block().set(FirmBlock::service_rating, 100.0f);
    shop->block().set(FirmBlock::food_rating, 100.0f);
    shop->block().set<int8_t>(FirmBlock::environment_rating, 100);
    shop->block().set<int16_t>(FirmBlock::price_rating, 0);
    shop->block().set(FirmBlock::complaint_level, 0.0f);
    shop->update_overall_rating();
    EXPECT_EQ(shop->get_rating(), 100);

    Firm::RatingConstants& weights = Firm::rating_constants;
    weights.food = weights.service = weights.environment = weights.franchise_consistency = 0;
    shop->update_overall_rating();
    EXPECT_EQ(shop->get_rating(), 0) << "no weights";
}

TEST_F(Business, StarsOfThisAndLastMonthTheFixedValueAndTheComputerRestaurant) {
    shop->money().set_history(1, now, 70);
    shop->money().set_history(1, now - 1, 40);
    EXPECT_FLOAT_EQ(shop->get_stars(0), 3.5f);
    EXPECT_FLOAT_EQ(shop->get_stars(1), 2.0f);
    Firm* ai = firm(add_firm(1, rival));
    ai->set_ai_rating(65);
    EXPECT_EQ(ai->get_rating(), 65);
    EXPECT_FLOAT_EQ(ai->get_stars(0), 3.0f) << "its star byte: whole stars";
    reload("{FIRMRATI}\n[5STAR]4\n");
    EXPECT_FLOAT_EQ(shop->get_stars(0), 4.0f);
    reload("{FIRMRATI}\n[5STAR]7\n");
    EXPECT_FLOAT_EQ(shop->get_stars(0), 3.5f) << "out of range: not used";
}

TEST_F(Business, CustomerScoresMakeTheServiceFoodComplaintAndSatisfactionRatings) {
    shop->add_customer_score(70, 80, 60);
    shop->add_customer_score(50, 40, 100);
    const MoneyBook& m = shop->money();
    EXPECT_EQ(m.get_history(11, now), 2);
    EXPECT_FLOAT_EQ(m.get_history(7, now), 60.0f) << "running average";
    EXPECT_FLOAT_EQ(shop->get_accumulator(4), 160.0f);
    EXPECT_FLOAT_EQ(shop->get_accumulator(5), 120.0f);
    EXPECT_EQ(shop->get_satisfaction_points(), 1) << "only the score of at least MINSCORE 60";
    for (int16_t id : {1, 2, 3}) shop->add_opinion_id(id);
    shop->update_service_rating();
    EXPECT_FLOAT_EQ(shop->get_service_rating(), 80.0f);
    EXPECT_FLOAT_EQ(shop->get_food_rating(), 60.0f);
    EXPECT_FLOAT_EQ(m.get_history(3, now), 80.0f);
    EXPECT_FLOAT_EQ(m.get_history(2, now), 60.0f);
    EXPECT_FLOAT_EQ(shop->get_complaint_level(), 30.0f) << "3 opinions over at least 10 customers";
    EXPECT_EQ(m.get_history(6, now), 30);
    EXPECT_FLOAT_EQ(shop->get_satisfaction_rating(), 60.0f);
    EXPECT_FLOAT_EQ(shop->get_satisfaction(), 60.0f);

    // A month without customers keeps the service and food ratings.
    Firm* quiet = firm(add_firm(1, player));
    quiet->block().set(FirmBlock::service_rating, 55.0f);
    for (int16_t id = 1; id <= 12; ++id) quiet->add_opinion_id(id);
    quiet->update_service_rating();
    EXPECT_FLOAT_EQ(quiet->get_service_rating(), 55.0f);
    EXPECT_FLOAT_EQ(quiet->get_food_rating(), 0.0f);
    EXPECT_FLOAT_EQ(quiet->get_complaint_level(), 100.0f) << "120 clamped";
}

TEST_F(Business, ASatisfactionLevelRisesAsOftenAsThePointsReachInOneCall) {
    shop->block().set<int16_t>(FirmBlock::satisfaction_points, 35);
    shop->set_ca_rating(50);
    ASSERT_TRUE(shop->can_raise_satisfaction_level());
    shop->raise_satisfaction_level();
    EXPECT_EQ(shop->get_satisfaction_level(), 2);
    EXPECT_EQ(shop->get_satisfaction_points(), 5) << "35 - 10 - 20";
    EXPECT_EQ(shop->get_points_for_next_level(), 100);
    EXPECT_EQ(shop->get_ca_rating(), 62) << "CA bonuses 5 and 7";
    EXPECT_FLOAT_EQ(shop->get_demand_extra(), 4.0f) << "demand bonuses 1.5 and 2.5";
    EXPECT_FALSE(shop->can_raise_satisfaction_level());
    shop->raise_satisfaction_level();
    EXPECT_EQ(shop->get_satisfaction_level(), 2) << "too few points";

    Firm* top = firm(add_firm(1, player));
    top->set_ca_rating(97);
    top->block().set<int16_t>(FirmBlock::satisfaction_points, 10);
    top->raise_satisfaction_level();
    EXPECT_EQ(top->get_ca_rating(), 100) << "clamped";
    top->set_satisfaction_level(10);
    top->block().set<int16_t>(FirmBlock::satisfaction_points, 30000);
    EXPECT_TRUE(top->is_max_satisfaction_level());
    EXPECT_FALSE(top->can_raise_satisfaction_level());
    top->raise_satisfaction_level();
    EXPECT_EQ(top->get_satisfaction_level(), 10);
}

TEST_F(Business, DemandAddsTheMinimumOfTheSiteAndTheBonuses) {
    shop->set_site(0, 0, 3, 4);
    shop->block().set(FirmBlock::demand_value, 10.0f);
    shop->block().set(FirmBlock::demand_extra, 1.5f);
    EXPECT_FLOAT_EQ(shop->get_demand(), 10 + 2 * 3 * 3 * 1 + 1.5f);
    Firm* ai = firm(add_firm(1, rival));
    ai->set_ai_occupancy(80);
    EXPECT_FLOAT_EQ(ai->get_occupancy(), 0.8f) << "a computer restaurant's stored share";
    ai->set_ai_dish_share(150);
    EXPECT_FLOAT_EQ(ai->money().get_history(18, now), 1.0f);
}

}  // namespace
}  // namespace firm_test
