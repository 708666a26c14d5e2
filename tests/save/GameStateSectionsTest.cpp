// The sections of the game's own state: message scheduler, game events, the
// game object with its goal lists and script name, messages, awards, the
// staff table, rankings and tips; their layouts, the checks of what a file
// gives, and a round trip of all of them.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "SectionReader.h"
#include "core/memory/File.h"
#include "game/CharacterTables.h"
#include "game/EndCond.h"
#include "game/Game.h"
#include "game/PopRank.h"
#include "game/calendar/AwardArray.h"
#include "game/calendar/GameClock.h"
#include "game/calendar/GameEventSys.h"
#include "game/calendar/MessageArray.h"
#include "game/calendar/MessageSys.h"
#include "game/calendar/TipsArray.h"
#include "game/characters/StaffRes.h"
#include "platform/system/ByteOrder.h"
#include "save/SaveSections.h"
#include "support/ScratchFolder.h"
#include "system/Sys.h"
#include "writers/StaffTables.h"

namespace {

using Bytes = std::vector<uint8_t>;
using game_test::Row;
using game_test::text_table;
namespace ss = save_sections;

using Reader = savetest::SectionReader;

class GameStateSectionsTest : public game_test::CharacterTables {
  protected:
    void SetUp() override {
        CharacterTables::SetUp();
        empty_model();
    }
    void TearDown() override {
        empty_model();
        staff_res.deinit();
        staff_res.set_people(nullptr);
        CharacterTables::TearDown();
    }
    static void empty_model() {
        const uint8_t none[MessageSys::block_size] = {};
        message_sys.unpack(none);
        game_event_sys.restore(0, {});
        game.free_goals_and_script();
        game.goal_count = game.goal_count2 = 0;
        game.script_name[0] = 0;
        game.busy = game.saved_cursor_visible = 0;
        game.saved_cursor_shape = 0;
        game.scenario = game.difficulty = 0;
        message_array.deinit();
        award_array.deinit();
        pop_rank.deinit();
        tips_array.deinit();
    }

    // What `save` writes.
    Bytes written(const std::function<int(File&)>& save) {
        File f;
        f.create("T.BIN", 0, 1);
        EXPECT_EQ(save(f), 1);
        f.close();
        return test_support::read_file("T.BIN");
    }
    // `load` over these bytes; also whether it stopped at their end.
    int read(const Bytes& bytes, const std::function<int(File&)>& load, bool* at_end = nullptr) {
        test_support::write_file("T.BIN", bytes);
        File f;
        f.open("T.BIN", 0, 1);
        const int ok = load(f);
        if (at_end) *at_end = f.tell() == f.size();
        return ok;
    }

