// The city view's actor hooks: windows take the day look from 7:00 and the
// night look from 18:00 after their delays, a closed restaurant's stay
// dark; a car's body follows the terrain and its signal lights get their
// billboards.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "city/City.h"
#include "city/CityArray.h"
#include "city/buildings/Building.h"
#include "engine/mesh/Material.h"
#include "engine/mesh/Plane.h"
#include "engine/model/Actor.h"
#include "engine/model/ActorDef.h"
#include "engine/particle/Billboard.h"
#include "engine/texture/Texture.h"
#include "engine/texture/TextureFixture.h"
#include "firm/Firm.h"
#include "game/calendar/GameClock.h"
#include "platform/system/Path.h"
#include "unit/streets/Car.h"
#include "view/city/CityView.h"
#include "writers/ImageWriters.h"

namespace {

// Materials: two windows (building textures), a sign (another texture).
constexpr const char* texture_names[] = {"WALL01", "RES02", "SIGN"};
constexpr int window_a = 0, window_b = 1, sign = 2;

class CityActorHooksTest : public TextureFixture {
  protected:
    void SetUp() override {
        TextureFixture::SetUp();
        for (const char* name : texture_names)
            dir.write(std::string("TEXTURE/") + name + ".BMP",
                      plat::make_bmp24(2, 2, {0xFF808080u, 0xFF808080u, 0xFF808080u, 0xFF808080u}));
        plat::forget_path_cache();
        saved_minute = game_clock.minute;
    }
    void TearDown() override {
        for (Building* b : {static_cast<Building*>(&house), static_cast<Building*>(&restaurant)}) {
            b->window_lights = nullptr;
            b->window_light_count = 0;
        }
        // The city's sectors let go of their actors before the actors go.
        city_array.deinit();
        city_view.actor_list.deinit();
        models.clear();
        game_clock.minute = saved_minute;
        plat::forget_path_cache();
        TextureFixture::TearDown();
    }
    // An actor of a mesh with the three materials, all drawn as kind 1.
    Actor* windowed_actor() {
        auto* mesh = new Plane(1, 0);
        mesh->create(0, 0, 0, 1);
        mesh->add_materials(3);
        for (int i = 0; i < 3; ++i) {
            Material* m = mesh->get_material(i);
            Texture* t = texture_array.get_texture(texture_names[i], Texture::kind_2d);
            m->set_texture(0, t);
            if (t) texture_array.release_texture(t);
            m->render_mode = 1;
            m->texture_mode = 0x1234;
        }
        return city_view.actor_list.get(city_view.actor_list.add(model_of(mesh), true));
    }
    // A model of the mesh, freed after the actors.
    ActorDef* model_of(Plane* mesh) {
        models.push_back(std::make_unique<ActorDef>());
        const float bounds[4] = {0, 0, 0, 10};
        models.back()->create_from_plane(mesh, bounds);
        return models.back().get();
    }
    static int32_t look(const Actor* a, int material) {
        return a->get_mesh()->get_material(material)->texture_mode;
    }
    void at_hour(float h) { game_clock.minute = h * 60.0f; }

