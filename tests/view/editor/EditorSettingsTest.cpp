// The editor's setting commands through a scripted host: each selector's
// member asked with its present value and set from the answer (no digits:
// 0), cancelled questions and unknown selectors changing nothing, the
// toggles, the byte's low 8 bits, the mode selection and the defaults.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "interior/placeview/PlaceView.h"
#include "view/city/CityView.h"
#include "view/editor/CityEditMenu.h"
#include "view/editor/EditorSettings.h"

namespace {

// Answers each question with its text (null: cancelled) and keeps the
// questions with the default answer they came with.
struct ScriptedHost : EditorHost {
    const char* reply = nullptr;
    std::vector<std::string> prompts, defaults;
    char* ask_text(char* buffer, int size, const char* prompt) override {
        prompts.push_back(prompt ? prompt : "");
        defaults.push_back(buffer);
        if (!reply) return nullptr;
        std::strncpy(buffer, reply, size_t(size) - 1);
        buffer[size - 1] = 0;
        return buffer;
    }
};

class EditorSettingsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        city_edit_menu.set_host(&host);
        city_view.reset_editor_settings();
    }
    void TearDown() override {
        city_edit_menu.set_host(nullptr);
        city_view.reset_editor_settings();
        city_view.edit_curve_show = 0;
        place_edit_members() = PlaceEditMembers{};
    }
    ScriptedHost host;
};

EditMenuItem item(int32_t selector) {
    return EditMenuItem("", "", "", selector, "Enter value", nullptr, nullptr);
}

TEST_F(EditorSettingsTest, EachFloatSelectorSetsItsMemberFromTheAnswer) {
    CityView& v = city_view;
    struct Case {
        int32_t selector;
        float* member;
    } cases[] = {{1, &v.edit_brush_radius_a},
                 {2, &v.edit_brush_radius_b},
                 {3, &v.edit_water_step},
                 {4, &v.edit_water_z},
                 {5, &place_edit_members().edit_decor_step},
                 {6, &v.edit_decor_step},
                 {7, &v.edit_face_width},
                 {8, &v.edit_face_height},
                 {11, &v.edit_light_angle}};
    host.reply = "12.5";
    for (const Case& c : cases) {
        const float before = *c.member;
        EditMenuItem it = item(c.selector);
        set_float_setting(&it);
        EXPECT_FLOAT_EQ(*c.member, 12.5f) << "selector " << c.selector;
        ASSERT_FALSE(host.defaults.empty());
        char expected[32];
        std::snprintf(expected, sizeof expected, "%f", double(before));
        EXPECT_EQ(host.defaults.back(), expected) << "the present value first";
        EXPECT_EQ(host.prompts.back(), "Enter value");
    }
}

TEST_F(EditorSettingsTest, UnknownSelectorsAskNothingAndCancelsChangeNothing) {
    host.reply = "3";
    for (int32_t selector : {0, 9, 10, 12, -1}) {
        EditMenuItem it = item(selector);
        set_float_setting(&it);
    }
    EXPECT_TRUE(host.prompts.empty());
    EXPECT_FLOAT_EQ(city_view.edit_brush_radius_a, 256.0f);

    host.reply = nullptr;
    EditMenuItem water = item(4);
    set_float_setting(&water);
    EXPECT_EQ(host.prompts.size(), 1u);
    EXPECT_FLOAT_EQ(city_view.edit_water_z, -200.0f);

    EditMenuItem byte = item(1);
    set_byte_setting(&byte);
    EXPECT_EQ(city_view.edit_land_value, 255);
    EXPECT_EQ(host.defaults.back(), "255");
    EditMenuItem other_byte = item(2);
    set_byte_setting(&other_byte);
    EXPECT_EQ(host.prompts.size(), 2u);
}

TEST_F(EditorSettingsTest, AnswersAreReadAsTheStandardConversionReadsThem) {
    struct Case {
        const char* reply;
        float as_float;
        int as_byte;
    } cases[] = {
        {"abc", 0, 0}, {"", 0, 0}, {"  7.5xyz", 7.5f, 7}, {"-3", -3, 253}, {"300", 300, 44}, {"1e2", 100, 1},
    };
    for (const Case& c : cases) {
        host.reply = c.reply;
        EditMenuItem f = item(3), b = item(1);
        set_float_setting(&f);
        set_byte_setting(&b);
        EXPECT_FLOAT_EQ(city_view.edit_water_step, c.as_float) << '"' << c.reply << '"';
        EXPECT_EQ(city_view.edit_land_value, c.as_byte) << '"' << c.reply << '"';
    }
}

TEST_F(EditorSettingsTest, TogglesFlipTheirFlagAndOtherSelectorsNothing) {
    CityView& v = city_view;
    for (int32_t selector : {1, 2, 4, 5}) {
        EditMenuItem it = item(selector);
        toggle_setting(&it);
    }
    EXPECT_EQ(v.edit_brush_round_a, 1);
    EXPECT_EQ(v.edit_brush_round_b, 1);
    EXPECT_EQ(v.edit_curve_show, 1);
    EXPECT_EQ(place_edit_members().edit_curve_show, 1);
    EditMenuItem again = item(1), three = item(3);
    toggle_setting(&again);
    toggle_setting(&three);
    EXPECT_EQ(v.edit_brush_round_a, 0);
    EXPECT_EQ(v.edit_brush_round_b, 1);
    EXPECT_EQ(v.edit_curve_show, 1);
    EXPECT_TRUE(host.prompts.empty());
}

TEST_F(EditorSettingsTest, TheModeComesFromTheSelectorsLowByteAndTheValueWhole) {
    EditMenuItem idle = item(0x310A);
    set_city_view_mode(&idle);
    EXPECT_EQ(city_view.city_mode, 10);
    EditMenuItem road = item(16);
    set_city_view_mode(&road);
    EXPECT_EQ(city_view.city_mode, 16);
    EditMenuItem back = item(0);
    set_city_view_mode(&back);
    EXPECT_EQ(city_view.city_mode, 0);

    for (const int32_t selector : {0x4102, 11, 0}) {
        EditMenuItem place_mode = item(selector);
        set_place_view_mode(&place_mode);
        EXPECT_EQ(place_view.mode.get(), selector & 0xFF) << selector;
    }

    EditMenuItem value = item(70000);
    set_place_value(&value);
    EXPECT_EQ(place_edit_members().edit_value, 70000);
}

TEST_F(EditorSettingsTest, TheDefaults) {
    const CityView& v = city_view;
    EXPECT_FLOAT_EQ(v.edit_brush_radius_a, 256.0f);
    EXPECT_FLOAT_EQ(v.edit_brush_radius_b, 256.0f);
    EXPECT_FLOAT_EQ(v.edit_water_step, 256.0f);
    EXPECT_FLOAT_EQ(v.edit_water_z, -200.0f);
    EXPECT_FLOAT_EQ(v.edit_face_width, 256.0f);
    EXPECT_FLOAT_EQ(v.edit_face_height, 160.0f);
    EXPECT_EQ(v.edit_land_texture, 1);
    EXPECT_EQ(v.edit_land_value, 255);
    EXPECT_EQ(v.edit_brush_round_a, 0);
    const PlaceEditMembers p;
    EXPECT_EQ(p.edit_item, 1);
    EXPECT_EQ(p.edit_set, 1);
    EXPECT_EQ(p.edit_light, -1);
    EXPECT_EQ(p.edit_value, 0);
}

}  // namespace
