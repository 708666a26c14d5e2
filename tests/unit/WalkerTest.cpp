// Walkers on the lanes of a row of straight roads in front of the kit's
// restaurant: their places beside the lane line, a red light at a
// crossing, the door passed or entered, the waiting spot, the spawn before
// the entrance, game speed 0 and the stored record.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "city/OccupierArray.h"
#include "city/roads/Road.h"
#include "city/roads/RoadRes.h"
#include "city/roads/TrafficLightArray.h"
#include "core/values/Misc.h"
#include "firm/FirmBlock.h"
#include "unit/GuestFixture.h"
#include "unit/people/UnitCustomer.h"
#include "unit/streets/Walker.h"
#include "unit/streets/WalkerArray.h"

namespace {

constexpr float pi = 3.14159265f;

// The restaurant (3 x 2 cells at (2, 2), facing north) behind a row of
// straight two-cell roads along the top of the city; walkers of 50 units
// a second.
class WalkerTest : public guest_test::GuestFixture {
  protected:
    void SetUp() override {
        GuestFixture::SetUp();
        if (!ready) return;
        road_res.init();
        traffic_light_array.init();
        for (int16_t x = 0; x < 16; x += 2) ASSERT_NE(occupier_array.add_road(city_id, x, 0, 0x2A), 0);
        firm->set_up_entrance();
        ASSERT_NE(firm->get_entrance_road(), 0);
        ASSERT_GE(firm->get_entrance_lane(1), 0);
        walker_array.speed_min = walker_array.speed_max = 50;
        sys.game_time = 100000;
        sys.speed = 1;
    }
    void TearDown() override {
        if (ready) {
            walker_array.clear();
            traffic_light_array.deinit();
            road_res.deinit();
        }
        GuestFixture::TearDown();
    }
    Road* road_at(int x) { return Walker::road_of(*city->get_cell(int16_t(x), 0)); }
    // A lone walker on the piece's lane at that distance, placed there.
    Walker* put(int32_t visitor, Road* piece, int8_t lane, float distance) {
        const int32_t id = walker_array.add_walker(city_id);
        Walker* w = walker_array.get(id);
        w->init(piece, Walker::kind_single, visitor, lane);
        visitor_array.get(visitor)->walker = id;
        w->distance = distance;
        w->process_move(0);
        return w;
    }
    // The game clock on by ms, every walker due for its update.
    void step(uint32_t ms) {
        sys.game_time += ms;
        for (int n = 1; n <= walker_array.size(); ++n)
            if (Walker* w = walker_array.get(n)) w->interval = 0;
        walker_array.process();
    }
    // A lone walker for the visitor put just before the entrance lane of the
    // restaurant's entrance road and walked until it has left that road or
    // its walker has ended; its id, 0 when there is no lane before.
    int32_t walk_entrance_lane(int32_t visitor, int8_t lane) {
        Road* entrance = Walker::road_of(firm->get_entrance_road());
        Road* previous = nullptr;
        const int8_t before = lane_before(*entrance, lane, &previous);
        if (!before) return 0;
        Walker* w = put(visitor, previous, before, Walker::lane_of(*previous, before)->length - 1);
        w->push_route_lane(uint8_t(lane), true);
        const int32_t id = w->id;
        bool reached = false;
        for (int k = 0; k < 200 && walker_array.get(id); ++k) {
            if (w->road == entrance->id)
                reached = true;
            else if (reached)
                break;
            step(100);
        }
        return id;
    }
    // A lane of the piece whose end leads on to lane `to` of the same or
    // the previous piece (found backward from the start of `to`).
    static int8_t lane_before(const Road& piece, int8_t to, Road** previous) {
        const RoadSegment* s = Walker::lane_of(piece, to);
        *previous = piece.locate_mover(to, false, false);
        if (!*previous) return 0;
        return (*previous)->advance_mover(s->x_at(0) + float(piece.cell_x) * 256,
                                          s->y_at(0) + float(piece.cell_y) * 256, s->heading_at(0), false,
                                          false);
    }
};

TEST_F(WalkerTest, ALoneWalkerWalksBesideItsLaneLineByItsVisitorId) {
    // Remainder of the visitor id by 3 -> place across the walking direction
    // ((C, S) with C = cos, S = sin of the heading).
    const struct {
        int remainder;
        float across;
    } cases[] = {{0, -16}, {1, 0}, {2, 16}};
    Road* piece = road_at(4);
    const RoadSegment* lane = Walker::lane_of(*piece, 1);
    for (const auto& c : cases) {
        int32_t v = add_visitor();
        while (v % 3 != c.remainder) v = add_visitor();
        Walker* w = put(v, piece, 1, 100);
        const float h = lane->heading_at(100) * pi / 180;
        const float lx = lane->x_at(100) + float(piece->cell_x) * 256, ly = lane->y_at(100);
        EXPECT_NEAR(w->x - lx, c.across * std::cos(h), 0.01f) << c.remainder;
        EXPECT_NEAR(w->y - ly, c.across * std::sin(h), 0.01f) << c.remainder;
        walker_array.delete_walker(w->id);
    }
}

TEST_F(WalkerTest, ARedLightHoldsTheWalkerAtItsLaneEnd) {
    occupier_array.remove(*city->get_cell(8, 0));
    ASSERT_NE(occupier_array.add_road(city_id, 8, 0, 0x2F), 0);
    Road* junction = road_at(8);
    ASSERT_NE(junction->traffic_light_id, 0);
    // A crossing entered from a lane of the junction itself.
    int8_t crossing = 0, before = 0;
    const RoadPiece* lanes = junction->get_walker_piece();
    for (int8_t n = 1; n <= lanes->get_segment_count() && !before; ++n) {
        Road* previous = nullptr;
        if (!lanes->get_segment(n)->junction_flag) continue;
        const int8_t p = lane_before(*junction, n, &previous);
        if (p && previous == junction && !Walker::lane_of(*junction, p)->junction_flag)
            crossing = n, before = p;
    }
    ASSERT_NE(before, 0);
    auto set_lights = [&](int8_t state) {
        TrafficLight* c = traffic_light_array.get(junction->traffic_light_id);
        c->state = state;
        for (int i = 0; i < c->other_count; ++i) traffic_light_array.get(c->other_lights[i])->state = state;
    };
    set_lights(light_state::go);
    const float length = Walker::lane_of(*junction, before)->length;
    Walker* w = put(add_visitor(), junction, before, length - 2);
    w->push_route_lane(uint8_t(crossing), true);
    for (int k = 0; k < 2; ++k) {
        step(100);
        EXPECT_EQ(w->lane, before);
        EXPECT_FLOAT_EQ(w->distance, length);
        EXPECT_EQ(w->walking, 0);
        ASSERT_EQ(w->route_count, 1) << "the wanted lane kept for the next try";
        EXPECT_EQ(w->route[0], crossing);
    }
    set_lights(light_state::stop);
    step(100);
    EXPECT_EQ(w->lane, crossing);
    EXPECT_EQ(w->walking, 1);
    EXPECT_EQ(w->route_count, 0);
    EXPECT_NEAR(w->distance, 5, 0.01f) << "the step's rest on the crossing";
}

// Walks a lone visitor along the entrance lane from the lane before it.
TEST_F(WalkerTest, TheDoorIsEnteredOnlyByThoseWhoMayGoIn) {
    Road* entrance = Walker::road_of(firm->get_entrance_road());
    const struct {
        const char* name;
        uint8_t will_go;
        bool target_here;
        bool other_target;
        bool closed;
        bool enters;
        bool computer_run = false;
    } cases[] = {
        {"no will-go, no target", 0, false, false, false, false},
        {"will-go", 1, false, false, false, true},
        {"target", 0, true, false, false, true},
        {"will-go, another target", 1, false, true, false, false},
        {"will-go, closed", 1, false, false, true, false},
        // Nobody serves inside a restaurant the computer runs.
        {"will-go, a rival's", 1, false, false, false, false, true},
    };
    const int16_t own_group = firm->get_group_id(), rival_group = 2;  // the fixture's computer company
    for (int lane_slot = 1; lane_slot <= 2; ++lane_slot) {
        const int8_t lane = int8_t(firm->get_entrance_lane(lane_slot) + 1);
        if (lane <= 0) continue;
        for (const auto& c : cases) {
            SCOPED_TRACE(c.name);
            firm->set_closing_state(c.closed ? Firm::state_closed : Firm::state_open);
            firm->block().set(FirmBlock::group_id, int16_t(c.computer_run ? rival_group : own_group));
            ASSERT_EQ(firm->is_ai_firm(), c.computer_run);
            const int32_t v = add_visitor();
            Visitor* visitor = visitor_array.get(v);
            visitor->will_go = c.will_go;
            visitor->restaurant = c.target_here    ? int16_t(firm->id)
                                  : c.other_target ? entrance->id
                                                   : int16_t(0);
            const int16_t arrived = firm->get_arriving_parties();
            const int32_t id = walk_entrance_lane(v, lane);
            ASSERT_NE(id, 0);
            Walker* w = walker_array.get(id);
            if (c.enters) {
                EXPECT_EQ(w, nullptr) << "its walker ends inside";
                EXPECT_NE(visitor->customer_unit, 0);
                EXPECT_EQ(visitor->walker, 0);
                EXPECT_EQ(firm->get_arriving_parties(), arrived + 1);
                Unit* u = unit_array.get(visitor->customer_unit);
                ASSERT_NE(u, nullptr);
                EXPECT_EQ(u->as_customer()->return_road, entrance->id) << "the road it turned off";
                floor->remove_unit(floor->find_unit(visitor->customer_unit));
            } else {
                ASSERT_NE(w, nullptr);
                EXPECT_EQ(w->entering_firm, 0);
                EXPECT_NE(w->road, entrance->id) << "walked on";
                EXPECT_EQ(visitor->customer_unit, 0);
                EXPECT_EQ(firm->get_arriving_parties(), arrived);
                walker_array.delete_walker(id);
            }
            visitor->walker = 0;
        }
    }
    firm->block().set(FirmBlock::group_id, own_group);
}

TEST_F(WalkerTest, AGuestWithoutAFreeCellInsideGetsNoUnitButItsWalkerEnds) {
    floor->set_cell_kind(0, 0, 255, 255, 2);  // every cell taken
    const int32_t v = add_visitor();
    visitor_array.get(v)->will_go = 1;
    const int32_t id = walk_entrance_lane(v, int8_t(firm->get_entrance_lane(1) + 1));
    ASSERT_NE(id, 0);
    EXPECT_EQ(firm->get_arriving_parties(), 1) << "it turned in";
    EXPECT_EQ(walker_array.get(id), nullptr);
    EXPECT_EQ(visitor_array.get(v)->customer_unit, 0);
    EXPECT_EQ(visitor_array.get(v)->walker, 0);
    EXPECT_EQ(firm->count_customers(), 0);
}

TEST_F(WalkerTest, APartyWaitsUntilItsLastMemberHasStoodThreeSeconds) {
    const std::vector<int32_t> party = add_party(2);
    float x = 0, y = 0;
    ASSERT_TRUE(firm->get_door_position(x, y));
    const uint32_t start = sys.game_time;
    const int32_t lead =
        walker_array.add_walker_for_visitor(party[0], firm->id, firm->get_entrance_road(), x, y, 0, false);
    ASSERT_NE(lead, 0);
    sys.game_time = start + 1000;
    const int32_t second =
        walker_array.add_walker_for_visitor(party[1], firm->id, firm->get_entrance_road(), x, y, 0, false);
    ASSERT_NE(second, 0);
    Walker* l = walker_array.get(lead);
    Walker* f = walker_array.get(second);
    EXPECT_EQ(l->kind, Walker::kind_leader);
    EXPECT_EQ(f->kind, Walker::kind_follower);
    EXPECT_LT(l->target_y, float(firm->cell_y) * 256) << "before the frontage";
    EXPECT_NEAR(std::hypot(l->target_x - f->target_x, l->target_y - f->target_y), 32, 0.01f)
        << "side by side";
    // (ms after the leader's stop, still waiting)
    const struct {
        uint32_t at;
        bool waiting;
    } cases[] = {{3500, true}, {4000, true}, {4001, false}};
    for (const auto& c : cases) {
        sys.game_time = start + c.at - 1;
        step(1);
        EXPECT_EQ((l->flags & Walker::flag_leaving) != 0, c.waiting) << c.at;
    }
    EXPECT_TRUE(l->flags & Walker::flag_to_road);
    ASSERT_EQ(l->get_follower_count(), 1);
    EXPECT_EQ(l->get_follower_id(1), second);
    EXPECT_EQ(l->walking, 1);
    // Back on the road, then the lanes.
    for (int k = 0; k < 200 && (l->flags & Walker::flag_to_road); ++k) step(100);
    EXPECT_FALSE(l->flags & Walker::flag_to_road);
    EXPECT_FLOAT_EQ(l->heading, l->resume_heading);
    const float x0 = l->x, y0 = l->y;
    step(1000);
    ASSERT_NE(walker_array.get(lead), nullptr);
    EXPECT_NEAR(std::hypot(l->x - x0, l->y - y0), 50, 2) << "walking a lane";
    EXPECT_NEAR(std::hypot(l->x - f->x, l->y - f->y), 32, 0.5f) << "in formation";
}

// A party of three whose leader has come out while one companion stands
// beside it and the other never will: gone from the visitor array, or lost
// (turned in without a free cell: neither seated nor walking). Still seated,
// it is waited for.
TEST_F(WalkerTest, APartyDoesNotWaitForAMemberThatWillNeverComeOut) {
    enum class Third { gone, lost, seated };
    for (const Third third : {Third::gone, Third::lost, Third::seated}) {
        SCOPED_TRACE(int(third));
        const std::vector<int32_t> party = add_party(3);
        float x = 0, y = 0;
        ASSERT_TRUE(firm->get_door_position(x, y));
        const uint32_t start = sys.game_time;
        const int32_t lead = walker_array.add_walker_for_visitor(party[0], firm->id,
                                                                 firm->get_entrance_road(), x, y, 0, false);
        const int32_t second = walker_array.add_walker_for_visitor(party[1], firm->id,
                                                                   firm->get_entrance_road(), x, y, 0, false);
        ASSERT_NE(lead, 0);
        ASSERT_NE(second, 0);
        if (third == Third::gone) visitor_array.remove_visitor(party[2]);
        if (third == Third::seated) visitor_array.get(party[2])->customer_unit = 999;
        sys.game_time = start + 3000;
        step(1);
        Walker* l = walker_array.get(lead);
        l->interval = 650;  // settled, as far from any restaurant
        if (third == Third::seated) {
            EXPECT_TRUE(l->flags & Walker::flag_leaving) << "waits for the one still inside";
            EXPECT_FALSE(walker_array.can_release(lead));
        } else {
            EXPECT_TRUE(l->flags & Walker::flag_to_road) << "leaves with the one beside it";
            ASSERT_EQ(l->get_follower_count(), 1);
            EXPECT_EQ(l->get_follower_id(1), second);
            EXPECT_TRUE(walker_array.can_release(lead)) << "population control may call it back";
            walker_array.release_walker(lead);
            EXPECT_EQ(walker_array.get(lead), nullptr);
            EXPECT_EQ(walker_array.get(second), nullptr);
            if (third == Third::lost) {
                EXPECT_EQ(visitor_array.get(party[2])->current_emitter, emitter) << "sent home too";
            }
        }
        walker_array.clear();
        for (const int32_t v : party) visitor_array.remove_visitor(v);
    }
}

TEST_F(WalkerTest, AGuestComingOutMayNotGoInAgain) {
    const int32_t v = add_visitor();
    Visitor* visitor = visitor_array.get(v);
    visitor->will_go = 1;
    visitor->restaurant = int16_t(firm->id);
    float x = 0, y = 0;
    ASSERT_TRUE(firm->get_door_position(x, y));
    const int32_t id =
        walker_array.add_walker_for_visitor(v, firm->id, firm->get_entrance_road(), x, y, 0, true);
    ASSERT_NE(id, 0);
    EXPECT_EQ(visitor->will_go, 0);
    EXPECT_EQ(visitor->restaurant, 0) << "else it turns in at the door it passes";
    EXPECT_EQ(walker_array.get(id)->leaving_firm, firm->id);
}

TEST_F(WalkerTest, ASpawnForTheRestaurantRetracesItsWayToTheEntrance) {
    // Junctions either side so that stepping back may end on crossings.
    for (int x : {0, 4}) {
        occupier_array.remove(*city->get_cell(int16_t(x), 0));
        ASSERT_NE(occupier_array.add_road(city_id, int16_t(x), 0, 0x2F), 0);
    }
    std::vector<int> lengths(6);
    for (uint32_t seed = 1; seed <= 60; ++seed) {
        misc.set_seed(seed);
        const int32_t v = add_visitor();
        const int32_t id = walker_array.spawn_group(firm->cell_x, firm->cell_y, v, firm);
        ASSERT_NE(id, 0);
        Walker* w = walker_array.get(id);
        ASSERT_LE(w->route_count, 5);
        ++lengths[size_t(w->route_count)];
        Road* piece = Walker::road_of(w->road);
        int8_t lane = w->lane;
        if (w->route_count > 0) {
            EXPECT_FALSE(Walker::lane_of(*piece, lane)->junction_flag)
                << "starts on a crossing, seed " << seed;
        }
        for (int k = w->route_count - 1; k >= 0; --k) {
            piece = piece->locate_mover(lane, false, true);
            ASSERT_NE(piece, nullptr);
            lane = int8_t(w->route[k]);
        }
        EXPECT_EQ(piece->id, firm->get_entrance_road()) << seed;
        EXPECT_TRUE(lane == firm->get_entrance_lane(1) + 1 || lane == firm->get_entrance_lane(2) + 1) << seed;
        walker_array.release_walker(id);
    }
    EXPECT_EQ(lengths[0], 0) << "at least one lane back";
    int kinds = 0;
    for (int n = 1; n <= 5; ++n) kinds += lengths[size_t(n)] > 0;
    EXPECT_GE(kinds, 2) << "how far back is drawn";
}

// A party made by the restaurant's demand walks to it either way, but its
// leader takes it as the target only while it is open for guests.
TEST_F(WalkerTest, AVisitByDemandTargetsTheRestaurantOnlyWhileItIsOpen) {
    visitor_array.hours = VisitorHours{};
    for (int8_t& w : visitor_array.hours.weights) w = 1;
    visitor_array.hours.visit_interval = 60;
    visitor_array.hours.visit_factor = 24;
    firm->block().set(FirmBlock::demand_value, 1.0f);
    const struct {
        const char* what;
        int32_t state;
        int8_t open_state;
        bool target;
    } cases[] = {{"open", Firm::state_open, 1, true},
                 {"closing", Firm::state_closing, 1, false},
                 {"closed", Firm::state_closed, 1, false},
                 {"opening", Firm::state_opening, 1, false},
                 {"not opened", Firm::state_open, 0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        firm->set_closing_state(c.state);
        firm->set_open_state(c.open_state);
        ASSERT_EQ(firm->is_open_for_customers(), c.target);
        // From 1 the run reaches 2: a group every run.
        firm->set_visit_accumulator(1);
        const int before = visitor_array.size();
        visitor_array.generate_visits(12);
        const Visitor* lead = nullptr;
        for (int n = before + 1; n <= visitor_array.size(); ++n)
            if (const Visitor* v = visitor_array.get(n); v && !v->party_member) lead = v;
        ASSERT_NE(lead, nullptr);
        EXPECT_NE(lead->walker, 0) << "sent";
        EXPECT_EQ(lead->restaurant, c.target ? firm->id : 0);
    }
    firm->set_closing_state(Firm::state_open);
    firm->set_open_state(1);
}

TEST_F(WalkerTest, AScriptVisitorIsSentForTheLookTypesThatNameAModel) {
    const struct {
        int16_t look_type;
        bool sent;
        int16_t body_type, unique_model, head, body;
    } cases[] = {
        {1, true, 1, 11, 0, 0},
        {2, true, 2, 0, 11, 12},
        {9, true, 9, 0, 11, 12},
        {3, false, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        const int32_t id =
            visitor_array.add_script_visitor(city_id, Visitor::origin_tourist, 2, 40, 2, "Guest", "GUEST.TXT",
                                             int16_t(firm->id), c.look_type, 11, 12, 13);
        const Visitor* v = visitor_array.get(id);
        ASSERT_NE(v, nullptr) << c.look_type;
        EXPECT_EQ(v->script_visitor, 1);
        EXPECT_EQ(v->name, "Guest");
        EXPECT_EQ(v->script, "GUEST.TXT");
        EXPECT_EQ(v->age, 40);
        EXPECT_EQ(v->gender, 2);
        EXPECT_EQ(v->origin, Visitor::origin_tourist);
        EXPECT_EQ(v->restaurant, firm->id);
        EXPECT_EQ(v->walker != 0, c.sent) << c.look_type;
        if (c.sent) {  // another type keeps the look the group was given
            EXPECT_EQ(v->look.body_type, c.body_type) << c.look_type;
            EXPECT_EQ(v->look.unique_model, c.unique_model) << c.look_type;
            EXPECT_EQ(v->look.head, c.head) << c.look_type;
            EXPECT_EQ(v->look.body, c.body) << c.look_type;
            EXPECT_EQ(v->look.extra_texture, 13) << c.look_type;
        }
        if (v->walker) walker_array.release_walker(v->walker);
    }
}

TEST_F(WalkerTest, NothingMovesNorEndsAtGameSpeedZero) {
    Walker* w = put(add_visitor(), road_at(4), 1, 10);
    const int32_t other = put(add_visitor(), road_at(6), 1, 10)->id;
    walker_array.get(other)->mark_for_deletion();
    const float x = w->x, y = w->y;
    sys.speed = 0;
    step(1000);
    EXPECT_EQ(w->x, x);
    EXPECT_EQ(w->y, y);
    EXPECT_NE(walker_array.get(other), nullptr);
    sys.speed = 1;
    step(1000);
    EXPECT_EQ(walker_array.get(other), nullptr);
    EXPECT_NE(w->x == x && w->y == y, true);
}

TEST_F(WalkerTest, AMarkedWalkerEndsAtTheNextStepWhoeverMarkedIt) {
    const int32_t stays = put(add_visitor(), road_at(4), 1, 10)->id;
    // A walker of a loaded game that was stored marked, then one marked
    // between two steps: each goes at the step after.
    const int32_t loaded = put(add_visitor(), road_at(6), 1, 10)->id;
    step(100);
    walker_array.get(loaded)->flags |= Walker::flag_delete;
    step(100);
    EXPECT_EQ(walker_array.get(loaded), nullptr);
    const int32_t marked = put(add_visitor(), road_at(8), 1, 10)->id;
    step(100);
    walker_array.get(marked)->mark_for_deletion();
    step(100);
    EXPECT_EQ(walker_array.get(marked), nullptr);
    EXPECT_NE(walker_array.get(stays), nullptr);
}

TEST_F(WalkerTest, TheStoredRecordKeepsItsFieldsAndDropsTheRunTimeOnes) {
    Walker* w = put(add_visitor(), road_at(4), 2, 30);
    w->push_route_lane(3, true);
    w->door_firm = 7;
    w->stop_time = 1234;
    w->body_actor = 5;
    w->head_actor = 6;
    w->anim_set = 9;
    w->reserved = 3;
    uint8_t bytes[Walker::record_bytes];
    w->pack(bytes);
    Walker copy;
    copy.unpack(bytes);
    uint8_t again[Walker::record_bytes];
    copy.pack(again);
    EXPECT_EQ(copy.road, w->road);
    EXPECT_EQ(copy.lane, 2);
    EXPECT_FLOAT_EQ(copy.x, w->x);
    EXPECT_EQ(copy.route_count, 1);
    EXPECT_EQ(copy.door_firm, 7);
    EXPECT_EQ(copy.stop_time, 1234u);
    EXPECT_EQ(copy.body_actor, 0);
    EXPECT_EQ(copy.head_actor, 0);
    EXPECT_EQ(copy.anim_set, 0);
    EXPECT_EQ(copy.reserved, 0);
    EXPECT_EQ(copy.walking, 1);
    // Byte for byte but for the run-time fields.
    for (int at : {88, 98, 121, 125}) {
        std::memset(bytes + at, 0, 4);
        std::memset(again + at, 0, 4);
    }
    EXPECT_EQ(std::memcmp(bytes, again, sizeof bytes), 0);
}

}  // namespace
