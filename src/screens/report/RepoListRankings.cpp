// The list page's star chefs and popular dishes: the first entries of the
// popularity rankings, a selected one's contest awards beside them.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "core/text/TxtRes.h"
#include "core/values/Misc.h"
#include "firm/Firm.h"
#include "firm/FirmTables.h"
#include "firm/food/Recipe.h"
#include "game/PopRank.h"
#include "game/characters/CookContNameRes.h"
#include "game/characters/StaffRes.h"
#include "screens/report/RepoList.h"
#include "screens/report/Report.h"
#include "screens/staff/Cust4Sel.h"
#include "ui/Font.h"
#include "ui/Help.h"
#include "ui/View2D.h"
#include "unit/people/UnitChef.h"

namespace {

using report_look::black;
using report_look::draw_cut_image;
using report_look::white;

// The cuisine flag of a restaurant: French 1, Italian 4, American 0, 2, 3.
const char* cuisine_flag(const Firm* f) {
    switch (f ? f->get_cuisine() : -1) {
        case 1:
            return "french";
        case 4:
            return "italian";
        case 0:
        case 2:
        case 3:
            return "usa";
        default:
            return nullptr;
    }
}

// Entry n of the chef ranking: the hired chef (null when not hired), and
// the staff record.
struct ChefEntry {
    UnitChef* chef = nullptr;
    const StaffRecord* record = nullptr;
};
ChefEntry chef_entry(int n) {
    ChefEntry e;
    const int16_t r = pop_rank.get_chef_entry(n);
    e.record = r >= 1 && r <= staff_res.get_record_count() ? staff_res.get_staff_info(r) : nullptr;
    e.chef = pop_rank.get_chef(n);
    return e;
}

const char* award_picture(const char* text) {
    switch (RepoList::award_class(text)) {
        case 1:
            return "medal";
        case 2:
            return "plaque";
        case 3:
            return "trophy";
        default:
            return nullptr;
    }
}

const char* recipe_picture(const Recipe& r) {
    const RecipeRecord* rec = r.record >= 1 && r.record <= recipe_res.get_recipe_count()
                                  ? recipe_res.get_recipe(r.record)
                                  : nullptr;
    return rec ? rec->dish_picture : nullptr;
}

}  // namespace

int RepoList::award_class(const char* text) {
    if (!text) return 0;
    for (int n = 1; n <= cook_cont_name_res.count(); ++n) {
        const CookContNameRecord* c = cook_cont_name_res.get(n);
        if (!c || !c->name[0] || !std::strstr(text, c->name)) continue;
        return c->award >= 1 && c->award <= 3 ? int(c->award) : 0;
    }
    return 0;
}

// -- Lists --

namespace {

void rebuild_buttons(std::vector<std::unique_ptr<Button>>& buttons, int count, int16_t x, int16_t y,
                     const ImageSet* set, const char* stem) {
    for (auto& b : buttons) b->deinit();
    buttons.clear();
    const std::string s = stem;
    for (int i = 1; i <= count; ++i) {
        auto b = std::make_unique<Button>();
        b->create(x, y, set, (s + (i % 2 ? "Da" : "Li")).c_str(), (s + "D").c_str(), (s + "O").c_str(),
                  nullptr, 0, 0, 0, 1, 1, 0, 0, 0);
        buttons.push_back(std::move(b));
    }
}

}  // namespace

void RepoList::build_chef_list() {
    const int n = std::min(pop_rank.get_chef_count(), int(max_chefs));
    rebuild_buttons(chef_buttons, n, int16_t(Report::origin_x() + 80), int16_t(Report::origin_y() + 104),
                    image_set, "chflst");
    left_bar.set_range(0, n >= 3 ? n - 2 : 0, 0);
    selected_chef = 0;
}

