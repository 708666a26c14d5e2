#include "save/GameFile.h"

#include "core/data/GamePlayRes.h"
#include "core/values/Date.h"
#include "game/Game.h"
#include "game/calendar/GameClock.h"
#include "platform/system/Path.h"
#include "system/Sys.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

// Leaves a pattern in the stack below the caller, where the next call's
// locals come to lie.
[[gnu::noinline]] void dirty_stack() {
    volatile uint8_t junk[4096];
    for (auto& b : junk) b = 0xA5;
}

[[gnu::noinline]] int save_on_dirty_stack(GameFile& file) {
    dirty_stack();
    return file.save("test");
}

}  // namespace

TEST(GameFileTest, SavedRecordHasNoUnwrittenBytes) {
    const auto folder = std::filesystem::temp_directory_path() / ("zm-save-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const std::string name = (folder / "GAME.SAV").string();
    plat::forget_path_cache();

    sys.speed = 3;
    sys.saved_speed = 2;
    sys.speed_before_ff = 1;
    sys.ff_stamp = 0;
    sys.saved_ff_stamp = 0;
    sys.running = 1;
    sys.game_time = 0x01020304;
    game_clock = GameClock();
    game_clock.today = Date::julian_date(2002, 3, 4);
    game_clock.day = 4;
    game_clock.month = 3;
    game_clock.year = 2002;
    game_clock.minute = 600;
    GameFile file(name);
    ASSERT_EQ(save_on_dirty_stack(file), 1) << file.get_error();

    std::ifstream in(name, std::ios::binary);
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Magic, the three speeds, the two stamps, running, the game time and
    // the two reserved bytes.
    const std::vector<uint8_t> expected = {'Z', 'M', 'S', 'G', 3, 0, 2, 0, 1, 0, 0, 0, 0,
                                           0,   0,   0,   0,   0, 1, 4, 3, 2, 1, 0, 0};
    ASSERT_EQ(expected.size(), GameFile::record_size);
    ASSERT_EQ(bytes.size(), GameFile::file_size) << "the game clock's 69 bytes follow";
    EXPECT_EQ(std::vector<uint8_t>(bytes.begin(), bytes.begin() + GameFile::record_size), expected);

    sys.game_time = 0;
    game_clock.minute = 0;
    game_clock.today = 0;
    // Loading starts the in-game data; its tips read their interval, its
    // economy its rates.
    const char parameters[] = "{TIPS}\n[TIPRANGE]60000\n{ECONOMY}\n[DEFLI]6\n[MAXDI]2\n";
    game_play_res.parse_text(parameters, sizeof parameters - 1);
    ASSERT_EQ(GameFile(name).load(0), 1);
    EXPECT_EQ(game.ingame_data, 1);
    EXPECT_EQ(sys.game_time, 0x01020304u);
    EXPECT_EQ(game_clock.today, Date::julian_date(2002, 3, 4));
    EXPECT_EQ(game_clock.minute, 600.0f);
    game.deinit_ingame_data();
    game_play_res.deinit();
    std::filesystem::remove_all(folder);
}
