#include "screens/ingame/TopBar.h"

#include <cmath>
#include <cstdio>

#include "city/City.h"
#include "city/CityArray.h"
#include "core/values/Misc.h"
#include "engine/texture/Texture.h"
#include "engine/texture/TextureArray.h"
#include "firm/Firm.h"
#include "firm/money/Group.h"
#include "firm/money/GroupArray.h"
#include "game/Game.h"
#include "game/GameInterface.h"
#include "game/Tutorial.h"
#include "game/characters/CityRes.h"
#include "interior/Floor.h"
#include "screens/ListBarLook.h"
#include "screens/design/Design.h"
#include "screens/food/Food.h"
#include "screens/frontend/FrontEnd.h"
#include "screens/ingame/InGame.h"
#include "screens/report/Report.h"
#include "screens/report/ReportLook.h"
#include "screens/staff/Staff.h"
#include "shell/input/Mouse.h"
#include "shell/input/MouseCursor.h"
#include "shell/window/DisplayMode.h"
#include "system/Sys.h"
#include "ui/Font.h"
#include "ui/Help.h"
#include "ui/View2D.h"
#include "view/city/CityView.h"

namespace {

using report_look::rgba;

TopBarCanvas layer_canvas;

int32_t whole(float value) {
    if (!std::isfinite(value)) return 0;
    const double v = std::trunc(double(value));
    if (v >= 2147483647.0) return INT32_MAX;
    if (v <= -2147483648.0) return INT32_MIN;
    return int32_t(v);
}

// A press that is this frame's event (the type outlives its frame).
bool mouse_pressed() {
    return mouse.is_mouse_event && (mouse.event_type == int32_t(InputEventType::LeftPress) ||
                                    mouse.event_type == int32_t(InputEventType::RightPress));
}

bool in_tutorial_report_lock() {
    return tutorial.lesson == 1 || tutorial.lesson == 2;
}

void hide_and_stamp(Screen& s) {
    s.hide();
    s.hide_time = sys.now;
}

Group* player_company() {
    return group_array.get(1);
}

// The shown restaurant's 1-based place among the company's; 0 when absent.
int company_position(const Group* g, const Firm* f) {
    if (!g || !f) return 0;
    for (int n = 1; n <= g->get_firm_count(); ++n)
        if (g->get_firm(n) == f) return n;
    return 0;
}

// The city's shown name from the city table; null when it has no record.
const char* city_name(const City* city) {
    if (!city || city->city_res_id < 1 || city->city_res_id > city_res.count()) return nullptr;
    return city_res.get(city->city_res_id)->display_name;
}

void limit_view_camera() {
    if (!city_view.get_view()) return;
    CameraSetting s = city_view.get_camera_setting();
    city_view.limit_camera_setting(s);
    city_view.set_camera_setting(s);
}

}  // namespace

void TopBarCanvas::image(int16_t x, int16_t y, const char* name, int16_t x2, int16_t y2) {
    view_2d.draw_image(x, y, name, &top_bar_res, rgba(255, 255, 255, 255), 0, 0, 0, -1, -1, -1, -1, 0, x2,
                       y2);
}

void TopBarCanvas::nine_part(int16_t x1, int16_t y1, int16_t x2, int16_t y2, const char* stem) {
    view_2d.draw_nine_part_frame(x1, y1, x2, y2, stem, &top_bar_res, rgba(255, 255, 255, 255));
}

void TopBarCanvas::text(int x, int y, const char* text, Color colour) {
    font_verdana.draw_text(x, y, text, colour);
}

void TopBarCanvas::text_centred(int x1, int y1, int x2, int y2, const char* text, Color colour) {
    font_verdana.draw_text_centered(x1, y1, x2, y2, text, colour);
}

void TopBarCanvas::text_box(int x1, int y1, int x2, int y2, const char* text, Color colour) {
    font_verdana.draw_text_box(x1, y1, x2, y2, text, colour, 0, 0, 1, 2, 0, 1.0f, 1.0f, 1);
}

TopBarCanvas& TopBar::out() {
    return canvas ? *canvas : layer_canvas;
}

