// The recipe book's five course lists: what they hold and in which order,
// the tab and recipe chosen on opening, the tabs, previous and next, and
// the drop-down under the recipe's name.
#include <algorithm>
#include <cstdio>
#include <cstring>

#include "firm/Firm.h"
#include "firm/FirmTables.h"
#include "firm/food/FoodMenu.h"
#include "firm/food/Recipe.h"
#include "firm/food/RecipeArray.h"
#include "game/Tutorial.h"
#include "screens/ListBarLook.h"
#include "screens/food/Food.h"
#include "screens/frontend/OpMenu.h"
#include "screens/report/ReportLook.h"
#include "shell/input/Mouse.h"
#include "system/Sys.h"
#include "ui/Font.h"
#include "ui/Help.h"
#include "ui/ImageSet.h"
#include "ui/View2D.h"
#include "view/city/CityView.h"

namespace {

using report_look::black;
using report_look::white;

const RecipeRecord* record_of(int32_t recipe) {
    if (!RecipeIn::is_live(recipe)) return nullptr;
    const int record = recipe_array.get(recipe)->record;
    return record >= 1 && record <= recipe_res.get_recipe_count() ? recipe_res.get_recipe(record) : nullptr;
}

}  // namespace

bool RecipeIn::is_live(int32_t recipe) {
    return recipe >= 1 && recipe <= recipe_array.size() && !recipe_array.is_deleted(recipe);
}

int RecipeIn::course_of(int32_t recipe) {
    const RecipeRecord* rec = record_of(recipe);
    return rec && rec->type >= 1 && rec->type <= course_count ? rec->type - 1 : -1;
}

int32_t RecipeIn::get_list_recipe(int32_t n) const {
    if (course_tab < 0 || course_tab >= course_count) return 0;
    const CourseTab& t = course_tabs[course_tab];
    return n >= 1 && n <= t.size() ? t.entries[size_t(n) - 1]->get_user_value() : 0;
}

// -- Building --

void RecipeIn::empty_lists() {
    for (CourseTab& t : course_tabs) {
        for (auto it = t.entries.rbegin(); it != t.entries.rend(); ++it) (*it)->deinit();
        t.entries.clear();
        t.entries.shrink_to_fit();
    }
}

void RecipeIn::add_entry(int32_t recipe) {
    const int tab = course_of(recipe);
    if (tab < 0) return;
    auto entry = std::make_unique<Button>();
    entry->create_rect(0, 0, 0, 0, draw_list_entry, 0, 0, 0, 1, 1);
    entry->set_user_value(recipe);
    course_tabs[tab].entries.push_back(std::move(entry));
}

bool RecipeIn::compare_list_entries(const std::unique_ptr<Button>& a, const std::unique_ptr<Button>& b) {
    const int32_t ra = a->get_user_value(), rb = b->get_user_value();
    const char* na = is_live(ra) ? recipe_array.get(ra)->name : "";
    const char* nb = is_live(rb) ? recipe_array.get(rb)->name : "";
    // strcmp compares the bytes as unsigned values.
    return std::strcmp(na, nb) < 0;
}

void RecipeIn::sort_lists() {
    // Stable, so that equal names keep the order of their record numbers.
    for (CourseTab& t : course_tabs)
        std::stable_sort(t.entries.begin(), t.entries.end(), compare_list_entries);
}

void RecipeIn::build_lists(int16_t cuisine, int16_t course, int16_t recipe_number, int16_t single_recipe,
                           int16_t min_hits, int16_t id_count, const int16_t* ids) {
    empty_lists();
    if (single_recipe) {
        if (is_live(single_recipe)) add_entry(single_recipe);
        return;
    }
    for (int r = 1; r <= recipe_array.size(); ++r) {
        const RecipeRecord* rec = record_of(r);
        if (!rec) continue;
        const Recipe& recipe = *recipe_array.get(r);
        if (recipe_number && recipe.record != recipe_number) continue;
        if (course && rec->type != course) continue;
        if (cuisine &&
            std::find(std::begin(rec->classes), std::end(rec->classes), cuisine) == std::end(rec->classes))
            continue;
        if (min_hits && id_count && ids) {
            int hits = 0;
            for (int i = 0; i < id_count; ++i)
                if (recipe.find_ingredient(ids[i])) ++hits;
            if (hits < min_hits) continue;
        }
        add_entry(r);
    }
    sort_lists();
}

