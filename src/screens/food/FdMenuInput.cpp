// The food menu book's input: the cover styles, the discount, turning
// pages, the lines' prices, chefs and selection, deleting lines and the
// screens the book opens.
#include <algorithm>
#include <vector>

#include "core/text/TxtRes.h"
#include "core/values/Misc.h"
#include "firm/Firm.h"
#include "firm/food/FoodMenu.h"
#include "firm/food/FoodMenuArray.h"
#include "game/world/BeverageRes.h"
#include "screens/food/Food.h"
#include "screens/ingame/InGame.h"
#include "screens/staff/Staff.h"
#include "shell/input/Mouse.h"
#include "shell/window/DisplayMode.h"
#include "shell/window/Settings.h"
#include "system/Sys.h"
#include "ui/TextBox.h"

namespace {

FoodMenu* live_menu(int16_t id) {
    return id && !food_menu_array.is_deleted(id) ? food_menu_array.get(id) : nullptr;
}

void update_rating(const FoodMenu& menu) {
    if (Firm* firm = menu.get_firm()) firm->update_menu_rating();
}

bool over(const Button& b) {
    return b.is_created() && b.is_visible() && mouse.in_area(b.x1, b.y1, b.x2, b.y2);
}

// A push button's report, repeats included: 0 none, else 1 left or 2 right.
int repeating(Button& b, uint8_t right_button) {
    const int r = b.detect(0, 0, -1, right_button, 0, 1);
    return r < 0 ? -r : r;
}

bool clicked(Button& b) {
    return b.detect(0, 0, -1, 0, 0, 0) > 0;
}

float beverage_price(int16_t beverage) {
    return beverage >= 1 && beverage <= beverage_res.count() ? beverage_res.get(beverage)->price : 0.0f;
}

// A price stepped down stays above 0 or keeps its value.
float lowered(float price, float step) {
    const float p = Misc::round_cents(price - step);
    return p > 0 ? p : price;
}

}  // namespace

int FdMenuIn::page_target() const {
    for (int set = 1; set <= 2; ++set) {
        const MenuSection& s = sections[set1_section + set - 1];
        if (s.first_page >= 1 && current_page >= s.first_page && current_page <= s.last_page) return set;
    }
    return 0;
}

bool FdMenuIn::on_spread(const MenuLine& line) const {
    return current_page >= 1 && (line.page == current_page || line.page == current_page + 1);
}

void FdMenuIn::open_recipe_screen(int32_t recipe, uint8_t target) {
    reset_buttons();
    hide_sub_panels();
    close_book();
    hide_time = sys.now;
    Panel::hide();
    recipe_menu_interface.show_for_current_firm();
    recipe_menu_interface.set_flag(1);
    if (recipe) recipe_menu_interface.select_recipe(recipe);
    recipe_menu_interface.set_menu_target = target;
}

void FdMenuIn::open_beverage_panel(int8_t target) {
    reset_buttons();
    beverage_panel.mode = target;
    beverage_panel.show();
    follow_sub_panels();
}

void FdMenuIn::open_line_detail(const MenuLine& line) {
    FoodMenu* menu = live_menu(menu_id);
    if (!menu) return;
    const int n = line.row_button.get_user_value();
    switch (line.line_kind) {
        case MenuLine::dish:
            if (const FoodMenuDish* dish = menu->get_dish(n)) open_recipe_screen(dish->recipe_id, 0);
            return;
        case MenuLine::drink:
            open_beverage_panel(BeverIn::menu_drinks);
            return;
        default: {
            const int set = line.line_kind == MenuLine::set1_entry ? 1 : 2;
            const MenuSetEntry* entry = menu->get_set(set)->get_entry(n);
            if (!entry) return;
            if (entry->is_drink())
                open_beverage_panel(int8_t(set));
            else
                open_recipe_screen(entry->id, uint8_t(set));
        }
    }
}

