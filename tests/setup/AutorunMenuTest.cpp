#include <gtest/gtest.h>

#include <filesystem>

#include "setup/Setup.h"
#include "setup/SetupFakes.h"
#include "support/TempFolder.h"

using namespace gfx;
using setup::AutorunMenu;

namespace {

// Closes the settings dialog with a fixed result.
class FixedDialog : public setup::DialogRunner {
  public:
    explicit FixedDialog(int result) : answer(result) {}
    int run(setup::SettingsDialog&) override {
        ++runs;
        return answer;
    }
    int answer, runs = 0;
};

class AutorunMenuTest : public TempFolder {
  protected:
    void SetUp() override {
        TempFolder::SetUp();
        std::filesystem::create_directories(root / "game");
        std::filesystem::create_directories(root / "bin");
        host.path = (root / "game").string();
        host.folder = (root / "bin").string();
        host.d3d.modes = {mode(640, 480, 60, FMT_X8R8G8B8), mode(800, 600, 60, FMT_R5G6B5),
                          mode(800, 600, 0, FMT_A4R4G4B4), mode(800, 600, 72, FMT_X8R8G8B8),
                          mode(800, 600, 85, FMT_X8R8G8B8)};
    }
    std::string option_file() const { return (root / "game" / "OPTION.DAT").string(); }