void RepoList::build_food_list() {
    const int n = std::min(pop_rank.get_recipe_count(), int(max_dishes));
    rebuild_buttons(dish_buttons, n, int16_t(Report::origin_x() + 80), int16_t(Report::origin_y() + 120),
                    image_set, "fdlst");
    left_bar.set_range(0, n >= 15 ? n - 14 : 0, 0);
    selected_dish = 0;
}

// -- Star chefs --

void RepoList::draw_chef_images() {
    const int x0 = Report::origin_x(), y0 = Report::origin_y();
    left_bar.draw(7);
    right_bar.draw(7);
    view_2d.draw_nine_part_frame(int16_t(x0 + 336), int16_t(y0 + 104), int16_t(x0 + 592), int16_t(y0 + 368),
                                 "achieve", image_set, white);
    const int p = left_bar.get_position();
    for (int i = 1; i <= int(chef_buttons.size()); ++i) {
        Button& b = *chef_buttons[size_t(i) - 1];
        const int y1 = y0 + 16 + 88 * (i - p);
        b.move(b.x1, int16_t(y1), b.x2, int16_t(y1 + (b.y2 - b.y1)), 0);
        if (y1 < y0 + 104 || y1 >= y0 + 368) {
            b.disable();
            continue;
        }
        b.enable();
        b.draw(7);
        const ChefEntry e = chef_entry(i);
        char face[32];
        const bool has_face = e.chef ? Cust4Sel::portrait_name(*e.chef, face, sizeof face)
                                     : e.record && Cust4Sel::portrait_name_of(
                                                       e.record->head == 0 ? e.record->model : int16_t(0),
                                                       e.record->head, face, sizeof face);
        if (has_face) view_2d.draw_image(int16_t(x0 + 88), int16_t(y1 + 8), face, face_set, white);
        const int fame = pop_rank.get_chef_reputation(i);
        draw_cut_image(int16_t(x0 + 224), int16_t(y1 + 33), "guage", image_set, 79 * fame / 100, 8);
        if (e.chef)
            if (const char* flag = cuisine_flag(e.chef->get_firm()))
                view_2d.draw_image(int16_t(x0 + 207), int16_t(y1 + 41), flag, image_set, white);
    }
    const ChefEntry e = selected_chef >= 1 && selected_chef <= int(chef_buttons.size())
                            ? chef_entry(selected_chef)
                            : ChefEntry{};
    if (!e.chef) return;
    const int q = right_bar.get_position();
    for (int j = 1; j <= e.chef->get_title_count(); ++j) {
        const int s = j - 1 - q;
        const char* text = e.chef->get_title(j);
        if (s < 0 || s >= chef_award_slots || !text) continue;
        const int16_t y = int16_t(y0 + 109 + 88 * s);
        view_2d.draw_image(int16_t(x0 + 341), y, "preview", image_set, white);
        if (const char* picture = award_picture(text))
            view_2d.draw_image(int16_t(x0 + 341), y, picture, image_set, white);
        view_2d.draw_line(int16_t(x0 + 341), int16_t(y0 + 184 + 88 * s), int16_t(x0 + 589),
                          int16_t(y0 + 184 + 88 * s), white, white);
    }
}

