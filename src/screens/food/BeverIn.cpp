#include "screens/food/BeverIn.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "core/text/TxtRes.h"
#include "core/values/Color.h"
#include "core/values/Misc.h"
#include "engine/texture/Texture.h"
#include "engine/texture/TextureArray.h"
#include "firm/Firm.h"
#include "firm/food/FoodMenu.h"
#include "firm/food/FoodMenuArray.h"
#include "game/GameInterface.h"
#include "game/Tutorial.h"
#include "game/tables/UnitConstants.h"
#include "game/world/BeverageRes.h"
#include "screens/food/Food.h"
#include "screens/frontend/OpMenu.h"
#include "screens/report/ReportLook.h"
#include "shell/input/Mouse.h"
#include "shell/window/DisplayMode.h"
#include "system/Sys.h"
#include "ui/Font.h"
#include "ui/Help.h"
#include "ui/ImageSet.h"
#include "ui/TextBox.h"
#include "ui/View2D.h"
#include "view/city/CityView.h"

namespace {

using report_look::rgba;
const Color white = rgba(255, 255, 255, 255);
const Color black = rgba(0, 0, 0, 255);

bool tutorial_gate() {
    return tutorial.get_lesson() != 0 && option_menu.is_visible();
}

int draw_row_callback(Button* row, uint8_t layer) {
    return beverage_panel.draw_row(row, layer);
}

const BeverageRecord* beverage_of(const Button& row) {
    const int n = row.get_user_value();
    return n >= 1 && n <= beverage_res.count() ? beverage_res.get(n) : nullptr;
}

FoodMenu* book_menu() {
    const int16_t id = food_menu_interface.menu_id;
    return id && !food_menu_array.is_deleted(id) ? food_menu_array.get(id) : nullptr;
}

// The drink maximum of a menu ("RECIPMAX" "BEVERAGE", read at game start).
int drink_maximum() {
    return recipe_max[course_count - 1];
}

}  // namespace

BeverIn::~BeverIn() {
    deinit();
}

int BeverIn::init() {
    x1 = int16_t((display_mode.width - panel_width) / 2);
    y1 = int16_t((display_mode.height - panel_height) / 2);
    x2 = int16_t(x1 + panel_width - 1);
    y2 = int16_t(y1 + panel_height - 1);
    width = panel_width;
    height = panel_height;
    image_set = &beverage_panel_res;
    texture = nullptr;
    hide_time = 0;
    mode = menu_drinks;
    struct ButtonDef {
        Button* button;
        int16_t x, y;
        const char *up, *down, *over;
    };
    const ButtonDef defs[] = {
        {&ok_button, 197, 222, "okU", "okD", "okH"},
        {&cancel_button, 224, 222, "cancelU", "cancelD", "cancelH"},
        {&close_button, 238, 2, "closeU", "closeD", "closeO"},
    };
    for (const ButtonDef& d : defs)
        d.button->create(int16_t(x1 + d.x), int16_t(y1 + d.y), image_set, d.up, d.down, d.over, nullptr, 1, 0,
                         0, 1, 1, 0, 0, 0);
    close_button.set_help_key("CloseInt");
    close_button.set_shortcut_key(TextBox::key_escape);
    const int16_t px = int16_t((display_mode.width - popup_width) / 2);
    const int16_t py = int16_t((display_mode.height - popup_height) / 2);
    licence_popup.init(px, py, popup_width, popup_height, 1, &font_verdana, 1, 200);
    message_popup.init(px, py, popup_width, popup_height, 0, &font_verdana, 1, 200);
    build_rows();
    return 1;
}

int BeverIn::deinit() {
    for (Button* b : {&ok_button, &cancel_button, &close_button}) b->deinit();
    licence_popup.deinit();
    message_popup.deinit();
    clear_rows();
    image_set = nullptr;
    release(texture);
    return 1;
}

