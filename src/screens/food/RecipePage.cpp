// The recipe book's left page: the labels of both pages, and for the
// selected recipe its picture, name, cuisines, description, price, cost,
// quality and stars, status icons, equipment, clocks and rank.
#include <cmath>
#include <cstdio>
#include <string>

#include "core/text/TxtRes.h"
#include "core/values/Misc.h"
#include "firm/CookCont.h"
#include "firm/Firm.h"
#include "firm/FirmTables.h"
#include "firm/food/FoodMenu.h"
#include "firm/food/Recipe.h"
#include "firm/food/RecipeArray.h"
#include "interior/InteriorTables.h"
#include "interior/Place.h"
#include "interior/placeview/PlaceView.h"
#include "screens/food/Food.h"
#include "screens/report/ReportLook.h"
#include "screens/staff/ChefIn.h"
#include "ui/Font.h"
#include "ui/Help.h"
#include "ui/ImageSet.h"
#include "ui/View2D.h"
#include "view/city/CityView.h"

using report_look::black;
using report_look::white;

namespace {

const RecipeRecord* record_of(int32_t recipe) {
    if (!RecipeIn::is_live(recipe)) return nullptr;
    const int record = recipe_array.get(recipe)->record;
    return record >= 1 && record <= recipe_res.get_recipe_count() ? recipe_res.get_recipe(record) : nullptr;
}

const char* cuisine_image(int16_t cuisine) {
    switch (cuisine) {
        case RecipeIn::cuisine_american:
            return "american";
        case RecipeIn::cuisine_french:
            return "french";
        case RecipeIn::cuisine_italian:
            return "italian";
        default:
            return nullptr;
    }
}

void draw_cuisine(int16_t x, int16_t y, int16_t cuisine, const ImageSet* set) {
    if (const char* name = cuisine_image(cuisine)) view_2d.draw_image(x, y, name, set, white);
}

struct Label {
    int16_t x1, y1, x2, y2;
    const char* (*text)();
    enum { left_box, wrapped, centred } how;
    bool white_text;
};

const Label labels[] = {
    {10, 5, 70, 17, [] { return txt_recipe.recipe_recipein_22(); }, Label::left_box, true},
    {13, 205, 63, 219, [] { return txt_recipe.recipe_recipein_3(); }, Label::wrapped, false},
    {13, 225, 113, 238, [] { return txt_recipe.recipe_recipein_4(); }, Label::wrapped, false},
    {13, 258, 108, 271, [] { return txt_recipe.recipe_recipein_20(); }, Label::wrapped, false},
    {13, 289, 113, 302, [] { return txt_recipe.recipe_recipein_21(); }, Label::wrapped, false},
    {13, 334, 113, 347, [] { return txt_recipe.recipe_recipein_6(); }, Label::wrapped, false},
    {8, 353, 108, 366, [] { return txt_recipe.recipe_recipein_7(); }, Label::wrapped, false},
    {290, 9, 440, 21, [] { return txt_recipe.recipe_recipein_23(); }, Label::wrapped, true},
    {290, 201, 440, 213, [] { return txt_recipe.recipe_recipein_24(); }, Label::wrapped, true},
    {448, 16, 511, 28, [] { return txt_recipe.recipe_recipein_25(); }, Label::centred, true},
    {512, 16, 550, 28, [] { return txt_recipe.recipe_recipein_26(); }, Label::centred, true},
    {551, 16, 611, 28, [] { return txt_recipe.recipe_recipein_27(); }, Label::centred, true},
};

void draw_labels(int16_t bx, int16_t by) {
    for (const Label& l : labels) {
        const Color c = l.white_text ? white : black;
        const int x1 = bx + l.x1, y1 = by + l.y1, x2 = bx + l.x2, y2 = by + l.y2;
        switch (l.how) {
            case Label::left_box:
                font_verdana.draw_text_box(x1, y1, x2, y2, l.text(), c);
                break;
            case Label::wrapped:
                font_verdana.draw_text_wrapped(x1, y1, x2, y2, l.text(), c);
                break;
            case Label::centred:
                font_verdana.draw_text_centered(x1, y1, x2, y2, l.text(), c);
                break;
        }
    }
}

const FoodMenu* current_menu() {
    const Firm* firm = city_view.get_firm();
    return firm ? firm->get_food_menu() : nullptr;
}

}  // namespace

// -- Values --

int RecipeIn::quality_figure(const Recipe& recipe, const RecipeRecord& record) {
    const double q = (double(record.base_quality) + double(recipe.get_ingredient_quality(0))) / 2.0;
    return int(std::lround(q));
}