void RepoList::draw_chef_texts() {
    if (!font_verdana.is_loaded()) return;
    const int x0 = Report::origin_x(), y0 = Report::origin_y();
    Font& f = font_verdana;
    f.draw_text(x0 + 72, y0 + 74, txt_basic.basic_report_22(), black);
    f.draw_text(x0 + 414, y0 + 86, txt_basic.basic_report_2(), white);
    const int p = left_bar.get_position();
    for (int i = 1; i <= int(chef_buttons.size()); ++i) {
        const int y1 = y0 + 16 + 88 * (i - p);
        if (y1 < y0 + 104 || y1 >= y0 + 368) continue;
        const ChefEntry e = chef_entry(i);
        f.draw_text_centered(x0 + 152, y1 + 10, x0 + 175, y1 + 22, Misc::format_number(i, 1), black);
        const char* name = e.chef ? e.chef->get_staff_name() : e.record ? e.record->name : "";
        char shown[StaffRecord::name_size + 1];
        std::snprintf(shown, sizeof shown, "%s", name ? name : "");
        f.draw_text_centered(x0 + 185, y1 + 10, x0 + 305, y1 + 22, shown, black);
        f.draw_text(x0 + 154, y1 + 30, txt_basic.basic_report_24(), white);
        f.draw_text(x0 + 154, y1 + 62, txt_basic.basic_report_26(), white);
        const int age = e.chef ? e.chef->get_age(true) : e.record ? e.record->age : 0;
        f.draw_text(x0 + 204, y1 + 62, Misc::format_number_short(int16_t(age), 1), white);
        if (const Firm* firm = e.chef ? e.chef->get_firm() : nullptr) {
            f.draw_text(x0 + 154, y1 + 46, txt_basic.basic_report_176(), white);
            f.draw_text(x0 + 231, y1 + 46, firm->get_name(), white, x0 + 301);
        }
    }
    const ChefEntry e = selected_chef >= 1 && selected_chef <= int(chef_buttons.size())
                            ? chef_entry(selected_chef)
                            : ChefEntry{};
    if (!e.chef) {
        right_bar.set_max(0);
        return;
    }
    const int count = e.chef->get_title_count();
    right_bar.set_max(count >= 4 ? count - 2 : 0);
    const int q = right_bar.get_position();
    for (int j = 1; j <= count; ++j) {
        const int s = j - 1 - q;
        const char* text = e.chef->get_title(j);
        if (s < 0 || s >= chef_award_slots || !text) continue;
        f.draw_text_wrapped(x0 + 414, y0 + 114 + 88 * s, x0 + 584, y0 + 172 + 88 * s, text, black);
    }
}

int RepoList::detect_chefs() {
    const int y0 = Report::origin_y();
    const int p = left_bar.get_position();
    for (int i = 1; i <= int(chef_buttons.size()); ++i) {
        const int y1 = y0 + 16 + 88 * (i - p);
        if (y1 < y0 + 104 || y1 >= y0 + 368) continue;
        if (chef_buttons[size_t(i) - 1]->detect(0, 0, -1, 0, 0, 0) <= 0) continue;
        for (auto& b : chef_buttons) b->set_up();
        chef_buttons[size_t(i) - 1]->set_down();
        selected_chef = int16_t(i);
        return 1;
    }
    if (left_bar.detect() || right_bar.detect()) return 1;
    return 0;
}

// -- Popular dishes --

void RepoList::draw_food_images() {
    const int x0 = Report::origin_x(), y0 = Report::origin_y();
    left_bar.draw(7);
    right_bar.draw(7);
    view_2d.draw_nine_part_frame(int16_t(x0 + 336), int16_t(y0 + 104), int16_t(x0 + 592), int16_t(y0 + 368),
                                 "achieve", image_set, white);
    view_2d.draw_image(int16_t(x0 + 80), int16_t(y0 + 104), "fdLstHe", image_set, white);
    const int p = left_bar.get_position();
    for (int i = 1; i <= int(dish_buttons.size()); ++i) {
        Button& b = *dish_buttons[size_t(i) - 1];
        const int y1 = y0 + 104 + 16 * (i - p);
        b.move(b.x1, int16_t(y1), b.x2, int16_t(y1 + (b.y2 - b.y1)), 0);
        if (y1 >= y0 + 120 && y1 < y0 + 360) {
            b.enable();
            b.draw(7);
        } else {
            b.disable();
        }
    }
    const Recipe* dish = selected_dish >= 1 ? pop_rank.get_recipe(selected_dish) : nullptr;
    if (!dish || dish->get_contest_win_count() < 1) return;
    view_2d.draw_image(int16_t(x0 + 341), int16_t(y0 + 109), "preview", image_set, white);
    if (const char* picture = recipe_picture(*dish))
        view_2d.draw_image(int16_t(x0 + 345), int16_t(y0 + 120), picture, dish_set, white);
    view_2d.draw_line(int16_t(x0 + 341), int16_t(y0 + 184), int16_t(x0 + 589), int16_t(y0 + 184), white,
                      white);
    view_2d.draw_image(int16_t(x0 + 414), int16_t(y0 + 158), "popBarBg", image_set, white);
    const int popularity = int(pop_rank.get_recipe_rating(selected_dish));
    draw_cut_image(int16_t(x0 + 415), int16_t(y0 + 159), "popBar", image_set,
                   int(111.0f * float(popularity) / 100.0f), 8);
    help.set_item_text(int16_t(x0 + 414), int16_t(y0 + 158), int16_t(x0 + 527), int16_t(y0 + 168),
                       Misc::format_number(popularity, 3), "");
}

