// The game's event script: named, loaded on the next processed frame from
// SCRIPT\RPG\, one step a frame in the city view, dropped when a new name
// arrives; a bad name, a missing file and a failed compile each warn once.
#include <gtest/gtest.h>

#include <string>

#include "core/memory/Err.h"
#include "game/Game.h"
#include "script/DlgRes.h"
#include "support/RecordingScriptHooks.h"
#include "support/ScratchFolder.h"
#include "system/Sys.h"

namespace {

int warnings = 0;

class GameScriptTest : public ::testing::Test {
  protected:
    void SetUp() override {
        warnings = 0;
        err.set_box_hooks([] { ++warnings; }, nullptr);
        sys.view_mode = view_modes::city;
        dir.write_text("SCRIPT/RPG/Tick.txt", "\"Tick\" {\r\nFUNC(\"tick\")\r\n}\r\n");
        dir.write_text("SCRIPT/RPG/Tock.txt", "\"Tock\" {\r\nFUNC(\"tock\")\r\n}\r\n");
        dir.write_text("SCRIPT/RPG/Broken.txt", "\"Broken\" {\r\nFUNC(\"tick\"\r\n}\r\n");
        dir.write_text("SCRIPT/EXTRACTED/Tick_extracted.res", "001\r\nHello\r\nHello\r\n~\r\n");
    }
    void TearDown() override {
        game.free_script();
        game.script_name[0] = 0;
        game.reload_script = 0;
        err.set_box_hooks(nullptr, nullptr);
    }
    static void frames(int n) {
        for (int i = 0; i < n; ++i) game.process_script();
    }
    int runs(const char* name) { return hooks.executed[name]; }

    test_support::ScratchFolder dir{test_support::ScratchFolder::entered};
    RecordingScriptHooks hooks;
};

TEST_F(GameScriptTest, OneStepAFrameInTheCityViewOnly) {
    game.set_script_name("Tick.txt");
    frames(3);
    EXPECT_EQ(runs("tick"), 3);
    ASSERT_FALSE(hooks.calls.empty());
    EXPECT_EQ(hooks.calls[0].owner_kind, Game::script_owner_kind);
    ASSERT_NE(game.dialog_texts, nullptr) << "SCRIPT\\EXTRACTED\\Tick_extracted.res";

    for (int mode : {view_modes::place, view_modes::test_scene}) {
        sys.view_mode = mode;
        frames(2);
    }
    EXPECT_EQ(runs("tick"), 3) << "no step outside the city view";
    sys.view_mode = view_modes::city;
    frames(1);
    EXPECT_EQ(runs("tick"), 4);
    EXPECT_EQ(warnings, 0);
}

TEST_F(GameScriptTest, ANewNameDropsTheScriptForTheNextFrame) {
    game.set_script_name("Tick.txt");
    frames(2);
    game.set_script_name("Tock.txt");
    frames(2);
    EXPECT_EQ(runs("tick"), 2);
    EXPECT_EQ(runs("tock"), 2);
    EXPECT_EQ(game.dialog_texts, nullptr) << "Tock has no extracted texts";

    // A name above 260 characters is no name: the script stays.
    game.set_script_name(std::string(261, 'a').c_str());
    EXPECT_STREQ(game.script_name, "Tock.txt");
    game.set_script_name(nullptr);
    frames(1);
    EXPECT_EQ(runs("tock"), 3);
}

TEST_F(GameScriptTest, ABadScriptWarnsOnceAndWaitsForANewName) {
    const struct {
        const char* name;
        const char* why;
    } cases[] = {
        {"Broken.txt", "does not compile"},
        {"Missing.txt", "no such file"},
        {"..\\..\\Tick.txt", "leaves the folder"},
        {"C:\\Tick.txt", "a drive"},
        {"\\Tick.txt", "absolute"},
    };
    for (const auto& c : cases) {
        warnings = 0;
        game.set_script_name(c.name);
        frames(5);
        EXPECT_EQ(warnings, 1) << c.why;
        EXPECT_EQ(runs("tick"), 0) << c.why;
    }
    game.set_script_name("Tick.txt");
    frames(1);
    EXPECT_EQ(runs("tick"), 1) << "a new name loads again";
}

}  // namespace
