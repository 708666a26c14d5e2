#include "screens/ingame/EndMonth.h"

#include <cmath>
#include <cstdio>

#include "core/text/TxtRes.h"
#include "core/values/Date.h"
#include "core/values/Misc.h"
#include "engine/texture/Texture.h"
#include "engine/texture/TextureArray.h"
#include "firm/Firm.h"
#include "firm/money/GroupArray.h"
#include "firm/money/MoneyBook.h"
#include "game/Game.h"
#include "game/GameInterface.h"
#include "game/calendar/GameClock.h"
#include "screens/frontend/FrontEnd.h"
#include "screens/report/ReportLook.h"
#include "shell/input/Mouse.h"
#include "shell/window/DisplayMode.h"
#include "system/Sys.h"
#include "ui/Font.h"
#include "ui/ImageSet.h"
#include "ui/View2D.h"
#include "view/city/CityView.h"

namespace {

constexpr int financial_report_music = 26;

using report_look::rgba;

bool front_end_shown() {
    return main_menu.is_shown() || sand_box_panel.is_shown() || credits_screen.is_shown() ||
           demo_screen.is_shown();
}

Group* player_company() {
    Group* g = group_array.get(1);
    return g ? g->as_player_group() : nullptr;
}

// Where a row's figures sit (top and bottom of its boxes), its label's
// text and place, and whether the label is black on a light bar.
struct RowLayout {
    int16_t top, bottom;
    int16_t label_x, label_y;
    bool black;
};
constexpr RowLayout row_layouts[EndMonth::row_count] = {
    {55, 77, 24, 59, false},    {81, 96, 25, 85, true},     {99, 121, 24, 103, false},
    {125, 147, 24, 129, false}, {151, 166, 25, 155, true},  {169, 184, 25, 173, true},
    {187, 202, 25, 191, true},  {205, 220, 25, 209, true},  {223, 238, 25, 227, true},
    {241, 256, 25, 245, true},  {277, 298, 24, 281, false}, {303, 324, 24, 306, false},
};

const char* row_label(int row) {
    switch (row) {
        case EndMonth::sales:
            return txt_basic.basic_endmonth_4();
        case EndMonth::cost_of_sales:
            return txt_basic.basic_endmonth_5();
        case EndMonth::gross_profit:
            return txt_basic.basic_endmonth_6();
        case EndMonth::other_expenses:
            return txt_basic.basic_endmonth_7();
        case EndMonth::account_3:
            return txt_basic.basic_endmonth_10();
        case EndMonth::account_4:
            return txt_basic.basic_endmonth_11();
        case EndMonth::account_6:
            return txt_basic.basic_endmonth_12();
        case EndMonth::account_7:
            return txt_basic.basic_endmonth_13();
        case EndMonth::account_8:
            return txt_basic.basic_endmonth_14();
        case EndMonth::account_9:
            return txt_basic.basic_endmonth_18();
        case EndMonth::account_10:
            return txt_basic.basic_endmonth_15();
        default:
            return txt_basic.basic_endmonth_16();
    }
}

}  // namespace

int16_t EndMonth::origin_x() const {
    return int16_t((display_mode.width - box_width) / 2);
}

int16_t EndMonth::origin_y() const {
    return int16_t((display_mode.height - box_height) / 2);
}

int EndMonth::days_in_month(int month, int year) {
    if (month == 2) return Date::is_leap_year(year) ? 29 : 28;
    return month == 4 || month == 6 || month == 9 || month == 11 ? 30 : 31;
}

EndMonth::Figures EndMonth::last_month_figures(const MoneyBook& b) {
    Figures f{};
    const float extra = b.get_last_month_extra();
    f[sales] = b.get_last_month_sum(0);
    f[cost_of_sales] = extra;
    f[gross_profit] = f[sales] - extra;
    f[other_expenses] = b.get_last_month_expenses() - extra;
    f[account_3] = b.get_last_month_sum(3);
    f[account_4] = b.get_last_month_sum(4);
    f[account_6] = b.get_last_month_sum(6);
    f[account_7] = b.get_last_month_sum(7);
    f[account_8] = b.get_last_month_sum(8);
    f[account_9] = b.get_last_month_sum(9);
    f[account_10] = b.get_last_month_sum(10);
    // Account 10 counts in free play too, where its row is not shown.
    f[net_profit] = f[gross_profit] - f[other_expenses] + f[account_10];
    return f;
}

