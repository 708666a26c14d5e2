#include "screens/ingame/RestPane.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "city/City.h"
#include "city/CityArray.h"
#include "core/text/TxtRes.h"
#include "core/values/Date.h"
#include "core/values/Misc.h"
#include "engine/device/DeviceManager.h"
#include "engine/texture/Texture.h"
#include "engine/texture/TextureArray.h"
#include "firm/Firm.h"
#include "firm/money/Group.h"
#include "firm/money/GroupArray.h"
#include "game/Game.h"
#include "game/GameInterface.h"
#include "game/Tutorial.h"
#include "game/calendar/GameClock.h"
#include "game/characters/CityRes.h"
#include "screens/ListBarLook.h"
#include "screens/frontend/OpMenu.h"
#include "screens/ingame/TopBar.h"
#include "screens/report/Report.h"
#include "screens/report/ReportLook.h"
#include "shell/input/Mouse.h"
#include "shell/window/DisplayMode.h"
#include "system/Sys.h"
#include "ui/Font.h"
#include "ui/Help.h"
#include "ui/View2D.h"
#include "view/city/CityView.h"

namespace {

constexpr int32_t key_esc = 27;

using report_look::rgba;
const Color white = rgba(255, 255, 255, 255);
const Color black = rgba(0, 0, 0, 255);

bool lesson_runs() {
    return tutorial.get_lesson() != 0;
}

bool in_restaurant_mode() {
    return city_view.city_mode >= 1 && city_view.city_mode <= 9;
}

const char* city_name(const City* city) {
    if (!city || city->city_res_id < 1 || city->city_res_id > city_res.count()) return nullptr;
    return city_res.get(city->city_res_id)->display_name;
}

// The theme text of a cuisine.
const char* theme_text(int kind) {
    switch (kind) {
        case 0:
            return txt_basic.basic_theme_4();
        case 1:
            return txt_basic.basic_theme_1();
        case 2:
            return txt_basic.basic_theme_5();
        case 3:
            return txt_basic.basic_theme_3();
        case 4:
            return txt_basic.basic_theme_2();
        default:
            return "";
    }
}

// The 1-based position of the restaurant in its city's list, searched from
// the last one down; 0 when absent.
int position_in_city(const City* city, const Firm* firm) {
    if (!city || !firm) return 0;
    for (int n = city->get_firm_count(); n >= 1; --n)
        if (city->get_firm(n) == firm) return n;
    return 0;
}

int company_position(const Group* g, const Firm* f) {
    if (!g || !f) return 0;
    for (int n = 1; n <= g->get_firm_count(); ++n)
        if (g->get_firm(n) == f) return n;
    return 0;
}

}  // namespace

// ---- Life ----

int RestPane::init() {
    const int mode = display_mode.width >= 1024 ? 2 : display_mode.width >= 800 ? 1 : 0;
    static constexpr int16_t rows_by_mode[3] = {21, 28, 35};
    visible_rows = rows_by_mode[mode];
    screen_x1 = 0;
    screen_y1 = 0;
    screen_x2 = int16_t(display_mode.width - 1);
    screen_y2 = int16_t(display_mode.height - 1);
    panel_bottom = int16_t(screen_y2 - list_bottom_margin);
    scroll_bar_bottom = int16_t(screen_y2 - 60);
    image_set = &restaurant_panel_res;
    texture = nullptr;
    built = 0;
    page = page_list;
    firm_index = 0;
    hide_time = 0;
    row_count = 0;

    auto make = [this](Button& b, int16_t x, int16_t y, const char* u, const char* d, const char* o,
                       const char* di, uint8_t press_mode, const char* help) {
        b.create(x, y, image_set, u, d, o, di, press_mode, 0, 0, 1, 1, 0, 0, 0);
        b.set_help_key(help);
    };
    make(close_button, 190, 32, "CLOSEU", "CLOSED", "CLOSEO", nullptr, 1, "CloseRes");
    close_button.set_shortcut_key(uint16_t(key_esc));
    make(switch_button, 169, 49, "switchU", "switchD", "switchO", "switchDi", 1, "ResSwit");
    switch_button.set_disabled_help_key("ResSwitD");
    make(back_button, 23, 79, "back_u", "back_d", "back_o", nullptr, 1, "BackRest");
    make(next_button, 175, 79, "next_u", "next_d", "next_o", nullptr, 1, "NextRest");
    make(report_button, 24, 395, "reportU", "reportD", "reportO", nullptr, 1, "ResRepo");
    make(profit_button, 131, 395, "profitU", "profitD", "profitO", nullptr, 0, "ResProOn");
    make(revenue_button, 163, 395, "revenU", "revenD", "revenO", nullptr, 0, "ResRevOn");
    profit_button.set_down();
    revenue_button.set_down();
    switch_button.disable();
    page_widget_enabled = 0;

    scroll_bar.init(187, first_row_y, 196, scroll_bar_bottom, 2, scroll_bar_painter, 0, 1, 1);
    scroll_bar.enable_wheel();
    scroll_bar.set_drag_area(24, first_row_y, 197, scroll_bar_bottom);
    scroll_bar.set_range(0, 1, 0);
    Panel::hide();
    return 1;
}

