#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/system/Path.h"
#include "shell/window/DisplayMode.h"
#include "shell/window/DisplayModeDialog.h"
#include "shell/window/Settings.h"
#include "support/ScratchFolder.h"

namespace {

namespace fs = std::filesystem;
using plat::VideoAdapter;
using plat::VideoMode;

TEST(DisplayMode, RecordsAndSelection) {
    EXPECT_EQ(get_display_mode(3), nullptr);
    EXPECT_EQ(get_display_mode(-1), nullptr);
    const DisplayMode* m = get_display_mode(1);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->screen_mode, 1);
    EXPECT_EQ(m->width, 800);
    EXPECT_EQ(m->mouse_x2, 799);
    EXPECT_EQ(m->interior_panel_x, 24);
    EXPECT_EQ(m->interior_panel_y, 376);
    EXPECT_EQ(m->interior_panel_width, 759);
    EXPECT_EQ(m->interior_panel_rows, 2);
    EXPECT_EQ(m->interior_panel_columns, 6);
    EXPECT_EQ(m->full_panel_height, 600);
    EXPECT_EQ(get_display_mode(2)->interior_panel_y, 544);
    EXPECT_EQ(get_display_mode(0)->f16, 430);

    set_display_mode(2);
    EXPECT_EQ(display_mode.width, 1024);
    EXPECT_EQ(display_mode.view_y2, 767);
    set_display_mode(3);
    set_display_mode(-1);
    EXPECT_EQ(display_mode.screen_mode, 2);
    set_display_mode(1);
}

TEST(DisplayMode, ChosenModeSelectsItsRecord) {
    const struct {
        int width, height, bits, expected;
    } rows[] = {
        {1024, 768, 32, 2}, {800, 600, 16, 1}, {1024, 768, 24, 1}, {1280, 1024, 32, 1}, {640, 480, 16, 0}};
    for (const auto& r : rows) {
        set_display_mode(0);
        set_display_mode_for(r.width, r.height, r.bits);
        EXPECT_EQ(display_mode.screen_mode, r.expected) << r.width << "x" << r.height << "x" << r.bits;
    }
    set_display_mode(1);
}

TEST(DisplayModeDialog, ModeIndexAndText) {
    EXPECT_EQ(DisplayModeDialog::mode_index(800, 600), 1);
    EXPECT_EQ(DisplayModeDialog::mode_index(1024, 768), 2);
    EXPECT_EQ(DisplayModeDialog::mode_index(640, 480), -1);
    EXPECT_EQ(DisplayModeDialog::mode_index(800, 768), -1);
    EXPECT_EQ(DisplayModeDialog::mode_text({800, 600, 32, 60}), "800 x 600 x 32 60Hz");
    EXPECT_EQ(DisplayModeDialog::mode_text({1024, 768, 16, 0}), "1,024 x 768 x 16 ");
    EXPECT_EQ(DisplayModeDialog::mode_text({1024, 768, 32, 60}), "1,024 x 768 x 32 60Hz");
    EXPECT_EQ(DisplayModeDialog::mode_text({800, 600, 16, 100}), "800 x 600 x 16 100Hz");
}

std::vector<VideoAdapter> test_adapters;
std::vector<VideoAdapter> give_test_adapters() {
    return test_adapters;
}
bool only_32_bits(int, const VideoMode& m) {
    return m.bits_per_pixel == 32;
}

// Runs in an empty folder; the dialog sees `test_adapters` and is headless.
class DialogTest : public ::testing::Test {
  protected:
    void SetUp() override {
        DisplayModeDialog::adapter_source = give_test_adapters;
        test_adapters = plat::get_video_adapters();
    }
    void TearDown() override {
        DisplayModeDialog::adapter_source = plat::get_video_adapters;
        DisplayModeDialog::has_back_buffer_format = [](int, const VideoMode&) { return true; };
    }
    static void store_mode(int w, int h, int depth, int refresh, bool option_file) {
        settings.screen_width = w;
        settings.screen_height = h;
        settings.color_depth = depth;
        settings.refresh_rate = refresh;
        if (option_file) std::ofstream("OPTION.DAT") << std::string(18, '\0');
    }
    static std::vector<std::string> texts(const DisplayModeDialog& d) {
        std::vector<std::string> out;
        for (const auto& e : d.mode_list) out.push_back(e.text);
        return out;
    }

    test_support::ScratchFolder folder{test_support::ScratchFolder::entered};
    DisplayModeDialog dialog;
    int adapter = -1, mode = -1;
};

TEST_F(DialogTest, PlatformListHoldsTheVirtualModes) {
    ASSERT_EQ(test_adapters.size(), 1u);
    dialog.run(nullptr, nullptr, &adapter, &mode);
    EXPECT_EQ(texts(dialog),
              (std::vector<std::string>{"800 x 600 x 16 ", "800 x 600 x 16 60Hz", "800 x 600 x 32 ",
                                        "800 x 600 x 32 60Hz", "1,024 x 768 x 16 ", "1,024 x 768 x 16 60Hz",
                                        "1,024 x 768 x 32 ", "1,024 x 768 x 32 60Hz"}));
}

