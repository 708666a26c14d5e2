// The list page's ranking of the player's restaurants: the entries, the
// 26 column kinds, sorting, the city box with its list and arrows, and the
// column chooser over it.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "city/City.h"
#include "city/CityArray.h"
#include "core/text/TxtRes.h"
#include "core/values/Date.h"
#include "core/values/Misc.h"
#include "firm/Firm.h"
#include "firm/money/Group.h"
#include "firm/money/GroupArray.h"
#include "game/Game.h"
#include "game/characters/CityRes.h"
#include "screens/report/RepoList.h"
#include "screens/report/Report.h"
#include "shell/input/Mouse.h"
#include "ui/Font.h"
#include "ui/Help.h"
#include "ui/ImageSet.h"
#include "ui/View2D.h"

namespace {

using report_look::black;
using report_look::white;

// REPORT text of each column kind's title.
constexpr int32_t title_numbers[RepoList::column_kinds + 1] = {114, 115, 117, 118, 161, 162, 163, 164, 165,
                                                               119, 120, 121, 122, 123, 132, 136, 124, 125,
                                                               126, 127, 128, 129, 130, 131, 133, 134, 135};

// Last month's entry of the monthly histories.
constexpr int last_month = MoneyBook::current - 1;
// Series: customers, dishes, drinks, seat occupancy, customers per seat,
// dish share, average spending, average profit, cost ratio.
constexpr int h_customers = 11, h_dishes = 9, h_drinks = 10, h_occupancy = 16, h_per_seat = 15,
              h_dish_share = 18, h_spending = 14, h_profit = 20, h_cost_ratio = 21;

float last_month_of(const Firm& f, int series) {
    return f.money().get_history(series, last_month);
}

const char* city_name(int16_t city) {
    const City* c = city_array.get(city);
    const CityRecord* r = c ? c->get_city_record() : nullptr;
    return r ? r->display_name : "";
}

void draw_picture(int x, int y, const char* name) {
    view_2d.draw_image(int16_t(x), int16_t(y), name, report_list_panel.image_set, white);
}

bool text_kind(int kind) {
    return kind == 0 || kind == 1 || kind == 2 || kind == 9;
}

}  // namespace

// -- Column kinds --

const char* RepoList::get_column_title(int kind, int argument) {
    if (kind < 0 || kind > column_kinds) return nullptr;
    return txt_basic.find("REPORT", title_numbers[kind], int32_t(argument));
}

bool RepoList::cell_text(int kind, const Firm& f, char* out, size_t size) {
    auto put = [&](const char* text) {
        std::snprintf(out, size, "%s", text ? text : "");
        return true;
    };
    auto percent = [&](double v) {
        std::snprintf(out, size, "%d%%", int(v));
        return true;
    };
    auto count = [&](double v) {
        std::snprintf(out, size, "%d", int(v));
        return true;
    };
    switch (kind) {
        case 0:
            return put(f.get_name());
        case 1: {
            const Group* g = group_array.get(f.get_group_id());
            return put(g ? g->get_name() : "");
        }
        case 2:
            return put(city_name(f.city_id));
        case 9:
            return put(txt_basic.basic_report_139(int32_t(f.get_restaurant_kind()) + 1));
        case 10:
            return count(f.get_floor_count());
        case 11:
            return count(f.get_seat_count());
        case 12:
            return percent(f.get_satisfaction_rating());
        case 13:
            return percent(f.get_ca_rating());
        case 14:
            return count(f.get_employee_count());
        case 15: {
            const int32_t d = f.get_opening_date();
            return put(txt_basic.basic_date_2(Date::get_day(d), Date::get_month(d), Date::get_year(d)));
        }
        case 16:
            return put(Misc::format_float(f.get_last_month_income(), 2));
        case 17:
            return put(Misc::format_float(f.get_last_month_profit(), 2));
        case 18:
            return count(last_month_of(f, h_customers));
        case 19:
            return count(last_month_of(f, h_dishes));
        case 20:
            return count(last_month_of(f, h_drinks));
        case 21:
            return percent(double(last_month_of(f, h_occupancy)) * 100);
        case 22:
            return percent(double(last_month_of(f, h_per_seat)) * 100);
        case 23:
            return percent(double(last_month_of(f, h_dish_share)) * 100);
        case 24:
            return percent(double(last_month_of(f, h_cost_ratio)) * 100);
        case 25:
        case 26:
            std::snprintf(out, size, "$%.2f", double(last_month_of(f, kind == 25 ? h_spending : h_profit)));
            return true;
        default:
            return false;
    }
}

