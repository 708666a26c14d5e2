// The customer screen in the running kit game at 800 x 600, drawn by the
// city view's own passes: the list view's rows and gauges at their pixels,
// then a customer's view with the portrait rendered between the passes,
// the figure inside the frame "CUSTDISP" and the frame around it intact.
#include <gtest/gtest.h>

#include <vector>

#include "KitGameGl.h"
#include "engine/model/Actor.h"
#include "firm/Firm.h"
#include "firm/money/GroupArray.h"
#include "game/characters/ModelRes.h"
#include "screens/staff/Staff.h"
#include "support/ShotCopy.h"
#include "unit/UnitArray.h"
#include "unit/people/UnitCustomer.h"
#include "view/city/CityView.h"
#include "writers/CustomerImages.h"

namespace {

using kit_game::KitGame;

uint32_t colour(const char* name) {
    return writers::customer_colour(name) & 0xFFFFFF;
}

struct ScreenRun {
    std::vector<uint32_t> list, portrait;
    bool body = false, head = false;
    int action = -1;
};

bool run_screen(ScreenRun* r) {
    int frame = 0;
    KitGame kit;
    return kit.run(
        [&] {
            ++frame;
            if (frame == 4) {
                const Group* g = group_array.get(1);
                Firm* f = g ? g->get_firm(1) : nullptr;
                if (!f) return false;
                city_view.occupier_id = f->id;
                for (int i = 0; i < 2; ++i) {
                    const int16_t u = unit_array.add_unit(1);
                    Unit* c = unit_array.get(u);
                    c->look.body = int16_t(model_res.find_body("BODY_WOMAN", 0));
                    c->look.head = int16_t(model_res.find_head("HEAD_F", 0));
                    f->add_staff_id(u);
                }
                city_view.close_interfaces(true, true, false);
                customer_panel.load_images();
                customer_panel.set_flag(1);
                customer_panel.show_list();
                customer_panel.show();
                return true;
            }
            if (frame == 8) {
                r->list = KitGame::back_buffer();
                CustomIn& p = customer_panel;
                if (p.list_count < 1) return false;
                // The first rows are the restaurant's own guests, if any, then ours.
                p.select(p.entries[p.list_count - 1].unit, p.list_count);
                return true;
            }
            if (frame == 12) {
                r->portrait = KitGame::back_buffer();
                const FaceView& face = customer_panel.get_portrait();
                r->body = face.get_body() != nullptr;
                r->head = face.get_head() != nullptr;
                r->action = face.get_body() ? face.get_body()->get_action() : -1;
                customer_panel.hide();
                return false;
            }
            return true;
        },
        600);
}

TEST(CustomerScreenGl, TheListThenThePortraitInsideItsFrame) {
    ScreenRun r;
    ASSERT_TRUE(run_screen(&r));
    const int w = display_mode.width, h = display_mode.height;
    ASSERT_EQ(w, 800);
    ASSERT_EQ(h, 600);
    ASSERT_EQ(r.list.size(), size_t(w) * size_t(h));
    ASSERT_EQ(r.portrait.size(), size_t(w) * size_t(h));
    test_support::save_shot_copy("customer-list", r.list, w, h);
    test_support::save_shot_copy("customer-portrait", r.portrait, w, h);
    const auto at = [&](const std::vector<uint32_t>& px, int x, int y) {
        return px[size_t(y) * size_t(w) + size_t(x)] & 0xFFFFFF;
    };

    // Rows of 16 pixels from y 72, odd rows dark; a guest who has neither
    // eaten nor complained fills the lower half of its satisfaction gauge.
    EXPECT_EQ(at(r.list, 200, 40), colour("panelTp")) << "the frame";
    EXPECT_EQ(at(r.list, 20, 72 + 1), colour("LISTDARK")) << "first row";
    EXPECT_EQ(at(r.list, 20, 88 + 1), colour("LISTLIGH")) << "second row";
    for (int top : {72, 88}) {
        EXPECT_NE(at(r.list, 139, top + 4), colour("SBAR_P")) << "the upper half of a 50 gauge stays empty";
        EXPECT_EQ(at(r.list, 139, top + 12), colour("SBAR_P"));
    }

    ASSERT_TRUE(r.body);
    EXPECT_TRUE(r.head);
    EXPECT_EQ(r.action, CustomIn::portrait_action);
    const uint32_t frame_colour = colour("CUSTDISP");
    int figure = 0, inside = 0, frame_off = 0;
    for (int y = 104; y < 160; ++y)
        for (int x = 24; x < 96; ++x) {
            const bool in_view = x >= CustomIn::portrait_x1 && x <= CustomIn::portrait_x2 &&
                                 y >= CustomIn::portrait_y1 && y <= CustomIn::portrait_y2;
            if (in_view) {
                ++inside;
                figure += at(r.portrait, x, y) != frame_colour;
            } else {
                frame_off += at(r.portrait, x, y) != frame_colour;
            }
        }
    EXPECT_GT(figure, inside / 5) << "the figure fills part of the view";
    EXPECT_LT(figure, inside) << "the view cleared only depth: the frame's picture shows around the figure";
    EXPECT_EQ(frame_off, 0) << "nothing drawn outside the view";
    EXPECT_EQ(at(r.portrait, 60, 85), colour("NAMEBAR"));
    EXPECT_EQ(at(r.portrait, 30, 176), colour("WHITLINE"));
}

}  // namespace
