// The recipe book's viewer modes on the real GL device with the kit's
// dishes: the plate turns under a drag in the script and ingredient views
// as in the book and the other way in the offer view; a click on it opens
// the large view, which turns with its own drag and is drawn after the
// passes; the offer view's drop-down picks a copy and its rows take input.
#include <gtest/gtest.h>

#include "RecipeBookGlFixture.h"

#include <functional>
#include <string>
#include <vector>

#include "core/text/TxtRes.h"
#include "engine/device/DeviceManager.h"
#include "engine/texture/Texture.h"
#include "engine/view/CameraSetting.h"
#include "firm/FirmTables.h"
#include "firm/food/Recipe.h"
#include "firm/food/RecipeArray.h"
#include "firm/money/Group.h"
#include "firm/money/GroupArray.h"
#include "game/world/SupplRes.h"
#include "platform/gfx/Device.h"
#include "screens/food/Food.h"
#include "shell/input/Mouse.h"
#include "support/ScreenInput.h"
#include "system/Sys.h"
#include "ui/Font.h"
#include "view/city/CityView.h"

namespace {

class RecipeViewsGlTest : public screens_gl::RecipeBookGlTest {
  protected:
    void SetUp() override {
        RecipeBookGlTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        screen_input::reset_input();
        group_array.get(1)->add_supplier(int16_t(supplier_res.find_supplier("FARM")));
        record = int16_t(recipe_res.find_recipe("F2_1"));
        ASSERT_GT(record, 0);
        // The recipe and a copy: two entries of one course.
        recipe = recipe_array.add_recipe(record, 1, 0);
        copy = recipe_array.add_recipe(record, 1, 0);
        ASSERT_GT(copy, recipe);
    }
    static RecipeIn& book() { return recipe_menu_interface; }

    // Pass A, the plate, pass B, then the large view, as the city view
    // renders them.
    std::vector<uint32_t> draw_frame(bool with_large_view = true) {
        book().process();
        clear_frame();
        draw_2d([&](uint8_t layer) { book().draw(layer); });
        book().render_view();
        for (uint8_t layer : {1, 2, 4}) book().draw_top(layer);
        view_2d.render();
        if (with_large_view) book().render_ingredient_view();
        return frame();
    }
    void settle() {
        for (int n = 0; n < 200 && !(book().texture && book().texture->is_ready()); ++n) {
            draw_frame();
            sys.now += 10;
        }
        draw_frame();
    }
    // The three openers, each with the sense its plate turns under a drag.
    struct Viewer {
        const char* name;
        std::function<void(int16_t)> open;
        float sense;
    };
    static std::vector<Viewer> viewers() {
        return {{"script view", [](int16_t r) { book().show_script_view(r); }, 1.0f},
                {"offer view", [](int16_t r) { book().show_offer_view(r); }, -1.0f},
                {"ingredient view", [](int16_t) { book().show_ingredient_view(); }, 1.0f}};
    }
    void open(const Viewer& v) {
        screen_input::reset_input();
        v.open(record);
        book().select_recipe(recipe);
        settle();
    }
    // The left button held since a press at (x, y); the cursor at (cx, cy).
    static void hold(int x, int y, int cx, int cy) {
        mouse.tracks[0] = {int16_t(x), int16_t(y), 0, 0, 1, int32_t(sys.now - 300), 0};
        mouse.left_held = 1;
        mouse.held[0] = 1;
        mouse.x = cx;
        mouse.y = cy;
        mouse.event_type = int32_t(InputEventType::KeyRelease);
        mouse.is_mouse_event = 0;
    }
    // A click (press and release) at (x, y) as the frame's event.
    static void click(int x, int y) {
        mouse.x = x;
        mouse.y = y;
        mouse.left_held = 0;
        mouse.held[0] = 0;
        mouse.event_type = int32_t(InputEventType::LeftRelease);
        mouse.is_mouse_event = 1;
        mouse.tracks[0] = {x, y, x, y, 1, int32_t(sys.now - 10), int32_t(sys.now)};
    }
    // A toggle's press and then its release, each offered to the book.
    static int push(const Button& b) {
        const int16_t x = int16_t((b.x1 + b.x2) / 2), y = int16_t((b.y1 + b.y2) / 2);
        screen_input::left_press(x, y);
        mouse.held[0] = 1;
        int taken = book().detect();
        mouse.event_type = int32_t(InputEventType::LeftRelease);
        mouse.tracks[0].release_x = x;
        mouse.tracks[0].release_y = y;
        mouse.tracks[0].release_time = mouse.tracks[0].press_time + 10;
        mouse.held[0] = 0;
        taken |= book().detect();
        return taken;
    }
    static void set_heading(ModelPreview& v, float heading) {
        CameraSetting c = v.get_camera();
        c.heading = heading;
        v.set_camera(c);
    }

