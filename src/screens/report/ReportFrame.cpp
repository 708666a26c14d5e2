// The report frame: its buttons, header, pages and the selection tree.
#include <cstring>

#include "city/City.h"
#include "city/CityArray.h"
#include "core/text/CharPtr.h"
#include "core/text/TxtRes.h"
#include "engine/texture/Texture.h"
#include "engine/texture/TextureArray.h"
#include "firm/Firm.h"
#include "firm/money/Franchise.h"
#include "firm/money/FranchiseArray.h"
#include "firm/money/Group.h"
#include "game/Game.h"
#include "game/GameInterface.h"
#include "game/Tutorial.h"
#include "game/characters/CityRes.h"
#include "screens/ListBarLook.h"
#include "screens/frontend/OpMenu.h"
#include "screens/report/Report.h"
#include "screens/report/ReportCompany.h"
#include "screens/report/ReportLook.h"
#include "shell/input/Mouse.h"
#include "shell/window/Settings.h"
#include "system/Sys.h"
#include "ui/Font.h"
#include "ui/ImageSet.h"
#include "ui/View2D.h"
#include "view/city/CityView.h"

namespace {

using report_look::black;
using report_look::rgba;
using report_look::white;

constexpr int16_t list_x1 = 424, list_y1 = 40, list_x2 = 608, list_y2 = 360;
constexpr int16_t row_top = 64, row_height = 16;

bool lesson_over_menu() {
    return tutorial.get_lesson() != 0 && option_menu.is_visible();
}

int company_restaurants(const Group* g) {
    return g ? g->get_firm_count() : 0;
}

// The flag of a cuisine: French 1, Italian 4, American 0, 2 and 3.
const char* flag_of(const Firm* f) {
    if (!f) return nullptr;
    switch (f->get_cuisine()) {
        case 1:
            return "frenchS";
        case 4:
            return "italianS";
        case 0:
        case 2:
        case 3:
            return "usaS";
        default:
            return nullptr;
    }
}

// The frame's list bar in the frame's pictures.
int draw_list_bar(ScrollBar* bar, uint8_t layer) {
    if (!(layer & 1)) return 1;
    return list_bar_look::paint(*bar, report_panel.image_set);
}

}  // namespace

Group* report_player_group();

// -- Placement --

int Report::origin_x() {
    return (settings.screen_width - width) / 2;
}

int Report::origin_y() {
    return (settings.screen_height - height) / 2;
}

void Report::place_widgets() {
    const int x0 = origin_x(), y0 = origin_y();
    int16_t dx = 0, dy = 0;
    if (!placed.follow(x0, y0, dx, dy)) return;
    auto shift = [dx, dy](Button& b) { b.move(dx, dy, -1, -1, 1); };
    for (Button* b : {&all_button, &close_button, &back_button, &next_button}) shift(*b);
    for (Button& b : page_buttons) shift(b);
    auto shift_group = [&](ReportTreeGroup& g) {
        shift(g.expand_button);
        shift(g.collapse_button);
        for (auto& r : g.rows) shift(*r);
    };
    if (tree.franchises()) shift_group(*tree.franchises());
    for (auto& g : tree.cities()) shift_group(*g);
    list_bar.move(int16_t(x0 + 595), int16_t(y0 + 64), int16_t(x0 + 604), int16_t(y0 + 352));
    list_bar.set_drag_area(int16_t(x0 + list_x1), int16_t(y0 + list_y1), int16_t(x0 + list_x2),
                           int16_t(y0 + list_y2));
}

// -- The panel's life --

