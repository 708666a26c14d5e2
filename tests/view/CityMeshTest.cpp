// The city's land and road meshes: one per grid block, land quads with
// their blend masks and tiled coordinates, none under roads and restaurants,
// black ones under bridges, road pieces whole or cell by cell, the ground
// under a restaurant, and the meshes dropped by the view's refresh.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "ViewFixture.h"
#include "city/BuildingFixture.h"
#include "city/roads/Road.h"
#include "city/roads/RoadRes.h"
#include "engine/mesh/Material.h"
#include "engine/mesh/Plane.h"
#include "engine/scene/SceneSector.h"
#include "game/world/LandTexRes.h"
#include "interior/FloorArray.h"
#include "view/city/CityView.h"

namespace {

using namespace building_test;

struct V {
    float p[3];
    float n[3];
    uint32_t colour;
    float lu, lv, mu, mv;
    float unused[4];
};
static_assert(sizeof(V) == 60);

constexpr float a = 1.0f / 512, b = 255.0f / 512, c = 257.0f / 512, d = 511.0f / 512;

class CityMeshTest : public BuildingFixture {
  protected:
    void SetUp() override {
        BuildingFixture::SetUp();
        folder->write("RESOURCE/LAND_T.DBF", writers::land_texture_table()
                                                 .row(writers::land_texture_row("GRASS", 0, 0, 63, 63))
                                                 .row(writers::land_texture_row("SAND", 64, 0, 127, 63))
                                                 .bytes());
        land_tex_res.init();
        city_view = CityView();
    }
    void TearDown() override {
        viewtest::release_city_actors();
        floor_array.delete_all();
        land_tex_res.deinit();
        BuildingFixture::TearDown();
    }
    City* small_city(int16_t w, int16_t h) { return city_array.get(city_array.add_city(w, h, 0)); }
    static void build(City& city) {
        city_view.build_city_sector_grid(city);
        city_view.build_city_meshes(city);
    }
    static Plane* mesh_of(const City& city, int i) {
        return static_cast<SceneSector*>(city.terrain_sectors[i])->get_plane();
    }
    static std::vector<V> vertices(const Plane* mesh) {
        int stride = 0;
        const auto* p = static_cast<const uint8_t*>(mesh->get_vertices(&stride));
        std::vector<V> out(size_t(mesh->get_vertex_count()));
        for (size_t i = 0; i < out.size(); ++i) std::memcpy(&out[i], p + i * size_t(stride), sizeof(V));
        return out;
    }
    // The material of each quad (its first triangle), in the order added.
    static std::vector<int> quad_materials(const Plane* mesh) {
        std::vector<int> out;
        const uint16_t* materials = mesh->get_primitive_materials();
        for (int t = 0; t < mesh->get_primitive_count(); t += 2) out.push_back(materials[t]);
        return out;
    }
    static void expect_mask(const V* q, const float (&uv)[4][2], const char* what) {
        for (int k = 0; k < 4; ++k) {
            EXPECT_FLOAT_EQ(q[k].mu, uv[k][0]) << what << " corner " << k;
            EXPECT_FLOAT_EQ(q[k].mv, uv[k][1]) << what << " corner " << k;
        }
    }
};

TEST_F(CityMeshTest, OneTextureOnEveryCornerGivesOneOpaqueQuadOnTheMasksCentre) {
    City* one = small_city(1, 1);
    build(*one);
    Plane* mesh = mesh_of(*one, 0);
    ASSERT_NE(mesh, nullptr);
    EXPECT_EQ(mesh->get_vertex_kind(), 2);
    EXPECT_EQ(mesh->render_category, Plane::road);
    const std::vector<V> v = vertices(mesh);
    ASSERT_EQ(v.size(), 4u);
    expect_mask(v.data(), {{0.49f, 0.49f}, {0.49f, 0.51f}, {0.51f, 0.49f}, {0.51f, 0.51f}}, "centre");
    // Two road materials, then the land's: texture mode 6, filter 2, opaque.
    ASSERT_EQ(mesh->get_material_count(), 3);
    const Material& m = *mesh->get_material(2);
    EXPECT_EQ(m.texture_mode, 6);
    EXPECT_EQ(m.filter_mode, 2);
    EXPECT_EQ(m.render_mode, 0);
    EXPECT_EQ(m.pass, 1);
    EXPECT_EQ(quad_materials(mesh), std::vector<int>{2});
    // Corners (x, y), (x + 1, y), (x, y + 1), (x + 1, y + 1); white.
    EXPECT_FLOAT_EQ(v[1].p[0], 256);
    EXPECT_FLOAT_EQ(v[2].p[1], 256);
    EXPECT_EQ(v[0].colour, 0xFFFFFFFFu);
    // GRASS 0..63 of a 64-texel image, tiled every 4 cells: the image's
    // horizontal axis along the city's y.
    EXPECT_FLOAT_EQ(v[0].lu, 0.5f / 64);
    EXPECT_FLOAT_EQ(v[0].lv, 0.5f / 64);
    EXPECT_FLOAT_EQ(v[1].lv, 0.5f / 64 + 63.0f / 64 * 0.25f);
    EXPECT_FLOAT_EQ(v[2].lu, 0.5f / 64 + 63.0f / 64 * 0.25f);
    EXPECT_FLOAT_EQ(v[1].lu, 0.5f / 64);
}

TEST_F(CityMeshTest, CornerTexturesGiveOneQuadPerTextureWithItsMask) {
    struct Case {
        const char* what;
        uint8_t base[4];
        int quads;
        float first[4][2], second[4][2];
    };
    const Case cases[] = {
        {"A A B B", {1, 1, 2, 2}, 2, {{c, c}, {c, d}, {d, c}, {d, d}}, {{d, d}, {d, c}, {c, d}, {c, c}}},
        {"A B A B", {1, 2, 1, 2}, 2, {{c, d}, {d, d}, {c, c}, {d, c}}, {{d, c}, {c, c}, {d, d}, {c, d}}},
        {"A B B A", {1, 2, 2, 1}, 2, {{a, a}, {a, b}, {b, a}, {b, b}}, {{b, a}, {a, a}, {b, b}, {a, b}}},
        {"A A A B", {1, 1, 1, 2}, 2, {{b, d}, {b, c}, {a, d}, {a, c}}, {{d, a}, {c, a}, {d, b}, {c, b}}},
        {"B A A A", {2, 1, 1, 1}, 2, {{c, b}, {d, b}, {c, a}, {d, a}}, {{a, c}, {a, d}, {b, c}, {b, d}}},
    };
    for (const Case& k : cases) {
        City* one = small_city(1, 1);
        const int xs[4] = {0, 1, 0, 1}, ys[4] = {0, 0, 1, 1};
        for (int i = 0; i < 4; ++i) one->get_vertex(int16_t(xs[i]), int16_t(ys[i]))->land_texture = k.base[i];
        build(*one);
        Plane* mesh = mesh_of(*one, 0);
        const std::vector<V> v = vertices(mesh);
        ASSERT_EQ(int(v.size()), 4 * k.quads) << k.what;
        expect_mask(&v[0], k.first, k.what);
        expect_mask(&v[4], k.second, k.what);
        // The first quad opaque, the second blended over it.
        const std::vector<int> materials = quad_materials(mesh);
        const Material& first = *mesh->get_material(materials[0]);
        const Material& second = *mesh->get_material(materials[1]);
        EXPECT_EQ(first.pass, 1) << k.what;
        EXPECT_EQ(second.render_mode, 1) << k.what;
        EXPECT_EQ(second.pass, 2) << k.what;
        EXPECT_EQ(second.texture_mode, 6) << k.what;
        EXPECT_EQ(second.filter_mode, 2) << k.what;
    }
}

TEST_F(CityMeshTest, AnOverlayBlendsWithItsCornerAlpha) {
    City* one = small_city(1, 1);
    // Overlay 2 on corners 0 and 1; only corner 1 shows it.
    for (int x = 0; x <= 1; ++x) one->get_vertex(int16_t(x), 0)->overlay_texture = 2;
    one->get_vertex(1, 0)->overlay_alpha = 100;
    build(*one);
    const std::vector<V> v = vertices(mesh_of(*one, 0));
    ASSERT_EQ(v.size(), 8u);
    expect_mask(&v[4], {{c, c}, {c, d}, {d, c}, {d, d}}, "overlay on 0, 1");
    EXPECT_EQ(v[4].colour >> 24, 100u);
    EXPECT_EQ(v[7].colour >> 24, 100u);
}

TEST_F(CityMeshTest, RoadsAndRestaurantsHaveNoLandAndBridgesBlackLand) {
    road_res.init();
    occupier_array.add_road(city_id, 0, 0, 0x140010);
    occupier_array.add_bridge(city_id, 1, 0, 0x140010);
    add_firm(4, 4, 0, rest_3x2, 1, 1, 0);
    uint8_t land[8];
    city_view.get_cell_land(*city, 0, 0, land);
    EXPECT_EQ(land[0], 0);
    city_view.get_cell_land(*city, 5, 5, land);
    EXPECT_EQ(land[0], 0);
    city_view.get_cell_land(*city, 1, 0, land);
    EXPECT_EQ(land[0], 1);
    build(*city);
    const std::vector<V> v = vertices(mesh_of(*city, 0));
    int black_land = 0, land_at_road = 0, ground = 0;
    for (size_t q = 0; q < v.size(); q += 4) {
        const float x = v[q].p[0], y = v[q].p[1];
        if (x == 0 && y == 0 && v[q].mu != 0) ++land_at_road;
        if (x == 256 && y == 0 && v[q].mu != 0 && (v[q].colour & 0xFFFFFF) == 0) ++black_land;
        if (x == 4 * 256 - 10 && y == 4 * 256 - 10) {
            ++ground;
            // To the far corner of the footprint, 1.5 under the ground.
            EXPECT_FLOAT_EQ(v[q + 3].p[0], 7 * 256 + 10);
            EXPECT_FLOAT_EQ(v[q + 3].p[1], 6 * 256 + 10);
            EXPECT_FLOAT_EQ(v[q].p[2], -1.5f);
            EXPECT_FLOAT_EQ(v[q + 3].lu, 0.001f);
        }
    }
    EXPECT_EQ(land_at_road, 0);
    EXPECT_EQ(black_land, 1);
    EXPECT_EQ(ground, 1);
    // Land quads of the firm's cells: none.
    for (size_t q = 0; q < v.size(); q += 4)
        if (v[q].p[0] == 5 * 256 && v[q].p[1] == 5 * 256) ADD_FAILURE() << "land under the restaurant";
    road_res.deinit();
}

TEST_F(CityMeshTest, ATwoByTwoRoadIsOneQuadOnFlatGroundAndFourOnUneven) {
    road_res.init();
    // Code 0x23: atlas texels 384..511 x 0..127, rotation 1.
    Road* road = occupier_array.get(occupier_array.add_road(city_id, 2, 2, 0x23))->as_road();
    ASSERT_NE(road, nullptr);
    auto road_quads = [&] {
        std::vector<V> out;
        const Plane* mesh = mesh_of(*city, 0);
        const std::vector<V> v = vertices(mesh);
        const uint16_t* materials = mesh->get_primitive_materials();
        const uint16_t* indices = mesh->get_indices();
        for (int t = 0; t < mesh->get_primitive_count(); t += 2)
            if (materials[t] == 0) {
                const int first = indices[3 * t];
                for (int k = 0; k < 4; ++k) out.push_back(v[size_t(first + k)]);
            }
        return out;
    };
    const float l = 385.5f / 1024, r = 509.5f / 1024, t = 1.5f / 512, bo = 125.5f / 512;

    build(*city);
    std::vector<V> q = road_quads();
    ASSERT_EQ(q.size(), 4u);
    EXPECT_FLOAT_EQ(q[0].p[0], 512);
    EXPECT_FLOAT_EQ(q[3].p[0], 1024);
    EXPECT_FLOAT_EQ(q[3].p[1], 1024);
    // Rotation 1: corner factors (1, 0), (0, 0), (1, 1), (0, 1).
    EXPECT_FLOAT_EQ(q[0].lu, r);
    EXPECT_FLOAT_EQ(q[0].lv, t);
    EXPECT_FLOAT_EQ(q[1].lu, l);
    EXPECT_FLOAT_EQ(q[2].lv, bo);
    EXPECT_EQ(q[0].colour, 0xFFFFFFFFu);

    // The middle vertex raised: four quads, each a quarter, at the heights.
    city->get_vertex(3, 3)->height = 20;
    city_view.drop_city_meshes(*city);
    build(*city);
    q = road_quads();
    ASSERT_EQ(q.size(), 16u);
    const float mid_u = (l + r) / 2, mid_v = (t + bo) / 2;
    // Cell (2, 2): o_u = 2 - 0 - 1 = 1, o_v = 0.
    EXPECT_FLOAT_EQ(q[0].p[0], 512);
    EXPECT_FLOAT_EQ(q[3].p[0], 768);
    EXPECT_FLOAT_EQ(q[3].p[2], 20);
    EXPECT_NEAR(q[0].lu, r, 1e-6);
    EXPECT_NEAR(q[0].lv, t, 1e-6);
    EXPECT_NEAR(q[3].lu, mid_u, 1e-6);
    EXPECT_NEAR(q[3].lv, mid_v, 1e-6);

    // While the terrain tools run every cell follows its own corners, and
    // a selected road shows red.
    city->get_vertex(3, 3)->height = 0;
    city_view.edit_display = 0;
    road->editor_mark = 1;
    city_view.drop_city_meshes(*city);
    build(*city);
    q = road_quads();
    EXPECT_EQ(q.size(), 16u);
    EXPECT_EQ(q[0].colour, 0xFFFF0000u);
    road_res.deinit();
}

TEST_F(CityMeshTest, EachBlockHasItsOwnMeshBuiltOnceAndDroppedByTheRefresh) {
    City* wide = small_city(20, 3);
    city_view.set_city(wide->id);
    build(*wide);
    ASSERT_EQ(wide->terrain_sector_count, 2);
    for (int i = 0; i < 2; ++i) {
        const std::vector<V> v = vertices(mesh_of(*wide, i));
        EXPECT_EQ(v.size(), size_t(4 * 3 * (i == 0 ? 14 : 6)));
        float low = 1e9f, high = -1e9f;
        for (const V& x : v) {
            low = std::min(low, x.p[0]);
            high = std::max(high, x.p[0]);
        }
        EXPECT_FLOAT_EQ(low, i == 0 ? 0 : 14 * 256);
        EXPECT_FLOAT_EQ(high, i == 0 ? 14 * 256 : 20 * 256);
    }
    Plane* first = mesh_of(*wide, 0);
    city_view.build_city_meshes(*wide);
    EXPECT_EQ(mesh_of(*wide, 0), first);
    city_view.refresh_view_data(0x10);
    EXPECT_EQ(mesh_of(*wide, 0), nullptr);
    EXPECT_EQ(mesh_of(*wide, 1), nullptr);
    city_view.build_city_meshes(*wide);
    EXPECT_NE(mesh_of(*wide, 0), nullptr);
}

}  // namespace
