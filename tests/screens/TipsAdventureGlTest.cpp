// The tips window and the adventure panel on the real GL device with the
// kit's data: the window's frame and its read light turning from lit to
// unlit, and the panel with two place rows and the main chef's face, at
// their pixels.
#include <gtest/gtest.h>

#include "KitGameGlFixture.h"

#include <vector>

#include "city/CityArray.h"
#include "city/OccupierArray.h"
#include "city/buildings/PlaceBui.h"
#include "core/data/GameSet.h"
#include "core/text/TxtRes.h"
#include "engine/device/DeviceManager.h"
#include "firm/Firm.h"
#include "firm/FirmArray.h"
#include "firm/money/GroupArray.h"
#include "game/Game.h"
#include "game/calendar/TipsArray.h"
#include "game/characters/ModelRes.h"
#include "interior/FloorArray.h"
#include "interior/Place.h"
#include "platform/gfx/Device.h"
#include "platform/system/Path.h"
#include "screens/ingame/InGame.h"
#include "shell/window/DisplayMode.h"
#include "support/SampleData.h"
#include "support/ScratchFolder.h"
#include "system/Sys.h"
#include "ui/Font.h"
#include "ui/Gl2DFixture.h"
#include "ui/View2D.h"
#include "unit/UnitArray.h"
#include "unit/people/UnitChef.h"
#include "writers/StaffScreenImages.h"
#include "writers/TipsAdventureImages.h"

