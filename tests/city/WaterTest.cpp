// Water surfaces: their meshes in the cities' scenes, the two drifting
// layers and the level, the display toggle and the array's bookkeeping.
#include <gtest/gtest.h>

#include <cmath>
#include <new>
#include <vector>

#include "city/CityArray.h"
#include "city/scenery/WaterArray.h"
#include "city/scenery/WaterSys.h"
#include "core/data/GamePlayRes.h"
#include "engine/device/VertexCopy.h"
#include "engine/mesh/Material.h"
#include "engine/mesh/Plane.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneSector.h"
#include "engine/texture/Texture.h"
#include "engine/texture/TextureFixture.h"
#include "platform/system/Path.h"
#include "system/Sys.h"
#include "view/city/CityView.h"
#include "writers/ImageWriters.h"

namespace {

class WaterTest : public TextureFixture {
  protected:
    void SetUp() override {
        TextureFixture::SetUp();
        dir.write("TEXTURE/RiverWater.BMP", plat::make_bmp24(2, 2, std::vector<uint32_t>(4, 0xFF3060C0u)));
        plat::forget_path_cache();
        // A fresh system: display on, level 0.
        water_sys.~WaterSys();
        new (&water_sys) WaterSys();
        water_sys.init();
        water_sys.set_view_values();
        city = city_array.add_city(8, 8);
        sys.game_step = 0;
    }
    void TearDown() override {
        water_sys.deinit();
        water_array.deinit();
        city_array.deinit();
        sys.game_step = 0;
        TextureFixture::TearDown();
    }
    static WaterDesc desc(float x1, float y1, float x2, float y2, int columns, int rows) {
        return WaterDesc::river(WaterBox{x1, y1, 12, x2, y2, 12}, columns, rows);
    }
    int32_t built(int16_t in_city, const WaterDesc& d) {
        const int32_t id = water_sys.create_water(in_city, d);
        water_sys.create_meshes(in_city);
        return id;
    }
    static Plane* plane_of(int32_t id) {
        const Water* w = water_array.get(id);
        return w && w->sector ? w->sector->get_plane() : nullptr;
    }
    static const Vertex60* vertices_of(int32_t id) {
        return static_cast<const Vertex60*>(plane_of(id)->get_vertices());
    }
    int sectors(int16_t in_city) const { return city_array.get(in_city)->scene->get_sector_count(); }

    int16_t city = 0;
};

TEST_F(WaterTest, MeshesHoldFourVerticesAndTwoTrianglesACell) {
    const struct { int columns, rows; } grids[] = {{1, 1}, {3, 2}, {1, 7}, {32, 32}, {16383, 1}};
    for (const auto& g : grids) {
        const int32_t id = built(city, desc(0, 0, 3000, 2000, g.columns, g.rows));
        ASSERT_NE(id, 0) << g.columns << "x" << g.rows;
        Plane* p = plane_of(id);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->get_vertex_kind(), 2);
        EXPECT_EQ(p->get_vertex_count(), 4 * g.columns * g.rows);
        EXPECT_EQ(p->get_primitive_count(), 2 * g.columns * g.rows);
        // The last cell ends on the far corner exactly.
        const Vertex60& last = vertices_of(id)[p->get_vertex_count() - 1];
        EXPECT_EQ(last.position.x, 3000.0f);
        EXPECT_EQ(last.position.y, 2000.0f);
        water_sys.remove_water(id);
    }
    EXPECT_EQ(water_sys.get_built_count(), 0);
}

TEST_F(WaterTest, OneCellLaidOutWithItsMaterial) {
    const int32_t id = built(city, desc(512, 256, 1280, 1024, 1, 1));
    Plane* p = plane_of(id);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->render_category, Plane::water);
    EXPECT_TRUE(p->is_baked());
    ASSERT_EQ(p->get_material_count(), 1);
    const Material* m = p->get_material(0);
    ASSERT_NE(m->textures[0], nullptr);
    EXPECT_EQ(m->textures[1], m->textures[0]);
    EXPECT_EQ(m->render_mode, 1);
    EXPECT_EQ(m->texture_mode, 7);
    EXPECT_EQ(m->pass, 2);
    EXPECT_EQ(m->ambient, 0x80112032u);  // 17, 32, 50, 128 as 0xAARRGGBB

    const Vertex60* v = vertices_of(id);
    const float xs[4] = {512, 1280, 512, 1280}, ys[4] = {256, 256, 1024, 1024};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(v[i].position.x, xs[i]);
        EXPECT_EQ(v[i].position.y, ys[i]);
        EXPECT_EQ(v[i].position.z, 12.0f);
        EXPECT_EQ(v[i].normal.z, 1.0f);
        EXPECT_EQ(v[i].colour, 0x80112032u);
        // Layer 1: u along y over 1536, v along x over 1536 (window 0..1).
        EXPECT_FLOAT_EQ(v[i].uv[0][0], ys[i] / 1536.0f);
        EXPECT_FLOAT_EQ(v[i].uv[0][1], xs[i] / 1536.0f);
        // Layer 2: u from -0.5 along y over 1024, v from 1 down along x.
        EXPECT_FLOAT_EQ(v[i].uv[1][0], ys[i] / 1024.0f - 0.5f);
        EXPECT_FLOAT_EQ(v[i].uv[1][1], 1.0f - xs[i] / 1024.0f);
        EXPECT_EQ(v[i].uv[2][0], 0.0f);
        EXPECT_EQ(v[i].uv[3][1], 0.0f);
    }
    const uint16_t* t = p->get_indices();
    EXPECT_EQ(std::vector<uint16_t>(t, t + 6), (std::vector<uint16_t>{0, 1, 2, 2, 1, 3}));
    const BoundBox& box = water_array.get(id)->sector->get_box();
    EXPECT_EQ(box.min.x, 512.0f);
    EXPECT_EQ(box.max.y, 1024.0f);
}

