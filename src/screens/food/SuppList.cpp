#include "screens/food/SuppList.h"

#include <algorithm>
#include <cstring>

#include "core/text/TxtRes.h"
#include "core/values/Color.h"
#include "core/values/Misc.h"
#include "engine/texture/Texture.h"
#include "engine/texture/TextureArray.h"
#include "firm/food/Ingredient.h"
#include "firm/food/IngredientArray.h"
#include "firm/money/Group.h"
#include "firm/money/GroupArray.h"
#include "game/Game.h"
#include "game/GameInterface.h"
#include "game/Tutorial.h"
#include "game/world/SupplRes.h"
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

namespace {

using report_look::rgba;
const Color white = rgba(255, 255, 255, 255);
const Color black = rgba(0, 0, 0, 255);

bool tutorial_gate() {
    return tutorial.get_lesson() != 0 && option_menu.is_visible();
}

int draw_row_callback(Button* row, uint8_t layer) {
    return supplier_panel.draw_row(row, layer);
}

// The track and the thumb in its state: dragged, under the pointer or up.
int draw_scroll_bar(ScrollBar* bar, uint8_t layer) {
    if (!(layer & 1)) return 0;
    const ImageSet* set = supplier_panel.image_set;
    const int16_t x1 = bar->x1, y1 = bar->y1, x2 = bar->x2, y2 = bar->y2;
    view_2d.draw_image(x1, y1, "vback_tp", set, white, 0, 0, 0, -1, -1, -1, -1, 0, x2, -1);
    view_2d.draw_image(x1, int16_t(y1 + 5), "vback_ct", set, white, 0, 0, 0, -1, -1, -1, -1, 0, x2,
                       int16_t(y2 - 5));
    view_2d.draw_image(x1, int16_t(y2 - 4), "vback_bt", set, white, 0, 0, 0, -1, -1, -1, -1, 0, x2, -1);
    const char* state = bar->is_dragging() ? "dn" : mouse.in_area(x1, y1, x2, y2) ? "hl" : "up";
    char name[16];
    const int16_t start = bar->get_thumb_start(), end = bar->get_thumb_end();
    std::snprintf(name, sizeof name, "vb_tp_%s", state);
    view_2d.draw_image(int16_t(x1 - 1), int16_t(start - 1), name, set, white);
    std::snprintf(name, sizeof name, "vb_ct_%s", state);
    view_2d.draw_image(int16_t(x1 - 1), int16_t(start + 8), name, set, white, 0, 0, 0, -1, -1, -1, -1, 0, -1,
                       int16_t(end - 6));
    std::snprintf(name, sizeof name, "vb_bt_%s", state);
    view_2d.draw_image(int16_t(x1 - 1), int16_t(end - 5), name, set, white);
    return 1;
}

}  // namespace

SuppList::~SuppList() {
    deinit();
}

Group* SuppList::player_company() {
    Group* g = group_array.get(1);
    return g && g->as_player_group() ? g : nullptr;
}

int SuppList::init() {
    x1 = int16_t((display_mode.width - panel_width) / 2);
    y1 = int16_t((display_mode.height - panel_height) / 2);
    x2 = int16_t(x1 + panel_width - 1);
    y2 = int16_t(y1 + panel_height - 1);
    width = panel_width;
    height = panel_height;
    image_set = &supplier_panel_res;
    texture = nullptr;
    hide_time = 0;
    struct ButtonDef {
        Button* button;
        int16_t x, y;
        const char *up, *down, *over, *help;
    };
    const ButtonDef defs[] = {
        {&reset_button, 456, 18, "resetU", "resetD", "resetH", "SUPPREST"},
        {&ok_button, 496, 18, "okU", "okD", "okH", "okD"},
        {&cancel_button, 536, 18, "cancelU", "cancelD", "cancelH", "cancelD"},
        {&close_button, 573, 0, "closeU", "closeD", "closeH", "CloseInt"},
    };
    for (const ButtonDef& d : defs)
        if (d.button->create(int16_t(x1 + d.x), int16_t(y1 + d.y), image_set, d.up, d.down, d.over, nullptr,
                             1, 0, 0, 1, 1, 0, 0, 0))
            d.button->set_help_key(d.help);
    close_button.set_shortcut_key(TextBox::key_escape);
    scroll_bar.init(int16_t(x1 + 570), int16_t(y1 + rows_y), int16_t(x1 + 580), int16_t(y1 + 307),
                    visible_rows, draw_scroll_bar, 0, 1, 1);
    scroll_bar.set_range(1, visible_rows, 1);
    rows.clear();
    ingredient_id = 0;
    initial_supplier = 0;
    return 1;
}