    Building house;
    Firm restaurant;
    int16_t delays[2] = {30, 400};
    float saved_minute = 0;
    std::vector<std::unique_ptr<ActorDef>> models;
};

TEST_F(CityActorHooksTest, ABuildingsWindowsFollowTheHourAndTheUpgradesDelay) {
    Actor* a = windowed_actor();
    ASSERT_NE(a->get_mesh()->get_material(window_a)->textures[0], nullptr);
    house.window_lights = delays;
    house.window_light_count = 2;
    struct Case {
        float hour;
        int upgrade;
        int32_t window, other;  // the windows' and the sign's look afterwards
    } cases[] = {
        {7.25f, 1, 0x1234, 0x1234},                               // 15 min: before its 30
        {7.75f, 1, CityView::window_day, 0x1234},                 // after it
        {15.0f, 1, CityView::window_day, 0x1234},                 // afternoon: no change
        {18.25f, 1, CityView::window_day, 0x1234},                // before its 30: kept
        {19.0f, 1, CityView::window_day, CityView::window_day},   // no restaurant: day look
        {6.99f, 2, CityView::window_day, CityView::window_day},   // 400: before 7 all go
        {12.99f, 2, CityView::window_day, CityView::window_day},  // 400 min never comes by 13:00
    };
    for (const Case& c : cases) {
        at_hour(c.hour);
        city_view.update_window_lights(a, nullptr, &house, c.upgrade, nullptr);
        EXPECT_EQ(look(a, window_a), c.window) << c.hour;
        EXPECT_EQ(look(a, window_b), c.window) << c.hour;
        EXPECT_EQ(look(a, sign), c.other) << c.hour;
    }
}

TEST_F(CityActorHooksTest, AnOpenRestaurantLightsItsWindowsAtNightAndAClosedOneDoesNot) {
    Actor* a = windowed_actor();
    restaurant.window_lights = delays;
    restaurant.window_light_count = 2;
    at_hour(6.98f);
    restaurant.set_closing_state(0);
    city_view.update_window_lights(a, nullptr, &restaurant, 1, nullptr);
    EXPECT_EQ(look(a, window_a), CityView::window_night) << "6:59: every delayed window is lit";
    EXPECT_EQ(look(a, sign), CityView::window_day);
    restaurant.set_closing_state(2);
    city_view.update_window_lights(a, nullptr, &restaurant, 2, nullptr);
    EXPECT_EQ(look(a, window_a), CityView::window_day) << "closed: dark at night";

    restaurant.set_closing_state(0);
    at_hour(10.0f);
    city_view.update_window_lights(a, nullptr, &restaurant, 2, nullptr);
    EXPECT_EQ(look(a, window_a), CityView::window_day) << "from the night before";
    at_hour(6.98f);
    city_view.update_window_lights(a, nullptr, &restaurant, 2, nullptr);
    at_hour(12.99f);
    city_view.update_window_lights(a, nullptr, &restaurant, 2, nullptr);
    EXPECT_EQ(look(a, window_a), CityView::window_night)
        << "a delay of 360 or more keeps the night look all day";
}

TEST_F(CityActorHooksTest, NothingWithoutExactlyOneObjectOrDelays) {
    Actor* a = windowed_actor();
    house.window_lights = delays;
    house.window_light_count = 2;
    at_hour(10);
    city_view.update_window_lights(nullptr, nullptr, &house, 1, nullptr);
    city_view.update_window_lights(a, nullptr, nullptr, 0, nullptr);
    city_view.update_window_lights(a, nullptr, &house, 3, nullptr);  // past the delay list
    city_view.update_window_lights(a, nullptr, &house, 0, nullptr);
    house.window_light_count = 0;
    city_view.update_window_lights(a, nullptr, &house, 1, nullptr);
    EXPECT_EQ(look(a, window_a), 0x1234);
}

TEST_F(CityActorHooksTest, ACarFollowsTheSlopeAndGetsItsSignalLights) {
    const int16_t id = city_array.add_city(4, 4, 1);
    City* city = city_array.get(id);
    // Rising 64 units a cell eastwards.
    for (int16_t y = 0; y <= 4; ++y)
        for (int16_t x = 0; x <= 4; ++x) city->get_vertex(x, y)->height = 64.0f * x;
    Car car;
    car.city_id = id;
    car.x = 384;
    car.y = 384;
    car.heading = 90;  // east: uphill
    car.signal_lights[0].present = 1;
    car.signal_lights[0].colour.set(255, 255, 230, 255);
    car.signal_lights[0].width = car.signal_lights[0].height = 24;
    car.signal_lights[4].present = 1;
    car.signal_lights[4].width = car.signal_lights[4].height = 24;
    auto* mesh = new Plane(1, 0);
    mesh->create(0, 0, 0, 1);
    mesh->add_materials(1);
    ActorDef* model = model_of(mesh);
    Actor* body = city_view.create_car_actor(model, &car, 0);
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->get_owner_kind(), Car::body_actor_kind);
    city_view.update_car_actor(body, &car);
    EXPECT_NEAR(body->get_position().z, 96.0f, 0.01f) << "the terrain under (384, 384)";
    EXPECT_NEAR(body->get_rotation_z(), 90 * 0.017453292f, 1e-5);
    EXPECT_GT(std::fabs(body->get_rotation_x()) + std::fabs(body->get_rotation_y()), 0.1f) << "tilted";
    for (int n = 1; n <= 9; ++n) {
        const Actor* glow = city_view.actor_list.get(car.signal_lights[n - 1].actor);
        if (n == 1 || n == 5) {
            ASSERT_NE(glow, nullptr) << n;
            EXPECT_EQ(glow->get_owner_kind(), Car::first_signal_actor_kind + n - 1);
            ASSERT_NE(glow->get_billboard(), nullptr);
            EXPECT_FLOAT_EQ(glow->get_billboard()->get_width(), 24.0f);
        } else {
            EXPECT_EQ(glow, nullptr) << n;
        }
    }
    const int first = car.signal_lights[0].actor;
    city_view.update_car_actor(body, &car);
    EXPECT_EQ(car.signal_lights[0].actor, first) << "made once";
    city_view.clear_actor_link(first);
    EXPECT_EQ(car.signal_lights[0].actor, 0);
    city_view.clear_actor_link(car.actor_id);
    EXPECT_EQ(car.actor_id, 0);
}

}  // namespace