TEST_F(WaterTest, ACornerOnATileEdgeStartsAtTheWindowsStart) {
    // 3072 is a whole number of tiles of both layers' sizes.
    const int32_t id = built(city, desc(3072, 3072, 3500, 3500, 2, 2));
    const Vertex60& v0 = vertices_of(id)[0];
    EXPECT_FLOAT_EQ(v0.uv[0][0], 0.0f);
    EXPECT_FLOAT_EQ(v0.uv[0][1], 0.0f);
    EXPECT_FLOAT_EQ(v0.uv[1][0], -0.5f);
    EXPECT_FLOAT_EQ(v0.uv[1][1], 1.0f);
}

TEST_F(WaterTest, GridsWithoutCellsOrBeyond16BitIndicesAreRefused) {
    const struct {
        int columns, rows;
    } bad[] = {{0, 1},     {1, 0},     {-3, 4},        {4, -3},         {0, 0},
               {128, 128}, {16384, 1}, {65536, 65536}, {-65536, -65536}};
    for (const auto& g : bad) {
        WaterDesc d = desc(0, 0, 100, 100, g.columns, g.rows);
        d.build_now = 1;
        EXPECT_EQ(water_sys.create_water(city, d), 0) << g.columns << "x" << g.rows;
    }
    EXPECT_EQ(water_array.size(), 0);
    EXPECT_EQ(city_array.get(city)->get_water_count(), 0);
    EXPECT_EQ(sectors(city), 0);
}

// The change of one coordinate, taken modulo whole tiles.
float moved(float before, float after) {
    const float d = after - before;
    return d - std::round(d);
}