    // The staff table of 120 rows of the data set, with the model tables:
    // classes 5 STAFF_M and 9 STAFF_F; bodies 1 chef male, 2 waiter female,
    // 3 waiter male; heads 1 waiter male, 2 waiter female.
    void load_staff_table() {
        for (const char* m : {"BODY_CHEF.AM1", "BODY_WF.AM1", "BODY_WM.AM1", "HEAD_M.SMO", "HEAD_F.SMO"})
            write_model(m);
        std::vector<writers::StaffRow> rows;
        for (int i = 0; i < 120; ++i) rows.push_back({"WAITER", "", "", "", ""});
        const std::vector<Row> classes = {{"CHEF", "M"},   {"MAN", "M"},      {"BOY", "M"},
                                          {"GIRL", "F"},   {"STAFF_M", "M"},  {"WOMAN", "F"},
                                          {"OLDMAN", "M"}, {"OLDWOMAN", "F"}, {"STAFF_F", "F"}};
        write_set({{"UNIT", game_test::unit_kinds(game_test::kit_unit_codes)},
                   {"M_CLASS", text_table({20, 1, 1, 1, 20, 20}, classes)},
                   {"M_TEX", text_table({20, 8, 20, 3}, {})},
                   {"M_UNIQ", text_table({20, 8, 20, 1, 1, 20, 20, 4, 20}, {})},
                   {"M_BODY", text_table({20, 8, 20, 8, 1, 20, 20, 20}, {{"CHEF", "CHEF", "BODY_CHEF"},
                                                                         {"STAFF_F", "WAITER", "BODY_WF"},
                                                                         {"STAFF_M", "WAITER", "BODY_WM"}})},
                   {"M_HEAD", text_table({20, 8, 20, 20, 1, 20},
                                         {{"STAFF_M", "WAITER", "HEAD_M"}, {"STAFF_F", "WAITER", "HEAD_F"}})},
                   {"STAFF", writers::staff_table(rows).bytes()}});
        unit_res.init();
        model_res.init();
        staff_res.set_people(&no_people);
        staff_res.init();
        ASSERT_EQ(staff_res.get_table_count(), 120);
        ASSERT_EQ(model_res.body_count(), 3);
        ASSERT_EQ(model_res.head_count(), 2);
    }
    // A generated row appended to the staff table.
    static StaffRecord& add_row(int16_t kind, char gender, int16_t head, int16_t model) {
        staff_res.set_record_count(staff_res.get_record_count() + 1);
        StaffRecord& r = *staff_res.get_staff_info(staff_res.get_record_count());
        r.number = int16_t(staff_res.get_record_count());
        r.kind = kind;
        r.gender = gender;
        r.head = head;
        r.model = model;
        std::snprintf(r.name, sizeof r.name, "Row %d", r.number);
        r.salary = 1200 + r.number;
        r.specialities[3] = {7, 55.5f};
        r.listing_time = -1440;
        r.offered = 1;
        r.city = 2;
        return r;
    }

