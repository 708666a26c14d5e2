// The sample data kit's shell files work with the code that reads them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "core/data/GamePlayRes.h"
#include "platform/system/Path.h"
#include "shell/window/DisplayModeDialog.h"
#include "shell/window/Settings.h"
#include "support/SampleData.h"

namespace {

class SampleData : public test_support::SampleDataTest {
  protected:
    void TearDown() override {
        game_play_res.deinit();
        SampleDataTest::TearDown();
    }
};

TEST_F(SampleData, ParameterFileHoldsEveryKeyTheShellReads) {
    game_play_res.load(game_play_res_path, 0);
    const char* const sys[] = {"FRIDURA", "SKIPFRDU"};
    const char* const drawdist[] = {"minFrame", "maxFrame", "decRatio", "incRatio",
                                    "maxDec",   "maxInc",   "incDelay", "decDelay"};
    const char* const sound[] = {"ambiMinZ", "ambiMaxZ", "hornRand", "hornMinC",
                                 "hornMaxC", "unitTmRg", "cbm~Dela"};
    for (const char* k : sys) EXPECT_NE(game_play_res.find_key("SYS", k), nullptr) << k;
    for (const char* k : drawdist) EXPECT_NE(game_play_res.find_key("DRAWDIST", k), nullptr) << k;
    for (const char* k : sound) EXPECT_NE(game_play_res.find_key("SOUND", k), nullptr) << k;
    int previous = -1;
    for (int i = 0; i <= 10; ++i) {
        std::string key = "musVol" + std::string(i < 10 ? "0" : "") + std::to_string(i);
        ASSERT_NE(game_play_res.find_key("SOUND", key.c_str()), nullptr) << key;
        int v = game_play_res.get_int("SOUND", key.c_str());
        EXPECT_GT(v, previous) << key;
        EXPECT_LE(v, 100) << key;
        previous = v;
    }
}

TEST_F(SampleData, StoredModeIsOfferedSoNoChooserOpens) {
    ASSERT_EQ(display_options.read(), 1);
    Settings s;
    s.set_defaults();
    EXPECT_EQ(s.screen_width, 800);
    EXPECT_EQ(s.color_depth, 32);
    settings = s;
    DisplayModeDialog dialog;
    int adapter = -1, mode = -1;
    ASSERT_EQ(dialog.run(nullptr, nullptr, &adapter, &mode), 1);
    EXPECT_TRUE(dialog.mode_list.empty());
    const plat::VideoMode m = plat::get_video_adapters()[0].modes[size_t(mode)];
    EXPECT_EQ(DisplayModeDialog::mode_text(m), "800 x 600 x 32 60Hz");
}

}  // namespace