int SuppList::deinit() {
    release(texture);
    for (Button* b : {&reset_button, &ok_button, &cancel_button, &close_button}) b->deinit();
    scroll_bar.deinit();
    clear_rows();
    return 1;
}

void SuppList::show(int16_t ingredient) {
    ingredient_id = ingredient;
    initial_supplier = 0;
    build_rows();
    Screen::show();
}

void SuppList::hide() {
    clear_rows();
    hide_time = sys.now;
    Panel::hide();
}

void SuppList::process() {
    mark();
    if (release_due(is_shown(), hide_time)) release(texture);
}

Ingredient* SuppList::choice() const {
    if (ingredient_id < 1 || ingredient_array.is_deleted(ingredient_id)) return nullptr;
    return ingredient_array.get(ingredient_id);
}

const Supplier* SuppList::row_supplier(const Button& row) const {
    const Group* g = player_company();
    return g ? g->get_supplier(row.get_user_value()) : nullptr;
}

const SupplierItem* SuppList::row_item(const Button& row) const {
    const Supplier* s = row_supplier(row);
    const Ingredient* c = choice();
    if (!s || !c) return nullptr;
    const int n = s->find_item(c->ingredient);
    return n ? s->get_item(n) : nullptr;
}

Button* SuppList::find_row(int16_t supplier_number) {
    for (auto& r : rows)
        if (r->get_user_value() == supplier_number) return r.get();
    return nullptr;
}

// -- Rows --

void SuppList::build_rows() {
    Group* g = player_company();
    const Ingredient* c = choice();
    if (!g || !c) return;
    for (int n = g->get_supplier_count(); n >= 1; --n) {
        const Supplier* s = g->get_supplier(n);
        if (!s || !s->find_item(c->ingredient)) continue;
        auto row = std::make_unique<Button>();
        row->create_rect(0, 0, 0, 0, draw_row_callback, 0, 0, 0, 1, 1);
        row->set_user_value(n);
        row->set_help_key("SuppBar");
        if (c->supplier == s->number) {
            initial_supplier = int16_t(n);
            row->set_down();
        }
        rows.push_back(std::move(row));
    }
    std::stable_sort(rows.begin(), rows.end(), compare_rows);
    scroll_bar.set_range(1, row_count(), 1);
}

bool SuppList::compare_rows(const std::unique_ptr<Button>& a, const std::unique_ptr<Button>& b) {
    const Supplier* sa = supplier_panel.row_supplier(*a);
    const Supplier* sb = supplier_panel.row_supplier(*b);
    return std::strcmp(sa ? sa->name : "", sb ? sb->name : "") < 0;
}

void SuppList::clear_rows() {
    for (auto it = rows.rbegin(); it != rows.rend(); ++it) (*it)->deinit();
    rows.clear();
    rows.shrink_to_fit();
    ingredient_id = 0;
}

int SuppList::gauge_width(int16_t supplier_number) const {
    const Group* g = player_company();
    const Ingredient* c = choice();
    if (!g || !c) return -1;
    const int order = g->find_supply_order(supplier_number, c->ingredient);
    if (!order) return -1;
    const auto& orders = g->get_supply_orders();
    int total = 0;
    for (const SupplyOrder& o : orders)
        if (o.supplier == supplier_number) total += o.amount;
    if (total <= 0) return 0;
    const double share = double(orders[size_t(order) - 1].amount) / total;
    return int(share * (gauge_columns - 1));
}

