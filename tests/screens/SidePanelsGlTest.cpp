// The mini map and the restaurant panel on the real GL device with the
// kit's pictures: the map picture's texels for a known city under each
// overlay, and the list's revenue and profit gauges at their pixels.
#include <gtest/gtest.h>

#include "KitGameGlFixture.h"

#include <algorithm>
#include <vector>

#include "city/CityArray.h"
#include "city/OccupierArray.h"
#include "core/data/GameSet.h"
#include "engine/device/DeviceManager.h"
#include "engine/view/View3D.h"
#include "firm/Firm.h"
#include "firm/money/Group.h"
#include "firm/money/GroupArray.h"
#include "game/Game.h"
#include "game/calendar/GameClock.h"
#include "platform/gfx/Device.h"
#include "platform/system/Path.h"
#include "screens/ingame/InGame.h"
#include "shell/window/DisplayMode.h"
#include "support/SampleData.h"
#include "support/ScratchFolder.h"
#include "system/Sys.h"
#include "ui/Gl2DFixture.h"
#include "ui/View2D.h"
#include "view/city/CityView.h"
#include "writers/SidePanelImages.h"

namespace {

class SidePanelsGlTest : public screens_gl::KitGameGlTest {
  protected:
    void before_load() override { set_display_mode(1); }
    void SetUp() override {
        KitGameGlTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        sys.now = 50000;
        player = group_array.add_group(Group::type_player, "You");
        rival = group_array.add_group(3, "Rival");
        group_array.get(player)->set_colour(int32_t(0xFF3020A0u));
        group_array.get(rival)->set_colour(int32_t(0xFF605040u));
        city_view.city_mode = 0;
        city_view.firm_under_selection = nullptr;
    }
    void TearDown() override {
        if (IsSkipped()) return;
        for (Screen* s : std::initializer_list<Screen*>{&restaurant_panel, &mini_map})
            if (s->is_active()) s->close();
        city_view.city_id = city_view.occupier_id = city_view.floor_id = 0;
        city_view.firm_under_selection = nullptr;
        occupier_array.deinit();
        city_array.deinit();
        group_array.delete_all();
        KitGameGlTest::TearDown();
    }
    int add_firm(int company) {
        return occupier_array.add_firm(1, 0, 0, 0, 0, 1, 1, int16_t(company), 1, 0, 0, "Test", 0, 0, 0);
    }
    void draw_frame(Panel& p) {
        clear_frame();
        draw_2d([&](uint8_t layer) { p.draw(layer); });
    }
    static uint32_t rgb(uint32_t argb) { return argb & 0xFFFFFF; }

    int player = 0, rival = 0;
};

TEST_F(SidePanelsGlTest, ThePictureShowsEachCellInItsOverlaysColourMirrored) {
    const int16_t id = city_array.add_city(32, 32);
    City* c = city_array.get(id);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) *c->get_cell(int16_t(x), int16_t(y)) = 0;
    const int mine = add_firm(player), theirs = add_firm(rival);
    const int road = occupier_array.add_road(1, 10, 10, 0);
    occupier_array.get(mine)->as_firm()->money().add_income(0, 2000.0f);
    *c->get_cell(2, 3) = int16_t(mine);
    *c->get_cell(5, 6) = int16_t(theirs);
    *c->get_cell(10, 10) = road;
    city_view.set_city(id);
    ASSERT_EQ(mini_map.open(-1, -1, 0, 0, 0, 1, 0), 1);
    const int px = mini_map.get_map_x();
    auto texel = [&](const std::vector<uint32_t>& f, int x, int y) {
        return f[size_t(70 + y) * enginegl::width + size_t(px + 47 + (31 - x))];
    };
    const struct {
        int16_t overlay;
        uint32_t mine, theirs;
    } cases[] = {
        {MiniMap::overlay_owner, 0xA02030, 0x405060},
        {MiniMap::overlay_profit, 0xCA00C4, 0x690063},  // 1000 or more: (202, 0, 196); none: (105, 0, 99)
    };
    for (const auto& k : cases) {
        mini_map.set_overlay(k.overlay);
        mini_map.refresh();
        mini_map.invalidate();
        mini_map.show();
        ASSERT_TRUE(mini_map.is_picture_built());
        draw_frame(mini_map);
        const std::vector<uint32_t> f = frame();
        EXPECT_EQ(texel(f, 2, 3), k.mine) << "overlay " << k.overlay;
        EXPECT_EQ(texel(f, 5, 6), k.theirs) << "overlay " << k.overlay;
        EXPECT_EQ(texel(f, 10, 10), 0x333333u) << "the road, overlay " << k.overlay;
        EXPECT_EQ(texel(f, 20, 20), rgb(writers::mini_map_colour("panelLt")))
            << "an empty cell is see-through: the frame shows, overlay " << k.overlay;
    }
    // Land value: every restaurant in the colour of its area's value.
    mini_map.set_overlay(MiniMap::overlay_land_value);
    mini_map.invalidate();
    draw_frame(mini_map);
    const std::vector<uint32_t> f = frame();
    const uint32_t shown = texel(f, 2, 3);
    EXPECT_EQ(shown >> 8 & 0xFF, 0u) << "green 0";
    EXPECT_EQ((shown >> 16) + (shown & 0xFF), 204u) << "red + blue = 8 + 196 whatever the value";
}

