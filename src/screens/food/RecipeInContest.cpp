// The recipe book over a cooking contest: the cooks screen hands it every
// event; while the recipe is chosen (stage 2) the confirm button makes the
// selected recipe the contest's and the two arrows step through the
// recipes of all five tabs; in the later stages the book is only looked at.
#include "firm/CookCont.h"
#include "firm/food/Recipe.h"
#include "firm/food/RecipeArray.h"
#include "screens/contest/CCcksIn.h"
#include "screens/food/Food.h"
#include "shell/input/Mouse.h"
#include "shell/input/MouseCursor.h"

namespace {

// The nearest tab from `from` in the direction with entries, wrapping.
int next_filled_tab(const CourseTab* tabs, int from, int direction) {
    for (int i = 1; i <= RecipeIn::course_count; ++i) {
        const int t = ((from + direction * i) % RecipeIn::course_count + RecipeIn::course_count) %
                      RecipeIn::course_count;
        if (tabs[t].size()) return t;
    }
    return from;
}

}  // namespace

int RecipeIn::detect_for_contest(CookCont& contest, int taken) {
    if (!flag) return taken;
    if (preview_popup.is_open()) {
        preview_popup.detect();
        drag_preview();
        return 1;
    }
    if (confirm_popup.is_open() || message_popup.is_open()) return taken;
    const int16_t bx = book_x(), by = book_y();
    if (dropdown_open && mouse.any_click(0)) {
        const auto& t = mouse.tracks[0];
        if (t.press_x < bx + 12 || t.press_x > bx + 268 || t.press_y < by + 80 || t.press_y > by + 393) {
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

    if (taken) {
        mouse_cursor.select_shape(
            has_plate_actors() && mouse.in_area(bx + 128, by + 231, bx + 263, by + 345) ? 7 : 1);
    } else {
        const bool was_open = preview_popup.is_open();
        if (detect_plate() || (!was_open && preview_popup.is_open())) taken = 1;
    }

    const bool choosing = contest.stage == CookCont::stage_choosing;
    if (!taken && contest_button.detect(0, 0, -1, 0, 0, 0) > 0) {
        taken = 1;
        const int32_t chosen = selected_recipe;
        hide();
        reset();
        if (choosing && is_live(chosen)) {
            if (contest.chosen_recipe != chosen) contest.get_chosen_ingredient_list().clear();
            contest.chosen_recipe = int16_t(chosen);
            CCcksIn& cooks = cook_cont_cs_panel;
            cooks.build_plate_preview(recipe_array.get(chosen)->record);
            cooks.recipe_index = 0;
            for (int n = 1; n <= cooks.get_recipe_count() && !cooks.recipe_index; ++n)
                if (cooks.get_recipe_entry(n) == chosen) cooks.recipe_index = int16_t(n);
        }
        return taken;
    }
    if (!taken && choosing) {
        int direction = 0;
        if (contest_left_button.detect(0, 0, -1, 0, 0, 0) > 0)
            direction = -1;
        else if (contest_right_button.detect(0, 0, -1, 0, 0, 0) > 0)
            direction = 1;
        if (direction && course_tab >= 0 && course_tab < course_count) {
            if (list_sel != 0) {
                const int32_t left = selected_recipe;
                const int size = course_tabs[course_tab].size();
                if (direction < 0 && list_sel >= 2) {
                    --list_sel;
                } else if (direction > 0 && list_sel < size) {
                    ++list_sel;
                } else {
                    for (auto& e : course_tabs[course_tab].entries) e->set_up();
                    course_tab = next_filled_tab(course_tabs, course_tab, direction);
                    set_tab_down(course_tab);
                    list_sel = int16_t(direction < 0 ? course_tabs[course_tab].size() : 1);
                }
                if (is_live(left)) recipe_array.get(left)->seen = 1;
                selected_recipe = get_list_recipe(list_sel);
                build_plate_preview();
            }
            CourseTab& t = course_tabs[course_tab];
            for (int n = t.size(); n >= 1; --n) {
                Button& e = *t.entries[size_t(n) - 1];
                if (e.get_user_value() == selected_recipe) {
                    e.set_down();
                    recipe_list_scroll.set_position(n);
                } else {
                    e.set_up();
                }
            }
            return 1;
        }
    }
    if (!taken && !choosing && close_button.detect(0, 0, -1, 0, 0, 0) > 0) {
        hide();
        reset();
        taken = 1;
    }
    return taken;
}