int32_t EndMonth::whole_amount(float value) {
    if (!std::isfinite(value)) return 0;
    const double v = std::trunc(double(value));
    if (v >= 2147483647.0) return INT32_MAX;
    if (v <= -2147483648.0) return INT32_MIN;
    return int32_t(v);
}

int EndMonth::init() {
    image_set = &end_of_month_report_res;
    texture = nullptr;
    company = nullptr;
    ready = 0;
    restaurant_page = 0;
    idle_stamp = 0;
    hide_time = 0;
    proceed_button.create(int16_t(origin_x() + 358), int16_t(origin_y() + 338), image_set, "procU", "procD",
                          "procO", nullptr, 1, 0, 0, 1, 1, 0, 0, 0);
    proceed_button.set_help_key("Proceed");
    Panel::hide();
    return 1;
}

int EndMonth::deinit() {
    image_set = nullptr;
    release_texture();
    proceed_button.deinit();
    return 1;
}

void EndMonth::release_texture() {
    release(texture);
    images_loaded = 0;
}

void EndMonth::prepare() {
    if (front_end_shown()) return;
    company = player_company();
    if (!texture) texture = texture_array.get_texture("ENDMONTH", Texture::kind_2d);
    restaurant_page = city_view.get_firm() && company && company->get_firm_count() > 1 ? 1 : 0;
}

void EndMonth::show() {
    if (front_end_shown()) return;
    if (SysGameHooks* hooks = sys.get_hooks()) hooks->play_music_event(financial_report_music);
    idle_stamp = sys.now;
    Screen::show();
}

void EndMonth::hide() {
    if (!is_visible()) return;
    hide_time = sys.now;
    if (game.scenario == 0) {
        if (sys.view_mode == view_modes::city) sys.resume();
        game_clock.start();
    }
    ready = 0;
    Panel::hide();
}

void EndMonth::process() {
    mark();
    company = player_company();
    if (release_due(is_shown(), hide_time)) release_texture();
    if (is_visible() && ready) {
        // The event type outlives its frame; the key code is cleared.
        const bool key = mouse.event_type == int32_t(InputEventType::KeyPress) && mouse.key_code != 0;
        if (mouse.x != last_mouse_x || mouse.y != last_mouse_y || key) {
            idle_stamp = sys.now;
            last_mouse_x = int16_t(mouse.x);
            last_mouse_y = int16_t(mouse.y);
        }
        if (idle_stamp && sys.now - idle_stamp > idle_hide_ms) {
            hide();
            return;
        }
    }
    if (is_visible() && company) {
        // A company without restaurants has none to wait for. One whose last
        // guests stay past its closing time counts as closed: on slow frames
        // at the fast night speed they can stay into the next day's opening,
        // which would put the report off by a day or more.
        bool all_closed = true;
        for (int n = 1; n <= company->get_firm_count(); ++n) {
            const Firm* f = company->get_firm(n);
            if (!f) continue;
            if (f->get_int_value() != Firm::state_closed &&
                !(f->get_int_value() == Firm::state_closing && f->is_past_closing_time())) {
                all_closed = false;
                break;
            }
        }
        // The idle time counts from the first frame the box can be read.
        if (all_closed && !ready) idle_stamp = sys.now;
        ready = all_closed ? 1 : 0;
        if (ready) game_clock.stop();
    }
    if (game_clock.month == 1) {
        report_month = 12;
        report_year = game_clock.year - 1;
    } else {
        report_month = game_clock.month - 1;
        report_year = game_clock.year;
    }
}

bool EndMonth::blocked() const {
    return !is_visible() || !ready || front_end_shown();
}

int EndMonth::on_detect(uint8_t) {
    if (blocked()) return 0;
    if (proceed_button.detect(0, 0, -1, 0, 0, 0) <= 0) return 0;
    if (restaurant_page)
        restaurant_page = 0;
    else
        hide();
    return 1;
}

