// The contest score board: ranks outside and in the final, the rank
// colours, the row sounds of the reveal (the round's best, the random pair,
// the index past the rows, the carry-over between boards), the slide-in and
// the reveal's start on a fake clock, the texture given back after 10000 ms,
// and Next before and after the last round, also during the slide-in.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "screens/ContestResultWorld.h"
#include "screens/contest/CCScore.h"
#include "shell/window/DisplayMode.h"
#include "support/FakeClock.h"
#include "support/ScreenInput.h"
#include "system/Sys.h"

namespace {

using Rows = std::vector<CookCont::Entrant>;

Rows rows_of(std::vector<std::vector<int32_t>> points) {
    Rows rows;
    int8_t team = -1;
    for (auto& p : points) rows.push_back({team++, p});
    return rows;
}

TEST(CCScoreRanks, EqualTotalsShareARankOutsideTheFinal) {
    const Rows rows = rows_of({{40, 30}, {50, 20}, {30, 20}, {10, 0}});
    const struct {
        bool final;
        int ranks[4];
    } cases[] = {{false, {0, 0, 2, 3}}, {true, {0, 1, 2, 3}}};
    for (const auto& c : cases)
        for (int j = 0; j < 4; ++j) EXPECT_EQ(CCScore::rank_of(rows, j, c.final), c.ranks[j]) << c.final << j;
    // The round's own points: 30, 20, 20, 0 in round 2.
    EXPECT_EQ(CCScore::round_rank_of(rows, 1, 2, false), 1);
    EXPECT_EQ(CCScore::round_rank_of(rows, 2, 2, false), 1);
    EXPECT_EQ(CCScore::round_rank_of(rows, 3, 2, false), 3);
    EXPECT_EQ(CCScore::round_rank_of(rows, 3, 2, true), 3);
}

TEST(CCScoreRanks, RankColoursRunFromYellowToRedAndStopAtTheFifth) {
    const struct {
        int index;
        uint8_t green;
    } cases[] = {{0, 255}, {1, 204}, {2, 153}, {3, 102}, {4, 51}, {5, 51}, {-1, 255}};
    for (const auto& c : cases) {
        const Color k = CCScore::rank_colour(c.index, 128);
        EXPECT_EQ(k.red, 255) << c.index;
        EXPECT_EQ(k.green, c.green) << c.index;
        EXPECT_EQ(k.blue, 0) << c.index;
        EXPECT_EQ(k.alpha, 128) << c.index;
    }
}

// Each row plays once as the reveal index reaches it: the round's best
// (shared by two rows here) "SWS09", the others by the coin; past the
// rows nothing more.
TEST(CCScoreSounds, EachRowPlaysOnceAndTheRoundsBestPlaysItsOwn) {
    CCScore board("test board");
    const Rows rows = rows_of({{10, 80}, {20, 80}, {30, 50}, {40, 60}});
    const struct {
        int q, coin;
        const char* sound;
    } steps[] = {{0, 0, "SWS09"}, {0, 0, nullptr}, {1, 1, "SWS09"}, {2, 1, "SWS02"}, {2, 0, nullptr},
                 {3, 0, "SWS10"}, {4, 1, nullptr}, {5, 1, nullptr}, {5, 0, nullptr}};
    for (const auto& s : steps) {
        const char* played = board.take_row_sound(s.q, rows, 2, s.coin);
        if (s.sound)
            EXPECT_STREQ(played, s.sound) << s.q;
        else
            EXPECT_EQ(played, nullptr) << s.q;
        EXPECT_EQ(board.get_last_reveal(), s.q);
    }
}

// The index stays where the last board left it: a board closed during its
// first row leaves 0, and the next board's first row is silent.
TEST(CCScoreSounds, TheLastRevealCarriesOverToTheNextBoard) {
    CCScore board("test board");
    const Rows rows = rows_of({{70}, {50}});
    EXPECT_EQ(board.get_last_reveal(), -1);
    EXPECT_STREQ(board.take_row_sound(0, rows, 1, 0), "SWS09");
    board.hide();
    board.show();
    EXPECT_EQ(board.get_last_reveal(), 0) << "neither hide nor show resets it";
    EXPECT_EQ(board.take_row_sound(0, rows, 1, 0), nullptr);
    EXPECT_STREQ(board.take_row_sound(1, rows, 1, 1), "SWS02");
}

class CCScoreBoard : public contest_test::ContestResultWorld {
  protected:
    void SetUp() override {
        ContestResultWorld::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        place_player(0);
        screen_input::reset_input();
    }
    void TearDown() override {
        if (folder) cook_cont_score_broad.hide();
        screen_input::reset_input();
        ContestResultWorld::TearDown();
    }
    // A click on Next where init put it; what the board answered.
    int click_next() {
        CCScore& b = cook_cont_score_broad;
        b.next_button.mark_drawn();
        int taken = 0;
        click(int16_t(b.next_button.x1 + 2), int16_t(b.next_button.y1 + 2), [&] { taken |= b.on_detect(0); });
        return taken;
    }
};

TEST_F(CCScoreBoard, TheRevealStartsASecondAfterShowing) {
    CCScore& b = cook_cont_score_broad;
    b.show();
    EXPECT_EQ(b.get_show_time(), 100000u);
    EXPECT_FALSE(b.is_started());
    const struct {
        uint32_t at;
        bool started;
    } ticks[] = {{100500, false}, {100999, false}, {101000, true}, {103000, true}};
    for (const auto& t : ticks) {
        test_support::FakeClock::now = t.at;
        b.process();
        EXPECT_EQ(b.is_started(), t.started) << t.at;
    }
    EXPECT_EQ(b.get_step_time(), 101000u) << "stamped when the reveal began";
    // The strip slides in from the right edge and rests 512 right of the board.
    test_support::FakeClock::now = 100000;
    b.show();
    EXPECT_FLOAT_EQ(b.strip_x(), float(display_mode.width));
    test_support::FakeClock::now = 101500;
    EXPECT_FLOAT_EQ(b.strip_x(), float((display_mode.width - 640) / 2 + 512));
    sys.now = 5000;
    b.hide();
    EXPECT_EQ(b.get_show_time(), 0u);
    EXPECT_EQ(b.get_step_time(), 0u);
    EXPECT_FALSE(b.is_started());
    EXPECT_EQ(b.hide_time, 5000u);
}

TEST_F(CCScoreBoard, NextLeadsToTheNextRoundOrAfterTheLastToTheClosing) {
    CCScore& b = cook_cont_score_broad;
    const struct {
        int rounds, round;
        int16_t step, next_round;
    } cases[] = {{2, 1, 13, 2}, {2, 2, 22, 2}, {1, 1, 22, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rounds * 10 + c.round);
        def().rounds.resize(size_t(c.rounds));
        cc->round = int8_t(c.round);
        cc->step = CookCont::step_board;
        cc->closing_step = 2;
        // Pressed during the slide-in: the contest moves on at once.
        b.show();
        test_support::FakeClock::now += 100;
        EXPECT_EQ(click_next(), 0) << "never reported as taken";
        EXPECT_FALSE(b.is_shown());
        EXPECT_EQ(cc->step, c.step);
        EXPECT_EQ(cc->round, c.next_round);
        if (c.step == 22) {
            EXPECT_EQ(cc->closing_step, CookCont::closing_camera);
        }
        screen_input::reset_input();
    }
}

TEST_F(CCScoreBoard, TheTextureIsGivenBackTenSecondsAfterHiding) {
    CCScore& b = cook_cont_score_broad;
    b.show();
    b.on_draw(0);
    ASSERT_TRUE(b.holds_texture());
    sys.now = 20000;
    b.hide();
    const struct {
        uint32_t now;
        bool held;
    } ticks[] = {{25000, true}, {30000, true}, {30001, false}};
    for (const auto& t : ticks) {
        sys.now = t.now;
        b.process();
        EXPECT_EQ(b.holds_texture(), t.held) << t.now;
    }
    b.show();
    b.on_draw(0);
    EXPECT_TRUE(b.holds_texture()) << "taken again on the next draw";
}

}  // namespace