TopBar::Anchors TopBar::anchors_for(int mode) {
    switch (mode) {
        case 0:
            return {2, 104, -1, 205, 491};
        case 2:
            return {0, 222, 380, 487, 875};
        default:
            return {0, 144, 262, 325, 651};
    }
}

int TopBar::init() {
    deinit();
    anchors = anchors_for(display_mode.screen_mode);
    x1 = 0;
    y1 = 0;
    x2 = int16_t(display_mode.width - 1);
    y2 = bar_height - 1;
    width = int16_t(display_mode.width);
    height = bar_height;
    // The 640 x 480 layout keeps the list's bar where the larger ones have it.
    visible_rows = list_rows;
    scroll_x1 = int16_t(anchors.restaurant_x + 269);
    scroll_x2 = int16_t(scroll_x1 + 9);
    scroll_y1 = list_top;
    scroll_y2 = int16_t(scroll_y1 + visible_rows * row_height);

    const ImageSet* set = &top_bar_res;
    const Anchors& a = anchors;
    previous_city_button.create(int16_t(a.city_x + 3), 4, set, "LEFT_U", "LEFT_D", "LEFT_O", nullptr, 1, 0, 0,
                                1, 1, 0, 0, 0);
    previous_city_button.set_help_key("LastCity");
    next_city_button.create(int16_t(a.city_x + 102), 4, set, "RIGHT_U", "RIGHT_D", "RIGHT_O", nullptr, 1, 0,
                            0, 1, 1, 0, 0, 0);
    next_city_button.set_help_key("NextCity");
    city_plate_button.create(a.city_x, 0, set, "TBRIGHT", "TBRIGHT", "TBRIGHT", nullptr, 1, 0, 0, 1, 1, 0, 0,
                             0);
    city_plate_button.set_help_key("CitySel");
    previous_restaurant_button.create(int16_t(a.restaurant_x + 4), 4, set, "LEFT_U", "LEFT_D", "LEFT_O",
                                      nullptr, 1, 0, 0, 1, 1, 0, 0, 0);
    previous_restaurant_button.set_help_key("BackRest");
    next_restaurant_button.create(int16_t(a.restaurant_x + 200), 4, set, "RIGHT_U", "RIGHT_D", "RIGHT_O",
                                  nullptr, 1, 0, 0, 1, 1, 0, 0, 0);
    next_restaurant_button.set_help_key("NextRest");
    leave_button.create(int16_t(a.restaurant_x + 263), 3, set, "EXTER_U", "EXTER_D", "EXTER_O", "EXTER_DI", 1,
                        0, 0, 1, 1, 0, 0, 0);
    leave_button.set_help_key("Leave");
    leave_button.set_disabled_help_key("LeaveDis");
    map_button.create(int16_t(a.city_x + 122), 3, set, "MAPU", "MAPD", "MAPO", "MAPDI", 0, 0, 0, 1, 1, 0, 0,
                      0);
    map_button.set_help_key("BMap");
    level_up_ok_button.create(int16_t((display_mode.width - box_width) / 2 + 354),
                              int16_t((display_mode.height - box_height) / 2 + 260), set, "OKU", "okD", "OKH",
                              nullptr, 1, 0, 0, 1, 0, 0, 0, 0);
    buttons_created = 1;

    scroll_bar.init(scroll_x1, scroll_y1, scroll_x2, scroll_y2, visible_rows, draw_scroll_bar, 0, 1, 1);
    scroll_bar.set_range(0, 1, 0);

    if (!texture) texture = texture_array.get_texture("topbar", Texture::kind_2d);
    shown_city = 1;
    shown_restaurant = 0;
    city_list_open = city_list_built = restaurant_list_open = restaurant_list_built = 0;
    level_up_open = 0;
    Panel::show();
    return 1;
}

