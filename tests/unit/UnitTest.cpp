// The unit base: its stored block at the game's offsets, carried goods and
// their merge, floor moves and cell claims, facing and head turn, gender
// and the two story-character rules.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <tuple>
#include <vector>

#include "interior/ByteGrid.h"
#include "interior/Floor.h"
#include "interior/FloorArray.h"
#include "interior/ItemFixture.h"
#include "interior/goods/InventoryArray.h"
#include "interior/items/Item.h"
#include "interior/items/ItemArray.h"
#include "platform/system/ByteOrder.h"
#include "unit/StoryCharacters.h"
#include "unit/UnitArray.h"
#include "unit/people/UnitCustomer.h"

namespace {

constexpr float pi = 3.14159265f;

class UnitBase : public testing::Test {
  protected:
    void TearDown() override {
        unit_array.clear();
        floor_array.delete_all();
        item_array.delete_all();
        inventory_array.delete_all();
    }
    // An open floor of w x h cells outside any restaurant.
    Floor* open_floor(int w = 20, int h = 20) {
        Floor* f = floor_array.get(floor_array.create_floor(0, 1, int16_t(w), int16_t(h)));
        f->set_cell_kind(0, 0, w - 1, h - 1, cell::OPEN);
        return f;
    }
    Unit* person(Floor* f, int x, int y, int16_t type = Unit::type_server) {
        return unit_array.get(f->add_unit(type, int16_t(x), int16_t(y), {}, 0, 0));
    }
    static uint8_t kind(const Floor* f, int x, int y) { return *f->get_cell_ptr(x, y); }
};

// Every field written at its own offset, read back whole; the unused bytes
// and the pointer slots without data stay zero.
TEST_F(UnitBase, TheStoredBlockHoldsEachFieldAtItsOffset) {
    Unit u;
    u.unit_number = 0x1234;
    u.type = 7;
    u.story_character_id = -1;
    u.floor_id = 21;
    u.room_id = 22;
    u.model_state = 255;
    u.control_flags = 0x91;
    u.look.body_type = 6;
    u.look.extra_texture = 0x0A0B;
    u.actor_id = 0x01020304;
    u.actor2_id = 44;
    u.bone_table[21] = 0x0555;
    u.bone_table_ready = 1;
    u.move_again = 1;
    u.task.task_id = 12;
    u.task.task_byte = 0xEE;
    u.previous_task.task_step = 77;
    u.task_stack[2].task_prev_step = 0x0F0E0D0C;
    u.task_stack_depth = 3;
    u.task_push_tag = 9;
    u.seat_item_id = 1001;
    u.product_item_id = 1004;
    u.carried_group1[0].item_id = 3001;
    u.carried_group1[3].offset[2] = 2.5f;
    u.carried_group2[3].hand_code = 3;
    u.temp_item2_id = 4002;
    u.partner_unit_id = 55;
    u.script_saved_destination.y = 0x0707;
    u.pos_x = 100.5f;
    u.pos_z = -3;
    u.morph_count = 4;
    u.spare_action_id = -1;
    u.talk_action_override = 333;
    u.reserved_x = 96;
    u.reserved_y = 112;
    u.direction = 200;
    u.head_rot[0] = 0.25f;
    u.head_target[2] = -0.5f;
    u.action.id = 30;
    u.action.c = 0x0C0C;
    u.anim_action_id = 302;
    u.anim_count = 5;
    u.saved_anim_count = 255;
    u.action_start_time = 0xA0B0C0D0;
    u.destination.order = 45;
    u.pending_destination.y = 0x0B0B;
    u.skip_notify = 1;
    u.wait_count = 200;
    u.used_items[3].start_time = 0x11223344;
    u.action_clock = 5000;
    u.idle_since = 6000;
    u.seat_kind = 3;
    u.idle_style = 2;
    u.wait_duration = 2500;
    u.path_capacity = 10;
    u.path_index = 7;
    u.walk_distance = 0x33;
    u.waypoints[5] = 0x0606;
    u.waypoint_count = 3;

    uint8_t block[Unit::block_size];
    u.pack_block(block);
    const auto at = [&block](int offset) { return block + offset - Unit::block_first; };
    struct Field {
        int offset, width;
        uint32_t value;
    } fields[] = {
        {4, 2, 0x1234},
        {6, 2, 7},
        {8, 2, 0xFFFF},
        {10, 2, 21},
        {12, 2, 22},
        {14, 1, 255},
        {15, 1, 0x91},
        {17, 2, 6},
        {33, 2, 0x0A0B},
        {35, 4, 0},
        {39, 4, 0x01020304},
        {43, 4, 44},
        {89, 2, 0x0555},
        {91, 1, 1},
        {92, 1, 1},
        {93, 4, 12},
        {111, 1, 0xEE},
        {122, 4, 77},
        {183, 4, 0x0F0E0D0C},
        {188, 1, 3},
        {189, 1, 9},
        {190, 1, 0},
        {191, 4, 1001},
        {203, 4, 1004},
        {207, 4, 3001},
        {291, 4, std::bit_cast<uint32_t>(2.5f)},
        {366, 4, 3},
        {387, 4, 4002},
        {391, 2, 55},
        {405, 2, 0x0707},
        {407, 4, std::bit_cast<uint32_t>(100.5f)},
        {415, 4, std::bit_cast<uint32_t>(-3.0f)},
        {419, 4, 0},
        {427, 4, 0},
        {431, 4, 0},
        {435, 2, 4},
        {437, 4, 0},
        {441, 2, 0xFFFF},
        {445, 2, 333},
        {447, 2, 96},
        {449, 2, 112},
        {451, 1, 200},
        {452, 4, std::bit_cast<uint32_t>(0.25f)},
        {472, 4, std::bit_cast<uint32_t>(-0.5f)},
        {476, 4, 30},
        {484, 2, 0x0C0C},
        {486, 2, 302},
        {490, 1, 5},
        {495, 1, 255},
        {496, 4, 0xA0B0C0D0},
        {500, 4, 45},
        {526, 2, 0x0B0B},
        {528, 1, 1},
        {530, 1, 200},
        {567, 4, 0x11223344},
        {571, 4, 5000},
        {575, 4, 6000},
        {579, 1, 3},
        {581, 1, 2},
        {583, 4, 2500},
        {587, 4, 1},
        {591, 2, 10},
        {593, 4, 7},
        {601, 4, 0x33},
        {615, 2, 0x0606},
        {617, 1, 3},
    };
    for (const Field& f : fields) {
        const uint32_t got = f.width == 1   ? *at(f.offset)
                             : f.width == 2 ? le::get_u16(at(f.offset))
                                            : le::get_u32(at(f.offset));
        EXPECT_EQ(got, f.value) << "offset " << f.offset;
    }

    Unit back;
    back.unpack_block(block);
    uint8_t again[Unit::block_size];
    back.pack_block(again);
    EXPECT_EQ(std::memcmp(block, again, Unit::block_size), 0);
    EXPECT_EQ(back.task_stack[2].task_prev_step, 0x0F0E0D0C);
    EXPECT_FLOAT_EQ(back.carried_group1[3].offset[2], 2.5f);
    EXPECT_EQ(back.look.extra_texture, 0x0A0B);
}

// A damaged block cannot push the stack depth or the waypoints past their arrays.
TEST_F(UnitBase, AnUnpackedBlockKeepsItsCountsInRange) {
    uint8_t block[Unit::block_size] = {};
    block[188 - Unit::block_first] = 7;
    block[617 - Unit::block_first] = 0x80;
    Unit u;
    u.unpack_block(block);
    EXPECT_EQ(u.task_stack_depth, 3);
    EXPECT_EQ(u.waypoint_count, 0);
    u.push_task(1);
    u.pop_task();
}

TEST_F(UnitBase, AtMostAHundredGoodsAndAMergeIsRefusedAtTheLimit) {
    Unit* u = person(open_floor(), 2, 2);
    for (int16_t ref = 1; ref <= Unit::max_inventory; ++ref)
        ASSERT_NE(u->add_inventory_item(0, ref, 1, 50, 10), 0) << ref;
    EXPECT_EQ(u->add_inventory_item(0, 101, 1, 50, 10), 0) << "the 101st";
    EXPECT_EQ(u->add_inventory_item(0, 7, 1, 50, 10), 0) << "a merge into record 7";
    EXPECT_EQ(u->get_inventory_count(), Unit::max_inventory);
    EXPECT_FLOAT_EQ(u->get_inventory_item(7)->quantity, 1);
    u->remove_inventory_item(7);
    EXPECT_EQ(u->get_inventory_count(), 99);
    EXPECT_NE(u->add_inventory_item(0, 101, 1, 50, 10), 0);
}

// The same goods of the same batch merge with the quality weighted by the
// quantities; another batch, kind or reference makes a record of its own.
TEST_F(UnitBase, TheSameGoodsMergeWithAQuantityWeightedQuality) {
    Unit* u = person(open_floor(), 2, 2);
    const int16_t first = u->add_inventory_item(0, 7, 2, 50, 10);
    ASSERT_NE(first, 0);
    EXPECT_EQ(u->add_inventory_item(0, 7, 6, 50, 30), first);
    const InventoryItem& g = *inventory_array.get(first);
    EXPECT_FLOAT_EQ(g.quantity, 8);
    EXPECT_FLOAT_EQ(g.price, 25) << "(2 x 10 + 6 x 30) / 8";
    EXPECT_EQ(g.owner, u->unit_number);
    EXPECT_NE(u->add_inventory_item(0, 7, 1, 60, 10), first) << "another batch";
    EXPECT_NE(u->add_inventory_item(1, 7, 1, 50, 10), first) << "an ingredient of the same number";
    const int16_t ingredient = u->get_inventory_id(3);
    EXPECT_EQ(u->add_inventory_item(1, 7, 1, 50, 10), ingredient) << "that ingredient again";
    EXPECT_EQ(u->get_inventory_count(), 3);
    const int16_t empty = u->add_inventory_item(0, 9, 0, 50, 40);
    EXPECT_EQ(u->add_inventory_item(0, 9, 0, 50, 80), empty);
    EXPECT_FLOAT_EQ(u->get_inventory_item(4)->price, 40) << "two empty quantities keep their quality";
}

// Moving with -1, -1 targets the unit's own cell, which its own block
// takes: it goes to the nearest free block around it and gives its old
// cells back. Without any free block it stays where it was.
TEST_F(UnitBase, MovingToItsOwnTakenCellFindsTheNearestFreeSpot) {
    Floor* f = open_floor();
    Unit* u = person(f, 5, 5);
    ASSERT_EQ(kind(f, 5, 5), cell::BLOCKED_UNIT);
    ASSERT_TRUE(u->move_to_floor(f->id, -1, -1));
    EXPECT_EQ(u->get_loc_x(), 3);
    EXPECT_EQ(u->get_loc_y(), 3);
    EXPECT_EQ(kind(f, 5, 5), cell::OPEN);
    EXPECT_EQ(kind(f, 6, 6), cell::OPEN);
    EXPECT_EQ(kind(f, 4, 4), cell::BLOCKED_UNIT);
    EXPECT_EQ(f->get_unit_count(), 1);

    Floor* full = open_floor(6, 6);
    full->set_cell_kind(0, 0, 5, 5, cell::BLOCKED_ITEM);
    EXPECT_FALSE(u->move_to_floor(full->id, 1, 1));
    EXPECT_EQ(u->floor_id, f->id);
    EXPECT_EQ(u->get_loc_x(), 3);
    EXPECT_EQ(kind(f, 3, 3), cell::BLOCKED_UNIT) << "still held";
}

TEST_F(UnitBase, MovingToAnotherFloorChangesItsList) {
    Floor* a = open_floor();
    Floor* b = open_floor();
    Unit* u = person(a, 2, 2);
    ASSERT_TRUE(u->move_to_floor(b->id, 8, 9));
    EXPECT_EQ(u->floor_id, b->id);
    EXPECT_EQ(a->get_unit_count(), 0);
    ASSERT_EQ(b->get_unit_count(), 1);
    EXPECT_EQ(b->get_unit_id(1), u->unit_number);
    EXPECT_EQ(kind(a, 2, 2), cell::OPEN);
    EXPECT_EQ(kind(b, 9, 10), cell::BLOCKED_UNIT);
    EXPECT_FALSE(u->move_to_floor(999, 1, 1));
}

// People mark and free only floor and doorway cells: a wall or a stair
// under a block set up across it is still there when the person leaves.
TEST_F(UnitBase, AReleasedBlockGivesBackOnlyWhatItTook) {
    Floor* f = open_floor();
    f->set_cell_kind(5, 4, 5, 4, cell::WALL_NOT_SHARE);
    f->set_cell_kind(4, 5, 4, 5, cell::DOOR_FRAME);
    f->set_cell_kind(5, 5, 5, 5, cell::STAIR);
    Unit* u = person(f, 4, 4);
    EXPECT_EQ(kind(f, 4, 4), cell::BLOCKED_UNIT);
    EXPECT_EQ(kind(f, 4, 5), cell::UNIT_ON_FRAME);
    EXPECT_EQ(kind(f, 5, 4), cell::WALL_NOT_SHARE);
    unit_array.delete_unit(int16_t(u->unit_number));
    EXPECT_EQ(kind(f, 4, 4), cell::OPEN);
    EXPECT_EQ(kind(f, 4, 5), cell::DOOR_FRAME);
    EXPECT_EQ(kind(f, 5, 4), cell::WALL_NOT_SHARE);
    EXPECT_EQ(kind(f, 5, 5), cell::STAIR);
}

// Straight behind, to the side and in front; the head turns at most 45
// degrees either way. Itself, a deleted id and a unit on another floor
// change nothing.
TEST_F(UnitBase, TheHeadTurnsTowardsAnotherUnitByAtMost45Degrees) {
    Floor* f = open_floor(40, 40);
    Unit* u = person(f, 10, 10);  // facing 0: towards smaller y
    struct Case {
        int x, y;
        float degrees;
    } cases[] = {{10, 20, 45}, {20, 10, 45}, {0, 10, -45}, {10, 0, 0}, {11, 0, 5.7106f}};
    for (const Case& c : cases) {
        Unit* other = person(f, c.x, c.y);
        ASSERT_TRUE(u->start_turn_to_unit(int16_t(other->unit_number))) << c.x << "," << c.y;
        EXPECT_NEAR(u->head_target[0] * 180 / pi, c.degrees, 0.01) << c.x << "," << c.y;
        EXPECT_LE(std::fabs(u->head_target[0]), pi / 4 + 1e-6f);
    }
    u->head_target[0] = 0.125f;
    Unit* elsewhere = person(open_floor(), 1, 1);
    for (const int16_t id : {int16_t(u->unit_number), int16_t(999), int16_t(elsewhere->unit_number)})
        EXPECT_FALSE(u->start_turn_to_unit(id)) << id;
    EXPECT_FLOAT_EQ(u->head_target[0], 0.125f);

    Unit* east = person(f, 20, 10);
    u->face_unit(int16_t(east->unit_number));
    EXPECT_EQ(u->direction, 64);
    EXPECT_EQ(u->compass(), 2);
    u->turn_around();
    EXPECT_EQ(u->direction, 192);
    u->set_direction(40);  // between main directions: stays
    u->turn_around();
    EXPECT_EQ(u->direction, 40);
}

TEST_F(UnitBase, GenderByBodyType) {
    const std::pair<int16_t, uint8_t> cases[] = {{0, 1}, {1, 1},  {5, 1},  {6, 2}, {7, 2},
                                                 {9, 2}, {10, 1}, {11, 1}, {-3, 1}};
    for (const auto& [body, gender] : cases) {
        Unit u;
        u.look.body_type = body;
        EXPECT_EQ(u.get_gender(), gender) << "body type " << body;
    }
}

// The name lookup takes "DELIA" as a prefix, the unit's cached character
// anywhere in the name.
TEST_F(UnitBase, StoryCharactersByTheirTwoRules) {
    struct Case {
        const char* name;
        int16_t prefix, anywhere;
    } cases[] = {{"DELIA2", 9, 9},  {"xDELIAx", 0, 9}, {"delia", 9, 9},  {"UNCLE", 2, 2}, {"uncle", 2, 2},
                 {"ROBERTO", 0, 0}, {"ROBERT", 5, 5},  {"BOSS", 12, 12}, {"", 0, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(find_story_character(c.name), c.prefix) << c.name;
        EXPECT_EQ(find_story_character_anywhere(c.name), c.anywhere) << c.name;
    }
    Unit plain;
    plain.story_character_id = -1;
    EXPECT_EQ(plain.get_story_character_id(), 0) << "no unique model";
    EXPECT_EQ(plain.story_character_id, 0) << "cached";
}

// Who may be spoken to: seated and sitting still, not led by a script,
// nothing pending; a customer not yet leaving.
TEST_F(UnitBase, TalkingWalkingAndTheVisitorValue) {
    struct Case {
        uint8_t flags;
        int32_t action, pending;
        bool customer;
        uint8_t state;
        bool talks;
    } cases[] = {
        {Unit::flag_seated, 30, 0, false, 0, true},
        {Unit::flag_seated, 30, 0, true, 4, true},
        {Unit::flag_seated, 30, 0, true, 8, false},
        {0, 30, 0, false, 0, false},
        {Unit::flag_seated, 0, 0, false, 0, false},
        {Unit::flag_seated | Unit::flag_script_control, 30, 0, false, 0, false},
        {Unit::flag_seated, 30, 5, false, 0, false},
        {Unit::flag_seated, 30, 1, false, 0, true},
    };
    for (const Case& c : cases) {
        UnitCustomer customer;
        Unit plain;
        Unit& u = c.customer ? customer : plain;
        customer.state = c.state;
        u.control_flags = c.flags;
        u.action.id = c.action;
        u.pending_destination.order = c.pending;
        EXPECT_EQ(u.can_talk(), c.talks)
            << int(c.flags) << " " << c.action << " " << c.pending << " " << c.customer;
    }

    const std::tuple<int32_t, int32_t, bool> walks[] = {{10, 2, true},  {323, 9, true}, {379, 2, true},
                                                        {383, 2, true}, {10, 1, false}, {16, 5, false},
                                                        {0, 5, false}};
    for (const auto& [action, order, walking] : walks) {
        Unit u;
        u.action.id = action;
        u.destination.order = order;
        EXPECT_EQ(u.is_walking_to_destination(), walking) << action << " " << order;
    }

    UnitCustomer c;
    c.visitor_id = 42;
    Unit plain;
    EXPECT_EQ(c.get_int_value(), 42);
    EXPECT_EQ(plain.get_int_value(), 0);
}

// A 2 x 1 seat at (10, 10) whose use point 1 is the block in front of it
// at (10, 8): the sit side counts as taken by someone else when that block
// is taken and the unit stands elsewhere or on another floor.
class SitSide : public item_test::ItemFixture {
  protected:
    void SetUp() override {
        writers::ItemRow seat = item_test::item_row(2, 7, 2, 1);
        seat.points = "1";
        seat.spots[0][0] = "0", seat.spots[0][1] = "-2";
        open({seat});
        floor = floor_array.get(floor_array.create_floor(0, 1, 20, 20));
        floor->set_cell_kind(0, 0, 19, 19, cell::OPEN);
        seat_id = floor->add_item(1, 0, 10, 10, 0);
        ASSERT_NE(seat_id, 0);
    }
    void TearDown() override {
        unit_array.clear();
        floor_array.delete_all();
        ItemFixture::TearDown();
    }
    Unit* at(int x, int y, Floor* f = nullptr) {
        return unit_array.get(
            (f ? f : floor)->add_unit(Unit::type_customer, int16_t(x), int16_t(y), {}, 0, 0));
    }
    Floor* floor = nullptr;
    int32_t seat_id = 0;
};

TEST_F(SitSide, TheUseBlockTakenBySomeoneElse) {
    const ItemUse use{ItemUse::kind_seat, seat_id, 1};
    Unit* me = at(2, 2);
    EXPECT_FALSE(me->check_sit_side(use)) << "the block is free";
    Unit* other = at(10, 8);
    EXPECT_TRUE(me->check_sit_side(use)) << "another person stands there";
    EXPECT_FALSE(other->check_sit_side(use)) << "the person there is the one asking";
    Floor* upstairs = floor_array.get(floor_array.create_floor(0, 2, 20, 20));
    upstairs->set_cell_kind(0, 0, 19, 19, cell::OPEN);
    EXPECT_TRUE(at(10, 8, upstairs)->check_sit_side(use)) << "asked from another floor";
}

// Standing up at the seat: the block at the seat's use point is claimed
// when it is free, and waited for while someone else stands there.
TEST_F(SitSide, TheUsePointIsClaimedWhenFree) {
    Unit* me = at(2, 2);
    me->release_cell_if_held();
    me->destination.order = 8;
    me->destination.x = 11, me->destination.y = 10;
    Unit* other = at(10, 8);
    EXPECT_FALSE(me->claim_use_point());
    EXPECT_FALSE(me->control_flags & Unit::flag_holds_cell);
    unit_array.delete_unit(int16_t(other->unit_number));
    EXPECT_TRUE(me->claim_use_point());
    EXPECT_TRUE(me->control_flags & Unit::flag_holds_cell);
    EXPECT_EQ(me->reserved_x, 10 * 16);
    EXPECT_EQ(me->reserved_y, 8 * 16);
    EXPECT_EQ(*floor->get_cell_ptr(11, 9), cell::BLOCKED_UNIT);
    me->destination.x = 3;
    EXPECT_TRUE(me->claim_use_point()) << "no item at the destination";
}

// An order's own item goes with the unit, off its floor's lists.
TEST_F(SitSide, TheUnitsOwnItemsLeaveWithIt) {
    Unit* me = at(2, 2);
    me->temp_item1_id = floor->add_item(1, 0, 4, 12, 0);
    const int32_t item = me->temp_item1_id;
    ASSERT_NE(floor->find_item_at(4, 12), 0);
    me->delete_item_link(me->temp_item1_id, 1);
    EXPECT_EQ(me->temp_item1_id, 0);
    EXPECT_TRUE(item_array.is_deleted(item));
    EXPECT_EQ(floor->find_item_at(4, 12), 0);
    me->temp_item2_id = floor->add_item(1, 0, 4, 14, 0);
    unit_array.delete_unit(int16_t(me->unit_number));
    EXPECT_EQ(floor->find_item_at(4, 14), 0) << "released with the unit";
    EXPECT_EQ(floor->find_item_at(10, 10), seat_id);
}

TEST_F(UnitBase, ASitSideItCannotEvaluateIsReported) {
    Unit* u = person(open_floor(), 2, 2);
    testing::internal::CaptureStderr();
    EXPECT_FALSE(u->check_sit_side(ItemUse{1, 0, 1}));
    EXPECT_FALSE(u->check_sit_side(ItemUse{ItemUse::kind_seat, 12345, 1}));
    const std::string out = testing::internal::GetCapturedStderr();
    size_t n = 0;
    for (size_t at = out.find("Can't check sit-side!!"); at != std::string::npos;
         at = out.find("Can't check sit-side!!", at + 1))
        ++n;
    EXPECT_EQ(n, 2u) << out;
}

}  // namespace
