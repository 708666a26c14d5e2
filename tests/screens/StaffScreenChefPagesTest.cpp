// The staff screen's chef pages: the carried goods with their trash
// buttons, and the current dish's stars, clocks and waiting queue.
#include <gtest/gtest.h>

#include <string>

#include "core/data/GameSet.h"
#include "game/GameInterface.h"
#include "game/GameWorld.h"
#include "game/characters/StaffRes.h"
#include "interior/goods/InventoryItem.h"
#include "screens/staff/Staff.h"
#include "shell/window/DisplayMode.h"
#include "support/ScratchFolder.h"
#include "support/ScreenInput.h"
#include "ui/ImageSet.h"
#include "unit/Unit.h"
#include "unit/UnitArray.h"
#include "view/city/CityView.h"
#include "writers/DataWriters.h"
#include "writers/ImageSetWriter.h"
#include "writers/StaffScreenImages.h"

namespace {

class ChefPagesTest : public game_test::GameWorld {
  protected:
    void SetUp() override {
        GameWorld::SetUp();
        screen_input::reset_input();
        sys.now = 100000;
        set_display_mode(1);
        shown = firm(add_firm(1, player, 0));
        city_view.firm_under_selection = shown;
        staff_res.set_record_count(0);
        // The kit's "CHEF" pictures, so that the page's buttons are made.
        dir.write(
            "RESOURCE/INTERFAC.SET",
            writers::make_data_set("INTERFAC", "Interface",
                                   {{"CHEF", writers::make_image_table(writers::staff_screen_rows(0))}}));
        game_set.init();
        chef_panel_res.load("CHEF");
        ASSERT_TRUE(chef_panel_res.is_loaded());
        chef_panel.open(0, 0, 0, 0, 0, 1, 0);
        chef = unit_array.add_unit(2);
        shown->add_staff_id(chef);
        chef_panel.load_images();
        chef_panel.show();
        chef_panel.on_draw(2);
        chef_panel.person_kind = ChefIn::kind_chef;
        chef_panel.page = ChefIn::page_inventory;
    }
    void TearDown() override {
        chef_panel.hide();
        chef_panel.close();
        chef_panel_res.free();
        game_set.deinit();
        city_view.firm_under_selection = nullptr;
        screen_input::reset_input();
        sys.now = 0;
        GameWorld::TearDown();
    }
    Unit* chef_unit() { return unit_array.get(chef); }
    void carry(int n) {
        for (int i = 0; i < n; ++i)
            ASSERT_NE(chef_unit()->add_inventory_item(InventoryItem::kind_item, int16_t(i + 1), 1, 50, 0), 0);
    }
    // A left click on trash button n: the press, then the release, each
    // after a frame's draw.
    int click_trash(int n) {
        chef_panel.on_draw(1);
        const Button* b = chef_panel.get_trash_button(n);
        if (!b) return 0;
        const int16_t x = int16_t(b->x1 + 2), y = int16_t(b->y1 + 2);
        screen_input::left_press(x, y);
        int taken = chef_panel.detect_input();
        mouse.event_type = int32_t(InputEventType::LeftRelease);
        mouse.tracks[0].release_x = x;
        mouse.tracks[0].release_y = y;
        mouse.held[0] = 0;
        taken |= chef_panel.detect_input();
        screen_input::reset_input();
        return taken;
    }

    test_support::ScratchFolder dir{test_support::ScratchFolder::entered};
    Firm* shown = nullptr;
    int16_t chef = 0;
};

TEST_F(ChefPagesTest, AChefCarryingNothingHasNoTrashButtonAndNoScrolling) {
    chef_panel.build_inventory_list();
    EXPECT_EQ(chef_panel.trash_count, 0);
    EXPECT_EQ(chef_panel.get_trash_button(1), nullptr);
    EXPECT_EQ(chef_panel.inventory_scroll.get_max(), 0);
}

TEST_F(ChefPagesTest, EachCarriedGoodHasATrashButtonAndLongListsScroll) {
    const int visible = chef_panel.inventory_rows_visible;
    carry(visible + 3);
    chef_panel.build_inventory_list();
    EXPECT_EQ(chef_panel.trash_count, visible + 3);
    EXPECT_EQ(chef_panel.inventory_scroll.get_max(), 3 + 1);
    chef_panel.on_draw(1);
    EXPECT_EQ(chef_panel.get_trash_button(1)->y1, 273) << "the first slot's button";
    EXPECT_EQ(chef_panel.get_trash_button(2)->y1, 273 + 32);
    EXPECT_EQ(chef_panel.get_trash_button(visible + 1)->get_state(), Button::state_disabled)
        << "a slot below the window";
}

TEST_F(ChefPagesTest, ThrowingTheLastGoodAwayRebuildsTheListAndKeepsThePage) {
    carry(3);
    chef_panel.build_inventory_list();
    EXPECT_EQ(click_trash(3), 1);
    EXPECT_EQ(chef_unit()->get_inventory_count(), 2);
    EXPECT_EQ(chef_panel.trash_count, 2);
    EXPECT_EQ(chef_panel.page, ChefIn::page_inventory);
    EXPECT_EQ(chef_panel.person_kind, ChefIn::kind_chef);
}

TEST_F(ChefPagesTest, GoodsPickedUpWhileShownGetTheirButtons) {
    chef_panel.build_inventory_list();
    carry(2);
    chef_panel.on_draw(1);
    EXPECT_EQ(chef_panel.trash_count, 2);
}

TEST(ChefPages, QualityBarsStarsAndClocks) {
    EXPECT_FLOAT_EQ(ChefIn::quality_bar_share(130), 1.0f) << "above 100 the bar is full";
    EXPECT_FLOAT_EQ(ChefIn::quality_bar_share(50), 0.5f);
    EXPECT_FLOAT_EQ(ChefIn::quality_bar_share(-4), 0.0f);

    const struct {
        int n;
        bool half;
        const char* row;  // f full, h half, . nothing
    } stars[] = {{3, true, "fffh."},  {4, false, "ffff."}, {0, true, "h...."},
                 {0, false, "....."}, {5, true, "fffff"},  {5, false, "fffff"}};
    for (const auto& c : stars) {
        const char* images[5];
        ChefIn::star_row(c.n, c.half, images);
        std::string row;
        for (const char* i : images) row += !i ? '.' : std::string(i) == "star_fu" ? 'f' : 'h';
        EXPECT_EQ(row, c.row) << c.n << (c.half ? " and a half" : "");
    }

    const struct {
        int time, clocks;
    } clocks[] = {{0, 0}, {-5, 0}, {1, 1}, {10, 1}, {11, 2}, {20, 2}, {21, 3}, {40, 4}, {41, 5}, {400, 5}};
    for (const auto& c : clocks) EXPECT_EQ(ChefIn::clock_count(c.time, 10), c.clocks) << c.time;
}

TEST_F(ChefPagesTest, TheDishPageOfAnIdleChefTakesNoClickOnThePicture) {
    chef_panel.page = ChefIn::page_dishes;
    EXPECT_EQ(chef_panel.cooking_recipe(), nullptr);
    chef_panel.on_draw(1);
    screen_input::left_press(40, 280);
    mouse.tracks[0].release_x = 40;
    EXPECT_FALSE(chef_panel.detect_chef_status());
    EXPECT_TRUE(chef_panel.get_flag()) << "the screen stays";
    EXPECT_EQ(chef_panel.count_waiting_dishes(), 0);
    city_view.firm_under_selection = nullptr;
    EXPECT_EQ(chef_panel.count_waiting_dishes(), 0) << "no restaurant, no queue";
}

}  // namespace
