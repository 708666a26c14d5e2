#include "screens/food/BIngreIn.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "core/text/TxtRes.h"
#include "core/values/Misc.h"
#include "engine/device/Light.h"
#include "engine/math/BoundBox.h"
#include "engine/mesh/Material.h"
#include "engine/mesh/Plane.h"
#include "engine/model/Actor.h"
#include "engine/model/ActorDef.h"
#include "engine/scene/Scene.h"
#include "engine/texture/Texture.h"
#include "engine/texture/TextureArray.h"
#include "engine/view/View3D.h"
#include "firm/FirmTables.h"
#include "firm/money/Group.h"
#include "firm/money/GroupArray.h"
#include "game/Game.h"
#include "game/GameInterface.h"
#include "game/world/SupplRes.h"
#include "interior/InteriorTables.h"
#include "interior/goods/InventoryArray.h"
#include "interior/goods/InventoryItem.h"
#include "screens/ListBarLook.h"
#include "screens/food/Food.h"
#include "screens/food/FoodPlate.h"
#include "screens/report/ReportLook.h"
#include "shell/input/Mouse.h"
#include "shell/window/DisplayMode.h"
#include "system/Sys.h"
#include "ui/Font.h"
#include "ui/Help.h"
#include "ui/ImageSet.h"
#include "ui/View2D.h"
#include "unit/Unit.h"
#include "unit/UnitArray.h"
#include "unit/people/UnitStaff.h"

using report_look::black;
using report_look::white;

namespace {

bool unit_is(int16_t unit, const char* code) {
    const IngredientUnit* u =
        unit >= 1 && unit <= ingred_res.get_unit_count() ? ingred_res.get_unit(unit) : nullptr;
    return u && std::strcmp(u->code, code) == 0;
}

const char* unit_name(int16_t unit) {
    const IngredientUnit* u =
        unit >= 1 && unit <= ingred_res.get_unit_count() ? ingred_res.get_unit(unit) : nullptr;
    return u ? u->name : "";
}

const IngredientInfo* ingredient_info(int16_t ingredient) {
    return ingredient >= 1 && ingredient <= ingred_res.count() ? ingred_res.get(ingredient) : nullptr;
}

}  // namespace

InventoryItem* BuyIngredientRow::item() const {
    return item_id && !inventory_array.is_deleted(item_id) ? inventory_array.get(item_id) : nullptr;
}

BIngreIn::~BIngreIn() {
    deinit();
}

// -- Life --

void BIngreIn::make_fixed_buttons() {
    const int16_t x0 = left(), y0 = top();
    struct Def {
        Button* button;
        int16_t x, y;
        const char *up, *down, *over, *disabled, *help;
    };
    const Def defs[] = {
        {&close_button, 271, 1, "bg_closu", "bg_closd", "bg_closo", nullptr, "BiClose"},
        {&buy_button, 210, 235, "okU", "okD", "okH", "okDs", "BiBuy"},
        {&cancel_button, 243, 235, "cancelU", "cancelD", "cancelH", nullptr, "BiCancel"},
    };
    for (const Def& d : defs) {
        d.button->deinit();
        if (d.button->create(int16_t(x0 + d.x), int16_t(y0 + d.y), image_set, d.up, d.down, d.over,
                             d.disabled, 1, 0, 0, 1, 1, 0, 0, 0))
            d.button->set_help_key(d.help);
    }
    scroll_bar.deinit();
    scroll_bar.init(int16_t(x0 + 260), int16_t(y0 + 32), int16_t(x0 + 269), int16_t(y0 + 210), visible_rows,
                    draw_scroll_bar, 0, 1, 1);
    scroll_bar.set_range(1, 1, 1);
    scroll_bar.enable_wheel();
    scroll_bar.set_drag_area(x1, y1, x2, y2);
}

