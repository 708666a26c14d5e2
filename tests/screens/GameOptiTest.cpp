// The game options window without a display: its value tables, its origin
// and the rows its tabs make of a folder of saved games.
#include "screens/frontend/GameOpti.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <limits>
#include <string>
#include <vector>

#include "core/data/GamePlayRes.h"
#include "core/text/TxtRes.h"
#include "save/GameFile.h"
#include "save/GameFileArray.h"
#include "screens/frontend/FrontEnd.h"
#include "shell/window/DisplayMode.h"
#include "support/SampleData.h"
#include "support/ScratchFolder.h"

namespace {

TEST(GameOptiValues, DrawDistanceStepsInSinglePrecision) {
    const int16_t expected[10] = {220, 306, 393, 480, 566, 653, 740, 826, 913, 1000};
    for (int step = 0; step <= 9; ++step) {
        EXPECT_EQ(GameOpti::draw_distance_for_step(step), expected[step]) << step;
        EXPECT_EQ(GameOpti::step_for_draw_distance(expected[step]), step) << step;
    }
    // The default distance shows step 5; values between steps go to the nearest.
    EXPECT_EQ(GameOpti::step_for_draw_distance(653), 5);
    EXPECT_EQ(GameOpti::step_for_draw_distance(1000), 9);
    EXPECT_EQ(GameOpti::step_for_draw_distance(262), 0);
    EXPECT_EQ(GameOpti::step_for_draw_distance(264), 1);
}

TEST(GameOptiValues, MusicVolumeTableBothWays) {
    test_support::ScratchFolder folder{test_support::ScratchFolder::entered};
    std::string text = "{SOUND}\r\n";
    const int table[11] = {0, 20, 35, 50, 60, 70, 78, 85, 90, 95, 100};
    for (int i = 0; i <= 10; ++i) {
        char line[32];
        std::snprintf(line, sizeof line, "[musVol%02d]%d\r\n", i, table[i]);
        text += line;
    }
    folder.write_text("PARAMS.TXT", text);
    game_play_res.load_file("PARAMS.TXT");
    ASSERT_TRUE(game_play_res.is_loaded());
    GameOpti menu("test");
    struct Case {
        int32_t volume, slider;
    } const to_slider[] = {{80, 60}, {78, 60}, {77, 50}, {100, 100}, {0, 0}, {-5, 0}, {19, 0}, {20, 10}};
    for (const Case& c : to_slider) EXPECT_EQ(menu.slider_for_music_volume(c.volume), c.slider) << c.volume;
    struct Back {
        int32_t slider, volume;
    } const to_volume[] = {{60, 78}, {0, 0}, {100, 100}, {69, 78}, {10, 20}};
    for (const Back& c : to_volume) EXPECT_EQ(menu.music_volume_for_slider(c.slider), c.volume) << c.slider;
    game_play_res.deinit();
}

TEST(GameOptiValues, TimeOfDayWithAmPm) {
    txt_basic.load((std::string(test_support::sample_data_folder()) + "/RESOURCE/T_BASIC.TXR").c_str());
    ASSERT_STREQ(txt_basic.basic_ampm_1(), "AM");
    struct Case {
        float minute;
        const char* text;
    } const cases[] = {{0.0f, "00:00AM"},   {750.5f, "12:30PM"}, {1439.0f, "11:59PM"},
                       {719.0f, "11:59AM"}, {780.0f, "01:00PM"}, {1440.0f, "00:00PM"}};
    for (const Case& c : cases) {
        char out[32];
        GameOpti::format_time_of_day(c.minute, out, sizeof out);
        EXPECT_STREQ(out, c.text) << c.minute;
    }
    // A damaged header's minute shows no time.
    for (const float minute : {-90.0f, -0.5f, 1440.5f, 1e30f, -1e30f, std::numeric_limits<float>::quiet_NaN(),
                               std::numeric_limits<float>::infinity()}) {
        char out[32] = "x";
        GameOpti::format_time_of_day(minute, out, sizeof out);
        EXPECT_STREQ(out, "") << minute;
    }
    txt_basic.deinit();
}

TEST(GameOptiValues, OriginOverTheTitleAndInPlay) {
    struct Case {
        int width, height;
        bool title;
        int16_t x, y;
    } const cases[] = {{640, 480, true, 60, 36},
                       {800, 600, true, 140, 96},
                       {1024, 768, true, 252, 180},
                       {640, 480, false, 8, 32},
                       {800, 600, false, 8, 32}};
    GameOpti menu("test");
    for (const Case& c : cases) {
        display_mode.width = c.width;
        display_mode.height = c.height;
        c.title ? main_menu.Panel::show() : main_menu.Panel::hide();
        menu.place_window();
        EXPECT_EQ(menu.x1, c.x) << c.width << (c.title ? " title" : " play");
        EXPECT_EQ(menu.y1, c.y) << c.width << (c.title ? " title" : " play");
        EXPECT_EQ(menu.x2 - menu.x1, 518);
        EXPECT_EQ(menu.y2 - menu.y1, 406);
    }
    main_menu.Panel::hide();
}

// A folder of saved games whose headers the list reads: unpacked files,
// each chunk after its 16-bit length.
class GameOptiRows : public ::testing::Test {
  protected:
    void SetUp() override {
        display_mode.width = 800;
        display_mode.height = 600;
        main_menu.Panel::hide();
    }
    void TearDown() override {
        game_option_menu.deinit();
        game_file_array.clear();
    }
    void write_save(const std::string& name, uint32_t minutes_old) {
        GameFileHeader h;
        std::copy_n("ZSav", 4, h.magic);
        // Older files first in the list's order: newest first.
        const uint64_t t = (uint64_t(1700000000) - minutes_old * 60 + 11644473600ull) * 10000000ull;
        h.utc_low = h.local_low = uint32_t(t);
        h.utc_high = h.local_high = uint32_t(t >> 32);
        h.day = 2452276;
        std::snprintf(h.description, sizeof h.description, "%s", name.c_str());
        uint8_t copy[GameFileHeader::copy_size];
        h.pack(copy);
        test_support::Bytes bytes;
        for (int i = 0; i < GameFileHeader::field_count; ++i) {
            const int w = GameFileHeader::field_width[i];
            bytes.push_back(uint8_t(w));
            bytes.push_back(0);
            bytes.insert(bytes.end(), copy + GameFileHeader::field_at[i],
                         copy + GameFileHeader::field_at[i] + w);
        }
        folder.write("SAVE/" + name, bytes);
    }
    // The saved games' names in the rows of the current tab ("new" for the new-save row).
    std::vector<std::string> row_names() const {
        std::vector<std::string> out;
        for (int32_t r = 1; r <= game_option_menu.get_row_count(); ++r) {
            if (game_option_menu.get_row_kind(r) == GameOpti::row_new_save) {
                out.push_back("new");
                continue;
            }
            const GameFile* g = game_file_array.get(game_option_menu.get_row_game(r));
            out.push_back(g ? g->name : "?");
        }
        return out;
    }