namespace {

class TipsAdventureGlTest : public screens_gl::KitGameGlTest {
  protected:
    void before_load() override { set_display_mode(1); }
    void SetUp() override {
        KitGameGlTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        ASSERT_NO_FATAL_FAILURE(load_verdana());
        txt_tipsin.load_tipsin();
        txt_advent.load_advent();
        sys.now = 50000;
    }
    void TearDown() override {
        if (IsSkipped()) return;
        tips_panel.hide();
        adventure_panel.hide();
        tips_array.deinit();
        unit_array.clear();
        occupier_array.deinit();
        firm_array.clear();
        city_array.deinit();
        group_array.delete_all();
        floor_array.delete_all();
        txt_tipsin.deinit();
        txt_advent.deinit();
        set_display_mode(0);
        KitGameGlTest::TearDown();
    }
    template <class Draw>
    std::vector<uint32_t> draw_frame(Draw draw) {
        clear_frame();
        for (uint8_t layer : {1, 2, 4}) draw(layer);
        view_2d.render();
        return frame();
    }
    static uint32_t colour(int set, const char* name) {
        return writers::tips_adventure_colour(set, name) & 0xFFFFFF;
    }
};

TEST_F(TipsAdventureGlTest, TheTipsWindowShowsTheNewTipLitThenUnlit) {
    tips_array.add_loaded({0, 1, 0, 40000});
    tips_panel.show();
    auto draw = [](uint8_t layer) {
        tips_panel.draw(layer);
        tips_panel.draw_top(layer);
    };
    std::vector<uint32_t> px = draw_frame(draw);
    auto at = [&](int x, int y) { return px[size_t(y) * enginegl::width + size_t(x)]; };
    const int x0 = tips_panel.origin_x(), y0 = tips_panel.origin_y();
    ASSERT_NE(tips_panel.texture, nullptr) << "the texture \"TipsIn\"";
    EXPECT_EQ(at(x0 + 240, y0 + 165), colour(0, "panel_11"));
    EXPECT_EQ(at(x0 + 4, y0 + 4), colour(0, "top0"));
    EXPECT_EQ(at(x0 + 150, y0 + 35), colour(0, "opBox"));
    EXPECT_EQ(at(x0 + 275, y0 + 160), colour(0, "okU"));
    EXPECT_EQ(at(x0 + 273 + 12, y0 + 119 + 4), colour(0, "lit"));
    EXPECT_EQ(at(x0 + 12 + 12, y0 + 40), 0xFFFFFFu) << "the white line under the category row";

    sys.now += 1001;
    tips_panel.process();
    ASSERT_EQ(tips_array.get_tip(1)->read, 1);
    px = draw_frame(draw);
    EXPECT_EQ(at(x0 + 272 + 12, y0 + 127 + 8), colour(0, "unlit"));
    EXPECT_NE(at(x0 + 273 + 12, y0 + 119 + 4), colour(0, "lit")) << "the lit light is gone";
}

// The open drop-down's top piece starts inside the category box: the box
// and the whole of the current category's name still show above the
// first entry.
TEST_F(TipsAdventureGlTest, TheOpenDropDownLeavesTheCategoryNameWhole) {
    tips_array.add_loaded({0, 1, 0, 40000});
    tips_array.add_loaded({0, 2, 0, 40000});
    tips_panel.show();
    tips_panel.process();
    ASSERT_EQ(tips_panel.listed_categories().size(), 1u);
    const int x0 = tips_panel.origin_x(), y0 = tips_panel.origin_y();
    auto draw = [](uint8_t layer) {
        tips_panel.draw(layer);
        tips_panel.draw_top(layer);
    };
    auto name_rows = [&](const std::vector<uint32_t>& px, int from, int to) {
        int black = 0;
        for (int y = y0 + from; y <= y0 + to; ++y)
            for (int x = x0 + 147; x <= x0 + 270; ++x)
                black += px[size_t(y) * enginegl::width + size_t(x)] == 0;
        return black;
    };
    const std::vector<uint32_t> closed = draw_frame(draw);
    ASSERT_GT(name_rows(closed, 29, 36), 0) << "the name reaches the box's lower half";

    tips_panel.list_open = 1;
    const std::vector<uint32_t> open = draw_frame(draw);
    auto at = [&](int x, int y) { return open[size_t(y) * enginegl::width + size_t(x)]; };
    EXPECT_EQ(at(x0 + 150, y0 + 33), colour(0, "opBox")) << "the box under the top piece's clear rows";
    EXPECT_EQ(at(x0 + 150, y0 + 38), colour(0, "opTop")) << "the piece between the box and the entries";
    EXPECT_EQ(at(x0 + 150, y0 + 41 + 8), colour(0, "opBarU")) << "the first entry";
    EXPECT_EQ(at(x0 + 150, y0 + 57 + 2), colour(0, "opBot"));
    EXPECT_EQ(name_rows(open, 20, 36), name_rows(closed, 20, 36)) << "every pixel of the name stays";
}

TEST_F(TipsAdventureGlTest, TheAdventurePanelShowsTwoRowsAndTheMainChefsFace) {
    const int player = group_array.add_group(Group::type_player, "You");
    const int16_t city = city_array.add_city(64, 16);
    for (int16_t x : {4, 8}) {
        const int16_t id = occupier_array.add_place_building(city, x, 4, 0, 1);
        occupier_array.get(id)->as_place_building()->create_place(40, 40)->open_flag = 1;
    }
    const int16_t firm_id =
        occupier_array.add_firm(city, 20, 4, 0, 0, 1, 1, int16_t(player), 1, 0, 0, "", 0, 0, 0);
    const int16_t chef = unit_array.add_unit(Unit::type_chef);
    Unit* u = unit_array.get(chef);
    u->look.unique_model = int16_t(model_res.find_unique_model("ARMAND", 0));
    ASSERT_NE(u->look.unique_model, 0);
    u->firm_occupier = firm_id;
    u->as_chef()->set_special_flag(1);
    occupier_array.get(firm_id)->as_firm()->add_staff_id(chef);

    adventure_panel.refresh();
    adventure_panel.show();
    ASSERT_EQ(adventure_panel.location_count(), 2);
    ASSERT_NE(adventure_panel.shown_chef(), nullptr);
    const std::vector<uint32_t> px = draw_frame([](uint8_t layer) { adventure_panel.draw(layer); });
    auto at = [&](int x, int y) { return px[size_t(y) * enginegl::width + size_t(x)]; };
    EXPECT_EQ(at(300, 150), colour(1, "panel"));
    EXPECT_EQ(at(88 + 150, 84 + 8), colour(1, "slotDa")) << "the first row";
    EXPECT_EQ(at(88 + 150, 100 + 8), colour(1, "slotLi")) << "the second row";
    EXPECT_EQ(at(88 + 150, 116 + 8), colour(1, "panel")) << "no third row";
    EXPECT_EQ(at(88 + 4, 68 + 2), colour(1, "slotH"));
    EXPECT_EQ(at(24 + 24, 72 + 30), writers::staff_screen_colour(2, "ARMAND") & 0xFFFFFF) << "the face";
    EXPECT_EQ(at(16 + 28, 156 + 12), colour(1, "flyU"));
    EXPECT_EQ(at(415 + 8, 34 + 8), colour(1, "closeU"));
}

}  // namespace