TEST_F(DialogTest, StoredModeIsTakenWithoutAsking) {
    store_mode(1024, 768, 16, 60, true);
    ASSERT_EQ(dialog.run(nullptr, nullptr, &adapter, &mode), 1);
    EXPECT_EQ(adapter, 0);
    EXPECT_EQ(mode, 5);
    EXPECT_TRUE(dialog.mode_list.empty());  // the dialog never opened
}

TEST_F(DialogTest, WithoutTheOptionFileTheDialogPicksTheDefault) {
    store_mode(1024, 768, 16, 60, false);
    ASSERT_EQ(dialog.run(nullptr, nullptr, &adapter, &mode), 1);
    EXPECT_EQ(mode, 2);  // 800 x 600 x 32, refresh 0
    EXPECT_FALSE(dialog.mode_list.empty());
}

TEST_F(DialogTest, UnofferedStoredModesBringUpTheDialog) {
    test_adapters[0].modes.insert(test_adapters[0].modes.begin(), VideoMode{640, 480, 32, 60});
    const VideoMode stored[] = {{640, 480, 32, 60}, {800, 600, 32, 75}, {800, 600, 24, 60}};
    for (const VideoMode& s : stored) {
        DisplayModeDialog d;
        store_mode(s.width, s.height, s.bits_per_pixel, s.refresh_rate, true);
        ASSERT_EQ(d.run(nullptr, nullptr, &adapter, &mode), 1);
        EXPECT_EQ(mode, 3) << s.width << "x" << s.height << "@" << s.refresh_rate;
        EXPECT_EQ(d.mode_list.size(), 8u);
        for (const auto& e : d.mode_list) EXPECT_EQ(e.text.find("640"), std::string::npos);
    }
}

TEST_F(DialogTest, DefaultRule) {
    struct Case {
        const char* name;
        std::vector<VideoMode> modes;
        int expected_mode;
    };
    const Case cases[] = {
        {"first 32-bit 800 x 600",
         {{1024, 768, 32, 0}, {800, 600, 16, 60}, {800, 600, 32, 75}, {800, 600, 32, 60}},
         2},
        {"else the first 800 x 600", {{1024, 768, 32, 0}, {800, 600, 16, 75}, {800, 600, 16, 60}}, 1},
        {"else the first entry", {{640, 480, 32, 0}, {1024, 768, 16, 0}, {1024, 768, 32, 0}}, 1},
    };
    for (const Case& c : cases) {
        test_adapters = {{"one", c.modes}};
        DisplayModeDialog d;
        ASSERT_EQ(d.run(nullptr, nullptr, &adapter, &mode), 1) << c.name;
        EXPECT_EQ(mode, c.expected_mode) << c.name;
    }
}

TEST_F(DialogTest, NoUsableModeOrNoAdapterFails) {
    test_adapters = {{"one", {{640, 480, 32, 0}}}};
    EXPECT_EQ(dialog.run(nullptr, nullptr, &adapter, &mode), 0);
    test_adapters.clear();
    EXPECT_EQ(dialog.run(nullptr, nullptr, &adapter, &mode), 0);
}

TEST_F(DialogTest, AdapterChangeRefillsTheModeList) {
    test_adapters = {{"first", {{800, 600, 16, 0}, {800, 600, 32, 0}}},
                     {"second", {{1024, 768, 32, 60}, {800, 600, 32, 60}, {800, 600, 32, 85}}}};
    dialog.run(nullptr, nullptr, &adapter, &mode);
    EXPECT_EQ(texts(dialog), (std::vector<std::string>{"800 x 600 x 16 ", "800 x 600 x 32 "}));
    dialog.select_mode_entry(0);
    dialog.select_adapter(1);
    EXPECT_EQ(dialog.current_adapter, 1);
    EXPECT_EQ(texts(dialog), (std::vector<std::string>{"1,024 x 768 x 32 60Hz", "800 x 600 x 32 60Hz",
                                                       "800 x 600 x 32 85Hz"}));
    EXPECT_EQ(dialog.mode_selection, 1);
    EXPECT_EQ(dialog.current_mode, 1);
    dialog.select_adapter(0);
    EXPECT_EQ(texts(dialog), (std::vector<std::string>{"800 x 600 x 16 ", "800 x 600 x 32 "}));
    EXPECT_EQ(dialog.current_mode, 1);  // the default picked anew
    dialog.select_mode_entry(0);
    EXPECT_EQ(dialog.current_mode, 0);
}

TEST_F(DialogTest, DeviceHookLimitsTheUsableModes) {
    DisplayModeDialog::has_back_buffer_format = only_32_bits;
    store_mode(800, 600, 16, 0, true);  // offered by the list, refused by the device
    ASSERT_EQ(dialog.run(nullptr, nullptr, &adapter, &mode), 1);
    EXPECT_EQ(dialog.mode_list.size(), 4u);
    for (const auto& e : dialog.mode_list) EXPECT_NE(e.text.find(" x 32 "), std::string::npos) << e.text;
    EXPECT_EQ(mode, 2);
}

}  // namespace
