#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameTables.h"
#include "game/calendar/AwardArray.h"
#include "game/calendar/AwardRes.h"
#include "game/calendar/TipsArray.h"
#include "game/calendar/TipsRes.h"
#include "support/FakeClock.h"

namespace {

using game_test::GameTables;

writers::Bytes award_table(const std::vector<std::pair<std::string, std::string>>& rows) {
    writers::DbfWriter w;
    w.field("NAME", 'C', 64).field("TEXT", 'C', 128);
    for (const auto& [name, text] : rows) w.row({name, text});
    return w.bytes();
}

class AwardTest : public GameTables {
  protected:
    void SetUp() override {
        GameTables::SetUp();
        write_set({{"AWARD", award_table({{"Golden Ladle1", "First"},
                                          {"Golden Ladle2", "Second  place   prize"},
                                          {"Golden Ladle3", "Third \x82t\x82"}})}});
        award_res.init();
    }
    void TearDown() override {
        award_array.deinit();
        GameTables::TearDown();
    }
};

TEST_F(AwardTest, TableReadsNamesAndTexts) {
    ASSERT_EQ(award_res.get_count(), 3);
    EXPECT_EQ(award_res.get(2)->id, 2);
    EXPECT_STREQ(award_res.get(2)->name, "Golden Ladle2");
    EXPECT_STREQ(award_res.get(2)->text, "Second place prize");
    EXPECT_STREQ(award_res.get(3)->text, "Third \xE9t\xE9");
    EXPECT_EQ(award_res.find_award("Golden Ladle3"), 3) << "a name and its digit is an award of its own";
    EXPECT_EQ(award_res.find_award("Golden Ladle"), 0);
}

TEST_F(AwardTest, WinningTwiceKeepsTwoEntriesWithTheirDates) {
    const int32_t first_day = game_clock.today;
    EXPECT_EQ(award_array.add_award_by_name("Golden Ladle2"), 1);
    game_clock.today += 30;
    EXPECT_EQ(award_array.add_award_by_name("Golden Ladle2"), 2);
    ASSERT_EQ(award_array.size(), 2);
    EXPECT_EQ(award_array.get(1)->award, 2);
    EXPECT_EQ(award_array.get(1)->date, first_day);
    EXPECT_EQ(award_array.get(2)->date, first_day + 30);
    EXPECT_EQ(award_array.get(2)->id, 2);
    EXPECT_EQ(award_array.find_award("Golden Ladle2"), 2) << "the last entry";
    EXPECT_EQ(award_array.get(3), nullptr);
}

TEST_F(AwardTest, NamesCompareExactly) {
    award_array.add_award_by_name("Golden Ladle1");
    EXPECT_EQ(award_array.find_award("Golden Ladle1"), 1);
    EXPECT_EQ(award_array.find_award("golden ladle1"), 0);
    EXPECT_EQ(award_array.find_award("Golden Ladle3"), 0);
    EXPECT_EQ(award_array.add_award_by_name("GOLDEN LADLE1"), 0) << "no definition: nothing added";
    EXPECT_EQ(award_array.size(), 1);
    award_array.deinit();
    EXPECT_EQ(award_array.size(), 0);
}

struct TipRow {
    std::string type;
    std::string scenario;
    std::string text;
};

writers::Bytes tips_tables_type() {
    writers::DbfWriter w;
    w.field("CODE", 'C', 8).field("NAME", 'C', 64);
    w.row({"GENERAL", "General"}).row({"SCENARIO", "Scenarios"}).row({"FREEPLAY", "Free play"});
    return w.bytes();
}

writers::Bytes tips_table(const std::vector<TipRow>& rows) {
    writers::DbfWriter w;
    w.field("TYPE", 'C', 8).field("SCENARIO", 'N', 2).field("TEXT", 'C', 200);
    for (const TipRow& r : rows) w.row({r.type, r.scenario, r.text});
    return w.bytes();
}

class TipsTest : public GameTables {
  protected:
    void SetUp() override {
        GameTables::SetUp();
        const std::string params = "{TIPS}\n[TIPRANGE]1000\n";
        game_play_res.parse_text(params.data(), uint32_t(params.size()));
        // 1 any game, 2 scenarios from 2 on, 3 free play only, 4 empty,
        // 5 an unknown type, 6 scenarios from 1 on.
        write_set({{"TIPSTYPE", tips_tables_type()},
                   {"TIPS", tips_table({{"GENERAL", "0", "Any game"},
                                        {"SCENARIO", "2", "Scenario two on"},
                                        {"FREEPLAY", "5", "Free play only"},
                                        {"GENERAL", "0", ""},
                                        {"general", "0", "Lower-case type"},
                                        {"SCENARIO", "1", "Every scenario"}})}});
        tips_res.init();
        tips_array.init_game();
        sys.running = 1;
    }
    void TearDown() override {
        tips_array.deinit();
        GameTables::TearDown();
    }
    // Checks once a second of real time until nothing more is offered; the
    // tips in the order offered.
    std::vector<int> offer_all() {
        std::vector<int> offered;
        for (int i = 0; i < 10; ++i) {
            clock.now += 1001;
            const int before = tips_array.size();
            tips_array.check_tips();
            if (tips_array.size() > before) offered.push_back(tips_array.get_tip(tips_array.size())->tip);
        }
        return offered;
    }