int BIngreIn::init() {
    x1 = int16_t((display_mode.width - panel_width) / 2);
    y1 = int16_t((display_mode.height - panel_height) / 2);
    x2 = int16_t(x1 + panel_width - 1);
    y2 = int16_t(y1 + panel_height - 1);
    width = panel_width;
    height = panel_height;
    image_set = &buy_ingredients_panel_res;
    texture = nullptr;
    hide_time = 0;
    make_fixed_buttons();
    struct Def {
        Button* button;
        int16_t x, y;
        const char *up, *down, *over, *disabled, *help;
    };
    const Def defs[] = {
        {&recipe_button, 138, 234, "recipeUp", "recipDn", "recipeHl", "recipeDs", "BIRecipe"},
        {&plus_button, 0, 0, "bg_addu", "bg_addd", "bg_addo", nullptr, "BiInc"},
        {&minus_button, 0, 0, "bg_subu", "bg_subd", "bg_subo", nullptr, "BiDec"},
        {&zoom_button, 0, 0, "bg_zoom", "bg_zoom", "bg_zoom", nullptr, "BiZoom"},
    };
    for (const Def& d : defs)
        if (d.button->create(int16_t(x1 + d.x), int16_t(y1 + d.y), image_set, d.up, d.down, d.over,
                             d.disabled, 1, 0, 0, 1, 1, 0, 0, 0))
            d.button->set_help_key(d.help);
    const int16_t px = int16_t((display_mode.width - zoom_size) / 2);
    zoom_popup.init(px, int16_t((display_mode.height - zoom_size) / 2 - 100), zoom_size, zoom_size, 0,
                    &font_verdana, 1, 200);
    zoom_popup.set_message("");
    for (PopUpWin* p : {&bought_popup, &message_popup})
        p->init(px, int16_t((display_mode.height - message_height) / 2), message_width, message_height, 0,
                &font_verdana, 1, 200);
    bought_popup.set_message(txt_basic.basic_buyingre_4());
    rows.clear();
    preview.init(zoom_pitch, zoom_distance);
    const int vx = (display_mode.width - zoom_size) / 2, vy = (display_mode.height - zoom_size) / 2;
    preview.set_viewport(vx, vy - 80, vx + zoom_size - 1, vy + 149);
    ingredient_actor = plate_actor = 0;
    return 1;
}

int BIngreIn::deinit() {
    clear_preview();
    for (Button* b : {&close_button, &buy_button, &cancel_button, &plus_button, &minus_button, &zoom_button,
                      &recipe_button})
        b->deinit();
    scroll_bar.deinit();
    for (PopUpWin* p : {&zoom_popup, &bought_popup, &message_popup}) p->deinit();
    for (auto& r : rows)
        for (Button* b : {&r->select_button, &r->plus_button, &r->minus_button, &r->check_button})
            b->deinit();
    rows.clear();
    image_set = nullptr;
    release(texture);
    preview.deinit();
    return 1;
}

void BIngreIn::show(int16_t seller) {
    seller_unit = seller;
    rows.clear();
    make_fixed_buttons();
    Screen::show();
}

void BIngreIn::hide() {
    Panel::hide();
    // A message left open would come back over the next seller's rows.
    for (PopUpWin* p : {&zoom_popup, &bought_popup, &message_popup}) p->close();
    clear_preview();
    rows.clear();
    hide_time = sys.now;
}

void BIngreIn::process() {
    mark();
    if (release_due(is_shown(), hide_time)) release(texture);
    // A seller who is gone takes the panel with it.
    if (is_visible() && !seller()) hide();
    if (Actor* a = preview.get_actor(ingredient_actor)) {
        const float z = a->get_rotation_z() - spin_step;
        a->set_rotation_z(z);
        if (Actor* p = preview.get_actor(plate_actor)) p->set_rotation_z(z);
    }
}

Unit* BIngreIn::seller() const {
    return seller_unit > 0 ? unit_array.get(seller_unit) : nullptr;
}

Unit* BIngreIn::buyer() const {
    Unit* u = buyer_unit > 0 ? unit_array.get(buyer_unit) : nullptr;
    return u && u->as_staff() ? u : nullptr;
}

Group* BIngreIn::payer() {
    Group* g = group_array.get(1);
    return g && g->as_player_group() ? g : nullptr;
}

// -- Rows --