bool RepoList::cell_icons(int kind, const Firm& f, float* value, bool* half, int* icon_type) {
    float rating = 0;
    switch (kind) {
        case 3:
            rating = f.get_rating();
            break;
        case 4:
            rating = f.get_food_rating();
            break;
        case 5:
            rating = f.get_environment_rating();
            break;
        case 6:
            rating = f.get_service_rating();
            break;
        case 7:
            rating = float(f.get_price_rating()) / 2.0f;
            break;
        case 8:
            rating = f.get_complaint_level();
            break;
        default:
            return false;
    }
    uint8_t h = 0;
    *value = rating_to_stars(rating, &h);
    *half = h != 0;
    *icon_type = kind <= 6 ? 1 : kind == 7 ? 2 : 3;
    if (kind == 3) {
        // The "5STAR" parameter stands for every restaurant's stars.
        const float five = Firm::rating_constants.five_star;
        if (five >= 0 && five <= 5) *value = std::trunc(five);
    }
    return true;
}

double RepoList::sort_value(int kind, const Firm& f) {
    switch (kind) {
        case 3:
            return f.get_rating();
        case 4:
            return std::trunc(f.get_food_rating());
        case 5:
            return f.get_environment_rating();
        case 6:
            return std::trunc(f.get_service_rating());
        case 7:
            return f.get_price_rating();
        case 8:
            return std::trunc(f.get_complaint_level());
        case 10:
            return f.get_floor_count();
        case 11:
            return f.get_seat_count();
        case 12:
            return f.get_satisfaction_rating();
        case 13:
            return f.get_ca_rating();
        case 14:
            return f.get_employee_count();
        case 15:
            return f.get_opening_date();
        case 16:
            return f.get_last_month_income();
        case 17:
            return f.get_last_month_profit();
        case 18:
            return std::trunc(last_month_of(f, h_customers));
        case 19:
            return std::trunc(last_month_of(f, h_dishes));
        case 20:
            return std::trunc(last_month_of(f, h_drinks));
        case 21:
            return last_month_of(f, h_occupancy);
        case 22:
            return last_month_of(f, h_per_seat);
        case 23:
            return last_month_of(f, h_dish_share);
        case 24:
            return last_month_of(f, h_cost_ratio);
        case 25:
            return last_month_of(f, h_spending);
        case 26:
            return last_month_of(f, h_profit);
        default:
            return 0;
    }
}

// -- Entries --

Firm* RepoList::entry_firm(int n) const {
    if (n < 1 || n > int(ranking.size())) return nullptr;
    const RankingEntry& e = ranking[size_t(n) - 1];
    const City* c = city_array.get(e.city);
    // A stale entry (its position past the city's list) stands for no
    // restaurant until the next frame's rebuild.
    if (!c || e.position < 1 || e.position > c->get_firm_count()) return nullptr;
    return c->get_firm(e.position);
}

bool RepoList::is_entry_shown(int n) const {
    if (n < 1 || n > int(ranking.size())) return false;
    if (city_filter != 0 && ranking[size_t(n) - 1].city != city_filter) return false;
    const Firm* f = entry_firm(n);
    return f && f->get_group_id() == 1;
}

int32_t RepoList::count_player_restaurants() const {
    int32_t count = 0;
    for (int id = 1; id <= city_array.size(); ++id)
        if (const City* c = city_array.get(id))
            for (int p = 1; p <= c->get_firm_count(); ++p)
                if (const Firm* f = c->get_firm(p); f && !f->is_ai_firm()) ++count;
    return count;
}

bool RepoList::stale_entries() const {
    for (int n = 1; n <= int(ranking.size()); ++n) {
        const Firm* f = entry_firm(n);
        if (!f || f->is_ai_firm()) return true;
    }
    return false;
}

void RepoList::build_ranking_list(bool forced) {
    const int32_t count = count_player_restaurants();
    if (!forced && count == int32_t(ranking.size()) && !stale_entries()) return;
    ranking.clear();
    ranking.shrink_to_fit();
    for (int id = 1; id <= city_array.size(); ++id)
        if (const City* c = city_array.get(id))
            for (int p = 1; p <= c->get_firm_count(); ++p)
                if (const Firm* f = c->get_firm(p); f && !f->is_ai_firm())
                    ranking.push_back({int16_t(p), int16_t(id)});
    int shown = 0;
    for (int n = 1; n <= int(ranking.size()); ++n)
        if (is_entry_shown(n)) ++shown;
    ranking_bar.set_range(0, shown >= 14 ? shown - 12 : 1, 0);
}