void SuppList::place_rows() {
    const int first = scroll_bar.get_position();
    const int last = std::min(first + visible_rows - 1, row_count());
    for (int k = std::max(first, 1); k <= last; ++k) {
        const int16_t top = int16_t(y1 + rows_y + row_step * (k - first));
        rows[size_t(k) - 1]->move(int16_t(x1 + rows_x), top, int16_t(x1 + 568), int16_t(top + 16), 0);
    }
}

// -- Input --

void SuppList::remove_order(int16_t supplier_number) {
    Group* g = player_company();
    const Ingredient* c = choice();
    if (!g || !c) return;
    if (const int n = g->find_supply_order(supplier_number, c->ingredient)) g->remove_supply_order(n);
}

void SuppList::press_reset() {
    if (Ingredient* c = choice()) c->supplier = 0;
    for (auto it = rows.rbegin(); it != rows.rend(); ++it) {
        if ((*it)->is_down()) remove_order(int16_t((*it)->get_user_value()));
        (*it)->set_up();
    }
}

void SuppList::press_ok() {
    int16_t chosen = 0;
    for (auto it = rows.rbegin(); it != rows.rend(); ++it) {
        const bool down = (*it)->is_down();
        (*it)->set_up();
        if (down) {
            chosen = int16_t((*it)->get_user_value());
            break;
        }
    }
    Ingredient* c = choice();
    Group* g = player_company();
    if (c && g && chosen != initial_supplier) {
        if (initial_supplier) remove_order(initial_supplier);
        if (chosen) {
            const Supplier* s = g->get_supplier(chosen);
            c->supplier = s ? s->number : 0;
            g->add_supply_order(chosen, c->ingredient, 1);
        } else {
            c->supplier = 0;
        }
    }
    hide();
}

bool SuppList::click_rows() {
    const int first = scroll_bar.get_position();
    const int last = std::min(first + visible_rows - 1, row_count());
    for (int k = std::max(first, 1); k <= last; ++k) {
        Button& row = *rows[size_t(k) - 1];
        const bool was_down = row.is_down();
        if (row.detect(0, 0, -1, 0, 0, 0) <= 0) continue;
        for (auto& other : rows) other->set_up();
        if (!was_down) row.set_down();
        return true;
    }
    return false;
}

int SuppList::on_detect(uint8_t taken) {
    if (tutorial_gate() || taken) return 0;
    int took = 0;
    if (reset_button.detect(0, 0, -1, 0, 0, 0) > 0) {
        press_reset();
        took = 1;
    } else if (ok_button.detect(0, 0, -1, 0, 0, 0) > 0) {
        press_ok();
        took = 1;
    } else if (cancel_button.detect(0, 0, -1, 0, 0, 0) > 0 || close_button.detect(0, 0, -1, 0, 0, 0) > 0) {
        hide();
        took = 1;
    } else if (scroll_bar.detect()) {
        took = 1;
    }
    if (mouse.key_code == TextBox::key_escape) took = 1;
    if (!took && click_rows()) took = 1;
    return took;
}

// -- Drawing --

void SuppList::draw_frame(uint8_t layer) {
    if (!(layer & 1)) return;
    view_2d.draw_image(x1, y1, "fulltop", image_set, white);
    view_2d.draw_image(x1, int16_t(y1 + 48), "frame1px", image_set, white, 0, 0, 0, -1, -1, -1, -1, 0, -1,
                       int16_t(y1 + 303));
    view_2d.draw_image(x1, int16_t(y1 + 304), "fullbot", image_set, white);
    view_2d.draw_image(int16_t(x1 + 16), int16_t(y1 + 51), "header", image_set, white);
}

