// The city scene's sectors: the grid of 14-cell blocks with their boxes,
// the grid lookup, the sectors grown around fixed actors, the shown floor's
// sector with its own lights at the restaurant's light level, and freeing.
#include <gtest/gtest.h>

#include <limits>

#include "ViewFixture.h"
#include "city/BuildingFixture.h"
#include "city/roads/Road.h"
#include "engine/device/Light.h"
#include "engine/mesh/Plane.h"
#include "engine/model/Actor.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneSector.h"
#include "interior/Floor.h"
#include "interior/FloorArray.h"
#include "view/city/CityView.h"

namespace {

using namespace building_test;

class CitySectorTest : public BuildingFixture {
  protected:
    void SetUp() override {
        BuildingFixture::SetUp();
        city_view = CityView();
        model = viewtest::ground_square(20);
    }
    void TearDown() override {
        viewtest::release_city_actors();
        floor_array.delete_all();
        BuildingFixture::TearDown();
        delete model;
    }
    City* make_city(int16_t w, int16_t h) {
        City* c = city_array.get(city_array.add_city(w, h, 0));
        for (int y = 0; y <= h; ++y)
            for (int x = 0; x <= w; ++x) c->get_vertex(int16_t(x), int16_t(y))->height = float(x + y);
        return c;
    }
    Actor* actor_at(float x, float y, float z = 0) {
        Actor* a = city_view.actor_list.get(city_view.actor_list.add(model, true));
        a->set_position_xyz(x, y, z);
        return a;
    }
    static SceneSector* grid(const City& c, int i) { return static_cast<SceneSector*>(c.terrain_sectors[i]); }

    ActorDef* model = nullptr;
};

TEST_F(CitySectorTest, TheGridHasOneBlockPer14CellsAndEachBoxReachesBeyondIt) {
    struct Case {
        int16_t w, h;
        int columns, rows;
    };
    for (const Case& c : {Case{14, 14, 1, 1}, Case{15, 5, 2, 1}, Case{20, 29, 2, 3}, Case{1, 1, 1, 1}}) {
        City* city = make_city(c.w, c.h);
        EXPECT_EQ(city_view.build_city_sector_grid(*city), city);
        EXPECT_EQ(city->terrain_sector_count, c.columns * c.rows) << c.w << " x " << c.h;
        EXPECT_EQ(city->scene->get_sector_count(), c.columns * c.rows);
        // Once per city.
        city_view.build_city_sector_grid(*city);
        EXPECT_EQ(city->scene->get_sector_count(), c.columns * c.rows);
    }

    // 15 x 5: the second column is one cell wide, cell 14.
    City* city = make_city(15, 5);
    city_view.build_city_sector_grid(*city);
    const BoundBox& first = grid(*city, 0)->get_box();
    const BoundBox& second = grid(*city, 1)->get_box();
    EXPECT_FLOAT_EQ(first.min.x, -256);
    EXPECT_FLOAT_EQ(first.max.x, 256 * (13 + 4) + 256);
    EXPECT_FLOAT_EQ(second.min.x, 14 * 256 - 256);
    EXPECT_FLOAT_EQ(second.max.x, 256 * (14 + 4) + 256);
    EXPECT_FLOAT_EQ(second.max.y, 256 * (4 + 4) + 256);
    // Heights x + y: the block's corners 14..15 x 0..5.
    EXPECT_FLOAT_EQ(second.min.z, 14);
    EXPECT_FLOAT_EQ(second.max.z, 20 + 80);
}

TEST_F(CitySectorTest, ABridgeOverABlockWidensItsHeights) {
    Road* bridge = occupier_array.get(occupier_array.add_bridge(city_id, 2, 2, 0x23))->as_road();
    ASSERT_NE(bridge, nullptr);
    bridge->as_bridge()->set_corner_heights(-50, 10, 10, 300);
    city_view.build_city_sector_grid(*city);
    EXPECT_FLOAT_EQ(grid(*city, 0)->get_box().min.z, -50);
    EXPECT_FLOAT_EQ(grid(*city, 0)->get_box().max.z, 300 + 80);
    // The block beyond column 14 does not hold it.
    EXPECT_FLOAT_EQ(grid(*city, 1)->get_box().min.z, 0);
}

TEST_F(CitySectorTest, TheGridSectorOfAnActorIsTheBlockUnderItKeptInTheCity) {
    City* c = make_city(30, 20);
    city_view.build_city_sector_grid(*c);
    struct Case {
        float x, y;
        int entry;
    };
    // 3 columns, 2 rows.
    for (const Case& k : {Case{10, 10, 0}, Case{14 * 256 + 1, 10, 1}, Case{29 * 256 + 100, 15 * 256, 5},
                          Case{-900, -900, 0}, Case{99999, 99999, 5}, Case{100, 14 * 256, 3}}) {
        Actor* a = actor_at(k.x, k.y);
        EXPECT_EQ(city_view.find_city_sector(*c, a, true), grid(*c, k.entry)) << k.x << ", " << k.y;
    }
}

// A damaged map can place a decoration anywhere, or at no number at all:
// the grid holds it in a block at its edge, and a grown sector keeps its
// terrain height where the box has no cell.
TEST_F(CitySectorTest, ActorsAtNoNumberOrFarOutsideTheCityStillFindASector) {
    City* c = make_city(30, 20);
    city_view.build_city_sector_grid(*c);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        float x, y;
        int entry;
    };
    for (const Case& k : {Case{nan, nan, 0}, Case{1e30f, -1e30f, 2}, Case{-1e30f, 1e30f, 3}}) {
        Actor* a = actor_at(k.x, k.y);
        EXPECT_EQ(city_view.find_city_sector(*c, a, true), grid(*c, k.entry)) << k.x << ", " << k.y;
        EXPECT_NE(city_view.find_city_sector(*c, a, false), nullptr) << k.x << ", " << k.y;
    }
}

