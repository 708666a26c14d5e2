// The report book's frame: its page buttons, the period box with its arrows
// and list, the controls it makes for its pages, and the icon rows.
#include <algorithm>
#include <cstdio>

#include "core/text/TxtRes.h"
#include "engine/texture/Texture.h"
#include "engine/texture/TextureArray.h"
#include "firm/money/Group.h"
#include "game/GameInterface.h"
#include "game/Tutorial.h"
#include "screens/ListBarLook.h"
#include "screens/frontend/OpMenu.h"
#include "screens/report/Report.h"
#include "screens/report/ReportCompany.h"
#include "screens/report/ReportLook.h"
#include "shell/input/Mouse.h"
#include "system/Sys.h"
#include "ui/Font.h"
#include "ui/ImageSet.h"
#include "ui/View2D.h"

namespace {

using report_look::BarPlace;
using report_look::black;
using report_look::place_bar;
using report_look::rgba;
using report_look::white;

constexpr int16_t period_x1 = 344, period_y1 = 88, period_x2 = 528, period_y2 = 104;

// The bars of the book in the book's pictures.
int draw_book_bar(ScrollBar* bar, uint8_t layer) {
    if (!(layer & 1)) return 1;
    return list_bar_look::paint(*bar, report_report_panel.image_set);
}

// The series names of the first six graph boxes' tooltips.
const char* series_text(int n) {
    switch (n) {
        case 1:
            return txt_help.help_reporepo_3();
        case 2:
            return txt_help.help_reporepo_4();
        case 3:
            return txt_help.help_reporepo_5();
        case 4:
            return txt_help.help_reporepo_6();
        case 5:
            return txt_help.help_reporepo_7();
        default:
            return txt_help.help_reporepo_8();
    }
}

constexpr BarPlace statistics_place{595, 112, 604, 336, 80, 112, 592, 336};
constexpr BarPlace sales_place{595, 136, 604, 328, 80, 112, 592, 328};
constexpr BarPlace comments_place{587, 136, 596, 328, 88, 136, 600, 328};

}  // namespace

bool RepoRepo::blocked() const {
    return !is_visible() || (tutorial.get_lesson() != 0 && option_menu.is_visible());
}

void RepoRepo::place_widgets() {
    const int x0 = Report::origin_x(), y0 = Report::origin_y();
    int16_t dx = 0, dy = 0;
    if (!placed.follow(x0, y0, dx, dy)) return;
    auto shift = [dx, dy](Button& b) { b.move(dx, dy, -1, -1, 1); };
    for (Button& b : page_buttons) shift(b);
    for (Button& b : check_boxes) shift(b);
    for (Button& b : period_buttons) shift(b);
    shift(previous_period_button);
    shift(next_period_button);
    place_bar(statistics_bar, statistics_place, x0, y0);
    place_bar(sales_bar, sales_place, x0, y0);
    place_bar(comments_bar, comments_place, x0, y0);
}

int RepoRepo::init() {
    image_set = &report_report_res;
    texture = nullptr;
    hide_time = 0;
    page = 0;
    period = 0;
    saved_period = 0;
    graph_period = 4;
    seen_scope = -1;
    period_list_open = 0;
    previous_sales_rows = -1;
    opinion_list.clear();
    opinion_count = 0;
    Panel::hide();
    placed = {0, 0};
    struct PageButton {
        const char *up, *down, *over, *help;
    };
    // The third to fifth buttons wear the income, graph and statistics
    // pictures while their pages are statistics, income and graph.
    const PageButton pages[page_count] = {
        {"ratingU", "ratingD", "ratingO", "ReResRt"}, {"salesU", "salesD", "salesO", "ReSales"},
        {"incomeU", "incomeD", "incomeO", "ReStat"},  {"graphU", "graphD", "graphO", "ReIncome"},
        {"statU", "statD", "statO", "ReGraph"},       {"compU", "compD", "compO", "ReComp"},
    };
    for (int p = 0; p < page_count; ++p) {
        page_buttons[p].create(int16_t(184 + 40 * p), 24, image_set, pages[p].up, pages[p].down,
                               pages[p].over, nullptr, 0, 0, 0, 1, 1, 0, 0, 0);
        page_buttons[p].set_help_key(pages[p].help);
    }
    previous_period_button.create(344, 88, image_set, "back_u", "back_d", "back_o", nullptr, 1, 0, 0, 1, 1, 0,
                                  0, 0);
    previous_period_button.set_help_key("LstPeri");
    next_period_button.create(512, 88, image_set, "next_u", "next_d", "next_o", nullptr, 1, 0, 0, 1, 1, 0, 0,
                              0);
    next_period_button.set_help_key("NxtPeri");
    for (int n = 1; n <= check_box_count; ++n) {
        Button& box = check_boxes[n - 1];
        const int16_t x = n <= 6 ? 176 : 391, y = int16_t(280 + 16 * ((n - 1) % 6));
        box.create(x, y, image_set, nullptr, "check", nullptr, nullptr, 0, n <= 3 ? 1 : 0, 0, 1, 1, 0, 0, 0);
        box.mark_drawn();
        if (n <= 6)
            box.set_tooltip(txt_help.help_reporepo_1(series_text(n)),
                            txt_help.help_reporepo_2(series_text(n)));
    }
    for (VScrollBar* bar : {&statistics_bar, &sales_bar, &comments_bar}) {
        bar->init(0, 0, 9, 9, 2, draw_book_bar, 0, 1, 1);
        bar->enable_wheel();
        bar->set_range(0, 1, 0);
    }
    place_widgets();
    build_period_buttons();
    return 1;
}