    StaffPeople no_people;
};

// --- message scheduler and events ---

TEST_F(GameStateSectionsTest, PendingSchedulerFlagsComeBack) {
    message_sys.enable();
    message_sys.mark_period(2);
    message_sys.mark_expiry(1);
    const Bytes b = written(ss::save_message_sys);
    EXPECT_EQ(b, (Bytes{7, 0, 1, 0, 1, 0, 1, 0, 0}));
    empty_model();
    ASSERT_EQ(read(b, ss::load_message_sys), 1);
    EXPECT_TRUE(message_sys.is_enabled());
    EXPECT_TRUE(message_sys.is_period_marked(2));
    EXPECT_TRUE(message_sys.is_expiry_marked(1));
    EXPECT_FALSE(message_sys.is_period_marked(1));
    message_sys.process();
    EXPECT_FALSE(message_sys.is_period_marked(2)) << "the first step after the load acts on them";
    EXPECT_FALSE(message_sys.is_expiry_marked(1));
}

TEST_F(GameStateSectionsTest, EventsOfUnitsAreDroppedAndTheRestKeepTheirOrder) {
    game_event_sys.restore(1, {{4, 0}, {6, 5}, {2, 0}});
    const Bytes b = written(ss::save_game_events);
    Reader r{b};
    EXPECT_EQ(r.chunk(), Bytes{1});
    EXPECT_EQ(r.chunk(), (Bytes{3, 0})) << "N counts every event";
    EXPECT_EQ(r.chunk(), Bytes{1});
    EXPECT_EQ(r.chunk(), (Bytes{4, 0, 0, 0}));
    EXPECT_EQ(r.chunk(), Bytes{0}) << "the event of unit 5 is not in the file";
    EXPECT_EQ(r.chunk(), Bytes{1});
    EXPECT_EQ(r.chunk(), (Bytes{2, 0, 0, 0}));
    EXPECT_EQ(r.at, b.size());

    empty_model();
    ASSERT_EQ(read(b, ss::load_game_events), 1);
    EXPECT_TRUE(game_event_sys.is_enabled());
    ASSERT_EQ(game_event_sys.get_count(), 2);
    EXPECT_EQ(game_event_sys.get_event(1)->message, 4) << "stored order, not sorted again";
    EXPECT_EQ(game_event_sys.get_event(2)->message, 2);

    struct Case {
        const char* what;
        Bytes bytes;
    };
    for (const Case& c :
         {Case{"negative N", {1, 0, 1, 2, 0, 0x80}}, Case{"N beyond the bytes left", {1, 0, 1, 2, 0, 100, 0}},
          Case{"event cut", {1, 0, 1, 2, 0, 1, 0, 1, 0, 1, 4, 0, 4, 0}}}) {
        SCOPED_TRACE(c.what);
        game_event_sys.restore(1, {{9, 0}});
        EXPECT_EQ(read(c.bytes, ss::load_game_events), 0);
        EXPECT_EQ(game_event_sys.get_count(), 1) << "the events in play stay";
    }
}

// --- game object ---

TEST_F(GameStateSectionsTest, GameWithoutGoalsWritesOnlyItsBlock) {
    game.scenario = 3;
    game.difficulty = 2;
    game.goal_score_history[119] = 61.5f;
    std::strcpy(game.script_name, "STORY1.TXT");
    const Bytes b = written(ss::save_game);
    ASSERT_EQ(b.size(), size_t(2 + ss::game_block_size));
    EXPECT_EQ(le::get_u16(&b[0]), ss::game_block_size);
    EXPECT_EQ(le::get_u16(&b[2 + 31]), 3);
    EXPECT_EQ(le::get_u16(&b[2 + 29]), 2);
    EXPECT_EQ(le::get_f32(&b[2 + 511]), 61.5f);
    EXPECT_STREQ(reinterpret_cast<const char*>(&b[2 + 515]), "STORY1.TXT");
    EXPECT_EQ(le::get_u32(&b[2 + 7]), 0u);
    EXPECT_EQ(le::get_u32(&b[2 + 12]), 0u);

    empty_model();
    ASSERT_EQ(read(b, ss::load_game), 1);
    EXPECT_EQ(game.goal_list, nullptr);
    EXPECT_EQ(game.goal_list2, nullptr);
    EXPECT_EQ(game.scenario, 3) << "scenario and ease level come from the file";
    EXPECT_EQ(game.difficulty, 2);
    EXPECT_EQ(game.goal_score_history[119], 61.5f);
}

TEST_F(GameStateSectionsTest, GoalListsWithEntriesAndWithNone) {
    game.goal_list = new EndCond[1];
    game.goal_count = 0;
    game.goal_list2 = new EndCond[2];
    game.goal_list2[0].set(4, 1000, 3, 12.5f, 2);
    game.goal_list2[1].set(7, 20, 0, 5, 0);
    game.goal_count2 = 2;
    Bytes second(30);
    std::memcpy(second.data(), game.goal_list2, 30);
    const Bytes b = written(ss::save_game);
    Reader r{b};
    r.chunk();
    EXPECT_EQ(r.chunk(), Bytes{}) << "a list of no entries is an empty chunk";
    EXPECT_EQ(r.chunk(), second);
    EXPECT_EQ(r.at, b.size());

    empty_model();
    ASSERT_EQ(read(b, ss::load_game), 1);
    EXPECT_NE(game.goal_list, nullptr) << "the empty list keeps its place";
    EXPECT_EQ(game.goal_count, 0);
    ASSERT_NE(game.goal_list2, nullptr);
    ASSERT_EQ(game.goal_count2, 2);
    EXPECT_EQ(std::memcmp(game.goal_list2, second.data(), 30), 0);
    EXPECT_EQ(written(ss::save_game), b);
}

TEST_F(GameStateSectionsTest, RunningProgramsBytesAreKept) {
    game.busy = 1;
    game.saved_cursor_visible = 1;
    game.saved_cursor_shape = 7;
    const uint8_t initialised = game.initialised, loaded = game.resources_loaded;
    Bytes b = written(ss::save_game);
    for (int at = 0; at < 4; ++at) b[size_t(2 + at)] = uint8_t(0xA0 + at);
    game.busy = 0;
    game.saved_cursor_visible = 0;
    game.saved_cursor_shape = 3;
    ASSERT_EQ(read(b, ss::load_game), 1);
    EXPECT_EQ(game.busy, 0) << "a busy cursor at the save is not restored";
    EXPECT_EQ(game.saved_cursor_visible, 0);
    EXPECT_EQ(game.saved_cursor_shape, 3);
    EXPECT_EQ(game.initialised, initialised);
    EXPECT_EQ(game.resources_loaded, loaded);
}

TEST_F(GameStateSectionsTest, ScriptNamesFromTheFile) {
    struct Case {
        const char* stored;
        const char* loaded;
    };
    for (const Case& c :
         {Case{"STORY1.TXT", "STORY1.TXT"}, Case{"", ""}, Case{"CITY\\S2.TXT", "CITY\\S2.TXT"},
          Case{"..\\..\\X.TXT", ""}, Case{"C:X.TXT", ""}, Case{"\\ROOT.TXT", ""}, Case{"/etc/passwd", ""}}) {
        SCOPED_TRACE(c.stored);
        std::strcpy(game.script_name, c.stored);
        game.reload_script = 1;
        const Bytes b = written(ss::save_game);
        empty_model();
        ASSERT_EQ(read(b, ss::load_game), 1);
        EXPECT_STREQ(game.script_name, c.loaded);
        EXPECT_EQ(game.script, nullptr) << "the next script step loads it afresh";
        EXPECT_EQ(game.dialog_texts, nullptr);
        EXPECT_EQ(game.reload_script, 1);
    }
}

TEST_F(GameStateSectionsTest, GameBlockRefusals) {
    game.goal_list = new EndCond[3]();
    game.goal_count = 2;
    const Bytes good = written(ss::save_game);
    struct Case {
        const char* what;
        std::function<void(Bytes&)> spoil;
    };
    const Case cases[] = {
        {"negative goal count", [](Bytes& b) { b[2 + 11] = 0xF0; }},
        {"list beyond the bytes left", [](Bytes& b) { b[2 + 11] = 100; }},
        {"list cut", [](Bytes& b) { b.resize(b.size() - 5); }},
        {"second list slot set with nothing after it", [](Bytes& b) { b[2 + 12] = 1, b[2 + 16] = 1; }},
        {"script name without its end", [](Bytes& b) { std::memset(&b[2 + 515], 'A', 261); }},
        {"block cut", [](Bytes& b) { b.resize(400); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Bytes b = good;
        c.spoil(b);
        empty_model();
        game.scenario = 9;
        EXPECT_EQ(read(b, ss::load_game), 0);
        EXPECT_EQ(game.scenario, 9) << "the game in play is untouched";
        EXPECT_EQ(game.goal_list, nullptr);
    }
}

// --- messages ---

TEST_F(GameStateSectionsTest, MessagesKeepTheirNumbersTextsAndTimes) {
    sys.game_time = 5000;
    game_clock.today = 700000;
    game_clock.minute = 610.7f;
    ASSERT_EQ(message_array.add_message(3, "First text", 11), 1);
    ASSERT_EQ(message_array.add_message(4, "gone", 12), 2);
    sys.game_time = 9000;
    ASSERT_EQ(message_array.add_message(5, nullptr, 13), 3);
    message_array.remove_message(2);
    message_array.get(1)->state = GameMessage::state_read;
    message_array.get(3)->state = GameMessage::state_removed;
    const Bytes b = written(ss::save_messages);

    empty_model();
    sys.game_time = 1;
    game_clock.today = 1;
    bool at_end = false;
    ASSERT_EQ(read(b, ss::load_messages, &at_end), 1);
    EXPECT_TRUE(at_end);
    ASSERT_EQ(message_array.size(), 3);
    EXPECT_TRUE(message_array.is_deleted(2)) << "the empty number comes back empty";
    const GameMessage& m1 = *message_array.get(1);
    EXPECT_EQ(m1.message, 3);
    EXPECT_EQ(m1.occupier, 11);
    EXPECT_STREQ(m1.get_text(), "First text");
    EXPECT_EQ(m1.game_time, 5000u);
    EXPECT_EQ(m1.date, 700000);
    EXPECT_EQ(m1.minute, 610);
    EXPECT_EQ(m1.state, GameMessage::state_unread) << "every message is unread after a load";
    const GameMessage& m3 = *message_array.get(3);
    EXPECT_EQ(m3.get_text(), nullptr);
    EXPECT_EQ(m3.game_time, 9000u);
    EXPECT_EQ(m3.state, GameMessage::state_unread);
    EXPECT_EQ(message_array.add_message(6, nullptr, 0), 2) << "the free number is used again";
}

TEST_F(GameStateSectionsTest, MessageWithoutTextWritesNoTextBlock) {
    message_array.add_message(5, nullptr, 13);
    const Bytes b = written(ss::save_messages);
    // Count, deleted flag, the record, the free-slot list.
    EXPECT_EQ(b.size(), size_t(4 + 3 + 32 + 4));
    EXPECT_EQ(le::get_u32(&b[7 + 2 + 22]), 0u);
}

TEST_F(GameStateSectionsTest, MessageTextLengthsAreChecked) {
    message_array.add_message(3, "abc", 1);
    const Bytes good = written(ss::save_messages);
    // The length chunk follows count (4), flag (3) and record (32).
    const size_t length_at = 4 + 3 + 32 + 2;
    ASSERT_EQ(le::get_i32(&good[length_at]), 4);
    struct Case {
        const char* what;
        int32_t length;
    };
    for (const Case& c : {Case{"zero", 0}, Case{"negative", -3}, Case{"beyond the file", 60000},
                          Case{"beyond any text", 1 << 20}}) {
        SCOPED_TRACE(c.what);
        Bytes b = good;
        le::put_u32(&b[length_at], uint32_t(c.length));
        empty_model();
        EXPECT_EQ(read(b, ss::load_messages), 0);
    }
}

// --- awards and tips ---

TEST_F(GameStateSectionsTest, AwardsAndTheirOwnNumbers) {
    game_clock.today = 700100;
    award_array.add_award(2);
    award_array.add_award(5);
    Bytes b = written(ss::save_awards);
    EXPECT_EQ(b.size(), size_t(4 + 2 * 10));
    Reader r{b};
    EXPECT_EQ(r.chunk(), (Bytes{2, 0}));
    empty_model();
    ASSERT_EQ(read(b, ss::load_awards), 1);
    ASSERT_EQ(award_array.size(), 2);
    EXPECT_EQ(award_array.get(2)->award, 5);
    EXPECT_EQ(award_array.get(2)->date, 700100);

    b[4 + 10 + 2] = 3;  // the second award's own number
    empty_model();
    EXPECT_EQ(read(b, ss::load_awards), 0);
    EXPECT_EQ(award_array.size(), 0);
}

TEST_F(GameStateSectionsTest, TipsAndTheirOwnNumbers) {
    for (int16_t tip : {4, 9}) {
        OfferedTip t{int16_t(tips_array.size() + 1), tip, uint8_t(tip == 9), uint32_t(1000 * tip)};
        tips_array.add_loaded(t);
    }
    Bytes b = written(ss::save_tips);
    empty_model();
    ASSERT_EQ(read(b, ss::load_tips), 1);
    ASSERT_EQ(tips_array.size(), 2);
    EXPECT_EQ(tips_array.get_tip(2)->tip, 9);
    EXPECT_EQ(tips_array.get_tip(2)->read, 1);
    EXPECT_EQ(tips_array.get_tip(2)->time_offered, 9000u);
    EXPECT_EQ(tips_array.get_next_tip(), 1) << "the unread tip";

    // Count (4), then the first tip's flag chunk (3) and record.
    b[4 + 3 + 2] = 2;
    empty_model();
    EXPECT_EQ(read(b, ss::load_tips), 0);
}

// --- staff table ---

TEST_F(GameStateSectionsTest, StaffTableOfTheDataTableAndGeneratedRows) {
    load_staff_table();
    for (int r = 1; r <= 120; ++r) staff_res.get_staff_info(r)->unit_id = int16_t(r % 7 == 0 ? 300 + r : 0);
    add_row(7, 'M', 1, 3);
    add_row(7, 'F', 2, 2);
    add_row(2, 'M', 0, 1);
    staff_res.get_staff_info(122)->unit_id = 44;
    std::vector<StaffRecord> generated;
    for (int r = 121; r <= 123; ++r) generated.push_back(*staff_res.get_staff_info(r));
    const Bytes b = written(ss::save_staff);
    Reader rd{b};
    EXPECT_EQ(rd.plain_long(), 120);
    EXPECT_EQ(rd.plain_long(), 123);
    EXPECT_EQ(b.size(), size_t(8 + 120 * (6 + 4) + 3 * (6 + 160)));

    staff_res.reset();
    for (int r = 1; r <= 120; ++r) staff_res.get_staff_info(r)->unit_id = 0;
    ASSERT_EQ(read(b, ss::load_staff), 1);
    ASSERT_EQ(staff_res.get_record_count(), 123);
    EXPECT_EQ(staff_res.get_table_count(), 120);
    for (int r = 1; r <= 120; ++r) EXPECT_EQ(staff_res.get_staff_info(r)->unit_id, r % 7 == 0 ? 300 + r : 0);
    uint8_t want[ss::staff_row_size], got[ss::staff_row_size];
    for (int r = 121; r <= 123; ++r) {
        ss::pack_staff_row(generated[size_t(r - 121)], want);
        ss::pack_staff_row(*staff_res.get_staff_info(r), got);
        EXPECT_EQ(std::memcmp(want, got, sizeof want), 0) << r;
    }
    EXPECT_EQ(written(ss::save_staff), b);
}

TEST_F(GameStateSectionsTest, StaffModelsBeyondTheTablesAreRepaired) {
    load_staff_table();
    struct Case {
        char gender;
        int16_t head, model;
        int16_t want_head, want_model;
    };
    const Case cases[] = {
        {'M', 1, 99, 1, 3},   // the male waiter's body
        {'F', 2, 99, 2, 2},   // the female waiter's body
        {'F', 9, 3, 2, 3},    // a head beyond the heads; the body fits
        {'M', 0, 2, 0, 2},    // numbers that fit are kept
        {'X', 50, -4, 2, 2},  // any letter but M is class 9
    };
    for (const Case& c : cases) add_row(7, c.gender, c.head, c.model);
    const Bytes b = written(ss::save_staff);
    staff_res.reset();
    ASSERT_EQ(read(b, ss::load_staff), 1);
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        const StaffRecord& r = *staff_res.get_staff_info(int32_t(121 + i));
        EXPECT_EQ(r.head, cases[i].want_head);
        EXPECT_EQ(r.model, cases[i].want_model);
    }
}

TEST_F(GameStateSectionsTest, StaffCountsAreChecked) {
    load_staff_table();
    add_row(7, 'M', 1, 3);
    const Bytes good = written(ss::save_staff);
    struct Case {
        const char* what;
        std::function<void(Bytes&)> spoil;
    };
    const Case cases[] = {
        {"fewer rows than the table", [](Bytes& b) { le::put_u32(&b[4], 119); }},
        {"negative rows", [](Bytes& b) { le::put_u32(&b[4], uint32_t(-1)); }},
        {"rows beyond the bytes left", [](Bytes& b) { le::put_u32(&b[4], 5000000); }},
        {"a unit id for a row the table lacks",
         [](Bytes& b) {
             Bytes tail = {4, 0, 1, 0, 0, 0, 2, 0, 9, 0};
             b.resize(8 + 120 * 10);
             b.insert(b.end(), tail.begin(), tail.end());
         }},
        {"row cut", [](Bytes& b) { b.resize(b.size() - 1); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Bytes b = good;
        c.spoil(b);
        EXPECT_EQ(read(b, ss::load_staff), 0);
        EXPECT_EQ(staff_res.get_record_count(), 121) << "the table in play is untouched";
    }
}

// --- rankings ---

TEST_F(GameStateSectionsTest, RankingsWithAndWithoutEntries) {
    EXPECT_EQ(written(ss::save_pop_rank).size(), size_t(2 + ss::pop_rank_size))
        << "null slots: the block only";

    load_staff_table();
    pop_rank.set_state({{3, 1, 2}, {8}, 1, 1});
    const Bytes b = written(ss::save_pop_rank);
    Reader r{b};
    r.chunk();
    EXPECT_EQ(r.chunk(), (Bytes{6, 0, 0, 0}));
    EXPECT_EQ(r.chunk(), (Bytes{3, 0, 1, 0, 2, 0}));
    EXPECT_EQ(r.chunk(), (Bytes{2, 0, 0, 0}));
    EXPECT_EQ(r.chunk(), (Bytes{8, 0}));
    pop_rank.deinit();
    ASSERT_EQ(read(b, ss::load_pop_rank), 1);
    const PopRank::State s = pop_rank.get_state();
    EXPECT_EQ(s.chefs, (std::vector<int16_t>{3, 1, 2})) << "stored order and flags";
    EXPECT_EQ(s.recipes, (std::vector<int16_t>{8}));
    EXPECT_EQ(s.chef_unsorted, 1);
    EXPECT_EQ(s.recipe_unsorted, 1);

    struct Case {
        const char* what;
        std::function<void(Bytes&)> spoil;
    };
    const Case cases[] = {
        {"size not twice the count", [](Bytes& b) { b[19] = 4; }},
        {"odd size", [](Bytes& b) { b[19] = 5; }},
        {"negative count", [](Bytes& b) { le::put_u16(&b[2], 0xFFFD); }},
        {"a count with a null slot", [](Bytes& b) { le::put_u32(&b[2 + 11], 0); }},
        {"a chef outside the staff table", [](Bytes& b) { b[25] = 200; }},
        {"block cut", [](Bytes& b) { b.resize(b.size() - 1); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Bytes spoilt = b;
        c.spoil(spoilt);
        pop_rank.deinit();
        EXPECT_EQ(read(spoilt, ss::load_pop_rank), 0);
        EXPECT_EQ(pop_rank.get_chef_count(), 0);
    }
}

// --- all of them ---

TEST_F(GameStateSectionsTest, RoundTripOfEverySection) {
    load_staff_table();
    const std::vector<ss::Section> sections(ss::game_state, ss::game_state + ss::game_state_count);
    ASSERT_EQ(sections.size(), 8u);
    message_sys.enable();
    message_sys.mark_period(1);
    game_event_sys.restore(1, {{1, 0}, {3, 0}});
    message_array.add_message(1, "Welcome", 2);
    message_array.add_message(2, nullptr, 2);
    message_array.add_message(3, "Third", 3);
    message_array.remove_message(2);
    game.goal_list = new EndCond[1];
    game.goal_list[0].set(3, 50, 0, 10, 0);
    game.goal_count = 1;
    game.goal_list2 = new EndCond[1];
    game.scenario = 2;
    std::strcpy(game.script_name, "S2.TXT");
    award_array.add_award(1);
    add_row(7, 'F', 2, 2);
    staff_res.get_staff_info(4)->unit_id = 12;
    pop_rank.set_state({{121, 4}, {}, 0, 0});
    tips_array.add_loaded({1, 3, 1, 777});

    const auto save_all = [&](File& f) {
        for (const ss::Section& s : sections)
            if (!s.save(f)) return 0;
        return 1;
    };
    const Bytes first = written(save_all);
    empty_model();
    staff_res.reset();
    bool at_end = false;
    ASSERT_EQ(read(
                  first,
                  [&](File& f) {
                      for (const ss::Section& s : sections)
                          if (!s.load(f)) {
                              ADD_FAILURE() << s.name;
                              return 0;
                          }
                      return 1;
                  },
                  &at_end),
              1);
    EXPECT_TRUE(at_end);
    EXPECT_EQ(written(save_all), first);
}

}  // namespace