    int16_t record = 0, recipe = 0, copy = 0;
    const int bx = RecipeIn::book_x(), by = RecipeIn::book_y();
    // The small plate's area and its middle.
    const int px1 = bx + 128, py1 = by + 231, px2 = bx + 263, py2 = by + 345;
    const int mx = (px1 + px2) / 2, my = (py1 + py2) / 2;
};

TEST_F(RecipeViewsGlTest, ThePlateTurnsUnderADragAndTheOfferViewTurnsItTheOtherWay) {
    for (const Viewer& v : viewers()) {
        open(v);
        ASSERT_TRUE(book().has_plate_actors()) << v.name;
        set_heading(book().plate_view, 0);
        const float pitch = book().plate_view.get_camera().pitch;
        // 40 pixels left of the press: a tenth of a radian.
        hold(mx, my, mx - 40, my);
        EXPECT_EQ(book().detect(), 1) << v.name;
        EXPECT_NEAR(book().plate_view.get_camera().heading, v.sense * 0.1f, 1e-5f) << v.name;
        EXPECT_FLOAT_EQ(book().plate_view.get_camera().pitch, pitch) << v.name;
        // A press outside the plate turns nothing.
        set_heading(book().plate_view, 0);
        hold(px1 - 20, my, px1 - 60, my);
        book().detect();
        EXPECT_EQ(book().plate_view.get_camera().heading, 0.0f) << v.name;
        book().hide();
        book().reset();
    }
}

TEST_F(RecipeViewsGlTest, AClickOnThePlateOpensTheLargeViewWhichTurnsAndIsDrawnAfterThePasses) {
    for (const Viewer& v : viewers()) {
        open(v);
        ASSERT_TRUE(book().has_plate_actors()) << v.name;
        click(mx, my);
        book().detect();
        ASSERT_TRUE(book().preview_popup.is_open()) << v.name;

        // The large view's drag turns it the book's way in every mode.
        const int lx1 = (enginegl::width - 300) / 2 + 15, ly1 = (enginegl::height - 340) / 2 + 25;
        set_heading(book().preview_view, 0);
        hold(lx1 + 100, ly1 + 100, lx1 + 60, ly1 + 100);
        EXPECT_EQ(book().detect(), 1) << v.name;
        EXPECT_NEAR(book().preview_view.get_camera().heading, 0.1f, 1e-5f) << v.name;

        // Drawn after pass B: the frame differs inside the large view only.
        screen_input::reset_input();
        const std::vector<uint32_t> without = draw_frame(false), with = draw_frame(true);
        int changed_inside = 0, changed_outside = 0;
        for (int y = 0; y < enginegl::height; ++y)
            for (int x = 0; x < enginegl::width; ++x) {
                const size_t at = size_t(y) * enginegl::width + size_t(x);
                if ((without[at] & 0xFFFFFF) == (with[at] & 0xFFFFFF)) continue;
                const bool inside = x >= lx1 && x <= lx1 + 260 && y >= ly1 && y <= ly1 + 225;
                (inside ? changed_inside : changed_outside) += 1;
            }
        EXPECT_GT(changed_inside, 50) << v.name << ": the dish in the large view";
        EXPECT_EQ(changed_outside, 0) << v.name;
        book().preview_popup.close();
        book().hide();
        book().reset();
    }
}

TEST_F(RecipeViewsGlTest, TheOfferViewsDropDownPicksTheCopyAndItsRowsTakeInput) {
    open(viewers()[1]);
    ASSERT_EQ(book().selected_recipe, recipe);
    // The title opens the drop-down of the recipe and its copy.
    click(bx + 100, by + 60);
    EXPECT_EQ(book().detect(), 1);
    ASSERT_EQ(book().dropdown_open, 1);
    draw_frame();
    const CourseTab& tab = book().course_tabs[book().course_tab];
    ASSERT_EQ(tab.size(), 2);
    const Button* entry = nullptr;
    for (const auto& e : tab.entries)
        if (e->get_user_value() == copy) entry = e.get();
    ASSERT_NE(entry, nullptr);
    push(*entry);
    EXPECT_EQ(book().selected_recipe, copy) << "the entry picked";
    EXPECT_EQ(book().dropdown_open, 0);
    EXPECT_TRUE(book().has_plate_actors()) << "the copy's plate built";

    // The ingredient row's supplier button opens the supplier dialog.
    screen_input::reset_input();
    settle();
    ASSERT_FALSE(book().required_rows.empty());
    IngredientRow& row = *book().required_rows[0];
    ASSERT_TRUE(row.supplier_drawn) << "a supplier of the company sells tomatoes";
    EXPECT_EQ(push(row.supplier_button), 1);
    EXPECT_TRUE(supplier_panel.is_shown());
    supplier_panel.hide();

    // Confirm hands the copy to the offer dialog.
    screen_input::reset_input();
    settle();
    offer_favor_food_panel.recipe_id = 0;
    push(book().contest_button);
    EXPECT_EQ(offer_favor_food_panel.recipe_id, copy);
    EXPECT_EQ(book().get_flag(), 0);
}

}  // namespace