void RepoList::build_column_list() {
    std::fill(std::begin(chosen), std::end(chosen), int16_t(0));
    chosen_count = 0;
    for (int j = 1; j <= column_kinds; ++j)
        if (check_boxes[j - 1].is_down()) chosen[++chosen_count] = int16_t(j);
    column_bar.set_range(0, chosen_count >= 4 ? chosen_count - 2 : 1, 0);
}

void RepoList::build_city_list() {
    for (auto& e : city_entries) e->button.deinit();
    city_entries.clear();
    const int x0 = Report::origin_x(), y0 = Report::origin_y();
    auto add = [&](int16_t city, bool shown, int16_t row) {
        auto e = std::make_unique<CityEntry>();
        e->city = city;
        e->shown = shown;
        e->row = row;
        e->button.create(int16_t(x0 + 394), int16_t(y0 + 120 + 16 * row), image_set, "periodU", "periodD",
                         "periodO", nullptr, 1, 0, 0, 1, 1, 0, 0, 0);
        city_entries.push_back(std::move(e));
    };
    add(0, city_filter != 0, city_filter != 0 ? 0 : -1);
    for (int id = 1; id <= city_array.size(); ++id) {
        if (city_array.is_deleted(id)) continue;
        const bool shown = id != city_filter;
        add(int16_t(id), shown, int16_t(city_entries.back()->row + (shown ? 1 : 0)));
    }
}

int RepoList::find_city_entry() const {
    for (size_t i = 0; i < city_entries.size(); ++i)
        if (city_entries[i]->city == city_filter) return int(i) + 1;
    return 0;
}

void RepoList::set_city_filter(int16_t city) {
    city_filter = city;
    build_city_list();
    build_ranking_list(true);
}

void RepoList::step_city(int direction) {
    const int count = int(city_entries.size());
    if (count == 0) return;
    int i = find_city_entry();
    if (direction < 0)
        i = i > 1 ? i - 1 : count;
    else
        i = i < count ? i + 1 : 1;
    set_city_filter(city_entries[size_t(i) - 1]->city);
}

// -- Sorting --

int RepoList::compare_ranking_entries(const RankingEntry& a, const RankingEntry& b) const {
    auto firm_of = [this](const RankingEntry& e) -> const Firm* {
        const City* c = city_array.get(e.city);
        if (!c || e.position < 1 || e.position > c->get_firm_count()) return nullptr;
        return c->get_firm(e.position);
    };
    const Firm* fa = firm_of(a);
    const Firm* fb = firm_of(b);
    // Stale entries go last, in any direction.
    if (!fa || !fb) return (fa ? 0 : 1) - (fb ? 0 : 1);
    if (text_kind(sort_column)) {
        char ta[256], tb[256];
        cell_text(sort_column, *fa, ta, sizeof ta);
        cell_text(sort_column, *fb, tb, sizeof tb);
        const int r = std::strcmp(ta, tb);
        return sort_direction ? r : -r;
    }
    const double va = sort_value(sort_column, *fa), vb = sort_value(sort_column, *fb);
    if (va == vb) return 0;
    const int r = va > vb ? -1 : 1;
    return sort_direction ? r : -r;
}

bool RepoList::sort_by_button(int c) {
    if (c < 1 || c > 4) return false;
    if (c == 1) {
        sort_column = 0;
    } else {
        const int at = column_bar.get_position() + c - 1;
        const int16_t kind = at >= 1 && at <= column_kinds ? chosen[at] : 0;
        if (kind == 0) return false;
        sort_column = kind;
    }
    std::stable_sort(ranking.begin(), ranking.end(), [this](const RankingEntry& a, const RankingEntry& b) {
        return compare_ranking_entries(a, b) < 0;
    });
    sort_direction = !sort_direction;
    return true;
}

// -- Input --

int RepoList::detect_city_box() {
    const int x0 = Report::origin_x(), y0 = Report::origin_y();
    if (!mouse.any_press(0)) return 0;
    const int px = mouse.tracks[0].press_x, py = mouse.tracks[0].press_y;
    if (!chooser_open && !city_list_open) {
        if (px > x0 + 399 && px < x0 + 545 && py > y0 + 104 && py < y0 + 120) {
            city_list_open = true;
            return 1;
        }
        return 0;
    }
    if (city_list_open) {
        const int n = int(city_entries.size());
        const bool inside =
            px >= x0 + 380 && px <= x0 + 564 && py >= y0 + 120 && py <= y0 + 104 + 16 * (n + 1);
        if (!inside) {
            city_list_open = false;
            return 1;
        }
    }
    return 0;
}