int Report::init() {
    image_set = &report_panel_res;
    texture = nullptr;
    Panel::hide();
    page = 0;
    scope = ReportScope::company;
    list_open = 0;
    player_group = nullptr;
    firm_index = 1;
    hide_time = 0;
    tree.clear();
    // Made at the origin (0, 0), then moved to the frame's.
    placed = {0, 0};
    all_button.create(432, row_top, image_set, "allRTU", "allRTD", "allRTO", nullptr, 0, 0, 0, 1, 1, 0, 0, 0);
    close_button.create(605, 3, image_set, "closeU", "closeD", "closeO", nullptr, 1, 0, 0, 1, 1, 0, 0, 0);
    close_button.set_shortcut_key(27);
    back_button.create(424, 40, image_set, "back_u", "back_d", "back_o", nullptr, 1, 0, 0, 1, 1, 0, 0, 0);
    back_button.set_help_key("BackRest");
    next_button.create(592, 40, image_set, "next_u", "next_d", "next_o", nullptr, 1, 0, 0, 1, 1, 0, 0, 0);
    next_button.set_help_key("NextRest");
    struct PageButton {
        const char *up, *down, *over, *disabled, *help, *disabled_help;
    };
    const PageButton pages[page_count] = {
        {"manageU", "manageD", "manageO", "manageDi", "RepoMana", "RepoManD"},
        {"listU", "listD", "listO", "listDi", "RepoList", "RepoLisD"},
        {"reportsU", "reportsD", "reportsO", "reportDi", "RepoRepo", nullptr},
        {"goalU", "goalD", "goalO", "goalDi", "RepoGoal", nullptr},
    };
    for (int p = 0; p < page_count; ++p) {
        page_buttons[p].create(24, int16_t(40 + 64 * p), image_set, pages[p].up, pages[p].down, pages[p].over,
                               pages[p].disabled, 0, 0, 0, 1, 1, 0, 0, 0);
        page_buttons[p].set_help_key(pages[p].help);
        if (pages[p].disabled_help) page_buttons[p].set_disabled_help_key(pages[p].disabled_help);
    }
    list_bar.init(595, 64, 604, 352, 2, draw_list_bar, 0, 1, 1);
    list_bar.set_range(0, 1, 0);
    list_bar.enable_wheel();
    list_bar.set_drag_area(list_x1, list_y1, list_x2, list_y2);
    place_widgets();
    return 1;
}

int Report::deinit() {
    image_set = nullptr;
    release_texture();
    for (Button* b : {&all_button, &close_button, &back_button, &next_button}) b->deinit();
    for (Button& b : page_buttons) b.deinit();
    list_bar.deinit();
    tree.clear();
    return 1;
}

void Report::release_texture() {
    release(texture);
    images_loaded = 0;
}

void Report::prepare() {
    player_group = report_player_group();
    if (!texture) texture = texture_array.get_texture("REPORT", Texture::kind_2d);
    if (!tree.is_built()) build_lists();
    if (city_view.city_mode >= 1 && city_view.city_mode <= 9) {
        const Firm* shown = city_view.get_firm();
        for (int i = 1; shown && i <= company_restaurants(player_group); ++i)
            if (player_group->get_firm(i) == shown) {
                firm_index = int16_t(i);
                scope = ReportScope::restaurant;
                break;
            }
    }
}

void Report::show() {
    if (game.scenario < 4 && (page == management_page || page == list_page)) page = goals_page;
    show_page();
    Panel::show();
}

void Report::show_page() {
    switch (page) {
        case management_page:
            report_management_panel.prepare();
            report_management_panel.show();
            break;
        case list_page:
            report_list_panel.prepare();
            report_list_panel.show();
            break;
        case book_page:
            report_report_panel.prepare();
            report_report_panel.show();
            break;
        default:
            report_goal_panel.prepare();
            report_goal_panel.show();
            break;
    }
}

void Report::hide() {
    if (is_visible()) hide_time = sys.now;
    list_open = 0;
    report_management_panel.hide();
    report_list_panel.hide();
    report_report_panel.hide();
    report_goal_panel.hide();
    Panel::hide();
}

void Report::process() {
    mark();
    player_group = report_player_group();
    if (release_due(is_shown(), hide_time)) release_texture();
    Screen* pages[page_count] = {&report_management_panel, &report_list_panel, &report_report_panel,
                                 &report_goal_panel};
    for (int p = 0; p < page_count; ++p) {
        if (p == page) {
            page_buttons[p].set_down();
        } else {
            page_buttons[p].set_up();
            if (pages[p]->is_shown()) pages[p]->hide();
        }
    }
    // The tree and the scope kept true to the player's company.
    if (tree.is_built() && !tree.matches(player_group)) clear_lists();
    if (scope == ReportScope::franchise) {
        const Franchise* f = franchise_array.get(franchise_index);
        if (!f || !player_group || f->get_group_id() != player_group->get_id()) {
            scope = ReportScope::restaurant;
            build_lists();
        }
    }
    const int restaurants = company_restaurants(player_group);
    if (scope == ReportScope::restaurant && firm_index > restaurants) {
        firm_index = int16_t(restaurants);
        build_lists();
    }
}

