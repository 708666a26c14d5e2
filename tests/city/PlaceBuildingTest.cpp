// A place building's own place: made once with its floor listed, knowing
// its building, and gone with the building.
#include "CityWorld.h"

#include <gtest/gtest.h>

#include "city/buildings/PlaceBui.h"
#include "city/decor/DecorArray.h"
#include "city/decor/DecorRes.h"
#include "core/memory/File.h"
#include "interior/FloorArray.h"
#include "interior/InteriorTables.h"
#include "interior/Place.h"
#include "writers/BdmWriter.h"

namespace {

using city_test::CityWorld;

class PlaceBuildingTest : public CityWorld {
  protected:
    void SetUp() override {
        CityWorld::SetUp();
        city = add_city();
        write_places({{"HALL", "2", "2"}});
        place_type = int16_t(place_res.find_place("HALL"));
    }
    void TearDown() override {
        place_res.deinit();
        CityWorld::TearDown();
        floor_array.delete_all();
    }
    PlaceBui* add_building(int16_t x) {
        const int16_t id = occupier_array.add_place_building(city->id, x, 0, 0, place_type);
        return occupier_array.get(id)->as_place_building();
    }

    City* city = nullptr;
    int16_t place_type = 0;
};

TEST_F(PlaceBuildingTest, ThePlaceIsMadeOnceListedAndKnowsItsBuilding) {
    PlaceBui* b = add_building(0);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->get_place(), nullptr);
    Place* p = b->create_place(50, 50);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(b->get_place(), p);
    EXPECT_EQ(p->occupier_id, b->id);
    EXPECT_EQ(p->get_width(), 50);
    EXPECT_EQ(p->get_height(), 50);
    ASSERT_FALSE(floor_array.is_deleted(p->id));
    EXPECT_EQ(floor_array.get(p->id)->as_place(), p);
    EXPECT_EQ(p->cook_cont.get_place_id(), p->id) << "the contest knows its place";
    EXPECT_FALSE(Place::is_contest_active(p));

    EXPECT_EQ(b->create_place(10, 10), p) << "a second call keeps the place";
    EXPECT_EQ(p->get_width(), 50);
    PlaceBui* other = add_building(4);
    Place* q = other->create_place(50, 50);
    EXPECT_NE(q, p);
    EXPECT_NE(q->id, p->id);
}

TEST_F(PlaceBuildingTest, ThePlaceGoesWithItsBuildingAndItsFloorNumberIsFree) {
    PlaceBui* b = add_building(0);
    const int16_t floor = b->create_place(50, 50)->id;
    const int16_t id = b->id;
    occupier_array.remove(id);
    EXPECT_TRUE(floor_array.is_deleted(floor));
    EXPECT_EQ(add_building(0)->create_place(50, 50)->id, floor) << "the number is taken again";
    // The array's own end deletes the places of the buildings left.
    occupier_array.deinit();
    EXPECT_TRUE(floor_array.is_deleted(floor));
}

TEST_F(PlaceBuildingTest, APlaceGivenFromOutsideIsNotTheBuildingsToDelete) {
    const int16_t floor = floor_array.create_place(0, 4, 4);
    Place* outside = floor_array.get(floor)->as_place();
    PlaceBui* b = add_building(0);
    b->set_place(floor);
    EXPECT_EQ(b->create_place(50, 50), outside);
    occupier_array.remove(b->id);
    EXPECT_FALSE(floor_array.is_deleted(floor)) << "still listed: it is not the building's";
    floor_array.delete_floor(floor);
}

TEST_F(PlaceBuildingTest, DeletingThePlaceTakesItsSubPlacesAndDecorationsAlong) {
    PlaceBui* b = add_building(0);
    Place* p = b->create_place(50, 50);
    const int16_t floor = p->id;
    const int16_t sub = p->add_sub_place(10, 10)->id;
    folder->write("MODEL/EXTERIOR/DECOR/BENCH.SMO", writers::decor_smo({}));
    const int32_t decor = decor_array.add_decor(0, floor, decor_info_array.look_up("BENCH", ""));
    p->set_script_name("Intro");
    b->delete_place();
    EXPECT_EQ(b->get_place(), nullptr);
    EXPECT_TRUE(floor_array.is_deleted(floor));
    EXPECT_TRUE(floor_array.is_deleted(sub));
    EXPECT_TRUE(decor_array.is_deleted(decor)) << "no decoration is left of a deleted place";
    EXPECT_EQ(b->create_place(50, 50)->get_decor_count(), 0);
    decor_info_array.deinit();
}

TEST_F(PlaceBuildingTest, WindowsOfAModelWithoutLitWindowsCountMinusOne) {
    PlaceBui* b = add_building(0);
    EXPECT_EQ(b->count_windows(), -1) << "the model is not there";
    EXPECT_EQ(b->count_windows(), -1) << "counted once";
    EXPECT_EQ(b->get_window_delay(1), -1);
}

TEST_F(PlaceBuildingTest, TheSavedBytes) {
    PlaceBui* b = add_building(0);
    const int16_t floor = b->create_place(50, 50)->id;
    b->access_type = 2;
    b->actor_id = 77;
    b->count_windows();
    uint8_t bytes[PlaceBui::block_size];
    b->pack(bytes);
    const uint8_t expected[PlaceBui::block_size] = {
        uint8_t(place_type), 0, uint8_t(floor), 0, 0, 0, 0, 0, 2, 0, 0, 0, 0, 0xFF, 0xFF};
    EXPECT_EQ(std::vector<uint8_t>(bytes, bytes + 15), std::vector<uint8_t>(expected, expected + 15));
    File out;
    out.create_memory(1);
    ASSERT_EQ(b->save_to(out), 1);
    File in;
    in.open_memory(out.take_memory(), 1);
    PlaceBui copy;
    ASSERT_EQ(copy.load_from(in), 1);
    EXPECT_EQ(copy.place_type, place_type);
    EXPECT_EQ(copy.get_place(), b->get_place());
    EXPECT_EQ(copy.access_type, 2);
    EXPECT_EQ(copy.actor_id, 0);
    copy.set_place(0);
}

}  // namespace