TEST_F(CitySectorTest, NeighboursShareAGrownSectorAndAFarOneGetsItsOwn) {
    Actor* a = actor_at(1000, 1000, 10);
    SceneSector* s = city_view.find_city_sector(*city, a, false);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(city->object_sector_count, 1);
    s->add_actor(a);
    const BoundBox made = s->get_box();
    // The cube around the sphere (radius 30), its low z on the terrain.
    EXPECT_FLOAT_EQ(made.min.x, 970);
    EXPECT_FLOAT_EQ(made.max.x, 1030);
    EXPECT_FLOAT_EQ(made.max.z, 40);
    EXPECT_FLOAT_EQ(made.min.z, 0);

    // A neighbour grows it.
    Actor* b = actor_at(1100, 1000, 10);
    EXPECT_EQ(city_view.find_city_sector(*city, b, false), s);
    EXPECT_EQ(city->object_sector_count, 1);
    EXPECT_FLOAT_EQ(s->get_box().max.x, 1130);
    EXPECT_FLOAT_EQ(s->get_box().min.x, 970);
    // Growing keeps what the sector holds.
    EXPECT_EQ(s->get_first_actor(), a);

    // One inside it changes nothing.
    const BoundBox grown = s->get_box();
    Actor* inside = actor_at(1050, 1000, 0);
    EXPECT_EQ(city_view.find_city_sector(*city, inside, false), s);
    EXPECT_FLOAT_EQ(s->get_box().min.x, grown.min.x);
    EXPECT_FLOAT_EQ(s->get_box().max.x, grown.max.x);
    EXPECT_FLOAT_EQ(s->get_box().min.z, grown.min.z);

    // One too far for the 3635.2 limit gets a sector of its own.
    Actor* far = actor_at(1000 + 3700, 1000, 10);
    SceneSector* other = city_view.find_city_sector(*city, far, false);
    EXPECT_NE(other, s);
    EXPECT_EQ(city->object_sector_count, 2);
}

TEST_F(CitySectorTest, TheCheapestGrowthWinsAndTheTreeIsRebuilt) {
    Actor* a = actor_at(500, 500, 10);
    SceneSector* near = city_view.find_city_sector(*city, a, false);
    Actor* b = actor_at(3000, 500, 10);
    // 2500 apart but within 3635.2: it grows the first sector.
    EXPECT_EQ(city_view.find_city_sector(*city, b, false), near);
    Actor* c = actor_at(6500, 500, 10);
    SceneSector* third = city_view.find_city_sector(*city, c, false);
    ASSERT_NE(third, near);
    city->scene->build_sector_tree();
    ASSERT_NE(city->scene->get_sector_tree(), nullptr);
    // Between both, nearer the third: growing it costs less.
    Actor* d = actor_at(5500, 500, 10);
    EXPECT_EQ(city_view.find_city_sector(*city, d, false), third);
    EXPECT_EQ(city->scene->get_sector_tree(), nullptr);
}