std::vector<InventoryItem*> BIngreIn::seller_goods(const Unit& seller) {
    std::vector<InventoryItem*> out;
    for (int n = 1; n <= seller.get_inventory_count(); ++n)
        if (InventoryItem* g = seller.get_inventory_item(n); g && g->kind == InventoryItem::kind_ingredient)
            out.push_back(g);
    return out;
}

void BIngreIn::refresh_rows() {
    Unit* s = seller();
    const std::vector<InventoryItem*> goods = s ? seller_goods(*s) : std::vector<InventoryItem*>{};
    bool same = goods.size() == rows.size();
    for (size_t i = 0; same && i < goods.size(); ++i) same = rows[i]->item_id == goods[i]->id;
    if (same) return;
    rows.clear();
    for (InventoryItem* g : goods) {
        auto row = std::make_unique<BuyIngredientRow>();
        row->select_button.create(0, 0, image_set, "bg_highb", "bg_highb", "bg_highb", nullptr, 1, 0, 0, 1, 1,
                                  0, 0, 0);
        row->plus_button.create(0, 0, image_set, "up_u", "up_d", "up_o", nullptr, 1, 0, 0, 1, 1, 0, 0, 0);
        row->minus_button.create(0, 0, image_set, "down_u", "down_d", "down_o", nullptr, 1, 0, 0, 1, 1, 0, 0,
                                 0);
        row->check_button.create_rect(0, 0, check_size - 1, check_size - 1, draw_check, 0, 0, 0, 1, 1);
        row->item_id = g->id;
        rows.push_back(std::move(row));
    }
    scroll_bar.set_range(1, std::max(row_count(), 1), 1);
    if (!rows.empty()) selected_row = 0;
}

int BIngreIn::first_visible() const {
    const int position = std::min(scroll_bar.get_position(), scroll_bar.get_last_position());
    return std::max(position, 1) - 1;
}

int BIngreIn::end_visible() const {
    return std::min(first_visible() + visible_rows, row_count());
}

void BIngreIn::step_amount(BuyIngredientRow& row, int delta) {
    const InventoryItem* g = row.item();
    const int32_t whole = g ? int32_t(g->quantity) : 0;
    if (delta > 0)
        row.amount = g && float(row.amount) < g->quantity ? row.amount + 1 : whole;
    else
        row.amount = row.amount >= 1 ? row.amount - 1 : 0;
}

void BIngreIn::set_all_or_nothing(BuyIngredientRow& row, bool all) {
    const InventoryItem* g = row.item();
    row.amount = all && g ? int32_t(g->quantity) : 0;
}

void BIngreIn::update_total() {
    total_cost = 0;
    for (auto& r : rows) {
        const InventoryItem* g = r->item();
        if (!g) continue;
        total_cost += float(std::round(double(g->price) * 100.0) / 100.0) * float(r->amount);
        if (r->amount > 0)
            r->check_button.set_down();
        else
            r->check_button.set_up();
    }
    if (total_cost != 0 && buyer())
        buy_button.enable();
    else
        buy_button.disable();
}

// -- Texts --

const char* BIngreIn::display_name(const InventoryItem& item) {
    if (const char* shop = supplier_res.get_supermarket_item(item.ingredient, float(item.quality)))
        return shop;
    const IngredientInfo* info = ingredient_info(item.ingredient);
    return info ? info->name : "";
}

void BIngreIn::amount_text(char* out, size_t size, int32_t amount, int16_t ingredient) {
    float value = 0;
    int16_t unit = 0;
    ingred_res.format_quantity(float(amount), ingredient, value, unit);
    std::snprintf(out, size, "%.1f %s", double(value), unit_name(unit));
}

float BIngreIn::shown_unit_price(float p, int16_t ingredient, int16_t shown_unit) {
    const IngredientInfo* info = ingredient_info(ingredient);
    if (!info || shown_unit == info->unit) return p;
    // One own unit is second_amount of the second unit: a price per own
    // unit is unit_amount / second_amount of itself per second unit.
    if (info->second_amount != 0.0f) p = p * info->unit_amount / info->second_amount;
    if (info->second_unit != shown_unit) {
        if (unit_is(info->second_unit, "G") || unit_is(info->second_unit, "ML"))
            p *= 1000.0f;
        else if (unit_is(info->second_unit, "KG") || unit_is(info->second_unit, "L"))
            p /= 1000.0f;
    }
    return p;
}

