// Buying a restaurant in the running kit game through the window's own
// input: the bottom bar's build button, the second plot, the site panel's
// confirm, the independent panel's OK, a typed name and the naming panel's
// OK. The restaurant then stands on the plot, the cash is lower by the
// total and every restaurant's messages hold the opening. On the way the
// three panels and the plot marker are read back from the GL back buffer.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "KitGameGl.h"
#include "PushedInput.h"
#include "StagedRun.h"
#include "city/City.h"
#include "city/OccupierArray.h"
#include "firm/Firm.h"
#include "firm/money/GroupArray.h"
#include "game/calendar/MessageArray.h"
#include "screens/design/Design.h"
#include "screens/ingame/BotBar.h"
#include "shell/input/Mouse.h"
#include "support/ShotCopy.h"
#include "writers/BuildSiteImages.h"

namespace {

using pushed_input::push;
using pushed_input::tap;

using kit_game::KitGame;
using pushed_input::StagedRun;

struct BuildRun {
    std::vector<uint32_t> site, independent, naming;
    std::string failure;
    float cash_before = 0, cash_after = 0, total = 0;
    int16_t plot_x = 0, plot_y = 0, plot_city = 0;
    int16_t restaurant = 0, restaurant_x = 0, restaurant_y = 0, restaurant_city = 0;
    std::string name;
    int firms_with_message = 0, firms = 0;
    int marker_pixels = 0;
};

// Pure greens of the marker's pulse (150 to 255, red and blue 0).
int count_marker_pixels(const std::vector<uint32_t>& px) {
    int n = 0;
    for (uint32_t c : px)
        if ((c >> 16 & 0xFF) == 0 && (c & 0xFF) == 0 && (c >> 8 & 0xFF) >= 150) ++n;
    return n;
}

bool run_build(BuildRun* r) {
    StagedRun run(&r->failure);
    KitGame kit;
    BuilBdIn& bd = building_resturant_building_detail_panel;
    BuilIpIn& ip = building_resturant_independent_panel;
    BuilRrIn& rr = building_resturant_rename_panel;
    return kit.run(
        [&] {
            if (!run.begin_frame(400)) return false;
            switch (run.stage) {
                case 0: {
                    if (run.frame < 3) return true;
                    const Button& b = bot_menu_bar.button(BotBar::bt_build);
                    return run.click_then_next(b);
                }
                case 1:
                    if (!bd.is_shown()) return true;
                    if (bd.get_land_slot_count() < 2 || run.stage_frames < 3) return true;
                    return run.next();
                case 2: {
                    // The first plot's row, then its marker.
                    const Button& row = bd.land_slot(0).button;
                    return run.click_then_next(row.x1 + 40, row.y1 + 8);
                }
                case 3: {
                    if (bd.get_selected_land_slot() != 0 || bd.get_site_kind() != BuilBdIn::site_land)
                        return true;
                    // The camera on its way to the plot.
                    if (run.stage_frames < 60) return true;
                    r->site = KitGame::back_buffer();
                    r->marker_pixels = count_marker_pixels(r->site);
                    const EmptySpace* e = bd.selected_land();
                    if (!e) return run.stop("the plot is gone");
                    r->plot_x = e->cell_x, r->plot_y = e->cell_y, r->plot_city = e->city_id;
                    return run.next();
                }
                case 4: {
                    return run.click_then_next(278, 426);  // confirm
                }
                case 5: {
                    if (!ip.is_shown() || run.stage_frames < 4) return true;
                    r->independent = KitGame::back_buffer();
                    return run.next();
                }
                case 6: {
                    return run.click_then_next(152, 236);  // one storey
                }
                case 7: {
                    if (ip.get_storeys() != 0) return true;
                    return run.click_then_next(290, 316);  // OK
                }
                case 8: {
                    if (!rr.is_shown() || run.stage_frames < 4) return true;
                    // Into the name box, which takes the focus, to add to the proposal.
                    return run.click_then_next(150, 95);
                }
                case 9: {
                    if (!rr.name_box.has_focus()) return run.stage_frames < 50 ? true : run.stop("no focus");
                    if (!tap(SDL_SCANCODE_END) || !tap(SDL_SCANCODE_Z)) return run.stop("SDL refused a key");
                    return run.next();
                }
                case 10: {
                    if (run.stage_frames < 5) return true;
                    r->naming = KitGame::back_buffer();
                    r->name = rr.get_name();
                    r->total = ip.get_stored_total_cost();
                    r->cash_before = group_array.get(1)->get_cash();
                    return run.click_then_next(186, 186);  // OK
                }
                case 11: {
                    if (rr.is_shown() || run.stage_frames < 3) {
                        if (rr.message_box.is_open()) return run.stop(rr.message_box.get_message());
                        return run.stage_frames < 100 ? true : run.stop("still naming");
                    }
                    r->cash_after = group_array.get(1)->get_cash();
                    r->restaurant = rr.get_new_restaurant_id();
                    if (const Firm* f = occupier_array.get_firm(r->restaurant)) {
                        r->restaurant_x = f->get_site_x(), r->restaurant_y = f->get_site_y();
                        r->restaurant_city = f->city_id;
                        r->name = f->get_name();
                    }
                    for (const Group* g : {group_array.get(1), group_array.get(2)})
                        for (int n = 1; g && n <= g->get_firm_count(); ++n) {
                            const Firm* f = occupier_array.get_firm(g->get_firm_id(n));
                            if (!f) continue;
                            ++r->firms;
                            for (int m = 1; m <= f->get_message_count(); ++m) {
                                const GameMessage* msg = message_array.get(f->get_message(m));
                                if (msg && std::strstr(msg->get_text(), "has opened a new")) {
                                    ++r->firms_with_message;
                                    break;
                                }
                            }
                        }
                    return false;
                }
            }
            return true;
        },
        3000);
}

TEST(BuildSiteGl, TheBuildButtonAPlotAndTwoOksBuyARestaurant) {
    BuildRun r;
    const bool ran = run_build(&r);
    ASSERT_TRUE(ran) << r.failure;
    ASSERT_TRUE(r.failure.empty()) << r.failure;
    const int w = 800, h = 600;
    auto at = [&](const std::vector<uint32_t>& px, int x, int y) {
        return px[size_t(y) * w + size_t(x)] & 0xFFFFFF;
    };
    auto colour = [](const char* set, const char* name) {
        return writers::build_site_colour(set, name) & 0xFFFFFF;
    };

    ASSERT_EQ(r.site.size(), size_t(w * h));
    test_support::save_shot_copy("building-site-panel", r.site, w, h);
    EXPECT_EQ(at(r.site, 340, 60), colour("BUILBDIN", "bd-ftop")) << "the site panel's frame";
    EXPECT_EQ(at(r.site, 340, 420), colour("BUILBDIN", "bd-fbot"));
    EXPECT_EQ(at(r.site, 318, 270), colour("BUILBDIN", "bd-slot2")) << "the first building row";
    EXPECT_GT(r.marker_pixels, 50) << "the plot marker's quad over the terrain";

    ASSERT_EQ(r.independent.size(), size_t(w * h));
    test_support::save_shot_copy("independent-panel", r.independent, w, h);
    EXPECT_EQ(at(r.independent, 340, 60), colour("BUILIPIN", "ip-ftop"));
    EXPECT_EQ(at(r.independent, 40, 200), colour("BUILIPIN", "_french")) << "French is the first choice";

    ASSERT_EQ(r.naming.size(), size_t(w * h));
    test_support::save_shot_copy("naming-panel", r.naming, w, h);
    EXPECT_EQ(at(r.naming, 236, 60), colour("BUILRRIN", "rr-ftop"));
    EXPECT_EQ(at(r.naming, 236, 200), colour("BUILRRIN", "rr-fbot"));

    ASSERT_NE(r.restaurant, 0) << "a restaurant was built";
    EXPECT_EQ(r.restaurant_x, r.plot_x);
    EXPECT_EQ(r.restaurant_y, r.plot_y);
    EXPECT_EQ(r.restaurant_city, r.plot_city);
    EXPECT_EQ(r.name.back(), 'z') << r.name;
    EXPECT_GT(r.total, 0);
    EXPECT_FLOAT_EQ(r.cash_after, r.cash_before - r.total);
    EXPECT_GT(r.firms, 1);
    EXPECT_EQ(r.firms_with_message, r.firms) << "every restaurant holds the opening message";
}

}  // namespace