int TopBar::deinit() {
    release(texture);
    if (buttons_created) {
        for (Button* b :
             {&previous_city_button, &next_city_button, &city_plate_button, &previous_restaurant_button,
              &next_restaurant_button, &leave_button, &map_button, &level_up_ok_button})
            b->deinit();
        scroll_bar.deinit();
        buttons_created = 0;
    }
    for (int16_t n = 0; n < city_count; ++n) city_entries[size_t(n)].deinit();
    city_entries.reset();
    city_count = 0;
    for (int16_t n = 0; n < restaurant_entry_count; ++n) restaurant_entries[size_t(n)].button.deinit();
    restaurant_entries.reset();
    restaurant_entry_count = 0;
    city_list_built = restaurant_list_built = 0;
    return 1;
}

Firm* TopBar::shown_firm() const {
    return city_view.get_firm();
}

int TopBar::star_count(const Firm& firm, bool* half) {
    uint8_t h = 0;
    int stars = int(rating_to_stars(float(uint8_t(firm.get_rating())), &h));
    const float fixed = Firm::rating_constants.five_star;
    if (fixed >= 0 && fixed <= 5) stars = int(fixed);
    if (stars < 0) stars = 0;
    if (stars > 5) stars = 5;
    if (half) *half = h != 0;
    return stars;
}

