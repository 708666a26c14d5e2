#include "save/GameFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "core/memory/File.h"
#include "core/values/Misc.h"
#include "firm/food/Ingredient.h"
#include "game/Economy.h"
#include "game/EndCond.h"
#include "game/Game.h"
#include "game/calendar/AwardArray.h"
#include "game/calendar/GameEventSys.h"
#include "game/calendar/MessageArray.h"
#include "game/calendar/MessageSys.h"
#include "game/calendar/TipsArray.h"
#include "save/RunState.h"
#include "save/SaveCodec.h"
#include "save/SaveFixture.h"
#include "save/SaveSections.h"
#include "screens/frontend/Progress.h"
#include "unit/streets/WalkerArray.h"
#include "writers/SaveBodyWriter.h"

namespace savetest {
namespace {

using test_support::Bytes;

// The bytes of a file without its packing: the header chunks and the body.
Bytes unpacked_bytes(const char* name) {
    Bytes plain;
    GameFile(name).unpack(plain);
    return plain;
}

using GameFileTest = SaveTest;

TEST_F(GameFileTest, SaveWritesPackedFileHeaderCopyAndBody) {
    game.scenario = 3;
    sys.view_mode = 3;
    sys.prev_view_mode = 4;
    save_as("SAVE\\ZM0007.SAV", "My game");
    EXPECT_FALSE(exists("SAVE/ZM0007.SAV.NEW"));
    EXPECT_FALSE(exists("SAVE/ZM0007.SAH.NEW"));
    const Bytes copy = get("SAVE/ZM0007.SAH");
    ASSERT_EQ(copy.size(), size_t(GameFileHeader::copy_size));
    EXPECT_EQ(std::string(copy.begin(), copy.begin() + 4), "ZSav");
    EXPECT_EQ(copy[20], 3);
    EXPECT_EQ(copy[21], 4);
    EXPECT_STREQ(reinterpret_cast<const char*>(copy.data() + 30), "My game");
    EXPECT_EQ(copy[166], 3);
    EXPECT_EQ(copy[167], 0);

    GameFile g("SAVE\\ZM0007.SAV");
    EXPECT_EQ(g.is_packed(), 1);
    const Bytes plain = unpacked_bytes("SAVE\\ZM0007.SAV");
    ASSERT_GT(plain.size(), size_t(GameFileHeader::file_size));
    EXPECT_EQ(Bytes(plain.begin(), plain.begin() + 6), (Bytes{4, 0, 'Z', 'S', 'a', 'v'}));
    // Marker, clock, marker, nine system chunks, marker, economy; the game
    // state of an empty game: message scheduler, events (flag and count),
    // messages (count, free list), the game object (no goal lists), awards,
    // staff table (no rows), rankings, tips; the closing marker.
    const size_t state = 6 + 9 + 6 + 3 + 4 + 6 + 8 + 6 + 795 + 6 + 4 + 6 + 8 + 6 + 17 + 6 + 8;
    // The business of an empty game: each array a count and an empty free
    // list after its marker (ingredient choices and franchises with an int32
    // count; recipes, carried goods, menus, orders and companies int16).
    const size_t business = 7 * 6 + 2 * (6 + 4) + 5 * (4 + 4);
    // The empty interiors: items and placed sets (marker, int32 count, free
    // list), floors, rooms, lifts and upgrades (marker, int16 count, free list).
    const size_t interiors = (6 + 6 + 4) * 2 + (6 + 4 + 4) * 4;
    // The empty city: cities, water, occupiers, lamps, traffic lights,
    // decorations and boxes (count and free list after the marker), the
    // restaurants' empty dump, and the city view (camera, four ids, walls).
    const size_t cities = (6 + 4 + 4) * 2 + (6 + 6 + 4) * 5 + (6 + 31) + (6 + 42 + 4 * 4 + 3);
    // The empty streets: visitors, walkers and cars (int32 count), opinions
    // and walker emitters (int16), each with an empty free list; the special
    // customers' script counts, shares and pool (empty dumps), no entries.
    const size_t streets = (6 + 6 + 4) * 3 + (6 + 4 + 4) * 2 + (6 + 30 + 2 * 31 + 4);
    // No units: marker, int16 count, empty free list.
    const size_t units = 6 + 4 + 4;
    const size_t body = 6 + 71 + 6 + (4 * 3 + 6 * 2 + 3 + 6 * 3) + 6 + 6 + state + business + interiors +
                        cities + streets + units + 6;
    // After the body the program's clock and timers.
    EXPECT_EQ(plain.size(), GameFileHeader::file_size + body + RunState::block_bytes);
    game.scenario = 0;
}

TEST_F(GameFileTest, AutosaveNameAfterLoad) {
    struct Case {
        const char* name;
        const char* autosave;
    };
    for (const Case& c :
         {Case{"SAVE\\ZM0007.SAV", "SAVE\\ZM0007.AUT"}, Case{"SAVE\\ZM0007.aut", "SAVE\\ZM0007.aut"},
          Case{"SAVE\\ZMAUTO.SAV", "SAVE\\ZMAUTO.SAV"}}) {
        SCOPED_TRACE(c.name);
        game.scenario = 0;
        save_as(c.name);
        std::strcpy(autosave_name, "none");
        game.scenario = 5;
        GameFile g(c.name);
        ASSERT_EQ(g.load(0), 1) << game_file_array.get_error();
        EXPECT_STREQ(autosave_name, c.autosave);
        EXPECT_EQ(game.scenario, std::strcmp(c.name, "SAVE\\ZM0007.SAV") == 0 ? 0 : 1)
            << "an automatic save goes on with the next scenario";
        EXPECT_EQ(g.is_packed(), 1) << "still packed after the load";
    }
    game.scenario = 0;
}

TEST_F(GameFileTest, SaveCopiesTheCurrentAutomaticSave) {
    save_as("SAVE\\ZM0007.AUT", "auto");
    std::strcpy(autosave_name, "SAVE\\ZM0007.AUT");
    save_as("SAVE\\ZM0008.SAV");
    EXPECT_EQ(get("SAVE/ZM0008.AUT"), get("SAVE/ZM0007.AUT"));
    EXPECT_STREQ(autosave_name, "SAVE\\ZM0008.AUT");
    ASSERT_NE(game_file_array.find("SAVE\\ZM0008.AUT"), nullptr) << "listed";

    std::strcpy(autosave_name, "SAVE\\ZM0005.AUT");
    save_as("SAVE\\ZM0009.SAV");
    EXPECT_FALSE(exists("SAVE/ZM0009.AUT")) << "no automatic save to copy";
    EXPECT_STREQ(autosave_name, "SAVE\\ZM0005.AUT");
}

TEST_F(GameFileTest, HeaderChecksRefuseWithTheirTexts) {
    struct Case {
        const char* what;
        int at;  // byte of the header copy changed
        uint8_t value;
        const char* text;
    };
    for (const Case& c : {Case{"high byte of field 11", 167, 1, txt_new.new_id_14()},
                          Case{"magic", 0, 'X', txt_error.error_id_13()}}) {
        SCOPED_TRACE(c.what);
        save_as("SAVE\\ZM0001.SAV");
        Bytes copy = get("SAVE/ZM0001.SAH");
        copy[size_t(c.at)] = c.value;
        put("SAVE/ZM0001.SAH", copy);
        game_file_array.set_error("");
        GameFile g("SAVE\\ZM0001.SAV");
        EXPECT_EQ(g.check_header(), 0);
        EXPECT_STREQ(game_file_array.get_error(), c.text);
        // The same change in the file itself, without a copy.
        std::filesystem::remove("SAVE/ZM0001.SAH");
        Bytes plain = unpacked_bytes("SAVE\\ZM0001.SAV");
        // Field 11 is the 11th chunk, its high byte the header's last byte.
        plain[size_t(c.at == 0 ? 2 : GameFileHeader::file_size - 1)] = c.value;
        put("SAVE/ZM0001.SAV", plain);
        game_file_array.set_error("");
        EXPECT_EQ(g.load(0), 0);
        EXPECT_STREQ(game_file_array.get_error(), c.text);
    }
}

TEST_F(GameFileTest, BadMarkerAfterTheEconomyStopsTheBody) {
    economy.interest_rate = 4.5f;
    save_as("SAVE\\ZM0001.SAV");
    Bytes plain = unpacked_bytes("SAVE\\ZM0001.SAV");
    // The closing marker's last byte, before the program's state.
    plain[plain.size() - RunState::block_bytes - 1] ^= 1;
    put("SAVE/ZM0001.SAV", plain);
    economy.interest_rate = 0;
    game_file_array.set_error("");
    GameFile g("SAVE\\ZM0001.SAV");
    EXPECT_EQ(g.load(0), 0);
    EXPECT_STREQ(game_file_array.get_error(), txt_error.error_id_9());
    EXPECT_EQ(economy.interest_rate, 4.5f) << "sections 1.1 to 1.3 were read";
    EXPECT_EQ(get("SAVE/ZM0001.SAV"), plain) << "a failed load leaves the file as it was";

    // A file cut inside the body fails instead of reading zeros.
    plain.resize(plain.size() - RunState::block_bytes - 20);
    put("SAVE/ZM0001.SAV", plain);
    EXPECT_EQ(g.load(0), 0);
}

// --- The body drivers ---

std::vector<std::string> step_texts;
void record_step(const char* text) {
    step_texts.emplace_back(text);
}

// Where each marker chunk (its length word 4, then 0x2FACEBEE) starts.
std::vector<size_t> marker_positions(const Bytes& body) {
    const Bytes marker = {4, 0, 0xEE, 0xEB, 0xAC, 0x2F};
    std::vector<size_t> at;
    for (size_t i = 0; i + marker.size() <= body.size(); ++i)
        if (std::equal(marker.begin(), marker.end(), body.begin() + long(i))) at.push_back(i);
    return at;
}

TEST(GameBody, SectionsStandInTheirFixedOrder) {
    const std::vector<std::string> part1 = {
        "game_clock",     "sys",         "economy",   "message_sys",  "game_event_sys",  "ingredient_array",
        "recipe_array",   "inventory_array", "visitor_array", "food_menu_array", "food_order_array",
        "item_array",     "city_array",  "walker_array", "car_array", "floor_array",     "water_array",
        "franchise_array"};
    const std::vector<std::string> part2 = {
        "firm_array",       "group_array",         "occupier_array", "unit_array",         "room_array",
        "placed_room_array", "street_light_array", "traffic_light_array", "decor_array",   "city_view",
        "city_box_array",   "opinion_array",       "walker_emitter_array", "food_lift_array", "message_array",
        "firm_upgrade_array", "game",             "award_array",    "staff_res",          "pop_rank",
        "rand_cust",        "tips_array"};
    ASSERT_EQ(save_sections::part1_count, 18);
    ASSERT_EQ(save_sections::part2_count, 22);
    for (int i = 0; i < 18; ++i) EXPECT_EQ(save_sections::part1[i].name, part1[size_t(i)]) << "1." << i + 1;
    for (int i = 0; i < 22; ++i) EXPECT_EQ(save_sections::part2[i].name, part2[size_t(i)]) << "2." << i + 1;
}

TEST_F(GameFileTest, ABodyHoldsFortyOneMarkersAndItsLoadMakesFortyOneSteps) {
    step_texts.clear();
    Progress::set_watcher(record_step);
    File out;
    out.create_memory(1);
    ASSERT_EQ(GameFile::write_body(out), 1);
    EXPECT_TRUE(step_texts.empty()) << "a save makes no step";
    const Bytes body = out.take_memory();
    const std::vector<size_t> markers = marker_positions(body);
    ASSERT_EQ(markers.size(), 41u);
    EXPECT_EQ(markers.front(), 0u);
    EXPECT_EQ(markers.back(), body.size() - 6) << "the closing marker ends the body";

    File in;
    in.open_memory(body, 1);
    EXPECT_EQ(GameFile::read_body(in), 1);
    EXPECT_EQ(in.tell(), int32_t(body.size()));
    EXPECT_EQ(step_texts, std::vector<std::string>(41, "Load Game"));
    Progress::set_watcher(nullptr);
}

TEST_F(GameFileTest, ADamagedMarkerAfterTheFifthSectionStopsBeforeTheSixth) {
    economy.interest_rate = 4.5f;
    File out;
    out.create_memory(1);
    ASSERT_EQ(GameFile::write_body(out), 1);
    Bytes body = out.take_memory();
    const std::vector<size_t> markers = marker_positions(body);
    ASSERT_EQ(markers.size(), 41u);
    body[markers[5] + 2] ^= 0x10;
    economy.interest_rate = 0;
    step_texts.clear();
    Progress::set_watcher(record_step);
    File in;
    in.open_memory(body, 1);
    EXPECT_EQ(GameFile::read_body(in), 0);
    Progress::set_watcher(nullptr);
    EXPECT_EQ(step_texts.size(), 6u) << "five sections and the failed sixth marker";
    EXPECT_EQ(economy.interest_rate, 4.5f) << "sections 1.1 to 1.5 were read";
    EXPECT_EQ(in.tell(), int32_t(markers[5] + 6)) << "nothing of section 1.6 was read";
}

TEST_F(GameFileTest, PlayedSecondsNeverCountTheGapBetweenSaveAndLoad) {
    game_clock.real_played = 100;
    fake_seconds += 50;
    save_as("SAVE\\ZM0001.SAV");
    fake_seconds += 1000;  // the game is not running
    GameFile g("SAVE\\ZM0001.SAV");
    ASSERT_EQ(g.load(0), 1);
    EXPECT_EQ(game_clock.get_time_played(), 150);
    fake_seconds += 30;
    save_as("SAVE\\ZM0001.SAV");
    EXPECT_EQ(game_clock.real_played, 180);
}

TEST_F(GameFileTest, GameStateComesBackThroughTheBody) {
    const auto empty = [] {
        game_event_sys.restore(0, {});
        game.free_goals_and_script();
        game.goal_count = 0;
        game.script_name[0] = 0;
        message_array.deinit();
        award_array.deinit();
        tips_array.deinit();
        const uint8_t none[MessageSys::block_size] = {};
        message_sys.unpack(none);
    };
    message_sys.mark_period(2);
    game_event_sys.restore(1, {{1, 0}, {1, 7}});
    message_array.add_message(2, "Monthly report", 1);
    award_array.add_award(3);
    tips_array.add_loaded({1, 4, 1, 10});
    game.goal_list = new EndCond[2]();
    game.goal_list[0].set(3, 100, 0, 10, 0);
    game.goal_count = 1;
    std::strcpy(game.script_name, "STORY1");
    save_as("SAVE\\ZM0001.SAV");
    empty();

    GameFile g("SAVE\\ZM0001.SAV");
    ASSERT_EQ(g.load(0), 1) << game_file_array.get_error();
    EXPECT_TRUE(message_sys.is_period_marked(2));
    EXPECT_EQ(game_event_sys.get_count(), 1) << "the event of a unit is dropped";
    ASSERT_EQ(message_array.size(), 1);
    EXPECT_STREQ(message_array.get(1)->get_text(), "Monthly report");
    EXPECT_EQ(award_array.size(), 1);
    EXPECT_EQ(tips_array.size(), 1);
    ASSERT_EQ(game.goal_count, 1);
    EXPECT_EQ(game.goal_list[0].get_type(), 3);
    EXPECT_STREQ(game.script_name, "STORY1");
    empty();
}

TEST_F(GameFileTest, SystemStateComesBack) {
    struct Case {
        const char* what;
        int16_t speed, saved_speed;
        uint8_t running;
        uint32_t ff_stamp, saved_ff_stamp;
    };
    for (const Case& c :
         {Case{"paused with kept speed 3", 0, 3, 0, 0, 0}, Case{"fast-forward", 5, 0, 1, 1234, 0},
          Case{"paused fast-forward", 0, 5, 0, 0, 777}}) {
        SCOPED_TRACE(c.what);
        sys.speed = c.speed;
        sys.saved_speed = c.saved_speed;
        sys.running = c.running;
        sys.ff_stamp = c.ff_stamp;
        sys.saved_ff_stamp = c.saved_ff_stamp;
        sys.game_time = 4242;
        sys.now = 30000;
        misc.set_seed(11);
        misc2.set_seed(22);
        save_as("SAVE\\ZM0001.SAV");
        const int32_t next = misc.random(1000), next2 = misc2.random(1000);
        sys.speed = 9;
        sys.saved_speed = 9;
        sys.running = 9;
        sys.now = 50000;
        GameFile g("SAVE\\ZM0001.SAV");
        ASSERT_EQ(g.load(0), 1);
        EXPECT_EQ(sys.speed, c.speed);
        EXPECT_EQ(sys.saved_speed, c.saved_speed);
        EXPECT_EQ(sys.running, c.running);
        // Restarted at the load, on the clock the saved game carries.
        EXPECT_EQ(sys.now, 30000u);
        EXPECT_EQ(sys.ff_stamp, c.ff_stamp ? 30000u : 0u);
        EXPECT_EQ(sys.saved_ff_stamp, c.saved_ff_stamp ? 30000u : 0u);
        EXPECT_EQ(sys.game_time, 4242u);
        EXPECT_EQ(misc.random(1000), next);
        EXPECT_EQ(misc2.random(1000), next2);
    }
}

TEST_F(GameFileTest, RandomStreamsGoOnAfterAWalkerRestartsItsPose) {
    int32_t n = 0;
    Walker& w = *walker_array.add_loaded(&n);
    w.id = n;
    w.action = 0;  // neither walking nor standing: restarted on load
    sys.game_time = 50000;
    misc.set_seed(11);
    save_as("SAVE\\ZM0001.SAV");
    const int32_t next = misc.random(1000);
    // The game in play is freed before a load.
    walker_array.clear();
    GameFile g("SAVE\\ZM0001.SAV");
    ASSERT_EQ(g.load(0), 1);
    ASSERT_EQ(walker_array.size(), 1);
    EXPECT_LE(walker_array.get(1)->anim_start, 50000u) << "its pose started again";
    EXPECT_EQ(misc.random(1000), next);
    walker_array.clear();
}

TEST_F(GameFileTest, FailedOverwriteKeepsTheOldFiles) {
    save_as("SAVE\\ZM0001.SAV", "old");
    put("SAVE/ZM0001.BMP", std::string("picture"));
    const Bytes sav = get("SAVE/ZM0001.SAV"), sah = get("SAVE/ZM0001.SAH");
    struct Case {
        const char* what;
        const char* blocker;  // a folder where a temporary file must go
    };
    for (const Case& c :
         {Case{"the saved game", "SAVE/ZM0001.SAV.NEW"}, Case{"the header copy", "SAVE/ZM0001.SAH.NEW"}}) {
        SCOPED_TRACE(c.what);
        std::filesystem::create_directories(c.blocker);
        plat::forget_path_cache();
        GameFile g("SAVE\\ZM0001.SAV");
        EXPECT_EQ(g.save("new"), 0);
        EXPECT_STREQ(game_file_array.get_error(), txt_error.error_id_10());
        EXPECT_EQ(get("SAVE/ZM0001.SAV"), sav);
        EXPECT_EQ(get("SAVE/ZM0001.SAH"), sah);
        EXPECT_EQ(get("SAVE/ZM0001.BMP"), Bytes({'p', 'i', 'c', 't', 'u', 'r', 'e'}));
        std::filesystem::remove_all(c.blocker);
    }
}

TEST_F(GameFileTest, SaveWithoutDescriptionKeepsTheOldOne) {
    GameFile g("SAVE\\ZM0001.SAV");
    ASSERT_EQ(g.save("first"), 1);
    ASSERT_EQ(g.save(nullptr), 1);
    EXPECT_STREQ(g.header.description, "first");
    GameFile again("SAVE\\ZM0001.SAV");
    ASSERT_EQ(again.check_header(), 1);
    EXPECT_STREQ(again.header.description, "first");
}

TEST_F(GameFileTest, LoadAndSaveStartWithoutAnEarlierErrorText) {
    save_as("SAVE\\ZM0001.SAV");
    Bytes copy = get("SAVE/ZM0001.SAH");
    copy[0] = 'X';
    put("SAVE/ZM0001.SAH", copy);
    game_file_array.set_error("an earlier failure");
    GameFile g("SAVE\\ZM0001.SAV");
    Bytes plain = unpacked_bytes("SAVE\\ZM0001.SAV");
    std::filesystem::remove("SAVE/ZM0001.SAH");
    plain[2] = 'X';
    put("SAVE/ZM0001.SAV", plain);
    EXPECT_EQ(g.load(0), 0);
    EXPECT_STREQ(game_file_array.get_error(), txt_error.error_id_13()) << "the message names this failure";
    game_file_array.set_error("an earlier failure");
    EXPECT_EQ(g.save("again"), 1);
    EXPECT_STREQ(game_file_array.get_error(), "");
}

TEST_F(GameFileTest, GarbageIsRefusedByTheExpander) {
    put("SAVE/ZM0001.SAV", Bytes{0x13, 0x57, 0x9B, 0xDF, 0x01, 0x02, 0x03});
    GameFile g("SAVE\\ZM0001.SAV");
    EXPECT_EQ(g.check_header(), 0);
    EXPECT_EQ(g.load(0), 0);
    EXPECT_NE(*game_file_array.get_error(), 0);
}

}  // namespace
}  // namespace savetest

