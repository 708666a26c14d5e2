// The contest result screen: money and ranks as glyph pictures, the box
// widths and tops, the place of the player's team and the page sequence for
// places 1 to 4 with the prize's empty pages skipped, the result applied
// once by show, the title's 2000 ms turn, two quick clicks, and the
// textures kept within 10000 ms of hiding.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "firm/money/Group.h"
#include "firm/money/GroupArray.h"
#include "screens/ContestResultWorld.h"
#include "screens/contest/CCWinLos.h"
#include "support/ScreenInput.h"

namespace {

using Glyphs = std::vector<std::string>;

TEST(CCWinLosGlyphs, MoneyIsWrittenInDollarDigitAndCommaPictures) {
    const struct {
        float money;
        Glyphs glyphs;
    } cases[] = {
        {12500.0f, {"$", "1", "2", ",", "5", "0", "0"}},
        {500.0f, {"$", "5", "0", "0", "0", "0"}},  // $500.00: the point has no picture
        {-20.0f, {"$", "2", "0", "0", "0"}},       // parentheses neither
        {1234567.0f, {"$", "1", ",", "2", "3", "4", ",", "5", "6", "7"}},
    };
    for (const auto& c : cases) EXPECT_EQ(CCWinLos::money_glyphs(c.money), c.glyphs) << c.money;
    EXPECT_EQ(CCWinLos::glyph_advance('$'), 38);
    EXPECT_EQ(CCWinLos::glyph_advance('1'), 25);
    EXPECT_EQ(CCWinLos::glyph_advance('7'), 28);
    EXPECT_EQ(CCWinLos::glyph_advance(','), 24);
    EXPECT_EQ(CCWinLos::glyph_advance('.'), 0);
}

TEST(CCWinLosGlyphs, OrdinalSuffixes) {
    const struct {
        int rank;
        const char* suffix;
    } cases[] = {{1, "st"},  {2, "nd"},  {3, "rd"},  {4, "th"},   {11, "th"},  {12, "th"},
                 {13, "th"}, {21, "st"}, {22, "nd"}, {101, "st"}, {111, "st"}, {10, "th"}};
    for (const auto& c : cases) EXPECT_STREQ(CCWinLos::ordinal_suffix(c.rank), c.suffix) << c.rank;
}

TEST(CCWinLosGlyphs, BoxesGrowWithTheTeamAndStackAroundTheMiddle) {
    EXPECT_EQ(CCWinLos::box_width(1), 304);
    EXPECT_EQ(CCWinLos::box_width(2), 334);
    EXPECT_EQ(CCWinLos::box_width(3), 364);
    EXPECT_EQ(CCWinLos::box_width(5), 364) << "three chefs at most";
    const int yc = 244;
    EXPECT_EQ(CCWinLos::first_box_top(1, yc), yc + 20);
    EXPECT_EQ(CCWinLos::first_box_top(2, yc), yc - 51);
    EXPECT_EQ(CCWinLos::first_box_top(3, yc), yc - 122);
    EXPECT_EQ(CCWinLos::first_box_top(0, yc), yc + 20);
}

class CCWinLosScreen : public contest_test::ContestResultWorld {
  protected:
    void SetUp() override {
        ContestResultWorld::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        screen_input::reset_input();
    }
    void TearDown() override {
        if (folder) cook_cont_win_lose_panel.hide();
        screen_input::reset_input();
        ContestResultWorld::TearDown();
    }
    std::vector<int16_t> pages() {
        CCWinLos& s = cook_cont_win_lose_panel;
        std::vector<int16_t> seen = {s.get_page()};
        for (int guard = 0; guard < 12 && s.get_page() != CCWinLos::page_end; ++guard) {
            s.next_page();
            seen.push_back(s.get_page());
        }
        return seen;
    }
};

TEST_F(CCWinLosScreen, ThePlaceDecidesThePagesAndEmptyPrizesAreSkipped) {
    CCWinLos& s = cook_cont_win_lose_panel;
    const struct {
        int row;
        int16_t place;
        std::vector<int16_t> pages;  // before the chef-rank page
    } cases[] = {
        {0, 1, {0, 1, 2, 3, 4, 5, 6, 7}},  // every prize page
        {1, 2, {0, 1, 2, 3, 7}},           // money only
        {2, 3, {0, 1, 2, 3}},              // no prize record
        {3, 0, {10}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        place_player(c.row);
        EXPECT_EQ(s.get_place(), c.place);
        const float before = group_array.get(1)->get_month_sum(10);
        s.show();
        EXPECT_EQ(s.get_previous_page(), s.get_page());
        std::vector<int16_t> want = c.pages;
        if (c.place && c.row < 2 && (s.is_rank_up(1) || s.is_rank_up(2))) want.push_back(8);
        want.push_back(9);
        EXPECT_EQ(pages(), want);
        EXPECT_FLOAT_EQ(group_array.get(1)->get_month_sum(10) - before, c.row == 0   ? 12500.0f
                                                                        : c.row == 1 ? 500.0f
                                                                                     : 0)
            << "the result applied once";
        s.hide();
    }
}

TEST_F(CCWinLosScreen, TheTitleTurnsAfterTwoSecondsAndOtherPagesWait) {
    CCWinLos& s = cook_cont_win_lose_panel;
    place_player(2);
    s.show();
    const struct {
        uint32_t at;
        int16_t page;
    } ticks[] = {{101999, 0}, {102000, 1}, {150000, 1}};
    for (const auto& t : ticks) {
        test_support::FakeClock::now = t.at;
        s.process();
        EXPECT_EQ(s.get_page(), t.page) << t.at;
    }
    EXPECT_EQ(s.get_page_start(), 102000u);
}

TEST_F(CCWinLosScreen, TwoQuickClicksSkipAPageAndTheLeftOneFadesOut) {
    CCWinLos& s = cook_cont_win_lose_panel;
    place_player(0);
    s.show();
    for (uint32_t at : {100100u, 100200u}) {
        test_support::FakeClock::now = at;
        int taken = 0;
        click(10, 10, [&] { taken += s.on_detect(0); });
        EXPECT_EQ(taken, 1) << "the release is the click";
    }
    EXPECT_EQ(s.get_page(), CCWinLos::page_comment);
    EXPECT_EQ(s.get_previous_page(), CCWinLos::page_place);
    EXPECT_EQ(s.get_page_start(), 100200u);
    click(10, 10, [&] { EXPECT_EQ(s.on_detect(1), 0) << "an event taken before is left alone"; });
    EXPECT_EQ(s.get_page(), CCWinLos::page_comment);
    screen_input::reset_input();
    EXPECT_EQ(s.on_detect(0), 0) << "no click, no turn";
}

TEST_F(CCWinLosScreen, TexturesStayWithinTenSecondsOfHiding) {
    CCWinLos& s = cook_cont_win_lose_panel;
    place_player(3);
    s.show();
    s.on_draw(0);
    ASSERT_TRUE(s.holds_textures());
    sys.now = 1000;
    s.hide();
    sys.now = 11000;
    s.process();
    EXPECT_TRUE(s.holds_textures());
    s.show();
    s.on_draw(0);
    s.hide();
    sys.now = 21000;
    s.process();
    EXPECT_TRUE(s.holds_textures()) << "shown again: the new hide counts";
    sys.now = 21001;
    s.process();
    EXPECT_FALSE(s.holds_textures());
}

}  // namespace