TEST_F(SidePanelsGlTest, TheListsGaugesAtTheirPixels) {
    city_array.add_city(8, 8);
    Firm* f = occupier_array.get(add_firm(player))->as_firm();
    f->money().add_income(0, 30000.0f);   // revenue gauge half full
    f->money().add_expense(1, 45000.0f);  // a loss of half the profit gauge
    f->money().close_month();
    ASSERT_EQ(f->money().get_income_total(-1), 30000.0f);
    ASSERT_EQ(restaurant_panel.open(-1, -1, 0, 0, 0, 1, 0), 1);
    restaurant_panel.page = RestPane::page_list;
    restaurant_panel.refresh();
    restaurant_panel.show();
    draw_frame(restaurant_panel);
    const std::vector<uint32_t> px = frame();
    auto at = [&](int x, int y) { return px[size_t(y) * enginegl::width + size_t(x)]; };
    // The restaurant's row is row 1, its top at y 96; gauges from y 99 to 108.
    const uint32_t plus = rgb(writers::rest_pane_colour("SBAR_P")),
                   minus = rgb(writers::rest_pane_colour("SBAR_M"));
    const uint32_t row = rgb(writers::rest_pane_colour("listDa"));
    EXPECT_EQ(at(159, 101), row) << "the revenue gauge's empty top half";
    EXPECT_EQ(at(159, 104), plus) << "its filled bottom half";
    EXPECT_EQ(at(159, 108), plus);
    EXPECT_EQ(at(175, 103), row);
    EXPECT_EQ(at(175, 105), minus) << "a loss in the minus gauge";
    EXPECT_EQ(at(26, 88), rgb(writers::rest_pane_colour("cityname"))) << "the city's header row";
}

TEST_F(SidePanelsGlTest, ACityWiderAndDeeperThanThePictureIsClippedToIt) {
    const int16_t id = city_array.add_city(200, 200);
    City* c = city_array.get(id);
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 200; ++x) *c->get_cell(int16_t(x), int16_t(y)) = 0;
    const int16_t road = occupier_array.add_road(1, 0, 0, 0);
    // The picture's first column is the last cell; cells 0 to 71 and rows
    // from 128 mirror past its edge.
    for (int y = 0; y < 200; ++y) {
        *c->get_cell(199, int16_t(y)) = road;
        *c->get_cell(179, int16_t(y)) = road;
        *c->get_cell(0, int16_t(y)) = road;
    }
    city_view.set_city(id);
    ASSERT_EQ(mini_map.open(-1, -1, 0, 0, 0, 1, 0), 1);
    mini_map.refresh();
    mini_map.show();
    ASSERT_TRUE(mini_map.is_picture_built());
    draw_frame(mini_map);
    const std::vector<uint32_t> f = frame();
    const int px = mini_map.get_map_x();
    EXPECT_EQ(px, 735 - 204);
    EXPECT_EQ(f[size_t(70) * enginegl::width + size_t(px + 47)], 0x333333u);
    EXPECT_EQ(f[size_t(70 + 127) * enginegl::width + size_t(px + 67)], 0x333333u) << "the picture's last row";
}

