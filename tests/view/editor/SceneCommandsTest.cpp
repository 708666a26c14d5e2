// The scene editor's commands on the shown place through the scripted host:
// the placing modes' choices, the floor's size and cells, the scene's
// lights, the scripts and names of the place and its characters, the
// camera turned round.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/device/Light.h"
#include "engine/scene/Scene.h"
#include "platform/system/Path.h"
#include "unit/Unit.h"
#include "unit/UnitArray.h"
#include "unit/people/UnitPlayer.h"
#include "view/Camera.h"
#include "view/editor/CityCommands.h"
#include "view/editor/SceneFixture.h"

namespace {

struct ColourHost : editor_test::ScriptedHost {
    uint32_t shown = 0, answer = 0;
    bool picks = false;
    int pick_colour(uint32_t* colour) override {
        shown = *colour;
        if (picks) *colour = answer;
        return picks ? 1 : 0;
    }
};

class SceneCommands : public scene_test::SceneTest {
  protected:
    void SetUp() override {
        SceneTest::SetUp();
        place_edit_menu.set_host(&host);
    }
    // A story character of the shown place with a script and a name.
    UnitPlayer& character() {
        UnitLook look;
        const int16_t id = place->add_unit(13, 5, 5, look, 0, 0);
        place_view.edit.edit_unit = id;
        return *unit_array.get(id)->as_player();
    }
    void write_script(const char* name) {
        folder->write_text(std::string("SCRIPT/RPG/") + name, std::string("\"") + name + "\" {\n}\n");
        plat::forget_path_cache();
    }

    ColourHost host;
};

TEST_F(SceneCommands, ResizeAsksTheWidthThenTheHeight) {
    struct Row {
        std::vector<std::string> answers;
        size_t questions;
        int w, h;
    } rows[] = {
        {{"30", "20"}, 2, 30, 20}, {{"0"}, 1, 50, 50},  // a width of 0 stops without asking the height
        {{"-4"}, 1, 50, 50},       {{"30", "0"}, 2, 50, 50}, {{"30"}, 2, 50, 50},  // the height cancelled
        {{}, 1, 50, 50},           {{"99999"}, 1, 50, 50},                         // beyond a floor's size
    };
    for (const Row& r : rows) {
        place->create_grid(50, 50);
        host.prompts.clear(), host.defaults.clear(), host.messages.clear();
        host.texts.assign(r.answers.begin(), r.answers.end());
        resize_floor(nullptr);
        ASSERT_EQ(host.prompts.size(), r.questions) << r.answers.size();
        EXPECT_EQ(host.prompts[0], "Enter new floor width.");
        EXPECT_EQ(host.defaults[0], "50");
        if (r.questions > 1) {
            EXPECT_EQ(host.prompts[1], "Enter new floor height.");
        }
        EXPECT_EQ(place->get_width(), r.w);
        EXPECT_EQ(place->get_height(), r.h);
        EXPECT_EQ(host.messages.size(), r.w == 30 ? 1u : 0u);
    }
    EXPECT_EQ(host.messages.size(), 0u);
    host.texts = {"30", "20"};
    resize_floor(nullptr);
    EXPECT_EQ(host.messages.back(), "Floor resized to (30 x 20).");
}

TEST_F(SceneCommands, NewFloorEmptiesThePlace) {
    ASSERT_NE(place->add_item(placement_test::table, 0, 3, 3, 0, 0), 0);
    host.texts = {"12", "10"};
    new_floor(nullptr);
    EXPECT_EQ(host.prompts, (std::vector<std::string>{"Enter new floor width", "Enter new floor height"}));
    EXPECT_EQ(place->get_item_count(), 0);
    EXPECT_EQ(place->get_width(), 12);
    EXPECT_EQ(place->get_height(), 10);
    EXPECT_EQ(host.messages, std::vector<std::string>{"New floor created (12 x 10)."});
}

TEST_F(SceneCommands, ClearingTheFloorMapLeavesABorderOfWalls) {
    place->create_grid(5, 4);
    place->set_cell_kind(0, 0, 4, 3, cell::AIR);
    clear_floor_map(nullptr);  // No
    EXPECT_EQ(place->get_kind(2, 2), cell::AIR);
    host.yes_no = {1};
    clear_floor_map(nullptr);
    EXPECT_EQ(host.questions.back(), "Do you want to clear the floor map?");
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 5; ++x) {
            const bool border = x == 0 || y == 0 || x == 4 || y == 3;
            EXPECT_EQ(place->get_kind(x, y), border ? cell::WALL_CAN_SHARE : cell::OPEN) << x << ", " << y;
        }
}