    test_support::ScratchFolder folder{test_support::ScratchFolder::entered};
};

TEST_F(GameOptiRows, AutomaticSavesAreLeftOutAndTheSaveTabStartsWithTheNewSaveRow) {
    write_save("ZM0000.SAV", 4);
    write_save("ZM0000.AUT", 3);
    write_save("ZMAUTO.SAV", 2);
    write_save("QUICKSAV.SAV", 1);
    game_file_array.init();
    ASSERT_EQ(game_file_array.size(), 4);
    game_option_menu.init();
    game_option_menu.select_tab(GameOpti::tab_load);
    EXPECT_EQ(row_names(), (std::vector<std::string>{"SAVE\\QUICKSAV.SAV", "SAVE\\ZM0000.SAV"}));
    game_option_menu.select_tab(GameOpti::tab_save);
    EXPECT_EQ(row_names(), (std::vector<std::string>{"new", "SAVE\\QUICKSAV.SAV", "SAVE\\ZM0000.SAV"}));
    EXPECT_EQ(game_option_menu.get_selected_row(), -1);
}

TEST_F(GameOptiRows, TheSelectedGameIsScrolledIntoView) {
    for (int i = 0; i < 20; ++i) {
        char name[16];
        std::snprintf(name, sizeof name, "ZM%04d.SAV", i);
        write_save(name, uint32_t(20 - i));
    }
    game_file_array.init();
    ASSERT_EQ(game_file_array.size(), 20);
    game_option_menu.init();
    for (int tab : {0, 1}) {
        game_option_menu.select_tab(tab);
        const int rows = 20 + tab;
        EXPECT_EQ(game_option_menu.get_list_bar().get_position(), 1);
        // The oldest game, the last row.
        game_option_menu.build_file_list(20);
        EXPECT_EQ(game_option_menu.get_selected_row(), rows) << tab;
        ASSERT_NE(game_option_menu.get_selected_game(), nullptr);
        EXPECT_STREQ(game_option_menu.get_selected_game()->name, "SAVE\\ZM0000.SAV");
        EXPECT_TRUE(game_option_menu.get_row_button(rows)->is_down());
        const int32_t first = game_option_menu.get_list_bar().get_position();
        EXPECT_EQ(first, rows - GameOpti::visible_rows + 1) << tab;
        // The selected row comes first while the list scrolls that far.
        game_option_menu.build_file_list(2);
        EXPECT_EQ(game_option_menu.get_list_bar().get_position(), 2 + tab) << tab;
        game_option_menu.reset_file_selection();
        EXPECT_EQ(game_option_menu.get_selected_game(), nullptr);
    }
}

}  // namespace
