#include "CityCells.h"
#include "city/City.h"
#include "city/CityArray.h"
#include "city/OccupierArray.h"
#include "city/roads/Road.h"
#include "city/roads/RoadNameRes.h"
#include "city/roads/RoadRes.h"
#include "core/data/GamePlayRes.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneSector.h"
#include "support/SampleData.h"
#include "support/ScratchFolder.h"
#include "view/city/CityView.h"
#include "writers/DataWriters.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <utility>

namespace {

class CityGridTest : public ::testing::Test {
  protected:
    void SetUp() override {
        road_res.init();
        city = city_array.add_city(12, 10, 1);
        c = city_array.get(city);
    }
    void TearDown() override {
        occupier_array.deinit();
        city_array.deinit();
        road_res.deinit();
    }
    // Cells holding the id.
    city_test::Cells cells_of(int16_t id) const { return city_test::cells_of(*c, id); }

    int16_t city = 0;
    City* c = nullptr;
};

TEST_F(CityGridTest, ANewCityHasFreeCellsAndFlatDefaultVertices) {
    const int16_t small = city_array.add_city(3, 2, 1);
    const City* s = city_array.get(small);
    EXPECT_EQ(s->id, small);
    int vertices = 0;
    for (int16_t y = 0; y <= 2; ++y)
        for (int16_t x = 0; x <= 3; ++x, ++vertices) {
            const CityVertex* v = s->get_vertex(x, y);
            EXPECT_EQ(v, s->vertices + vertices);
            EXPECT_EQ(v->height, 0.0f);
            EXPECT_EQ(v->land_texture, 1);
            EXPECT_EQ(v->overlay_texture, 1);
            EXPECT_EQ(v->overlay_alpha, 0);
        }
    EXPECT_EQ(vertices, 12);
    EXPECT_EQ(s->get_vertex(3, 2), s->vertices + 11);
    EXPECT_EQ(s->get_cell(2, 1), s->cells + 5);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(s->cells[i], 0);
    EXPECT_NE(s->scene, nullptr);
}

TEST_F(CityGridTest, DeinitReleasesTheSceneWithTheActorsOfItsSectors) {
    SceneSector* sector = c->scene->add_sector();
    const int number = city_view.actor_list.add(nullptr, false);
    sector->add_actor(city_view.actor_list.get(number));
    const int kept = city_view.actor_list.add(nullptr, false);  // in no scene of the city
    occupier_array.add_empty_space(city, 1, 1, 1, 1, 0, 0);
    c->deinit();
    EXPECT_EQ(city_view.actor_list.get(number), nullptr);
    EXPECT_NE(city_view.actor_list.get(kept), nullptr);
    EXPECT_EQ(c->scene, nullptr);
    EXPECT_EQ(c->cells, nullptr);
    EXPECT_EQ(c->vertices, nullptr);
    EXPECT_EQ(c->width, 0);
    EXPECT_EQ(c->height, 0);
    EXPECT_EQ(c->get_empty_space_count(), 0);
    city_view.actor_list.deinit();
    occupier_array.deinit();  // its plot's cells went with the city
}

TEST_F(CityGridTest, ANewCityIsBoundedByFourPlanesOutsideItsSides) {
    // Without a parameter table the margin is 0: the planes lie on the sides.
    ASSERT_EQ(c->get_boundary_plane_count(), 4);
    struct Case {
        float x, y;
        bool inside;
    } points[] = {{1.0f, 1.0f, true},   {3071.0f, 2559.0f, true}, {-1.0f, 5.0f, false},
                  {5.0f, -1.0f, false}, {3073.0f, 5.0f, false},   {5.0f, 2561.0f, false}};
    for (const Case& p : points) {
        bool inside = true;
        for (int n = 1; n <= 4; ++n) {
            const BoundaryPlane* b = c->get_boundary_plane(n);
            EXPECT_NEAR(b->a * b->a + b->b * b->b + b->c * b->c, 1.0f, 1e-5f);
            if (b->a * p.x + b->b * p.y + b->d > 0) inside = false;
        }
        EXPECT_EQ(inside, p.inside) << p.x << "," << p.y;
    }
    // The first plane is y = 0 with its normal to the north.
    const BoundaryPlane* north = c->get_boundary_plane(1);
    EXPECT_NEAR(north->b, -1.0f, 1e-6f);
    EXPECT_NEAR(north->d, 0.0f, 1e-3f);
}

TEST_F(CityGridTest, AFootprintIsMarkedAndClearedExactly) {
    // A 2 x 3 plot at (4, 5), facing north.
    const int16_t id = occupier_array.add_empty_space(city, 4, 5, 2, 3, 0, 0);
    EXPECT_EQ(cells_of(id), (std::set<std::pair<int, int>>{{4, 5}, {5, 5}, {4, 6}, {5, 6}, {4, 7}, {5, 7}}));
    EXPECT_EQ(c->get_empty_space_count(), 1);
    EXPECT_EQ(c->get_empty_space(1), occupier_array.get(id));
    c->clear_occupier_cells(id);
    EXPECT_TRUE(cells_of(id).empty());
    c->mark_occupier_cells(id);
    EXPECT_EQ(cells_of(id).size(), 6u);
}

TEST_F(CityGridTest, AreaTestsStopAtTheMapEdgeAndAtOccupiedCells) {
    occupier_array.add_empty_space(city, 4, 5, 2, 3, 0, 0);
    struct Case {
        int16_t x1, y1, x2, y2;
        bool free;
    } cases[] = {
        {0, 0, 11, 4, true},   {0, 0, 11, 9, false},  // holds the plot
        {10, 0, 12, 0, false},                        // reaches x = width
        {0, -1, 3, 3, false},                         // reaches y = -1
        {11, 9, 11, 9, true},  {11, 9, 11, 10, false}, {6, 5, 7, 7, true},
        {5, 7, 5, 7, false},   {3, 3, 2, 2, true},  // empty rectangle
    };
    for (const Case& t : cases)
        EXPECT_EQ(c->is_area_free(t.x1, t.y1, t.x2, t.y2), t.free)
            << t.x1 << "," << t.y1 << " " << t.x2 << "," << t.y2;
}

TEST_F(CityGridTest, CastsAnswerByKind) {
    Occupier* road = occupier_array.get(occupier_array.add_road(city, 0, 0, 0x25));
    Occupier* bridge = occupier_array.get(occupier_array.add_bridge(city, 2, 0, 0x25));
    Occupier* space = occupier_array.get(occupier_array.add_empty_space(city, 6, 0, 1, 1, 0, 0));
    EXPECT_EQ(road->kind, OCCUPIER_ROAD);
    EXPECT_EQ(bridge->kind, OCCUPIER_BRIDGE);
    EXPECT_EQ(space->kind, OCCUPIER_EMPTY_SPACE);
    for (Occupier* o : {road, bridge, space}) {
        EXPECT_EQ(o->as_building_base(), nullptr);
        EXPECT_EQ(o->as_place_building(), nullptr);
        EXPECT_EQ(o->as_building(), nullptr);
        EXPECT_EQ(o->as_firm(), nullptr);
        EXPECT_EQ(o->as_dummy_building(), nullptr);
        EXPECT_EQ(o->as_dummy_firm(), nullptr);
    }
    EXPECT_EQ(static_cast<Occupier*>(road->as_road()), road);
    EXPECT_EQ(road->as_bridge(), nullptr);
    EXPECT_EQ(static_cast<Occupier*>(bridge->as_road()), bridge);
    EXPECT_EQ(static_cast<Occupier*>(bridge->as_bridge()), bridge);
    EXPECT_EQ(static_cast<Occupier*>(space->as_empty_space()), space);
    EXPECT_EQ(space->as_road(), nullptr);
    EXPECT_EQ(road->as_empty_space(), nullptr);
}

TEST_F(CityGridTest, EmptySpaceSizesFollowTheFacing) {
    struct Case {
        uint8_t facing;
        int8_t x, y;
    } cases[] = {{0, 3, 2}, {2, 2, 3}, {4, 3, 2}, {6, 2, 3}};
    for (const Case& t : cases) {
        const int16_t id = occupier_array.add_empty_space(city, 1, 1, 3, 2, t.facing, 7);
        const EmptySpace* e = occupier_array.get(id)->as_empty_space();
        EXPECT_EQ(e->get_size_x(), t.x) << int(t.facing);
        EXPECT_EQ(e->get_size_y(), t.y);
        EXPECT_EQ(e->sale_type, 1);
        EXPECT_EQ(e->view_value, 7);
        EXPECT_EQ(e->level_factor, 1.0f);
        occupier_array.remove(id);
    }
}

TEST_F(CityGridTest, IdsOfRemovedOccupiersAreTakenAgainLatestFirst) {
    for (int i = 0; i < 7; ++i) occupier_array.add_road(city, int16_t(i), 9, 0x280010);
    occupier_array.remove(5);
    EXPECT_EQ(occupier_array.add_road(city, 11, 0, 0x280010), 5);
    occupier_array.remove(5);
    occupier_array.remove(7);
    EXPECT_TRUE(occupier_array.is_deleted(7));
    EXPECT_EQ(occupier_array.add_road(city, 11, 0, 0x280010), 7);
    EXPECT_EQ(occupier_array.add_road(city, 11, 1, 0x280010), 5);
    EXPECT_EQ(c->get_road_count(), 7);
    EXPECT_EQ(occupier_array.get(0), nullptr);
    EXPECT_EQ(occupier_array.get(99), nullptr);
}

// A bare building base of some size, to place with each facing.
class Block : public BuildingBase {
  public:
    Block(int8_t w, int8_t d) : width(w), depth(d) {}
    int8_t get_size_x() const override { return facing_size_x(rotation, width, depth); }
    int8_t get_size_y() const override { return facing_size_y(rotation, width, depth); }
    int8_t width, depth;
};

TEST_F(CityGridTest, CornerOriginAndMatrixCoverTheFootprint) {
    c->get_vertex(3, 4)->height = 12.5f;
    for (uint8_t facing : {0, 2, 4, 6}) {
        SCOPED_TRACE(int(facing));
        Block b(3, 2);  // 3 wide along its front, 2 deep
        b.init(city, 3, 4, facing);
        EXPECT_FLOAT_EQ(b.matrix[14], 12.5f);
        // The own-axes corners (0, 0) to (768, 512), through the matrix.
        float min_x = 1e9f, min_y = 1e9f, max_x = -1e9f, max_y = -1e9f;
        for (float ox : {0.0f, 768.0f})
            for (float oy : {0.0f, 512.0f}) {
                const float x = ox * b.matrix[0] + oy * b.matrix[4] + b.matrix[12];
                const float y = ox * b.matrix[1] + oy * b.matrix[5] + b.matrix[13];
                min_x = std::min(min_x, x), max_x = std::max(max_x, x);
                min_y = std::min(min_y, y), max_y = std::max(max_y, y);
            }
        EXPECT_FLOAT_EQ(min_x, 3 * 256.0f);
        EXPECT_FLOAT_EQ(min_y, 4 * 256.0f);
        EXPECT_FLOAT_EQ(max_x, float(b.get_x2() + 1) * 256.0f);
        EXPECT_FLOAT_EQ(max_y, float(b.get_y2() + 1) * 256.0f);
        float origin[3];
        b.get_corner_origin(origin, 1.0f);
        const float expected_x = facing == 2 || facing == 4 ? float(b.get_x2() + 1) * 256 : 3 * 256.0f;
        const float expected_y = facing == 4 || facing == 6 ? float(b.get_y2() + 1) * 256 : 4 * 256.0f;
        EXPECT_EQ(origin[0], expected_x);
        EXPECT_EQ(origin[1], expected_y);
        EXPECT_EQ(origin[2], 1.0f);
    }
    // Facing 2 maps own (x, y) to (-y, x); a facing above 7 stays in the table.
    EXPECT_EQ(BuildingBase::rotation_matrices[2][1], 1.0f);
    EXPECT_EQ(BuildingBase::rotation_matrices[2][4], -1.0f);
    Block odd(1, 1);
    odd.init(city, 0, 0, 10);
    EXPECT_FLOAT_EQ(odd.matrix[4], -1.0f);
}

class StreetNameTest : public CityGridTest {
  protected:
    void SetUp() override {
        CityGridTest::SetUp();
        writers::DbfWriter w;
        w.field("KEY", 'C', 8).field("NAME", 'C', 64).row({"A", "Alder Row"}).row({"B", "Birch Lane"});
        folder.write("ROADNAME.DBF", w.bytes());
        path = folder.path("ROADNAME.DBF");
        road_name_res.source = path.c_str();
        road_name_res.init();
    }
    void TearDown() override {
        road_name_res.deinit();
        road_name_res.source = RoadNameRes::file_name;
        CityGridTest::TearDown();
    }
    void named_road(int16_t x, int16_t y, int16_t name) {
        occupier_array.get(occupier_array.add_road(city, x, y, 0x280010))->as_road()->road_name_id = name;
    }

