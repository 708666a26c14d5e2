// The recipe page on the real GL device with the kit's pictures: stars
// beside the quality figure, clocks, the grill named twice drawn once, the
// new mark, the ingredient rows (stars, secret, the supplier's mark), the
// plate rendered between the passes inside its viewport, and the rows'
// input: arrows, the bar and buttons that were not drawn.
#include <gtest/gtest.h>

#include "RecipeBookGlFixture.h"

#include <string>
#include <vector>

#include "core/text/TxtRes.h"
#include "core/values/Misc.h"
#include "engine/device/DeviceManager.h"
#include "engine/texture/Texture.h"
#include "firm/FirmTables.h"
#include "firm/food/Ingredient.h"
#include "firm/food/IngredientArray.h"
#include "firm/food/Recipe.h"
#include "firm/food/RecipeArray.h"
#include "firm/money/Group.h"
#include "firm/money/GroupArray.h"
#include "game/world/SupplRes.h"
#include "platform/gfx/Device.h"
#include "screens/food/Food.h"
#include "screens/staff/ChefIn.h"
#include "shell/input/Mouse.h"
#include "support/ScreenInput.h"
#include "system/Sys.h"
#include "ui/Font.h"
#include "view/city/CityView.h"
#include "writers/RecipeBookImages.h"

namespace {

uint32_t rgb(const char* name) {
    return writers::recipe_book_colour(0, name) & 0xFFFFFF;
}

class RecipePageGlTest : public screens_gl::RecipeBookGlTest {
  protected:
    void SetUp() override {
        RecipeBookGlTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        screen_input::reset_input();
        mouse.x = mouse.y = 0;
        for (const char* code : {"FARM", "MEATCO", "ZZSUPER"})
            group_array.get(1)->add_supplier(int16_t(supplier_res.find_supplier(code)));
        appetizer = recipe_array.add_recipe(recipe_res.find_recipe("F2_1"), 1, 0);
        ASSERT_GT(appetizer, 0);
        // The optional secret herbs as a choice of their own.
        recipe_array.get(appetizer)->add_ingredients(ingred_res.find_ingredient("HERBS"), 60, 1, 1, 0);
        book().show(0, 0, 0, 0, 0, 0, nullptr);
        book().set_flag(1);
        book().select_recipe(appetizer);
        ASSERT_EQ(book().required_rows.size(), 1u) << "tomatoes";
        ASSERT_EQ(book().optional_rows.size(), 1u) << "the secret herbs";
    }
    static RecipeIn& book() { return recipe_menu_interface; }
    static Ingredient& row_choice(const IngredientRows& list) {
        return *ingredient_array.get(list[0]->ingredient_id);
    }
    // Pass A, the book's 3D view, pass B, as the city view renders them.
    std::vector<uint32_t> draw_frame() {
        book().process();
        clear_frame();
        draw_2d([&](uint8_t layer) { book().draw(layer); });
        book().render_view();
        for (uint8_t layer : {1, 2, 4}) book().draw_top(layer);
        view_2d.render();
        return frame();
    }
    std::vector<uint32_t> settle() {
        for (int n = 0; n < 200 && !(book().preview_texture && book().preview_texture->is_ready() &&
                                     book().texture && book().texture->is_ready());
             ++n) {
            draw_frame();
            sys.now += 10;
        }
        return draw_frame();
    }
    void set_qualities(int32_t q) {
        const Recipe* r = recipe_array.get(appetizer);
        for (int i = 1; i <= r->get_ingredient_count(); ++i) {
            r->get_ingredient(i)->quality = q;
            r->get_ingredient(i)->supplier = 0;
            r->get_ingredient(i)->chosen = 1;
        }
    }
    // A push button's press, then its release, each offered to the rows.
    int push(Button& b) {
        const int16_t x = int16_t((b.x1 + b.x2) / 2), y = int16_t((b.y1 + b.y2) / 2);
        screen_input::left_press(x, y);
        mouse.held[0] = 1;
        int taken = book().detect_ingredients();
        mouse.event_type = int32_t(InputEventType::LeftRelease);
        mouse.tracks[0].release_x = x;
        mouse.tracks[0].release_y = y;
        mouse.held[0] = 0;
        taken |= book().detect_ingredients();
        screen_input::reset_input();
        return taken;
    }
    // A click (press and release) at (x, y) as the frame's event.
    static void click(int x, int y) {
        mouse.x = x;
        mouse.y = y;
        mouse.event_type = int32_t(InputEventType::LeftRelease);
        mouse.is_mouse_event = 1;
        mouse.tracks[0] = {x, y, x, y, 1, int32_t(sys.now - 10), int32_t(sys.now)};
    }

