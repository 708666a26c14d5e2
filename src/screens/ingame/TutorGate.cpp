// The tutorial window's input gate (the controls that stay usable whatever
// the step) and its pointers at the interior panel's buttons.
#include <algorithm>
#include <initializer_list>

#include "game/Tutorial.h"
#include "interior/InteriorTables.h"
#include "screens/design/Design.h"
#include "screens/food/Food.h"
#include "screens/frontend/FrontEnd.h"
#include "screens/ingame/BotBar.h"
#include "screens/ingame/InGame.h"
#include "screens/ingame/TutorIn.h"
#include "screens/ingame/TutorLessons.h"
#include "screens/report/Report.h"
#include "screens/staff/Staff.h"
#include "shell/input/Mouse.h"
#include "shell/window/DisplayMode.h"
#include "system/Sys.h"
#include "view/city/CityView.h"

using tutor_lessons::inside;
using tutor_lessons::over;

namespace {

enum Verdict { let_through, refuse, no_rule };

bool over_panel(const Panel& p) {
    return p.is_visible() && inside(p.x1, p.y1, p.x2, p.y2);
}

template <class Box>
bool over_open(const Box& b) {
    return b.is_open() && inside(b.x1, b.y1, b.x2, b.y2);
}

bool over_any(std::initializer_list<const Button*> buttons) {
    return std::any_of(buttons.begin(), buttons.end(), [](const Button* b) { return over(*b); });
}

bool over_value(const std::deque<Button>& list, std::initializer_list<int32_t> values) {
    for (const Button& b : list)
        if (over(b) && std::find(values.begin(), values.end(), b.get_user_value()) != values.end())
            return true;
    return false;
}

bool over_item_not(int32_t value) {
    for (const Button& b : interior_panel.item_buttons)
        if (over(b) && b.get_user_value() != value) return true;
    return false;
}

const Button& bar(int n) {
    return bot_menu_bar.button(n);
}

// Inside a restaurant: the interior panel's own rules.
Verdict interior_rules(int lesson, int step) {
    InterIn& p = interior_panel;
    if (over_any({&bar(BotBar::bt_interior), &bar(BotBar::bt_option)})) return let_through;
    if (!p.is_visible()) return no_rule;
    if (inside(p.x1, p.y1, p.x2, p.y2)) {
        bool any_item = false;
        for (const Button& b : p.item_buttons) any_item = any_item || over(b);
        if (lesson == 1 && step == 13 && any_item) return refuse;
        if (lesson == 1 && step >= 14 && step <= 17 && over_value(p.group_buttons, {14, 15})) return refuse;
        if (lesson == 2 && step == 6 && over(p.delete_item_button)) return let_through;
        if (lesson == 6 && step <= 4 && over_item_not(3)) return refuse;
        if (lesson == 6 && step <= 4 && over(p.add_room_button)) return refuse;
        if (lesson == 6 && step <= 7 && over(p.delete_room_button)) return refuse;
        if ((lesson == 1 || lesson == 2) && over_value(p.category_buttons, {1, 4})) return refuse;
        return let_through;
    }
    if (over_any({&p.delete_item_button, &p.delete_room_button})) return refuse;
    return no_rule;
}

Verdict menu_rules() {
    if (option_menu.is_visible()) {
        if (over_panel(option_menu)) return let_through;
        for (const PopUpWin* w :
             {&option_menu.main_menu_confirm, &option_menu.quit_confirm, &option_menu.restart_confirm,
              &option_menu.retry_choice, &option_menu.skip_confirm})
            if (over_open(*w)) return let_through;
        return no_rule;
    }
    if (game_option_menu.is_shown()) {
        if (over_panel(game_option_menu) || over_open(game_option_menu.get_popup()) ||
            over_open(game_option_menu.get_input_box()))
            return let_through;
    }
    return no_rule;
}

// From lesson 2 on: the food menu, the recipe book and their panels.
Verdict food_rules(int lesson, int step, bool city_shown) {
    if (city_shown && over_any({&bar(BotBar::bt_recipe), &bar(BotBar::bt_food_menu)})) return let_through;
    const RecipeIn& r = recipe_menu_interface;
    if (r.is_shown()) {
        if (lesson == 2 && step == 2 &&
            over_any({&r.course_tabs[0].tab_button, &r.course_tabs[1].tab_button,
                      &r.course_tabs[2].tab_button, &r.course_tabs[3].tab_button,
                      &r.course_tabs[4].tab_button}))
            return refuse;
        if (lesson == 2 && step == 7 &&
            over_any({&r.duplicate_button, &r.open_food_menu_button, &r.all_recipes_button,
                      &r.menu_recipes_button}))
            return refuse;
        // Lesson 5 decides on the contest button itself at step 7: only the
        // casserole may be chosen.
        if (lesson == 5 && (step == 6 || step == 7) && over(r.contest_button)) return refuse;
        if (inside(r.x1, r.y1, r.x2, r.y2)) return let_through;
    }
    const FdMenuIn& m = food_menu_interface;
    if (m.is_shown()) {
        if (lesson == 2 && step == 1) {
            if (over(m.add_button)) return let_through;
            if (over(m.close_button)) return refuse;
            if (inside(m.strip_rect[0], m.strip_rect[1], m.strip_rect[2], m.strip_rect[3])) return refuse;
        }
        if (inside(m.strip_rect[0], m.strip_rect[1], m.strip_rect[2], m.strip_rect[3]) ||
            inside(m.book_rect[0], m.book_rect[1], m.book_rect[2], m.book_rect[3]) ||
            over_any({&m.next_page_button, &m.prev_page_button}))
            return let_through;
    }
    if (over_panel(beverage_panel) || over_panel(supplier_panel)) return let_through;
    return no_rule;
}

// From lesson 3 on: the restaurant, staff, customer and report screens.
Verdict business_rules(int lesson, int step, bool city_shown) {
    if (city_shown) {
        if (over_any({&bar(BotBar::bt_rest_panel), &bar(BotBar::bt_customer), &bar(BotBar::bt_chef),
                      &bar(BotBar::bt_report)}))
            return let_through;
        if (over_any({&bar(BotBar::bt_play), &bar(BotBar::bt_stop)}) && !(lesson == 6 && step == 25))
            return let_through;
    }
    if (over_panel(restaurant_panel)) return let_through;
    if (customer_panel.is_visible() && inside(8, 32, 240, customer_panel.y2)) return let_through;
    // The staff screen's notice boxes (a hire, a firing) lie over the view
    // and take every event until closed.
    if (over_panel(chef_panel) || (chef_panel.is_visible() &&
                                   (over_open(chef_panel.popup_notice) || over_open(chef_panel.popup_fired))))
        return let_through;
    // Lesson 3 keeps to the report book and the goals.
    if (lesson == 3 && report_panel.is_visible() &&
        over_any({&report_panel.page_buttons[Report::management_page],
                  &report_panel.page_buttons[Report::list_page]}))
        return refuse;
    if (over_panel(report_panel)) return let_through;
    return no_rule;
}

}  // namespace

