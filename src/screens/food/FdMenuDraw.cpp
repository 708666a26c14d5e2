// The food menu book's drawing: the control strip, the background of the
// chosen style, the cover, the spreads with their headers and lines.
#include <algorithm>
#include <cstring>

#include "core/text/TxtRes.h"
#include "core/values/Misc.h"
#include "engine/texture/Texture.h"
#include "firm/Firm.h"
#include "firm/FirmTables.h"
#include "firm/food/FoodMenu.h"
#include "firm/food/FoodMenuArray.h"
#include "firm/food/Recipe.h"
#include "firm/food/RecipeArray.h"
#include "game/world/BeverageRes.h"
#include "screens/food/Food.h"
#include "screens/report/ReportLook.h"
#include "ui/Font.h"
#include "ui/ImageSet.h"
#include "ui/View2D.h"
#include "unit/UnitArray.h"
#include "view/city/CityView.h"

namespace {

using report_look::rgba;
const Color white = rgba(255, 255, 255, 255);

FoodMenu* shown_menu() {
    const int16_t id = food_menu_interface.menu_id;
    return id ? food_menu_array.get(id) : nullptr;
}

const char* beverage_name(int16_t beverage) {
    return beverage >= 1 && beverage <= beverage_res.count() ? beverage_res.get(beverage)->name : "";
}

const char* recipe_name(int16_t recipe_id) {
    const Recipe* r = recipe_array.get(recipe_id);
    return r ? r->name : "";
}

const char* course_name(int section) {
    const RecipeType* t = section >= 1 && section <= recipe_res.get_recipe_type_count()
                              ? recipe_res.get_recipe_type(section)
                              : nullptr;
    return t ? t->name : "";
}

// The "recipehl" highlight of a selected row and its price bar.
void draw_selection(const Button& row, int16_t xoff, int16_t w, const ImageSet* set, uint8_t layer,
                    bool bar) {
    if (!(layer & 1)) return;
    view_2d.draw_image(row.x1, row.y1, "recipehl", set, white, 0, 0, 0, -1, -1, -1, -1, 0, row.x2, row.y2);
    if (!bar) return;
    const int16_t y = int16_t(row.y1 + 33);
    view_2d.draw_image(int16_t(row.x1 + xoff - 22), y, "discBarL", set, white);
    view_2d.draw_image(int16_t(row.x1 + xoff), y, "price1px", set, white, 0, 0, 0, -1, -1, -1, -1, 0,
                       int16_t(row.x1 + xoff + w), -1);
    view_2d.draw_image(int16_t(row.x1 + xoff + w + 1), y, "discBarR", set, white);
}

void place_price_buttons(MenuLine& line, int16_t xoff, int16_t w, uint8_t layer) {
    const Button& row = line.row_button;
    line.price_up_button.move(int16_t(row.x1 + xoff + w + 4), int16_t(row.y1 + 35),
                              int16_t(row.x1 + xoff + w + 19), int16_t(row.y1 + 50), 0);
    line.price_down_button.move(int16_t(row.x1 + xoff - 20), int16_t(row.y1 + 35), int16_t(row.x1 + xoff - 4),
                                int16_t(row.y1 + 50), 0);
    line.price_up_button.draw(layer);
    line.price_down_button.draw(layer);
}

bool dish_has_chef(const FoodMenuDish* dish) {
    return dish && ((dish->chef && unit_array.get(dish->chef)) || dish->get_inventory_count() > 0);
}

void draw_chef_button(MenuLine& line, const FoodMenuDish* dish, const ImageSet* set, uint8_t layer) {
    Button& b = line.chef_button;
    const Button& row = line.row_button;
    b.move(int16_t(row.x1 + 217), int16_t(row.y1 + 6), int16_t(row.x1 + 232), int16_t(row.y1 + 21), 0);
    b.draw(layer);
    if (b.is_created() && dish_has_chef(dish) && (layer & 1))
        view_2d.draw_image(b.x1, b.y1, "cs_D", set, white);
}

}  // namespace

