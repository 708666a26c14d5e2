#include "save/GameFileArray.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <limits>
#include <string>

#include "platform/system/ByteOrder.h"
#include "save/GameFile.h"
#include "save/RunState.h"
#include "save/SaveFixture.h"

namespace savetest {
namespace {

using test_support::Bytes;
using GameFileArrayTest = SaveTest;

// Entries of these names, without files.
void list_names(std::initializer_list<const char*> names) {
    for (const char* n : names) game_file_array.get(game_file_array.add_file(nullptr))->set_name(n);
}

TEST_F(GameFileArrayTest, FreeNameIsTheLowestNotListed) {
    game_file_array.scan("SAVE\\", 0);
    struct Case {
        std::initializer_list<const char*> listed;
        const char* free;
    };
    const Case cases[] = {
        {{}, "SAVE\\ZM0000.SAV"},
        {{"SAVE\\ZM0000.SAV", "SAVE\\ZM0002.SAV"}, "SAVE\\ZM0001.SAV"},
        {{"SAVE\\ZM0000.SAV", "SAVE\\zm0001.sav"}, "SAVE\\ZM0002.SAV"},
    };
    for (const Case& c : cases) {
        game_file_array.clear();
        list_names(c.listed);
        EXPECT_EQ(game_file_array.get_free_name("ZM"), c.free);
    }
    // A file on disk that the list does not hold does not count.
    game_file_array.clear();
    put("SAVE/ZM0000.SAV", std::string("x"));
    EXPECT_EQ(game_file_array.get_free_name("ZM"), "SAVE\\ZM0000.SAV");
}

TEST_F(GameFileArrayTest, AllNumberedNamesTakenGivesNoName) {
    game_file_array.scan("SAVE\\", 0);
    char name[32];
    for (int i = 0; i < GameFileArray::numbered_names; ++i) {
        std::snprintf(name, sizeof name, "SAVE\\ZM%04d.SAV", i);
        list_names({name});
    }
    EXPECT_EQ(game_file_array.get_free_name("ZM"), "");
}

TEST_F(GameFileArrayTest, ScanListsNewestFirstAndDropsDamagedFiles) {
    GameFile a("SAVE\\ZM0000.SAV"), b("SAVE\\QUICKSAV.SAV"), c("SAVE\\ZM0009.AUT");
    ASSERT_EQ(a.save("a"), 1);
    ASSERT_EQ(c.save("c"), 1);
    ASSERT_EQ(b.save("b"), 1);
    // Save times far apart (the high part of the UTC time), whatever the
    // clock's resolution.
    for (auto [name, high] :
         {std::pair{"SAVE/ZM0000.SAH", 3}, {"SAVE/QUICKSAV.SAH", 5}, {"SAVE/ZM0009.SAH", 1}}) {
        Bytes copy = get(name);
        copy[8] = uint8_t(high);
        put(name, copy);
    }
    put("SAVE/BROKEN.SAV", Bytes{1, 2, 3, 4, 5, 6, 7});
    put("SAVE/EMPTY.SAV", Bytes{});
    std::filesystem::create_directories("SAVE/FOLDER.SAV");
    game_file_array.set_error("");
    game_file_array.scan("SAVE\\", 0);
    EXPECT_STREQ(game_file_array.get_error(), "") << "dropped entries leave no text";
    ASSERT_EQ(game_file_array.size(), 3);
    EXPECT_STREQ(game_file_array.get(1)->name, "SAVE\\QUICKSAV.SAV");
    EXPECT_STREQ(game_file_array.get(2)->name, "SAVE\\ZM0000.SAV");
    EXPECT_STREQ(game_file_array.get(3)->name, "SAVE\\ZM0009.AUT");
    for (int n = 1; n <= 3; ++n) EXPECT_EQ(game_file_array.get(n)->number, n);
    EXPECT_EQ(game_file_array.find("save\\quicksav.sav"), game_file_array.get(1));
}

// Reading a saved game never changes it: a packed one without its header
// copy is expanded in memory for the list and for a load, and a load that
// fails leaves it as it was.
TEST_F(GameFileArrayTest, MissingHeaderCopyIsReadWithoutChangingTheFile) {
    GameFile a("SAVE\\ZM0003.SAV");
    ASSERT_EQ(a.save("three"), 1);
    ASSERT_EQ(a.is_packed(), 1);
    std::filesystem::remove("SAVE/ZM0003.SAH");
    const Bytes packed = get("SAVE/ZM0003.SAV");
    Bytes plain;
    ASSERT_EQ(a.unpack(plain), 1);
    game_file_array.scan("SAVE\\", 0);
    ASSERT_EQ(game_file_array.size(), 1);
    EXPECT_STREQ(game_file_array.get(1)->header.description, "three");
    EXPECT_EQ(get("SAVE/ZM0003.SAV"), packed) << "listed";
    EXPECT_FALSE(exists("SAVE/ZM0003.SAH"));
    ASSERT_EQ(a.load(0), 1) << game_file_array.get_error();
    EXPECT_EQ(get("SAVE/ZM0003.SAV"), packed) << "loaded";

    // The same game with its closing marker (before the program's state)
    // damaged, packed.
    plain[plain.size() - RunState::block_bytes - 1] ^= 1;
    put("SAVE/ZM0003.SAV", plain);
    ASSERT_EQ(a.pack(), 1);
    const Bytes damaged = get("SAVE/ZM0003.SAV");
    ASSERT_NE(damaged, plain);
    EXPECT_EQ(a.load(0), 0);
    EXPECT_EQ(get("SAVE/ZM0003.SAV"), damaged) << "a failed load";
    const auto left = std::distance(std::filesystem::directory_iterator("SAVE"), {});
    EXPECT_EQ(left, 1) << "no temporary file left beside it";
}

// A header copy whose game time the clock could not hold is still listed;
// its row shows no game time.
TEST_F(GameFileArrayTest, AHeaderWithADamagedGameTimeIsListedWithoutOne) {
    GameFile a("SAVE\\ZM0001.SAV");
    ASSERT_EQ(a.save("one"), 1);
    const Bytes good = get("SAVE/ZM0001.SAH");
    struct Case {
        const char* what;
        int32_t day;
        float minute;
        bool known;
    } const cases[] = {
        {"as saved", game_clock.today, 600.0f, true},
        {"the day's last minute", game_clock.today, 1440.0f, true},
        {"a minute before the day", game_clock.today, -90.0f, false},
        {"a minute past the day", game_clock.today, 1440.5f, false},
        {"a huge minute", game_clock.today, 1e30f, false},
        {"a minute that is no number", game_clock.today, std::numeric_limits<float>::quiet_NaN(), false},
        {"a day before the calendar", Date::first_day - 1, 600.0f, false},
        {"a day after the calendar", Date::last_day + 1, 600.0f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Bytes copy = good;
        le::put_u32(copy.data() + GameFileHeader::field_at[5], uint32_t(c.day));
        le::put_f32(copy.data() + GameFileHeader::field_at[6], c.minute);
        put("SAVE/ZM0001.SAH", copy);
        game_file_array.scan("SAVE\\", 0);
        ASSERT_EQ(game_file_array.size(), 1);
        EXPECT_EQ(game_file_array.get(1)->header.has_game_time(), c.known);
    }
}

TEST_F(GameFileArrayTest, AutosaveRunsAtSpeedOneAndPutsTheSystemBack) {
    game_file_array.scan("SAVE\\", 0);
    sys.speed = 0;
    sys.saved_speed = 3;
    sys.running = 0;
    sys.ff_stamp = 0;
    sys.saved_ff_stamp = 99;
    game_file_array.autosave();
    EXPECT_EQ(sys.speed, 0);
    EXPECT_EQ(sys.saved_speed, 3);
    EXPECT_EQ(sys.running, 0);
    EXPECT_EQ(sys.saved_ff_stamp, 99u);
    ASSERT_TRUE(exists("SAVE/ZMAUTO.SAV"));
    GameFile g(GameFile::autosave_file);
    ASSERT_EQ(g.load(0), 1);
    EXPECT_EQ(sys.speed, 1) << "written at speed 1";
    EXPECT_EQ(sys.running, 1);
    EXPECT_STREQ(g.header.description, txt_basic.basic_save_1());
}

}  // namespace
}  // namespace savetest
