// The bottom bar and the grand-opening box in the running kit game at
// 800 x 600: the bar's first block and the chef button at their pixels, the
// clock's texts drawn, and the box's frame corners where its key text
// centres it.
#include <gtest/gtest.h>

#include <vector>

#include "KitGameGl.h"
#include "core/text/TxtRes.h"
#include "firm/Firm.h"
#include "firm/money/GroupArray.h"
#include "screens/ingame/BotBar.h"
#include "screens/ingame/CloseIn.h"
#include "support/ShotCopy.h"
#include "system/Sys.h"
#include "ui/Font.h"
#include "view/city/CityView.h"
#include "writers/BotBarImages.h"

namespace {

using kit_game::KitGame;

uint32_t rgb(uint32_t argb) {
    return argb & 0xFFFFFF;
}

// The rim and the inside colour of a picture of the kit's sheets.
uint32_t inside(uint32_t argb) {
    return rgb(argb);
}
uint32_t rim(uint32_t argb) {
    return rgb((argb >> 1) & 0x7F7F7F);
}

struct BarRun {
    std::vector<uint32_t> bar, box;
    int16_t box_x1 = 0, box_y1 = 0, box_x2 = 0, box_y2 = 0;
    int16_t expected_x1 = 0;
    int chef_state = -1;
    bool box_shown = false;
};

bool run_bar(BarRun* r) {
    int frame = 0, opened_at = -1;
    KitGame kit;
    return kit.run(
        [&] {
            ++frame;
            if (frame == 6) {
                r->bar = KitGame::back_buffer();
                r->chef_state = bot_menu_bar.button(BotBar::bt_chef).get_state();
                // One of the player's restaurants shown, opened as the open button does.
                const Group* g = group_array.get(1);
                Firm* f = g ? g->get_firm(1) : nullptr;
                if (!f) return false;
                city_view.occupier_id = f->id;
                f->set_open_state(1);
                close_firm_panel.show(CloseIn::mode_opening);
                opened_at = frame;
                const int w = font_verdana.get_text_width(txt_botbar.botbar_botbar_10(f->get_name()));
                r->expected_x1 = int16_t((800 - w - 190) / 2);
                return true;
            }
            if (opened_at > 0 && frame == opened_at + 3) {
                r->box = KitGame::back_buffer();
                r->box_shown = close_firm_panel.is_shown();
                r->box_x1 = close_firm_panel.x1;
                r->box_y1 = close_firm_panel.y1;
                r->box_x2 = close_firm_panel.x2;
                r->box_y2 = close_firm_panel.y2;
                close_firm_panel.hide();
                return false;
            }
            return true;
        },
        600);
}

TEST(BotBarGl, BarAndGrandOpeningBoxAtTheirPixels) {
    BarRun r;
    ASSERT_TRUE(run_bar(&r));
    const int w = display_mode.width, h = display_mode.height;
    ASSERT_EQ(w, 800);
    ASSERT_EQ(h, 600);
    ASSERT_EQ(r.bar.size(), size_t(w) * size_t(h));
    test_support::save_shot_copy("bottom-bar", r.bar, w, h);
    const auto at = [&](const std::vector<uint32_t>& px, int x, int y) {
        return rgb(px[size_t(y) * size_t(w) + size_t(x)]);
    };
    EXPECT_EQ(at(r.bar, 0, 561), rim(writers::botbar_colour("bh1"))) << "bh1's corner at (0, 561)";
    EXPECT_EQ(at(r.bar, 1, 580), inside(writers::botbar_colour("bh1"))) << "left of the adventure button";
    const char* chef[] = {"CHEF_U", "CHEF_D", "CHEF_O", "CHEF_DI"};
    ASSERT_GE(r.chef_state, 0);
    EXPECT_EQ(at(r.bar, 221, 562), rim(writers::botbar_colour(chef[r.chef_state])))
        << "the chef button's corner";
    EXPECT_EQ(at(r.bar, 222, 563), inside(writers::botbar_colour(chef[r.chef_state])));
    EXPECT_NE(at(r.bar, 220, 562), rim(writers::botbar_colour(chef[r.chef_state]))) << "nothing left of it";
    // The date and time in white over the clock block.
    int white = 0;
    for (int y = 569; y < 595; ++y)
        for (int x = 356; x < 420; ++x) {
            const uint32_t c = at(r.bar, x, y);
            if ((c >> 16 & 0xFF) > 200 && (c >> 8 & 0xFF) > 200 && (c & 0xFF) > 200) ++white;
        }
    EXPECT_GT(white, 20) << "the clock's texts";

    ASSERT_EQ(r.box.size(), size_t(w) * size_t(h));
    test_support::save_shot_copy("grand-opening-box", r.box, w, h);
    ASSERT_TRUE(r.box_shown);
    EXPECT_EQ(r.box_x1, r.expected_x1) << "centred by its key text";
    EXPECT_EQ(r.box_y1, (600 - 144) / 2);
    EXPECT_EQ(r.box_y2, r.box_y1 + 144);
    const int x1 = r.box_x1, y1 = r.box_y1, x2 = r.box_x2, y2 = r.box_y2;
    EXPECT_EQ(at(r.box, x1, y1), rim(writers::closein_colour("TL")));
    EXPECT_EQ(at(r.box, x1 + 2, y1 + 2), inside(writers::closein_colour("TL")));
    EXPECT_EQ(at(r.box, x2 - 2, y1 + 2), inside(writers::closein_colour("TR")));
    EXPECT_EQ(at(r.box, x1 + 2, y2 - 2), inside(writers::closein_colour("BL")));
    EXPECT_EQ(at(r.box, x2 - 2, y2 - 2), inside(writers::closein_colour("BR")));
    EXPECT_EQ(at(r.box, x2, y2), rim(writers::closein_colour("BR")));
}

}  // namespace