void Report::update_page_buttons() {
    const bool all = game.scenario == 0 || game.scenario > 3;
    for (int p : {management_page, list_page}) all ? page_buttons[p].enable() : page_buttons[p].disable();
}

bool Report::header_locked() const {
    return page == management_page && report_management_panel.tab != 0;
}

bool Report::blocked() const {
    return !is_visible() || lesson_over_menu();
}

// -- Scope --

void Report::set_scope(const ReportScope& s) {
    scope = s.scope;
    firm_index = s.firm_index;
    franchise_index = s.franchise_index;
}

void Report::step_back() {
    const Group* group = report_player_group();
    set_scope(scope_back(get_scope(), player_franchises(group), company_restaurants(group)));
    report_report_panel.build_sales_lists();
}

void Report::step_next() {
    const Group* group = report_player_group();
    set_scope(scope_next(get_scope(), player_franchises(group), company_restaurants(group)));
    report_report_panel.build_sales_lists();
}

// -- The tree --

void Report::build_lists() {
    place_widgets();
    tree.build(player_group ? player_group : report_player_group(), image_set, int16_t(placed.x),
               int16_t(placed.y));
    update_list_range();
}

void Report::clear_lists() {
    tree.clear();
}

void Report::update_list_range() {
    const int32_t last = ReportTree::last_position(tree.total());
    list_bar.set_range(0, last, std::min(list_bar.get_position(), last));
}

void Report::set_rows_up() {
    all_button.set_up();
    tree.for_each_row([](Button& b) { b.set_up(); });
}

void Report::choose(int16_t new_scope, int16_t index) {
    scope = new_scope;
    if (new_scope == ReportScope::franchise) franchise_index = index;
    if (new_scope == ReportScope::restaurant) firm_index = index;
    list_open = 0;
    report_report_panel.build_sales_lists();
}

// -- Input --

void Report::open_page(int new_page) {
    page = new_page;
    list_open = 0;
    show_page();
}

void Report::close_page_lists() {
    report_report_panel.period_list_open = 0;
}

int Report::on_detect(uint8_t) {
    if (lesson_over_menu() || !is_visible()) return 0;
    place_widgets();
    const int x0 = origin_x(), y0 = origin_y();
    const bool inside = mouse.press_in_area(x0, y0, x0 + width - 1, y0 + height - 1, 0) ||
                        mouse.release_in_area(x0, y0, x0 + width - 1, y0 + height - 1, 0);
    for (int p = 0; p < page_count; ++p)
        if (page_buttons[p].detect(0, 0, -1, 0, 0, 0) > 0) {
            open_page(p);
            return 1;
        }
    if (close_button.detect(0, 0, -1, 0, 0, 0) > 0) {
        hide();
        return 1;
    }
    if (mouse.event_type == int32_t(InputEventType::KeyPress) && mouse.key_char == 27) return 1;
    if ((page == management_page || page == book_page) && detect_header()) return 1;
    return inside ? 1 : 0;
}

int Report::detect_header() {
    if (header_locked()) return 0;
    const int x0 = origin_x(), y0 = origin_y();
    if (list_open && all_button.detect(0, 0, -1, 0, 0, 0) > 0) {
        set_rows_up();
        all_button.set_down();
        if (all_button.detect_double_click(0)) {
            all_button.set_up();
            choose(ReportScope::company, 0);
        }
        return 1;
    }
    if (back_button.detect(0, 0, -1, 0, 0, 1) != 0) {
        step_back();
        return 1;
    }
    if (next_button.detect(0, 0, -1, 0, 0, 1) != 0) {
        step_next();
        return 1;
    }
    const ButtonTrack& press = mouse.tracks[0];
    const bool pressed = mouse.any_press(0) != 0;
    if (!list_open && pressed && press.press_x > x0 + 443 && press.press_x < x0 + 589 &&
        press.press_y > y0 + 40 && press.press_y < y0 + 56) {
        list_open = 1;
        close_page_lists();
        return 1;
    }
    if (list_open && pressed &&
        !(press.press_x >= x0 + list_x1 && press.press_x <= x0 + list_x2 && press.press_y >= y0 + 56 &&
          press.press_y <= y0 + list_y2)) {
        list_open = 0;
        return 1;
    }
    if (!list_open || page == goals_page) return 0;
    return detect_franchise_rows() || detect_city_rows();
}

