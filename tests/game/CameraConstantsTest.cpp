// The camera's game parameters: pairs for a restaurant floor and the city
// exterior, pitch limits read in degrees, the eye flags by letter, and every
// key needed.
#include "game/tables/CameraConstants.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/data/GamePlayRes.h"
#include "core/memory/Err.h"

namespace {

struct Entry {
    const char* category;
    const char* key;
    const char* value;
};

const std::vector<Entry> entries = {
    {"DEF_CAM", "def_x", "1.5"},          {"DEF_CAM", "def_y", "2.5"},
    {"DEF_CAM", "def_z", "3.5"},          {"DEF_CAM", "def_hDir", "0.25"},
    {"DEF_CAM", "def_vDir", "0.75"},      {"DEF_CAM", "cam_dist", "1500"},
    {"DEF_CAM", "perspfld", "1.25"},      {"MOUSELIM", "scoffset", "32/512"},
    {"MOUSELIM", "min_vdir", "10/20"},    {"MOUSELIM", "max_vdir", "80/90"},
    {"MOUSELIM", "minCamDs", "100/300"},  {"MOUSELIM", "maxCamDs", "800/4e3"},
    {"MOUSELIM", "boundEye", "t/F"},      {"MOUSELIM", "perspfld", "1.5"},
    {"MOUSEVAR", "sc-lr-mf", "1/2"},      {"MOUSEVAR", "sc-lr-mt", "3/4"},
    {"MOUSEVAR", "sc-lr-ap", "5/6"},      {"MOUSEVAR", "sc-lr-dp", "7/8"},
    {"MOUSEVAR", "sc-ed-mf", "11/12"},    {"MOUSEVAR", "sc-ed-mt", "13/14"},
    {"MOUSEVAR", "sc-ed-ap", "15/16"},    {"MOUSEVAR", "sc-ed-dp", "17/18"},
    {"MOUSEVAR", "zm-mw-mf", "21/22"},    {"MOUSEVAR", "zm-sd-mf", "23/24"},
    {"MOUSEVAR", "rt-xh-mf", "0.5/0.25"}, {"MOUSEVAR", "rt-yv-mf", "-1/-2"},
    {"MOUSEVAR", "moveTime", "120.9"},    {"MOUSEVAR", "decelPer", "0.4"},
};

// Every entry but number `skip`, a category line before each.
std::string text_without(int skip) {
    std::string t;
    for (int i = 0; i < int(entries.size()); ++i)
        if (i != skip)
            t += std::string("{") + entries[i].category + "}\r\n[" + entries[i].key + "]" + entries[i].value +
                 "\r\n";
    return t;
}

[[noreturn]] void throw_report(const char* text) {
    throw FatalReport{text};
}

class CameraConstants : public ::testing::Test {
  protected:
    void TearDown() override {
        game_play_res.deinit();
        err.set_exit_hook(nullptr);
    }
    static void use(const std::string& text) {
        game_play_res.deinit();
        game_play_res.parse_text(text.data(), uint32_t(text.size()));
    }
};

TEST_F(CameraConstants, EveryValueLandsWhereItBelongs) {
    use(text_without(-1));
    load_camera_constants();
    const DefaultCameraValues& d = default_camera_values;
    EXPECT_EQ(d.x, 1.5f);
    EXPECT_EQ(d.y, 2.5f);
    EXPECT_EQ(d.z, 3.5f);
    EXPECT_EQ(d.heading, 0.25f) << "radians as they stand";
    EXPECT_EQ(d.pitch, 0.75f);
    EXPECT_EQ(d.distance, 1500.0f);
    EXPECT_EQ(d.perspective, 1.25f);

    const CameraLimitValues& l = camera_limit_values;
    const float degree = float(M_PI) / 180;
    EXPECT_EQ(l.margin[0], 32.0f);
    EXPECT_EQ(l.margin[1], 512.0f);
    EXPECT_FLOAT_EQ(l.min_pitch[0], 10 * degree);
    EXPECT_FLOAT_EQ(l.min_pitch[1], 20 * degree);
    EXPECT_FLOAT_EQ(l.max_pitch[0], 80 * degree);
    EXPECT_FLOAT_EQ(l.max_pitch[1], 90 * degree);
    EXPECT_EQ(l.min_distance[1], 300.0f);
    EXPECT_EQ(l.max_distance[1], 4000.0f);
    EXPECT_EQ(l.bound_eye[0], 1) << "a small t is on";
    EXPECT_EQ(l.bound_eye[1], 0);
    EXPECT_EQ(l.perspective, 1.5f);

    const MouseCameraValues& m = mouse_camera_values;
    EXPECT_EQ(m.scroll_factor[0][0], 1.0f) << "sc-lr: the drag";
    EXPECT_EQ(m.scroll_factor[0][1], 2.0f);
    EXPECT_EQ(m.scroll_factor[1][0], 11.0f) << "sc-ed: edges and keys";
    EXPECT_EQ(m.scroll_term[1][1], 14.0f);
    EXPECT_EQ(m.scroll_time_power[0][1], 6.0f);
    EXPECT_EQ(m.scroll_distance_power[1][0], 17.0f);
    EXPECT_EQ(m.wheel_zoom[1], 22.0f);
    EXPECT_EQ(m.drag_zoom[0], 23.0f);
    EXPECT_EQ(m.heading_factor[1], 0.25f);
    EXPECT_EQ(m.pitch_factor[1], -2.0f);
    EXPECT_EQ(m.move_time, 120);
    EXPECT_EQ(m.decel_part, 0.4f);
}

TEST_F(CameraConstants, PairsWithoutTheirSecondHalf) {
    struct Case {
        const char* scoffset;
        const char* bound_eye;
        float margin[2];
        uint8_t eye[2];
    };
    const Case cases[] = {
        {"7", "T", {7, 0}, {1, 0}},
        {"7/", "T/", {7, 0}, {1, 0}},
        {"", "", {0, 0}, {0, 0}},
        {"-4/-8", "F/t", {-4, -8}, {0, 1}},
    };
    for (const Case& c : cases) {
        std::string text = text_without(-1);
        for (auto [key, value] : {std::pair{"[scoffset]", c.scoffset}, {"[boundEye]", c.bound_eye}}) {
            const size_t at = text.find(key);
            text.replace(at, text.find("\r\n", at) - at, std::string(key) + value);
        }
        use(text);
        load_camera_constants();
        EXPECT_EQ(camera_limit_values.margin[0], c.margin[0]) << '"' << c.scoffset << '"';
        EXPECT_EQ(camera_limit_values.margin[1], c.margin[1]) << '"' << c.scoffset << '"';
        EXPECT_EQ(camera_limit_values.bound_eye[0], c.eye[0]) << '"' << c.bound_eye << '"';
        EXPECT_EQ(camera_limit_values.bound_eye[1], c.eye[1]) << '"' << c.bound_eye << '"';
    }
}

TEST_F(CameraConstants, EachKeyIsNeeded) {
    err.set_exit_hook(throw_report);
    for (int n = 0; n < int(entries.size()); ++n) {
        use(text_without(n));
        std::string stop;
        try {
            load_camera_constants();
        } catch (const FatalReport& r) {
            stop = r.text;
        }
        const std::string named =
            std::string("[") + entries[n].key + "] of category {" + entries[n].category + "}";
        EXPECT_NE(stop.find(named), std::string::npos) << "without " << entries[n].key << ": " << stop;
    }
}

}  // namespace