int RestPane::deinit() {
    release(texture);
    for (Button* b : {&switch_button, &close_button, &back_button, &next_button, &profit_button,
                      &revenue_button, &report_button})
        b->deinit();
    scroll_bar.deinit();
    deinit_city_buttons();
    return 1;
}

void RestPane::deinit_city_buttons() {
    for (CityRecord& c : cities) {
        c.expand.deinit();
        c.collapse.deinit();
        for (Button& e : c.entries) e.deinit();
    }
    built = 0;
}

void RestPane::show() {
    Panel::show();
    hide_time = 0;
}

void RestPane::hide() {
    Panel::hide();
    hide_time = sys.now;
}

void RestPane::refresh() {
    company = group_array.get(1);
    if (!texture && device_manager.get_device())
        texture = texture_array.get_texture("RESTPANE", Texture::kind_2d);
    if (!built) build_lists();
    layout_rows();
}

void RestPane::process() {
    mark();
    company = group_array.get(1);
    if (release_delay_over(is_shown(), hide_time, ReleaseAt::at_delay)) release(texture);
    if (built) {
        for (int c = 1; c < max_cities && c <= city_array.size(); ++c) {
            const City* city = city_array.get(c);
            const int count = city ? city->get_firm_count() : 0;
            if (count != cities[c].firm_count) {
                deinit_city_buttons();
                break;
            }
        }
    }
    if (is_visible() && page == page_detail) follow_view();
}

void RestPane::follow_view() {
    Firm* selected = city_view.get_firm();
    if (!selected || selected == shown_firm()) return;
    city_id = city_view.city_id;
    firm_index = position_in_city(city_array.get(city_id), selected);
}

// ---- Lists ----

void RestPane::build_lists() {
    for (CityRecord& c : cities) {
        c.expand.deinit();
        c.collapse.deinit();
        for (Button& e : c.entries) e.deinit();
        c.expanded = 0;
        c.header_row = 0;
        c.firm_count = 0;
        c.listed_count = 0;
    }
    row_count = 0;
    for (int c = 1; c < max_cities && c <= city_array.size(); ++c) {
        const City* city = city_array.get(c);
        if (!city) continue;
        CityRecord& r = cities[c];
        r.firm_count = int16_t(city->get_firm_count());
        for (int n = 0; n < r.firm_count && n < max_entries; ++n) {
            if (!city->get_firm(n + 1)) continue;
            r.entries[n].create(24, int16_t(96 + 16 * n), image_set, n % 2 ? "listLi" : "listDa", "listD",
                                "listO", nullptr, 0, 0, 0, 1, 1, 0, 0, 0);
            r.entries[n].set_help_key("listD");
        }
        const int16_t y = int16_t(84 + 16 * (c - 1));
        r.expand.create(139, y, image_set, "expU", "expD", "expO", nullptr, 1, 0, 0, 1, 1, 0, 0, 0);
        r.expand.set_help_key("expD");
        r.collapse.create(139, y, image_set, "closU", "closD", "closO", nullptr, 1, 0, 0, 1, 1, 0, 0, 0);
        r.collapse.set_help_key("closD");
        r.expanded = 1;
    }
    built = 1;
    layout_rows();
}

void RestPane::layout_rows() {
    row_count = 0;
    for (int c = 1; c < max_cities && c <= city_array.size(); ++c) {
        CityRecord& r = cities[c];
        const City* city = city_array.get(c);
        r.listed_count = 0;
        if (!city) continue;
        const int count = std::min<int>(r.firm_count, max_entries);
        for (int n = 0; n < count; ++n) {
            const Firm* f = n < city->get_firm_count() ? city->get_firm(n + 1) : nullptr;
            if (f && f->get_group_id() == 1) r.listed[r.listed_count++] = int16_t(n);
        }
        r.header_row = row_count;
        if (r.listed_count > 0) row_count = int16_t(row_count + 1 + (r.expanded ? r.listed_count : 0));
    }
    set_scroll_range();
}