void BeverIn::build_rows() {
    clear_rows();
    for (int n = 1; n <= beverage_res.count(); ++n) {
        const BeverageRecord* b = beverage_res.get(n);
        if (!b || (b->recipe_type != beer_kind && b->recipe_type != wine_kind)) continue;
        auto row = std::make_unique<Button>();
        row->create_rect(0, 0, 0, 0, draw_row_callback, 0, 0, 0, 1, 1);
        row->set_user_value(n);
        const std::string title = txt_help3.help3_beverin_1(b->name);
        row->set_tooltip(title.c_str(), txt_help3.help3_beverin_2(b->name));
        (b->recipe_type == beer_kind ? beer_rows : wine_rows).push_back(std::move(row));
    }
    std::stable_sort(beer_rows.begin(), beer_rows.end(), compare_rows);
    std::stable_sort(wine_rows.begin(), wine_rows.end(), compare_rows);
}

void BeverIn::clear_rows() {
    for (auto* list : {&beer_rows, &wine_rows}) {
        for (auto& r : *list) r->deinit();
        list->clear();
    }
}

bool BeverIn::compare_rows(const std::unique_ptr<Button>& a, const std::unique_ptr<Button>& b) {
    const BeverageRecord* ba = beverage_of(*a);
    const BeverageRecord* bb = beverage_of(*b);
    return std::strcmp(ba ? ba->name : "", bb ? bb->name : "") < 0;
}

Button* BeverIn::find_row(int16_t beverage) {
    for (auto* list : {&beer_rows, &wine_rows})
        for (auto& r : *list)
            if (r->get_user_value() == beverage) return r.get();
    return nullptr;
}

int BeverIn::ticked_count() const {
    int n = 0;
    for (const auto* list : {&beer_rows, &wine_rows})
        for (const auto& r : *list) n += r->is_down() ? 1 : 0;
    return n;
}

bool BeverIn::alcoholic_ticked() const {
    for (const auto* list : {&beer_rows, &wine_rows})
        for (const auto& r : *list)
            if (const BeverageRecord* b = beverage_of(*r); r->is_down() && b && b->alcoholic) return true;
    return false;
}

void BeverIn::untick_all() {
    for (auto* list : {&beer_rows, &wine_rows})
        for (auto& r : *list) r->set_up();
}

float BeverIn::get_licence_price() {
    if (!licence_price_read) {
        licence_price = Firm::rating_constants.alcohol_licence;
        licence_price_read = 1;
    }
    return licence_price;
}

// -- Showing --

void BeverIn::show() {
    Panel::show();
    FoodMenu* menu = book_menu();
    if (!menu) return;
    for (auto* list : {&beer_rows, &wine_rows})
        for (auto& r : *list) {
            const int16_t beverage = int16_t(r->get_user_value());
            if (mode == menu_drinks) {
                if (menu->find_drink(beverage)) r->set_down();
                continue;
            }
            MenuSet* set = menu->get_set(mode);
            for (int e = 1; set && e <= set->get_entry_count(); ++e) {
                const MenuSetEntry* entry = set->get_entry(e);
                if (entry->is_drink() && entry->id == beverage) r->set_down();
            }
        }
}

void BeverIn::hide() {
    licence_popup.close();
    message_popup.close();
    untick_all();
    hide_time = sys.now;
    Panel::hide();
}

void BeverIn::process() {
    mark();
    if (!release_due(is_shown(), hide_time)) return;
    release(texture);
}

// -- Input --

void BeverIn::press_ok() {
    const Firm* firm = city_view.get_firm();
    if (ticked_count() > drink_maximum()) {
        message_popup.set_message(txt_recipe.recipe_beverin_1());
        message_popup.open();
    } else if (alcoholic_ticked() && firm && !firm->has_drinks_licence()) {
        licence_popup.set_message(txt_recipe.recipe_beverin_2(get_licence_price()));
        licence_popup.open();
    } else {
        apply();
    }
}