Font* FdMenuIn::get_title_font(int16_t style) {
    switch (style) {
        case 1:
            return &font_zapf;
        case 2:
            return &font_bodoni;
        case 3:
            return &font_impact;
        case 4:
            return &font_blacklight;
        default:
            return nullptr;
    }
}

Font* FdMenuIn::get_text_font(int16_t style) {
    switch (style) {
        case 1:
            return &font_baker;
        case 2:
            return &font_square;
        case 3:
            return &font_glass;
        default:
            return nullptr;
    }
}

Color FdMenuIn::get_text_color(int16_t style) {
    if (style == 2) return rgba(187, 7, 7, 255);
    if (style == 4) return rgba(238, 186, 43, 255);
    if (style >= 0 && style <= 9) return rgba(0, 0, 0, 255);
    return rgba(0, 0, 0, 0);
}

void FdMenuIn::sales_plates(int sold, int& full, bool& half) {
    const int n = std::clamp(sold / 100, 0, 10);
    full = n / 2;
    half = n % 2 != 0;
}

void FdMenuIn::star_marks(float rating, int& whole, bool& half) {
    whole = rating > 0 ? int(rating) : 0;
    half = rating - float(whole) >= 0.5f;
}

void FdMenuIn::draw_book(uint8_t layer, uint8_t with_strip) {
    const int16_t bx = box_x(), by = box_y(), cx = spine_x();
    if (with_strip) {
        if (layer & 1) {
            const int16_t y = int16_t(by + 360);
            view_2d.draw_image(int16_t(bx + 3), y, "fmenuL", image_set, white);
            view_2d.draw_image(int16_t(bx + 211), y, "1px", image_set, white, 0, 0, 0, -1, -1, -1, -1, 0,
                               int16_t(bx + 315), -1);
            view_2d.draw_image(int16_t(bx + 316), y, "center", image_set, white);
            view_2d.draw_image(int16_t(bx + 396), y, "1px", image_set, white, 0, 0, 0, -1, -1, -1, -1, 0,
                               int16_t(bx + 532), -1);
            view_2d.draw_image(int16_t(bx + 533), y, "fmenuR", image_set, white);
        }
        if (layer & 4)
            font_verdana.draw_text_box(bx + 18, by + 364, bx + 184, by + 378, txt_recipe.recipe_fdmenuin_7(),
                                       white);
        for (Button* b : {&title_prev_button, &title_next_button, &text_prev_button, &text_next_button,
                          &back_prev_button, &back_next_button, &title_button, &text_button, &back_button,
                          &detail_button, &beverage_button, &add_button, &delete_button, &close_button})
            b->draw(layer);
    }
    const Texture* back = back_style >= 0 && back_style <= 9 ? back_textures[back_style] : nullptr;
    if (!back || !back->is_ready()) return;
    draw_background(layer);

    if (turn_kind) {
        switch (turn_kind) {
            case 1:
                draw_page(current_page - 2, layer);
                draw_page(current_page + 1, layer);
                break;
            case 2:
                draw_page(current_page, layer);
                draw_page(current_page + 3, layer);
                break;
            case 3:
                draw_page(current_page + 1, layer);
                break;
            default:
                draw_page(2, layer);
                break;
        }
        return;
    }
    if (page_count == 0) {
        prev_page_button.hide();
        next_page_button.hide();
    }
    if (current_page >= 1) {
        draw_page(current_page, layer);
        draw_page(current_page + 1, layer);
        prev_page_button.show();
        prev_page_button.draw(layer);
        const bool last = page_count % 2 ? current_page == page_count : current_page + 1 == page_count;
        if (last) {
            next_page_button.hide();
        } else {
            next_page_button.show();
            next_page_button.draw(layer);
        }
        return;
    }
    prev_page_button.hide();
    next_page_button.show();
    next_page_button.draw(layer);
    discount_button.draw(layer);
    const FoodMenu* menu = shown_menu();
    if (!menu) return;
    if (!discount_button.is_down()) {
        if (layer & 4)
            font_verdana.draw_text_centered(cx + 35, by + 319, cx + 230, by + 331,
                                            txt_recipe.recipe_fdmenuin_3(menu->get_discount()),
                                            rgba(0, 0, 0, 255));
        return;
    }
    if (layer & 1) view_2d.draw_image(int16_t(cx + 96), int16_t(by + 315), "discBar", image_set, white);
    if (layer & 4)
        font_verdana.draw_text_centered(cx + 117, by + 319, cx + 155, by + 331,
                                        Misc::format_number_short(menu->get_discount(), 3), white);
    discount_up_button.draw(layer);
    discount_down_button.draw(layer);
}