TEST_F(SceneCommands, TheFloorCommandsNeedAShownPlace) {
    place_view.open_place(0);
    host.texts = {"10", "10"};
    host.yes_no = {1};
    resize_floor(nullptr);
    new_floor(nullptr);
    clear_floor_map(nullptr);
    load_place_script(nullptr);
    EXPECT_TRUE(host.prompts.empty());
    EXPECT_TRUE(host.questions.empty());
    EXPECT_TRUE(scene_test::shown_dialogs.empty());
}

TEST_F(SceneCommands, DeletingTheSelectedOrAllLights) {
    const Vector3 v{0, 0, 0};
    for (int i = 0; i < 3; ++i)
        ASSERT_EQ(place_view.script_add_light("POINT", v, 0, 0, float(i), 1, v), i + 1);
    Scene* scene = place->get_scene();
    ASSERT_EQ(scene->get_light_count(), 3);
    place_view.edit.edit_light = 3;  // none
    delete_selected_light(nullptr);
    EXPECT_EQ(scene->get_light_count(), 3);
    place_view.edit.edit_light = 1;
    delete_selected_light(nullptr);
    EXPECT_EQ(scene->get_light_count(), 2);
    EXPECT_EQ(place_view.edit.edit_light, -1);
    EXPECT_EQ(place->get_light(2), nullptr) << "its script handle names no light";
    EXPECT_FALSE(place_view.script_delete_light(2));
    EXPECT_EQ(place->get_light(3)->settings.range, 2.0f);

    delete_all_lights(nullptr);  // No
    EXPECT_EQ(scene->get_light_count(), 2);
    host.yes_no = {1};
    delete_all_lights(nullptr);
    EXPECT_EQ(host.questions.back(), "Do you want to delete all the lights in this scene?");
    EXPECT_EQ(scene->get_light_count(), 0);
    EXPECT_EQ(place->get_light(1), nullptr);
    host.questions.clear();
    delete_all_lights(nullptr);
    EXPECT_TRUE(host.questions.empty()) << "nothing to ask about";
}

TEST_F(SceneCommands, EditingTheSelectedLightsValues) {
    const Vector3 v{1, 2, 3};
    const int handle = place_view.script_add_light("SPOT", v, 0.25f, 0.5f, 700, 1.5f, v);
    place_view.edit.edit_light = 0;
    Light::Settings& s = place->get_light(handle)->settings;
    struct Row {
        int selector;
        const char* question;
        const char* shown;
        float* member;
    } rows[] = {
        {1, "Enter pos_x", "1.000000", &s.position.x},
        {2, "Enter pos_y", "2.000000", &s.position.y},
        {3, "Enter pos_z", "3.000000", &s.position.z},
        {4, "Enter h_dir", "0.250000", &s.angle1},
        {5, "Enter v_dir", "0.500000", &s.angle2},
        {6, "Enter radius", "700.000000", &s.range},
        {7, "Enter brightness", "1.500000", &s.attenuation[0]},
    };
    for (const Row& r : rows) {
        host.texts = {"42.5"};
        EditMenuItem item("", "", "", r.selector, "", nullptr, nullptr);
        edit_light_value(&item);
        EXPECT_EQ(host.prompts.back(), r.question);
        EXPECT_EQ(host.defaults.back(), r.shown) << r.question;
        EXPECT_FLOAT_EQ(*r.member, 42.5f) << r.question;
    }
    const size_t asked = host.prompts.size();
    EditMenuItem other("", "", "", 8, "", nullptr, nullptr);
    edit_light_value(&other);
    EditMenuItem radius("", "", "", 6, "", nullptr, nullptr);
    host.texts.clear();
    edit_light_value(&radius);  // cancelled
    EXPECT_EQ(host.prompts.size(), asked + 1);
    EXPECT_FLOAT_EQ(s.range, 42.5f);
}

TEST_F(SceneCommands, ColouringTheSelectedLight) {
    const int handle = place_view.script_add_light("POINT", Vector3{}, 0, 0, 1, 1, Vector3{10, 20, 30});
    place_view.edit.edit_light = 0;
    Color& c = place->get_light(handle)->settings.colour;
    colour_light(nullptr);  // cancelled
    EXPECT_EQ(host.shown, c.get_value());
    EXPECT_EQ(c.red, 10);
    host.picks = true;
    host.answer = 0x00405060u;
    colour_light(nullptr);
    EXPECT_EQ(c.red, 0x60);
    EXPECT_EQ(c.green, 0x50);
    EXPECT_EQ(c.blue, 0x40);
}

