// The staff list on the real GL device with the kit's game loaded, at
// 800 x 600: two divisions with their headers, rows and gauges at their
// pixels.
#include <gtest/gtest.h>

#include "KitGameGlFixture.h"

#include <string>
#include <vector>

#include "city/CityArray.h"
#include "city/OccupierArray.h"
#include "core/data/GameSet.h"
#include "engine/device/DeviceManager.h"
#include "firm/Firm.h"
#include "firm/FirmTables.h"
#include "firm/food/FoodMenu.h"
#include "firm/food/FoodOrderArray.h"
#include "firm/food/RecipeArray.h"
#include "firm/money/GroupArray.h"
#include "game/Game.h"
#include "game/GameInterface.h"
#include "interior/goods/InventoryItem.h"
#include "platform/gfx/Device.h"
#include "platform/system/Path.h"
#include "screens/staff/Staff.h"
#include "support/SampleData.h"
#include "support/ScratchFolder.h"
#include "system/Sys.h"
#include "ui/Font.h"
#include "ui/Gl2DFixture.h"
#include "ui/ImageSet.h"
#include "ui/View2D.h"
#include "unit/Unit.h"
#include "unit/UnitArray.h"
#include "unit/people/UnitChef.h"
#include "unit/people/UnitStaff.h"
#include "view/city/CityView.h"
#include "writers/StaffScreenImages.h"

namespace {

class StaffScreenGlTest : public screens_gl::KitGameGlTest {
  protected:
    void SetUp() override {
        KitGameGlTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        ASSERT_TRUE(chef_panel.is_active());
        ASSERT_TRUE(chef_panel_res.is_loaded());
    }
    void TearDown() override {
        if (IsSkipped()) return;
        chef_panel.hide();
        city_view.firm_under_selection = nullptr;
        unit_array.clear();
        KitGameGlTest::TearDown();
    }
    static uint32_t colour(const char* name) { return writers::staff_screen_colour(0, name) & 0xFFFFFF; }
    // A restaurant of the player's, the one the screen shows.
    static Firm* shown_firm() {
        if (city_array.size() < 1) city_array.add_city();
        const int group = group_array.add_group(Group::type_player, "You");
        const int id = occupier_array.add_firm(1, 0, 0, 0, 0, 1, 1, int16_t(group), 1, 0, 0, "", 0, 0, 0);
        Firm* f = occupier_array.get(id)->as_firm();
        city_view.firm_under_selection = f;
        return f;
    }
    static int16_t hire(Firm& f, int16_t type) {
        const int16_t u = unit_array.add_unit(type);
        f.add_staff_id(u);
        return u;
    }
    // The screen shown on the member's page.
    static void show_member(int16_t unit, int16_t page) {
        chef_panel.load_images();
        chef_panel.show();
        chef_panel.open_on_member(unit, 1);
        chef_panel.page = page;
    }
    // The screen's three layers drawn over black and read back.
    void draw_screen() {
        clear_frame();
        draw_2d([&](uint8_t layer) { chef_panel.draw(layer); });
        px = frame();
    }
    uint32_t at(int x, int y) const { return px[size_t(y) * enginegl::width + size_t(x)]; }

