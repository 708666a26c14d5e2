#include "city/City.h"
#include "city/CityArray.h"
#include "city/OccupierArray.h"
#include "city/roads/Road.h"
#include "city/roads/RoadRes.h"
#include "engine/math/Math3D.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <utility>
#include <vector>

namespace {

constexpr int32_t straight = 0x140010;  // one cell, north to south

class CityTerrainTest : public ::testing::Test {
  protected:
    void SetUp() override {
        road_res.init();
        id = city_array.add_city(10, 8, 1);
        city = city_array.get(id);
    }
    void TearDown() override {
        occupier_array.deinit();
        city_array.deinit();
        road_res.deinit();
    }
    void set_height(int x, int y, float h) { city->get_vertex(int16_t(x), int16_t(y))->height = h; }
    // Every vertex at f(x, y).
    template <class F>
    void shape(F f) {
        for (int y = 0; y <= city->height; ++y)
            for (int x = 0; x <= city->width; ++x) set_height(x, y, f(x, y));
    }
    BridgePiece* bridge_at(int16_t x, int16_t y) {
        return static_cast<BridgePiece*>(occupier_array.get(occupier_array.add_bridge(id, x, y, straight)));
    }
    D3DVECTOR normal(int16_t x, int16_t y, bool roads_only = false) {
        D3DVECTOR n;
        city->get_vertex_normal(n, x, y, roads_only);
        return n;
    }
    float height_at(float px, float py, bool roads = false) {
        float z = -1;
        city->get_plane_height(px, py, &z, roads);
        return z;
    }