void FdMenuIn::delete_selected_lines() {
    FoodMenu* menu = live_menu(menu_id);
    if (!menu) return;
    // The line's record is read before any removal renumbers the lists.
    struct Removal {
        int32_t kind, index;
        int16_t id, course;
    };
    std::vector<Removal> removals;
    for (int s = 1; s < section_count; ++s) {
        const auto& lines = sections[s].lines;
        for (auto it = lines.rbegin(); it != lines.rend(); ++it) {
            const MenuLine& line = **it;
            if (!on_spread(line) || !line.row_button.is_down()) continue;
            Removal r{line.line_kind, line.row_button.get_user_value(), 0, 0};
            if (r.kind == MenuLine::dish) {
                if (const FoodMenuDish* d = menu->get_dish(r.index)) r.id = d->recipe_id;
            } else if (r.kind == MenuLine::drink) {
                if (const FoodMenuDrink* d = menu->get_drink(r.index)) r.id = d->beverage;
            } else if (const MenuSetEntry* e =
                           menu->get_set(r.kind == MenuLine::set1_entry ? 1 : 2)->get_entry(r.index)) {
                r.id = e->id;
                r.course = e->course_kind;
            }
            if (r.id) removals.push_back(r);
            break;
        }
    }
    for (const Removal& r : removals) {
        if (r.kind == MenuLine::dish) {
            if (const int n = menu->find_dish(r.id)) menu->remove_dish(n, 0);
        } else if (r.kind == MenuLine::drink) {
            if (const int n = menu->find_drink(r.id)) menu->remove_drink(n, 0);
        } else {
            menu->remove_set_entry(r.kind == MenuLine::set1_entry ? 1 : 2, r.id, r.course, 0);
        }
    }
    const int16_t page = current_page;
    build_pages(menu_id);
    current_page = page;
    popup.close();
    if (current_page > page_count) current_page = page_count;
    if (current_page % 2 == 0) --current_page;
    if (current_page < 0) current_page = 0;
}

void FdMenuIn::step_line_price(const MenuLine& line, int sign, bool large) {
    FoodMenu* menu = live_menu(menu_id);
    if (!menu) return;
    const float step = large ? large_price_step : small_price_step;
    const int n = line.row_button.get_user_value();
    if (line.line_kind == MenuLine::dish) {
        FoodMenuDish* dish = menu->get_dish(n);
        if (!dish) return;
        dish->set_price(sign > 0 ? Misc::round_cents(dish->price + step) : lowered(dish->price, step));
    } else if (line.line_kind == MenuLine::drink) {
        FoodMenuDrink* drink = menu->get_drink(n);
        if (!drink) return;
        const float list = beverage_price(drink->beverage);
        if (sign > 0)
            drink->set_price(std::min(Misc::round_cents(drink->price + step), drink_price_max * list));
        else
            drink->set_price(std::max(lowered(drink->price, step), drink_price_min * list));
    } else {
        return;
    }
    update_rating(*menu);
}

void FdMenuIn::step_set_price(int set, int sign, bool large) {
    FoodMenu* menu = live_menu(menu_id);
    if (!menu) return;
    MenuSet* s = menu->get_set(set);
    const float step = large ? large_price_step : small_price_step;
    // Raising has no limit; a set menu is never priced at 0 or below.
    s->set_price(sign > 0 ? Misc::round_cents(s->get_price() + step) : lowered(s->get_price(), step));
}

void FdMenuIn::step_discount(int sign) {
    FoodMenu* menu = live_menu(menu_id);
    if (!menu) return;
    if (sign > 0)
        menu->discount = int16_t(std::min<int>(menu->discount + discount_step, discount_max));
    else if (menu->discount >= discount_step)
        menu->discount = int16_t(menu->discount - discount_step);
    else
        return;
    update_rating(*menu);
}