void RestPane::set_scroll_range() {
    if (row_count > visible_rows) {
        const int top = row_count - visible_rows + 1;
        scroll_bar.set_range(0, top, std::min<int>(scroll_bar.get_position(), top));
    } else {
        scroll_bar.set_range(0, 0, 0);
    }
}

bool RestPane::visible_row(int row) const {
    const int v = row - scroll_bar.get_position();
    return v >= 0 && v < visible_rows;
}

// ---- The shown restaurant ----

Firm* RestPane::shown_firm() {
    City* city = city_array.get(city_id);
    if (!city || city->get_firm_count() < 1) return nullptr;
    if (firm_index > city->get_firm_count() || firm_index < 1) firm_index = 1;
    return city->get_firm(firm_index);
}

bool RestPane::steps_shown() const {
    if (lesson_runs()) return false;
    int total = 0;
    for (int c = 1; c <= city_array.size(); ++c)
        if (const City* city = city_array.get(c)) total += city->get_firm_count();
    return total > 1;
}

void RestPane::go_to_firm(bool enter) {
    Firm* f = shown_firm();
    if (!f) return;
    if (Firm* s = city_view.get_firm()) {
        city_view.set_city(s->city_id);
        city_view.release_camera_follow(false);
        city_view.camera_go_to_occupier(s->id, false, false);
    }
    if (city_view.city_id != f->city_id) {
        city_view.set_city(f->city_id);
        city_view.release_camera_follow(false);
    }
    if (f->get_group_id() == 1 && enter) city_view.enter_firm_floor(f->id, int16_t(f->get_first_storey()));
    city_view.release_camera_follow(false);
    city_view.camera_go_to_occupier(f->id, false, false);
}

void RestPane::shown_name(const char* name, char* out, size_t size) {
    if (!size) return;
    if (!name) name = "";
    const size_t n = std::strlen(name);
    if (n <= size_t(name_whole_length))
        std::snprintf(out, size, "%s", name);
    else
        std::snprintf(out, size, "%.*s...", name_cut_length, name);
}

void RestPane::graph_range(int current_month, int current_year, int start_month, int start_year, int* first,
                           int* last) {
    *first = current_year == start_year ? 119 - (current_month - start_month) : 120 - current_month;
    *last = 118;
}

float RestPane::revenue_fill(const Firm& firm) {
    return std::clamp(firm.money().get_income_total(-1) / 60000.0f, 0.0f, 1.0f);
}

float RestPane::profit_fill(const Firm& firm) {
    const float p = (firm.money().get_income_total(-1) - firm.money().get_expense_total(-1)) / 30000.0f;
    return std::clamp(p, -1.0f, 1.0f);
}

int RestPane::scroll_bar_painter(ScrollBar* bar, uint8_t layer) {
    if (!(layer & 1) || !bar) return 1;
    return list_bar_look::paint(*bar, &restaurant_panel_res);
}

// ---- Input ----

int RestPane::detect() {
    if ((lesson_runs() && option_menu.is_visible()) || !is_visible()) return 0;
    if (close_button.detect(0, 0, -1, 0, 0, 0) > 0) {
        hide();
        on_hide();
        return 1;
    }
    if (mouse.event_type == int32_t(InputEventType::KeyPress) && mouse.key_char == key_esc) return 1;
    if (page == page_list) {
        if (scroll_bar.detect()) return 1;
        return detect_list();
    }
    return detect_detail();
}

int RestPane::detect_list() {
    if (!built) return 0;
    for (int c = 1; c < max_cities && c <= city_array.size(); ++c) {
        CityRecord& r = cities[c];
        if (r.listed_count < 1) continue;
        if (!r.expanded && r.expand.detect(0, 0, -1, 0, 0, 0) > 0) {
            r.expanded = 1;
            layout_rows();
            return 1;
        }
        if (r.expanded && r.collapse.detect(0, 0, -1, 0, 0, 0) > 0) {
            r.expanded = 0;
            layout_rows();
            return 1;
        }
        if (!r.expanded) continue;
        for (int k = 0; k < r.listed_count; ++k) {
            Button& b = r.entries[r.listed[k]];
            if (!b.is_created() || !visible_row(r.header_row + k + 1)) continue;
            if (b.detect(0, 0, -1, 0, 0, 0) <= 0) continue;
            select_entry(c, r.listed[k], b.detect_double_click(0) > 0);
            return 1;
        }
    }
    return 0;
}

