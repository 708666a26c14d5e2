#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "setup/Setup.h"
#include "setup/SetupFakes.h"
#include "support/TempFolder.h"

using namespace gfx;
using setup::SettingsDialog;
using test_support::Bytes;

namespace {

constexpr Format X8 = FMT_X8R8G8B8, R565 = FMT_R5G6B5;

// Two sizes at 16 and 32 bits, with rates, plus modes that are never listed.
std::vector<DisplayMode> usual_modes() {
    return {mode(640, 480, 60, X8),  mode(800, 600, 60, R565), mode(800, 600, 60, X8),
            mode(800, 600, 75, X8),  mode(800, 600, 0, X8),    mode(1024, 768, 60, R565),
            mode(1024, 768, 60, X8), mode(1024, 768, 85, X8),  mode(1280, 1024, 60, X8)};
}

Bytes option_bytes(int32_t w, int32_t h, int32_t d, int32_t hz, uint8_t b16 = 0, uint8_t b17 = 0) {
    Bytes b(18);
    for (int i = 0; i < 4; ++i) {
        b[i] = uint8_t(uint32_t(w) >> (8 * i));
        b[4 + i] = uint8_t(uint32_t(h) >> (8 * i));
        b[8 + i] = uint8_t(uint32_t(d) >> (8 * i));
        b[12 + i] = uint8_t(uint32_t(hz) >> (8 * i));
    }
    b[16] = b16;
    b[17] = b17;
    return b;
}

class SettingsDialogTest : public TempFolder {
  protected:
    void SetUp() override {
        TempFolder::SetUp();
        host.path = root.string();
        host.folder = "/programs";
        host.d3d.modes = usual_modes();
    }
    std::string option_file() const { return (root / "OPTION.DAT").string(); }
    void store(const Bytes& b) { put(option_file(), b); }
    SettingsDialog& opened() {
        EXPECT_EQ(dialog.process_message(setup::Message::init_dialog), 1);
        return dialog;
    }
    void select_mode(int item) {
        dialog.modes.selection = item;
        dialog.process_message(setup::Message::command, setup::id_mode_list, setup::notify_sel_change);
    }