    std::vector<uint32_t> px;
};

TEST_F(StaffScreenGlTest, TwoDivisionsWithTheirGaugesAt800x600) {
    Firm* f = shown_firm();
    ASSERT_NE(f, nullptr);
    // Two chefs and a waiter: morale 100, 50 and 0; the waiter's grade 80.
    const float morale[3] = {100, 50, 0};
    const int16_t types[3] = {2, 2, 7};
    for (int i = 0; i < 3; ++i) {
        UnitStaff* s = unit_array.get(hire(*f, types[i]))->as_staff();
        s->set_current_morale(morale[i]);
        if (types[i] == 7) s->set_skill(80);
    }
    chef_panel.load_images();
    chef_panel.show();
    draw_screen();

    // Rows of 16 pixels from y 112: the chefs' header, two chefs, the
    // waiters' header, one waiter.
    EXPECT_EQ(at(140, 112 + 8), colour("div")) << "the chefs' header, right of its title";
    EXPECT_EQ(at(110, 112 + 16 + 1), colour("list_da")) << "first chef row";
    EXPECT_EQ(at(110, 112 + 32 + 1), colour("list_li")) << "second chef row";
    EXPECT_EQ(at(140, 112 + 48 + 8), colour("div")) << "the waiters' header";
    EXPECT_EQ(at(110, 112 + 64 + 1), colour("list_da")) << "the waiter's row";
    // The morale gauge at x 140: full for 100, its lower half for 50, empty
    // for 0; a gauge's picture spans rows top + 3 to top + 12.
    const int chef1 = 128, chef2 = 144, waiter = 176;
    EXPECT_EQ(at(145, chef1 + 4), colour("SBAR_P"));
    EXPECT_EQ(at(145, chef1 + 12), colour("SBAR_P"));
    EXPECT_NE(at(145, chef2 + 4), colour("SBAR_P")) << "the upper half of a 50 gauge stays empty";
    EXPECT_EQ(at(145, chef2 + 10), colour("SBAR_P"));
    EXPECT_NE(at(145, waiter + 12), colour("SBAR_P")) << "a 0 gauge shows nothing";
    // The waiter's grade gauge at x 124: its lower 8 rows for 80.
    EXPECT_EQ(at(128, waiter + 12), colour("SBAR_P"));
    EXPECT_EQ(at(128, waiter + 6), colour("SBAR_P"));
    EXPECT_NE(at(128, waiter + 4), colour("SBAR_P")) << "the top 2 rows of an 80 gauge stay empty";
    EXPECT_NE(at(128, chef1 + 12), colour("SBAR_P")) << "a chef without category skills";
    EXPECT_EQ(at(200, 300), colour("panelTp")) << "the frame";
}

TEST_F(StaffScreenGlTest, TheChefsGoodsWithTheirQualityBarsAndTrashButtonsAt800x600) {
    Firm* f = shown_firm();
    ASSERT_NE(f, nullptr);
    const int16_t chef = hire(*f, 2);
    // Qualities 130 and 50: a full bar and a half one.
    Unit* u = unit_array.get(chef);
    ASSERT_NE(u->add_inventory_item(InventoryItem::kind_ingredient, 1, 1, 130, 0), 0);
    ASSERT_NE(u->add_inventory_item(InventoryItem::kind_ingredient, 1, 1, 50, 0), 0);
    show_member(chef, ChefIn::page_inventory);
    chef_panel.build_inventory_list();
    draw_screen();

    // Slots of 32 pixels from y 256, the bars at x 108 and y 276 + 32s.
    EXPECT_EQ(at(150, 256 + 2), colour("inslotDa")) << "the first slot";
    EXPECT_EQ(at(150, 288 + 2), colour("inslotLi")) << "the second slot";
    EXPECT_EQ(at(109, 279), colour("insbar"));
    EXPECT_EQ(at(146, 279), colour("insbar")) << "quality 130 fills the 40 pixels";
    EXPECT_EQ(at(120, 279 + 32), colour("insbar"));
    EXPECT_NE(at(135, 279 + 32), colour("insbar")) << "quality 50 fills half";
    EXPECT_EQ(at(31, 275), colour("trashU")) << "the first slot's trash button";
    EXPECT_EQ(at(31, 275 + 32), colour("trashU"));
    EXPECT_EQ(at(150, 256 + 64 + 2), colour("inslotDa")) << "an empty slot after the goods";
}

TEST_F(StaffScreenGlTest, RecipeNamesOf105PixelsOrMoreAreCutTo13CharactersWithDots) {
    // The screen's text font as the game starts it.
    const bool had_font = font_verdana.is_loaded();
    if (!had_font) font_verdana.init("font_verdana_10", 12, 12, 39, 33, 255, 1, 1, 0);
    ASSERT_TRUE(font_verdana.is_loaded());
    const char* long_name = "Filet of sole in white wine with grapes";
    const char* short_name = "Soup";
    ASSERT_GE(font_verdana.get_text_width(long_name), 105);
    char out[64];
    bool cut = false;
    EXPECT_STREQ(ChefIn::cut_recipe_name(long_name, out, int(sizeof out), &cut), "Filet of sole...");
    EXPECT_TRUE(cut);
    EXPECT_STREQ(ChefIn::cut_recipe_name(short_name, out, int(sizeof out), &cut), "Soup");
    EXPECT_FALSE(cut);
    // The widest name kept whole stays below 105 pixels.
    std::string name;
    while (font_verdana.get_text_width((name + "m").c_str()) < 105) name += "m";
    EXPECT_STREQ(ChefIn::cut_recipe_name(name.c_str(), out, int(sizeof out), &cut), name.c_str());
    EXPECT_FALSE(cut);
    name += "m";
    ChefIn::cut_recipe_name(name.c_str(), out, int(sizeof out), &cut);
    EXPECT_TRUE(cut) << "at 105 pixels the name is cut";
    if (!had_font) font_verdana.deinit();
}

TEST_F(StaffScreenGlTest, AnIdleChefsDishPageShowsItsIconsGaugeGroundAndQueueFooterAt800x600) {
    Firm* f = shown_firm();
    ASSERT_NE(f, nullptr);
    const int16_t chef = hire(*f, 2);
    show_member(chef, ChefIn::page_dishes);
    draw_screen();

    EXPECT_EQ(at(30, 312), colour("stSkill"));
    EXPECT_EQ(at(30, 336), colour("stIngred"));
    EXPECT_EQ(at(30, 360), colour("stRate"));
    EXPECT_EQ(at(30, 384), colour("stClock"));
    EXPECT_EQ(at(130, 315), colour("stGuaBg")) << "the gauge's ground stretched to x 135";
    EXPECT_NE(at(70, 315), colour("stGuage")) << "an idle chef has no quality gauge";
    EXPECT_NE(at(68, 340), colour("star_fu")) << "nor stars";
    EXPECT_NE(at(28, 270), colour("stPreBg")) << "nor a dish picture";
    const int bottom = 599 - 60;  // the lists' scroll bottom at 800 x 600
    EXPECT_EQ(at(150, bottom - 10), colour("queueBot")) << "the queue's footer";
}

TEST_F(StaffScreenGlTest, ACookingChefsDishShowsItsClocksByTheRecipesTimeAt800x600) {
    Firm* f = shown_firm();
    ASSERT_NE(f, nullptr);
    const int16_t chef = hire(*f, 2);
    // The kit's recipes take 10 minutes, its clock stands for 4: three clocks.
    ASSERT_GE(recipe_res.get_recipe_count(), 1);
    ASSERT_EQ(recipe_res.get_recipe(1)->get_total_time(), 10);
    FoodMenuDish dish;
    dish.recipe_id = recipe_array.add_recipe(1, 0, 0);
    const int16_t order = food_order_array.create_order(f->id, 0, 0, &dish, nullptr, 1, 1.0f, 0);
    ASSERT_NE(order, 0);
    unit_array.get(chef)->as_chef()->take_order(*food_order_array.get(order));
    show_member(chef, ChefIn::page_dishes);
    draw_screen();

    EXPECT_EQ(at(28, 268), colour("stPreBg")) << "the dish's picture ground";
    for (int k = 0; k < 3; ++k) EXPECT_EQ(at(68 + 12 * k, 392), colour("time")) << "clock " << k;
    EXPECT_NE(at(68 + 12 * 3, 392), colour("time")) << "no fourth clock";
    food_order_array.delete_all();
    recipe_array.delete_all();
}

}  // namespace