void RestPane::select_entry(int city, int n, bool twice) {
    for (CityRecord& r : cities)
        for (Button& e : r.entries) e.set_up();
    cities[city].entries[n].set_down();
    firm_index = n + 1;
    city_id = int16_t(city);
    auto fly = [this](bool enter) {
        Firm* selected = city_view.get_firm();
        if (in_restaurant_mode()) {
            if (selected && selected != shown_firm()) go_to_firm(enter);
        } else if (city_view.city_mode <= 0) {
            go_to_firm(enter);
        }
    };
    fly(false);
    if (twice) {
        firm_index = n + 1;
        city_id = int16_t(city);
        page = page_detail;
        page_widget_enabled = 1;
        switch_button.enable();
        cities[city].entries[n].set_up();
        fly(true);
    }
}

int RestPane::detect_detail() {
    if (page_widget_enabled && switch_button.detect(0, 0, -1, 0, 0, 0) > 0) {
        page = page_list;
        page_widget_enabled = 0;
        switch_button.disable();
        return 1;
    }
    if (steps_shown()) {
        Button* steps[2] = {&next_button, &back_button};
        for (int i = 0; i < 2; ++i) {
            if (!steps[i]->detect(0, 0, -1, 0, 0, 1)) continue;
            if (i == 0)
                top_menu_bar.select_next_restaurant();
            else
                top_menu_bar.select_previous_restaurant();
            firm_index = top_menu_bar.shown_restaurant;
            city_id = top_menu_bar.shown_city;
            return 1;
        }
    }
    if (report_button.detect(0, 0, -1, 0, 0, 0) > 0) {
        Firm* r = city_view.get_firm();
        if (!r) return 1;
        if (const int n = company_position(group_array.get(1), r)) report_panel.firm_index = int16_t(n);
        hide();
        on_hide();
        report_panel.page = 2;
        report_panel.prepare();
        report_panel.show();
        report_report_panel.page = 0;
        report_report_panel.prepare();
        report_report_panel.show();
        return 1;
    }
    for (Button* b : {&profit_button, &revenue_button}) {
        if (b->detect(0, 0, -1, 0, 0, 0) <= 0) continue;
        profit_button.set_help_key(profit_button.is_down() ? "ResProOn" : "ResProOf");
        revenue_button.set_help_key(revenue_button.is_down() ? "ResRevOn" : "ResRevOf");
        return 1;
    }
    return 0;
}

// ---- Drawing ----

int RestPane::on_draw(uint8_t layer) {
    if (lesson_runs() && option_menu.is_visible()) return 0;
    if (page_widget_enabled && !lesson_runs())
        switch_button.enable();
    else
        switch_button.disable();
    if (layer & 1) {
        view_2d.draw_image(8, 32, "panelTp", image_set, white);
        view_2d.draw_image(8, panel_bottom, "panelBt", image_set, white);
        view_2d.draw_image(8, 184, "panelCt", image_set, white, 0, 0, 0, -1, -1, -1, -1, 0, 247,
                           int16_t(panel_bottom - 1));
        if (page == page_list)
            draw_list(layer);
        else
            draw_detail_images();
    } else if (layer & 2) {
        if (page == page_detail) draw_detail_lines();
    } else if (layer & 4) {
        if (page == page_list) {
            font_verdana.draw_text(18, 36, txt_restin.restin_restin_10(), white);
            draw_list_texts();
        } else {
            draw_detail_texts();
        }
    }
    close_button.draw(layer);
    if (page == page_detail) {
        for (Button* b : {&switch_button, &report_button, &profit_button, &revenue_button}) b->draw(layer);
        if (steps_shown()) {
            back_button.draw(layer);
            next_button.draw(layer);
        }
    } else {
        scroll_bar.draw(layer);
    }
    return 1;
}

void RestPane::draw_gauge(int x, int top, float fill, const char* image) const {
    const int cut = int(10.0f * (1.0f - fill));
    if (cut >= 10) return;
    view_2d.draw_image(int16_t(x), int16_t(top + cut), image, image_set, white, 0, 0, 0, -1, int16_t(cut));
}