int FdMenuIn::detect_pages() {
    FoodMenu* menu = live_menu(menu_id);

    // 1. The delete confirmation keeps the input while it is open.
    if (popup.is_open()) {
        if (popup.detect() == PopUpWin::ok_clicked) delete_selected_lines();
        return 1;
    }

    // 2. The style arrows, wrapping.
    struct Arrow {
        Button* button;
        int16_t* style;
        int16_t FoodMenu::*stored;
        int16_t low, high, step;
    };
    const Arrow arrows[] = {
        {&title_prev_button, &title_style, &FoodMenu::title_style, 1, 4, -1},
        {&title_next_button, &title_style, &FoodMenu::title_style, 1, 4, 1},
        {&text_prev_button, &text_style, &FoodMenu::text_style, 1, 3, -1},
        {&text_next_button, &text_style, &FoodMenu::text_style, 1, 3, 1},
        {&back_prev_button, &back_style, &FoodMenu::background_style, 0, 9, -1},
        {&back_next_button, &back_style, &FoodMenu::background_style, 0, 9, 1},
    };
    for (const Arrow& a : arrows) {
        if (!clicked(*a.button)) continue;
        int16_t v = int16_t(*a.style + a.step);
        if (v < a.low) v = a.high;
        if (v > a.high) v = a.low;
        *a.style = v;
        if (menu) menu->*a.stored = v;
        if (a.style == &back_style) load_textures(back_style);
        return 1;
    }

    // 3. The style toggles open their arrows.
    struct Toggle {
        Button* button;
        Button *prev, *next;
    };
    const Toggle toggles[] = {{&title_button, &title_prev_button, &title_next_button},
                              {&text_button, &text_prev_button, &text_next_button},
                              {&back_button, &back_prev_button, &back_next_button}};
    for (const Toggle& t : toggles) {
        if (!clicked(*t.button)) continue;
        if (t.button->is_down()) {
            reset_buttons();
            t.button->set_down();
            t.prev->show();
            t.next->show();
        } else {
            for (Button* arrow : {t.prev, t.next})
                if (!over(*arrow)) arrow->hide();
        }
        return 1;
    }

    // 4 to 9: the strip's buttons and Esc.
    if (clicked(detail_button)) {
        if (!menu) return 0;
        for (int s = 1; s < section_count; ++s)
            for (auto& line : sections[s].lines)
                if (on_spread(*line) && line->row_button.is_down()) {
                    // Opening may close the book and free its lines.
                    open_line_detail(*line);
                    return 1;
                }
        return 1;
    }
    if (clicked(beverage_button)) {
        open_beverage_panel(int8_t(page_target()));
        return 1;
    }
    if (clicked(add_button)) {
        open_recipe_screen(0, uint8_t(page_target()));
        return 1;
    }
    if (clicked(delete_button)) {
        reset_buttons();
        popup.set_message(txt_recipe.recipe_fdmenuin_1());
        popup.open();
        return 1;
    }
    if (clicked(close_button)) {
        hide();
        bot_menu_bar.food_menu_button.set_up();
        return 1;
    }
    if (mouse.key_code == TextBox::key_escape) return 1;

    const bool animate = settings.food_menu_option != 0;
    const auto close_discount = [this] {
        discount_button.set_up();
        discount_up_button.hide();
        discount_down_button.hide();
    };

    // 10. The cover: opening it and the discount.
    if (current_page == 0) {
        if (!turn_kind && clicked(next_page_button)) {
            close_discount();
            if (animate) {
                set_turn_kind(4);
                start_page_turn();
            } else {
                current_page = 1;
            }
            return 1;
        }
        if (clicked(discount_button)) {
            if (discount_button.is_down()) {
                discount_up_button.show();
                discount_down_button.show();
            } else {
                discount_up_button.hide();
                discount_down_button.hide();
            }
            return 1;
        }
        if (repeating(discount_up_button, 0)) {
            step_discount(1);
            return 1;
        }
        if (repeating(discount_down_button, 0)) {
            step_discount(-1);
            return 1;
        }
    }

    // 11. Turning the spreads.
    if (current_page >= 1 && !turn_kind) {
        if (clicked(next_page_button)) {
            clear_selection();
            if (animate) {
                set_turn_kind(2);
                start_page_turn();
            } else {
                current_page = int16_t(current_page + 2);
            }
            return 1;
        }
        if (clicked(prev_page_button)) {
            clear_selection();
            if (current_page == 1) close_discount();
            if (animate) {
                set_turn_kind(current_page > 1 ? 1 : 3);
                start_page_turn();
            } else {
                current_page = int16_t(current_page > 1 ? current_page - 2 : 0);
            }
            return 1;
        }
    }

    // 12. The lines on the spread.
    for (int s = 1; s < section_count; ++s)
        for (auto& line : sections[s].lines) {
            if (!on_spread(*line)) continue;
            if (const int r = repeating(line->price_up_button, 1)) {
                step_line_price(*line, 1, r == 2);
                return 1;
            }
            if (const int r = repeating(line->price_down_button, 1)) {
                step_line_price(*line, -1, r == 2);
                return 1;
            }
            if (clicked(line->chef_button)) {
                reset_buttons();
                int dish = 0;
                if (line->line_kind == MenuLine::dish) {
                    dish = line->row_button.get_user_value();
                } else if (menu && line->line_kind != MenuLine::drink) {
                    const MenuSetEntry* e = menu->get_set(line->line_kind == MenuLine::set1_entry ? 1 : 2)
                                                ->get_entry(line->row_button.get_user_value());
                    if (e && !e->is_drink()) dish = menu->find_dish(e->id);
                }
                if (dish) chef_assignment_panel.show(int16_t(dish));
                follow_sub_panels();
                return 1;
            }
            if (over(line->chef_button) || over(line->price_up_button) || over(line->price_down_button))
                continue;
            if (line->row_button.detect(0, 0, -1, 0, 0, 0) <= 0) continue;
            clear_selection();
            line->row_button.set_down();
            if (line->row_button.detect_double_click(0)) open_line_detail(*line);
            return 1;
        }

    // 13. The set menus' prices.
    struct SetPrice {
        Button* button;
        int set, sign;
    };
    const SetPrice set_prices[] = {{&set1_price_up_button, 1, 1},
                                   {&set1_price_down_button, 1, -1},
                                   {&set2_price_up_button, 2, 1},
                                   {&set2_price_down_button, 2, -1}};
    for (const SetPrice& p : set_prices)
        if (const int r = repeating(*p.button, 1)) {
            step_set_price(p.set, p.sign, r == 2);
            return 1;
        }

    // 14. Double clicks on the course headers.
    if (current_page >= 1) {
        const int16_t cx = spine_x(), by = box_y();
        const bool in_left = mouse.double_click(cx - 248, by + 75, cx, by + 105, 0) != 0;
        const bool in_right = mouse.double_click(cx, by + 75, cx + 272, by + 105, 0) != 0;
        for (int s = 1; s <= 7 && (in_left || in_right); ++s) {
            const MenuSection& sec = sections[s];
            if (sec.first_page < 1) continue;
            const bool left = in_left && sec.first_page >= current_page && sec.last_page <= current_page + 1;
            const bool right = in_right && sec.first_page == current_page + 1;
            if (!left && !right) continue;
            if (s >= first_drink_section) {
                beverage_panel.show();
                follow_sub_panels();
                return 1;
            }
            reset_buttons();
            hide_sub_panels();
            close_book();
            hide_time = sys.now;
            Panel::hide();
            recipe_menu_interface.course_tab = s - 1;
            recipe_menu_interface.selected_recipe = -1;
            recipe_menu_interface.show_for_current_firm();
            recipe_menu_interface.set_flag(1);
            return 1;
        }
    }

    // 15. The right button deselects, except on the price buttons.
    if (mouse.any_press(1)) {
        bool on_price = over(set1_price_up_button) || over(set1_price_down_button) ||
                        over(set2_price_up_button) || over(set2_price_down_button);
        for (int s = 1; s <= 7 && !on_price; ++s)
            for (auto& line : sections[s].lines)
                if (on_spread(*line) && line->row_button.is_down() &&
                    (over(line->price_up_button) || over(line->price_down_button)))
                    on_price = true;
        if (!on_price) {
            reset_buttons();
            clear_selection();
        }
        return 1;
    }

    // 16. A double click is swallowed; everything else goes on.
    return mouse.double_click(0, 0, display_mode.width - 1, display_mode.height - 1, 0) ? 1 : 0;
}