    FakeHost host;
    FixedDialog dialog{1};
    AutorunMenu menu{host, dialog};
};

TEST_F(AutorunMenuTest, ButtonBitmapsFollowTheInstalledState) {
    menu.on_init_dialog();
    std::map<int, std::array<int, 3>> installed = {
        {1001, {118, 117, 117}}, {1002, {130, 129, 129}}, {1003, {133, 132, 132}}, {1004, {138, 131, 131}},
        {1011, {170, 169, 169}}, {1014, {173, 172, 172}}, {1015, {174, 175, 175}}};
    EXPECT_EQ(menu.bitmaps, installed);

    host.version = "1.0";
    AutorunMenu bare(host, dialog);
    bare.on_init_dialog();
    EXPECT_EQ(bare.bitmaps.at(1001), (std::array<int, 3>{135, 134, 134}));
    EXPECT_EQ(bare.bitmaps.count(1002), 0u);
    // Setting a button's bitmaps replaces the old ones.
    bare.set_button_bitmaps(1002, 130, 129, 129);
    bare.set_button_bitmaps(1002, 0, 0, 0);
    EXPECT_EQ(bare.bitmaps.count(1002), 0u);
}

TEST_F(AutorunMenuTest, PlayWithoutTheGameStartsTheInstallerFromTheProgramFolderOnly) {
    host.version = "";
    menu.on_play();
    EXPECT_FALSE(menu.open);
    EXPECT_EQ(menu.result, setup::id_play);
    EXPECT_TRUE(host.started.empty());
    EXPECT_FALSE(std::filesystem::exists(option_file()));

    host.existing.insert(host.folder + "/setup");
    AutorunMenu again(host, dialog);
    again.on_play();
    EXPECT_EQ(host.started, (std::vector<std::string>{host.folder + "/setup"}));
    EXPECT_TRUE(host.folders.empty());
}

TEST_F(AutorunMenuTest, FirstPlayWritesTheFirstUsable32Bit800ModeAndLaterPlaysLeaveIt) {
    menu.on_play();
    test_support::Bytes want = {0x20, 0x03, 0, 0, 0x58, 0x02, 0, 0, 32, 0, 0, 0, 72, 0, 0, 0, 0, 0};
    EXPECT_EQ(get(option_file()), want);
    EXPECT_EQ(host.folders, (std::vector<std::string>{host.path}));
    EXPECT_EQ(host.started, (std::vector<std::string>{host.folder + "/zelmora"}));
    EXPECT_FALSE(menu.open);

    test_support::Bytes stored(18, 0);
    stored[0] = 0x00, stored[1] = 0x04, stored[17] = 5;
    put(option_file(), stored);
    AutorunMenu later(host, dialog);
    later.on_play();
    EXPECT_EQ(get(option_file()), stored);
    EXPECT_EQ(host.started.size(), 2u);
}

TEST_F(AutorunMenuTest, FirstPlayWithoutA32BitModeStoresRate0AndWithoutGraphicsStaysOpen) {
    host.d3d.modes = {mode(800, 600, 60, FMT_R5G6B5)};
    menu.on_play();
    test_support::Bytes want = {0x20, 0x03, 0, 0, 0x58, 0x02, 0, 0, 32, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(get(option_file()), want);

    std::filesystem::remove(option_file());
    host.graphics = false;
    host.started.clear();
    AutorunMenu blind(host, dialog);
    blind.on_play();
    EXPECT_TRUE(blind.open);
    EXPECT_TRUE(host.started.empty());
    EXPECT_FALSE(std::filesystem::exists(option_file()));
    EXPECT_EQ(host.messages, (std::vector<std::string>{setup::graphics_missing_text()}));
}

TEST_F(AutorunMenuTest, SettingsCloseTheMenuOnlyWhenTheGameWasStarted) {
    menu.on_settings();
    EXPECT_FALSE(menu.open);
    EXPECT_EQ(menu.result, setup::id_settings);

    FixedDialog cancelled(2);
    AutorunMenu stays(host, cancelled);
    stays.on_settings();
    EXPECT_TRUE(stays.open);

    host.version = "0.9";
    AutorunMenu bare(host, dialog);
    bare.on_settings();
    EXPECT_TRUE(bare.open);
    EXPECT_EQ(dialog.runs, 1);
}

TEST_F(AutorunMenuTest, DocumentsAndPagesOpenFromTheProgramFolder) {
    put(host.folder + "/zelmora.url", "[InternetShortcut]\r\nURL=https://zelmora.example/\r\n");
    put(host.folder + "/brovant.url", "[InternetShortcut]\nURL=http://brovant.example/a?b=1&c=2\n");
    put(host.folder + "/drovesk.url", "[InternetShortcut]\nURL=file:///etc/passwd\n");
    EXPECT_EQ(menu.on_readme(), 0);
    EXPECT_EQ(menu.open_product_page(), 0);
    EXPECT_EQ(menu.open_maker_page(), 0);
    EXPECT_EQ(menu.open_publisher_page(), 0);
    EXPECT_EQ(host.opened, (std::vector<std::string>{host.folder + "/readme.htm", "https://zelmora.example/",
                                                     "http://brovant.example/a?b=1&c=2"}));
    EXPECT_TRUE(menu.open);
    EXPECT_EQ(menu.on_exit(), 0);
    EXPECT_FALSE(menu.open);
    EXPECT_EQ(menu.result, 0);
}

TEST_F(AutorunMenuTest, OnlyHttpAddressesAreTakenFromShortcuts) {
    struct Case {
        std::string text, url;
    } cases[] = {
        {"[InternetShortcut]\nURL=https://a.example/x\n", "https://a.example/x"},
        {"[InternetShortcut]\nURL=HTTP://a.example/\n", "HTTP://a.example/"},
        {"[InternetShortcut]\nURL=file:///etc/passwd\n", ""},
        {"[InternetShortcut]\nURL=javascript:alert(1)\n", ""},
        {"[InternetShortcut]\nURL=--help\n", ""},
        {"[InternetShortcut]\nURL=https://a.example/ --x\n", ""},
        {"[Other]\nURL=https://a.example/\n", ""},
        {"URL=https://a.example/\n", ""},
        {"[InternetShortcut]\nIconFile=x\n", ""},
        {"", ""},
    };
    for (const Case& c : cases) {
        put("s.url", c.text);
        EXPECT_EQ(setup::shortcut_address("s.url"), c.url) << c.text;
    }
    EXPECT_EQ(setup::shortcut_address("missing.url"), "");
}

TEST_F(AutorunMenuTest, CommandsRunTheirButtonsOperations) {
    EXPECT_TRUE(menu.on_command(setup::id_driver));
    EXPECT_TRUE(host.started.empty());
    EXPECT_TRUE(menu.open);
    EXPECT_FALSE(menu.on_command(1234));
    EXPECT_TRUE(menu.on_command(setup::id_exit));
    EXPECT_FALSE(menu.open);
}

}  // namespace