int Report::detect_franchise_rows() {
    ReportTreeGroup* g = tree.franchises();
    if (!g) return 0;
    if (g->expanded) {
        if (g->collapse_button.detect(0, 0, -1, 0, 0, 0) > 0) {
            tree.set_expanded(*g, false);
            update_list_range();
            return 1;
        }
        for (auto& row : g->rows) {
            if (row->detect(0, 0, -1, 0, 0, 0) <= 0) continue;
            set_rows_up();
            row->set_down();
            if (row->detect_double_click(0)) {
                row->set_up();
                choose(ReportScope::franchise, int16_t(row->get_user_value()));
            }
            return 1;
        }
        return 0;
    }
    if (g->expand_button.detect(0, 0, -1, 0, 0, 0) > 0) {
        tree.set_expanded(*g, true);
        update_list_range();
        return 1;
    }
    return 0;
}

int Report::detect_city_rows() {
    const int32_t before = list_bar.get_position();
    if (list_bar.detect() && (list_bar.get_position() != before || list_bar.is_dragging())) return 1;
    for (auto& g : tree.cities()) {
        if (g->expanded) {
            if (g->collapse_button.detect(0, 0, -1, 0, 0, 0) > 0) {
                tree.set_expanded(*g, false);
                update_list_range();
                return 1;
            }
            for (auto& row : g->rows) {
                if (row->detect(0, 0, -1, 0, 0, 0) <= 0) continue;
                set_rows_up();
                row->set_down();
                if (row->detect_double_click(0) && row->get_user_value() > 0) {
                    row->set_up();
                    choose(ReportScope::restaurant, int16_t(row->get_user_value()));
                }
                return 1;
            }
        } else if (g->expand_button.detect(0, 0, -1, 0, 0, 0) > 0) {
            tree.set_expanded(*g, true);
            update_list_range();
            return 1;
        }
    }
    return 0;
}

// -- Drawing --

// `name` cut to `keep` characters and "..." when it is longer, at
// character boundaries of the game's code page; true when cut.
bool Report::cut_name(const char* name, int keep, char* out, size_t size) {
    if (!name) name = "";
    if (CharPtr(name).length() <= keep || size < 4) {
        std::snprintf(out, size, "%s", name);
        return false;
    }
    char kept[256] = {};
    if (std::strlen(name) >= sizeof kept) {
        std::snprintf(out, size, "%.*s...", keep, name);
        return true;
    }
    CharPtr(kept).copy_text_chars(CharPtr(name), keep);
    std::snprintf(out, size, "%s...", kept);
    return true;
}

void Report::draw_flag(int16_t x, int16_t y, const Firm* f) {
    if (const char* flag = flag_of(f)) view_2d.draw_image(x, y, flag, image_set, white);
}

int Report::on_draw(uint8_t layer) {
    if (blocked()) return 0;
    place_widgets();
    update_page_buttons();
    const int16_t x0 = int16_t(origin_x()), y0 = int16_t(origin_y());
    const bool header = page == management_page || page == book_page;
    auto draw_frame_buttons = [&] {
        close_button.draw(layer);
        for (Button& b : page_buttons) b.draw(layer);
    };
    if ((layer & 1) && !(layer & 2)) {
        view_2d.draw_image(x0, y0, "panel", image_set, white);
        if (header && !header_locked()) draw_header(1);
        draw_frame_buttons();
    }
    if ((layer & 4) && !(layer & 2)) {
        if (font_verdana.is_loaded())
            font_verdana.draw_text(x0 + 13, y0 + 4, txt_basic.basic_report_169(), white);
        if (header && !header_locked()) draw_header(4);
        draw_frame_buttons();
    }
    // A locked header draws no Back and Next; the frame itself was drawn.
    if (!header || header_locked()) return 1;
    back_button.draw(layer);
    next_button.draw(layer);
    return 1;
}