int EndMonth::on_draw(uint8_t layer) {
    if (blocked()) return 0;
    if (sys.speed != 0 && sys.view_mode == view_modes::city) sys.pause();
    city_view.close_interfaces(true, true, false);
    if (layer & 1) {
        const Color white = rgba(255, 255, 255, 255);
        const int16_t x0 = origin_x(), y0 = origin_y();
        view_2d.draw_nine_part_frame(x0, y0, int16_t(x0 + box_width), int16_t(y0 + box_height), "panel",
                                     image_set, white);
        draw_row_bars(1, 1, int16_t(y0 + 56));
        draw_row_bars(2, 1, int16_t(y0 + 82));
        draw_row_bars(1, 2, int16_t(y0 + 100));
        draw_row_bars(2, 7, int16_t(y0 + 152));
        draw_row_bars(1, 2, int16_t(y0 + 278));
        view_2d.draw_image(int16_t(x0 + 232), int16_t(y0 + 336), "procFr", image_set, white);
    }
    if (layer & 4) {
        draw_texts();
        draw_figures();
    }
    proceed_button.draw(layer);
    return 1;
}

void EndMonth::draw_row_bars(int kind, int count, int16_t top) {
    const Color white = rgba(255, 255, 255, 255);
    const char* first = kind == 1 ? "dpBlLo" : "liBlLo";
    const char* second = kind == 1 ? "dpBlSh" : "liBlSh";
    const int pitch = kind == 1 ? 26 : 18;
    const int16_t x0 = origin_x();
    for (int i = 1; i <= count; ++i) {
        const int16_t y = int16_t(top + (i - 1) * pitch);
        view_2d.draw_image(int16_t(x0 + 16), y, first, image_set, white);
        view_2d.draw_image(int16_t(x0 + 238), y, second, image_set, white);
        view_2d.draw_image(int16_t(x0 + 408), y, second, image_set, white);
    }
}

void EndMonth::draw_texts() {
    const Color white = rgba(255, 255, 255, 255), black = rgba(0, 0, 0, 255), yellow = rgba(255, 255, 0, 255);
    const int x0 = origin_x(), y0 = origin_y();
    Font& f = font_verdana;

    char date[96];
    std::snprintf(date, sizeof date, "%s %d", txt_basic.basic_date_form4(report_month, 0, 1),
                  int(report_year));
    const Firm* firm = restaurant_page ? city_view.get_firm() : nullptr;
    const char* name = firm ? firm->get_name() : nullptr;
    char title[256];
    std::snprintf(title, sizeof title, "%s %s", txt_basic.basic_endmonth_1(date),
                  name && name[0] ? name : txt_basic.basic_endmonth_20());
    f.draw_text_centered(x0, y0 + 20, x0 + box_width, y0 + 35, title, white);

    f.draw_text(x0 + 304, y0 + 44, txt_basic.basic_endmonth_2(), white);
    f.draw_text(x0 + 470, y0 + 44, txt_basic.basic_endmonth_3(), white);
    for (int row = 0; row < row_count; ++row) {
        if (row == account_10 && game.scenario == 0) continue;
        const RowLayout& r = row_layouts[row];
        f.draw_text(x0 + r.label_x, y0 + r.label_y, row_label(row), r.black ? black : white);
    }
    f.draw_text(x0 + 264, y0 + 346, txt_basic.basic_endmonth_19(), yellow);
}

void EndMonth::draw_figures() {
    const Color white = rgba(255, 255, 255, 255), black = rgba(0, 0, 0, 255);
    const int x0 = origin_x(), y0 = origin_y();
    Figures month{};
    if (restaurant_page) {
        if (const Firm* firm = city_view.get_firm()) month = last_month_figures(firm->money());
    } else if (company) {
        month = last_month_figures(*company);
    }
    const float days = float(days_in_month(report_month, report_year));
    Font& f = font_verdana;
    for (int row = 0; row < row_count; ++row) {
        if (row == account_10 && game.scenario == 0) continue;
        const RowLayout& r = row_layouts[row];
        const Color c = r.black ? black : white;
        const int top = y0 + r.top, bottom = y0 + r.bottom;
        f.draw_text_centered(x0 + 238, top, x0 + 406, bottom,
                             Misc::format_number(whole_amount(month[size_t(row)] / days), 2), c);
        f.draw_text_centered(x0 + 408, top, x0 + 576, bottom,
                             Misc::format_number(whole_amount(month[size_t(row)]), 2), c);
    }
}