TEST_F(SidePanelsGlTest, TheProfitGraphInJanuaryShowsOnlyItsAxes) {
    city_array.add_city(8, 8);
    Firm* f = occupier_array.get(add_firm(player))->as_firm();
    for (int m = 0; m < 6; ++m) {
        f->money().add_income(0, float(1000 * (m + 1)));
        // A fixed cost: the profit line is no copy of the revenue line (each
        // is scaled to its own range).
        f->money().add_expense(1, 900.0f);
        f->money().close_month();
    }
    ASSERT_EQ(restaurant_panel.open(-1, -1, 0, 0, 0, 1, 0), 1);
    restaurant_panel.page = RestPane::page_detail;
    restaurant_panel.city_id = 1;
    restaurant_panel.firm_index = 1;
    restaurant_panel.refresh();
    restaurant_panel.show();
    game.start_date = game_clock.start_day;
    auto yellow_in_graph = [&](const std::vector<uint32_t>& px) {
        int n = 0;
        for (int y = 304; y < 382; ++y)
            for (int x = 33; x <= 184; ++x) n += px[size_t(y) * enginegl::width + size_t(x)] == 0xFFFF66u;
        return n;
    };
    const struct {
        int year, month;
        bool line;
    } cases[] = {{2003, 1, false}, {2002, 7, true}};
    for (const auto& c : cases) {
        game_clock.init(2002, 1, 1);
        game.start_date = game_clock.today;
        game_clock.year = c.year;
        game_clock.month = c.month;
        draw_frame(restaurant_panel);
        const std::vector<uint32_t> px = frame();
        auto at = [&](int x, int y) { return px[size_t(y) * enginegl::width + size_t(x)]; };
        EXPECT_EQ(at(32, 340), 0xFFFFFFu) << "the upright axis, " << c.year << "/" << c.month;
        EXPECT_EQ(at(120, 382), 0xFFFFFFu) << "the level axis, " << c.year << "/" << c.month;
        EXPECT_EQ(yellow_in_graph(px) > 0, c.line) << c.year << "/" << c.month;
    }
    game.start_date = 0;
}

TEST_F(SidePanelsGlTest, TheCamerasViewIsAYellowTopEdgeAndRedSidesOverItsMirroredCells) {
    const int16_t id = city_array.add_city(32, 32);
    City* c = city_array.get(id);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) *c->get_cell(int16_t(x), int16_t(y)) = 0;
    city_view.set_city(id);
    // Looking straight down on cell (6, 16): the left part of the city, the
    // right part of the mirrored picture.
    View3D view;
    view.init();
    view.width = enginegl::width;
    view.height = enginegl::height;
    view.x2 = enginegl::width - 1;
    view.y2 = enginegl::height - 1;
    CameraSetting camera;
    camera.target = {6 * 256.0f + 128.0f, 16 * 256.0f + 128.0f, 0};
    camera.heading = 0;
    camera.pitch = 1.5707964f;
    camera.distance = 1500;
    view.set_camera(camera);
    view.update_matrices();
    View3D* saved = city_view.view;
    city_view.view = &view;
    ASSERT_EQ(mini_map.open(-1, -1, 0, 0, 0, 1, 0), 1);
    mini_map.refresh();
    mini_map.show();
    draw_frame(mini_map);
    city_view.view = saved;
    view.deinit();
    const std::vector<uint32_t> px = frame();
    const int left = mini_map.get_map_x() + 47;
    int yellow = 0, red = 0, yellow_top = 1000, red_bottom = 0;
    long sum_x = 0;
    for (int y = 70; y < 70 + 32; ++y)
        for (int x = left; x < left + 32; ++x) {
            const uint32_t p = px[size_t(y) * enginegl::width + size_t(x)];
            if (p == 0xFFFF00u) {
                ++yellow;
                yellow_top = std::min(yellow_top, y);
            } else if (p == 0xFF0000u) {
                ++red;
                red_bottom = std::max(red_bottom, y);
            } else {
                continue;
            }
            sum_x += x - left;
        }
    ASSERT_GT(yellow, 0) << "the edge between the two top corners";
    ASSERT_GT(red, 0) << "the other three edges";
    EXPECT_LT(yellow_top, red_bottom) << "the yellow edge above the red bottom edge";
    EXPECT_GT(double(sum_x) / (yellow + red), 20.0) << "around column 31 - 6: mirrored";
}

}  // namespace