    test_support::FakeClock clock{5000};
};

TEST_F(TipsTest, TablesReadTypesAndTips) {
    ASSERT_EQ(tips_res.get_type_count(), 3);
    EXPECT_STREQ(tips_res.get_type(3)->code, "FREEPLAY");
    EXPECT_EQ(tips_res.find_type("SCENARIO"), 2);
    EXPECT_EQ(tips_res.find_type("scenario"), 0);
    ASSERT_EQ(tips_res.get_tip_count(), 6);
    EXPECT_EQ(tips_res.get_tip(2)->type, Tip::type_scenario_only);
    EXPECT_EQ(tips_res.get_tip(2)->first_scenario, 2);
    EXPECT_STREQ(tips_res.get_tip(2)->text, "Scenario two on");
    EXPECT_EQ(tips_res.get_tip(5)->type, 0) << "type codes compare with case";
}

TEST_F(TipsTest, OffersEachEligibleTipOnceThenNothing) {
    struct Case {
        const char* what;
        int16_t scenario;
        std::vector<int> expected;
    };
    const Case cases[] = {
        {"free play ignores the scenario numbers", 0, {1, 3, 5}},
        {"scenario 1", 1, {1, 5, 6}},
        {"scenario 2", 2, {1, 2, 5, 6}},
    };
    for (const Case& c : cases) {
        game.scenario = c.scenario;
        tips_array.deinit();
        tips_array.init_game();
        EXPECT_EQ(offer_all(), c.expected) << c.what;
    }
}

TEST_F(TipsTest, OneTipPerIntervalOfRealTime) {
    clock.now = 900;
    tips_array.check_tips();
    EXPECT_EQ(tips_array.size(), 0) << "not yet past the interval";
    clock.now = 1001;
    tips_array.check_tips();
    EXPECT_EQ(tips_array.size(), 1);
    const OfferedTip* t = tips_array.get_tip(1);
    EXPECT_EQ(t->id, 1);
    EXPECT_EQ(t->tip, 1);
    EXPECT_EQ(t->read, 0);
    EXPECT_EQ(t->time_offered, 1001u);
    clock.now = 2001;
    tips_array.check_tips();
    EXPECT_EQ(tips_array.size(), 1) << "exactly the interval is not past it";
    clock.now = 2002;
    tips_array.check_tips();
    EXPECT_EQ(tips_array.size(), 2);
}

TEST_F(TipsTest, PauseAndLessonsStopTheChecksButNotTheRealClock) {
    clock.now = 1001;
    tips_array.check_tips();
    ASSERT_EQ(tips_array.size(), 1);
    sys.pause();
    clock.now = 50000;
    tips_array.check_tips();
    EXPECT_EQ(tips_array.size(), 1);
    sys.resume();
    tips_array.check_tips();
    EXPECT_EQ(tips_array.size(), 2) << "right after resuming";
    tutorial.lesson = 1;
    clock.now = 90000;
    tips_array.check_tips();
    EXPECT_EQ(tips_array.size(), 2);
    tutorial.lesson = 0;
}

TEST_F(TipsTest, NextTipIsTheLatestUnreadOne) {
    EXPECT_EQ(tips_array.get_next_tip(), 0);
    offer_all();
    ASSERT_EQ(tips_array.size(), 3);
    EXPECT_EQ(tips_array.get_next_tip(), 3);
    tips_array.get_tip(3)->read = 1;
    EXPECT_EQ(tips_array.get_next_tip(), 2);
    tips_array.get_tip(1)->time_offered = tips_array.get_tip(2)->time_offered;
    EXPECT_EQ(tips_array.get_next_tip(), 2) << "equal times: the later position";
    EXPECT_EQ(tips_array.find(5), 3);
    EXPECT_EQ(tips_array.find(4), 0);
}

}  // namespace