int RepoRepo::deinit() {
    image_set = nullptr;
    release_texture();
    for (Button& b : page_buttons) b.deinit();
    previous_period_button.deinit();
    next_period_button.deinit();
    for (Button& b : check_boxes) b.deinit();
    for (Button& b : period_buttons) b.deinit();
    statistics_bar.deinit();
    sales_bar.deinit();
    comments_bar.deinit();
    opinion_list.clear();
    opinion_list.shrink_to_fit();
    clear_sales_lists();
    return 1;
}

void RepoRepo::release_texture() {
    release(texture);
    images_loaded = 0;
}

void RepoRepo::prepare() {
    player_group = report_player_group();
    if (!texture) texture = texture_array.get_texture("REPOREPO", Texture::kind_2d);
    period_list_open = 0;
    build_period_buttons();
    build_sales_lists();
}

void RepoRepo::hide() {
    if (is_visible()) hide_time = sys.now;
    Panel::hide();
}

void RepoRepo::process() {
    mark();
    player_group = report_player_group();
    if (release_due(is_shown(), hide_time)) release_texture();
    if (seen_scope != report_panel.scope) {
        statistics_bar.set_range(0, report_panel.scope == ReportScope::restaurant ? 1 : 2, 0);
        seen_scope = report_panel.scope;
    }
    if (page != statistics_page) statistics_bar.disable();
    if (page != sales_page) sales_bar.disable();
    if (page != comments_page) comments_bar.disable();
    update_months_elapsed();
    if ((sales_franchise_index != report_panel.franchise_index ||
         sales_firm_index != report_panel.firm_index || sales_scope != report_panel.scope) &&
        player_group && player_group->get_firm_count() > 0) {
        previous_sales_rows = -1;
        sales_franchise_index = report_panel.franchise_index;
        sales_firm_index = report_panel.firm_index;
        sales_scope = report_panel.scope;
    }
    if (is_visible()) build_opinion_list();
    for (int p = 0; p < page_count; ++p) p == page ? page_buttons[p].set_down() : page_buttons[p].set_up();
}

void RepoRepo::build_period_buttons() {
    for (Button& b : period_buttons)
        if (b.is_created()) b.deinit();
    for (PeriodItem& item : period_items) item = PeriodItem{};
    const int16_t x0 = int16_t(placed.x), y0 = int16_t(placed.y);
    bool first = true;
    int16_t row = 0;
    for (int i = 0; i < report_periods::period_count; ++i) {
        if (page == graph_page && i < 2) continue;
        if (first) {
            row = 0;
        } else if (i != period) {
            ++row;
        }
        if (i == period) {
            // The current period is the box itself; the next one takes its row.
            period_items[i] = PeriodItem{row, 0};
            continue;
        }
        period_items[i] = PeriodItem{row, 1};
        first = false;
        if (image_set)
            period_buttons[i].create(int16_t(x0 + 358), int16_t(y0 + 104 + 16 * row), image_set, "periodU",
                                     "periodD", "periodO", nullptr, 1, 0, 0, 1, 1, 0, 0, 0);
    }
}

