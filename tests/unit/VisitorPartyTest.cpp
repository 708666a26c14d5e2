// Visitors and their parties at a walker emitter: the text bounds, the
// class names, ages, the party a departure forms, the way back when no
// walker can start, and calling a party's walkers back.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "city/City.h"
#include "city/CityArray.h"
#include "city/OccupierArray.h"
#include "city/roads/RoadRes.h"
#include "core/values/Misc.h"
#include "unit/streets/VisitorArray.h"
#include "unit/streets/WalkerArray.h"
#include "unit/streets/WalkerEmitter.h"
#include "unit/streets/WalkerEmitterArray.h"

namespace {

class VisitorPartyTest : public ::testing::Test {
  protected:
    void SetUp() override {
        road_res.init();
        city_id = city_array.add_city(8, 8, 1);
        misc.set_seed(11);
    }
    void TearDown() override {
        walker_array.clear();
        visitor_array.clear();
        walker_emitter_array.clear();
        occupier_array.deinit();
        city_array.deinit();
        road_res.deinit();
    }
    // An emitter at cell (2, 2) with `count` visitors waiting.
    int16_t emitter_with(int count, uint8_t kind = WalkerEmitter::kind_residential) {
        const int16_t id = walker_emitter_array.add_emitter(city_id, 2.5f * 256, 2.5f * 256);
        WalkerEmitter* e = walker_emitter_array.get(id);
        e->kind = kind;
        for (int n = 0; n < count; ++n) {
            Visitor* v = visitor_array.get(visitor_array.add_visitor(city_id));
            v->home_emitter = v->current_emitter = id;
            e->add_visitor(v->id);
        }
        return id;
    }
    void add_road_beside_emitter() { ASSERT_NE(occupier_array.add_road(city_id, 2, 3, 0x2A), 0); }
    // How many times each visitor id stands on the list.
    static std::multiset<int32_t> waiting(int16_t emitter) {
        std::multiset<int32_t> ids;
        const WalkerEmitter* e = walker_emitter_array.get(emitter);
        for (int n = 1; n <= e->get_visitor_count(); ++n) ids.insert(e->get_visitor(n));
        return ids;
    }
    int16_t city_id = 0;
};

TEST_F(VisitorPartyTest, EmitterSharesFollowTheWeightsAndWeightZeroGetsNone) {
    const int16_t a = walker_emitter_array.add_emitter(city_id, 0, 0);
    const int16_t b = walker_emitter_array.add_emitter(city_id, 0, 0);
    const int16_t c = walker_emitter_array.add_emitter(city_id, 0, 0);
    walker_emitter_array.get(b)->weight = 300;
    walker_emitter_array.get(c)->weight = 0;
    const struct { int32_t population, a, b, c; } cases[] = {{1000, 250, 750, 0}, {3, 0, 2, 0}, {0, 0, 0, 0}};
    for (const auto& t : cases) {
        city_array.get(city_id)->population = t.population;
        EXPECT_EQ(walker_emitter_array.get(a)->get_share(), t.a) << t.population;
        EXPECT_EQ(walker_emitter_array.get(b)->get_share(), t.b) << t.population;
        EXPECT_EQ(walker_emitter_array.get(c)->get_share(), t.c) << t.population;
    }
}

TEST_F(VisitorPartyTest, DeletingAnEmitterKeepsItsWaitingVisitors) {
    const int16_t e = emitter_with(3);
    walker_emitter_array.delete_emitter(e);
    for (int id = 1; id <= 3; ++id) EXPECT_NE(visitor_array.get(id), nullptr) << id;
}

TEST_F(VisitorPartyTest, NamesAndScriptsOverTheirBoundsLeaveTheFieldsUnchanged) {
    Visitor* v = visitor_array.get(visitor_array.add_visitor(city_id));
    v->set_name(std::string(32, 'n'));
    EXPECT_EQ(v->name.size(), 32u);
    v->set_name(std::string(33, 'x'));
    EXPECT_EQ(v->name, std::string(32, 'n'));

    EXPECT_EQ(v->scripted, 0);
    v->set_script(std::string(261, 'x'));
    EXPECT_FALSE(v->has_script());
    EXPECT_EQ(v->scripted, 0) << "a refused text marks nothing";
    v->set_script(std::string(260, 's'));
    EXPECT_EQ(v->script.size(), 260u);
    v->set_script("");
    EXPECT_FALSE(v->has_script());
    EXPECT_EQ(v->scripted, 1) << "an empty text is stored and marked too";
}

TEST_F(VisitorPartyTest, ClassAndOriginNamesIgnoreCase) {
    const struct {
        const char* text;
        int id;
    } classes[] = {{"local_upper", 2},     {"LOCAL_PREMIUM", 0}, {"Local_Lower", 6}, {"TOURIST_LOWER", 3},
                   {"tourist_premium", 0}, {"LOCAL_UPPERX", -1}, {"LOCAL", -1},      {"", -1}};
    for (const auto& c : classes) EXPECT_EQ(get_visitor_class_id(c.text), c.id) << c.text;
    EXPECT_EQ(get_visitor_origin_id("local"), 0);
    EXPECT_EQ(get_visitor_origin_id("Tourist"), 1);
    EXPECT_EQ(get_visitor_origin_id("LOCAL_UPPER"), -1);
}

TEST_F(VisitorPartyTest, AgesFollowThePercentages) {
    Visitor* v = visitor_array.get(visitor_array.add_visitor(city_id));
    const struct { int child, adult, group; } cases[] = {{100, 0, 1}, {0, 100, 2}, {0, 0, 3}};
    for (const auto& c : cases)
        for (int run = 0; run < 200; ++run) {
            v->set_age_gender(c.child, c.adult, 2);
            ASSERT_EQ(v->get_age_group(), c.group) << v->age;
            ASSERT_GE(v->age, 0);
            ASSERT_LE(v->age, 99);
            ASSERT_EQ(v->gender, 2);
        }
}

TEST_F(VisitorPartyTest, ALoneVisitorHasNoPartyAndLeavesTheListWithoutOne) {
    const int16_t e = emitter_with(2);
    Visitor* v = visitor_array.get(1);
    EXPECT_EQ(v->in_party, 0);
    EXPECT_EQ(v->get_leader(), nullptr);
    EXPECT_EQ(v->send_out(false), 0);
    EXPECT_EQ(v->current_emitter, 0);
    EXPECT_EQ(waiting(e), (std::multiset<int32_t>{2}));
}

// Without a road near the emitter no walker starts: every member stands on
// the list once again and the party is undone, whatever party was formed.
TEST_F(VisitorPartyTest, AFailedWalkerRequestPutsEveryMemberBack) {
    for (uint8_t kind : {WalkerEmitter::kind_residential, uint8_t(1)}) {
        const int16_t e = emitter_with(6, kind);
        const std::multiset<int32_t> before = waiting(e);
        for (uint32_t seed = 1; seed <= 30; ++seed) {
            misc.set_seed(seed);
            Visitor* v = visitor_array.get(*before.begin());
            ASSERT_EQ(v->send_out(true), 0);
            ASSERT_EQ(waiting(e), before) << "seed " << seed;
            for (int32_t id : before) {
                const Visitor* m = visitor_array.get(id);
                ASSERT_EQ(m->in_party, 0);
                ASSERT_EQ(m->party_member, 0);
                ASSERT_EQ(m->party.count, 0);
                ASSERT_EQ(m->current_emitter, e);
                ASSERT_EQ(m->walker, 0);
            }
        }
        walker_emitter_array.delete_emitter(e);
    }
}

TEST_F(VisitorPartyTest, APartyHasAtMostFourMembersEachWithItsWalker) {
    add_road_beside_emitter();
    std::set<int> sizes;
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        misc.set_seed(seed);
        const int16_t e = emitter_with(10, seed % 2 ? WalkerEmitter::kind_residential : uint8_t(1));
        Visitor* v = visitor_array.get(walker_emitter_array.get(e)->get_visitor(1));
        const int32_t w = v->send_out(true);
        ASSERT_NE(w, 0);
        const int size = v->in_party ? v->party.count : 1;
        sizes.insert(size);
        ASSERT_LE(size, 4);
        EXPECT_EQ(walker_emitter_array.get(e)->get_visitor_count(), 10 - size);
        const Walker* lead = walker_array.get(w);
        ASSERT_EQ(lead->get_follower_count(), size - 1);
        EXPECT_EQ(lead->kind, size > 1 ? Walker::kind_leader : Walker::kind_single);
        for (int k = 1; k < size; ++k) {
            Visitor* m = visitor_array.get(v->party.members[k]);
            EXPECT_EQ(m->party_member, 1);
            EXPECT_EQ(m->get_leader(), v);
            EXPECT_EQ(m->current_emitter, 0);
            EXPECT_EQ(lead->get_follower_id(k), m->walker);
            EXPECT_EQ(walker_array.get(m->walker)->kind, Walker::kind_follower);
        }
        if (size > 1) {
            EXPECT_EQ(v->party.relation, 2) << "three, two or one still to add leaves kind 2";
        }
        walker_array.release_walker(w);
        walker_emitter_array.delete_emitter(e);
    }
    EXPECT_EQ(sizes, (std::set<int>{1, 2, 3, 4}));
}