void FdMenuIn::draw_background(uint8_t layer) {
    const int16_t by = box_y(), cx = spine_x();
    const ImageSet* set = back_style >= 0 && back_style <= 9 ? back_sets[back_style] : nullptr;
    const bool split = back_style == 8 || back_style == 9;
    if (turn_kind == 3 || turn_kind == 4) {
        if (!(layer & 1)) return;
        if (split)
            view_2d.draw_image(cx, int16_t(by - 5), "pageleft", set, white);
        else
            view_2d.draw_image(cx, int16_t(by - 5), "BackIn", set, white, 0, 0, 0, 273, 0, 543, 359);
        return;
    }
    const FoodMenu* menu = shown_menu();
    const Firm* firm = menu ? menu->get_firm() : nullptr;
    const char* name = firm ? firm->get_name() : "";
    Font* title = get_title_font(title_style);
    const Color colour = get_text_color(back_style);
    if (current_page >= 1) {
        if (layer & 1) {
            if (split) {
                view_2d.draw_image(int16_t(cx - 273), int16_t(by - 5), "pageleft", set, white);
                view_2d.draw_image(int16_t(cx - 1), int16_t(by - 5), "pagerigh", set, white);
            } else {
                view_2d.draw_image(int16_t(cx - 273), int16_t(by - 5), "BackIn", set, white);
            }
        }
        if ((layer & 4) && title && name[0])
            title->draw_text_centered(cx - 248, by + 15, cx, by + 75, name, colour);
        return;
    }
    if (layer & 1) view_2d.draw_image(cx, int16_t(by - 5), "cover", set, white);
    if ((layer & 4) && title && name[0])
        title->draw_text_centered(cx + 35, by + 45, cx + 230, by + 125, name, colour);
}