void BIngreIn::price_text(char* out, size_t size, float unit_price, int32_t amount, int16_t ingredient) {
    float value = 0;
    int16_t unit = 0;
    ingred_res.format_quantity(float(amount), ingredient, value, unit);
    std::snprintf(out, size, "%.3f/%s", double(shown_unit_price(unit_price, ingredient, unit)),
                  unit_name(unit));
}

// -- Buying --

void BIngreIn::buy() {
    Group* company = payer();
    Unit* chef = buyer();
    if (!company || !chef) return;
    if (company->get_cash() < total_cost) {
        message_popup.set_message(txt_basic.basic_extup_9());
        message_popup.open();
        return;
    }
    // Every row is tried against the buyer's room first, in the order the
    // goods go in: a merge needs room too, since a full buyer takes none.
    int carried = chef->get_inventory_count();
    std::vector<std::pair<int16_t, int16_t>> added;
    const auto carries = [&](int16_t ingredient, int16_t quality) {
        for (int n = 1; n <= chef->get_inventory_count(); ++n)
            if (const InventoryItem* g = chef->get_inventory_item(n);
                g && g->kind == InventoryItem::kind_ingredient && g->ingredient == ingredient &&
                g->quality == quality && g->owner == chef->unit_number)
                return true;
        return std::find(added.begin(), added.end(), std::pair{ingredient, quality}) != added.end();
    };
    for (auto& r : rows) {
        const InventoryItem* g = r->item();
        if (!g || r->amount < 1) continue;
        if (carried >= Unit::max_inventory) {
            const UnitStaff* staff = chef->as_staff();
            message_popup.set_message(txt_basic.basic_buyingre_5(staff ? staff->get_staff_name() : ""));
            message_popup.open();
            return;
        }
        if (!carries(g->ingredient, g->quality)) {
            added.emplace_back(g->ingredient, g->quality);
            ++carried;
        }
    }
    for (auto& r : rows)
        if (const InventoryItem* g = r->item(); g && r->amount >= 1)
            chef->add_inventory_item(InventoryItem::kind_ingredient, g->ingredient, float(r->amount),
                                     g->quality, g->price);
    if (total_cost > 0) {
        company->book_amount(payer_account, -total_cost, 0);
        bought_popup.open();
    }
}

// -- The zoom --

void BIngreIn::init_preview_scene() {
    preview.clear_scene(true);
    Scene* scene = preview.get_scene();
    if (!scene) return;
    for (int kind : {Light::DIRECTIONAL, Light::AMBIENT}) {
        Light* light = scene->add_light();
        if (!light) continue;
        light->create(kind);
        if (kind == Light::DIRECTIONAL) light->settings.angle1 = light->settings.angle2 = zoom_pitch;
        light->settings.intensity = 1.0f;
        light->settings.colour.set(255, 255, 255, 255);
        light->set_changed();
    }
}

void BIngreIn::build_preview() {
    BuyIngredientRow* row = get_row(selected_row);
    const InventoryItem* g = row ? row->item() : nullptr;
    if (!g) return;
    init_preview_scene();
    for (int32_t* n : {&ingredient_actor, &plate_actor}) {
        preview.remove_actor(*n);
        *n = 0;
    }
    IngredientInfo* info = ingredient_info(g->ingredient) ? ingred_res.get(g->ingredient) : nullptr;
    Actor* food =
        info ? preview.add_actor(info->get_model(), ingredient_owner, info, &ingredient_actor) : nullptr;
    if (!food) return;
    Sphere sphere{};
    food->get_bounding_sphere(&sphere, false);
    const Vector3 offset{-sphere.centre.x, -sphere.centre.y, -sphere.centre.z};
    food->set_position(offset);
    float radius = sphere.radius;
    if (info->on_plate) {
        if (Actor* plate =
                preview.add_actor(food_plate::find_model(), food_plate::owner_kind, nullptr, &plate_actor)) {
            food_plate::dress(*plate);
            plate->set_position(offset);
            Sphere s{};
            plate->get_bounding_sphere(&s, false);
            radius = std::max(radius, s.radius);
        }
    }
    // From 100 in by one until the model's height fills 0.7 of 280 pixels
    // or the camera stands at its nearest.
    CameraSetting camera = preview.get_camera();
    camera.distance = fit_start;
    View3D* view = preview.get_view();
    for (;;) {
        preview.set_camera(camera);
        int ax = 0, ay = 0, bx = 0, by = 0;
        const bool seen = view && view->world_to_screen(Vector3{0, 0, -radius}, &ax, &ay) &&
                          view->world_to_screen(Vector3{0, 0, radius}, &bx, &by);
        const double pixels = seen ? std::hypot(double(bx - ax), double(by - ay)) : 0.0;
        if (pixels / fit_pixels >= fit_ratio || camera.distance <= zoom_distance) break;
        camera.distance -= 1.0f;
    }
    camera.target.z = 2.0f;
    preview.set_camera(camera);
}

