// The mini map on a small world: the frame's place and the filter buttons'
// spacing by city width, the colour each cell gets under the overlays and
// filters, presses on the picture's edge columns, and the map closing when
// the view selects a restaurant.
#include <gtest/gtest.h>

#include "SidePanelWorld.h"
#include "city/City.h"
#include "city/OccupierArray.h"
#include "firm/Firm.h"
#include "firm/money/Group.h"
#include "firm/money/GroupArray.h"
#include "screens/design/Design.h"
#include "screens/ingame/MiniMap.h"

namespace {

constexpr uint32_t argb(uint32_t a, uint32_t r, uint32_t g, uint32_t b) {
    return a << 24 | r << 16 | g << 8 | b;
}

class MiniMapTest : public side_panels::SidePanelWorld {
  protected:
    void SetUp() override {
        SidePanelWorld::SetUp();
        ASSERT_EQ(map.open(-1, -1, 0, 0, 0, 1, 0), 1);
    }
    void TearDown() override {
        building_resturant_building_detail_panel.Panel::hide();
        SidePanelWorld::TearDown();
    }
    // A city of that size as city 1, shown in the view, with the map laid
    // out for it.
    City* make_city(int w, int h) {
        const int16_t id = city_array.add_city(int16_t(w), int16_t(h));
        City* c = city_array.get(id);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) *c->get_cell(int16_t(x), int16_t(y)) = 0;
        city_view.set_city(id);
        map.refresh();
        return c;
    }
    // An occupier put on one cell.
    static void put(City* c, int x, int y, int id) { *c->get_cell(int16_t(x), int16_t(y)) = int16_t(id); }
    uint32_t pixel(const City& c, int x, int y, bool screen_open = false) {
        uint32_t p = 0xDEADBEEF;
        return map.cell_pixel(c, x, y, screen_open, &p) ? p : 0xDEADBEEF;
    }
    MiniMap& map = mini_map;
};

TEST(MiniMapLayout, FrameAndFilterSpacingFollowTheCityWidth) {
    const struct {
        int width, x_from_right, spacing;
    } cases[] = {{32, 104, 34}, {100, 104, 34}, {101, 105, 35}, {110, 114, 39}, {128, 132, 46}};
    for (const auto& c : cases) {
        EXPECT_EQ(MiniMap::map_x(735, c.width), 735 - c.x_from_right) << c.width;
        EXPECT_EQ(MiniMap::filter_spacing(c.width), c.spacing) << c.width;
    }
}

TEST_F(MiniMapTest, TheButtonsFollowTheFrame) {
    make_city(110, 50);
    EXPECT_EQ(map.get_right_x(), 735) << "800 x 600: screen x2 - 64";
    EXPECT_EQ(map.get_map_x(), 621);
    EXPECT_EQ(map.owner_button.x1, 624);
    EXPECT_EQ(map.all_button.x1, 645);
    EXPECT_EQ(map.mine_button.x1, 645 + 39);
    EXPECT_EQ(map.opponents_button.x1, 645 + 78);
    EXPECT_EQ(map.close_button.x1, 774);
}

TEST_F(MiniMapTest, FiltersHideOneSidesRestaurantsAndKeepTheRoads) {
    City* c = make_city(32, 32);
    const int mine = add_firm(1, player), theirs = add_firm(1, rival);
    const int road = occupier_array.add_road(1, 5, 5, 0);
    put(c, 1, 1, mine);
    put(c, 2, 2, theirs);
    put(c, 5, 5, road);
    group_array.get(player)->set_colour(int32_t(0xFF3020A0u));  // red a0, green 20, blue 30
    group_array.get(rival)->set_colour(int32_t(0xFF605040u));
    const struct {
        int16_t filter;
        uint32_t mine, theirs;
    } cases[] = {
        {MiniMap::filter_all, argb(255, 0xA0, 0x20, 0x30), argb(255, 0x40, 0x50, 0x60)},
        {MiniMap::filter_mine, argb(255, 0xA0, 0x20, 0x30), argb(0, 51, 51, 255)},
        {MiniMap::filter_opponents, argb(0, 255, 51, 51), argb(255, 0x40, 0x50, 0x60)},
    };
    for (const auto& k : cases) {
        map.set_restaurant_filter(k.filter);
        EXPECT_EQ(pixel(*c, 1, 1), k.mine) << "filter " << k.filter;
        EXPECT_EQ(pixel(*c, 2, 2), k.theirs) << "filter " << k.filter;
        EXPECT_EQ(pixel(*c, 5, 5), argb(255, 51, 51, 51)) << "roads stay under filter " << k.filter;
        EXPECT_EQ(pixel(*c, 9, 9), argb(0, 153, 153, 255)) << "a cell without occupier";
    }
}