bool BeverIn::click_rows() {
    for (auto* list : {&beer_rows, &wine_rows})
        for (auto& r : *list) {
            if (r->detect(0, 0, -1, 0, 0, 0) <= 0) continue;
            if (mode != menu_drinks && r->is_down()) {
                for (auto* others : {&beer_rows, &wine_rows})
                    for (auto& o : *others)
                        if (o != r) o->set_up();
            }
            return true;
        }
    return false;
}

int BeverIn::on_detect(uint8_t flag) {
    if (tutorial_gate() || flag) return 0;
    int took = 0;
    if (licence_popup.is_open()) {
        const int answer = licence_popup.detect();
        if (answer == PopUpWin::ok_clicked) {
            if (Firm* firm = city_view.get_firm()) firm->buy_drinks_licence();
            apply();
        } else if (answer == PopUpWin::cancel_clicked) {
            apply();
        }
        took = 1;
    } else if (message_popup.is_open()) {
        message_popup.detect();
        took = 1;
    } else if (ok_button.detect(0, 0, -1, 0, 0, 0) > 0) {
        press_ok();
        took = 1;
    } else if (cancel_button.detect(0, 0, -1, 0, 0, 0) > 0 || close_button.detect(0, 0, -1, 0, 0, 0) > 0) {
        hide();
        took = 1;
    } else if (mouse.key_code == TextBox::key_escape) {
        took = 1;
    }
    // The rows are offered the event whatever came before.
    if (is_visible() && click_rows()) took = 1;
    return took;
}

// -- Applying --

void BeverIn::apply_to_drinks(FoodMenu& menu, const Firm& firm) {
    const int16_t id = menu.id;
    for (auto* list : {&beer_rows, &wine_rows})
        for (auto& r : *list) {
            if (r->is_down() || food_menu_array.is_deleted(id)) continue;
            if (const int n = menu.find_drink(int16_t(r->get_user_value()))) menu.remove_drink(n, 0);
        }
    for (auto* list : {&beer_rows, &wine_rows})
        for (auto& r : *list) {
            const BeverageRecord* b = beverage_of(*r);
            if (!r->is_down() || !b || food_menu_array.is_deleted(id)) continue;
            if (menu.find_drink(int16_t(r->get_user_value())) || menu.get_drink_count() >= drink_maximum())
                continue;
            if (b->alcoholic && !firm.has_drinks_licence()) continue;
            menu.add_drink(int16_t(r->get_user_value()), b->price);
        }
}

void BeverIn::apply_to_set(FoodMenu& menu, int set) {
    const Button* ticked = nullptr;
    for (const auto* list : {&wine_rows, &beer_rows}) {
        for (auto it = list->rbegin(); it != list->rend() && !ticked; ++it)
            if ((*it)->is_down()) ticked = it->get();
        if (ticked) break;
    }
    MenuSet* s = menu.get_set(set);
    if (!ticked || !s) return;
    for (int e = s->get_entry_count(); e >= 1; --e) {
        const MenuSetEntry entry = *s->get_entry(e);
        if (entry.is_drink()) menu.remove_set_entry(set, entry.id, entry.course_kind, 0);
    }
    menu.add_set_entry(set, int16_t(ticked->get_user_value()), 0);
}

void BeverIn::apply() {
    const Firm* firm = city_view.get_firm();
    if (!firm) return;
    const int16_t id = food_menu_interface.menu_id;
    if (FoodMenu* menu = book_menu()) {
        if (mode == menu_drinks)
            apply_to_drinks(*menu, *firm);
        else
            apply_to_set(*menu, mode);
    }
    const int8_t applied = mode;
    hide();
    FdMenuIn& book = food_menu_interface;
    book.build_pages(id);
    const int section = applied == set_a   ? FdMenuIn::set1_section
                        : applied == set_b ? FdMenuIn::set2_section
                                           : FdMenuIn::first_drink_section;
    int page = book.sections[section].first_page;
    if (page % 2 == 0) --page;
    book.current_page = int16_t(std::max(page, 0));
}