const char* TopBar::flag_image(const Firm& firm) {
    switch (firm.get_restaurant_kind()) {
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

bool TopBar::can_switch() const {
    return !(chef_assignment_panel.is_shown() || beverage_panel.is_shown() || supplier_panel.is_shown() ||
             offer_favor_food_panel.is_shown() || close_firm_panel.is_shown());
}

void TopBar::set_selected_city(int16_t city) {
    shown_city = city;
    city_list_built = 0;
}

void TopBar::close_lists_and_box() {
    city_list_open = restaurant_list_open = 0;
    level_up_open = 0;
    level_up_ok_button.hide();
}

// ---- List upkeep ----

void TopBar::build_city_entries() {
    for (int16_t n = 0; n < city_count; ++n) city_entries[size_t(n)].deinit();
    city_entries.reset();
    city_count = int16_t(city_array.size());
    if (city_count > 0) city_entries = std::make_unique<Button[]>(size_t(city_count));
    for (int16_t n = 1; n <= city_count; ++n)
        city_entries[size_t(n) - 1].create(int16_t(anchors.city_x + 4),
                                           int16_t(list_top + row_height * (n - 1)), &top_bar_res, "c_dark",
                                           "c_down", "c_over", nullptr, 1, 0, 0, 1, 1, 0, 0, 0);
    city_list_built = 1;
}

void TopBar::build_restaurant_entries(int count) {
    for (int16_t n = 0; n < restaurant_entry_count; ++n) restaurant_entries[size_t(n)].button.deinit();
    restaurant_entries.reset();
    restaurant_entry_count = 0;
    if (count > 0) restaurant_entries = std::make_unique<RestaurantEntry[]>(size_t(count));
    int filled = 0;
    for (int c = 1; c <= city_array.size() && filled < count; ++c) {
        const City* city = city_array.get(c);
        if (!city) continue;
        for (int i = 1; i <= city->get_firm_count() && filled < count; ++i) {
            const Firm* f = city->get_firm(i);
            if (!f || f->get_group_id() != 1) continue;
            RestaurantEntry& e = restaurant_entries[size_t(filled++)];
            e.city_id = int16_t(c);
            e.index = int16_t(i);
            e.button.create(int16_t(anchors.restaurant_x + 4), list_top, &top_bar_res, "b_dark", "b_down",
                            "b_over", nullptr, 1, 0, 0, 1, 1, 0, 0, 0);
        }
    }
    restaurant_entry_count = int16_t(filled);
    restaurant_list_built = 1;
}

void TopBar::update_lists() {
    if (city_count != city_array.size()) city_list_built = restaurant_list_built = 0;
    if (!city_list_built) build_city_entries();

    int count = 0;
    for (int c = 1; c <= city_array.size(); ++c) {
        const City* city = city_array.get(c);
        if (!city) continue;
        for (int i = 1; i <= city->get_firm_count(); ++i) {
            const Firm* f = city->get_firm(i);
            if (f && f->get_group_id() == 1) ++count;
        }
    }
    if (count != restaurant_entry_count) restaurant_list_built = 0;
    if (!restaurant_list_built) build_restaurant_entries(count);

    follow_view();
}

void TopBar::follow_view() {
    shown_city = city_view.city_id;
    shown_restaurant = 0;
    const Firm* shown = shown_firm();
    if (!shown || city_view.city_mode <= 0) return;
    for (int c = 1; c <= city_array.size(); ++c) {
        const City* city = city_array.get(c);
        if (!city) continue;
        for (int i = 1; i <= city->get_firm_count(); ++i)
            if (city->get_firm(i) == shown) {
                shown_restaurant = int16_t(i);
                return;
            }
    }
}

bool TopBar::is_listed(int n) const {
    const RestaurantEntry* e = restaurant_entry(n);
    if (!e) return false;
    return !(shown_restaurant != 0 && e->city_id == city_view.city_id && e->index == shown_restaurant);
}

int TopBar::listed_count() const {
    int listed = 0;
    for (int n = 0; n < restaurant_entry_count; ++n)
        if (is_listed(n)) ++listed;
    return listed;
}

// ---- Drawing ----

int TopBar::on_draw(uint8_t layer) {
    update_lists();
    if (layer & 1) draw_bar_images();
    if (layer & 4) draw_bar_texts();
    draw_satisfaction_level(layer);
    return 1;
}

void TopBar::draw_bar_images() {
    const Anchors& a = anchors;
    const int16_t rx = a.restaurant_x;
    const Firm* firm = shown_firm();
    const bool occupancy = a.occupancy_x >= 0;

    help.set_item(a.revenue_x, 2, int16_t(a.revenue_x + 98), 21, "Revenue");
    help.set_item(a.profit_x, 2, int16_t(a.profit_x + 98), 21, "Profit");
    if (occupancy) help.set_item(a.occupancy_x, 2, int16_t(a.occupancy_x + 44), 21, "SeatOccu");
    const bool rated = firm && firm->get_stars(0) != 0;
    help.set_item(int16_t(rx + 220), 3, int16_t(rx + 258), 20, rated ? "StarRate" : "StarRatN");

    TopBarCanvas& c = out();
    c.image(a.revenue_x, 0, "TBLEFT");
    c.image(a.profit_x, 0, "TBLEFT1");
    if (occupancy) c.image(a.occupancy_x, 0, "seatOccu");
    c.image(rx, 0, "TBCENTER");
    const int16_t last = bar_height - 1;
    c.image(int16_t(a.revenue_x + 100), 0, "SPACER", a.profit_x, last);
    if (occupancy) {
        c.image(int16_t(a.profit_x + 100), 0, "SPACER", a.occupancy_x, last);
        c.image(int16_t(a.occupancy_x + 48), 0, "SPACER", rx, last);
    } else {
        c.image(int16_t(a.profit_x + 100), 0, "SPACER", rx, last);
    }
    c.image(int16_t(rx + 285), 0, "SPACER", a.city_x, last);
    c.image(int16_t(a.city_x + 117), 0, "SPACER", int16_t(display_mode.width), last);

    city_plate_button.draw(1);
    if (city_count > 1) {
        previous_city_button.draw(1);
        next_city_button.draw(1);
    }
    if (firm) {
        bool half = false;
        const int stars = star_count(*firm, &half);
        draw_stars(stars, 0, half);
        if (const char* flag = flag_image(*firm)) c.image(int16_t(rx + 19), 0, flag);
        leave_button.enable();
    } else {
        leave_button.disable();
    }
    leave_button.draw(1);
    if (mini_map.is_shown())
        map_button.set_down();
    else
        map_button.set_up();
    map_button.draw(1);
    const City* city = city_view.get_city();
    if (city && city->get_firm_count() > 0) {
        previous_restaurant_button.enable();
        next_restaurant_button.enable();
        previous_restaurant_button.draw(1);
        next_restaurant_button.draw(1);
    } else {
        previous_restaurant_button.disable();
        next_restaurant_button.disable();
    }
}

void TopBar::draw_bar_texts() {
    const Anchors& a = anchors;
    const Color white = rgba(255, 255, 255, 255), red = rgba(224, 0, 0, 255);
    TopBarCanvas& c = out();
    if (const Group* g = player_company()) {
        c.text(a.revenue_x + 25, 3, Misc::format_number(whole(g->get_cash()), 1), white);
        const int32_t result = whole(g->get_last_month_result());
        c.text(a.profit_x + 25, 3, Misc::format_number(result, 1), result < 0 ? red : white);
    }
    const Firm* firm = shown_firm();
    if (firm && firm->get_name()[0]) {
        if (a.occupancy_x >= 0)
            c.text_centred(a.occupancy_x + 19, 3, a.occupancy_x + 47, 13,
                           Misc::format_number(whole(firm->get_occupancy() * 100.0f), 3), white);
        c.text_centred(a.restaurant_x + 46, 3, a.restaurant_x + 198, 17, firm->get_name(), white);
    }
    if (const char* name = city_name(city_view.get_city()))
        c.text_centred(a.city_x + 17, 3, a.city_x + 101, 17, name, white);
}

void TopBar::draw_stars(int stars, int16_t y, bool half) {
    const int16_t x = int16_t(anchors.restaurant_x + 220);
    TopBarCanvas& c = out();
    for (int i = 0; i < stars; ++i) c.image(int16_t(x + 6 * i), int16_t(y + 4), "STAR_W");
    if (half) c.image(int16_t(x + 6 * stars), int16_t(y + 4), "STAR_H");
}

void TopBar::draw_list_frame(int16_t x, int16_t w, int rows) {
    const int16_t b = int16_t(row_height * rows + 19);
    TopBarCanvas& c = out();
    c.image(int16_t(x - 4), list_top, "ft");
    c.image(int16_t(x + w), list_top, "ft");
    c.image(int16_t(x - 4), 28, "fd", -1, b);
    c.image(int16_t(x + w), 28, "fd", -1, b);
    c.image(int16_t(x - 4), b, "flc");
    c.image(int16_t(x + w - 4), b, "frc");
    c.image(int16_t(x + 4), int16_t(b + 4), "fb", int16_t(x + w - 3), -1);
}

int TopBar::draw_scroll_bar(ScrollBar* bar, uint8_t layer) {
    if (!(layer & 1)) return 1;
    return list_bar_look::paint(*bar, &top_bar_res,
                                [](int16_t x, int16_t y, const char* name, const ImageSet*, int16_t x2,
                                   int16_t y2) { top_menu_bar.out().image(x, y, name, x2, y2); });
}

void TopBar::draw_dropdown_lists(uint8_t layer) {
    if (!is_visible()) return;
    const Color white = rgba(255, 255, 255, 255);
    TopBarCanvas& c = out();
    if (city_list_built && city_list_open) {
        int r = 0;
        for (int16_t n = 1; n <= city_count; ++n) {
            Button& e = city_entries[size_t(n) - 1];
            const City* city = city_array.get(n);
            if (!city) continue;
            if (n == shown_city) {
                e.disable();
                continue;
            }
            if (layer & 1) {
                e.move(int16_t(anchors.city_x + 4), int16_t(list_top + row_height * r), -1, -1, 0);
                e.enable();
                e.draw(1);
            }
            if (layer & 4)
                if (const char* name = city_name(city))
                    c.text_centred(anchors.city_x, list_top + row_height * r, anchors.city_x + 124,
                                   44 + row_height * r, name, white);
            ++r;
        }
        if (layer & 1) draw_list_frame(int16_t(anchors.city_x + 4), 116, city_count - 1);
    }
    if (restaurant_list_built && restaurant_list_open) {
        const int16_t rx = anchors.restaurant_x;
        const int32_t first = scroll_bar.get_position();
        const int16_t last_y = int16_t(list_top + row_height * (visible_rows - 1));
        int r = 0;
        for (int n = 0; n < restaurant_entry_count; ++n) {
            if (!is_listed(n)) continue;
            RestaurantEntry& e = restaurant_entries[size_t(n)];
            const int32_t y = list_top + row_height * (r - first);
            ++r;
            const bool in_view = y >= list_top && y <= last_y;
            if (layer & 1) {
                e.button.move(int16_t(rx + 4), int16_t(y), -1, -1, 0);
                if (!in_view) {
                    e.button.disable();
                    continue;
                }
                e.button.enable();
                e.button.draw(1);
            }
            if (!in_view) continue;
            const City* city = city_array.get(e.city_id);
            const Firm* f = city ? city->get_firm(e.index) : nullptr;
            if (!f) continue;
            if (layer & 1) {
                if (const char* flag = flag_image(*f)) c.image(int16_t(rx + 9), int16_t(y), flag);
                bool half = false;
                const int stars = star_count(*f, &half);
                draw_stars(stars, int16_t(y), half);
            }
            // A name sits on its entry's row, whether or not an earlier one had a name.
            if ((layer & 4) && f->get_name()[0])
                c.text_centred(rx + 36, int(y), rx + 206, int(y) + row_height, f->get_name(), white);
        }
        if (layer & 1) {
            const int listed = r;
            if (listed > visible_rows) {
                scroll_bar.set_max(listed - 6);
                scroll_bar.draw(1);
                draw_list_frame(int16_t(rx + 4), 256, visible_rows);
            } else {
                draw_list_frame(int16_t(rx + 4), 256, listed);
            }
        }
    }
}

// ---- Input ----

int TopBar::detect_report_click() {
    const Anchors& a = anchors;
    const int16_t rx = a.restaurant_x;
    if (mouse.single_click(rx + 220, 3, rx + 258, 20, 0)) {
        if (in_tutorial_report_lock()) return 0;
        const Firm* firm = shown_firm();
        if (!firm) return 1;
        city_view.close_interfaces(true, true, false);
        if (const int at = company_position(player_company(), firm)) report_panel.firm_index = at;
        report_panel.page = 2;
        report_panel.prepare();
        report_panel.show();
        report_report_panel.page = 0;
        report_report_panel.prepare();
        report_report_panel.show();
        return 1;
    }
    if (mouse.single_click(a.profit_x, 2, a.profit_x + 98, 21, 0)) {
        if (in_tutorial_report_lock()) return 0;
        city_view.close_interfaces(true, true, false);
        const Firm* firm = shown_firm();
        if (!firm) {
            report_panel.scope = 0;
        } else if (const int at = company_position(player_company(), firm)) {
            report_panel.scope = 2;
            report_panel.firm_index = at;
        }
        report_panel.page = 2;
        report_panel.prepare();
        report_panel.show();
        report_report_panel.page = 3;
        report_report_panel.period = 1;
        report_report_panel.prepare();
        report_report_panel.show();
        return 1;
    }
    return -1;
}

void TopBar::step_city(bool forward) {
    const int n = city_array.size();
    if (forward) {
        for (int c = shown_city + 1; c <= n; ++c)
            if (city_array.get(c)) {
                shown_city = int16_t(c);
                return;
            }
        for (int c = 1; c <= n; ++c)
            if (city_array.get(c)) {
                shown_city = int16_t(c);
                return;
            }
    } else {
        for (int c = shown_city - 1; c >= 1; --c)
            if (city_array.get(c)) {
                shown_city = int16_t(c);
                return;
            }
        for (int c = n; c >= 1; --c)
            if (city_array.get(c)) {
                shown_city = int16_t(c);
                return;
            }
    }
}

void TopBar::go_to_city(int16_t city) {
    city_view.close_interfaces(true, false, false);
    mouse_cursor.set_shape(8);
    city_view.set_city(city);
    city_view.release_camera_follow(false);
    limit_view_camera();
}

int TopBar::detect_city_list() {
    for (int16_t n = 1; n <= city_count; ++n) {
        if (n == shown_city || !city_array.get(n)) continue;
        Button& e = city_entries[size_t(n) - 1];
        if (!e.detect(0, 0, -1, 0, 0, 0)) continue;
        if (!can_switch()) return 0;
        go_to_city(n);
        shown_city = n;
        city_list_open = 0;
        restaurant_list_built = 0;
        mini_map.refresh();
        e.set_up();
        return 1;
    }
    const int16_t cx = anchors.city_x;
    if (mouse_pressed() && !mouse.in_area(cx + 4, list_top, cx + 136, list_top + 24 * (city_count - 1))) {
        city_list_open = 0;
        return 1;
    }
    return 0;
}

int TopBar::detect_restaurant_list() {
    const int listed = listed_count();
    for (int n = 0; n < restaurant_entry_count; ++n) {
        if (!is_listed(n)) continue;
        RestaurantEntry& e = restaurant_entries[size_t(n)];
        if (!e.button.detect(0, 0, -1, 0, 0, 0)) continue;
        if (!can_switch()) return 0;
        restaurant_list_open = 0;
        const City* city = city_array.get(e.city_id);
        Firm* f = city ? city->get_firm(e.index) : nullptr;
        if (f) {
            city_view.enter_firm_floor(f->id, int16_t(f->get_first_storey()));
            city_view.release_camera_follow(false);
            city_view.camera_go_to_occupier(f->id, false, false);
            mini_map.refresh();
        }
        e.button.set_up();
        follow_shown_restaurant();
        return 1;
    }
    if (listed > visible_rows && scroll_bar.detect()) return 1;
    const int16_t rx = anchors.restaurant_x;
    if (mouse_pressed() &&
        !mouse.in_area(rx + 4, list_top, rx + 260, list_top + row_height * restaurant_entry_count)) {
        restaurant_list_open = 0;
        return 1;
    }
    return 0;
}

void TopBar::follow_shown_restaurant() {
    if (recipe_menu_interface.is_shown()) recipe_menu_interface.show_for_current_firm();
    if (customer_panel.is_shown()) customer_panel.return_to_list();
}

void TopBar::leave_to_city() {
    Firm* firm = shown_firm();
    if (!firm) return;
    city_view.set_city(firm->city_id);
    city_view.camera_go_to_occupier(firm->id, false, false);
    city_view.release_camera_follow(false);
}

void TopBar::press_map() {
    if (chef_panel.is_shown()) hide_and_stamp(chef_panel);
    if (food_menu_interface.is_shown()) {
        food_menu_interface.reset_buttons();
        food_menu_interface.hide_sub_panels();
        hide_and_stamp(food_menu_interface);
    }
    if (recipe_menu_interface.is_shown()) {
        recipe_menu_interface.hide();
        recipe_menu_interface.reset();
        recipe_menu_interface.hide_time = sys.now;
    }
    if (game_option_menu.is_shown()) game_option_menu.hide();
    if (customer_panel.is_shown()) hide_and_stamp(customer_panel);
    if (interior_panel.is_shown()) interior_panel.hide();
    if (report_panel.is_shown()) report_panel.hide();
    if (!mini_map.is_shown()) {
        if (city_view.city_mode > 0 && city_view.city_mode < 10) {
            city_view.close_interfaces(false, true, false);
            leave_to_city();
        }
        mini_map.refresh();
        mini_map.show();
    } else {
        mini_map.hide();
        mini_map.on_hide();
    }
    if (upgrade_exterior_panel.is_shown()) upgrade_exterior_panel.hide();
    bot_menu_bar.hide_building_panels();
}

int TopBar::detect() {
    if (!is_visible()) return 0;
    const Anchors& a = anchors;
    const int16_t rx = a.restaurant_x, cx = a.city_x;

    const int report = detect_report_click();
    if (report >= 0) return report;

    const bool previous_city = previous_city_button.detect(0, 0, -1, 0, 0, 0) != 0;
    const bool next_city = !previous_city && next_city_button.detect(0, 0, -1, 0, 0, 0) != 0;
    if (previous_city || next_city) {
        if (city_count <= 1) return 1;
        city_view.close_interfaces(true, true, false);
        step_city(next_city);
        go_to_city(shown_city);
        restaurant_list_built = 0;
        mini_map.refresh();
        return 1;
    }

    if (mouse.single_click(cx + 15, 0, cx + 104, 24, 0)) {
        if (city_list_open)
            city_list_open = 0;
        else if (city_count > 1)
            city_list_open = 1;
        return 1;
    }
    if (city_list_built && city_list_open) return detect_city_list();

    if (mouse.single_click(rx + 20, 0, rx + 204, 24, 0)) {
        if (restaurant_list_open) {
            restaurant_list_open = 0;
        } else if (restaurant_entry_count > (shown_restaurant ? 1 : 0)) {
            restaurant_list_open = 1;
            scroll_bar.set_position(0);
        }
        return 1;
    }
    if (restaurant_list_built && restaurant_list_open) return detect_restaurant_list();

    if (previous_restaurant_button.detect(0, 0, -1, 0, 0, 1)) {
        select_previous_restaurant();
        return 1;
    }
    if (next_restaurant_button.detect(0, 0, -1, 0, 0, 1)) {
        select_next_restaurant();
        return 1;
    }
    if (leave_button.detect(0, 0, -1, 0, 0, 0)) {
        city_view.close_interfaces(false, true, false);
        leave_to_city();
        if (recipe_menu_interface.is_shown()) recipe_menu_interface.show();
        return 1;
    }
    if (map_button.detect(0, 0, -1, 0, 0, 0)) {
        press_map();
        return 1;
    }
    if (mouse.double_click(a.revenue_x, 0, cx + 153, 24, 0)) return 1;
    return 0;
}

// ---- Stepping through the player's restaurants ----

int TopBar::select_restaurant(bool forward) {
    if (!can_switch()) return 0;
    // From the restaurant the view shows, whether or not a draw came since.
    follow_view();
    const int n = city_array.size();
    auto player_firm = [](const City* city, int i) -> Firm* {
        Firm* f = city ? city->get_firm(i) : nullptr;
        return f && !f->is_ai_firm() ? f : nullptr;
    };
    Firm* found = nullptr;
    int found_city = 0, found_index = 0;
    auto take = [&](int c, int i) {
        if (Firm* f = player_firm(city_array.get(c), i)) {
            found = f;
            found_city = c;
            found_index = i;
            return true;
        }
        return false;
    };
    if (forward) {
        for (int c = shown_city, i = shown_restaurant + 1; c >= 1 && c <= n && !found; ++c, i = 1) {
            const City* city = city_array.get(c);
            if (!city) continue;
            for (; i <= city->get_firm_count(); ++i)
                if (take(c, i)) break;
        }
        for (int c = 1; c <= n && !found; ++c) {
            const City* city = city_array.get(c);
            if (!city) continue;
            for (int i = 1; i <= city->get_firm_count(); ++i)
                if (take(c, i)) break;
        }
    } else {
        for (int c = shown_city, i = shown_restaurant - 1; c >= 1 && c <= n && !found; --c) {
            const City* city = city_array.get(c);
            if (city) {
                if (c != shown_city) i = city->get_firm_count();
                if (i > city->get_firm_count()) i = city->get_firm_count();
                for (; i >= 1; --i)
                    if (take(c, i)) break;
            }
        }
        for (int c = n; c >= 1 && !found; --c) {
            const City* city = city_array.get(c);
            if (!city) continue;
            for (int i = city->get_firm_count(); i >= 1; --i)
                if (take(c, i)) break;
        }
    }
    if (!found) {
        shown_city = shown_restaurant = 0;
        return 0;
    }
    shown_city = int16_t(found_city);
    shown_restaurant = int16_t(found_index);
    const Floor* floor = found->get_floor(found->get_first_storey());
    if (found != shown_firm() || city_view.city_mode <= 0)
        city_view.enter_firm_floor(floor ? floor->occupier_id : found->id,
                                   floor ? floor->storey : int16_t(found->get_first_storey()));
    city_view.release_camera_follow(false);
    city_view.camera_go_to_occupier(found->id, false, false);
    follow_shown_restaurant();
    if (item_detail_panel.is_shown()) item_detail_panel.hide();
    return 1;
}
