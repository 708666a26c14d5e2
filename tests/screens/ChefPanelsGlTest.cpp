// The chef assignment panel and the dialogue's chef picker on the real GL
// device over a copy of the sample data, in the kit's "CHEFASS" and
// "CUST4SEL" pictures on their textures: the gauges' drawn widths read back
// at their pixels, and the assignment's figure view, rendered between the
// passes, clearing only depth over its backing picture. PNG copies of both
// go to ZM_SHOT_DIR when it is set.
#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

#include "engine/display/VgaBuf.h"
#include "firm/Firm.h"
#include "game/GameInterface.h"
#include "screens/staff/Staff.h"
#include "support/FakeClock.h"
#include "support/ShotCopy.h"
#include "system/Sys.h"
#include "ui/KitGl2DFixture.h"
#include "ui/View2D.h"
#include "unit/Unit.h"
#include "unit/UnitArray.h"
#include "unit/people/UnitChef.h"
#include "view/city/CityView.h"
#include "writers/ChefPanelImages.h"

namespace {

using enginegl::height;
using enginegl::width;

uint32_t colour_of(int set, const char* name) {
    return writers::chef_panel_colour(set, name) & 0xFFFFFF;
}

class ChefPanelsGlTest : public enginegl::KitGl2DTest {
  protected:
    void SetUp() override {
        KitGl2DTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        use_window_mode();
        for (auto [set, name] :
             {std::pair{&chef_assignment_res, "CHEFASS"}, std::pair{&customer_select_chef_res, "CUST4SEL"},
              std::pair{&customer_dialog_res, "CUST4DLG"}, std::pair{&chef_face_res, "CFACE"}}) {
            set->load(name);
            ASSERT_TRUE(set->is_loaded()) << name;
        }
        start_mouse();
        chef = unit_array.get(unit_array.add_unit(Unit::type_chef))->as_chef();
        ASSERT_NE(chef, nullptr);
        shop.add_staff_id(int16_t(chef->unit_number));
        city_view.firm_under_selection = &shop;
    }
    void TearDown() override {
        if (IsSkipped()) return;
        city_view.firm_under_selection = nullptr;
        unit_array.clear();
        for (ImageSet* set :
             {&chef_assignment_res, &customer_select_chef_res, &customer_dialog_res, &chef_face_res})
            set->free();
        KitGl2DTest::TearDown();
    }
    // Pass 1, the panel's 3D view, passes 2 and 4, as the views draw them.
    std::vector<uint32_t> draw_frame(Screen& panel) {
        clear_frame();
        panel.draw(1);
        view_2d.render();
        panel.render_view();
        for (uint8_t layer : {2, 4}) panel.draw(layer);
        view_2d.render();
        return frame();
    }

    test_support::FakeClock clock{100000};
    Firm shop;
    UnitChef* chef = nullptr;
};

TEST_F(ChefPanelsGlTest, TheAssignmentsGaugesAndItsFigureViewAtTheirPixels) {
    ChefAss panel{"gl chef assignment"};
    ASSERT_EQ(panel.open(-1, -1, 0, 0, 0, 1, 0), 1);
    const uint32_t gauge = colour_of(writers::chef_assignment_set, "guage");
    const uint32_t backing = colour_of(writers::chef_assignment_set, "RMSdata");
    const struct { int fame, pixels; } cases[] = {{0, 1}, {50, 40}, {100, 80}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fame);
        chef->set_reputation(c.fame);
        chef->set_skill(0);
        panel.show_for_contest(int16_t(chef->unit_number));
        const std::vector<uint32_t> px = draw_frame(panel);
        const int x = panel.x1 + 89, y = panel.y1 + 79 + 3;
        EXPECT_EQ(at(px, x, y), gauge);
        EXPECT_EQ(at(px, x + c.pixels - 1, y), gauge);
        EXPECT_EQ(at(px, x + c.pixels, y), backing) << "the gauge ends there";
        // The figure view clears only depth: its backing picture stays.
        EXPECT_EQ(at(px, panel.x1 + 40, panel.y1 + 110), colour_of(writers::chef_assignment_set, "chefdisp"));
        EXPECT_EQ(at(px, panel.x1, panel.y1), colour_of(writers::chef_assignment_set, "asstop"));
        if (c.fame == 50) test_support::save_shot_copy("chef-assignment", px, width, height);
        panel.hide();
    }
    panel.close();
}

TEST_F(ChefPanelsGlTest, ThePickersFameGaugeAndSelectedPortrait) {
    Cust4Sel picker{"gl chef picker"};
    ASSERT_EQ(picker.open(0, 0, int16_t(width), int16_t(height), 0, 1, 0), 1);
    customer_dialog_panel.set_chosen_chef(int16_t(chef->unit_number));
    chef->set_reputation(50);
    chef->set_skill(0);
    picker.show();
    ASSERT_EQ(picker.get_selected(), 1);
    const std::vector<uint32_t> px = draw_frame(picker);
    const int x = picker.x1 + 84, y = picker.y1 + 201 + 3;
    const uint32_t gauge = colour_of(writers::chef_picker_set, "guage");
    EXPECT_EQ(at(px, x + 28, y), gauge);
    EXPECT_EQ(at(px, x + 29, y), colour_of(writers::chef_picker_set, "RMdata")) << "fame 50 shows 29 pixels";
    // The selected button's frame over the first chef slot.
    const int bx = picker.x1 + 15, by = picker.y1 + 31;
    EXPECT_EQ(at(px, bx + 20, by + 40), colour_of(writers::chef_picker_set, "select1"));
    test_support::save_shot_copy("chef-picker", px, width, height);
    picker.hide();
    picker.close();
    customer_dialog_panel.set_chosen_chef(0);
}

}  // namespace