void RecipeIn::equipment_image(int16_t item_type, bool available, char* name, size_t size) {
    const char* suffix = "";
    switch (item_type) {
        case 9:
            suffix = "_proc";
            break;
        case 10:
            suffix = "_frid";
            break;
        case 11:
            suffix = "_gril";
            break;
        case 12:
            suffix = "_micr";
            break;
        case 15:
            suffix = "_stov";
            break;
        default:
            break;
    }
    std::snprintf(name, size, "r%s%s", available ? "y" : "n", suffix);
}

bool RecipeIn::contest_judging() {
    if (!place_view.mode.is_contest()) return false;
    const Place* place = place_view.get_place();
    if (!place) return false;
    const int32_t stage = place->cook_cont.get_stage();
    return stage == CookCont::stage_cooking || stage == CookCont::stage_judged;
}

const char* RecipeIn::rank_text(int32_t recipe) {
    const FoodMenu* menu = current_menu();
    const int n = menu && is_live(recipe) ? menu->find_dish(int16_t(recipe)) : 0;
    const FoodMenuDish* dish = n ? menu->get_dish(n) : nullptr;
    if (!dish) return txt_recipe.recipe_recipein_8();
    if (dish->times_served == 0) return txt_recipe.recipe_recipein_9();
    return Misc::format_number_short(dish->rank, 1);
}

// -- Drawing --

void RecipeIn::set_contest_help() {
    if (place_view.mode.is_contest() && place_view.get_place()) {
        if (contest_judging()) {
            contest_button.set_help_key("ccView");
        } else {
            contest_button.set_help_key("ccD");
            contest_left_button.set_help_key("ccScLeft");
            contest_right_button.set_help_key("ccScRigh");
        }
    } else {
        contest_button.set_help_key("ccView");
    }
    if (offer_view) contest_button.set_help_key("ccOffer");
}

void RecipeIn::draw_page(uint8_t layer) {
    const int16_t bx = book_x(), by = book_y();
    if (layer & 4) draw_labels(bx, by);
    const RecipeRecord* rec = record_of(selected_recipe);
    if (!rec) return;
    const Recipe& recipe = *recipe_array.get(selected_recipe);
    if (layer & 1)
        view_2d.draw_image(int16_t(bx + 39), int16_t(by + 44), rec->code, preview_image_set, white);
    if (layer & 4) font_verdana.draw_text_wrapped(bx + 104, by + 44, bx + 244, by + 84, recipe.name, black);
    if (layer & 1) {
        if (rec->classes[1]) {
            draw_cuisine(int16_t(bx + 202), int16_t(by + 67), rec->classes[0], image_set);
            draw_cuisine(int16_t(bx + 225), int16_t(by + 67), rec->classes[1], image_set);
        } else {
            draw_cuisine(int16_t(bx + 225), int16_t(by + 67), rec->classes[0], image_set);
        }
        draw_cuisine(int16_t(bx + 212), int16_t(by + 62), rec->classes[2], image_set);
    }
    draw_recipe_page(layer);
    draw_ingredient_lists(layer);
    set_help_items();

    std::string names;
    for (int16_t c : rec->classes) {
        if (c < 1 || c > recipe_res.get_recipe_class_count()) continue;
        if (!names.empty()) names += ", ";
        names += recipe_res.get_recipe_class(c)->name;
    }
    const char* title = txt_recipe.recipe_recipein_17();
    if (rec->classes[0])
        help.set_item_text(int16_t(bx + 225), int16_t(by + 67), int16_t(bx + 249), int16_t(by + 91), title,
                           names.c_str());
    if (rec->classes[1])
        help.set_item_text(int16_t(bx + 202), int16_t(by + 67), int16_t(bx + 226), int16_t(by + 91), title,
                           names.c_str());
    if (rec->classes[2])
        help.set_item_text(int16_t(bx + 212), int16_t(by + 62), int16_t(bx + 236), int16_t(by + 86), title,
                           names.c_str());
}