void RepoList::draw_food_texts() {
    if (!font_verdana.is_loaded()) return;
    const int x0 = Report::origin_x(), y0 = Report::origin_y();
    Font& f = font_verdana;
    f.draw_text(x0 + 72, y0 + 74, txt_basic.basic_report_148(), black);
    f.draw_text(x0 + 414, y0 + 86, txt_basic.basic_report_149(), white);
    f.draw_text_centered(x0 + 80, y0 + 103, x0 + 119, y0 + 119, txt_basic.basic_report_150(), white);
    f.draw_text_centered(x0 + 119, y0 + 103, x0 + 312, y0 + 119, txt_basic.basic_report_151(), white);
    const int p = left_bar.get_position();
    for (int i = 1; i <= int(dish_buttons.size()); ++i) {
        const int y1 = y0 + 104 + 16 * (i - p);
        if (y1 < y0 + 120 || y1 >= y0 + 360) continue;
        f.draw_text_centered(x0 + 80, y1, x0 + 119, y1 + 16, Misc::format_number(i, 1), white);
        const Recipe* dish = pop_rank.get_recipe(i);
        if (!dish) continue;
        char shown[Recipe::name_size + 4];
        if (Report::cut_name(dish->name, dish_name_keep, shown, sizeof shown))
            help.set_item_text(int16_t(x0 + 119), int16_t(y1), int16_t(x0 + 222), int16_t(y1 + 16),
                               txt_help.help_chefin_3(), dish->name);
        f.draw_text(x0 + 124, y1 + 2, shown, white, x0 + 309);
    }
    if (selected_dish < 1) {
        right_bar.set_max(0);
        return;
    }
    f.draw_text(x0 + 414, y0 + 142, txt_basic.basic_report_152(), white);
    const Recipe* dish = pop_rank.get_recipe(selected_dish);
    if (!dish) {
        right_bar.set_max(0);
        return;
    }
    const int count = dish->get_contest_win_count();
    right_bar.set_max(count >= 5 ? count - 3 : 0);
    const int q = right_bar.get_position();
    for (int k = 1; k <= count; ++k) {
        const int s = k - 1 - q;
        const char* text = dish->get_contest_win(k);
        if (s < 0 || s >= food_award_slots || !text) continue;
        f.draw_text_wrapped(x0 + 356, y0 + 202 + 40 * s, x0 + 566, y0 + 227 + 40 * s, text, black);
    }
}

int RepoList::detect_foods() {
    const int y0 = Report::origin_y();
    const int p = left_bar.get_position();
    for (int i = 1; i <= int(dish_buttons.size()); ++i) {
        const int y1 = y0 + 104 + 16 * (i - p);
        if (y1 < y0 + 120 || y1 >= y0 + 360) continue;
        if (dish_buttons[size_t(i) - 1]->detect(0, 0, -1, 0, 0, 0) <= 0) continue;
        for (auto& b : dish_buttons) b->set_up();
        dish_buttons[size_t(i) - 1]->set_down();
        selected_dish = int16_t(i);
        return 1;
    }
    if (left_bar.detect() || right_bar.detect()) return 1;
    return 0;
}