void RecipeIn::build_menu_lists() {
    empty_lists();
    const Firm* firm = city_view.get_firm();
    const FoodMenu* menu = firm ? firm->get_food_menu() : nullptr;
    if (!menu) return;
    for (int n = 1; n <= menu->get_dish_count(); ++n) {
        const FoodMenuDish* dish = menu->get_dish(n);
        if (dish && is_live(dish->recipe_id)) add_entry(dish->recipe_id);
    }
    sort_lists();
}

// -- Selection --

void RecipeIn::set_tab_down(int tab) {
    for (int i = 0; i < course_count; ++i) {
        if (i == tab)
            course_tabs[i].tab_button.set_down();
        else
            course_tabs[i].tab_button.set_up();
    }
}

void RecipeIn::select_first(int tab) {
    CourseTab& t = course_tabs[tab];
    recipe_list_scroll.set_range(1, t.size(), 1);
    list_sel = 1;
    selected_recipe = t.entries[0]->get_user_value();
    t.entries[0]->set_down();
    build_plate_preview();
}

void RecipeIn::choose_tab() {
    const int own = course_of(selected_recipe);
    if (own >= 0) {
        for (const auto& e : course_tabs[own].entries)
            if (e->get_user_value() == selected_recipe) {
                select_recipe(selected_recipe);
                return;
            }
    }
    if (course_tab == -1 && course_tabs[main_course].size()) {
        course_tabs[main_course].tab_button.set_down();
        course_tab = main_course;
        select_first(main_course);
        return;
    }
    if (course_tab >= 0 && course_tab < course_count && course_tabs[course_tab].size()) {
        select_first(course_tab);
        set_tab_down(course_tab);
        return;
    }
    course_tab = course_tab < 0 || course_tab >= course_count - 1 ? 0 : course_tab + 1;
    int found = -1;
    for (int i = course_tab; i < course_count && found < 0; ++i)
        if (course_tabs[i].size()) found = i;
    for (int i = 0; i < course_count && found < 0; ++i)
        if (course_tabs[i].size()) found = i;
    if (found < 0) return;
    course_tab = found;
    select_first(found);
    set_tab_down(found);
}

void RecipeIn::select_recipe(int32_t recipe) {
    const int tab = course_of(recipe);
    if (tab < 0) return;
    selected_recipe = recipe;
    course_tab = tab;
    CourseTab& t = course_tabs[tab];
    for (int n = t.size(); n >= 1; --n) {
        Button& e = *t.entries[size_t(n) - 1];
        if (e.get_user_value() == recipe) {
            e.set_down();
            list_sel = int16_t(n);
        } else {
            e.set_up();
        }
    }
    set_tab_down(tab);
    build_plate_preview();
}

void RecipeIn::press_tab(int tab) {
    if (tab < 0 || tab >= course_count) return;
    if (course_tab >= 0 && course_tab < course_count) {
        const int32_t left = get_list_recipe(list_sel);
        if (list_sel && is_live(left)) remembered_recipe[course_tab] = int16_t(left);
        for (auto& e : course_tabs[course_tab].entries) e->set_up();
    }
    course_tab = tab;
    set_tab_down(tab);
    remove_dish_and_plate();
    selected_recipe = 0;
    CourseTab& t = course_tabs[tab];
    if (!t.size()) return;
    for (int n = t.size(); n >= 1; --n) {
        Button& e = *t.entries[size_t(n) - 1];
        const int32_t r = e.get_user_value();
        if (r == remembered_recipe[tab] && is_live(r)) {
            e.set_down();
            list_sel = int16_t(n);
            selected_recipe = r;
            recipe_list_scroll.set_range(1, t.size(), list_sel);
            build_plate_preview();
            return;
        }
    }
    select_first(tab);
}