void BIngreIn::clear_preview() {
    for (int32_t* n : {&ingredient_actor, &plate_actor}) {
        preview.remove_actor(*n);
        *n = 0;
    }
    preview.clear_scene(false);
}

void BIngreIn::orbit(int press_x, int press_y, int cursor_x, int cursor_y) {
    CameraSetting camera = preview.get_camera();
    camera.heading -= ModelPreview::drag_angle(press_x, cursor_x);
    camera.pitch =
        std::clamp(camera.pitch + ModelPreview::drag_angle(press_y, cursor_y), pitch_min, pitch_max);
    preview.set_camera(camera);
}

void BIngreIn::render_3d_view() {
    if (!is_visible() || !zoom_popup.is_open() || bought_popup.is_open() || message_popup.is_open()) return;
    if (preview.can_render()) preview.render();
}

// -- Input --

bool BIngreIn::detect_rows() {
    for (int n = first_visible(); n < end_visible(); ++n) {
        BuyIngredientRow& r = *rows[size_t(n)];
        if (!r.item()) continue;
        const int plus = r.plus_button.detect(0, 0, -1, 0, 0, 1);
        if (plus == 1 || plus == -1) {
            step_amount(r, +1);
            return true;
        }
        const int minus = r.minus_button.detect(0, 0, -1, 0, 0, 1);
        if (minus == 1 || minus == -1) {
            step_amount(r, -1);
            return true;
        }
        if (r.check_button.detect(0, 0, -1, 0, 0, 0) > 0) {
            set_all_or_nothing(r, r.check_button.is_down());
            return true;
        }
    }
    return false;
}

int BIngreIn::on_detect(uint8_t flag) {
    if (flag & 0xFF) return 0;
    if (recipe_menu_interface.ingredient_view && recipe_menu_interface.get_flag()) {
        if (recipe_menu_interface.contest_button.detect(0, 0, -1, 0, 0, 0) > 0) {
            recipe_menu_interface.hide();
            recipe_menu_interface.reset();
            return 1;
        }
        return recipe_menu_interface.on_detect(flag);
    }
    if (zoom_popup.is_open()) {
        int taken = zoom_popup.detect() != 0;
        if (!taken && mouse.left_held && preview.inside(mouse.tracks[0].press_x, mouse.tracks[0].press_y)) {
            orbit(mouse.tracks[0].press_x, mouse.tracks[0].press_y, mouse.x, mouse.y);
            taken = 1;
        }
        if (!zoom_popup.is_open()) clear_preview();
        if (taken) return 1;
    }
    if (bought_popup.is_open()) {
        if (bought_popup.detect() == PopUpWin::ok_clicked) hide();
        return 1;
    }
    if (message_popup.is_open()) {
        message_popup.detect();
        return 1;
    }
    int took = 0;
    BuyIngredientRow* selected = get_row(selected_row);
    if (close_button.detect(0, 0, -1, 0, 0, 0) > 0 || cancel_button.detect(0, 0, -1, 0, 0, 0) > 0) {
        hide();
        return 1;
    }
    if (selected && zoom_button.detect(0, 0, -1, 0, 0, 0) > 0) {
        clear_preview();
        build_preview();
        zoom_popup.open();
        took = 1;
    } else if (buy_button.detect(0, 0, -1, 0, 0, 0) > 0) {
        buy();
        took = 1;
    } else if (int m = selected ? minus_button.detect(0, 0, -1, 0, 0, 1) : 0; m == 1 || m == -1) {
        step_amount(*selected, -1);
        took = 1;
    } else if (int p = selected ? plus_button.detect(0, 0, -1, 0, 0, 1) : 0; p == 1 || p == -1) {
        step_amount(*selected, +1);
        took = 1;
    } else if (recipe_button.detect(0, 0, -1, 0, 0, 0) > 0) {
        recipe_menu_interface.show_ingredient_view();
        took = 1;
    } else if (scroll_bar.detect() == 1) {
        took = 1;
    } else {
        for (int n = first_visible(); n < end_visible(); ++n)
            if (rows[size_t(n)]->select_button.detect(0, 0, -1, 0, 0, 0) > 0) {
                selected_row = int16_t(n);
                took = 1;
                break;
            }
    }
    if (is_visible() && detect_rows()) return 1;
    return took;
}

