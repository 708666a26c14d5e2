// The city's day light: the key frames by the game minute, the lights, sky
// box and fog they tint, the switch to plain white, and the sun's path.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "city/City.h"
#include "city/CityArray.h"
#include "engine/device/ColorHelpers.h"
#include "engine/device/Light.h"
#include "engine/mesh/SkyBox.h"
#include "engine/scene/Scene.h"
#include "engine/texture/TextureFixture.h"
#include "engine/view/View3D.h"
#include "game/calendar/GameClock.h"
#include "view/city/CityView.h"
#include "view/city/DayLight.h"

namespace {

constexpr float pi = 3.14159265f;

class DayLightTest : public TextureFixture {
  protected:
    void SetUp() override {
        TextureFixture::SetUp();
        city_id = city_array.add_city(4, 4, 1);
        city = city_array.get(city_id);
        ASSERT_NE(city, nullptr);
        ASSERT_NE(city->scene, nullptr);
        saved_fog = main_view.fog_colour;
        reset();
    }
    // The global back to its constructed state (it cannot be assigned).
    static void reset() {
        day_light.deinit();
        day_light.disabled = false;
        day_light.last_minute = 0;
        day_light.current_key = -1;
        day_light.interpolating = false;
        day_light.override_day = day_light.override_start = day_light.override_length = -1;
    }
    void TearDown() override {
        reset();
        main_view.fog_colour = saved_fog;
        city_array.deinit();
        TextureFixture::TearDown();
    }
    void add_sky_box(bool cube) {
        auto* box = new SkyBox(0, 0);
        box->set_cube(cube);
        box->add_materials(cube ? 1 : 6);
        box->build(100.0f, 0, 0x3F);
        city->scene->set_sky_box(box);
    }
    int at(float minute, int force = 0) {
        game_clock.minute = minute;
        return day_light.update_daylight(city, force);
    }
    static uint32_t sky_colour(const SkyBox& box, int i) {
        int stride = 0;
        const auto* v = static_cast<const uint8_t*>(box.get_vertices(&stride));
        uint32_t c = 0;
        std::memcpy(&c, v + i * stride + 12, 4);
        return color_swap_rb(c);
    }
    static void expect_colour(const Light* l, int r, int g, int b) {
        EXPECT_EQ(l->settings.colour.red, r);
        EXPECT_EQ(l->settings.colour.green, g);
        EXPECT_EQ(l->settings.colour.blue, b);
        EXPECT_EQ(l->settings.colour.alpha, 255);
    }