void RecipeIn::draw_recipe_page(uint8_t layer) {
    const RecipeRecord* rec = record_of(selected_recipe);
    if (!rec) return;
    const Recipe& recipe = *recipe_array.get(selected_recipe);
    const int16_t bx = book_x(), by = book_y();
    const int record = recipe.record;

    if (layer & 4)
        font_verdana.draw_text_wrapped(bx + 16, by + 106, bx + 251, by + 191, recipe.description, black, 2,
                                       description_scroll.get_position());
    description_scroll.draw(layer);

    const FoodMenu* menu = current_menu();
    if (layer & 1) {
        auto icon = [&](int16_t x, int16_t y, const char* name, int16_t hx1, int16_t hy1, int16_t hx2,
                        int16_t hy2) {
            view_2d.draw_image(int16_t(bx + x), int16_t(by + y), name, image_set, white);
            help.set_item(int16_t(bx + hx1), int16_t(by + hy1), int16_t(bx + hx2), int16_t(by + hy2), name);
        };
        if (recipe.exclusivity == 1) icon(245, 205, "exc_res", 245, 205, 265, 225);
        if (recipe.exclusivity == 2) icon(245, 205, "exc_grp", 245, 205, 265, 225);
        if (!recipe.seen) icon(178, 200, "icNew", 182, 203, 207, 231);
        if (menu && menu->find_dish(recipe.number)) icon(150, 200, "icInMenu", 154, 203, 179, 231);
    }

    const std::string quality_text = Misc::format_number(-quality_figure(recipe, *rec), 3);
    const int w = font_verdana.get_text_width(quality_text.c_str());
    if (layer & 4) {
        font_verdana.draw_text_centered(bx + 16, by + 372, bx + 106, by + 388, Misc::format_float(price, 2),
                                        white);
        // The cost's box is one pixel high: its line stands right-aligned at the box's top.
        font_verdana.draw_text_right(bx + 108, by + 207, Misc::format_float(recipe.get_ingredient_cost(), 2),
                                     white);
        font_verdana.draw_text_right(bx + 110, by + 240, quality_text.c_str(), black);
    }

    if (layer & 1) {
        const float s = recipe.get_star_rating(0, 0, 0);
        int f = int(s);
        const bool half = s - float(f) >= 0.5f;
        int x = half ? bx + 89 - w : bx + 93 - w;
        bool half_drawn = false;
        for (int step = 0; step < 5; ++step) {
            if (f > 0) {
                view_2d.draw_image(int16_t(x), int16_t(by + 238), "starall", image_set, white);
            } else if (half && !half_drawn) {
                view_2d.draw_image(int16_t(bx + 101 - w), int16_t(by + 238), "starhalf", image_set, white);
                half_drawn = true;
            }
            x -= 12;
            --f;
        }

        const RecipeEquipment& eq = recipe_res.get_equipment_list(record);
        const Firm* firm = city_view.get_firm();
        const int count = std::min<int>(eq.count, RecipeEquipment::slots);
        for (int i = 0; i < count; ++i) {
            const int16_t type = eq.item_types[i];
            bool twice = false;
            for (int j = 0; j < i; ++j) twice = twice || eq.item_types[j] == type;
            if (twice) continue;
            const int16_t x1 = int16_t(bx + 84 - 28 * i);
            const bool available = (firm && firm->count_items(3, type) != 0) || place_view.mode.is_contest();
            char name[16];
            equipment_image(type, available, name, sizeof name);
            view_2d.draw_image(x1, int16_t(by + 304), name, image_set, white);
            const char* type_name =
                type >= 1 && type <= item_res.get_item_type_count() ? item_res.get_item_type(type)->name : "";
            // The texts share their table's buffer: each is copied before the next.
            std::string text = txt_help2.help2_recipein_1(type_name);
            text += "\n";
            text += txt_help2.help2_recipein_2();
            help.set_item_text(x1, int16_t(by + 304), int16_t(x1 + 24), int16_t(by + 328),
                               txt_new.new_recipein_1(type_name), text.c_str());
        }

        const int clocks = ChefIn::clock_count(recipe_res.get_cooking_time(record), chef_panel.get_nummin());
        for (int k = 1; k <= clocks; ++k)
            view_2d.draw_image(int16_t(bx + 95 - 12 * (k - 1)), int16_t(by + 272), "time", image_set, white);

        if (recipe.get_contest_win(1)) {
            view_2d.draw_image(int16_t(bx + 125), int16_t(by + 200), "icWinCC", image_set, white);
            help.set_item(int16_t(bx + 131), int16_t(by + 203), int16_t(bx + 151), int16_t(by + 231),
                          "icWinCC");
        }
    }
    if (layer & 4) font_verdana.draw_text_right(bx + 108, by + 335, rank_text(selected_recipe), black);
}

void RecipeIn::set_help_items() {
    const int16_t bx = book_x(), by = book_y();
    help.set_item(int16_t(bx + 104), int16_t(by + 44), int16_t(bx + 244), int16_t(by + 84), "RecipNam");
    if (dropdown_open) return;
    help.set_item(int16_t(bx + 16), int16_t(by + 372), int16_t(bx + 106), int16_t(by + 388), "RECIPRIC");
    help.set_item(int16_t(bx + 128), int16_t(by + 231), int16_t(bx + 263), int16_t(by + 345), "RecipZoo");
}