TEST_F(WaterTest, OneSecondOfGameStepDriftsBothLayers) {
    const int32_t id = built(city, desc(100, 300, 2900, 1800, 4, 3));
    const Plane* p = plane_of(id);
    const std::vector<Vertex60> before(vertices_of(id), vertices_of(id) + p->get_vertex_count());
    sys.game_step = 1000;
    water_sys.scroll(city);
    const Vertex60* after = vertices_of(id);
    for (int i = 0; i < p->get_vertex_count(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(moved(before[size_t(i)].uv[0][0], after[i].uv[0][0]), 0.05f, 1e-5f);
        EXPECT_NEAR(moved(before[size_t(i)].uv[0][1], after[i].uv[0][1]), -0.05f, 1e-5f);
        EXPECT_NEAR(moved(before[size_t(i)].uv[1][0], after[i].uv[1][0]), -0.1f, 1e-5f);
        EXPECT_NEAR(moved(before[size_t(i)].uv[1][1], after[i].uv[1][1]), 0.1f, 1e-5f);
        EXPECT_EQ(after[i].position.z, 12.0f);
        // A cell's coordinates keep their spans and their first corner
        // stays within one tile.
        const int cell = i / 4 * 4;
        EXPECT_NEAR(after[i].uv[0][0] - after[cell].uv[0][0],
                    before[size_t(i)].uv[0][0] - before[size_t(cell)].uv[0][0], 1e-5f);
        EXPECT_GE(after[cell].uv[0][0], 0.0f);
        EXPECT_LE(after[cell].uv[0][0], 1.0f);
    }

    // At game speed 0 nothing drifts (a coordinate may only be brought back
    // by a whole tile, which looks the same).
    const std::vector<Vertex60> still(after, after + p->get_vertex_count());
    sys.game_step = 0;
    for (int frame = 0; frame < 5; ++frame) water_sys.scroll(city);
    for (int i = 0; i < p->get_vertex_count(); ++i)
        for (int j = 0; j < 2; ++j)
            for (int c = 0; c < 2; ++c)
                EXPECT_EQ(moved(still[size_t(i)].uv[j][c], vertices_of(id)[i].uv[j][c]), 0.0f);
}

TEST_F(WaterTest, ScrollAnimatesOnlyTheCityAskedForAndAllForZero) {
    const int16_t other = city_array.add_city(4, 4);
    const int32_t here = built(city, desc(0, 0, 500, 500, 1, 1));
    const int32_t there = built(other, desc(0, 0, 500, 500, 1, 1));
    const float here_u = vertices_of(here)[0].uv[0][0], there_u = vertices_of(there)[0].uv[0][0];
    sys.game_step = 1000;
    water_sys.scroll(city);
    EXPECT_NE(vertices_of(here)[0].uv[0][0], here_u);
    EXPECT_EQ(vertices_of(there)[0].uv[0][0], there_u);
    water_sys.scroll(0);
    EXPECT_NE(vertices_of(there)[0].uv[0][0], there_u);
}

TEST_F(WaterTest, TheLevelSwingsBetweenItsBounds) {
    water_sys.set_level(-0.25f, 0.25f, 0.1f);
    const int32_t id = built(city, desc(0, 0, 500, 500, 1, 1));
    // Past a bound the level stops on it and turns; reaching -0.25 by its
    // step is not past it, so the next step stops there once more.
    const float want[] = {0.1f, 0.2f, 0.25f, 0.15f, 0.05f, -0.05f, -0.15f, -0.25f, -0.25f, -0.15f};
    for (float level : want) {
        water_sys.scroll(city);
        EXPECT_NEAR(water_sys.get_level(), level, 1e-5f);
        EXPECT_NEAR(vertices_of(id)[3].position.z, 12.0f + level, 1e-4f);
    }
}

TEST_F(WaterTest, CreateMeshesBuildsOnlyTheMissingOnesOfTheCity) {
    const int16_t other = city_array.add_city(4, 4);
    const int32_t a = water_sys.create_water(city, desc(0, 0, 500, 500, 1, 1));
    const int32_t b = water_sys.create_water(other, desc(0, 0, 500, 500, 1, 1));
    const int32_t c = water_sys.create_water(city, desc(600, 0, 900, 500, 2, 1));
    EXPECT_EQ(water_sys.get_built_count(), 0);
    water_sys.create_meshes(city);
    EXPECT_NE(plane_of(a), nullptr);
    EXPECT_EQ(plane_of(b), nullptr);
    EXPECT_NE(plane_of(c), nullptr);
    EXPECT_EQ(water_sys.get_built_count(), 2);
    EXPECT_EQ(sectors(city), 2);
    const Plane* first = plane_of(a);
    water_sys.create_meshes(city);
    EXPECT_EQ(sectors(city), 2);
    EXPECT_EQ(plane_of(a), first);
    water_sys.create_meshes(other);
    EXPECT_EQ(water_sys.get_built_count(), 3);
    EXPECT_EQ(sectors(other), 1);

    // Not initialised, nothing is built; a surface made to be built now is,
    // while the display is on.
    water_sys.deinit();
    const int32_t d = water_sys.create_water(city, desc(0, 600, 500, 900, 1, 1));
    water_sys.create_meshes(city);
    EXPECT_EQ(plane_of(d), nullptr);
    WaterDesc now = desc(0, 600, 500, 900, 1, 1);
    now.build_now = 1;
    EXPECT_NE(plane_of(water_sys.create_water(city, now)), nullptr);
}

TEST_F(WaterTest, ToggleRemovesEveryMeshAndRebuildsTheGivenCitys) {
    const int16_t other = city_array.add_city(4, 4);
    const int32_t a = built(city, desc(0, 0, 500, 500, 1, 1));
    const int32_t b = built(other, desc(0, 0, 500, 500, 1, 1));
    EXPECT_FALSE(water_sys.toggle(city));
    EXPECT_FALSE(water_sys.is_enabled());
    EXPECT_EQ(plane_of(a), nullptr);
    EXPECT_EQ(plane_of(b), nullptr);
    EXPECT_EQ(sectors(city) + sectors(other), 0);
    EXPECT_EQ(water_sys.get_built_count(), 0);
    water_sys.create_meshes(city);  // off: nothing
    EXPECT_EQ(plane_of(a), nullptr);
    EXPECT_TRUE(water_sys.toggle(city));
    EXPECT_NE(plane_of(a), nullptr);
    EXPECT_EQ(plane_of(b), nullptr);
    EXPECT_EQ(water_array.size(), 2);
    // The display state outlives the system's end and start.
    water_sys.toggle(city);
    water_sys.deinit();
    water_sys.init();
    EXPECT_FALSE(water_sys.is_enabled());
}

TEST_F(WaterTest, RemovingSurfaces) {
    const int32_t a = built(city, desc(0, 0, 500, 500, 1, 1));
    const int32_t b = built(city, desc(0, 600, 500, 900, 1, 1));
    const int32_t c = water_sys.create_water(city, desc(0, 1000, 500, 1200, 1, 1));
    water_sys.remove_meshes(0);  // c was never built; a and b lose theirs
    EXPECT_EQ(water_sys.get_built_count(), 0);
    water_sys.create_meshes(city);
    ASSERT_EQ(water_sys.get_built_count(), 3);
    water_sys.remove_meshes(city);
    water_sys.create_meshes(city);
    City* cty = city_array.get(city);

    // Without a mesh a surface cannot be removed and stays.
    water_sys.remove_meshes(city);
    EXPECT_EQ(water_sys.remove_water(c), 0);
    EXPECT_FALSE(water_array.is_deleted(c));
    EXPECT_EQ(water_sys.remove_water(77), 0);
    water_sys.create_meshes(city);

    EXPECT_EQ(water_sys.remove_water(b), b);
    EXPECT_TRUE(water_array.is_deleted(b));
    ASSERT_EQ(cty->get_water_count(), 2);
    EXPECT_EQ(cty->get_water_id(1), a);
    EXPECT_EQ(cty->get_water_id(2), c);
    EXPECT_EQ(sectors(city), 2);
    EXPECT_EQ(water_sys.get_built_count(), 2);
    // The freed number comes back.
    EXPECT_EQ(water_sys.create_water(city, desc(0, 0, 10, 10, 1, 1)), b);

    water_sys.remove_water_by_plane(plane_of(c));
    EXPECT_TRUE(water_array.is_deleted(c));
    EXPECT_FALSE(water_array.is_deleted(a));
    water_sys.remove_water_by_plane(nullptr);
    EXPECT_FALSE(water_array.is_deleted(b));  // b has no mesh: no plane of its own
}

TEST_F(WaterTest, TheBuiltCountStaysTrueWhenScenesOrRecordsGoFirst) {
    // The city's scene goes with the meshes in it.
    const int16_t gone = city_array.add_city(4, 4);
    const int32_t a = built(gone, desc(0, 0, 500, 500, 1, 1));
    city_array.get(gone)->destroy_scene();
    EXPECT_EQ(water_array.get(a)->sector, nullptr);
    EXPECT_EQ(water_sys.get_built_count(), 0);

    // The records of a finished game go while their meshes are still in the
    // scene: the next game's surface is still built.
    built(city, desc(0, 0, 500, 500, 1, 1));
    water_array.deinit();
    EXPECT_EQ(water_sys.get_built_count(), 0);
    city_array.deinit();
    city = city_array.add_city(4, 4);
    const int32_t next = built(city, desc(0, 0, 500, 500, 1, 1));
    EXPECT_NE(plane_of(next), nullptr);
}

}  // namespace