// -- Drawing --

// The box has a picture only while ticked.
int BIngreIn::draw_check(Button* box, uint8_t layer) {
    if ((layer & 1) && box->is_down())
        view_2d.draw_image(box->x1, box->y1, "check", buy_ingredients_panel.image_set, white);
    return 1;
}

int BIngreIn::draw_scroll_bar(ScrollBar* bar, uint8_t layer) {
    if (!(layer & 1)) return 0;
    return list_bar_look::paint(*bar, buy_ingredients_panel.image_set);
}

void BIngreIn::draw_frame(uint8_t layer) {
    const int16_t x0 = left(), y0 = top();
    if (layer & 1) {
        view_2d.draw_nine_part_frame(x0, y0, int16_t(x0 + panel_width), int16_t(y0 + panel_height), "bg",
                                     image_set, white);
        view_2d.draw_nine_part_frame(int16_t(x0 + 12), int16_t(y0 + 28), int16_t(x0 + 272), int16_t(y0 + 216),
                                     "box", image_set, white);
        view_2d.draw_nine_part_frame(int16_t(x0 + 16), int16_t(y0 + 237), int16_t(x0 + 136),
                                     int16_t(y0 + 261), "amount", image_set, white);
    }
    help.set_item(int16_t(x0 + 16), int16_t(y0 + 237), int16_t(x0 + 136), int16_t(y0 + 261), "IngrTota");
    if (layer & 4) font_verdana.draw_text(x0 + 16, y0 + 4, txt_basic.basic_buyingre_6(), white, x0 + 260);
}

// The row's own buttons at their places; the selected row's highlight over
// its name, stars and price, with the zoom, minus and plus buttons inside.
void BIngreIn::place_row(int n) {
    BuyIngredientRow& r = *rows[size_t(n)];
    const int16_t x0 = left(), ry = int16_t(top() + 32 + row_step * (n - first_visible()));
    r.plus_button.move(int16_t(x0 + 225), int16_t(ry + 20), -1, -1, 0);
    r.minus_button.move(int16_t(x0 + 239), int16_t(ry + 20), -1, -1, 0);
    r.check_button.move(int16_t(x0 + 241), int16_t(ry + 3), -1, -1, 0);
    r.select_button.move(int16_t(x0 + 16), ry, int16_t(x0 + 172), int16_t(ry + row_step - 1), 0);
}

void BIngreIn::place_selection() {
    const BuyIngredientRow* r = get_row(selected_row);
    if (!r) return;
    const int16_t sx = r->select_button.x1, sy = r->select_button.y1;
    zoom_button.move(int16_t(sx + 136), int16_t(sy + 1), int16_t(sx + 153), int16_t(sy + 18), 0);
    minus_button.move(int16_t(sx + 118), int16_t(sy + 20), int16_t(sx + 132), int16_t(sy + 34), 0);
    plus_button.move(int16_t(sx + 136), int16_t(sy + 20), int16_t(sx + 150), int16_t(sy + 34), 0);
}