void RecipeIn::step_recipe(int delta) {
    if (course_tab < 0 || course_tab >= course_count) return;
    CourseTab& t = course_tabs[course_tab];
    if (list_sel && t.size()) {
        const int32_t left = get_list_recipe(list_sel);
        int n = list_sel + delta;
        if (n < 1) n = t.size();
        if (n > t.size()) n = 1;
        list_sel = int16_t(n);
        if (is_live(left)) recipe_array.get(left)->seen = 1;
        selected_recipe = get_list_recipe(list_sel);
        build_plate_preview();
    }
    for (int n = t.size(); n >= 1; --n) {
        Button& e = *t.entries[size_t(n) - 1];
        if (e.get_user_value() == selected_recipe) {
            e.set_down();
            recipe_list_scroll.set_position(n);
        } else {
            e.set_up();
        }
    }
}

// -- Drop-down --

void RecipeIn::toggle_dropdown() {
    if (course_tab < 0 || course_tab >= course_count) return;
    CourseTab& t = course_tabs[course_tab];
    if (dropdown_open)
        for (auto& e : t.entries) e->set_up();
    if (t.size() <= 1) return;
    dropdown_open = uint8_t(!dropdown_open);
    if (!dropdown_open)
        dropdown_close_time = sys.now;
    else
        recipe_list_scroll.set_range(1, t.size(), list_sel ? list_sel : 1);
}

void RecipeIn::close_dropdown() {
    dropdown_open = 0;
    dropdown_close_time = sys.now;
}

void RecipeIn::draw_dropdown(uint8_t layer) {
    if (tutorial_gate()) return;
    if (course_tab < 0 || course_tab >= course_count) return;
    const int16_t bx = book_x(), by = book_y();
    const int first = recipe_list_scroll.get_position();
    if (layer & 1) {
        view_2d.draw_image(int16_t(bx + 12), int16_t(by + 80), "dropdtop", image_set, white);
        view_2d.draw_image(int16_t(bx + 12), int16_t(by + 96), "dropd1px", image_set, white, 0, 0, 0, -1, -1,
                           -1, -1, 0, -1, int16_t(by + 384));
        view_2d.draw_image(int16_t(bx + 12), int16_t(by + 385), "dropdbot", image_set, white);
        for (int k = 1; k <= dropdown_rows; ++k)
            view_2d.draw_image(int16_t(bx + 16), int16_t(by + 96 + dropdown_row_height * (k - 1)),
                               (k + first) % 2 == 0 ? "dropdbo1" : "dropdbo2", image_set, white);
    }
    CourseTab& t = course_tabs[course_tab];
    const int last = std::min(first + dropdown_rows - 1, t.size());
    for (int e = std::max(first, 1); e <= last; ++e) {
        Button& entry = *t.entries[size_t(e) - 1];
        const int16_t y = int16_t(by + 96 + dropdown_row_height * (e - first));
        entry.move(int16_t(bx + 16), y, int16_t(bx + 250), int16_t(y + 47), 0);
        entry.draw(layer);
    }
    recipe_list_scroll.draw(layer);
    help.set_item(int16_t(bx + 12), int16_t(by + 80), int16_t(bx + 268), int16_t(by + 393), "");
}

int RecipeIn::detect_dropdown() {
    if (tutorial_gate()) return 0;
    if (recipe_list_scroll.detect()) return 1;
    if (course_tab >= 0 && course_tab < course_count) {
        CourseTab& t = course_tabs[course_tab];
        const int first = recipe_list_scroll.get_position();
        const int last = std::min(first + dropdown_rows - 1, t.size());
        for (int n = std::max(first, 1); n <= last; ++n) {
            if (t.entries[size_t(n) - 1]->detect(0, 0, -1, 0, 1, 0) <= 0) continue;
            for (int k = 1; k <= t.size(); ++k)
                if (k == n)
                    t.entries[size_t(k) - 1]->set_down();
                else
                    t.entries[size_t(k) - 1]->set_up();
            list_sel = int16_t(n);
            if (is_live(selected_recipe)) recipe_array.get(selected_recipe)->seen = 1;
            selected_recipe = get_list_recipe(n);
            build_plate_preview();
            close_dropdown();
            return 1;
        }
    }
    return mouse.double_click(0, 0, 0x7fff, 0x7fff, 0) ? 1 : 0;
}