void Report::draw_header(uint8_t layer) {
    const int16_t x0 = int16_t(origin_x()), y0 = int16_t(origin_y());
    const int restaurants = company_restaurants(player_group);
    if (layer & 1) {
        view_2d.draw_image(int16_t(x0 + 424), int16_t(y0 + 40), "restName", image_set, white);
        if (scope == ReportScope::franchise)
            view_2d.draw_image(int16_t(x0 + 444), int16_t(y0 + 41), "franmark", image_set, white);
        if (scope == ReportScope::restaurant && restaurants > 0) {
            if (firm_index > restaurants) firm_index = int16_t(restaurants);
            draw_flag(int16_t(x0 + 444), int16_t(y0 + 38), player_group->get_firm(firm_index));
        }
        return;
    }
    if (!font_verdana.is_loaded()) return;
    const char* name = nullptr;
    int16_t left = 448;
    if (scope == ReportScope::company) {
        name = txt_basic.basic_report_1();
    } else if (scope == ReportScope::franchise) {
        const Franchise* f = franchise_array.get(franchise_index);
        name = f ? f->get_name() : nullptr;
        left = 473;
    } else {
        const Firm* f = player_group && restaurants > 0 ? player_group->get_firm(firm_index) : nullptr;
        name = f ? f->get_name() : nullptr;
        left = 468;
    }
    if (name) font_verdana.draw_text_centered(x0 + left, y0 + 42, x0 + 584, y0 + 54, name, black);
}

void Report::draw_dropdown(uint8_t layer) {
    if (!is_visible() || !list_open || page == goals_page || header_locked() || lesson_over_menu()) return;
    place_widgets();
    const int16_t x0 = int16_t(origin_x()), y0 = int16_t(origin_y());
    const int32_t position = list_bar.get_position();
    auto y_of = [&](int row) { return int16_t(y0 + row_top + row_height * (row - position)); };
    auto in_view = [&](int row) { return row - position >= 0 && row - position < ReportTree::visible_rows; };
    if ((layer & 1) && !(layer & 2)) {
        view_2d.draw_nine_part_frame(int16_t(x0 + list_x1), int16_t(y0 + list_y1), int16_t(x0 + list_x2),
                                     int16_t(y0 + list_y2), "dropBox", image_set, white);
        draw_tree_images(layer);
    }
    if ((layer & 4) && !(layer & 2)) {
        if (in_view(0) && font_verdana.is_loaded())
            font_verdana.draw_text(x0 + 437, y_of(0) + 3, txt_basic.basic_report_1(), white);
        draw_tree_texts();
    }
    all_button.move(all_button.x1, y_of(0), all_button.x2, int16_t(y_of(0) + row_height), 0);
    if (in_view(0)) {
        all_button.enable();
        all_button.draw(layer);
    } else {
        all_button.disable();
    }
    list_bar.draw(layer);
}

void Report::draw_group_toggles(ReportTreeGroup& g, uint8_t layer) {
    const int16_t x0 = int16_t(origin_x()), y0 = int16_t(origin_y());
    const int32_t position = list_bar.get_position();
    const int16_t y = int16_t(y0 + row_top + row_height * (g.row - position));
    for (Button* b : {&g.expand_button, &g.collapse_button})
        b->move(b->x1, int16_t(y + 4), b->x2, int16_t(y + 11), 0);
    const bool in_view = g.row - position >= 0 && g.row - position < ReportTree::visible_rows;
    if (!in_view || g.count() == 0) {
        g.expand_button.disable();
        g.collapse_button.disable();
        return;
    }
    view_2d.draw_image(int16_t(x0 + 432), y, "cityname", image_set, white);
    Button& shown = g.expanded ? g.collapse_button : g.expand_button;
    Button& other = g.expanded ? g.expand_button : g.collapse_button;
    other.disable();
    shown.enable();
    shown.draw(layer);
}

