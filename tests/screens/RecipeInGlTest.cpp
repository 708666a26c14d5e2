// The recipe book and the supplier dialog on the real GL device with the
// kit's pictures: the book on its main-course tab, then the dialog in its
// place with its rows' names, stars, stripes and order gauge at their
// pixels.
#include <gtest/gtest.h>

#include "RecipeBookGlFixture.h"

#include <vector>

#include "core/data/GameSet.h"
#include "core/text/TxtRes.h"
#include "engine/device/DeviceManager.h"
#include "engine/texture/Texture.h"
#include "firm/FirmTables.h"
#include "firm/food/Ingredient.h"
#include "firm/food/IngredientArray.h"
#include "firm/food/Recipe.h"
#include "firm/food/RecipeArray.h"
#include "firm/money/Group.h"
#include "firm/money/GroupArray.h"
#include "game/Game.h"
#include "game/world/SupplRes.h"
#include "platform/gfx/Device.h"
#include "platform/system/Path.h"
#include "screens/food/Food.h"
#include "shell/input/Mouse.h"
#include "support/SampleData.h"
#include "support/ScratchFolder.h"
#include "system/Sys.h"
#include "ui/Font.h"
#include "ui/Gl2DFixture.h"
#include "view/city/CityView.h"
#include "writers/RecipeBookImages.h"

namespace {

uint32_t rgb(int set, const char* name) {
    return writers::recipe_book_colour(set, name) & 0xFFFFFF;
}

class RecipeInGlTest : public screens_gl::RecipeBookGlTest {
  protected:
    void SetUp() override {
        RecipeBookGlTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        mouse.x = mouse.y = 0;
        company = group_array.get(1);
        for (const char* code : {"FARM", "MEATCO", "ZZSUPER"})
            company->add_supplier(int16_t(supplier_res.find_supplier(code)));
        for (const char* code : {"A4_1", "F4_1", "M4_1", "A1_1"})
            recipe_array.add_recipe(recipe_res.find_recipe(code), 1, 0);
    }
    void draw_frame() {
        recipe_menu_interface.process();
        supplier_panel.process();
        clear_frame();
        for (uint8_t layer : {1, 2, 4}) recipe_menu_interface.draw(layer);
        for (uint8_t layer : {1, 2, 4}) recipe_menu_interface.draw_top(layer);
        view_2d.render();
    }
    // Draws until the pictures are loaded.
    void settle(const Texture* const& t) {
        for (int n = 0; n < 200 && !(t && t->is_ready()); ++n) {
            draw_frame();
            sys.now += 10;
        }
        draw_frame();
    }

    Group* company = nullptr;
};

TEST_F(RecipeInGlTest, TheBookOnItsMainCourseThenTheSupplierDialogInItsPlace) {
    recipe_menu_interface.show_for_current_firm();
    recipe_menu_interface.set_flag(1);
    settle(recipe_menu_interface.preview_texture);
    ASSERT_EQ(recipe_menu_interface.course_tab, 3);
    std::vector<uint32_t> px = frame();
    auto at = [&](int x, int y) { return px[size_t(y) * enginegl::width + size_t(x)]; };
    const int bx = RecipeIn::book_x(), by = RecipeIn::book_y();
    EXPECT_EQ(at(bx + 5, by + 200), rgb(0, "panel"));
    EXPECT_EQ(at(bx + 211 + 15, by + 10 + 14), rgb(0, "MainCoON")) << "the main course's tab down";
    EXPECT_EQ(at(bx + 110 + 15, by + 10 + 14), rgb(0, "breakfUP"));
    EXPECT_EQ(at(bx + 179 + 15, by + 10 + 14), rgb(0, "SoupDI")) << "no soup: disabled";
    EXPECT_EQ(at(bx + 11 + 8, by + 55 + 12), rgb(0, "ArLeUn")) << "three mains: the arrows";
    EXPECT_EQ(at(bx + 251 + 8, by + 55 + 12), rgb(0, "ArRiUn"));
    EXPECT_EQ(at(bx + 607 + 10, by + 10), rgb(0, "closeUP"));
    EXPECT_EQ(at(bx + 232 + 16, by + 364 + 16), rgb(0, "tfoodDS")) << "no restaurant: no menu mode";

    // The dialog on the main dish's tomatoes, bought from the farm.
    const Recipe* dish = recipe_array.get(recipe_menu_interface.selected_recipe);
    const int16_t tomato = ingred_res.find_ingredient("TOMATO");
    Ingredient* choice = dish->get_ingredient(dish->find_ingredient(tomato));
    ASSERT_NE(choice, nullptr);
    choice->supplier = int16_t(supplier_res.find_supplier("FARM"));
    company->add_supply_order(1, tomato, 1);
    supplier_panel.show(int16_t(choice->number));
    ASSERT_EQ(supplier_panel.row_count(), 2) << "the meat company sells no tomatoes";
    settle(supplier_panel.texture);
    px = frame();
    EXPECT_EQ(at(bx + 5, by + 200), 0u) << "the book is not drawn under its dialog";
    const int x1 = supplier_panel.x1, y1 = supplier_panel.y1;
    EXPECT_EQ(at(x1 + 300, y1 + 40), rgb(1, "fulltop"));
    EXPECT_EQ(at(x1 + 20, y1 + 53), rgb(1, "header"));
    EXPECT_EQ(at(x1 + 456 + 18, y1 + 18 + 12), rgb(1, "resetU"));
    // Row 1, "Green Farm", selected, with its stars and a full gauge.
    const int rx = x1 + 16, ry = y1 + 67;
    EXPECT_EQ(at(rx + 460, ry + 8), rgb(1, "slotdown"));
    EXPECT_EQ(at(rx + 299 + 6, ry + 6), rgb(1, "starall"));
    EXPECT_EQ(at(rx + 464 + 2, ry + 4 + 4), rgb(1, "guage"));
    EXPECT_EQ(at(rx + 464 + 79, ry + 4 + 4), rgb(1, "guage")) << "80 columns";
    EXPECT_EQ(at(rx + 464 + 81, ry + 4 + 4), rgb(1, "slotdown"));
    int ink = 0;
    for (int y = ry; y <= ry + 16; ++y)
        for (int x = rx + 10; x <= rx + 167; ++x) ink += at(x, y) == 0xFFFFFF;
    EXPECT_GT(ink, 20) << "the supplier's name in white";
    // Row 2, "Supermarket": no order, no gauge, over stripe 2.
    EXPECT_EQ(at(rx + 464 + 5, ry + 17 + 8), rgb(1, "slot2"));
    EXPECT_EQ(at(rx + 460, y1 + 67 + 16 * 3 + 8), rgb(1, "slot2")) << "stripes alternate: 4th";
    EXPECT_EQ(at(rx + 460, y1 + 67 + 16 * 2 + 8), rgb(1, "slot1")) << "3rd";
}

}  // namespace