void RestPane::draw_list(uint8_t layer) {
    if (!built) return;
    const int pos = scroll_bar.get_position();
    for (int c = 1; c < max_cities && c <= city_array.size(); ++c) {
        CityRecord& r = cities[c];
        const City* city = city_array.get(c);
        if (!city) continue;
        if (r.expanded) {
            for (int k = 0; k < r.listed_count; ++k) {
                const int n = r.listed[k];
                Button& b = r.entries[n];
                if (!b.is_created()) continue;
                const int row = r.header_row + k + 1;
                const int v = row - pos;
                const int16_t y = int16_t(first_row_y + row_height * v);
                b.move(24, y, b.x2, int16_t(y + row_height), 0);
                if (!visible_row(row)) {
                    b.disable();
                    continue;
                }
                b.enable();
                b.set_state_image(0, k % 2 ? "listLi" : "listDa", white, 0, 0, 0);
                b.draw(layer);
                const Firm* f = n < city->get_firm_count() ? city->get_firm(n + 1) : nullptr;
                if (!f) continue;
                draw_gauge(156, b.y1 + 3, revenue_fill(*f), "SBAR_P");
                const float p = profit_fill(*f);
                if (p >= 0)
                    draw_gauge(172, b.y1 + 3, p, "SBAR_P");
                else
                    draw_gauge(172, b.y1 + 3, -p, "SBAR_M");
                if (const char* flag = TopBar::flag_image(*f))
                    view_2d.draw_image(29, b.y1, flag, image_set, white, 0, 0, 0, -1, -1, -1, -1, 0, 49,
                                       b.y2);
            }
        } else {
            for (int k = 0; k < r.listed_count; ++k) r.entries[r.listed[k]].disable();
        }
        const bool header_visible = r.listed_count > 0 && visible_row(r.header_row);
        if (!header_visible) {
            r.expand.disable();
            r.collapse.disable();
            continue;
        }
        const int v = r.header_row - pos;
        const int16_t y = int16_t(84 + 16 * v);
        r.expand.move(139, y, r.expand.x2, int16_t(91 + 16 * v), 0);
        r.collapse.move(139, y, r.collapse.x2, int16_t(91 + 16 * v), 0);
        view_2d.draw_image(24, int16_t(first_row_y + 16 * v), "cityname", image_set, white);
        Button& shown = r.expanded ? r.collapse : r.expand;
        Button& other = r.expanded ? r.expand : r.collapse;
        other.disable();
        shown.enable();
        shown.draw(layer);
        const int16_t top = int16_t(first_row_y + 16 * v), bottom = int16_t(96 + 16 * v);
        help.set_item(152, top, 166, bottom, "ReReve");
        help.set_item(166, top, 180, bottom, "ReProf");
    }
}

void RestPane::draw_list_texts() {
    if (!built) return;
    const int pos = scroll_bar.get_position();
    for (int c = 1; c < max_cities && c <= city_array.size(); ++c) {
        CityRecord& r = cities[c];
        const City* city = city_array.get(c);
        if (!city || r.listed_count < 1) continue;
        if (visible_row(r.header_row))
            if (const char* name = city_name(city))
                font_verdana.draw_text(29, 81 + 16 * (r.header_row - pos), name, black);
        if (!r.expanded) continue;
        for (int k = 1; k <= r.listed_count; ++k) {
            const int n = r.listed[k - 1];
            const Firm* f = n < city->get_firm_count() ? city->get_firm(n + 1) : nullptr;
            if (!f) continue;
            r.entries[n].set_tooltip(f->get_name(), txt_help.help_restauin_1());
            if (!visible_row(r.header_row + k)) continue;
            char name[32];
            shown_name(f->get_name(), name, sizeof name);
            font_verdana.draw_text(54, 82 + 16 * (r.header_row + k - pos), name, white);
        }
    }
}

void RestPane::draw_detail_images() {
    view_2d.draw_image(24, 80, "namebar", image_set, white);
    view_2d.draw_image(24, 112, "addbox", image_set, white);
    view_2d.draw_image(24, 296, "graph", image_set, white);
    Firm* f = shown_firm();
    if (!f) return;
    if (const char* flag = TopBar::flag_image(*f)) view_2d.draw_image(68, 158, flag, image_set, white);
    draw_stars(*f);
}