TEST_F(SceneCommands, LoadingThePlacesScript) {
    write_script("Hall.TXT");
    choose("SCRIPT/RPG/Hall.TXT");
    load_place_script(nullptr);
    ASSERT_EQ(scene_test::shown_dialogs.size(), 1u);
    const scene_test::ShownDialog& d = scene_test::shown_dialogs[0];
    EXPECT_EQ(d.title, "(^_^) Load Script (^_^)");
    EXPECT_EQ(d.folder, "SCRIPT\\RPG\\");
    EXPECT_EQ(d.label, "Script (*.TXT)");
    EXPECT_EQ(d.flags, uint32_t(EditorFileDialog::open_flags));
    EXPECT_STREQ(place->get_script_name(), "SCRIPT\\RPG\\Hall.TXT");
    EXPECT_TRUE(place->has_script());
    cancel_dialogs();
    load_place_script(nullptr);
    EXPECT_STREQ(place->get_script_name(), "SCRIPT\\RPG\\Hall.TXT");
    EXPECT_TRUE(place->has_script());
}

// A cancel keeps the character's script; a chosen file is loaded by its
// name without its folder.
TEST_F(SceneCommands, AssigningACharactersScript) {
    write_script("Old.TXT");
    write_script("New.TXT");
    UnitPlayer& guide = character();
    ASSERT_TRUE(guide.load_script("Old.TXT"));
    assign_unit_script(nullptr);
    EXPECT_EQ(scene_test::shown_dialogs.back().title, "(^_^) Assign Script To Unit (^_^)");
    EXPECT_TRUE(guide.has_script());
    EXPECT_STREQ(guide.get_script_name(), "Old.TXT");
    choose("SCRIPT/RPG/New.TXT");
    assign_unit_script(nullptr);
    EXPECT_TRUE(guide.has_script());
    EXPECT_STREQ(guide.get_script_name(), "New.TXT");

    // No character selected: no dialog.
    place_view.edit.edit_unit = 0;
    const size_t shown = scene_test::shown_dialogs.size();
    assign_unit_script(nullptr);
    EXPECT_EQ(scene_test::shown_dialogs.size(), shown);
}

TEST_F(SceneCommands, NamingACharacter) {
    UnitPlayer& guide = character();
    guide.set_name("Guido");
    host.texts = {"Marta"};
    name_unit(nullptr);
    EXPECT_EQ(host.prompts.back(), "Enter Unit Name");
    EXPECT_EQ(host.defaults.back(), "Guido");
    EXPECT_STREQ(guide.get_name(), "Marta");
    host.texts = {std::string(33, 'x')};  // too long for a name
    name_unit(nullptr);
    EXPECT_STREQ(guide.get_name(), "Marta");
    name_unit(nullptr);  // cancelled
    EXPECT_STREQ(guide.get_name(), "Marta");
}

TEST_F(SceneCommands, ChoosingTheItemAndTheSetToPlace) {
    host.entries = {2, -1};
    choose_item(nullptr);
    ASSERT_EQ(host.list_titles.size(), 1u);
    EXPECT_EQ(host.list_titles[0], "Choose an Item");
    ASSERT_EQ(host.lists[0].size(), size_t(placement_test::record_count));
    EXPECT_EQ(host.lists[0][0], "TABLE");
    EXPECT_EQ(host.lists[0][2], "LAMP");
    EXPECT_EQ(place_view.edit.edit_item, 3);
    choose_item(nullptr);  // none chosen
    EXPECT_EQ(place_view.edit.edit_item, 3);

    host.entries = {1};
    choose_item_set(nullptr);
    EXPECT_EQ(host.list_titles.back(), "Choose an Item Set");
    EXPECT_EQ(host.lists.back(), (std::vector<std::string>{"TABLE4", "CORNER"}));
    EXPECT_EQ(place_view.edit.edit_set, 2);
}

TEST_F(SceneCommands, TurningTheCameraRound) {
    CameraSetting s;
    s.target = Vector3{400, 300, 0};
    s.heading = 0.5f, s.pitch = 0.6f, s.distance = 1000;
    place_view.set_camera_setting(s);
    CameraOrbit before;
    before.set_from_setting(s);
    turn_camera_round(nullptr);
    EXPECT_TRUE(place_view.camera.is_moving());
    EXPECT_EQ(place_view.camera.duration, 1000);
    CameraOrbit after;
    after.set_from_setting(place_view.camera.to);
    const Vector3 mirrored{2 * before.eye.x - before.target.x, 2 * before.eye.y - before.target.y,
                           2 * before.eye.z - before.target.z};
    EXPECT_NEAR(after.target.x, mirrored.x, 0.05f);
    EXPECT_NEAR(after.target.y, mirrored.y, 0.05f);
    EXPECT_NEAR(after.target.z, mirrored.z, 0.05f);
    EXPECT_NEAR(after.eye.x, before.eye.x, 0.05f) << "the eye stays";
    EXPECT_NEAR(after.eye.z, before.eye.z, 0.05f);
    place_view.camera.end_transition();
}

}  // namespace