TEST_F(MiniMapTest, ProfitColoursFromThisMonthsResult) {
    City* c = make_city(32, 32);
    map.set_overlay(MiniMap::overlay_profit);
    const struct {
        float income, expense;
        uint32_t colour;
    } cases[] = {
        {1000, 0, argb(255, 202, 0, 196)}, {5000, 0, argb(255, 202, 0, 196)}, {0, 1000, argb(255, 8, 0, 2)},
        {0, 4000, argb(255, 8, 0, 2)},     {300, 300, argb(255, 105, 0, 99)}, {0, 0, argb(255, 105, 0, 99)},
        {500, 0, argb(255, 153, 0, 147)},
    };
    for (const auto& k : cases) {
        const int id = add_firm(1, player);
        Firm* f = firm(id);
        f->money().add_income(0, k.income);
        f->money().add_expense(1, k.expense);
        put(c, 3, 3, id);
        EXPECT_EQ(pixel(*c, 3, 3), k.colour) << k.income << " - " << k.expense;
    }
}

TEST_F(MiniMapTest, ABuildingScreenShowsPlotsAndBuildingsInLightGrey) {
    City* c = make_city(32, 32);
    const int plot = occupier_array.add_empty_space(1, 10, 10, 1, 1, 0, 0);
    put(c, 10, 10, plot);
    EXPECT_EQ(pixel(*c, 10, 10), argb(0, 240, 0, 240)) << "an empty plot is invisible without the screen";
    building_resturant_building_detail_panel.Panel::show();
    ASSERT_TRUE(MiniMap::building_screen_open());
    EXPECT_EQ(pixel(*c, 10, 10, MiniMap::building_screen_open()), argb(255, 192, 192, 192));
    map.set_overlay(MiniMap::overlay_profit);
    EXPECT_EQ(pixel(*c, 10, 10, true), argb(255, 192, 192, 192)) << "under every overlay";
}

TEST_F(MiniMapTest, APressMapsToTheCellDrawnUnderIt) {
    make_city(32, 20);
    const int px = map.get_map_x();
    map.show();
    const struct {
        int x, y;
        bool taken;
        int cell_x, cell_y;
    } cases[] = {
        {px + 47, 75, true, 31, 5},  // the first picture column: the mirrored last cell
        {px + 48, 75, true, 30, 5}, {px + 78, 70, true, 0, 0},  // the last column and the first row
        {px + 78, 89, true, 0, 19},                             // the last row
        {px + 46, 75, false, 0, 0},                             // left of the picture
        {px + 79, 75, false, 0, 0},                             // right of the city
        {px + 60, 90, false, 0, 0},                             // below the city
    };
    for (const auto& k : cases) {
        int cx = -1, cy = -1;
        EXPECT_EQ(map.cell_at(k.x, k.y, &cx, &cy), k.taken) << k.x - px << ", " << k.y;
        if (k.taken) {
            EXPECT_EQ(cx, k.cell_x) << k.x - px;
            EXPECT_EQ(cy, k.cell_y) << k.y;
        }
        EXPECT_EQ(press(map, k.x, k.y), k.taken ? 1 : 0) << k.x - px << ", " << k.y;
    }
}

TEST_F(MiniMapTest, AWideCityIsClippedToThePicture) {
    make_city(200, 200);
    int cx = -1, cy = -1;
    const int px = map.get_map_x();
    EXPECT_TRUE(map.cell_at(px + 47, 70, &cx, &cy));
    EXPECT_EQ(cx, 199);
    EXPECT_TRUE(map.cell_at(px + 47 + 127, 70 + 127, &cx, &cy));
    EXPECT_EQ(cx, 72);
    EXPECT_EQ(cy, 127);
    EXPECT_FALSE(map.cell_at(px + 47 + 128, 70, &cx, &cy)) << "past the 128 columns drawn";
    EXPECT_FALSE(map.cell_at(px + 60, 70 + 128, &cx, &cy));
}

TEST_F(MiniMapTest, ASelectedRestaurantClosesTheMapAtTheNextFrame) {
    make_city(32, 32);
    const int id = add_firm(1, player);
    map.show();
    map.process();
    EXPECT_TRUE(map.is_shown());
    city_view.enter_firm_floor(int16_t(id), 1);
    ASSERT_NE(city_view.get_firm(), nullptr);
    map.process();
    EXPECT_FALSE(map.is_shown());
    EXPECT_EQ(map.hide_time, sys.now);
}

TEST_F(MiniMapTest, OverlayAndFilterButtonsShowTheCurrentChoiceDown) {
    make_city(32, 32);
    map.show();
    EXPECT_EQ(press(map, map.get_map_x() + 10, 145), 1) << "the land value button, a toggle: on the press";
    EXPECT_EQ(map.overlay, MiniMap::overlay_land_value);
    EXPECT_EQ(press(map, map.mine_button.x1 + 4, 185), 1);
    EXPECT_EQ(map.restaurant_filter, MiniMap::filter_mine);
    draw(map);
    EXPECT_TRUE(map.land_value_button.is_down());
    EXPECT_FALSE(map.owner_button.is_down());
    EXPECT_TRUE(map.mine_button.is_down());
    EXPECT_FALSE(map.all_button.is_down());
    map.hide();
    map.show();
    EXPECT_EQ(map.overlay, MiniMap::overlay_land_value) << "kept over closing and opening";
}

}  // namespace