int RestPane::star_positions(int n, bool half, int16_t xs[6]) {
    n = std::clamp(n, 0, 5);
    int count = 0;
    for (int k = 1; k <= n; ++k) xs[count++] = int16_t(half ? 180 - 14 * k : 180 - 14 * (k - 1));
    if (half) xs[count++] = 180;
    return count;
}

void RestPane::draw_stars(const Firm& firm) {
    bool half = false;
    const int n = TopBar::star_count(firm, &half);
    int16_t xs[6];
    const int count = star_positions(n, half, xs);
    for (int i = 0; i < count; ++i)
        view_2d.draw_image(xs[i], 213, half && i == count - 1 ? "STAR_H" : "STAR_W", image_set, white);
}

void RestPane::draw_detail_lines() {
    view_2d.draw_line(24, 104, 192, 104, white, white);
    view_2d.draw_line(24, 210, 192, 210, white, white);
    view_2d.draw_line(32, 382, 184, 382, white, white);
    view_2d.draw_line(32, 304, 32, 382, white, white);
    if (Firm* f = shown_firm()) draw_graph(*f);
}

bool RestPane::graph_series(const Firm& firm, bool profit, int values[120], int* max, int* min) {
    *max = *min = 0;
    for (int i = 0; i < 120; ++i) {
        const float v = profit ? firm.money().get_profit(i - 119) : firm.money().get_income_total(i - 119);
        values[i] = int(v);
        *max = std::max(*max, values[i]);
        *min = std::min(*min, values[i]);
    }
    return *max != *min;
}

void RestPane::draw_graph(const Firm& firm) {
    int first = 0, last = 0;
    graph_range(game_clock.month, game_clock.year, Date::get_month(game.start_date),
                Date::get_year(game.start_date), &first, &last);
    int values[120], max = 0, min = 0;
    if (profit_button.is_down()) {
        view_2d.draw_line(32, 382, 184, 382, white, white);
        view_2d.draw_line(32, 304, 32, 382, white, white);
        if (graph_series(firm, true, values, &max, &min) && first != last)
            report_panel.plot_line_graph(32, 304, 184, 382, values, first, last, max, min,
                                         rgba(255, 255, 102, 255));
    }
    if (revenue_button.is_down() && graph_series(firm, false, values, &max, &min) && first != last)
        report_panel.plot_line_graph(32, 304, 184, 382, values, first, last, max, min, rgba(224, 0, 0, 255));
}

void RestPane::draw_detail_texts() {
    font_verdana.draw_text(18, 36, txt_restin.restin_restin_11(), white);
    Firm* f = shown_firm();
    if (!f) return;
    if (f->get_name() && *f->get_name())
        font_verdana.draw_text_centered(42, 80, 174, 96, f->get_name(), white);
    char text[160];
    const char* street = f->get_street_name();
    const char* town = city_name(city_array.get(f->city_id));
    std::snprintf(text, sizeof text, "%s, %s", street ? street : "", town ? town : "");
    font_verdana.draw_text_wrapped(32, 115, 182, 138, text, white);
    auto row = [](int y, const char* label, const char* value) {
        font_verdana.draw_text(24, y, label, white);
        if (value) font_verdana.draw_text_right(191, y, value, white);
    };
    Group* g = group_array.get(1);
    if (f->get_group_id() == 1 && g) {
        std::snprintf(text, sizeof text, "%d/%d", company_position(g, f), int(g->get_firm_count()));
        row(146, txt_restin.restin_restin_1(), text);
    } else {
        row(146, txt_restin.restin_restin_1(), nullptr);
    }
    row(161, txt_restin.restin_restin_2(), theme_text(f->get_restaurant_kind()));
    row(178, txt_restin.restin_restin_3(), Misc::format_number(f->get_firm_storeys(), 1));
    std::snprintf(text, sizeof text, "%dx%d", int(f->get_size_y()), int(f->get_size_x()) - 1);
    row(193, txt_restin.restin_restin_4(), text);
    row(213, txt_restin.restin_restin_5(), nullptr);
    row(230, txt_restin.restin_restin_6(), Misc::format_number(uint8_t(f->get_ca_rating()), 3));
    row(246, txt_restin.restin_restin_7(), Misc::format_number(int32_t(f->get_satisfaction_rating()), 3));
    row(262, txt_restin.restin_restin_8(),
        Misc::format_number(int32_t(f->get_demand() * f->get_open_hours() / 24.0f), 1));
    row(278, txt_restin.restin_restin_9(),
        Misc::format_number_short(int16_t(f->get_occupancy() * 100.0f), 3));
}