    test_support::ScratchFolder folder;
    std::string path;
};

TEST_F(StreetNameTest, TheFirstNamedRoadAlongASide) {
    // A 3 x 2 plot at (4, 3): roads north of it at x 4 (no name), 5 (number
    // past the table), 6 ("Birch Lane"); one west of it.
    const Occupier* plot = occupier_array.get(occupier_array.add_empty_space(city, 4, 3, 3, 2, 0, 0));
    named_road(4, 2, 0);
    named_road(5, 2, 3);
    named_road(6, 2, 2);
    named_road(3, 4, 1);
    EXPECT_STREQ(plot->get_street_name(0), "Birch Lane");
    EXPECT_STREQ(plot->get_street_name(6), "Alder Row");
    EXPECT_EQ(plot->get_street_name(2), nullptr);
    EXPECT_EQ(plot->get_street_name(4), nullptr);
    EXPECT_EQ(plot->get_street_name(1), nullptr);
    // On the top row its north side lies outside the city, whatever else is near.
    const Occupier* edge = occupier_array.get(occupier_array.add_empty_space(city, 8, 0, 2, 2, 0, 0));
    named_road(7, 0, 1);
    EXPECT_EQ(edge->get_street_name(0), nullptr);
    EXPECT_STREQ(edge->get_street_name(6), "Alder Row");
}

}  // namespace

namespace {

class CityKitTest : public test_support::SampleDataTest {};

TEST_F(CityKitTest, TheKitsParametersSetTheCameraMarginAndRentIndex) {
    if (IsSkipped()) return;
    game_play_res.load("RESOURCE\\GAMEPLAY.RES", 0);
    const int16_t id = city_array.add_city(4, 4, 1);
    const City* c = city_array.get(id);
    EXPECT_EQ(c->rent_index, 10);
    ASSERT_EQ(c->get_boundary_plane_count(), 4);
    EXPECT_NEAR(c->get_boundary_plane(1)->d, -512.0f, 1e-2f);              // y = -512
    EXPECT_NEAR(c->get_boundary_plane(4)->d, -(1024.0f + 512.0f), 1e-1f);  // x = W + 512
    city_array.deinit();
    game_play_res.deinit();
}

}  // namespace