    FakeHost host;
    SettingsDialog dialog{host};
};

TEST(SetupFormats, BitsAndBytesFollowTheirTables) {
    struct Case {
        Format f;
        int bits, bytes;
    } cases[] = {{FMT_A8R8G8B8, 32, 4}, {FMT_X8R8G8B8, 32, 4}, {FMT_R8G8B8, 0, 3},   {FMT_R5G6B5, 16, 2},
                 {FMT_X1R5G5B5, 16, 2}, {FMT_A1R5G5B5, 16, 2}, {FMT_A4R4G4B4, 0, 2}, {FMT_D24S8, 0, 4},
                 {FMT_D16, 0, 2},       {FMT_P8, 0, 1},        {FMT_DXT1, 0, 0},     {FMT_UNKNOWN, 0, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(setup::get_format_bits(c.f), c.bits) << c.f;
        EXPECT_EQ(setup::get_format_bytes(c.f), c.bytes) << c.f;
    }
}

TEST_F(SettingsDialogTest, BackBufferIsTheFirstCandidatePassingAllThreeChecks) {
    struct Case {
        Format display;
        std::set<Format> targets, refused_types;
        Format found;
    } cases[] = {
        {X8, {FMT_A8R8G8B8, FMT_X8R8G8B8}, {}, FMT_A8R8G8B8},
        {X8, {FMT_A8R8G8B8, FMT_X8R8G8B8}, {FMT_A8R8G8B8}, FMT_X8R8G8B8},
        {R565, {FMT_X1R5G5B5, FMT_R5G6B5}, {}, FMT_R5G6B5},
        {FMT_X1R5G5B5, {FMT_X1R5G5B5, FMT_R5G6B5}, {}, FMT_X1R5G5B5},
        {FMT_A1R5G5B5, {FMT_A1R5G5B5, FMT_R5G6B5}, {FMT_X1R5G5B5}, FMT_A1R5G5B5},
        {FMT_R8G8B8, {FMT_R5G6B5, FMT_X8R8G8B8}, {}, FMT_R5G6B5},
        // A format of no table is its own only candidate.
        {FMT_P8, {FMT_P8, FMT_A8R8G8B8}, {}, FMT_P8},
        {X8, {}, {}, FMT_UNKNOWN},
    };
    for (const Case& c : cases) {
        host.d3d.targets = c.targets;
        host.d3d.refused_types = c.refused_types;
        EXPECT_EQ(dialog.find_back_buffer_format(0, c.display, false), c.found) << c.display;
    }
}

TEST_F(SettingsDialogTest, DepthFormatIsD24S8ThenD24X4S4AndWithoutOneNoBackBuffer) {
    host.d3d.depth_formats = {FMT_D24S8, FMT_D24X4S4};
    EXPECT_EQ(dialog.find_depth_format(0, X8, X8), FMT_D24S8);
    host.d3d.depth_formats = {FMT_D24X4S4, FMT_D16};
    EXPECT_EQ(dialog.find_depth_format(0, X8, X8), FMT_D24X4S4);
    host.d3d.depth_formats = {FMT_D16, FMT_D24X8};
    EXPECT_EQ(dialog.find_depth_format(0, X8, X8), FMT_UNKNOWN);
    EXPECT_EQ(dialog.find_back_buffer_format(0, X8, false), FMT_UNKNOWN);
    EXPECT_FALSE(dialog.is_mode_usable(0, X8, false));
}

TEST_F(SettingsDialogTest, OnlyTheFirstFormatFoundCounts) {
    // X4R4G4B4 takes the 2-byte list: A4R4G4B4 comes before A8R8G8B8.
    host.d3d.targets = {FMT_A4R4G4B4, FMT_A8R8G8B8};
    EXPECT_FALSE(dialog.is_mode_usable(0, FMT_X4R4G4B4, false));
    host.d3d.targets = {FMT_A8R8G8B8};
    EXPECT_TRUE(dialog.is_mode_usable(0, FMT_X4R4G4B4, false));
    // R8G8B8 is the first candidate of a 3-byte display.
    host.d3d.targets = {FMT_R8G8B8, FMT_R5G6B5};
    EXPECT_FALSE(dialog.is_mode_usable(0, FMT_R8G8B8, false));
}

TEST_F(SettingsDialogTest, FirstRunListsThe32BitModesWithTheirRates) {
    opened();
    EXPECT_EQ(dialog.modes.texts, (std::vector<std::string>{"800 x 600  60Hz", "800 x 600  75Hz", "800 x 600",
                                                            "1024 x 768  60Hz", "1024 x 768  85Hz"}));
    EXPECT_EQ(dialog.modes.data, (std::vector<int>{2, 3, 4, 6, 7}));
    EXPECT_EQ(dialog.modes.selection, 0);
    EXPECT_EQ(dialog.depths.texts, (std::vector<std::string>{"16-bit", "32-bit"}));
    EXPECT_EQ(dialog.depths.data, (std::vector<int>{0, 1}));
    EXPECT_EQ(dialog.depths.selection, 1);
}

TEST_F(SettingsDialogTest, UnusableAndUnknownModesAreNotListed) {
    // 100 Hz and more fill the field; a mode refused by its checks is left out.
    host.d3d.modes = {mode(800, 600, 120, X8), mode(800, 600, 60, FMT_A4R4G4B4),
                      mode(1024, 768, 60, FMT_R8G8B8)};
    host.d3d.targets = {FMT_R8G8B8, FMT_A4R4G4B4, FMT_A8R8G8B8, FMT_X8R8G8B8};
    opened();
    EXPECT_EQ(dialog.modes.texts, (std::vector<std::string>{"800 x 600 120Hz"}));
    EXPECT_EQ(dialog.depths.texts, (std::vector<std::string>{"32-bit"}));
}

TEST_F(SettingsDialogTest, SixteenBitOnlyAdapterListsNoModeButOffers16Bit) {
    host.d3d.modes = {mode(800, 600, 60, R565), mode(1024, 768, 60, R565)};
    opened();
    EXPECT_EQ(dialog.modes.count(), 0);
    EXPECT_EQ(dialog.modes.selection, -1);
    EXPECT_EQ(dialog.depths.texts, (std::vector<std::string>{"16-bit"}));
    EXPECT_EQ(dialog.depths.selection, -1);
}

TEST_F(SettingsDialogTest, StoredSettingSelectsTheFirstItemOfItsWidth) {
    struct Case {
        int32_t w, h, d, hz;
        std::vector<DisplayMode> modes;
        int mode_item;
        std::vector<std::string> depths;
        int depth_item;
    } cases[] = {
        {1024, 768, 16, 85, usual_modes(), 3, {"16-bit", "32-bit"}, 0},
        {1024, 768, 32, 85, usual_modes(), 3, {"16-bit", "32-bit"}, 1},
        {800, 600, 32, 75, usual_modes(), 0, {"16-bit", "32-bit"}, 1},
        // No 16-bit 1024 x 768: only what exists for the stored size.
        {1024,
         768,
         16,
         60,
         {mode(800, 600, 60, R565), mode(800, 600, 60, X8), mode(1024, 768, 60, X8)},
         1,
         {"32-bit"},
         -1},
        {800, 600, 24, 60, usual_modes(), 0, {"16-bit", "32-bit"}, -1},
        {640, 480, 32, 60, usual_modes(), -1, {}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.d));
        host.d3d.modes = c.modes;
        store(option_bytes(c.w, c.h, c.d, c.hz));
        SettingsDialog d(host);
        ASSERT_EQ(d.on_init_dialog(), 1);
        EXPECT_EQ(d.modes.selection, c.mode_item);
        EXPECT_EQ(d.depths.texts, c.depths);
        EXPECT_EQ(d.depths.selection, c.depth_item);
    }
}

TEST_F(SettingsDialogTest, StoredWidth640LeavesDepthsEmptyUntilAModeIsPicked) {
    store(option_bytes(640, 480, 32, 60));
    opened();
    EXPECT_EQ(dialog.depths.count(), 0);
    select_mode(4);  // 1024 x 768 85 Hz
    EXPECT_EQ(dialog.depths.texts, (std::vector<std::string>{"16-bit", "32-bit"}));
    EXPECT_EQ(dialog.depths.selection, 1);
    // A size with only 32 bits rebuilds the list.
    host.d3d.modes[5].format = X8;
    host.d3d.modes[1].format = X8;
    select_mode(0);
    EXPECT_EQ(dialog.depths.texts, (std::vector<std::string>{"32-bit"}));
    EXPECT_EQ(dialog.depths.selection, 0);
}

TEST_F(SettingsDialogTest, DefaultPicksTheLast800WideItemAnd32Bits) {
    store(option_bytes(1024, 768, 16, 60));
    opened();
    dialog.process_message(setup::Message::command, setup::id_default);
    EXPECT_EQ(dialog.modes.selection, 2);  // "800 x 600", the last 800-wide one
    EXPECT_EQ(dialog.depths.selection, 1);
    EXPECT_EQ(dialog.depths.count(), 2);
}

TEST_F(SettingsDialogTest, StartGameWritesTheChoiceAndStartsTheLauncherBesideTheProgram) {
    opened();
    select_mode(4);
    dialog.depths.selection = 0;
    dialog.process_message(setup::Message::command, setup::id_start);
    // First run: the two last bytes are 0.
    EXPECT_EQ(get(option_file()), option_bytes(1024, 768, 16, 85, 0, 0));
    EXPECT_EQ(host.folders, (std::vector<std::string>{root.string()}));
    EXPECT_EQ(host.started, (std::vector<std::string>{"/programs/zelmora"}));
    EXPECT_EQ(dialog.result, 1);
    EXPECT_FALSE(exists(option_file() + ".tmp"));
}

TEST_F(SettingsDialogTest, StartGameKeepsTheReadBytesAndTheDepthWhenNoneIsSelected) {
    store(option_bytes(800, 600, 32, 0, 7, 9));
    opened();
    dialog.depths.selection = -1;
    dialog.process_message(setup::Message::command, setup::id_start);
    EXPECT_EQ(get(option_file()), option_bytes(800, 600, 32, 60, 7, 9));
}

TEST_F(SettingsDialogTest, StartGameWithNoModeLeavesTheFileAndStartsTheLauncher) {
    host.d3d.modes = {mode(800, 600, 60, R565)};
    opened();
    dialog.process_message(setup::Message::command, setup::id_start);
    EXPECT_FALSE(exists(option_file()));
    store(option_bytes(640, 480, 16, 0, 1, 2));
    SettingsDialog again(host);
    again.on_init_dialog();
    again.on_start_game();
    EXPECT_EQ(get(option_file()), option_bytes(640, 480, 16, 0, 1, 2));
    EXPECT_EQ(host.started.size(), 2u);
}

TEST_F(SettingsDialogTest, CancelWritesAndStartsNothing) {
    opened();
    dialog.process_message(setup::Message::command, setup::id_cancel);
    EXPECT_EQ(dialog.result, 2);
    EXPECT_FALSE(exists(option_file()));
    EXPECT_TRUE(host.started.empty());
}

TEST_F(SettingsDialogTest, GraphicsFailingInTheDialogLeavesBothListsEmpty) {
    store(option_bytes(800, 600, 32, 60));
    opened();
    host.graphics = false;
    SettingsDialog d(host);
    EXPECT_EQ(d.on_init_dialog(), 0);
    EXPECT_EQ(d.modes.count() + d.depths.count(), 0);
    EXPECT_EQ(host.messages, (std::vector<std::string>{setup::graphics_missing_text()}));
    d.on_start_game();
    EXPECT_EQ(get(option_file()), option_bytes(800, 600, 32, 60));
}

TEST_F(SettingsDialogTest, OptionFileIsReadOnlyAtExactly18Bytes) {
    for (size_t size : {0u, 17u, 19u, 36u}) {
        Bytes b = option_bytes(1024, 768, 32, 60);
        b.resize(size, 5);
        store(b);
        DisplayOptions r = setup::zero_record();
        EXPECT_EQ(setup::read_option_file(r, root.string()), 0) << size;
        EXPECT_EQ(r.width, 0);
    }
    std::filesystem::remove(option_file());
    DisplayOptions r = setup::zero_record();
    EXPECT_EQ(setup::read_option_file(r, root.string()), 0);
    store(option_bytes(1024, 768, 32, 60, 3, 4));
    EXPECT_EQ(setup::read_option_file(r, root.string()), 1);
    EXPECT_EQ(r.width, 1024);
    EXPECT_EQ(r.byte_17, 4);
}

TEST_F(SettingsDialogTest, AFailedWriteLeavesTheOldFileWhole) {
    store(option_bytes(800, 600, 32, 60));
    // The temporary name is taken by a folder: the write fails, silently.
    std::filesystem::create_directory(option_file() + ".tmp");
    DisplayOptions r = setup::zero_record();
    r.width = 1024;
    setup::write_option_file(r, root.string());
    EXPECT_EQ(get(option_file()), option_bytes(800, 600, 32, 60));
    setup::write_option_file(r, (root / "none").string());
    EXPECT_FALSE(exists(root / "none"));
}

class NoDialog : public setup::DialogRunner {
  public:
    int run(SettingsDialog& d) override {
        ++runs;
        return d.on_init_dialog();
    }
    int runs = 0;
};

TEST_F(SettingsDialogTest, EntryChecksGraphicsThenVersionThenShowsTheDialog) {
    struct Case {
        bool graphics;
        std::string version;
        std::string message;
        int runs;
    } cases[] = {
        {false, "1.00", setup::graphics_missing_text(), 0},
        {true, "1.0", setup::not_installed_text("/keys/registry.ini"), 0},
        {true, "", setup::not_installed_text("/keys/registry.ini"), 0},
        {true, "1.00 ", setup::not_installed_text("/keys/registry.ini"), 0},
        {true, "1.00", "", 1},
    };
    for (const Case& c : cases) {
        FakeHost h;
        h.graphics = c.graphics;
        h.version = c.version;
        h.path = root.string();
        NoDialog runner;
        EXPECT_EQ(setup::settings_main(h, runner), 0);
        EXPECT_EQ(runner.runs, c.runs) << c.version;
        EXPECT_EQ(h.messages,
                  c.message.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.message});
        EXPECT_TRUE(h.started.empty());
    }
    EXPECT_NE(setup::not_installed_text("/keys/registry.ini").find("/keys/registry.ini"), std::string::npos);
}

}  // namespace
