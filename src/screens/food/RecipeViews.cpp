// The recipe book's viewer modes: opened by a script, by the offer dialog
// on a customer's wanted recipe, and by the buy-ingredients panel.
#include "firm/FirmTables.h"
#include "screens/food/Food.h"
#include "shell/input/Mouse.h"
#include "system/Sys.h"
#include "ui/TextBox.h"

namespace {

bool esc_pressed() {
    return mouse.event_type == int32_t(InputEventType::KeyPress) && mouse.key_code == TextBox::key_escape;
}

}  // namespace

void RecipeIn::open_viewer(uint8_t RecipeIn::*mode, int16_t recipe_record) {
    script_view = offer_view = ingredient_view = contest_view = 0;
    this->*mode = 1;
    for (Button* b : {&duplicate_button, &add_to_menu_button, &open_food_menu_button, &all_recipes_button,
                      &menu_recipes_button, &contest_left_button, &contest_right_button})
        b->hide();
    contest_button.show();
    clear_state();
    show(0, 0, recipe_record, 0, 0, 0, nullptr);
    if (mode != &RecipeIn::ingredient_view) {
        const RecipeRecord* rec = recipe_record >= 1 && recipe_record <= recipe_res.get_recipe_count()
                                      ? recipe_res.get_recipe(recipe_record)
                                      : nullptr;
        for (int i = 0; i < course_count; ++i) {
            if (rec && rec->type - 1 == i)
                course_tabs[i].tab_button.enable();
            else
                course_tabs[i].tab_button.disable();
        }
    }
    set_flag(1);
}

void RecipeIn::show_script_view(int16_t recipe_record) {
    open_viewer(&RecipeIn::script_view, recipe_record);
    contest_button.set_help_key("ccView");
}

void RecipeIn::show_offer_view(int16_t recipe_record) {
    open_viewer(&RecipeIn::offer_view, recipe_record);
}

void RecipeIn::show_ingredient_view() {
    open_viewer(&RecipeIn::ingredient_view, 0);
}

int RecipeIn::detect_script_view() {
    if (preview_popup.is_open()) return detect_viewer_popup();
    if (contest_button.detect(0, 0, -1, 0, 0, 0) > 0 || close_button.detect(0, 0, -1, 0, 0, 0) > 0) {
        hide();
        reset();
        return 1;
    }
    if (detect_plate()) return 1;
    return mouse.double_click(0, 0, 32767, 32767, 0) ? 1 : 0;
}

int RecipeIn::detect_offer_view() {
    if (supplier_panel.is_shown()) return supplier_panel.detect(0);
    if (preview_popup.is_open()) return detect_viewer_popup();
    if (close_button.detect(0, 0, -1, 0, 0, 0) > 0) {
        hide();
        reset();
        return 1;
    }
    if (esc_pressed()) {
        hide();
        reset();
        return 1;
    }
    for (int i = 0; i < course_count; ++i)
        if (course_tabs[i].tab_button.detect(0, 0, -1, 0, 1, 0) > 0) {
            press_tab(i);
            return 1;
        }
    const int16_t bx = book_x(), by = book_y();
    if (dropdown_open) {
        const auto& t = mouse.tracks[0];
        const bool press_inside =
            t.press_x >= bx + 12 && t.press_x <= bx + 268 && t.press_y >= by + 80 && t.press_y <= by + 393;
        if (mouse.any_click(0) && !press_inside) {
            close_dropdown();
            return 1;
        }
    }
    if (!is_live(selected_recipe)) return 0;
    if (mouse.click_in_area(bx + 34, by + 42, bx + 248, by + 88, 0)) {
        toggle_dropdown();
        return 1;
    }
    if (dropdown_open) return detect_dropdown();
    if (previous_recipe_button.detect(0, 0, -1, 0, 0, 0) > 0) {
        step_recipe(-1);
        return 1;
    }
    if (next_recipe_button.detect(0, 0, -1, 0, 0, 0) > 0) {
        step_recipe(1);
        return 1;
    }
    if (contest_button.detect(0, 0, -1, 0, 0, 0) > 0) {
        offer_favor_food_panel.recipe_id = int16_t(selected_recipe);
        hide();
        reset();
        return 1;
    }
    if (detect_ingredients()) return 1;
    // This view turns the plate against the drag.
    if (detect_plate(-1.0f)) return 1;
    return mouse.double_click(0, 0, 32767, 32767, 0) ? 1 : 0;
}
