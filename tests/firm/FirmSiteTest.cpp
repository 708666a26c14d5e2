// What a restaurant takes from its site and its template: the entrance road
// and its two lanes on the side it faces, its grade and the staff its grade
// allows, and the start spots of its template.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "city/BuildingFixture.h"
#include "city/roads/Road.h"
#include "city/roads/RoadRes.h"
#include "city/roads/TrafficLightArray.h"
#include "core/data/GameSet.h"
#include "firm/FirmFileArray.h"
#include "unit/UnitArray.h"
#include "unit/UnitRes.h"
#include "writers/DataWriters.h"

namespace {

using building_test::BuildingFixture;

// Restaurant buildings of every grade (width x depth).
enum : int16_t { r3x2 = 1, r3x3, r3x4, r4x3, r4x4, r2x5, r2x2 };

class FirmSite : public BuildingFixture {
  protected:
    void SetUp() override {
        BuildingFixture::SetUp();
        folder->write("RESOURCE/BUILDING.DBF", writers::building_table()
                                                   .row({"R3X2", "2", "0", "0", "3", "2"})
                                                   .row({"R3X3", "2", "0", "0", "3", "3"})
                                                   .row({"R3X4", "2", "0", "0", "3", "4"})
                                                   .row({"R4X3", "2", "0", "0", "4", "3"})
                                                   .row({"R4X4", "2", "0", "0", "4", "4"})
                                                   .row({"R2X5", "2", "0", "0", "2", "5"})
                                                   .row({"R2X2", "2", "0", "0", "2", "2"})
                                                   .bytes());
        building_res.deinit();
        building_res.init();
        road_res.init();
    }
    void TearDown() override {
        unit_array.clear();
        unit_res.deinit();
        game_set.deinit();
        firm_file_array.clear();
        traffic_light_array.deinit();
        BuildingFixture::TearDown();
        road_res.deinit();
    }
    Road* road(int16_t x, int16_t y, int32_t code) {
        return occupier_array.get(occupier_array.add_road(city_id, x, y, code))->as_road();
    }
    Firm* firm(int16_t x, int16_t y, uint8_t facing, int16_t type = r3x2, int16_t firm_template = 0) {
        const int16_t id = occupier_array.add_firm(city_id, x, y, facing, type, 1, 1, 1, 1, 1, 0, "Chez Test",
                                                   0, firm_template, 0);
        return occupier_array.get(id)->as_firm();
    }
};

// The lane's middle in world units.
struct Middle {
    float x, y;
};
Middle middle_of(const Road& r, int lane) {
    const RoadSegment* s = r.get_walker_piece()->get_segment(lane + 1);
    return {float(r.cell_x) * 256 + s->x_at(s->length / 2), float(r.cell_y) * 256 + s->y_at(s->length / 2)};
}

// The two lanes: set, distinct, no crossing, both directions of one path,
// on the half of the piece towards the restaurant (side 0 north, 2 east,
// 4 south, 6 west of the road's centre).
void expect_lanes_towards(const Firm& f, const Road& r, int side) {
    SCOPED_TRACE("facing " + std::to_string(f.rotation));
    EXPECT_EQ(f.get_entrance_road(), r.id);
    const int16_t a = f.get_entrance_lane(1), b = f.get_entrance_lane(2);
    const RoadPiece* piece = r.get_walker_piece();
    ASSERT_GE(a, 0);
    ASSERT_GE(b, 0);
    ASSERT_LT(a, piece->get_segment_count());
    ASSERT_LT(b, piece->get_segment_count());
    EXPECT_NE(a, b);
    const float centre_x = float(r.cell_x) * 256 + float(r.get_size_x()) * 128;
    const float centre_y = float(r.cell_y) * 256 + float(r.get_size_y()) * 128;
    for (const int16_t lane : {a, b}) {
        EXPECT_EQ(piece->get_segment(lane + 1)->junction_flag, 0) << "lane " << lane << " is a crossing";
        const Middle m = middle_of(r, lane);
        switch (side) {
            case 0:
                EXPECT_LT(m.y, centre_y) << lane;
                break;
            case 2:
                EXPECT_GT(m.x, centre_x) << lane;
                break;
            case 4:
                EXPECT_GT(m.y, centre_y) << lane;
                break;
            case 6:
                EXPECT_LT(m.x, centre_x) << lane;
                break;
        }
    }
    const RoadSegment *sa = piece->get_segment(a + 1), *sb = piece->get_segment(b + 1);
    const float turn =
        std::fmod(std::fabs(sa->heading_at(sa->length / 2) - sb->heading_at(sb->length / 2)), 360.0f);
    EXPECT_NEAR(turn, 180.0f, 0.01f) << "one path, both ways";
}

TEST_F(FirmSite, TheEntranceRoadAndLanesOnTheSideItFaces) {
    // Size-2 pieces of the kit map's network: an east-west and a
    // north-south straight and a crossing.
    const Road* east_west = road(4, 2, 0x2A);
    const Road* north_south = road(10, 4, 0x25);
    const Road* crossing = road(12, 8, 0x2F);
    // Facing 0: cells 4..6 x 4..5, the road north of them on row 3.
    const Firm* north = firm(4, 4, 0);
    expect_lanes_towards(*north, *east_west, 4);
    // Facing 2: cells 8..9 x 4..6 (the 3 x 2 building turned), the road east
    // on column 10.
    const Firm* east = firm(8, 4, 2);
    expect_lanes_towards(*east, *north_south, 6);
    // Facing 6 onto a crossing, the middle of its front level with the
    // crosswalk over the crossing's east arm: crosswalks are no lanes.
    const Firm* west = firm(14, 8, 6, r2x2);
    expect_lanes_towards(*west, *crossing, 2);
    // Facing 4: nothing south of it; at the map's edge: nothing there either.
    for (const Firm* f : {firm(1, 6, 4), firm(0, 0, 0)}) {
        EXPECT_EQ(f->get_entrance_road(), 0);
        EXPECT_EQ(f->get_entrance_lane(1), -1);
        EXPECT_EQ(f->get_entrance_lane(2), -1);
    }
}

TEST_F(FirmSite, ARebuiltRestaurantTakesTheEntranceOfItsNewFront) {
    road(4, 2, 0x2A);
    Firm* f = firm(4, 4, 0);
    const int16_t first = f->get_entrance_road();
    ASSERT_NE(first, 0);
    // Deeper, the front stays on row 4 for facing 0.
    const int16_t id = occupier_array.change_firm_building(f->id, r3x4, 1, 1, 1, 1, 0, "Chez Test", 0, 0);
    ASSERT_EQ(id, f->id);
    EXPECT_EQ(f->get_entrance_road(), first);
    EXPECT_GE(f->get_entrance_lane(1), 0);
}

writers::Bytes unit_table() {
    writers::DbfWriter w;
    w.field("CODE", 'C', 8).field("NAME", 'C', 20).field("NOTE", 'C', 40);
    w.field("LIMIT1", 'N', 3).field("LIMIT2", 'N', 3).field("LIMIT3", 'N', 3);
    w.row({"CUSTOMER", "Customer", "", "0", "0", "0"});
    w.row({"CHEF", "Chef", "", "1", "2", "3"});
    return w.bytes();
}

TEST_F(FirmSite, StaffByTheGradeOfTheFootprint) {
    folder->write("RESOURCE/STD.SET", writers::make_data_set("STD", "Test", {{"UNIT", unit_table()}}));
    game_set.init();
    game_set.open_set(game_set.find_set("STD"));
    unit_res.init();
    const struct {
        int16_t type;
        uint8_t facing;
        int grade;
    } cases[] = {
        {r3x2, 0, 1}, {r3x3, 0, 1}, {r3x4, 0, 2}, {r4x3, 2, 2}, {r4x4, 0, 3}, {r2x5, 6, 1},
    };
    int16_t x = 0;
    for (const auto& c : cases) {
        Firm* f = firm(x, 0, c.facing, c.type);
        x = int16_t(x + 5);
        SCOPED_TRACE("building " + std::to_string(c.type));
        EXPECT_EQ(f->get_grade(), c.grade);
        // A customer on the list is no chef; chefs are taken up to the limit
        // of the grade (1, 2, 3 chefs).
        Unit* customer = unit_array.add(Unit::kind_none, false);
        customer->type = 1;
        f->add_staff_id(int16_t(customer->unit_number));
        for (int hired = 0; hired < c.grade; ++hired) {
            EXPECT_TRUE(f->has_room_for_staff(2)) << hired;
            Unit* chef = unit_array.add(Unit::kind_chef, false);
            chef->type = 2;
            f->add_staff_id(int16_t(chef->unit_number));
        }
        EXPECT_FALSE(f->has_room_for_staff(2));
        EXPECT_FALSE(f->has_room_for_staff(1)) << "a limit of 0 takes none";
        EXPECT_FALSE(f->has_room_for_staff(3)) << "a type the table lacks";
        EXPECT_FALSE(f->has_room_for_staff(0));
    }
}

TEST_F(FirmSite, StartSpotsOfTheTemplateReadAgainFromItsFile) {
    folder->write_text("FIRM/A.FRM",
                       "FRM 1\nSIZE 3 2 2\nROOM 1 UNKNOWN 0 0 5 5\nSTART 2 1 3 28\nSTART 2 2 9 9\n"
                       "START 9 2 5 6\nSTART 14 1 1 1\n");
    firm_file_array.load();
    ASSERT_EQ(firm_file_array.size(), 1);
    // Furnishing keeps the spots; read_start_locations reads them again.
    testing::internal::CaptureStderr();
    Firm* f = firm(4, 4, 0, r3x2, 1);
    testing::internal::GetCapturedStderr();
    int16_t storey = -1, x = -1, y = -1;
    EXPECT_TRUE(f->get_start_location(2, storey, x, y)) << "kept from the template";
    f->read_start_locations();
    ASSERT_TRUE(f->get_start_location(2, storey, x, y));
    EXPECT_EQ(storey, 1) << "the first line of a type";
    EXPECT_EQ(x, 3);
    EXPECT_EQ(y, 28);
    EXPECT_FALSE(f->get_start_location(9, storey, x, y)) << "storey 2 of a one-storey restaurant";
    EXPECT_EQ(storey, 1) << "outputs left alone";
    for (const int type : {0, 1, 14, -1}) EXPECT_FALSE(f->get_start_location(type, storey, x, y)) << type;
    // Without a template, or with its file gone, no spot is kept.
    Firm* plain = firm(8, 8, 0);
    plain->read_start_locations();
    EXPECT_FALSE(plain->get_start_location(2, storey, x, y));
    std::filesystem::remove(folder->path("FIRM/A.FRM"));
    testing::internal::CaptureStderr();
    f->read_start_locations();
    testing::internal::GetCapturedStderr();
    EXPECT_FALSE(f->get_start_location(2, storey, x, y));
}

}  // namespace