int TutorIn::is_input_permitted() const {
    const int lesson = tutorial.get_lesson(), step = tutorial.get_step_no();
    const bool city_shown = sys.view_mode == view_modes::city;
    const int mode = city_view.city_mode;
    if (lesson == 6 && step >= 11 && step <= 16 && mouse.y >= bot_menu_bar.y1 &&
        !over(bar(BotBar::bt_option)))
        return 0;
    if (city_shown && mode <= 0 && over(bar(BotBar::bt_option))) return 1;
    if (city_shown && mode >= 1 && mode <= 9)
        if (const Verdict v = interior_rules(lesson, step); v != no_rule) return v == let_through;
    if (const Verdict v = menu_rules(); v != no_rule) return v == let_through;
    if (lesson >= 2)
        if (const Verdict v = food_rules(lesson, step, city_shown); v != no_rule) return v == let_through;
    if (lesson >= 3)
        if (const Verdict v = business_rules(lesson, step, city_shown); v != no_rule) return v == let_through;
    return 0;
}

// ---- Interior pointers ----

void TutorIn::mark_interior_group(int category, int group) {
    const InterIn& p = interior_panel;
    if (!p.is_visible()) return;
    const Button* selected = p.selected_category_button();
    if (selected && selected->get_user_value() == category) {
        for (auto b = p.group_buttons.rbegin(); b != p.group_buttons.rend(); ++b)
            if (b->get_user_value() == group) {
                mark_rect(b->x1, b->y1, b->x2, b->y2);
                return;
            }
        return;
    }
    for (const Button& b : p.category_buttons)
        if (b.get_user_value() == category) mark_rect(b.x1, b.y1, b.x2, b.y2);
}

void TutorIn::mark_interior_item(int category, int group, int key) {
    const InterIn& p = interior_panel;
    if (!p.is_visible()) return;
    const Button* cat = p.selected_category_button();
    const Button* grp = p.selected_group_button();
    const bool other_group = (!grp || grp->get_user_value() != group) && p.group_buttons.size() > 1;
    if (!cat || cat->get_user_value() != category || other_group) {
        mark_interior_group(category, group);
        return;
    }
    const int per_page = display_mode.interior_panel_columns * display_mode.interior_panel_rows;
    const int first = std::max(0, p.first_item);
    const int last = std::min(first + per_page, int(p.item_buttons.size()));
    for (int n = first; n < last; ++n) {
        const Button& b = p.item_buttons[size_t(n)];
        const int32_t value = b.get_user_value();
        bool match;
        if (category == 4) {
            match = group == 18 && value == key;
        } else {
            const ItemInfo* item =
                value >= 1 && value <= item_res.get_count() ? item_res.get_item(value) : nullptr;
            match = item && item->item_type == key;
        }
        if (match) {
            mark_rect(b.x1, b.y1, b.x2, b.y2);
            return;
        }
    }
}
