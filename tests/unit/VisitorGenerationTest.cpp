// The street population by the hour: population control sending parties
// out and calling them back, and the restaurant visits by demand.
#include <gtest/gtest.h>

#include <cstring>

#include "city/BuildingFixture.h"
#include "city/City.h"
#include "city/CityArray.h"
#include "city/OccupierArray.h"
#include "city/roads/RoadRes.h"
#include "core/data/GamePlayRes.h"
#include "core/values/Misc.h"
#include "firm/Firm.h"
#include "firm/FirmBlock.h"
#include "game/calendar/GameClock.h"
#include "unit/streets/VisitorArray.h"
#include "unit/streets/WalkerArray.h"
#include "unit/streets/WalkerEmitter.h"
#include "unit/streets/WalkerEmitterArray.h"

namespace {

// A city of 100 people with one residential emitter of 20 visitors beside
// a road.
class PopulationControlTest : public ::testing::Test {
  protected:
    void SetUp() override {
        road_res.init();
        city_id = city_array.add_city(8, 8, 1);
        city = city_array.get(city_id);
        city->population = 100;
        ASSERT_NE(occupier_array.add_road(city_id, 2, 3, 0x2A), 0);
        emitter = walker_emitter_array.add_emitter(city_id, 2.5f * 256, 2.5f * 256);
        for (int n = 0; n < 20; ++n) {
            Visitor* v = visitor_array.get(visitor_array.add_visitor(city_id));
            v->set_age_gender(0, 100);
            v->home_emitter = v->current_emitter = emitter;
            walker_emitter_array.get(emitter)->add_visitor(v->id);
        }
        visitor_array.hours = VisitorHours{};
        visitor_array.hours.weights[12] = 8;
        misc.set_seed(5);
        saved_minute = game_clock.minute;
    }
    void TearDown() override {
        game_clock.minute = saved_minute;
        walker_array.clear();
        visitor_array.clear();
        walker_emitter_array.clear();
        occupier_array.deinit();
        city_array.deinit();
        road_res.deinit();
    }
    // Every walker's update interval settled where walkers far from any
    // restaurant end (fresh ones may not be called back).
    void settle() const {
        for (int n = 1; n <= city->get_walker_count(); ++n) city->get_walker(n)->interval = 650;
    }
    // People out walking, followers included.
    int walking() const {
        int n = 0;
        for (int i = 1; i <= visitor_array.size(); ++i)
            if (const Visitor* v = visitor_array.get(i); v && v->walker) ++n;
        return n;
    }
    int16_t city_id = 0;
    City* city = nullptr;
    int16_t emitter = 0;
    float saved_minute = 0;
};

TEST_F(PopulationControlTest, TheHoursShareGoesOutAndWeightZeroCallsEveryoneBack) {
    visitor_array.control_population(12);
    const int out = walking();
    // population x 100 % x ratio 1 x weight 8 / 10000; a party overshooting
    // it is called back in the same run.
    EXPECT_GE(out, 8 - 3);
    EXPECT_LE(out, 8 + 3);
    EXPECT_EQ(walker_emitter_array.get(emitter)->get_visitor_count(), 20 - out);

    settle();
    visitor_array.control_population(13);  // weight 0
    EXPECT_EQ(walking(), 0);
    EXPECT_EQ(city->get_walker_count(), 0);
    EXPECT_EQ(walker_emitter_array.get(emitter)->get_visitor_count(), 20);
}

TEST_F(PopulationControlTest, TheTimersRunOncePerInterval) {
    game_clock.minute = 12 * 60;
    visitor_array.population_stamp = 12 * 60 - 11;  // "GVISINTR" 10 by default
    visitor_array.run_timers();
    const int out = walking();
    EXPECT_GT(out, 0);
    EXPECT_FLOAT_EQ(visitor_array.population_stamp, 12 * 60);
    visitor_array.hours.weights[12] = 0;
    settle();
    game_clock.minute += 5;
    visitor_array.run_timers();
    EXPECT_EQ(walking(), out) << "within the interval";
    game_clock.minute += 6;
    visitor_array.run_timers();
    EXPECT_EQ(walking(), 0);
}

TEST_F(PopulationControlTest, TheIntervalFollowsTheGameParameters) {
    const char* text = "{GVISITOR}\r\n[GVISINTR]30\r\n";
    game_play_res.parse_text(text, uint32_t(std::strlen(text)));
    game_clock.minute = 12 * 60;
    visitor_array.population_stamp = 12 * 60 - 11;
    visitor_array.run_timers();
    EXPECT_EQ(walking(), 0) << "11 minutes of 30";
    game_play_res.deinit();
    visitor_array.run_timers();
    EXPECT_GT(walking(), 0) << "10 by default once the parameters are gone";
}

TEST_F(PopulationControlTest, WalkersThatMayNotBeReleasedStayOut) {
    visitor_array.control_population(12);
    ASSERT_GT(city->get_walker_count(), 0);
    // Every walker fresh (updating often): none may be called back.
    for (int n = 1; n <= city->get_walker_count(); ++n) city->get_walker(n)->interval = 100;
    const int out = walking();
    visitor_array.control_population(13);
    EXPECT_EQ(walking(), out);
}

TEST_F(PopulationControlTest, ACityOfNoPeopleSendsNoOneOutAndCallsItsWalkersBack) {
    city->population = 0;
    visitor_array.control_population(12);
    EXPECT_EQ(walking(), 0);
    EXPECT_EQ(walker_emitter_array.get(emitter)->get_visitor_count(), 20);

    // Walkers already out (a restaurant's guests, say) go home at the
    // busiest hour too, or they would fill the streets day after day.
    city->population = 100;
    visitor_array.control_population(12);
    ASSERT_GT(walking(), 0);
    settle();
    city->population = 0;
    visitor_array.control_population(12);
    EXPECT_EQ(walking(), 0);
    EXPECT_EQ(city->get_walker_count(), 0);
    EXPECT_EQ(walker_emitter_array.get(emitter)->get_visitor_count(), 20);
}

TEST_F(PopulationControlTest, ChildrenStayAtTheEmitter) {
    for (int n = 1; n <= 20; ++n) visitor_array.get(n)->age = 10;
    visitor_array.control_population(12);
    EXPECT_EQ(walking(), 0);
}

// One restaurant of a player's company with its demand; no road, so the
// groups made go home at once and their numbers are given out again.
class VisitGenerationTest : public building_test::BuildingFixture {
  protected:
    void SetUp() override {
        BuildingFixture::SetUp();
        firm = add_firm(2, 2, 0, building_test::rest_3x2, 1, 1, 0);
        ASSERT_NE(firm, nullptr);
        visitor_array.hours = VisitorHours{};
        for (int8_t& w : visitor_array.hours.weights) w = 1;  // day total 24
        visitor_array.hours.visit_interval = 60;              // a slice of 1
        misc.set_seed(9);
    }
    void TearDown() override {
        walker_array.clear();
        visitor_array.clear();
        BuildingFixture::TearDown();
    }
    void set_demand(float d, float factor) {
        firm->block().set(FirmBlock::demand_value, d);
        visitor_array.hours.visit_factor = factor;
    }
    // Groups made in `runs` runs, the accumulator reset to `start` before
    // each and gaining `gain` a run: a group takes its size off again.
    int groups_in(int runs, float start, float gain) {
        int groups = 0;
        for (int r = 0; r < runs; ++r) {
            firm->set_visit_accumulator(start);
            visitor_array.generate_visits(12);
            if (firm->get_visit_accumulator() < start + gain) ++groups;
        }
        return groups;
    }
    Firm* firm = nullptr;
};

TEST_F(VisitGenerationTest, ADemandOfOneComesOnceInFourRunsAndTwoEveryRun) {
    set_demand(1, 24);  // the accumulator gains exactly 1 a run
    const int singles = groups_in(800, 0, 1);
    EXPECT_GT(singles, 800 / 4 - 60);
    EXPECT_LT(singles, 800 / 4 + 60);

    EXPECT_EQ(groups_in(100, 1, 1), 100) << "reaching 2, every run makes a group";
    EXPECT_EQ(visitor_array.get_used_count(), 0) << "every group went home";
    EXPECT_LE(visitor_array.size(), VisitorParty::max_members) << "their numbers came back";

    // From 1.5 a single visitor leaves 0.5; a party of two or more nothing.
    int runs = 0;
    while (groups_in(1, 0.5f, 1) == 0 && ++runs < 100) {
    }
    EXPECT_FLOAT_EQ(firm->get_visit_accumulator(), 0.5f) << "at 1 only single visitors";
}

TEST_F(VisitGenerationTest, NoVisitsWithoutDemandOrDayTotalOrHourWeight) {
    set_demand(0, 24);
    EXPECT_EQ(groups_in(20, 5, 0), 0) << "demand 0";
    set_demand(3, 24);
    for (int8_t& w : visitor_array.hours.weights) w = 0;
    visitor_array.hours.day_total = 0;
    EXPECT_EQ(groups_in(20, 5, 0), 0) << "day total 0";
    visitor_array.hours.weights[0] = 24;
    visitor_array.hours.day_total = 0;
    EXPECT_EQ(groups_in(20, 0, 0), 0) << "hour 12 of weight 0 adds nothing";
}

// The timers make no visits while a front-end screen is up, and the visit
// interval counts on from where it stood once the screen is gone.
TEST_F(VisitGenerationTest, NoVisitsWhileAFrontEndScreenIsUp) {
    set_demand(3, 24);
    game_clock.minute = 12 * 60;
    visitor_array.visit_stamp = 12 * 60 - 61;
    firm->set_visit_accumulator(5);
    int before = visitor_array.size();
    visitor_array.run_timers(true);
    EXPECT_EQ(visitor_array.size(), before) << "the title menu is up";
    EXPECT_FLOAT_EQ(visitor_array.visit_stamp, 12 * 60 - 61);
    visitor_array.run_timers(false);
    EXPECT_GT(visitor_array.size(), before) << "in play";
    EXPECT_FLOAT_EQ(visitor_array.visit_stamp, 12 * 60);
}

TEST_F(VisitGenerationTest, GroupsOfEveryTypeKeepToFourMembersOfOneClass) {
    for (int type = 0; type <= 4; ++type) {
        Visitor* lead = visitor_array.get(visitor_array.create_group(city_id, type, firm->id));
        ASSERT_NE(lead, nullptr);
        const int size = lead->in_party ? lead->party.count : 1;
        EXPECT_EQ(size, type == 0 ? 1 : type == 1 ? 2 : type) << type;
        for (int k = 1; k < size; ++k) {
            Visitor* m = visitor_array.get(lead->party.members[k]);
            EXPECT_EQ(m->get_leader(), lead);
            EXPECT_EQ(m->visitor_class, lead->visitor_class);
            if (type == 1) {
                EXPECT_NE(m->gender, lead->gender) << "a couple";
            }
        }
        if (type) {
            EXPECT_EQ(lead->party.relation, type);
        }
    }
    EXPECT_EQ(visitor_array.create_group(city_id, 5, 0), 0);
}

}  // namespace
