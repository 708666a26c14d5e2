// The recipe book's ingredient rows: the required and the optional list of
// the selected recipe, each row with its name, amount, cost and quality,
// the quality arrows and bar, the switch of an optional ingredient and the
// supplier button.
#include <algorithm>
#include <cmath>
#include <string>

#include "core/values/Misc.h"
#include "firm/FirmTables.h"
#include "firm/food/Ingredient.h"
#include "firm/food/IngredientArray.h"
#include "firm/food/Recipe.h"
#include "firm/food/RecipeArray.h"
#include "game/Game.h"
#include "game/GameInterface.h"
#include "game/world/SupplRes.h"
#include "interior/placeview/PlaceView.h"
#include "screens/food/Food.h"
#include "screens/report/ReportLook.h"
#include "shell/input/Mouse.h"
#include "ui/Font.h"
#include "ui/ImageSet.h"
#include "ui/View2D.h"

using report_look::black;
using report_look::rgba;
using report_look::white;

namespace {

constexpr int row_height = 16;
constexpr int16_t required_top = 28, optional_top = 220;
constexpr int32_t lowest_quality = 10, highest_quality = 60, quality_step = 10;

const Color hover_colour = rgba(51, 51, 102, 255);
const Color unit_colour = rgba(255, 204, 0, 255);

Ingredient* choice_of(int16_t id) {
    return id >= 1 && !ingredient_array.is_deleted(id) ? ingredient_array.get(id) : nullptr;
}

const IngredientInfo* info_of(const Ingredient& c) {
    return c.ingredient >= 1 && c.ingredient <= ingred_res.count() ? ingred_res.get(c.ingredient) : nullptr;
}

// The supplier's price-list item of the choice's ingredient; null without one.
const SupplierItem* supplier_item(const Ingredient& c) {
    if (c.supplier < 1 || c.supplier > supplier_res.count()) return nullptr;
    const Supplier* s = supplier_res.get_supplier(c.supplier);
    const int n = s ? s->find_item(c.ingredient) : 0;
    return n ? s->get_item(n) : nullptr;
}

bool inside(const Button& b) {
    return mouse.in_area(b.x1, b.y1, b.x2, b.y2) != 0;
}
bool inside_visible(const Button& b) {
    return b.is_visible() && inside(b);
}

// The mouse over the row's own controls.
bool over_controls(const IngredientRow& r) {
    return inside_visible(r.enable_button) || inside_visible(r.disable_button) ||
           inside_visible(r.increase_button) || inside_visible(r.decrease_button);
}

void create_image_button(Button& b, const char* up, const char* down, const char* over, const char* help,
                         uint8_t visible) {
    if (!b.create(0, 0, &recipe_menu_res, up, down, over, nullptr, 1, 0, 0, 1, visible, 0, 0, 0)) return;
    if (help) b.set_help_key(help);
}

// The row of an owner-drawn row button, searched in both lists.
const IngredientRow* row_of(const Button* button) {
    for (const IngredientRows* list :
         {&recipe_menu_interface.required_rows, &recipe_menu_interface.optional_rows})
        for (const auto& r : *list)
            if (&r->row_button == button) return r.get();
    return nullptr;
}

void draw_stars(int x1, int y1, int32_t quality) {
    uint8_t half = 0;
    const float stars = rating_to_stars(float(quality), &half);
    int w = int(stars);
    const int step = stars > 5.0f ? 5 : 10;
    int x = x1 + 274;
    for (int k = 0; k < 5 && x <= x1 + 314; ++k) {
        if (w > 0)
            view_2d.draw_image(int16_t(x), int16_t(y1), "starall", &recipe_menu_res, white);
        else if (w == 0 && half)
            view_2d.draw_image(int16_t(x), int16_t(y1), "starhalf", &recipe_menu_res, white);
        x += step;
        --w;
    }
}

// A whole value as a whole number, else with its decimals.
const char* format_amount(float value, int type) {
    return value == std::floor(value) ? Misc::format_number(int32_t(value), type)
                                      : Misc::format_float(value, type);
}

}  // namespace

int32_t RecipeIn::bar_quality(int d) {
    const int k = d <= 0 ? 0 : (d + 4) / 5;
    return std::min(6, std::max(1, k)) * quality_step;
}

// -- Building --

void RecipeIn::free_ingredient_rows(IngredientRows& list) {
    for (auto it = list.rbegin(); it != list.rend(); ++it)
        for (Button* b : {&(*it)->row_button, &(*it)->increase_button, &(*it)->decrease_button,
                          &(*it)->enable_button, &(*it)->disable_button, &(*it)->supplier_button})
            b->deinit();
    list.clear();
    list.shrink_to_fit();
}