int SuppList::on_draw(uint8_t layer) {
    if (tutorial_gate()) return 0;
    if (!texture) texture = texture_array.get_texture("Supplist", Texture::kind_2d);
    draw_frame(layer);
    for (Button* b : {&reset_button, &ok_button, &cancel_button, &close_button}) b->draw(layer);
    if (layer & 4) {
        font_verdana.draw_text_box(x1 + 10, y1 + 5, x1 + 160, y1 + 19, txt_recipe.recipe_supplin_1(), white);
        const struct {
            int16_t left, right;
            const char* text;
        } headings[] = {{26, 183, txt_recipe.recipe_supplin_2()},
                        {185, 311, txt_recipe.recipe_supplin_3()},
                        {313, 391, txt_recipe.recipe_supplin_4()},
                        {393, 471, txt_recipe.recipe_supplin_5()},
                        {473, 567, txt_recipe.recipe_supplin_6()}};
        for (const auto& h : headings)
            font_verdana.draw_text_centered(x1 + h.left, y1 + 51, x1 + h.right, y1 + 67, h.text, black);
    }
    const int first = scroll_bar.get_position();
    if (layer & 1) {
        char name[8];
        for (int i = 1; i <= visible_rows; ++i) {
            std::snprintf(name, sizeof name, "slot%d", (i + first) % 2 == 0 ? 1 : 2);
            view_2d.draw_image(int16_t(x1 + rows_x), int16_t(y1 + rows_y + stripe_step * (i - 1)), name,
                               image_set, white);
        }
    }
    place_rows();
    const int last = std::min(first + visible_rows - 1, row_count());
    for (int k = std::max(first, 1); k <= last; ++k) rows[size_t(k) - 1]->draw(layer);
    const struct {
        int16_t left, right;
        const char* key;
    } regions[] = {{16, 183, "SuppSupp"},
                   {184, 311, "SuppInve"},
                   {312, 391, "SuppQual"},
                   {392, 471, "SuppPric"},
                   {472, 567, "SuppPurc"}};
    for (const auto& r : regions)
        help.set_item(int16_t(x1 + r.left), int16_t(y1 + 51), int16_t(x1 + r.right), int16_t(y1 + 65), r.key);
    scroll_bar.draw(layer);
    return 1;
}

int SuppList::draw_row(Button* row, uint8_t layer) {
    const Supplier* s = row_supplier(*row);
    const SupplierItem* item = row_item(*row);
    if (!s || !item) return 1;
    const int16_t rx = row->x1, ry = row->y1, rx2 = row->x2, ry2 = row->y2;
    if (layer & 1) {
        if (row->is_down())
            view_2d.draw_image(rx, ry, "slotdown", image_set, white);
        else if (mouse.in_area(rx, ry, rx2, ry2))
            view_2d.draw_image(rx, ry, "slotover", image_set, white);
        uint8_t half = 0;
        const float stars = rating_to_stars(float(item->quality), &half);
        int whole = int(stars);
        int x = rx + 299;
        for (int i = 0; i < 5; ++i) {
            if (whole > 0)
                view_2d.draw_image(int16_t(x), ry, "starall", image_set, white);
            else if (whole == 0 && half)
                view_2d.draw_image(int16_t(x), ry, "starhalf", image_set, white);
            x += stars > 5 ? 7 : 15;
            --whole;
            if (x > rx + 360) break;
        }
        const int gauge = gauge_width(int16_t(row->get_user_value()));
        if (gauge >= 0) {
            // The picture is cut on its right after its column `gauge`.
            view_2d.draw_image(int16_t(rx + 464), int16_t(ry + 4), "guage", image_set, white, 0, 0, 0, -1, -1,
                               int16_t(gauge), -1);
        }
    }
    if (layer & 4) {
        font_verdana.draw_text_box(rx + 10, ry - 1, rx + 167, ry2 - 1, s->name, white);
        const char* shop = supplier_res.get_supermarket_item(item->ingredient, float(item->quality));
        font_verdana.draw_text_centered(rx + 169, ry - 1, rx + 295, ry2 - 1, shop ? shop : item->text, white);
        font_verdana.draw_text_centered(rx + 377, ry - 1, rx + 455, ry2 - 1,
                                        Misc::format_float(item->price, 2), white);
    }
    return 1;
}