    int16_t id = 0;
    City* city = nullptr;
};

void expect_vector(const D3DVECTOR& v, float x, float y, float z) {
    EXPECT_NEAR(v.x, x, 1e-5f);
    EXPECT_NEAR(v.y, y, 1e-5f);
    EXPECT_NEAR(v.z, z, 1e-5f);
}

TEST_F(CityTerrainTest, FlatTerrainIsLevelEverywhere) {
    shape([](int, int) { return 40.0f; });
    // Inside, on each border and at each corner.
    for (auto [x, y] : {std::pair{4, 3}, {0, 3}, {10, 3}, {4, 0}, {4, 8}, {0, 0}, {10, 8}, {0, 8}, {10, 0}})
        expect_vector(normal(int16_t(x), int16_t(y)), 0, 0, 1);
    for (auto [px, py] : {std::pair{0.0f, 0.0f}, {300.5f, 700.25f}, {2559.0f, 2047.0f}, {1024.0f, 512.0f}})
        EXPECT_FLOAT_EQ(height_at(px, py), 40.0f) << px << "," << py;
}

TEST_F(CityTerrainTest, VertexNormalOfAnEvenRamp) {
    // z = x / 4: the normal leans west to east by (-1/4, 0, 1).
    shape([](int x, int) { return 64.0f * float(x); });
    const float k = 1.0f / std::sqrt(1.0f + 1.0f / 16.0f);
    for (auto [x, y] : {std::pair{5, 4}, {0, 0}, {10, 8}, {0, 8}, {10, 4}})
        expect_vector(normal(int16_t(x), int16_t(y)), -0.25f * k, 0, k);
}

TEST_F(CityTerrainTest, CornerAndBorderVerticesUseOnlyTheirCells) {
    shape([](int, int) { return 0.0f; });
    // The far corner sees only the second triangle of cell (9, 7): raising its
    // west neighbour leans it east; the first triangle's (9, 7) corner is not its.
    set_height(9, 8, 256);
    set_height(9, 7, 999);
    expect_vector(normal(10, 8), std::sqrt(0.5f), 0, std::sqrt(0.5f));
    // The origin sees only the first triangle of cell (0, 0), without (1, 1).
    set_height(1, 1, 500);
    expect_vector(normal(0, 0), 0, 0, 1);
    // A west border vertex: cells (0, 3) and (0, 4) only, both of whose
    // triangles touching (0, 4) hold (1, 4); nothing west of the map counts.
    shape([](int x, int) { return x == 1 ? 128.0f : 0.0f; });
    expect_vector(normal(0, 4), -1 / std::sqrt(5.0f), 0, 2 / std::sqrt(5.0f));
}

TEST_F(CityTerrainTest, RoadsOnlyNormalTakesTheRoadCellsAndTheirHeights) {
    // Rough terrain around; the only road beside vertex (4, 3) is cell (4, 3),
    // a bridge whose surface rises to the south.
    shape([](int x, int y) { return float((x * 37 + y * 91) % 200); });
    BridgePiece* b = bridge_at(4, 3);
    b->set_corner_heights(100, 356, 100, 356);
    expect_vector(normal(4, 3, true), 0, -std::sqrt(0.5f), std::sqrt(0.5f));
    // Without the flag the terrain's own heights decide.
    const D3DVECTOR terrain = normal(4, 3, false);
    EXPECT_GT(std::fabs(terrain.x) + std::fabs(terrain.y + std::sqrt(0.5f)), 1e-3f);
}

TEST_F(CityTerrainTest, PlaneUnderAPointPicksTheTriangle) {
    // Cell (2, 3): only its south-east corner (3, 4) is raised, so the first
    // triangle is level and the second rises toward that corner.
    shape([](int, int) { return 0.0f; });
    set_height(3, 4, 256);
    const float x0 = 512, y0 = 768;
    struct Case {
        float u, v, z;
    };
    for (const Case& c : {Case{0, 0, 0},          // the cell's corner
                          Case{100, 156, 0},      // on the diagonal
                          Case{255.5f, 0.5f, 0},  // on the diagonal
                          Case{200, 200, 144},    // beyond it: z = u + v - 256
                          Case{255, 255, 254}, Case{128.5f, 128, 0.5f}}) {
        EXPECT_NEAR(height_at(x0 + c.u, y0 + c.v), c.z, 1e-3f) << c.u << "," << c.v;
        PlaneEq p;
        city->get_cell_plane(p, x0 + c.u, y0 + c.v, false);
        EXPECT_GT(p.c, 0);
        EXPECT_NEAR(p.a * p.a + p.b * p.b + p.c * p.c, 1.0f, 1e-5f);
    }
}

TEST_F(CityTerrainTest, RoadsFlagTakesTheRoadSurface) {
    shape([](int, int) { return 10.0f; });
    bridge_at(5, 5)->set_height(75);
    const float px = 5 * 256 + 40, py = 5 * 256 + 200;
    EXPECT_FLOAT_EQ(height_at(px, py, true), 75);
    EXPECT_FLOAT_EQ(height_at(px, py, false), 10);
    // A cell without a road keeps the terrain with the flag set.
    EXPECT_FLOAT_EQ(height_at(px - 256, py, true), 10);
    // A plain road follows the terrain.
    occupier_array.add_road(id, 6, 5, straight);
    set_height(7, 6, 266);
    EXPECT_NEAR(height_at(6 * 256 + 200, 5 * 256 + 200, true), 154, 1e-3f);

    float z, across, along;
    city->get_plane_height_and_tilt(px, py, &z, 1.0f, &across, &along, true);
    EXPECT_FLOAT_EQ(z, 75);
    EXPECT_EQ(across, 0);
    EXPECT_EQ(along, 0);
}

TEST_F(CityTerrainTest, PlaneTilt) {
    const float n = std::sqrt(1.0f + 1.0f / 16.0f);
    const PlaneEq ramp{-0.25f / n, 0, 1 / n, 0};  // rises toward larger x
    const float lean = std::atan(0.25f);
    struct Case {
        PlaneEq plane;
        float heading, across, along;
    };
    for (const Case& c :
         {Case{{1, 0, 0, 5}, 0, 1.5707964f, 0},  // vertical, whatever the heading
          Case{{0, 1, 0, 0}, 2.5f, 1.5707964f, 0}, Case{{0, 0, 1, -8}, 0.7f, 0, 0},  // level
          Case{ramp, 0, 0, -lean}, Case{ramp, 1.5707964f, -lean, 0}, Case{ramp, 3.1415927f, 0, lean}}) {
        float across = 9, along = 9;
        get_plane_tilt(c.plane, c.heading, &across, &along);
        EXPECT_NEAR(across, c.across, 1e-5f) << c.heading;
        EXPECT_NEAR(along, c.along, 1e-5f) << c.heading;
    }
    // With the height on the same plane.
    shape([](int x, int) { return 64.0f * float(x); });
    float z, across, along;
    city->get_plane_height_and_tilt(300, 900, &z, 0, &across, &along, false);
    EXPECT_NEAR(z, 75, 1e-3f);
    EXPECT_NEAR(across, 0, 1e-5f);
    EXPECT_NEAR(along, -lean, 1e-5f);
}

TEST_F(CityTerrainTest, HeightRangesAndFlatness) {
    shape([](int, int) { return 20.0f; });
    // The rectangle (2, 2)-(3, 4) spans vertices (2..4, 2..5).
    set_height(4, 5, 25);
    set_height(2, 2, 18);
    set_height(5, 5, -100);  // just outside
    set_height(1, 2, 900);
    EXPECT_FLOAT_EQ(city->get_min_height(2, 2, 3, 4), 18);
    EXPECT_FLOAT_EQ(city->get_max_height(2, 2, 3, 4), 25);
    struct Case {
        float tolerance;
        bool flat;
    };
    for (const Case& c : {Case{0, false}, Case{6.99f, false}, Case{7, true}, Case{50, true}})
        EXPECT_EQ(city->is_flat(2, 2, 3, 4, c.tolerance), c.flat) << c.tolerance;
    set_height(4, 5, 20);
    set_height(2, 2, 20);
    EXPECT_TRUE(city->is_flat(2, 2, 3, 4, 0));
}

TEST_F(CityTerrainTest, SlopeTests) {
    struct Case {
        const char* what;
        float (*h)(int, int);
        bool x, y;
    };
    const Case cases[] = {
        {"level", [](int, int) { return 5.0f; }, true, true},
        {"even along x", [](int x, int) { return 8.0f * float(x); }, true, false},
        {"even along y", [](int, int y) { return -3.0f * float(y); }, false, true},
        {"both ways", [](int x, int y) { return float(x + y); }, false, false},
        {"uneven along x", [](int x, int) { return float(x * x); }, false, false},
        // The rectangle's rows agree, a step outside it does not matter.
        {"even inside only", [](int x, int y) { return y > 5 ? 1000.0f : 2.0f * float(x); }, true, false},
    };
    for (const Case& c : cases) {
        shape(c.h);
        EXPECT_EQ(city->check_slope_x(2, 1, 4, 4), c.x) << c.what;
        EXPECT_EQ(city->check_slope_y(2, 1, 4, 4), c.y) << c.what;
    }
    // One vertex off the ramp, at the far corner, breaks it.
    shape([](int x, int) { return 8.0f * float(x); });
    set_height(5, 5, 40.5f);
    EXPECT_FALSE(city->check_slope_x(2, 1, 4, 4));
}

TEST_F(CityTerrainTest, CanBuildAtFindsTheRoadSide) {
    shape([](int, int) { return 0.0f; });
    // A 4 x 4 site (3, 2)-(6, 5); each case lays its roads on a fresh map.
    struct Case {
        const char* what;
        std::initializer_list<std::pair<int16_t, int16_t>> roads;
        int8_t facing;
        bool ok;
    };
    const Case cases[] = {
        {"west and east", {{2, 2}, {7, 2}}, 6, true},
        {"north and east", {{7, 2}, {3, 1}}, 0, true},
        {"east", {{7, 2}}, 2, true},
        {"south", {{3, 6}}, 4, true},
        {"south, not under x1", {{5, 6}}, -1, false},
        {"none", {}, -1, false},
    };
    for (const Case& c : cases) {
        std::vector<int16_t> ids;
        for (auto [x, y] : c.roads) ids.push_back(occupier_array.add_road(id, x, y, straight));
        int8_t facing = -1;
        EXPECT_EQ(city->can_build_at(3, 2, 6, 5, &facing, 0), c.ok) << c.what;
        EXPECT_EQ(facing, c.facing) << c.what;
        for (int16_t road : ids) occupier_array.remove(road);
    }
    // A bridge is a road; a facing given skips the test.
    const int16_t bridge = occupier_array.add_bridge(id, 2, 2, straight);
    int8_t facing = -1;
    EXPECT_TRUE(city->can_build_at(3, 2, 6, 5, &facing, 0));
    EXPECT_EQ(facing, 6);
    occupier_array.remove(bridge);
    facing = 2;
    EXPECT_TRUE(city->can_build_at(3, 2, 6, 5, &facing, 0));
    EXPECT_EQ(facing, 2);
    // At the map's edges the neighbours outside are not looked at.
    facing = -1;
    EXPECT_FALSE(city->can_build_at(0, 0, 9, 7, &facing, 0));
}

TEST_F(CityTerrainTest, CanBuildAtRefusals) {
    shape([](int, int) { return 0.0f; });
    occupier_array.add_road(id, 2, 2, straight);
    auto build = [&](int16_t x1, int16_t y1, int16_t x2, int16_t y2, int16_t tolerance) {
        int8_t facing = 2;
        return city->can_build_at(x1, y1, x2, y2, &facing, tolerance);
    };
    EXPECT_FALSE(build(2, 2, 3, 3, 0));   // a road on it
    EXPECT_FALSE(build(8, 6, 10, 7, 0));  // past the east side
    EXPECT_FALSE(build(-1, 0, 1, 1, 0));
    EXPECT_FALSE(build(5, 5, 4, 5, 0));  // empty
    EXPECT_FALSE(build(-4, 0, -5, 0, 0));
    set_height(6, 4, 5);
    EXPECT_FALSE(build(5, 3, 6, 4, 4));
    EXPECT_TRUE(build(5, 3, 6, 4, 5));  // the map reader's tolerance
    // A flat, free site below 0 at its first corner.
    shape([](int, int) { return -0.5f; });
    EXPECT_FALSE(build(5, 3, 6, 4, 0));
    set_height(5, 3, 0);
    EXPECT_FALSE(build(5, 3, 6, 4, 0));  // not flat now
    EXPECT_TRUE(build(5, 3, 6, 4, 1));
}

}  // namespace