void RecipeIn::build_ingredient_rows() {
    free_ingredient_rows(required_rows);
    free_ingredient_rows(optional_rows);
    if (!is_live(selected_recipe)) return;
    const Recipe& recipe = *recipe_array.get(selected_recipe);
    for (int i = 1; i <= recipe.get_ingredient_count(); ++i) {
        const Ingredient* c = recipe.get_ingredient(i);
        if (!c) continue;
        const IngredientInfo* info = info_of(*c);
        const int entry = recipe_res.find_recipe_ingredient(recipe.record, c->ingredient);
        const RecipeIngredient* e = entry ? recipe_res.get_recipe_ingredient(recipe.record, entry) : nullptr;
        auto row = std::make_unique<IngredientRow>();
        row->ingredient_id = int16_t(c->number);
        row->row_button.create_rect(0, 0, 0, 0, draw_ingredient_row, 0, 0, 0, 1, 1);
        if (info && info->secret) row->row_button.set_help_key("SECRETIN");
        row->row_button.set_user_value(c->number);
        create_image_button(row->supplier_button, "ss_U", "ss_D", "ss_H", nullptr, 1);
        create_image_button(row->increase_button, "right_u", "right_d", "right_o", "InIngrQu", 1);
        create_image_button(row->decrease_button, "left_u", "left_d", "left_o", "DeIngrQu", 1);
        create_image_button(row->enable_button, "enableU", "enableD", "enableH", "IngrEnab", 0);
        create_image_button(row->disable_button, "disableU", "disableD", "disableH", "IngrDisa", 0);
        const bool optional = (e && e->optional) || (info && info->secret);
        (optional ? optional_rows : required_rows).push_back(std::move(row));
    }
}

// -- Drawing --

void RecipeIn::draw_ingredient_lists(uint8_t layer) {
    place_ingredient_list(required_rows, required_top, false, layer);
    place_ingredient_list(optional_rows, optional_top, true, layer);
}

void RecipeIn::place_ingredient_list(IngredientRows& list, int16_t top, bool optional, uint8_t layer) {
    const int16_t bx = book_x(), by = book_y();
    const bool blocked = is_blocked();
    for (size_t n = 0; n < list.size(); ++n) {
        IngredientRow& r = *list[n];
        const int16_t y = int16_t(by + top + row_height * int(n));
        const int16_t left = int16_t(bx + 280);
        const int16_t aw = int16_t(r.decrease_button.x2 - r.decrease_button.x1 + 1),
                      ah = int16_t(r.decrease_button.y2 - r.decrease_button.y1 + 1);
        r.row_button.move(left, y, int16_t(bx + 607), int16_t(y + 15), 0);
        r.increase_button.move(int16_t(left + 328), int16_t(y - 7), int16_t(left + 328 + aw - 1),
                               int16_t(y - 7 + ah - 1), 0);
        r.decrease_button.move(int16_t(left + 328), int16_t(y + 7), int16_t(left + 328 + aw - 1),
                               int16_t(y + 7 + ah - 1), 0);
        r.supplier_button.move(int16_t(bx + 430), y, int16_t(bx + 445), int16_t(y + 15), 0);
        r.enable_button.move(int16_t(bx + 414), y, int16_t(bx + 429), int16_t(y + 15), 0);
        r.disable_button.move(int16_t(bx + 414), y, int16_t(bx + 429), int16_t(y + 15), 0);

        Ingredient* c = choice_of(r.ingredient_id);
        const bool hovered =
            inside(r.row_button) || inside_visible(r.enable_button) || inside_visible(r.disable_button) ||
            inside_visible(r.increase_button) ||
            (r.decrease_button.is_visible() && mouse.in_area(r.decrease_button.x1, r.increase_button.y1,
                                                             r.decrease_button.x2, r.decrease_button.y2));
        if (hovered && !blocked) {
            if (layer & 1) {
                view_2d.draw_image(r.row_button.x1, r.row_button.y1, "PrevBar", image_set, white);
                if (can_set_quality(r.ingredient_id))
                    view_2d.draw_image(int16_t(left + 271), int16_t(y - 9), "ing_qual", image_set, white);
            }
            for (auto& other : list)
                for (Button* b : {&other->increase_button, &other->decrease_button, &other->enable_button,
                                  &other->disable_button})
                    b->hide();
            r.increase_button.show();
            r.decrease_button.show();
            if (optional && c) {
                if (c->chosen)
                    r.disable_button.show();
                else
                    r.enable_button.show();
            }
        }
        if (blocked) {
            r.increase_button.hide();
            r.decrease_button.hide();
        }
        r.row_button.draw(layer);
        // Buttons not drawn this frame take no click (detect_ingredient_list).
        r.supplier_drawn = find_supplier_for_ingredient(r.ingredient_id);
        if (r.supplier_drawn) {
            r.supplier_button.draw(layer);
            if ((layer & 1) && c && c->supplier)
                view_2d.draw_image(r.supplier_button.x1, r.supplier_button.y1, "ss_Luse", image_set, white, 0,
                                   0, 0, -1, -1, -1, -1, 0, r.supplier_button.x2, r.supplier_button.y2);
        }
        if (optional) {
            if (contest_judging()) {
                r.enable_button.hide();
                r.disable_button.hide();
            }
            r.enable_button.draw(layer);
            r.disable_button.draw(layer);
        }
        r.arrows_drawn = (inside(r.row_button) || inside_visible(r.increase_button) ||
                          inside_visible(r.decrease_button)) &&
                         can_set_quality(r.ingredient_id);
        if (r.arrows_drawn) {
            r.decrease_button.draw(layer);
            r.increase_button.draw(layer);
        }
    }
}

