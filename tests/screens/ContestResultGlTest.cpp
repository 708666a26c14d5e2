// The score board and the result screen on the real GL device with the
// kit's pictures: the board in the middle of its reveal (the first row's
// total fully shown, the second's half faded in, the third's not yet), and
// the money page's amount as glyph pictures.
#include <gtest/gtest.h>

#include "KitGameGlFixture.h"

#include <algorithm>
#include <vector>

#include "engine/device/DeviceManager.h"
#include "engine/texture/TextureArray.h"
#include "firm/money/Group.h"
#include "firm/money/GroupArray.h"
#include "game/calendar/AwardArray.h"
#include "platform/gfx/Device.h"
#include "screens/ContestResultWorld.h"
#include "screens/contest/CCScore.h"
#include "screens/contest/CCWinLos.h"
#include "shell/window/DisplayMode.h"
#include "support/FakeClock.h"
#include "support/ShotCopy.h"
#include "support/ShownPlace.h"
#include "system/Sys.h"
#include "ui/Font.h"
#include "ui/View2D.h"
#include "writers/ContestResultImages.h"

namespace {

using enginegl::height;
using enginegl::width;

class ContestResultGlTest : public screens_gl::KitGameGlTest {
  protected:
    void before_load() override { use_window_mode(); }
    void SetUp() override {
        KitGameGlTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        // The system object loads the fonts; this game has none.
        ASSERT_NO_FATAL_FAILURE(load_verdana());
        dir.write_text("SCRIPT/RPG/TESTCC.TXT", contest_test::contest_text);
        plat::forget_path_cache();
        if (!group_array.get(1)) group_array.add_group(Group::type_player, "You");
        shown = std::make_unique<ShownPlace>();
        cc = &shown->place->cook_cont;
        cc->set_script_name("TESTCC.TXT");
        ASSERT_NE(cc->get_def(), nullptr);
        cc->round = 2;
        cc->set_entrants({{0, {50, 70}}, {-1, {60, 40}}, {1, {30, 20}}});
    }
    void TearDown() override {
        if (IsSkipped()) return;
        cook_cont_score_broad.hide();
        cook_cont_win_lose_panel.hide();
        shown.reset();
        award_array.deinit();
        KitGameGlTest::TearDown();
    }
    std::vector<uint32_t> draw_frame(Screen& s) {
        clear_frame();
        texture_array.wait_for_loads();
        draw_2d([&](uint8_t layer) { s.draw(layer); });
        return frame();
    }
    // The highest red of the rectangle.
    static int max_red(const std::vector<uint32_t>& px, int x1, int y1, int x2, int y2) {
        int best = 0;
        for (int y = y1; y <= y2; ++y)
            for (int x = x1; x <= x2; ++x)
                best = std::max(best, int(px[size_t(y) * width + size_t(x)] >> 16 & 0xFF));
        return best;
    }

    test_support::FakeClock clock{200000};
    std::unique_ptr<ShownPlace> shown;
    CookCont* cc = nullptr;
};

TEST_F(ContestResultGlTest, TheBoardMidReveal) {
    CCScore& board = cook_cont_score_broad;
    board.show();
    test_support::FakeClock::now = 201000;
    board.process();
    ASSERT_TRUE(board.is_started());
    // The second row is half revealed.
    test_support::FakeClock::now = 201000 + 1500 + 750;
    const std::vector<uint32_t> px = draw_frame(board);
    test_support::save_shot_copy("contest-board-reveal", px, width, height);
    const int x0 = (width - 640) / 2, y0 = (height - 224) / 2;
    const auto pictures = writers::cc_score_pictures();
    EXPECT_EQ(at(px, x0 + 2, y0 + 2), writers::sheet_colour(pictures, "boardLt") & 0xFFFFFF);
    // The total cells, the box's own colour where no digit lies.
    const uint32_t rival_box = writers::sheet_colour(pictures, "boxLigt") & 0xFFFFFF;
    const int box_red = int(rival_box >> 16);
    auto total_red = [&](int row) {
        const int y = y0 + 40 + 36 * row;
        return max_red(px, x0 + 532 + 4, y + 4, x0 + 532 + 58, y + 26);
    };
    EXPECT_GT(total_red(0), 235) << "fully shown";
    EXPECT_GT(total_red(1), box_red + 40) << "fading in";
    EXPECT_LT(total_red(1), 225) << "not yet opaque";
    EXPECT_LE(total_red(2), box_red + 2) << "not reached: nothing drawn";
    // The rank column is there from the start, earlier rounds too.
    EXPECT_GT(max_red(px, x0 + 604, y0 + 44, x0 + 628, y0 + 68), 235);
    // The strip rests 512 right of the board with "ok" after the last round.
    EXPECT_EQ(at(px, x0 + 512 + 60, y0 + 224 + 16), writers::sheet_colour(pictures, "ok") & 0xFFFFFF);
}

TEST_F(ContestResultGlTest, TheMoneyPagesGlyphs) {
    cc->set_entrants({{-1, {60, 40}}, {0, {50, 30}}, {1, {30, 20}}});
    CCWinLos& result = cook_cont_win_lose_panel;
    result.show();
    for (int guard = 0; guard < 9 && result.get_page() != CCWinLos::page_money; ++guard) result.next_page();
    ASSERT_EQ(result.get_page(), CCWinLos::page_money);
    test_support::FakeClock::now += 1500;
    const std::vector<uint32_t> px = draw_frame(result);
    test_support::save_shot_copy("contest-result-money", px, width, height);
    const auto pictures = writers::cc_winlose_pictures();
    const int x0 = (width - 304) / 2, yc = (height - 112) / 2;
    // "$12,500" from x0 + 10: "$" 38, "1" 25, "2" 30, "," 24, "5" 29, "0" 29.
    const struct {
        const char* glyph;
        int x;
    } glyphs[] = {{"$", 0}, {"1", 38}, {"2", 63}, {",", 93}, {"5", 117}, {"0", 146}, {"0", 175}};
    for (const auto& g : glyphs)
        EXPECT_EQ(at(px, x0 + 10 + g.x + 5, yc + 40 + 20),
                  writers::sheet_colour(pictures, g.glyph) & 0xFFFFFF)
            << g.glyph << " at " << g.x;
    // Past the last glyph the stretched money picture shows.
    EXPECT_EQ(at(px, x0 + 10 + 175 + 29 + 2, yc + 40 + 20),
              writers::sheet_colour(pictures, "MONEY") & 0xFFFFFF);
    EXPECT_EQ(at(px, x0 + 20 + 5, yc + 92 + 5), writers::sheet_colour(pictures, "T-HARDWK") & 0xFFFFFF);
}

}  // namespace