void FdMenuIn::draw_page(int page, uint8_t layer, uint8_t right_hand) {
    if (page < 1 || page > page_count) return;
    const int16_t by = box_y(), cx = spine_x();
    const bool left = page % 2 == 1 && !right_hand;
    const int16_t x = int16_t(left ? cx - 248 : cx + 5);
    const Color colour = get_text_color(back_style);
    Font* title = get_title_font(title_style);
    Font* text = get_text_font(text_style);
    if (layer & 4)
        font_verdana.draw_text_centered(
            cx + 185, by + 45, cx + 232, by + 75,
            txt_recipe.recipe_fdmenuin_6(current_page + 1, (page_count + 1) / 2 * 2), colour);
    FoodMenu* menu = shown_menu();
    for (int s = 1; s < section_count; ++s) {
        MenuSection& sec = sections[s];
        if (sec.first_page < 1 || page < sec.first_page || page > sec.last_page) continue;
        const bool first = page == sec.first_page;
        if ((layer & 4) && title && (first || page % 2 == 1)) {
            const char* header = s == set1_section   ? txt_recipe.recipe_fdmenuin_4()
                                 : s == set2_section ? txt_recipe.recipe_fdmenuin_5()
                                                     : course_name(s);
            const bool right_box = first && (page % 2 == 0 || right_hand);
            const int x1 = right_box ? cx : cx - 248, x2 = right_box ? cx + 272 : cx;
            title->draw_text_centered(x1, by + 75, x2, by + 75 + title->line_height, header, colour);
        }
        bool selected = false;
        int16_t bottom = int16_t(by + 95);
        for (auto& line : sec.lines) {
            if (line->row_button.is_down()) selected = true;
            if (line->page != page) continue;
            Button& row = line->row_button;
            row.move(x, row.y1, int16_t(x + 237), row.y2, 0);
            row.draw(layer);
            bottom = row.y2;
        }
        if (s < set1_section) continue;
        Button& up = s == set1_section ? set1_price_up_button : set2_price_up_button;
        Button& down = s == set1_section ? set1_price_down_button : set2_price_down_button;
        Button& other_up = s == set1_section ? set2_price_up_button : set1_price_up_button;
        Button& other_down = s == set1_section ? set2_price_down_button : set1_price_down_button;
        if (sec.lines.empty() || page != sec.last_page || !menu || !text) continue;
        other_up.hide();
        other_down.hide();
        MenuSet* set = menu->get_set(s - set1_section + 1);
        const char* price = Misc::format_float(set->get_price(), 2);
        const int16_t w = text->get_text_width(price);
        const int16_t xoff = int16_t((237 - w) / 2);
        int y = bottom + 5;
        if (selected) {
            for (const char* label : {txt_recipe.recipe_recipein_12(), txt_recipe.recipe_recipein_13()}) {
                const float amount =
                    label == txt_recipe.recipe_recipein_12() ? set->get_cost() : set->get_price_total();
                if (layer & 4) {
                    font_verdana.draw_text(x + 10, y, label, colour);
                    font_verdana.draw_text(x + 130, y, Misc::format_float(amount, 2), colour);
                }
                y += font_verdana.line_height + 2;
            }
        }
        if (layer & 4) text->draw_text_centered(x + xoff, y, x + xoff + w, y + 17, price, colour);
        if (selected && (layer & 1)) {
            view_2d.draw_image(int16_t(x + xoff - 22), int16_t(y), "discBarL", image_set, white);
            view_2d.draw_image(int16_t(x + xoff), int16_t(y), "price1px", image_set, white, 0, 0, 0, -1, -1,
                               -1, -1, 0, int16_t(x + xoff + w), -1);
            view_2d.draw_image(int16_t(x + xoff + w + 1), int16_t(y), "discBarR", image_set, white);
        }
        selected ? up.show() : up.hide();
        selected ? down.show() : down.hide();
        up.move(int16_t(x + xoff + w + 4), int16_t(y + 2), int16_t(x + xoff + w + 19), int16_t(y + 17), 0);
        down.move(int16_t(x + xoff - 20), int16_t(y + 2), int16_t(x + xoff - 4), int16_t(y + 17), 0);
        up.draw(layer);
        down.draw(layer);
    }
}