TEST_F(VisitorPartyTest, AFollowerReleasesItsWholeParty) {
    add_road_beside_emitter();
    misc.set_seed(3);
    const int16_t e = emitter_with(8);
    Visitor* v = nullptr;
    int32_t lead = 0;
    for (uint32_t seed = 1; !lead || !v->in_party; ++seed) {
        ASSERT_LT(seed, 50u) << "no party formed";
        if (lead) walker_array.release_walker(lead);
        misc.set_seed(seed);
        v = visitor_array.get(walker_emitter_array.get(e)->get_visitor(1));
        lead = v->send_out(true);
    }
    const VisitorParty party = v->party;
    walker_array.release_walker(walker_array.get(lead)->get_follower_id(1));
    for (int n = 1; n <= walker_array.size(); ++n) EXPECT_EQ(walker_array.get(n), nullptr) << n;
    EXPECT_EQ(city_array.get(city_id)->get_walker_count(), 0);
    EXPECT_EQ(walker_emitter_array.get(e)->get_visitor_count(), 8);
    for (int k = 0; k < party.count; ++k) {
        const Visitor* m = visitor_array.get(party.members[k]);
        EXPECT_EQ(m->in_party, 0);
        EXPECT_EQ(m->walker, 0);
        EXPECT_EQ(m->current_emitter, e);
    }
}