// -- Drawing --

int16_t BeverIn::separator_y() const {
    return int16_t(y1 + rows_y + row_step * int(beer_rows.size()));
}

void BeverIn::place_rows() {
    int16_t y = int16_t(y1 + rows_y);
    for (auto& r : beer_rows) {
        r->move(int16_t(x1 + 16), y, int16_t(x1 + 24), int16_t(y + 13), 0);
        y = int16_t(y + row_step);
    }
    y = int16_t(separator_y() + 26);
    for (auto& r : wine_rows) {
        r->move(int16_t(x1 + 16), y, int16_t(x1 + 24), int16_t(y + 13), 0);
        y = int16_t(y + row_step);
    }
}

int BeverIn::on_draw(uint8_t layer) {
    if (tutorial_gate()) return 0;
    if (!texture) texture = texture_array.get_texture("BeverIn", Texture::kind_2d);
    if (layer & 1) {
        view_2d.draw_image(x1, y1, "bevlistt", image_set, white);
        view_2d.draw_image(x1, int16_t(y1 + 40), "bevlistm", image_set, white, 0, 0, 0, -1, -1, -1, -1, 0, -1,
                           int16_t(y1 + 212));
        view_2d.draw_image(x1, int16_t(y1 + 213), "bevlistb", image_set, white);
        view_2d.draw_image(int16_t(x1 + 152), int16_t(y1 + 34), "cost", image_set, white);
        view_2d.draw_image(int16_t(x1 + 208), int16_t(y1 + 34), "sgselpri", image_set, white);
    }
    const int16_t yb = separator_y();
    if (layer & 4) {
        font_verdana.draw_text_box(x1 + 10, y1 + 5, x1 + 125, y1 + 17, txt_recipe.recipe_beverin_3(), white);
        font_verdana.draw_text_box(x1 + 16, y1 + 40, x1 + 146, y1 + 53, txt_recipe.recipe_beverin_4(), black);
    }
    place_rows();
    for (auto& r : beer_rows) r->draw(layer);
    if (layer & 2)
        view_2d.draw_line(int16_t(x1 + 16), int16_t(yb + 5), int16_t(x1 + 236), int16_t(yb + 5), white,
                          white);
    if (layer & 4)
        font_verdana.draw_text_box(x1 + 16, yb + 13, x1 + 146, yb + 26, txt_recipe.recipe_beverin_5(), black);
    for (auto& r : wine_rows) r->draw(layer);
    for (Button* b : {&ok_button, &cancel_button, &close_button}) b->draw(layer);
    help.set_item(int16_t(x1 + 152), int16_t(y1 + 34), int16_t(x1 + 177), int16_t(y1 + 49), "BeveCost");
    help.set_item(int16_t(x1 + 208), int16_t(y1 + 34), int16_t(x1 + 233), int16_t(y1 + 49), "BevePric");
    close_button.set_help_key("CloseBev");
    return 1;
}

int BeverIn::draw_row(Button* row, uint8_t layer) {
    const BeverageRecord* b = beverage_of(*row);
    if (!b) return 1;
    const int16_t by = row->y1;
    if (layer & 1) {
        view_2d.draw_image(row->x1, int16_t(by + 2), "checkbox", image_set, white);
        if (row->is_down()) view_2d.draw_image(row->x1, int16_t(by + 2), "check", image_set, white);
    }
    if (layer & 4) {
        // The name is cut at the cost column.
        font_verdana.draw_text(x1 + 30, by, b->name, white, x1 + 148);
        font_verdana.draw_text(x1 + 150, by, Misc::format_float(b->cost, 2), white);
        font_verdana.draw_text(x1 + 206, by, Misc::format_float(b->price, 2), white);
    }
    return 1;
}