TEST_F(CitySectorTest, FreeingReleasesTheActorsAndBothLists) {
    city_view.build_city_sector_grid(*city);
    Actor* moving = actor_at(300, 300);
    const int moving_number = moving->get_list_number();
    city_view.find_city_sector(*city, moving, true)->add_actor(moving);
    Actor* fixed = actor_at(600, 600);
    const int fixed_number = fixed->get_list_number();
    city_view.find_city_sector(*city, fixed, false)->add_actor(fixed);
    city_view.free_city_sectors(*city);
    EXPECT_EQ(city->terrain_sector_count, 0);
    EXPECT_EQ(city->object_sector_count, 0);
    EXPECT_EQ(city->terrain_sectors, nullptr);
    EXPECT_EQ(city->scene->get_sector_count(), 0);
    EXPECT_EQ(city_view.actor_list.get(moving_number), nullptr);
    EXPECT_EQ(city_view.actor_list.get(fixed_number), nullptr);
    // Built anew afterwards.
    city_view.build_city_sector_grid(*city);
    EXPECT_EQ(city->terrain_sector_count, 2);
}

TEST_F(CitySectorTest, TheShownFloorIsLitByItsOwnLightsAtTheRestaurantsLevel) {
    Firm* firm = add_firm(2, 3, 0, rest_3x2, 2, 1, 0);
    Floor* floor = firm->get_floor(1);
    ASSERT_NE(floor, nullptr);
    firm->set_light_level(0.5f);
    city_view.build_floor_sectors(*firm, *floor);
    auto* s = static_cast<SceneSector*>(floor->sector);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->get_light_group(), CityView::own_light_group);
    ASSERT_EQ(s->get_light_count(), 2);
    for (int i = 0; i < 2; ++i) {
        const Light& l = *s->get_light(i);
        EXPECT_EQ(l.get_kind(), Light::AMBIENT);
        EXPECT_EQ(l.settings.colour.red, 165);
        EXPECT_EQ(l.settings.colour.alpha, 165);
        EXPECT_FLOAT_EQ(l.settings.intensity, 0.5f);
        EXPECT_EQ(l.settings.enabled, 1) << i;
        // The second reaches the storey's mesh only, through its colours.
        EXPECT_EQ(l.is_baked(), i == 1) << i;
    }
    // The box is the floor's, 20 units beyond it, through its matrix.
    float low[3] = {-20, -20, -20};
    float high[3] = {16.0f * float(floor->get_width() + 1) + 20, 16.0f * float(floor->get_height() + 1) + 20,
                     180};
    float out_low[3], out_high[3];
    floor->transform_box(low, high, out_low, out_high);
    EXPECT_FLOAT_EQ(s->get_box().min.x, out_low[0]);
    EXPECT_FLOAT_EQ(s->get_box().max.y, out_high[1]);

    // A mesh of the sector takes the baked light into its colours.
    auto* mesh = new Plane(1, 0);
    mesh->create(0, 0, 0, 1);
    mesh->add_vertices(1);
    s->set_plane(mesh);
    s->bake_lights(mesh, 0xFF000000u);
    const auto red = [mesh] {
        int stride = 0;
        const auto* v = static_cast<const uint8_t*>(mesh->get_vertices(&stride));
        return int(v[24 + 2]);
    };
    EXPECT_EQ(red(), 82) << "165 at half the light";

    // Built once; the light level follows the restaurant's, on the mesh too.
    city_view.build_floor_sectors(*firm, *floor);
    EXPECT_EQ(floor->sector, s);
    firm->set_light_level(0.8f);
    EXPECT_FLOAT_EQ(s->get_light(0)->settings.intensity, 0.8f);
    EXPECT_FLOAT_EQ(s->get_light(1)->settings.intensity, 0.8f);
    EXPECT_EQ(red(), 132);

    // Its actors go with it.
    Actor* a = actor_at(600, 900);
    const int number = a->get_list_number();
    s->add_actor(a);
    const int sectors = city->scene->get_sector_count();
    city_view.free_floor_sectors();
    EXPECT_EQ(floor->sector, nullptr);
    EXPECT_EQ(city->scene->get_sector_count(), sectors - 1);
    EXPECT_EQ(city_view.actor_list.get(number), nullptr);
}

TEST_F(CitySectorTest, ARoomSectorIsTheRoomsOrElseTheShownFloors) {
    Firm* firm = add_firm(2, 3, 0, rest_3x2, 2, 1, 0);
    Floor* floor = firm->get_floor(1);
    city_view.set_city(city_id);
    city_view.floor_id = floor->id;
    city_view.build_floor_sectors(*firm, *floor);
    EXPECT_EQ(city_view.get_room_sector(0), floor->sector);
    EXPECT_EQ(city_view.get_room_sector(77), floor->sector);
    city_view.refresh_view_data(8);
    EXPECT_EQ(floor->sector, nullptr);
    EXPECT_EQ(city_view.get_room_sector(0), nullptr);
}

}  // namespace