int RepoList::detect_city_list() {
    if (!city_list_open) return 0;
    for (auto& e : city_entries) {
        if (!e->shown || e->button.detect(0, 0, -1, 0, 0, 0) <= 0) continue;
        city_list_open = false;
        set_city_filter(e->city);
        return 1;
    }
    return 0;
}

int RepoList::detect_ranking() {
    int taken = 0;
    const int chooser = detect_chooser();
    if (chooser_open) return chooser;
    taken = chooser;
    if (chooser_open_button.detect(0, 0, -1, 0, 0, 0) > 0) {
        chooser_open = true;
        return 1;
    }
    if (ranking_bar.detect() || column_bar.detect()) return 1;
    if (previous_city_button.detect(0, 0, -1, 0, 0, 1) != 0) {
        step_city(-1);
        return 1;
    }
    if (next_city_button.detect(0, 0, -1, 0, 0, 1) != 0) {
        step_city(1);
        return 1;
    }
    if (detect_city_list()) return 1;
    if (sort_buttons[0].detect(0, 0, -1, 0, 0, 0) > 0) {
        sort_by_button(1);
        taken = 1;
    }
    for (int c = 2; c <= 4; ++c)
        if (sort_buttons[c - 1].detect(0, 0, -1, 0, 0, 0) > 0 && sort_by_button(c)) return 1;
    return taken;
}

int RepoList::detect_chooser() {
    if (!chooser_open) return 0;
    if (chooser_close_button.detect(0, 0, -1, 0, 0, 0) > 0) {
        close_chooser();
        return 1;
    }
    if (chooser_bar.detect()) return 1;
    for (Button& b : check_boxes)
        if (b.detect(0, 0, -1, 0, 0, 0) > 0) {
            build_column_list();
            return 1;
        }
    return 0;
}

// -- Drawing --

template <class F>
void RepoList::for_each_shown_row(F f) const {
    const int p = ranking_bar.get_position();
    int r = 0;
    for (int j = 1; j <= int(ranking.size()); ++j) {
        if (!is_entry_shown(j)) continue;
        ++r;
        const int k = r - p;
        if (k >= 1 && k <= ranking_rows) f(j, k);
    }
}

void RepoList::draw_ranking_images() {
    const int x0 = Report::origin_x(), y0 = Report::origin_y();
    draw_picture(x0 + 380, y0 + 104, "restName");
    help.set_item(int16_t(x0 + 400), int16_t(y0 + 104), int16_t(x0 + 544), int16_t(y0 + 120), "TimeBar");
    for (Button& b : sort_buttons) b.draw(7);
    const int p = ranking_bar.get_position();
    int r = 0;
    for (int j = 1; j <= int(ranking.size()); ++j) {
        if (!is_entry_shown(j)) continue;
        ++r;
        const int k = r - p;
        if (k >= 1 && k <= ranking_rows)
            draw_picture(x0 + 80, y0 + 136 + 16 * k, j % 2 ? "rtlstDa" : "rtlstLi");
    }
    for (int i = r + 1; i <= ranking_rows; ++i) {
        const int k = i - p;
        if (k >= 1 && k <= ranking_rows)
            draw_picture(x0 + 80, y0 + 136 + 16 * k, i % 2 ? "rtlstDa" : "rtlstLi");
    }
    ranking_bar.draw(7);
    column_bar.draw(7);
    chooser_open_button.draw(7);
    previous_city_button.draw(7);
    next_city_button.draw(7);
}

void RepoList::draw_ranking_texts() {
    if (!font_verdana.is_loaded()) return;
    const int x0 = Report::origin_x(), y0 = Report::origin_y();
    Font& f = font_verdana;
    f.draw_text(x0 + 72, y0 + 74, txt_basic.basic_report_111(), black);
    f.draw_text(x0 + 88, y0 + 130, get_column_title(0, 2), black);
    const int p = column_bar.get_position();
    for (int c = 1; c <= 3; ++c) {
        const int at = p + c;
        const int kind = at <= column_kinds ? chosen[at] : 0;
        if (kind == 0) continue;
        f.draw_text(x0 + 88 + 128 * c, y0 + 130, get_column_title(kind, 2), black);
        sort_buttons[c].set_tooltip(get_column_title(kind, 1), "");
    }
    f.draw_text_centered(x0 + 380, y0 + 104, x0 + 564, y0 + 120,
                         city_filter == 0 ? txt_basic.basic_report_113() : city_name(city_filter), black);
    for_each_shown_row([&](int j, int k) { draw_ranking_row(y0 + 138 + 16 * k, j); });
}

