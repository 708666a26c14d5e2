// The street-light table, the lamps' clock and flicker, their actors and
// the array with its city lists.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "city/CityArray.h"
#include "city/scenery/StreetLight.h"
#include "city/scenery/StreetLightArray.h"
#include "city/scenery/StreetLightRes.h"
#include "core/data/GameSet.h"
#include "core/values/Misc.h"
#include "engine/mesh/Material.h"
#include "engine/mesh/Plane.h"
#include "engine/model/Actor.h"
#include "engine/model/ActorDef.h"
#include "engine/particle/Billboard.h"
#include "engine/texture/TextureFixture.h"
#include "game/calendar/GameClock.h"
#include "platform/system/Path.h"
#include "support/SampleData.h"
#include "support/ScratchFolder.h"
#include "view/city/CityView.h"
#include "writers/DataWriters.h"
#include "writers/ModelWriters.h"

namespace {

struct LightRow {
    std::string name, flicker = "N", x = "0", y = "0", z = "300", w = "100", h = "80", mode = "xyz";
};

writers::Bytes light_table(const std::vector<LightRow>& rows) {
    writers::DbfWriter t;
    t.field("NAME", 'C', 32).field("FLICKER", 'C', 1);
    t.field("GLOWX", 'N', 8, 2).field("GLOWY", 'N', 8, 2).field("GLOWZ", 'N', 8, 2);
    t.field("GLOWW", 'N', 8, 2).field("GLOWH", 'N', 8, 2).field("GLOWMODE", 'C', 5);
    for (const LightRow& r : rows) t.row({r.name, r.flicker, r.x, r.y, r.z, r.w, r.h, r.mode});
    return t.bytes();
}

// A table text as the reader keeps it: blanks trimmed, inner runs one.
std::string squeezed(const std::string& text) {
    std::string out;
    for (char c : text)
        if (c != ' ' || (!out.empty() && out.back() != ' ')) out += c;
    while (!out.empty() && out.back() == ' ') out.pop_back();
    return out;
}

class StreetLightTest : public TextureFixture {
  protected:
    void TearDown() override {
        street_light_array.deinit();
        city_view.actor_list.deinit();
        city_array.deinit();
        street_light_res.deinit();
        game_set.deinit();
        plat::forget_path_cache();
        TextureFixture::TearDown();
    }
    void put_model(const std::string& name) {
        dir.write("MODEL/EXTERIOR/SLIGHT/" + name + ".SMO", writers::street_light_smo(name, 0xFF808080u));
    }
    // `damage` runs once the models are written.
    void load(const std::vector<LightRow>& rows, const std::function<void()>& damage = {}) {
        for (const LightRow& r : rows)
            if (r.name.find('\\') == std::string::npos && r.name.find('.') == std::string::npos)
                put_model(squeezed(r.name));
        if (damage) damage();
        dir.write("RESOURCE/STD.SET", writers::make_data_set("STD", "Test", {{"SLIGHT", light_table(rows)}}));
        plat::forget_path_cache();
        game_set.deinit();
        game_set.init();
        game_set.open_set(game_set.find_set("STD"));
        street_light_res.init();
    }
    // The kit's pair: a steady type 1 and a flickering type 2.
    void load_pair() {
        load({{"POST", "N", "20", "0", "300", "120", "110", "xyz"},
              {"FLICK", "Y", "0", "-15.5", "305", "90", "60", "yzOnZ"}});
    }
    StreetLight* new_lamp(int16_t type, int16_t city = 0) {
        StreetLight* lamp = street_light_array.get(street_light_array.add_light(city));
        lamp->init(Vector3{1000, 2000, 5}, 0.0f, type);
        return lamp;
    }
};

TEST_F(StreetLightTest, RecordsReadTheirFieldsAndModels) {
    load({{"POST  LAMP  ", "y", "12.5", "-3.25", "305", "120", "60", "XYONZ"},
          {"B", "N"},
          {"C", "Y", "", "", "", "", "", "yzonz"}});
    ASSERT_EQ(street_light_res.count(), 3);
    const StreetLightInfo* s = street_light_res.get(1);
    EXPECT_EQ(s->id, 1);
    EXPECT_STREQ(s->name, "POST LAMP");
    EXPECT_EQ(s->flicker, 1);
    EXPECT_FLOAT_EQ(s->glow_offset_x, 12.5f);
    EXPECT_FLOAT_EQ(s->glow_offset_y, -3.25f);
    EXPECT_FLOAT_EQ(s->glow_offset_z, 305);
    EXPECT_FLOAT_EQ(s->glow_width, 120);
    EXPECT_FLOAT_EQ(s->glow_height, 60);
    EXPECT_EQ(s->glow_mode, Billboard::mode_xy_on_z);
    EXPECT_EQ(street_light_res.get(2)->flicker, 0);
    EXPECT_EQ(street_light_res.get(3)->glow_mode, Billboard::mode_yz_on_z);
    EXPECT_FLOAT_EQ(street_light_res.get(3)->glow_width, 0);
    for (int n = 1; n <= 3; ++n) {
        ASSERT_NE(street_light_res.get(n)->model, nullptr) << n;
        EXPECT_TRUE(street_light_res.get(n)->model->is_loaded()) << n;
    }
    street_light_res.deinit();
    EXPECT_EQ(street_light_res.count(), 0);
}

TEST_F(StreetLightTest, GlowModesFromTheirTexts) {
    const struct {
        const char* text;
        int32_t mode;
    } cases[] = {{"xyz", 0},  {"XYZ", 0}, {"xyOnZ", 1}, {"xyonz", 1}, {"YZONZ", 2},
                 {"yzOn", 0}, {"", 0},    {"zyx", 0},   {"xyOnZz", 0}};
    for (const auto& c : cases) EXPECT_EQ(street_light_glow_mode(c.text), c.mode) << c.text;
}

TEST_F(StreetLightTest, FindIgnoresCaseAndTakesTheLowerOfTwins) {
    load({{"Alpha"}, {"beta"}, {"BETA"}});
    EXPECT_EQ(street_light_res.find("ALPHA"), 1);
    EXPECT_EQ(street_light_res.find("Beta"), 2);
    EXPECT_EQ(street_light_res.find("bet"), 0);
    EXPECT_EQ(street_light_res.find(""), 0);
}

using StreetLightDeathTest = StreetLightTest;

TEST_F(StreetLightDeathTest, BadTablesAreRefusedNamingWhatIsWrong) {
    EXPECT_EXIT(load({}), ::testing::ExitedWithCode(254), "Error Loading SLIGHT");
    EXPECT_EXIT(
        {
            dir.write("RESOURCE/STD.SET",
                      writers::make_data_set("STD", "Test", {{"SLIGHT", light_table({{"NONE"}})}}));
            game_set.init();
            game_set.open_set(game_set.find_set("STD"));
            street_light_res.init();
        },
        ::testing::ExitedWithCode(254), "Error loading 3D Model : MODEL.EXTERIOR.SLIGHT.NONE.SMO");
    // A name that would reach out of the model folder, or match any file.
    for (const char* name : {"..\\POST", "*", "A/B"}) {
        put_model("POST");
        EXPECT_EXIT(load({{name}}), ::testing::ExitedWithCode(254), "Error loading 3D Model") << name;
    }
}

// A model file cut anywhere or zeroed is named, and its type loads without
// a model, so its lamps make no actors; the other types load.
TEST_F(StreetLightTest, ADamagedModelFileIsNamedAndItsTypeHasNoModel) {
    const writers::Bytes whole = writers::street_light_smo("POST", 0xFF808080u);
    std::vector<writers::Bytes> damaged{writers::Bytes(whole.size(), 0)};
    for (size_t cut = 0; cut < whole.size(); cut += 19)
        damaged.emplace_back(whole.begin(), whole.begin() + long(cut));
    for (const writers::Bytes& bytes : damaged) {
        SCOPED_TRACE(testing::Message() << bytes.size() << " bytes");
        testing::internal::CaptureStderr();
        load({{"POST"}, {"BAD"}}, [&] { dir.write("MODEL/EXTERIOR/SLIGHT/BAD.SMO", bytes); });
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_NE(said.find("Damaged model file MODEL\\EXTERIOR\\SLIGHT\\BAD.SMO ("), std::string::npos)
            << said;
        ASSERT_EQ(street_light_res.count(), 2);
        ASSERT_NE(street_light_res.get(1)->model, nullptr);
        EXPECT_EQ(street_light_res.get(2)->model, nullptr);
        StreetLight* lamp = new_lamp(2);
        lamp->create_actors(nullptr);
        EXPECT_EQ(lamp->get_model_actor(), 0);
        EXPECT_EQ(lamp->get_glow_actor(), 0);
        street_light_array.deinit();
        street_light_res.deinit();
    }
}

TEST_F(StreetLightTest, InitTakesTheTypesGlowAndType1ForUnknownTypes) {
    load_pair();
    const struct {
        int16_t type, want;
        const char* texture;
        float width, height;
    } cases[] = {{1, 1, "POSTLe", 120, 110},
                 {2, 2, "FLICKLe", 90, 60},
                 {0, 1, "POSTLe", 120, 110},
                 {3, 1, "POSTLe", 120, 110},
                 {-4, 1, "POSTLe", 120, 110}};
    for (const auto& c : cases) {
        StreetLight lamp;
        EXPECT_FLOAT_EQ(lamp.get_glow_width(), 100);
        EXPECT_FLOAT_EQ(lamp.get_glow_camera_offset(), 30);
        EXPECT_EQ(lamp.get_glow_colour().get_value(), 0xFFFFFFFFu);
        lamp.init(Vector3{1, 2, 3}, 0.5f, c.type);
        EXPECT_EQ(lamp.type, c.want) << c.type;
        EXPECT_STREQ(lamp.get_glow_texture(), c.texture) << c.type;
        EXPECT_FLOAT_EQ(lamp.get_glow_width(), c.width);
        EXPECT_FLOAT_EQ(lamp.get_glow_height(), c.height);
        EXPECT_FALSE(lamp.is_lit());
        EXPECT_FALSE(lamp.is_changed());
    }
    // The glow stands at the offset turned by the heading: type 2 across it.
    StreetLight lamp;
    lamp.init(Vector3{100, 200, 10}, 3.14159265f / 2, 2);
    const Vector3 g = lamp.get_glow_position();
    EXPECT_NEAR(g.x, 115.5f, 1e-3f);
    EXPECT_NEAR(g.y, 200.0f, 1e-3f);
    EXPECT_FLOAT_EQ(g.z, 315.0f);
}

TEST_F(StreetLightTest, SteadyLampsFollowTheDarkHours) {
    load_pair();
    StreetLight* lamp = new_lamp(1);
    const struct {
        float minute;
        bool lit;
    } cases[] = {{1139.99f, false}, {1140.0f, true}, {1439.9f, true}, {0.0f, true},
                 {419.99f, true},   {420.0f, false}, {700.0f, false}, {1140.0001f, true}};
    for (const auto& c : cases) {
        game_clock.minute = c.minute;
        lamp->process();
        EXPECT_EQ(lamp->is_lit(), c.lit) << c.minute;
    }
}

TEST_F(StreetLightTest, FlickeringLampsFlashThreeTimesAfterDusk) {
    load_pair();
    StreetLight* lamp = new_lamp(2);
    // Minutes after 19:00, each clear of a window's edge by more than the
    // clock's float step at that hour.
    const struct {
        float after;
        bool lit;
    } cases[] = {{0.0f, false},   {0.013f, false}, {0.014f, true},  {0.040f, true},  {0.041f, false},
                 {0.067f, false}, {0.068f, true},  {0.094f, true},  {0.095f, false}, {0.121f, false},
                 {0.122f, true},  {0.148f, true},  {0.149f, false}, {0.30f, false},  {0.439f, false},
                 {0.441f, true},  {300.0f, true},  {719.0f, true},  {721.0f, false}};
    for (const auto& c : cases) {
        game_clock.minute = std::fmod(1140.0f + c.after, 1440.0f);
        lamp->process();
        EXPECT_EQ(lamp->is_lit(), c.lit) << c.after;
    }
    // Single-precision minutes at and near the edges: odd multiples of
    // 0.027 flash, even ones are dark.
    const struct {
        float m;
        bool on;
    } edges[] = {{0.0f, false},  {0.027f, true},   {0.054f, false}, {0.081f, true},   {0.108f, false},
                 {0.135f, true}, {0.1499f, false}, {0.15f, false},  {0.4399f, false}, {0.44f, true}};
    for (const auto& e : edges) EXPECT_EQ(is_flicker_on(e.m), e.on) << e.m;
}

TEST_F(StreetLightTest, ChangedOncePerSwitchAndUpdateMakesTheActorsFollow) {
    load_pair();
    StreetLight* lamp = new_lamp(1);
    lamp->create_actors(nullptr);
    Actor* model = city_view.actor_list.get(lamp->get_model_actor());
    Actor* glow = city_view.actor_list.get(lamp->get_glow_actor());
    ASSERT_TRUE(model && glow);
    EXPECT_EQ(model->get_owner_kind(), StreetLight::model_actor_kind);
    EXPECT_EQ(glow->get_owner_kind(), StreetLight::glow_actor_kind);
    EXPECT_EQ(model->get_owner(), lamp);
    EXPECT_FALSE(glow->is_shown());
    ASSERT_NE(glow->get_billboard(), nullptr);
    Material* first = model->get_mesh()->get_material(0);
    const Material* glow_material = glow->get_billboard()->get_plane()->get_material(0);
    EXPECT_EQ(glow_material->render_mode, 6);
    EXPECT_EQ(glow_material->texture_mode, 0x20001);
    EXPECT_EQ(glow_material->pass, 2);

    // Made while dark: the first update puts the dark word on the model.
    lamp->update(nullptr);
    EXPECT_EQ(first->texture_mode, StreetLight::dark_stage_mode);
    EXPECT_FALSE(lamp->is_changed());

    const struct {
        float minute;
        bool lit, changed;
    } frames[] = {{1000, false, false}, {1140, true, true}, {1200, true, false},
                  {100, true, false},   {420, false, true}, {500, false, false}};
    for (const auto& f : frames) {
        game_clock.minute = f.minute;
        lamp->process();
        lamp->process();  // a second frame at the same minute changes nothing more
        SCOPED_TRACE(f.minute);
        EXPECT_EQ(lamp->is_lit(), f.lit);
        EXPECT_EQ(lamp->is_changed(), f.changed);
        first->texture_mode = 1;  // so that only a change writes the word
        lamp->update(nullptr);
        EXPECT_FALSE(lamp->is_changed());
        EXPECT_EQ(glow->is_shown(), f.lit);
        if (f.changed)
            EXPECT_EQ(first->texture_mode,
                      f.lit ? StreetLight::lit_stage_mode : StreetLight::dark_stage_mode);
        else
            EXPECT_EQ(first->texture_mode, 1);
    }
    EXPECT_NE(model->get_mesh()->get_changed() & 1, 0u);
}

TEST_F(StreetLightTest, ALitGlowTurnsToTheCameraEveryFrame) {
    load_pair();
    StreetLight* lamp = new_lamp(1);
    lamp->create_actors(nullptr);
    Billboard* glow = city_view.actor_list.get(lamp->get_glow_actor())->get_billboard();
    TransformNode* frame = glow->get_plane()->get_root_frame();
    game_clock.minute = 1200;
    lamp->process();
    lamp->update(nullptr);
    // Without a view the camera stands at the origin: the glow (20 along
    // the heading, 300 up) is drawn 30 units towards it.
    const Vector3 p{1020, 2000, 305};
    const float len = std::sqrt(p.x * p.x + p.y * p.y + p.z * p.z);
    for (int k = 0; k < 3; ++k) {
        const float at = (&p.x)[k];
        EXPECT_NEAR(frame->local.m[3][k], at - at / len * 30.0f, 1e-2f) << k;
    }
    frame->local.m[3][0] = -1;
    lamp->update(nullptr);  // unchanged, still turned again
    EXPECT_NE(frame->local.m[3][0], -1);
    game_clock.minute = 600;
    lamp->process();
    lamp->update(nullptr);
    frame->local.m[3][0] = -1;
    lamp->update(nullptr);  // dark: left alone
    EXPECT_EQ(frame->local.m[3][0], -1);
}

TEST_F(StreetLightTest, TheArrayKeepsIdsAndCityLists) {
    load_pair();
    const int16_t city = city_array.add_city(4, 4);
    std::vector<int32_t> ids;
    for (int i = 0; i < 4; ++i) ids.push_back(street_light_array.add_light(city));
    EXPECT_EQ(ids, (std::vector<int32_t>{1, 2, 3, 4}));
    City* c = city_array.get(city);
    ASSERT_EQ(c->get_street_light_count(), 4);
    EXPECT_EQ(street_light_array.get(3)->city_id, city);
    EXPECT_EQ(street_light_array.get(3)->id, 3);

    // Removing takes the lamp's entry out of the list; freed ids come back
    // latest first.
    street_light_array.remove_light(2);
    street_light_array.remove_light(4);
    EXPECT_TRUE(street_light_array.is_deleted(2));
    EXPECT_EQ(street_light_array.get(0), nullptr);
    EXPECT_EQ(street_light_array.get(9), nullptr);
    ASSERT_EQ(c->get_street_light_count(), 2);
    EXPECT_EQ(c->get_street_light_id(1), 1);
    EXPECT_EQ(c->get_street_light_id(2), 3);
    EXPECT_EQ(street_light_array.add_light(city), 4);
    EXPECT_EQ(street_light_array.add_light(city), 2);

    // A lamp missing from its city's list goes and leaves the list alone.
    c->remove_street_light(1);  // lamp 1's entry
    const int before = c->get_street_light_count();
    street_light_array.remove_light(1);
    EXPECT_TRUE(street_light_array.is_deleted(1));
    EXPECT_EQ(c->get_street_light_count(), before);

    street_light_array.deinit();
    EXPECT_EQ(street_light_array.size(), 0);
    EXPECT_EQ(c->get_street_light_count(), 0);
}

TEST_F(StreetLightTest, RemovingALampDropsItsActorsAndDroppingAnActorClearsTheLink) {
    load_pair();
    StreetLight* lamp = new_lamp(2);
    lamp->create_actors(nullptr);
    const int model = lamp->get_model_actor(), glow = lamp->get_glow_actor();
    ASSERT_GT(model, 0);
    ASSERT_GT(glow, 0);
    city_view.clear_actor_link(glow);
    EXPECT_EQ(lamp->get_glow_actor(), 0);
    EXPECT_EQ(lamp->get_model_actor(), model);
    EXPECT_EQ(city_view.actor_list.get(glow), nullptr);
    lamp->create_actors(nullptr);  // only the missing one comes back
    EXPECT_EQ(lamp->get_model_actor(), model);
    const int new_glow = lamp->get_glow_actor();
    ASSERT_GT(new_glow, 0);
    // An actor that went behind the lamp's back: its number, taken by
    // another owner's actor, is not the lamp's to drop or change.
    game_clock.minute = 1200;
    lamp->process();
    lamp->update(nullptr);
    city_view.actor_list.del(new_glow);
    const int other = city_view.actor_list.add(nullptr, true);
    ASSERT_EQ(other, new_glow);
    city_view.actor_list.get(other)->set_owner(StreetLight::glow_actor_kind, nullptr);
    game_clock.minute = 600;
    lamp->process();
    lamp->update(nullptr);  // dark: would hide its own glow
    EXPECT_TRUE(city_view.actor_list.get(other)->is_shown());
    street_light_array.remove_light(lamp->id);
    EXPECT_EQ(city_view.actor_list.get(model), nullptr);
    ASSERT_NE(city_view.actor_list.get(other), nullptr);
    EXPECT_EQ(city_view.actor_list.get_used_count(), 1);
}

TEST_F(StreetLightTest, ProcessWalksEveryLamp) {
    load_pair();
    StreetLight* a = new_lamp(1);
    StreetLight* b = new_lamp(2);
    StreetLight* c = new_lamp(1);
    street_light_array.remove_light(b->id);
    game_clock.minute = 60;
    street_light_array.process();
    EXPECT_TRUE(a->is_lit());
    EXPECT_TRUE(c->is_lit());
}

}  // namespace

namespace {

using StreetLightSampleDataTest = test_support::SampleDataTest;

TEST_F(StreetLightSampleDataTest, TheKitsTypesLoadWithTheirModels) {
    game_set.init();
    game_set.open_set(game_set.find_set("STD"));
    street_light_res.init();
    ASSERT_EQ(street_light_res.count(), 2);
    EXPECT_EQ(street_light_res.find("lamp01"), 1);
    EXPECT_EQ(street_light_res.get(1)->flicker, 0);
    EXPECT_EQ(street_light_res.get(2)->flicker, 1);
    for (int n = 1; n <= 2; ++n) {
        const StreetLightInfo* s = street_light_res.get(n);
        ASSERT_TRUE(s->model && s->model->is_loaded()) << n;
        EXPECT_GT(s->model->get_main_mesh()->get_primitive_count(), 0);
        EXPECT_GT(s->glow_width, 0);
        // The glow texture "<type>Le" is there.
        EXPECT_TRUE(Misc::file_exists((std::string("TEXTUREL\\") + s->name + "Le.TGA").c_str())) << n;
    }
    EXPECT_TRUE(Misc::file_exists("TEXTUREL\\RiverWater.TGA"));
    street_light_res.deinit();
    game_set.deinit();
}

}  // namespace
