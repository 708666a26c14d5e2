// A restaurant's floors: people of the types with a class entering the restaurant's
// unit list and leaving it with remove_unit, delete_floor and the
// restaurant's end; avatars of a chef; rooms with and without their price
// on the three money books; clear giving the walls back.
#include <gtest/gtest.h>

#include <string>

#include "InteriorFixture.h"
#include "city/BuildingFixture.h"
#include "firm/money/Franchise.h"
#include "firm/money/FranchiseArray.h"
#include "interior/Place.h"
#include "interior/rooms/Room.h"
#include "unit/UnitArray.h"
#include "unit/people/UnitPlayer.h"

namespace {

using namespace interior_test;

class FloorPeople : public building_test::BuildingFixture {
  protected:
    void SetUp() override {
        BuildingFixture::SetUp();
        load_room_table(*folder);
        firm = add_firm(0, 0, 0, building_test::rest_3x2, 1, 1, 0);
        floor = floor_array.get(floor_array.create_floor(firm->id, 1, 48, 32));
    }
    void TearDown() override {
        floor_array.delete_all();
        room_array.delete_all();
        unit_array.clear();
        franchise_array.delete_all();
        free_room_table();
        BuildingFixture::TearDown();
    }
    // The restaurant's unit list as unit types.
    std::string listed_types() const {
        std::string out;
        for (int n = 1; n <= firm->get_staff_count(); ++n)
            out += (out.empty() ? "" : " ") + std::to_string(firm->get_staff(n)->type);
        return out;
    }
    Firm* firm = nullptr;
    Floor* floor = nullptr;
};

TEST_F(FloorPeople, TypesOneToElevenEnterTheRestaurantsListAndLeaveWithTheirFloor) {
    UnitLook look;
    look.body_type = 3;
    const int16_t types[] = {1, 2, 5, 7, 9, 11, 12, 13};
    for (const int16_t type : types) {
        const int16_t id = floor->add_unit(type, type, 5, look, 40 + type, 0);
        ASSERT_NE(id, 0) << type;
        const Unit* u = unit_array.get(id);
        EXPECT_EQ(u->type, type);
        EXPECT_EQ(u->floor_id, floor->id);
        EXPECT_EQ(u->get_loc_x(), type);
        EXPECT_EQ(u->look.body_type, 3);
        EXPECT_EQ(u->get_firm(), firm) << type;
    }
    EXPECT_EQ(floor->get_unit_count(), 8);
    EXPECT_EQ(listed_types(), "1 2 5 7 9 11") << "not the avatars";
    EXPECT_NE(unit_array.get(floor->get_unit_id(7))->as_player(), nullptr);
    EXPECT_NE(unit_array.get(floor->get_unit_id(2))->as_chef(), nullptr);

    for (const int16_t classless : {0, 3, 4, 6, 8, 10, 14})
        EXPECT_EQ(floor->add_unit(classless, 20, 20, look, 0, 0), 0) << "type " << classless;
    for (const auto& [x, y] : {std::pair{-1, 0}, {48, 0}, {0, 32}, {0, -1}})
        EXPECT_EQ(floor->add_unit(1, int16_t(x), int16_t(y), {}, 0, 0), 0) << x << "," << y;
    EXPECT_EQ(floor->get_unit_count(), 8);

    const int16_t third = floor->get_unit_id(3);
    ASSERT_EQ(floor->find_unit(third), 3);
    floor->remove_unit(3);
    EXPECT_TRUE(unit_array.is_deleted(third));
    EXPECT_EQ(floor->find_unit(third), 0);
    EXPECT_EQ(listed_types(), "1 2 7 9 11");

    const int16_t avatar = floor->get_unit_id(floor->get_unit_count());
    floor_array.delete_floor(floor->id);
    floor = nullptr;
    EXPECT_EQ(listed_types(), "");
    EXPECT_TRUE(unit_array.is_deleted(avatar));
    EXPECT_TRUE(unit_array.is_deleted(1));
}

TEST_F(FloorPeople, AttachAndDetachTouchTheRestaurantOnlyWithTheFlag) {
    const int16_t id = unit_array.add_unit(7);
    floor->attach_unit(id, false);
    EXPECT_EQ(firm->get_staff_count(), 0);
    floor->attach_unit(id, true);
    EXPECT_EQ(floor->get_unit_count(), 2);
    EXPECT_EQ(firm->get_staff_count(), 1);
    floor->detach_unit(2, false);
    EXPECT_EQ(firm->get_staff_count(), 1);
    floor->detach_unit(1, true);
    EXPECT_EQ(floor->get_unit_count(), 0);
    EXPECT_EQ(firm->get_staff_count(), 0);
    floor->detach_unit(1, true);
    EXPECT_FALSE(unit_array.is_deleted(id)) << "detaching deletes nothing";
}

TEST_F(FloorPeople, PlaceFloorsRegisterNobody) {
    Floor* place = floor_array.get(floor_array.create_place(firm->id, 10, 10));
    ASSERT_NE(place->as_place(), nullptr);
    EXPECT_EQ(place->get_firm(), nullptr);
    ASSERT_NE(place->add_unit(2, 1, 1, {}, 0, 0), 0);
    EXPECT_EQ(firm->get_staff_count(), 0);
}

TEST_F(FloorPeople, TheRestaurantsEndDeletesItsExtraFloorWithItsPeople) {
    const int16_t extra = floor_array.create_floor(firm->id, 0, 48, 32);
    firm->block().set<int16_t>(FirmBlock::extra_floor, extra);
    const int16_t cook = floor_array.get(extra)->add_unit(2, 4, 4, {}, 0, 0);
    const int16_t waiter = floor->add_unit(7, 4, 4, {}, 0, 0);
    ASSERT_EQ(firm->get_staff_count(), 2);
    firm->deinit();
    EXPECT_TRUE(floor_array.is_deleted(extra));
    EXPECT_TRUE(unit_array.is_deleted(cook));
    EXPECT_FALSE(unit_array.is_deleted(waiter)) << "a floor the restaurant does not list stays";
    EXPECT_EQ(firm->get_staff_count(), 1);
}

TEST_F(FloorPeople, AnAvatarStandsForItsChef) {
    struct Case {
        uint8_t unique_model;
        int facing;
        int16_t type;
        uint8_t direction;
    } cases[] = {{0, 2, 12, 64}, {1, 7, 13, 224}, {0, 9, 12, 32}};
    for (const Case& c : cases) {
        UnitLook look;
        look.head = 21;
        look.unique_model = c.unique_model;
        Unit* chef = unit_array.get(floor->add_unit(2, 3, 3, look, 0, 0));
        chef->name = "Ada";
        const int16_t id = floor->add_avatar_for_chef(int16_t(chef->unit_number), 6, 7, c.facing);
        ASSERT_NE(id, 0);
        Unit* avatar = unit_array.get(id);
        EXPECT_EQ(avatar->type, c.type);
        EXPECT_EQ(avatar->look.head, 21);
        EXPECT_EQ(avatar->look.unique_model, c.unique_model);
        EXPECT_EQ(avatar->name, "Ada");
        EXPECT_EQ(avatar->direction, c.direction);
        EXPECT_EQ(avatar->get_loc_x(), 6);
        ASSERT_NE(avatar->as_player(), nullptr);
        EXPECT_EQ(avatar->as_player()->partner_chef_id, chef->unit_number);
    }
    EXPECT_EQ(listed_types(), "2 2 2") << "the chefs, not their avatars";
    EXPECT_EQ(floor->add_avatar_for_chef(999, 1, 1, 0), 0);
    EXPECT_EQ(floor->add_avatar_for_chef(1, 48, 1, 0), 0) << "off the grid";
}

TEST_F(FloorPeople, RoomsWithoutChargeBookNothingAndSmallOnesAreRefused) {
    const float cash = firm->money().get_asset(0);
    struct Case {
        int16_t kind;
        int x1, y1, x2, y2;
        bool made;
    } cases[] = {
        {cafe, 2, 2, 3, 6, false},                                    // 2 x 5
        {cafe, 2, 2, 6, 3, false},                                    // 5 x 2
        {3, 2, 2, 6, 6, false},                                       // no such ROOM record
        {0, 2, 2, 6, 6, false},         {cafe, 45, 2, 48, 6, false},  // one column off the grid
        {cafe, -1, 2, 3, 6, false},     {cafe, 4, 4, 2, 2, true},     // 3 x 3, corners in either order
        {kitchen, 10, 2, 20, 12, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(floor->add_room(c.kind, c.x1, c.y1, c.x2, c.y2, 0) != 0, c.made)
            << c.kind << ": " << c.x1 << "," << c.y1 << " - " << c.x2 << "," << c.y2;
    EXPECT_FLOAT_EQ(firm->money().get_asset(0), cash);
    EXPECT_FLOAT_EQ(firm->money().get_asset(3), 0);
    ASSERT_EQ(floor->get_room_count(), 2);
    ASSERT_EQ(firm->get_room_count(), 2);
    const Room& small = *floor->get_room(1);
    EXPECT_EQ(firm->get_room_id(1), small.id);
    EXPECT_EQ(small.x1, 2);
    EXPECT_EQ(small.y2, 4);
    EXPECT_EQ(small.floor_id, floor->id);
    EXPECT_EQ(small.wall_texture, floor->wall_texture);
    EXPECT_EQ(cells_of(*floor, 1, 1, 5, 5), "OOOOO|OSSSO|OSOSO|OSSSO|OOOOO");
    EXPECT_EQ(floor->find_room_at(4, 4), small.id);
    EXPECT_EQ(floor->find_room_at(5, 4), 0);
}

TEST_F(FloorPeople, ARoomsPriceMovesToFixedAssetsOnTheThreeBooks) {
    ASSERT_NE(franchise_array.create_franchise(firm->id, 1), 0);
    Franchise& franchise = *firm->get_franchise();
    Group& group = *group_array.get(1);
    const float cash[3] = {firm->money().get_asset(0), group.get_asset(0), franchise.get_asset(0)};
    interior_test::RecordingHooks hooks;
    interior_hooks::install(&hooks);
    ASSERT_NE(floor->add_room(kitchen, 2, 2, 8, 8), 0) << "the charge by default";
    interior_hooks::install(nullptr);
    EXPECT_EQ(hooks.refreshes, std::vector<int>{1 | 8});
    EXPECT_FLOAT_EQ(firm->money().get_asset(3), 5000);
    EXPECT_FLOAT_EQ(firm->money().get_asset(0), cash[0] - 5000);
    EXPECT_FLOAT_EQ(group.get_asset(3), 5000);
    EXPECT_FLOAT_EQ(group.get_asset(0), cash[1] - 5000);
    EXPECT_FLOAT_EQ(franchise.get_asset(3), 5000);
    EXPECT_FLOAT_EQ(franchise.get_asset(0), cash[2] - 5000);
}

TEST_F(FloorPeople, ClearingGivesTheWallsBackAndBooksNothing) {
    // Two rooms sharing the wall at x = 6, a door cell in it, a wall kind
    // that is the floor's own, and a person.
    const int16_t a = floor->add_room(cafe, 2, 2, 6, 6, 0);
    const int16_t b = floor->add_room(kitchen, 6, 2, 10, 6, 0);
    floor->set_cell_kind(6, 4, 6, 4, cell::DOOR);
    floor->set_cell_kind(12, 2, 12, 6, cell::WALL_NOT_SHARE);
    floor->add_unit(7, 4, 4, {}, 0, 0);
    const float cash = firm->money().get_asset(0);
    floor->clear();
    EXPECT_EQ(floor->get_room_count(), 0);
    EXPECT_EQ(floor->get_unit_count(), 0);
    EXPECT_EQ(firm->get_room_count(), 0);
    EXPECT_EQ(firm->get_staff_count(), 0);
    EXPECT_TRUE(room_array.is_deleted(a));
    EXPECT_TRUE(room_array.is_deleted(b));
    EXPECT_EQ(cells_of(*floor, 1, 2, 12, 2), "OOOOOOOOOOOs");
    EXPECT_EQ(cells_of(*floor, 6, 3, 6, 5), "O|O|O");
    EXPECT_FLOAT_EQ(firm->money().get_asset(0), cash);
    EXPECT_EQ(floor->get_width(), 48) << "the grid stays";
}

}  // namespace