namespace savetest {
namespace {

TEST_F(GameFileTest, IngredientBodyOfSixteenBytesGetsNoChosenFlag) {
    Ingredient in;
    in.ingredient = 12;
    in.number = 3;
    in.quality = 80;
    in.amount = 1.5f;
    in.supplier = 2;
    in.chosen = 1;
    uint8_t bytes[Ingredient::block_size];
    in.pack(bytes);
    {
        File f;
        f.create("SHORT.BIN", 0, 1);
        f.write(bytes, 16);
        f.close();
    }
    File f;
    f.open("SHORT.BIN", 0, 1);
    Ingredient out;
    out.chosen = 9;
    ASSERT_EQ(save_sections::load_ingredient(f, out), 1);
    EXPECT_EQ(out.ingredient, 12);
    EXPECT_EQ(out.number, 3);
    EXPECT_EQ(out.amount, 1.5f);
    EXPECT_EQ(out.supplier, 2);
    EXPECT_EQ(out.chosen, 0);
}

// Where two byte strings first differ (the shorter's size if one begins the other).
size_t first_difference(const Bytes& a, const Bytes& b) {
    return size_t(std::mismatch(a.begin(), a.begin() + long(std::min(a.size(), b.size())), b.begin()).first -
                  a.begin());
}

// The kit's smallest saved game (its fuzz seed) is what an empty model
// writes, and it loads: reading it and writing again gives the same bytes.
TEST_F(GameFileTest, EmptyModelWritesTheKitsEmptyBody) {
    game_clock.start();
    sys.game_time = 0;
    misc.set_seed(0);
    misc2.set_seed(0);
    economy = Economy();
    File f;
    f.create_memory(1);
    ASSERT_EQ(GameFile::write_body(f), 1);
    const Bytes body = f.take_memory();
    const Bytes kit = writers::empty_game_body();
    EXPECT_EQ(body, kit) << "first difference at byte " << first_difference(body, kit);
    EXPECT_EQ(marker_positions(kit).size(), size_t(41));

    save_as("SAVE\\ZM0003.SAV");
    Bytes plain = unpacked_bytes("SAVE\\ZM0003.SAV");
    plain.resize(GameFileHeader::file_size);
    plain.insert(plain.end(), kit.begin(), kit.end());
    put("SAVE/ZM0003.SAV", plain);
    GameFile g("SAVE\\ZM0003.SAV");
    ASSERT_EQ(g.load(0), 1) << game_file_array.get_error();
    File again;
    again.create_memory(1);
    ASSERT_EQ(GameFile::write_body(again), 1);
    const Bytes second = again.take_memory();
    EXPECT_EQ(second, kit) << "first difference at byte " << first_difference(second, kit);
}

}  // namespace
}  // namespace savetest