void BIngreIn::draw_row(int n, uint8_t layer) {
    BuyIngredientRow& r = *rows[size_t(n)];
    const InventoryItem* g = r.item();
    if (!g) return;
    // x and y: the panel's corner moved down to the row's place.
    const int16_t x = left(), y = int16_t(top() + row_step * (n - first_visible()));
    const char* name = display_name(*g);
    r.plus_button.set_tooltip(txt_help.help_bingrein_3(), txt_help.help_bingrein_4(name));
    r.minus_button.set_tooltip(txt_help.help_bingrein_5(), txt_help.help_bingrein_6(name));
    r.check_button.set_tooltip(txt_help.help_reporepo_1(name), r.check_button.is_down()
                                                                   ? txt_help.help_bingrein_2()
                                                                   : txt_help.help_bingrein_1(name));
    if (layer & 1) {
        view_2d.draw_image(int16_t(x + 16), int16_t(y + 32), (n + 1) % 2 ? "dark" : "light", image_set,
                           white);
        uint8_t half = 0;
        const int whole = int(rating_to_stars(float(g->quality), &half));
        for (int j = 0; j < whole; ++j)
            view_2d.draw_image(int16_t(x + 20 + 8 * j), int16_t(y + 48), "starW", image_set, white);
        if (half) view_2d.draw_image(int16_t(x + 20 + 8 * whole), int16_t(y + 48), "starH", image_set, white);
    }
    if (layer & 4) {
        char text[64];
        font_verdana.draw_text(x + 21, y + 34, name, black, x + 222);
        price_text(text, sizeof text, g->price, r.amount, g->ingredient);
        font_verdana.draw_text(x + 83, y + 53, text, black, x + 172);
        amount_text(text, sizeof text, r.amount, g->ingredient);
        font_verdana.draw_text_centered(x + 174, y + 50, x + 223, y + 62, text, black);
    }
    help.set_item(int16_t(x + 16), int16_t(y + 32), int16_t(x + 236), int16_t(y + 48), "IngrName");
    help.set_item(int16_t(x + 16), int16_t(y + 48), int16_t(x + 80), int16_t(y + 68), "IngrStar");
    help.set_item(int16_t(x + 80), int16_t(y + 48), int16_t(x + 132), int16_t(y + 68), "IngrPric");
    help.set_item(int16_t(x + 176), int16_t(y + 48), int16_t(x + 222), int16_t(y + 61), "IngrAmou");
    for (Button* b : {&r.plus_button, &r.minus_button, &r.check_button}) b->draw(layer);
    if (n == selected_row) {
        r.select_button.draw(layer);
        zoom_button.draw(layer);
        minus_button.draw(layer);
        plus_button.draw(layer);
    } else {
        // Not drawn, yet a click on the row still selects it.
        r.select_button.mark_drawn();
    }
}

int BIngreIn::on_draw(uint8_t layer) {
    if (recipe_menu_interface.ingredient_view && recipe_menu_interface.get_flag()) return 0;
    if (!texture) texture = texture_array.get_texture("BIngreIn", Texture::kind_2d);
    if (bought_popup.is_open()) return bought_popup.draw(layer), 1;
    if (message_popup.is_open()) return message_popup.draw(layer), 1;
    refresh_rows();
    draw_frame(layer);
    const int first = first_visible(), end = end_visible();
    for (int n = first; n < end; ++n) place_row(n);
    place_selection();
    for (int n = first; n < end; ++n) draw_row(n, layer);
    update_total();
    const int16_t x0 = left(), y0 = top();
    if (layer & 4) {
        font_verdana.draw_text_wrapped(x0 + 16, y0 + 219, x0 + 136, y0 + 236, txt_basic.basic_buyingre_3(),
                                       black);
        font_verdana.draw_text(x0 + 36, y0 + 240, Misc::format_float(total_cost, 1), black, x0 + 136);
    }
    for (Button* b : {&close_button, &buy_button, &cancel_button, &recipe_button}) b->draw(layer);
    if (row_count() > visible_rows) scroll_bar.draw(layer);
    zoom_popup.draw(layer);
    return 1;
}