void RepoList::draw_ranking_row(int y, int n) {
    const int x0 = Report::origin_x();
    draw_ranking_cell(x0 + 88, y, 0, n);
    const int p = column_bar.get_position();
    for (int c = 1; c <= 3; ++c) {
        const int at = p + c;
        const int kind = at <= column_kinds ? chosen[at] : 0;
        if (kind != 0) draw_ranking_cell(x0 + 88 + 128 * c, y, kind, n);
    }
}

void RepoList::draw_ranking_cell(int x, int y, int kind, int n) {
    const Firm* f = entry_firm(n);
    if (!f || kind < 0 || kind > column_kinds) return;
    float value = 0;
    bool half = false;
    int type = 0;
    if (cell_icons(kind, *f, &value, &half, &type)) {
        draw_rating_icons(x, y - 1, value, half, type);
        return;
    }
    char text[256];
    if (!cell_text(kind, *f, text, sizeof text)) return;
    font_verdana.draw_text(x, y, text, white, kind <= 1 ? x + 115 : -1);
}

void RepoList::draw_rating_icons(int x, int y, float value, bool half, int type) {
    const char* full[3] = {"starall", "dollar", "complain"};
    const char* halves[3] = {"starhalf", "dollarH", "complaiH"};
    if (type < 1 || type > 3) return;
    const int whole = int(value);
    for (int i = 0; i < whole; ++i) draw_picture(x + 15 * i, y, full[type - 1]);
    if (half) draw_picture(x + 15 * whole, y, halves[type - 1]);
}

void RepoList::draw_city_list_images() {
    if (!city_list_open || sub_page != ranking_page) return;
    for (auto& e : city_entries)
        if (e->shown) e->button.draw(7);
}

void RepoList::draw_city_list_texts() {
    if (!city_list_open || sub_page != ranking_page || !font_verdana.is_loaded()) return;
    for (auto& e : city_entries) {
        if (!e->shown) continue;
        const Button& b = e->button;
        font_verdana.draw_text_centered(
            b.x1, b.y1, b.x2, b.y2, e->city == 0 ? txt_basic.basic_report_113() : city_name(e->city), white);
    }
}

// -- The column chooser --

int RepoList::chooser_row(int kind) const {
    const int p = chooser_bar.get_position();
    if (kind == 0) return 16 - p;  // the group heading
    return (kind <= 15 ? kind : kind + 1) - p;
}

void RepoList::draw_chooser_images() {
    if (!chooser_open) return;
    const int x0 = Report::origin_x(), y0 = Report::origin_y();
    view_2d.draw_nine_part_frame(int16_t(x0 + 176), int16_t(y0 + 72), int16_t(x0 + 544), int16_t(y0 + 416),
                                 "rtCusPa", image_set, white);
    chooser_close_button.draw(7);
    chooser_bar.draw(7);
    for (int i = 1; i <= column_kinds; ++i) {
        Button& box = check_boxes[i - 1];
        const int k = chooser_row(i);
        if (k < 1 || k > chooser_rows) {
            box.disable();
            continue;
        }
        const bool dark = i <= 15 ? i % 2 == 1 : i % 2 == 0;
        draw_picture(x0 + 192, y0 + 96 + 16 * k, dark ? "rtCusDa" : "rtCusLi");
        box.move(box.x1, int16_t(y0 + 99 + 16 * k), box.x2, int16_t(y0 + 108 + 16 * k), 0);
        box.enable();
        box.draw(7);
    }
    const int h = chooser_row(0);
    if (h >= 1 && h <= chooser_rows) draw_picture(x0 + 192, y0 + 96 + 16 * h, "rtCusHe");
}

void RepoList::draw_chooser_texts() {
    if (!chooser_open || !font_verdana.is_loaded()) return;
    const int x0 = Report::origin_x(), y0 = Report::origin_y();
    Font& f = font_verdana;
    f.draw_text(x0 + 192, y0 + 92, txt_basic.basic_report_137(), black);
    for (int i = 1; i <= column_kinds; ++i) {
        const int k = chooser_row(i);
        if (k >= 1 && k <= chooser_rows)
            f.draw_text(x0 + 200, y0 + 98 + 16 * k, get_column_title(i, 1), white);
    }
    const int h = chooser_row(0);
    if (h >= 1 && h <= chooser_rows)
        f.draw_text(x0 + 200, y0 + 97 + 16 * h, txt_basic.basic_report_138(), black);
}
