// The top bar in the running kit game at 800 x 600, inside the player's
// restaurant: its blocks, the restaurant's flag and a star at their pixels;
// then, with eight more of the player's restaurants in a second city, the
// restaurant list open with its entries, frame and scroll bar; and the
// level-up box over the view.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "KitGameGl.h"
#include "city/CityArray.h"
#include "city/OccupierArray.h"
#include "firm/Firm.h"
#include "firm/money/GroupArray.h"
#include "screens/ingame/TopBar.h"
#include "support/ShotCopy.h"
#include "system/Sys.h"
#include "writers/TopBarImages.h"

namespace {

using kit_game::KitGame;

uint32_t rgb(uint32_t argb) {
    return argb & 0xFFFFFF;
}

uint32_t colour(const char* name) {
    return rgb(writers::topbar_colour(name));
}

struct BarRun {
    std::vector<uint32_t> bar, list, box;
    int16_t level_after = 0;
    std::string flag;
    int thumb_start = 0, thumb_end = 0;
    int listed = 0;
};

bool run_with_the_list(BarRun* r) {
    int frame = 0;
    KitGame kit;
    return kit.run(
        [&] {
            ++frame;
            if (frame == 3) {
                Group* g = group_array.get(1);
                Firm* f = g ? g->get_firm(1) : nullptr;
                if (!f) return false;
                if (city_view.get_firm() != f || city_view.city_mode != 1)
                    city_view.enter_firm_floor(f->id, 1);
                f->set_rating(90);  // four stars and a half
                if (const char* flag = TopBar::flag_image(*f)) r->flag = flag;
                return true;
            }
            if (frame == 8) {
                r->bar = KitGame::back_buffer();
                // Eight more of the player's restaurants, out of view in a city of their own.
                const int16_t city = city_array.add_city();
                for (int n = 0; n < 8; ++n)
                    occupier_array.add_firm(city, 0, 0, 0, 0, 1, 1, 1, 1, 0, 0,
                                            ("Annex " + std::to_string(n + 1)).c_str(), 0, 0, 0);
                return true;
            }
            if (frame == 10) {
                top_menu_bar.restaurant_list_open = 1;
                top_menu_bar.scroll_bar.set_position(0);
                return true;
            }
            if (frame == 14) {
                r->list = KitGame::back_buffer();
                r->thumb_start = top_menu_bar.scroll_bar.get_thumb_start();
                r->thumb_end = top_menu_bar.scroll_bar.get_thumb_end();
                r->listed = top_menu_bar.listed_count();
                top_menu_bar.restaurant_list_open = 0;
                // The points for the next level: the level-up box opens.
                if (Firm* f = city_view.get_firm())
                    f->block().set<int16_t>(FirmBlock::satisfaction_points, f->get_points_for_next_level());
                return true;
            }
            if (frame == 18) {
                r->box = KitGame::back_buffer();
                if (const Firm* f = city_view.get_firm()) r->level_after = f->get_satisfaction_level();
                top_menu_bar.close_lists_and_box();
                return false;
            }
            return true;
        },
        600);
}

TEST(TopBarGl, BlocksStarAndTheOpenListAtTheirPixels) {
    BarRun r;
    ASSERT_TRUE(run_with_the_list(&r));
    const int w = display_mode.width, h = display_mode.height;
    ASSERT_EQ(w, 800);
    ASSERT_EQ(r.bar.size(), size_t(w) * size_t(h));
    ASSERT_EQ(r.list.size(), size_t(w) * size_t(h));
    test_support::save_shot_copy("top-bar", r.bar, w, h);
    test_support::save_shot_copy("top-bar-list", r.list, w, h);
    test_support::save_shot_copy("top-bar-level-up", r.box, w, h);
    ASSERT_EQ(r.box.size(), size_t(w) * size_t(h));
    const auto at = [&](const std::vector<uint32_t>& px, int x, int y) {
        return rgb(px[size_t(y) * size_t(w) + size_t(x)]);
    };
    const int rx = 325, cx = 651;

    const struct {
        const char* what;
        int x, y;
        const char* image;
    } bar_pixels[] = {
        {"the revenue block", 60, 20, "TBLEFT"},       {"the profit block", 200, 20, "TBLEFT1"},
        {"the occupancy block", 290, 20, "seatOccu"},  {"the restaurant block", rx + 150, 21, "TBCENTER"},
        {"the city plate", cx + 110, 21, "TBRIGHT"},   {"a spacer", 250, 12, "SPACER"},
        {"the first star", rx + 222, 10, "STAR_W"},    {"the half star", rx + 220 + 6 * 4 + 2, 10, "STAR_H"},
        {"the leave button", rx + 270, 10, "EXTER_U"}, {"the mini-map button", cx + 130, 10, "MAPU"},
    };
    for (const auto& p : bar_pixels)
        EXPECT_EQ(at(r.bar, p.x, p.y), colour(p.image)) << p.what << std::hex << " " << at(r.bar, p.x, p.y);
    ASSERT_FALSE(r.flag.empty());
    EXPECT_EQ(at(r.bar, rx + 22, 15), colour(r.flag.c_str())) << "the cuisine flag";

    EXPECT_EQ(r.listed, 8) << "all but the restaurant shown";
    EXPECT_EQ(at(r.list, rx + 250, 30), colour("b_dark")) << "the first entry";
    EXPECT_EQ(at(r.list, rx + 250, 24 + 20 * 6 + 10), colour("b_dark")) << "the seventh entry";
    EXPECT_NE(at(r.list, rx + 250, 24 + 20 * 7 + 10), colour("b_dark")) << "no eighth row shown";
    EXPECT_EQ(at(r.list, rx + 1, 100), colour("fd")) << "the frame's left side";
    const int sx = rx + 269;
    // The thumb's three pieces (the toolkit's thumb spans the track for this range).
    ASSERT_GE(r.thumb_end - r.thumb_start, 18);
    EXPECT_EQ(at(r.list, sx + 4, r.thumb_start + 2), colour("sbvtop_u"));
    EXPECT_EQ(at(r.list, sx + 4, (r.thumb_start + r.thumb_end) / 2), colour("sbvcen_u"));
    EXPECT_EQ(at(r.list, sx + 4, r.thumb_end - 2), colour("sbvbot_u"));

    EXPECT_EQ(r.level_after, 1) << "the level raised";
    const int bx = (800 - 400) / 2, by = (600 - 305) / 2;
    EXPECT_EQ(at(r.box, bx + 200, by + 140), colour("top4")) << "the box's middle";
    EXPECT_EQ(at(r.box, bx + 60, by + 100), colour("smilefac"));
    // The figure's frame is too low for a middle: its edges show.
    EXPECT_EQ(at(r.box, bx + 262, by + 90), rgb(writers::topbar_colour("bg1"))) << "the figure's frame";
    EXPECT_EQ(at(r.box, bx + 100, by + 270), colour("panel_11")) << "the bottom strip";
    const uint32_t ok = at(r.box, bx + 354 + 3, by + 260 + 3);
    EXPECT_TRUE(ok == colour("OKU") || ok == colour("OKH")) << std::hex << ok;
}

}  // namespace