    int16_t city_id = 0;
    City* city = nullptr;
    uint32_t saved_fog = 0;
};

TEST_F(DayLightTest, InitPutsTwoDirectionalLightsAndOneAmbientLightAndTheSunIntoTheScene) {
    day_light.init_for_city(city);
    ASSERT_TRUE(day_light.is_set_up());
    Scene& s = *city->scene;
    ASSERT_EQ(s.get_light_count(), 3);
    EXPECT_EQ(s.get_light(0), day_light.morning_light);
    EXPECT_EQ(s.get_light(1), day_light.evening_light);
    EXPECT_EQ(s.get_light(2), day_light.ambient_light);
    EXPECT_EQ(day_light.morning_light->get_kind(), Light::DIRECTIONAL);
    EXPECT_EQ(day_light.ambient_light->get_kind(), Light::AMBIENT);
    EXPECT_NEAR(day_light.morning_light->settings.angle1, 30 * pi / 180, 1e-5);
    EXPECT_NEAR(day_light.evening_light->settings.angle1, 210 * pi / 180, 1e-4);
    EXPECT_EQ(s.get_sun_plane(), day_light.sun.get_plane());
    ASSERT_NE(Scene::day_light_hook, nullptr);

    day_light.init_for_city(city);
    EXPECT_EQ(s.get_light_count(), 3) << "a second init does nothing";

    day_light.deinit();
    EXPECT_FALSE(day_light.is_set_up());
    EXPECT_EQ(s.get_sun_plane(), nullptr) << "the sun's mesh goes with it";
    EXPECT_EQ(s.get_light_count(), 3) << "the lights stay the scene's";
    EXPECT_EQ(day_light.morning_light, nullptr);
}

TEST_F(DayLightTest, NoonHoldsTheDayKeyWithTheMorningLightOn) {
    day_light.init_for_city(city);
    EXPECT_EQ(at(720, 1), 0);
    const Light* m = day_light.morning_light;
    expect_colour(m, 255, 235, 212);
    EXPECT_FLOAT_EQ(m->settings.intensity, 1.0f);
    EXPECT_NEAR(m->settings.angle2, pi / 2, 1e-6);
    EXPECT_EQ(m->settings.enabled, 1);
    EXPECT_EQ(day_light.evening_light->settings.enabled, 0);
    expect_colour(day_light.ambient_light, 240, 229, 217);
    EXPECT_FALSE(day_light.interpolating);
}

TEST_F(DayLightTest, MidwayThroughDawnEveryFieldIsTheMeanOfNightAndDawn) {
    LightValues v[3];
    EXPECT_EQ(day_light.evaluate_keys(v, 390, 0, 3), 3);
    EXPECT_TRUE(day_light.interpolating);
    EXPECT_FLOAT_EQ(v[0].red, 91.5f);
    EXPECT_FLOAT_EQ(v[0].green, 112.0f);
    EXPECT_FLOAT_EQ(v[0].blue, 151.0f);
    EXPECT_FLOAT_EQ(v[0].alpha, 255.0f);
    EXPECT_FLOAT_EQ(v[0].intensity, 0.5f);
    EXPECT_NEAR(v[0].pitch, pi / 8, 1e-6);
    EXPECT_NEAR(v[2].red, (95.4f + 100) / 2, 1e-4);
    EXPECT_NEAR(v[2].intensity, 0.8f, 1e-6);

    day_light.init_for_city(city);
    EXPECT_EQ(at(390, 1), 3);
    expect_colour(day_light.morning_light, 91, 112, 151);
    EXPECT_EQ(day_light.morning_light->settings.enabled, 1);
    EXPECT_EQ(day_light.evening_light->settings.enabled, 0);
}

TEST_F(DayLightTest, TheKeysOfTheDayByMinute) {
    struct Case {
        int minute;
        int key;
        bool interpolating;
    } cases[] = {{0, 2, false},    {360, 2, false}, {361, 3, true},  {419, 3, true},   {420, 3, false},
                 {421, 0, true},   {479, 0, true},  {480, 0, false}, {1080, 0, false}, {1081, 1, true},
                 {1140, 1, false}, {1141, 2, true}, {1199, 2, true}, {1200, 2, false}, {1439, 2, false}};
    for (const Case& c : cases) {
        LightValues v[3];
        EXPECT_EQ(day_light.evaluate_keys(v, int16_t(c.minute), 0, 3), c.key) << c.minute;
        EXPECT_EQ(day_light.interpolating, c.interpolating) << c.minute;
    }
    LightValues v[3];
    day_light.evaluate_keys(v, 420, 0, 3);
    EXPECT_FLOAT_EQ(v[0].red, 132.0f) << "420 holds dawn exactly";
    EXPECT_FLOAT_EQ(v[0].blue, 251.0f);
}

TEST_F(DayLightTest, AMinuteIsWorkedOnceAndTheEveningLightTakesOverAtDusk) {
    day_light.init_for_city(city);
    EXPECT_EQ(at(420, 1), 3);
    EXPECT_EQ(day_light.get_current_key(), 3);
    EXPECT_EQ(at(420.5f), -1) << "the same minute again does nothing";
    day_light.morning_light->settings.colour.set(1, 2, 3, 4);
    EXPECT_EQ(at(420.9f), -1);
    EXPECT_EQ(day_light.morning_light->settings.colour.red, 1) << "nothing was applied";
    EXPECT_EQ(at(420.9f, 1), 3) << "force applies";
    EXPECT_EQ(day_light.morning_light->settings.colour.red, 132);

    EXPECT_EQ(at(1150), 2);
    EXPECT_EQ(day_light.morning_light->settings.enabled, 0);
    EXPECT_EQ(day_light.evening_light->settings.enabled, 1);
}

TEST_F(DayLightTest, MinuteByMinuteTheTransitionEndsOnTheKeysOwnValues) {
    day_light.init_for_city(city);
    at(420, 1);
    for (int minute = 421; minute < 480; ++minute) EXPECT_EQ(at(float(minute)), 0) << minute;
    expect_colour(day_light.morning_light, 252, 233, 212);
    EXPECT_EQ(at(480), 0);
    expect_colour(day_light.morning_light, 255, 235, 212);
    expect_colour(day_light.ambient_light, 240, 229, 217);
    EXPECT_EQ(at(481), 0) << "the hold goes on";
}

TEST_F(DayLightTest, DisabledLightsEverythingPlainWhiteAndTheFogToo) {
    add_sky_box(true);
    day_light.init_for_city(city);
    at(1300, 1);
    day_light.disabled = true;
    EXPECT_EQ(at(1300, 1), -1);
    EXPECT_EQ(day_light.get_current_key(), -1);
    for (const Light* l : {day_light.morning_light, day_light.evening_light, day_light.ambient_light}) {
        expect_colour(l, 255, 255, 255);
        EXPECT_FLOAT_EQ(l->settings.intensity, 1.0f);
    }
    EXPECT_EQ(main_view.fog_colour, 0xFFFFFFFFu);
    EXPECT_EQ(sky_colour(*city->scene->get_sky_box(), 5), 0xFFFFFFFFu);

    day_light.morning_light->settings.colour.set(1, 1, 1, 1);
    EXPECT_EQ(at(1310), -1);
    EXPECT_EQ(day_light.morning_light->settings.colour.red, 1) << "unforced: nothing while disabled";
    day_light.toggle(city);
    EXPECT_FALSE(day_light.disabled);
    EXPECT_EQ(day_light.get_current_key(), 2);
}

TEST_F(DayLightTest, TheSkyBoxAndFogTakeTheMorningEveningAndTheirMean) {
    add_sky_box(true);
    day_light.init_for_city(city);
    at(1140, 1);  // dusk: morning (51, 51, 51), evening (255, 119, 85)
    const SkyBox& box = *city->scene->get_sky_box();
    const uint32_t a = color_value(51, 51, 51, 255), b = color_value(255, 119, 85, 255),
                   m = color_value(153, 85, 68, 255);
    const uint32_t want[8] = {m, m, m, m, a, b, a, b};
    for (int i = 0; i < 8; ++i) EXPECT_EQ(sky_colour(box, i), want[i]) << i;
    EXPECT_EQ(main_view.fog_colour, 0xFF995544u) << "the fog takes the mean, as a device colour";

    city->scene->set_sky_box(nullptr);
    add_sky_box(false);
    at(1140, 1);
    const SkyBox& faces = *city->scene->get_sky_box();
    ASSERT_EQ(faces.get_vertex_count(), 24);
    const uint32_t face_want[24] = {m, b, m, a, m, b, m, b, m, a, m, b, m, a, m, a, m, m, m, m, a, b, a, b};
    for (int i = 0; i < 24; ++i) EXPECT_EQ(sky_colour(faces, i), face_want[i]) << i;
}

TEST_F(DayLightTest, WithoutASkyBoxTheLightsStillChangeAndTheFogStays) {
    day_light.init_for_city(city);
    main_view.fog_colour = 0x12345678u;
    EXPECT_EQ(at(720, 1), 0);
    expect_colour(day_light.morning_light, 255, 235, 212);
    EXPECT_EQ(main_view.fog_colour, 0x12345678u);
}

TEST_F(DayLightTest, TheSunRisesAndSetsAndIsHiddenOutsideItsRanges) {
    day_light.init_for_city(city);
    SunBillboard& sun = day_light.sun;
    float v[7];
    EXPECT_EQ(sun.evaluate(v, 720), -1);
    EXPECT_EQ(sun.evaluate(v, 1320), -1);
    EXPECT_EQ(sun.evaluate(v, 360), -1) << "the range's start is outside";
    ASSERT_EQ(sun.evaluate(v, 510), 0);
    const float want[7] = {255, 187, 170, 255, -5000, 0, 2375};
    for (int k = 0; k < 7; ++k) EXPECT_FLOAT_EQ(v[k], want[k]) << k;
    ASSERT_EQ(sun.evaluate(v, 1050), 1);
    EXPECT_FLOAT_EQ(v[4], 5000.0f);
    EXPECT_FLOAT_EQ(v[6], 2375.0f);

    game_clock.minute = 510;
    main_view.set_scene(city->scene);
    EXPECT_EQ(Scene::day_light_hook(&main_view), 0);
    EXPECT_EQ(color_swap_rb(sun.get_color()), color_value(255, 187, 170, 255));
    EXPECT_FLOAT_EQ(sun.get_position().z, 2375.0f);
    game_clock.minute = 720;
    EXPECT_EQ(Scene::day_light_hook(&main_view), -1);
    day_light.deinit();
    EXPECT_EQ(Scene::day_light_hook(&main_view), -1) << "no sun after deinit";
    main_view.set_scene(nullptr);
}

TEST_F(DayLightTest, OnlyTheSunsSceneShowsItAndAFreedCityLeavesNothingBehind) {
    day_light.init_for_city(city);
    game_clock.minute = 510;
    Scene other;
    other.init();
    main_view.set_scene(&other);
    EXPECT_EQ(Scene::day_light_hook(&main_view), -1) << "another scene's view";
    main_view.set_scene(city->scene);
    EXPECT_EQ(Scene::day_light_hook(&main_view), 0);
    main_view.set_scene(nullptr);

    city_array.remove_city(city_id);
    EXPECT_EQ(Scene::day_light_hook(&main_view), -1);
    day_light.deinit();
    EXPECT_FALSE(day_light.is_set_up());
}

TEST_F(DayLightTest, AnOverrideFadesToItsTargetHoldsAndEnds) {
    day_light.init_for_city(city);
    at(720, 1);
    LightValues target[3];
    for (auto& t : target) t = LightValues{0, 0, 255, 255, 1.0f, 0};
    day_light.start_override(target, 10, 20, 10);
    EXPECT_EQ(at(725), 5);
    EXPECT_EQ(day_light.morning_light->settings.colour.red, 127);
    EXPECT_EQ(at(740), 5);
    expect_colour(day_light.morning_light, 0, 0, 255);
    EXPECT_EQ(at(755), 6);
    EXPECT_EQ(at(760), 0) << "over: the day's keys again";
    EXPECT_EQ(day_light.override_day, -1);
    expect_colour(day_light.morning_light, 255, 235, 212);
}

}  // namespace