// -- Entries and scroll bars --

int RecipeIn::draw_list_entry(Button* entry, uint8_t layer) {
    const int32_t recipe = entry->get_user_value();
    const RecipeRecord* rec = record_of(recipe);
    if (!rec) return 1;
    const Recipe& r = *recipe_array.get(recipe);
    const RecipeIn& book = recipe_menu_interface;
    const int x1 = entry->x1, y1 = entry->y1;
    if (layer & 1) {
        if (entry->is_down())
            view_2d.draw_image(int16_t(x1), int16_t(y1), "dropdbod", book.image_set, white);
        else if (mouse.in_area(entry->x1, entry->y1, entry->x2, entry->y2))
            view_2d.draw_image(int16_t(x1), int16_t(y1), "dropdboh", book.image_set, white);
        view_2d.draw_image(int16_t(x1 + 4), int16_t(y1 + 4), rec->code, book.preview_image_set, white, 0, 0,
                           0, -1, -1, -1, -1, 0, int16_t(x1 + 52), int16_t(y1 + 44));
        const float v = r.get_star_rating(0, 0, 0);
        int w = int(v);
        const bool half = float(w) < v;
        int x = x1 + 128;
        for (int k = 0; k < 5; ++k) {
            if (w > 0)
                view_2d.draw_image(int16_t(x), int16_t(y1 + 33), "starall", book.image_set, white);
            else if (w == 0 && half)
                view_2d.draw_image(int16_t(x), int16_t(y1 + 33), "starhalf", book.image_set, white);
            x += 9;
            --w;
        }
        static const char* const flags[] = {nullptr, "american", "french", "italian"};
        for (int c = 0; c < RecipeRecord::class_slots; ++c) {
            const int16_t cuisine = rec->classes[c];
            if (cuisine >= 1 && cuisine <= 3)
                view_2d.draw_image(int16_t(x1 + 57 + 20 * c), int16_t(y1 + 28), flags[cuisine],
                                   book.image_set, white);
        }
    }
    if (layer & 4) {
        font_verdana.draw_text_wrapped(x1 + 60, y1 + 4, x1 + 228, y1 + 32, r.name, black);
        font_verdana.draw_text_right(x1 + 230, y1 + 33, rank_text(recipe), black);
    }
    return 1;
}

int RecipeIn::draw_scroll_bar(ScrollBar* bar, uint8_t layer) {
    if (!(layer & 1)) return 0;
    const ImageSet* set = recipe_menu_interface.image_set;
    const int16_t bx1 = bar->x1, by1 = bar->y1, bx2 = bar->x2, by2 = bar->y2;
    auto draw = list_bar_look::draw_on_layer;
    draw(bx1, by1, "vback_tp", set, bx2, -1);
    draw(bx1, int16_t(by1 + 5), "vback_ct", set, bx2, int16_t(by2 - 5));
    draw(bx1, int16_t(by2 - 4), "vback_bt", set, bx2, -1);
    const char* state = bar->is_dragging() ? "dn" : mouse.in_area(bx1, by1, bx2, by2) ? "hl" : "up";
    char top[16], centre[16], bottom[16];
    std::snprintf(top, sizeof top, "vb_tp_%s", state);
    std::snprintf(centre, sizeof centre, "vb_ct_%s", state);
    std::snprintf(bottom, sizeof bottom, "vb_bt_%s", state);
    const int s = bar->get_thumb_start(), e = bar->get_thumb_end();
    const int16_t x = int16_t(bx1 - 1);
    if (e - s < list_bar_look::short_thumb) {
        const int m = list_bar_look::short_thumb_middle(by1, by2, s, e);
        draw(x, int16_t(m - 9), top, set, -1, -1);
        draw(x, int16_t(m), bottom, set, -1, -1);
    } else {
        draw(x, int16_t(s), top, set, -1, -1);
        draw(x, int16_t(s + 9), centre, set, -1, int16_t(e - 7));
        draw(x, int16_t(e - 7), bottom, set, -1, -1);
    }
    return 1;
}