void Report::draw_tree_images(uint8_t layer) {
    const int16_t y0 = int16_t(origin_y());
    const int32_t position = list_bar.get_position();
    auto place_row = [&](Button& b, int row) {
        const int16_t y = int16_t(y0 + row_top + row_height * (row - position));
        b.move(b.x1, y, b.x2, int16_t(y + row_height), 0);
        if (row - position >= 0 && row - position < ReportTree::visible_rows) {
            b.enable();
            b.draw(7);
            return true;
        }
        b.disable();
        return false;
    };
    if (ReportTreeGroup* g = tree.franchises()) {
        draw_group_toggles(*g, layer);
        for (int k = 0; k < g->count(); ++k) {
            Button& b = *g->rows[size_t(k)];
            if (g->expanded)
                place_row(b, g->row + 1 + k);
            else
                b.disable();
        }
    }
    for (auto& g : tree.cities()) {
        draw_group_toggles(*g, layer);
        for (int k = 0; k < g->count(); ++k) {
            Button& b = *g->rows[size_t(k)];
            if (!g->expanded) {
                b.disable();
                continue;
            }
            if (!place_row(b, g->row + 1 + k)) continue;
            const Firm* f = player_group ? player_group->get_firm(int(b.get_user_value())) : nullptr;
            if (!f) continue;
            const int16_t top = b.y1;
            // The two gauges keep their bottom edge; they grow upwards.
            auto gauge = [&](int16_t x, float part, const char* picture) {
                const int cut = int(10.0f * (1.0f - part));
                view_2d.draw_image(int16_t(b.x1 - 432 + x), int16_t(top + 3 + cut), picture, image_set, white,
                                   0, 0, 0, 0, int16_t(cut), -1, -1);
            };
            MoneyBook& book = const_cast<Firm*>(f)->money();
            const float income = book.get_income_total(0);
            gauge(564, std::min(1.0f, income / 100.0f), "SBAR_P");
            float profit = (income - book.get_expense_total(0)) / 100.0f;
            if (profit >= 0) {
                gauge(580, std::min(1.0f, profit), "SBAR_P");
            } else {
                profit = std::max(-1.0f, profit);
                gauge(580, -profit, "SBAR_M");
            }
            draw_flag(int16_t(b.x1 + 2), int16_t(top - 2), f);
        }
    }
}

void Report::draw_tree_texts() {
    if (!font_verdana.is_loaded()) return;
    const int16_t x0 = int16_t(origin_x()), y0 = int16_t(origin_y());
    const int32_t position = list_bar.get_position();
    auto in_view = [&](int row) { return row - position >= 0 && row - position < ReportTree::visible_rows; };
    auto y_of = [&](int row) { return y0 + row_top + row_height * (row - position); };
    char shown[256];
    if (ReportTreeGroup* g = tree.franchises()) {
        if (in_view(g->row))
            font_verdana.draw_text(x0 + 437, y_of(g->row) + 1, txt_basic.basic_report_2(), black);
        for (int k = 0; g->expanded && k < g->count(); ++k) {
            Button& b = *g->rows[size_t(k)];
            const Franchise* f = franchise_array.get(int(b.get_user_value()));
            if (!f || !in_view(g->row + 1 + k)) continue;
            if (cut_name(f->get_name(), 16, shown, sizeof shown)) b.set_tooltip(f->get_name(), "");
            font_verdana.draw_text(x0 + 437, y_of(g->row + 1 + k) + 2, shown, white);
        }
    }
    for (auto& g : tree.cities()) {
        if (g->count() == 0) continue;
        const City* city = city_array.get(g->city);
        const CityRecord* record = city ? city->get_city_record() : nullptr;
        if (in_view(g->row) && record)
            font_verdana.draw_text(x0 + 437, y_of(g->row) + 1, record->display_name, black);
        for (int k = 0; g->expanded && k < g->count(); ++k) {
            Button& b = *g->rows[size_t(k)];
            const Firm* f = player_group ? player_group->get_firm(int(b.get_user_value())) : nullptr;
            if (!f || !in_view(g->row + 1 + k)) continue;
            if (cut_name(f->get_name(), 13, shown, sizeof shown)) b.set_tooltip(f->get_name(), "");
            font_verdana.draw_text(x0 + 457, y_of(g->row + 1 + k) + 2, shown, white, x0 + 552);
        }
    }
}