int RecipeIn::draw_ingredient_row(Button* button, uint8_t layer) {
    const IngredientRow* r = row_of(button);
    const Ingredient* c = r ? choice_of(r->ingredient_id) : nullptr;
    const IngredientInfo* info = c ? info_of(*c) : nullptr;
    if (!info) return 1;
    const RecipeIn& book = recipe_menu_interface;
    const int x1 = button->x1, y1 = button->y1, y2 = button->y2;
    const SupplierItem* item = c->supplier ? supplier_item(*c) : nullptr;
    const bool graded_or_supplied = info->graded || c->supplier;
    if (layer & 1) {
        if (info->secret) {
            view_2d.draw_image(int16_t(x1 - 1), int16_t(y1 - 1), "secret", book.image_set, white);
            view_2d.draw_image(int16_t(x1 + 274), int16_t(y1), "qMark", book.image_set, white);
        } else if (c->chosen && graded_or_supplied) {
            draw_stars(x1, y1, c->get_quality());
        }
    }
    if (!(layer & 4)) return 1;
    const bool lit = !book.is_blocked() && (inside(*button) || over_controls(*r) || button->is_down());
    const Color highlight = lit ? hover_colour : unit_colour;

    const char* name = nullptr;
    if (!c->supplier) {
        name = supplier_res.get_supermarket_item(c->ingredient, float(c->get_quality()));
        if (!name) name = info->name;
    } else if (item) {
        name = supplier_res.get_supermarket_item(item->ingredient, float(item->quality));
        if (!name) name = item->text;
    }
    if (name) font_verdana.draw_text_vcentered(x1 + 18, y1, y1 + 16, name, black, x1 + 170);

    float value = 0;
    int16_t unit = 0;
    ingred_res.convert_quantity(c->amount, c->ingredient, value, unit);
    const char* unit_name =
        unit >= 1 && unit <= ingred_res.get_unit_count() ? ingred_res.get_unit(unit)->name : "";
    const int unit_width = font_verdana.get_text_width(unit_name);
    font_verdana.draw_text_right(x1 + 228 - (unit_width + 2), y1 + 2, format_amount(value, 1), black);
    font_verdana.draw_text_right(x1 + 228, y1 + 2, unit_name, highlight);

    if (c->chosen)
        font_verdana.draw_text_right(x1 + 269, y1 + 2, format_amount(c->get_cost(2), 2), black);
    else
        font_verdana.draw_text_centered(x1 + 234, y1 + 2, x1 + 269, y2, "---", black);
    if (!c->chosen || !graded_or_supplied)
        font_verdana.draw_text_centered(x1 + 274, y1 + 2, x1 + 324, y2, "---", black);
    return 1;
}

// -- Input --

int RecipeIn::detect_ingredients() {
    if (detect_ingredient_list(required_rows, false)) return 1;
    return detect_ingredient_list(optional_rows, true);
}

int RecipeIn::detect_ingredient_list(IngredientRows& list, bool optional) {
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
        IngredientRow& r = **it;
        if (!inside(r.row_button) && !over_controls(r)) continue;
        Ingredient* c = choice_of(r.ingredient_id);
        if (r.arrows_drawn && r.decrease_button.is_visible() && r.decrease_button.detect(0, 0, -1, 0, 0, 1)) {
            if (c) c->quality = std::max(lowest_quality, c->quality - quality_step);
            update_recipe();
            return 1;
        }
        if (r.arrows_drawn && r.increase_button.is_visible() && r.increase_button.detect(0, 0, -1, 0, 0, 1)) {
            if (c) c->quality = std::min(highest_quality, c->quality + quality_step);
            update_recipe();
            return 1;
        }
        if (r.supplier_drawn && r.supplier_button.detect(0, 0, -1, 0, 0, 0) > 0) {
            supplier_panel.show(r.ingredient_id);
            return 1;
        }
        const int16_t left = r.row_button.x1;
        if (c && can_set_quality(r.ingredient_id) &&
            mouse.single_click(left + 274, r.row_button.y1, left + 324, r.row_button.y2, 0)) {
            c->quality = bar_quality(mouse.x - (left + 274));
            update_recipe();
            return 1;
        }
        if (!optional || !c) continue;
        if (r.enable_button.detect(0, 0, -1, 0, 0, 0) > 0) {
            c->chosen = 1;
            r.disable_button.show();
            r.enable_button.hide();
            update_recipe();
            return 1;
        }
        if (r.disable_button.detect(0, 0, -1, 0, 0, 0) > 0) {
            c->chosen = 0;
            r.disable_button.hide();
            r.enable_button.show();
            update_recipe();
            return 1;
        }
    }
    return 0;
}