// A visitor whose home emitter is gone is removed when its walker ends.
TEST_F(VisitorPartyTest, ReleasingAWalkerOfAGoneEmitterRemovesItsVisitor) {
    add_road_beside_emitter();
    const int16_t e = emitter_with(1);
    visitor_array.get(1)->send_out(false);
    const int32_t w = walker_array.start_for_visitor(e, 1);
    ASSERT_NE(w, 0);
    walker_emitter_array.delete_emitter(e);
    walker_array.release_walker(w);
    EXPECT_EQ(visitor_array.get(1), nullptr);
    EXPECT_EQ(walker_array.get(w), nullptr);
}

// Numbers come back: the most recently emptied is the next one given out,
// and a city's list names each of its visitors once.
TEST_F(VisitorPartyTest, EmptiedNumbersAreGivenOutAgainTheLastEmptiedFirst) {
    City* city = city_array.get(city_id);
    for (int n = 0; n < 4; ++n) city->add_visitor(visitor_array.add_visitor(city_id));
    visitor_array.remove_visitor(2);
    visitor_array.remove_visitor(3);
    EXPECT_EQ(visitor_array.get_used_count(), 2);
    EXPECT_EQ(city->get_visitor_count(), 2);
    EXPECT_EQ(city->find_visitor(2) + city->find_visitor(3), 0) << "the city no longer names them";

    std::vector<int> given;
    for (int n = 0; n < 3; ++n) {
        const int id = visitor_array.add_visitor(city_id);
        city->add_visitor(id);
        given.push_back(id);
        EXPECT_EQ(visitor_array.get(id)->id, id);
    }
    EXPECT_EQ(given, (std::vector<int>{3, 2, 5}));
    EXPECT_EQ(visitor_array.size(), 5);
    std::multiset<int32_t> listed;
    for (int n = 1; n <= city->get_visitor_count(); ++n) listed.insert(city->get_visitor(n)->id);
    EXPECT_EQ(listed, (std::multiset<int32_t>{1, 2, 3, 4, 5}));
}

TEST_F(VisitorPartyTest, APartyWithAMemberSeatedIsNotCalledBack) {
    add_road_beside_emitter();
    const int16_t e = emitter_with(3);
    Visitor* lead = visitor_array.get(1);
    VisitorParty party;
    party.count = 3;
    for (int k = 0; k < 3; ++k) {
        party.members[k] = k + 1;
        party.roles[k] = k ? VisitorParty::role_companion : VisitorParty::role_leader;
        Visitor* m = visitor_array.get(k + 1);
        m->send_out(false);
        m->in_party = 1;
        m->party_member = k ? 1 : 0;
    }
    for (int k = 1; k <= 3; ++k) visitor_array.get(k)->party = party;
    visitor_array.get(3)->customer_unit = 9;
    EXPECT_EQ(walker_array.start_for_visitor(e, 1), 0) << "no walkers while one sits";

    visitor_array.get(3)->customer_unit = 0;
    const int32_t w = walker_array.start_for_visitor(e, 1);
    ASSERT_NE(w, 0);
    walker_array.get(w)->interval = 650;  // settled far from any restaurant
    EXPECT_TRUE(walker_array.can_release(w));
    EXPECT_FALSE(walker_array.can_release(walker_array.get(w)->get_follower_id(1))) << "a follower never";

    // The third goes in ahead: its walker ends and it sits.
    Walker* leader = walker_array.get(w);
    Visitor* third = visitor_array.get(3);
    walker_array.delete_walker(third->walker);
    third->walker = 0;
    third->customer_unit = 9;
    leader->remove_follower(leader->get_follower_count());
    EXPECT_FALSE(walker_array.can_release(w));
    EXPECT_EQ(lead->walker, w);
}

}  // namespace