int RepoRepo::on_detect(uint8_t) {
    if (blocked()) return 0;
    place_widgets();
    const int x0 = Report::origin_x(), y0 = Report::origin_y();
    // The event's type outlives its frame: a press is this frame's only
    // while the event is the mouse's.
    const bool pressed = mouse.any_press(0) != 0;
    const int32_t px = mouse.tracks[0].press_x - x0, py = mouse.tracks[0].press_y - y0;
    if (page >= sales_page && page <= graph_page && !period_list_open && !report_panel.list_open && pressed &&
        px > 363 && px < 509 && py > 88 && py < 104) {
        period_list_open = 1;
        report_panel.list_open = 0;
        return 1;
    }
    for (int p = 0; p < page_count; ++p)
        if (page_buttons[p].detect(0, 0, -1, 0, 0, 0) > 0) {
            if (p == rating_page) period_list_open = 0;
            select_page(p);
            return 1;
        }
    if (has_periods(page)) {
        if (previous_period_button.detect(0, 0, -1, 0, 0, 1) != 0) {
            period_back();
            build_sales_lists();
            return 1;
        }
        if (next_period_button.detect(0, 0, -1, 0, 0, 1) != 0) {
            period_next();
            build_sales_lists();
            return 1;
        }
    }
    if (period_list_open && pressed &&
        !(px >= period_x1 && px <= period_x2 && py >= period_y2 && py <= 168)) {
        period_list_open = 0;
        return 1;
    }
    if (period_list_open)
        for (int i = 0; i < report_periods::period_count; ++i) {
            if (!period_items[i].present || (page == graph_page && i < 2)) continue;
            if (period_buttons[i].detect(0, 0, -1, 0, 0, 0) == 0) continue;
            period = int16_t(i);
            period_list_open = 0;
            build_period_buttons();
            return 1;
        }
    if (page == statistics_page && detect_statistics()) return 1;
    if (page == comments_page && detect_comments()) return 1;
    if (page == sales_page && detect_sales_table()) return 1;
    if (page == graph_page && detect_graph_page()) return 1;
    return 0;
}

int RepoRepo::on_draw(uint8_t layer) {
    if (blocked()) return 0;
    place_widgets();
    const int16_t x0 = int16_t(Report::origin_x()), y0 = int16_t(Report::origin_y());
    if (!(layer & 2)) {
        if (layer & 1) {
            if (page == rating_page) draw_rating_page();
            if (page == comments_page) draw_comments_page();
            if (page == statistics_page) draw_statistics_page();
            if (page == income_page) draw_income_frames();
            if (page == sales_page) draw_sales_images();
            if (page == graph_page) draw_graph_images();
            if (has_periods(page))
                view_2d.draw_image(int16_t(x0 + period_x1), int16_t(y0 + period_y1), "period", image_set,
                                   white);
        } else if (layer & 4) {
            if (page == rating_page) draw_rating_texts();
            if (page == comments_page) draw_comments_texts();
            if (page == statistics_page) draw_statistics_texts();
            if (page == income_page) draw_income_texts();
            if (page == sales_page) draw_sales_table();
            if (page == graph_page) draw_graph_texts();
            if (has_periods(page) && font_verdana.is_loaded())
                font_verdana.draw_text_centered(x0 + period_x1, y0 + period_y1, x0 + period_x2,
                                                y0 + period_y2, report_look::period_name(period), black);
        }
    }
    for (Button* arrow : {&previous_period_button, &next_period_button}) {
        if (has_periods(page)) {
            arrow->enable();
            arrow->draw(layer);
        } else {
            arrow->disable();
        }
    }
    for (Button& b : page_buttons) b.draw(layer);
    return 1;
}

void RepoRepo::draw_top(uint8_t layer) {
    if (!is_visible() || !period_list_open || (layer & 2)) return;
    place_widgets();
    for (int i = 0; i < report_periods::period_count; ++i) {
        if (!period_items[i].present) continue;
        Button& b = period_buttons[i];
        if (layer & 1) {
            b.draw(7);
        } else if ((layer & 4) && font_verdana.is_loaded()) {
            font_verdana.draw_text_centered(b.x1, b.y1, b.x2, b.y2, report_look::period_name(i), white);
        }
    }
}

void RepoRepo::draw_icon_row(int16_t y, int kind, float count, bool half, int16_t x) const {
    struct Kind {
        const char *whole, *half;
        int16_t x;
        int16_t step;
    };
    static const Kind kinds[] = {
        {"starW", "starH", 326, 14}, {"dollar", "dollarH", 326, 14}, {"complain", "complaiH", 326, 16},
        {"plus", nullptr, 472, 12},  {"minus", nullptr, 472, 12},    {"satisW", "satisH", 326, 16},
    };
    if (kind < 1 || kind > 6 || !(count >= 0) || count > 1000) return;
    const Kind& k = kinds[kind - 1];
    const int16_t left = x ? x : int16_t(Report::origin_x() + k.x);
    const int whole = int(count);
    for (int i = 0; i < whole; ++i)
        view_2d.draw_image(int16_t(left + i * k.step), y, k.whole, image_set, white);
    if (half && k.half) view_2d.draw_image(int16_t(left + whole * k.step), y, k.half, image_set, white);
}