namespace {

TEST_F(WaterTest, TheCityViewStartsStepsAndEndsTheWater) {
    water_sys.deinit();
    water_sys.set_layer_window(2, 0, 0, 1, 1);
    // The activation starts the economy.
    const char economy_text[] = "{ECONOMY}\n[DEFLI]6\n[MAXDI]2\n";
    if (!game_play_res.find_category("ECONOMY"))
        game_play_res.parse_text(economy_text, sizeof economy_text - 1);
    city_view.activate();
    EXPECT_TRUE(water_sys.is_initialised());
    EXPECT_FLOAT_EQ(water_sys.get_layer(2).span_v, -1.0f);
    EXPECT_FLOAT_EQ(water_sys.get_layer(1).tile_u, 1536.0f);
    EXPECT_FLOAT_EQ(water_sys.get_level_speed(), 0.0f);

    const int32_t id = water_sys.create_water(city, desc(0, 0, 500, 500, 1, 1));
    city_view.city_id = city;
    city_view.pre_render();
    ASSERT_NE(plane_of(id), nullptr);
    const float u = vertices_of(id)[0].uv[0][0];
    sys.game_step = 1000;
    city_view.process();
    EXPECT_NEAR(moved(u, vertices_of(id)[0].uv[0][0]), 0.05f, 1e-5f);

    city_view.deactivate(false);
    EXPECT_FALSE(water_sys.is_initialised());
    EXPECT_EQ(plane_of(id), nullptr);
    // The water's sector is gone; the drawing passes' grid blocks stay.
    EXPECT_EQ(sectors(city), city_array.get(city)->terrain_sector_count);
    city_view.city_id = 0;
}

}  // namespace