    int16_t appetizer = 0;
    const int bx = RecipeIn::book_x(), by = RecipeIn::book_y();
};

TEST_F(RecipePageGlTest, StarsStandLeftOfTheQualityFigure) {
    const int base = recipe_res.get_recipe(recipe_array.get(appetizer)->record)->base_quality;
    const struct {
        int32_t quality;
        int whole;
        bool half;
    } cases[] = {{2 * 64 - base, 3, false}, {2 * 54 - base, 2, true}};
    for (const auto& c : cases) {
        set_qualities(c.quality);
        const Recipe& r = *recipe_array.get(appetizer);
        ASSERT_FLOAT_EQ(r.get_star_rating(0, 0, 0), float(c.whole) + (c.half ? 0.5f : 0.0f));
        const std::vector<uint32_t> px = settle();
        auto at = [&](int x, int y) { return px[size_t(y) * enginegl::width + size_t(x)] & 0xFFFFFF; };
        const std::string text =
            Misc::format_number(-RecipeIn::quality_figure(r, *recipe_res.get_recipe(r.record)), 3);
        ASSERT_EQ(text.front(), '(');
        const int w = font_verdana.get_text_width(text.c_str());
        const int first = c.half ? bx + 89 - w : bx + 93 - w;
        for (int k = 0; k < c.whole; ++k)
            EXPECT_EQ(at(first - 12 * k + 6, by + 238 + 6), rgb("starall")) << c.quality << " star " << k;
        EXPECT_NE(at(first - 12 * c.whole + 6, by + 238 + 6), rgb("starall")) << c.quality << ": no more";
        if (c.half) {
            EXPECT_EQ(at(bx + 101 - w + 6, by + 238 + 6), rgb("starhalf")) << "the half right of them";
        }
    }
}

TEST_F(RecipePageGlTest, ClocksEquipmentAndTheNewMark) {
    set_qualities(60);
    const std::vector<uint32_t> px = settle();
    auto at = [&](int x, int y) { return px[size_t(y) * enginegl::width + size_t(x)] & 0xFFFFFF; };
    const int record = recipe_array.get(appetizer)->record;
    const int clocks = ChefIn::clock_count(recipe_res.get_cooking_time(record), chef_panel.get_nummin());
    ASSERT_GT(clocks, 0);
    ASSERT_LT(clocks, 5);
    for (int k = 0; k < clocks; ++k) EXPECT_EQ(at(bx + 95 - 12 * k + 6, by + 272 + 6), rgb("time")) << k;
    EXPECT_NE(at(bx + 95 - 12 * clocks + 6, by + 272 + 6), rgb("time"));
    // Grill, station, grill again: the second grill's slot stays empty.
    EXPECT_EQ(at(bx + 84 + 12, by + 304 + 12), rgb("rn_gril")) << "no grill in a kitchen outside restaurants";
    EXPECT_EQ(at(bx + 56 + 12, by + 304 + 12), rgb("rn_stov"));
    EXPECT_EQ(at(bx + 28 + 12, by + 304 + 12), rgb("panel")) << "the grill once";
    EXPECT_EQ(at(bx + 178 + 14, by + 200 + 15), rgb("icNew")) << "not seen yet";
    recipe_array.get(appetizer)->seen = 1;
    const std::vector<uint32_t> seen = settle();
    EXPECT_EQ(seen[size_t(by + 215) * enginegl::width + size_t(bx + 192)] & 0xFFFFFF, rgb("panel"));
}

TEST_F(RecipePageGlTest, RowsShowStarsTheSecretAndTheSuppliersMark) {
    set_qualities(10);
    std::vector<uint32_t> px = settle();
    auto at = [&](int x, int y) { return px[size_t(y) * enginegl::width + size_t(x)] & 0xFFFFFF; };
    const int x1 = bx + 280, req = by + 28, opt = by + 220;
    EXPECT_EQ(at(x1 + 274 + 6, req + 6), rgb("starhalf")) << "quality 10: half a star";
    EXPECT_EQ(at(bx + 430 + 8, req + 8), rgb("ss_U")) << "a supplier of the company sells tomatoes";
    EXPECT_EQ(at(x1 + 5, opt + 5), rgb("secret"));
    EXPECT_EQ(at(x1 + 274 + 6, opt + 6), rgb("qMark"));
    EXPECT_NE(at(bx + 430 + 8, opt + 8), rgb("ss_U")) << "nobody sells the herbs: no button";

    set_qualities(60);
    px = settle();
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(at(x1 + 274 + 10 * k + 3, req + 6), rgb("starall")) << "60: star " << k;
    EXPECT_NE(at(x1 + 274 + 30 + 6, req + 6), rgb("starall"));

    Ingredient& tomato = row_choice(book().required_rows);
    tomato.supplier = int16_t(supplier_res.find_supplier("FARM"));
    px = settle();
    EXPECT_EQ(at(bx + 430 + 8, req + 8), rgb("ss_Luse")) << "the supplier's mark over its button";
    // The farm's tomatoes: the stars of their quality, not the choice's own.
    ASSERT_NE(tomato.get_quality(), 60);
    const int whole = tomato.get_quality() / 20;
    for (int k = 0; k < whole; ++k) EXPECT_EQ(at(x1 + 274 + 10 * k + 3, req + 6), rgb("starall")) << k;
    EXPECT_NE(at(x1 + 274 + 10 * whole + 8, req + 6), rgb("starall"));
}

TEST_F(RecipePageGlTest, ThePlateIsRenderedInsideItsViewportBetweenThePasses) {
    const std::vector<uint32_t> px = settle();
    ASSERT_TRUE(book().has_plate_actors()) << "the dish and plate01";
    auto at = [&](int x, int y) { return px[size_t(y) * enginegl::width + size_t(x)] & 0xFFFFFF; };
    const int vx1 = bx + 128, vy1 = by + 231, vx2 = bx + 263, vy2 = by + 345;
    const uint32_t panel = rgb("panel");
    int drawn = 0;
    for (int y = vy1; y <= vy2; ++y)
        for (int x = vx1; x <= vx2; ++x) drawn += at(x, y) != panel;
    EXPECT_GT(drawn, 50) << "the dish on its plate";
    for (int y = vy1 - 6; y <= vy2 + 6; y += 3) {
        EXPECT_EQ(at(vx1 - 3, y), panel) << "left of the view, " << y;
        EXPECT_EQ(at(vx2 + 3, y), panel) << "right of the view, " << y;
    }
    EXPECT_EQ(at(vx1 + 3, vy1 + 3), panel) << "only depth is cleared: the page stays in the corner";

    // A click on the view opens the large view, but not within 500 ms of
    // closing the drop-down.
    for (const uint32_t since : {100u, 500u, 501u}) {
        book().preview_popup.close();
        book().dropdown_close_time = sys.now - since;
        click((vx1 + vx2) / 2, (vy1 + vy2) / 2);
        book().detect_plate();
        EXPECT_EQ(book().preview_popup.is_open(), since > 500) << since << " ms after";
    }
}

TEST_F(RecipePageGlTest, ArrowsAndTheBarSetTheQualityOnlyWhereDrawn) {
    set_qualities(30);
    Ingredient& tomato = row_choice(book().required_rows);
    IngredientRow& row = *book().required_rows[0];
    const int x1 = bx + 280, y = by + 28;
    // Hovered: the arrows are drawn, and a click on one steps the quality.
    mouse.x = x1 + 100;
    mouse.y = y + 8;
    settle();
    ASSERT_TRUE(row.arrows_drawn);
    auto press_button = [&](Button& b) {
        const int taken = push(b);
        mouse.x = x1 + 100;
        mouse.y = y + 8;
        return taken;
    };
    const struct {
        bool up;
        int32_t from, to;
    } steps[] = {{true, 30, 40}, {true, 50, 60}, {true, 60, 60}, {false, 20, 10}, {false, 10, 10}};
    for (const auto& s : steps) {
        tomato.quality = s.from;
        settle();
        EXPECT_EQ(press_button(s.up ? row.increase_button : row.decrease_button), 1);
        EXPECT_EQ(tomato.quality, s.to) << (s.up ? "up from " : "down from ") << s.from;
    }
    const struct {
        int d;
        int32_t quality;
    } bar[] = {{5, 10}, {6, 20}, {26, 60}};
    for (const auto& b : bar) {
        tomato.quality = 30;
        screen_input::left_press(int16_t(x1 + 274 + b.d), int16_t(y + 8));
        EXPECT_EQ(book().detect_ingredients(), 1);
        EXPECT_EQ(tomato.quality, b.quality) << "bar at " << b.d;
    }

    // With a supplier the quality is not the book's: the arrows are not
    // drawn and take no click where they lie.
    tomato.supplier = int16_t(supplier_res.find_supplier("FARM"));
    tomato.quality = 30;
    settle();
    EXPECT_FALSE(row.arrows_drawn);
    EXPECT_TRUE(row.increase_button.is_visible()) << "shown on the hovered row, not drawn";
    press_button(row.increase_button);
    EXPECT_EQ(tomato.quality, 30) << "an undrawn arrow takes no click";
    screen_input::left_press(int16_t(x1 + 274 + 26), int16_t(y + 8));
    book().detect_ingredients();
    EXPECT_EQ(tomato.quality, 30) << "nor the bar";

    // The herbs' supplier button is not drawn: no dialog opens there.
    IngredientRow& herbs = *book().optional_rows[0];
    settle();
    EXPECT_FALSE(herbs.supplier_drawn);
    mouse.x = bx + 300;
    mouse.y = by + 228;
    settle();
    EXPECT_FALSE(herbs.supplier_drawn);
    push(herbs.supplier_button);
    EXPECT_FALSE(supplier_panel.is_shown()) << "an undrawn supplier button takes no click";
    // The tomatoes' is drawn: it opens the dialog on the row's choice.
    mouse.x = x1 + 100;
    mouse.y = y + 8;
    settle();
    ASSERT_TRUE(row.supplier_drawn);
    mouse.x = bx + 437;
    mouse.y = y + 8;
    EXPECT_EQ(push(row.supplier_button), 1);
    EXPECT_TRUE(supplier_panel.is_shown());
    EXPECT_EQ(supplier_panel.ingredient_id, row.ingredient_id);
    supplier_panel.hide();
}

TEST_F(RecipePageGlTest, EscClosesTheBookOverTheDropDownAndADoubleClickIsSwallowed) {
    settle();
    book().dropdown_open = 1;
    settle();
    mouse.event_type = int32_t(InputEventType::KeyPress);
    mouse.key_code = mouse.key_char = mouse.held_key_char = 27;
    EXPECT_EQ(book().detect(), 1) << "the key's press";
    mouse.event_type = int32_t(InputEventType::KeyRelease);
    mouse.held_key_char = 0;
    EXPECT_EQ(book().detect(), 1);
    EXPECT_EQ(book().get_flag(), 0) << "the close button comes before the drop-down";
    screen_input::reset_input();

    book().show(0, 0, 0, 0, 0, 0, nullptr);
    book().set_flag(1);
    settle();
    mouse.x = 5;
    mouse.y = 5;
    mouse.event_type = int32_t(InputEventType::LeftPress);
    mouse.is_mouse_event = 1;
    mouse.tracks[0] = {5, 5, 5, 5, 2, int32_t(sys.now - 5), int32_t(sys.now)};
    EXPECT_EQ(book().detect(), 1) << "a double click on empty screen";
}

}  // namespace