void FdMenuIn::draw_dish_line(MenuLine& line, uint8_t layer) {
    if (line.line_kind == MenuLine::drink) return draw_drink_line(line, layer);
    if (line.line_kind != MenuLine::dish) return draw_set_line(line, layer);
    FoodMenu* menu = shown_menu();
    const FoodMenuDish* dish = menu ? menu->get_dish(line.row_button.get_user_value()) : nullptr;
    Font* text = get_text_font(text_style);
    if (!dish || !text) return;
    const Recipe* recipe = recipe_array.get(dish->recipe_id);
    const Button& row = line.row_button;
    const int16_t x1 = row.x1, y1 = row.y1;
    const Color colour = get_text_color(back_style);
    const char* price = Misc::format_float(dish->price, 2);
    const int16_t w = text->get_text_width(price);
    const int16_t xoff = int16_t((216 - w) / 2);
    const bool selected = row.is_down();
    if (selected) {
        line.price_up_button.show();
        line.price_down_button.show();
    } else {
        line.chef_button.hide();
        line.price_up_button.hide();
        line.price_down_button.hide();
    }
    if (dish_has_chef(dish)) line.chef_button.show();
    if (selected) draw_selection(row, xoff, w, image_set, layer, true);

    if (layer & 1) {
        const float stars = recipe ? recipe->get_star_rating(0, 0, 0) : 0.0f;
        int whole = 0;
        bool half = false;
        star_marks(stars, whole, half);
        int16_t sx = int16_t(x1 + xoff + w + 26);
        for (int slot = 0; slot < 5; ++slot, sx = int16_t(sx + 9)) {
            if (whole > 0) {
                view_2d.draw_image(sx, int16_t(y1 + 36), "starall", image_set, white);
                --whole;
            } else if (half) {
                view_2d.draw_image(sx, int16_t(y1 + 36), "starhalf", image_set, white);
                half = false;
            }
        }
        int plates = 0;
        bool half_plate = false;
        sales_plates(dish->sold[menu_current - 1], plates, half_plate);
        const int16_t px0 = int16_t(x1 + xoff - 25);
        int16_t px = int16_t(half_plate ? px0 - 20 : px0 - 16);
        for (int slot = 0; slot < 5; ++slot, px = int16_t(px - 11)) {
            if (plates > 0) {
                view_2d.draw_image(px, int16_t(y1 + 36), "plate_fu", image_set, white);
                --plates;
            } else if (half_plate) {
                view_2d.draw_image(int16_t(px0 - 9), int16_t(y1 + 36), "plate_ha", image_set, white);
                half_plate = false;
            }
        }
        if (recipe && recipe->get_contest_win(1))
            view_2d.draw_image(int16_t(x1 + 217), int16_t(y1 + 25), "ICWinCC", image_set, white);
    }
    if (layer & 4) {
        text->draw_text_centered(x1 + 2, y1, x1 + 217, y1 + 32, recipe ? recipe->name : "", colour);
        text->draw_text_centered(x1 + xoff, y1 + 35, x1 + xoff + w, y1 + 47, price, colour);
    }
    draw_chef_button(line, dish, image_set, layer);
    place_price_buttons(line, xoff, w, layer);
}

void FdMenuIn::draw_drink_line(MenuLine& line, uint8_t layer) {
    FoodMenu* menu = shown_menu();
    const FoodMenuDrink* drink = menu ? menu->get_drink(line.row_button.get_user_value()) : nullptr;
    Font* text = get_text_font(text_style);
    if (!drink || !text) return;
    const Button& row = line.row_button;
    const bool selected = row.is_down();
    selected ? line.price_up_button.show() : line.price_up_button.hide();
    selected ? line.price_down_button.show() : line.price_down_button.hide();
    const char* price = Misc::format_float(drink->price, 2);
    const int16_t w = text->get_text_width(price);
    const int16_t xoff = int16_t((row.x2 - row.x1 - w + 1) / 2);
    if (selected) draw_selection(row, xoff, w, image_set, layer, true);
    if (layer & 4) {
        const Color colour = get_text_color(back_style);
        text->draw_text_centered(row.x1, row.y1, row.x2, row.y1 + 32, beverage_name(drink->beverage), colour);
        text->draw_text_centered(row.x1 + xoff, row.y1 + 35, row.x1 + xoff + w, row.y1 + 47, price, colour);
    }
    place_price_buttons(line, xoff, w, layer);
}

void FdMenuIn::draw_set_line(MenuLine& line, uint8_t layer) {
    FoodMenu* menu = shown_menu();
    MenuSet* set = menu ? menu->get_set(line.line_kind == MenuLine::set1_entry ? 1 : 2) : nullptr;
    const MenuSetEntry* entry = set ? set->get_entry(line.row_button.get_user_value()) : nullptr;
    Font* text = get_text_font(text_style);
    if (!entry || !text) return;
    const Button& row = line.row_button;
    if (!row.is_down()) line.chef_button.hide();
    if (row.is_down()) draw_selection(row, 0, 0, image_set, layer, false);
    if (layer & 4)
        text->draw_text_centered(row.x1 + 2, row.y1, row.x1 + 217, row.y2,
                                 entry->is_drink() ? beverage_name(entry->id) : recipe_name(entry->id),
                                 get_text_color(back_style));
    if (entry->is_drink()) return;
    draw_chef_button(line, menu->get_dish(menu->find_dish(entry->id)), image_set, layer);
}
