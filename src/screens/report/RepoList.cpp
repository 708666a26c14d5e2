// The list page: its life, the tabs, the order input and drawing go to the
// four sub-pages, and the skins of its scroll bars.
#include "screens/report/RepoList.h"

#include <string>

#include "engine/texture/Texture.h"
#include "engine/texture/TextureArray.h"
#include "firm/money/Group.h"
#include "game/Game.h"
#include "game/GameInterface.h"
#include "game/Tutorial.h"
#include "screens/ListBarLook.h"
#include "screens/frontend/OpMenu.h"
#include "screens/report/Report.h"
#include "screens/report/ReportCompany.h"
#include "shell/input/Mouse.h"
#include "system/Sys.h"
#include "ui/ImageSet.h"
#include "ui/View2D.h"

namespace {

using report_look::BarPlace;
using report_look::place_bar;
using report_look::white;

constexpr const char* texture_names[3] = {"REPOLIST", "CFACE", "RECIPREV"};

constexpr BarPlace ranking_place{596, 128, 605, 360, 80, 128, 592, 360};
constexpr BarPlace chooser_place{515, 112, 524, 384, 192, 96, 512, 368};
constexpr BarPlace supplier_place{595, 128, 604, 368, 80, 112, 592, 368};
constexpr BarPlace left_place{315, 104, 324, 368, 80, 104, 310, 368};
constexpr BarPlace right_place{595, 104, 604, 368, 336, 104, 592, 368};
constexpr BarPlace column_place{80, 363, 592, 372, 0, 0, -1, -1};

void draw_white(int16_t x, int16_t y, const char* name, int16_t x2 = -1) {
    view_2d.draw_image(x, y, name, report_list_panel.image_set, white, 0, 0, 0, -1, -1, -1, -1, 0, x2, -1);
}

}  // namespace

bool RepoList::blocked() const {
    return tutorial.get_lesson() != 0 && option_menu.is_visible();
}

void RepoList::place_widgets() {
    const int x0 = Report::origin_x(), y0 = Report::origin_y();
    int16_t dx = 0, dy = 0;
    if (!placed.follow(x0, y0, dx, dy)) return;
    auto shift = [dx, dy](Button& b) {
        if (b.is_created()) b.move(dx, dy, -1, -1, 1);
    };
    for (Button& b : tab_buttons) shift(b);
    for (Button& b : check_boxes) shift(b);
    for (Button& b : sort_buttons) shift(b);
    for (Button* b : {&chooser_open_button, &chooser_close_button, &previous_city_button, &next_city_button})
        shift(*b);
    for (auto& e : city_entries) shift(e->button);
    for (auto& b : chef_buttons) shift(*b);
    for (auto& b : dish_buttons) shift(*b);
    place_bar(ranking_bar, ranking_place, x0, y0);
    place_bar(chooser_bar, chooser_place, x0, y0);
    place_bar(supplier_bar, supplier_place, x0, y0);
    place_bar(left_bar, left_place, x0, y0);
    place_bar(right_bar, right_place, x0, y0);
    column_bar.move(int16_t(x0 + column_place.x1), int16_t(y0 + column_place.y1),
                    int16_t(x0 + column_place.x2), int16_t(y0 + column_place.y2));
}

int RepoList::init() {
    image_set = &report_list_res;
    face_set = &chef_face_res;
    dish_set = &recipe_preview_res;
    for (Texture*& t : textures) t = nullptr;
    sub_page = ranking_page;
    Panel::hide();
    supplier_count_valid = 0;
    supplier_row_count = 0;
    player_group = nullptr;
    city_filter = 0;
    chosen_count = column_kinds;
    sort_column = 0;
    sort_direction = true;
    chooser_open = city_list_open = false;
    hide_time = 0;
    selected_chef = selected_dish = 0;
    placed = {0, 0};

    struct Tab {
        const char *up, *down, *over, *disabled, *help;
        int16_t x;
    };
    const Tab tabs[4] = {{"listU", "listD", "listO", nullptr, "ReReLst", 184},
                         {"suppU", "suppD", "suppO", nullptr, "ReSupLst", 232},
                         {"starU", "starD", "starO", "starDi", "ReStar", 280},
                         {"popFdU", "popFdD", "popFdO", "popFdDi", "RePpFd", 328}};
    for (int t = 0; t < 4; ++t) {
        tab_buttons[t].create(tabs[t].x, 24, image_set, tabs[t].up, tabs[t].down, tabs[t].over,
                              tabs[t].disabled, 0, 0, 0, 1, 1, 0, 0, 0);
        tab_buttons[t].set_help_key(tabs[t].help);
    }
    const char* sort_pictures[4] = {"sort1", "sort2", "sort2", "sort3"};
    for (int c = 0; c < 4; ++c) {
        const std::string stem = sort_pictures[c];
        sort_buttons[c].create(int16_t(80 + 128 * c), 128, image_set, (stem + "U").c_str(),
                               (stem + "D").c_str(), (stem + "U").c_str(), nullptr, 1, 0, 0, 1, 1, 0, 0, 0);
    }
    if (const char* title = get_column_title(0, 1)) sort_buttons[0].set_tooltip(title, "");
    previous_city_button.create(380, 104, image_set, "back_u", "back_d", "back_o", nullptr, 1, 0, 0, 1, 1, 0,
                                0, 0);
    previous_city_button.set_help_key("LCity");
    next_city_button.create(548, 104, image_set, "next_u", "next_d", "next_o", nullptr, 1, 0, 0, 1, 1, 0, 0,
                            0);
    next_city_button.set_help_key("NCity");
    chooser_open_button.create(568, 88, image_set, "switchU", "switchD", "switchO", nullptr, 0, 0, 0, 1, 1, 0,
                               0, 0);
    chooser_open_button.set_help_key("ReCusLst");
    chooser_close_button.create(517, 75, image_set, "closeU", "closeD", "closeO", nullptr, 1, 0, 0, 1, 1, 0,
                                0, 0);
    for (Button& b : check_boxes) {
        b.create(495, 0, image_set, nullptr, "check", nullptr, nullptr, 0, 0, 0, 1, 1, 0, 0, 0);
        b.set_down();
    }
    auto make_bar = [](ScrollBar& bar, int32_t max, bool wheel) {
        bar.init(0, 0, 9, 9, 2, wheel ? draw_report_vscroll : draw_report_hscroll, 0, 1, 1);
        if (wheel) bar.enable_wheel();
        bar.set_range(0, max, 0);
    };
    make_bar(ranking_bar, 1, true);
    make_bar(column_bar, 1, false);
    make_bar(chooser_bar, 11, true);
    make_bar(supplier_bar, 1, true);
    make_bar(left_bar, 1, true);
    make_bar(right_bar, 1, true);
    ranking.clear();
    city_entries.clear();
    chef_buttons.clear();
    dish_buttons.clear();
    place_widgets();
    build_column_list();
    return 1;
}

int RepoList::deinit() {
    release_textures();
    for (Button& b : tab_buttons) b.deinit();
    for (Button& b : check_boxes) b.deinit();
    for (Button& b : sort_buttons) b.deinit();
    for (Button* b : {&chooser_open_button, &chooser_close_button, &previous_city_button, &next_city_button})
        b->deinit();
    for (ScrollBar* bar : {static_cast<ScrollBar*>(&ranking_bar), static_cast<ScrollBar*>(&column_bar),
                           static_cast<ScrollBar*>(&chooser_bar), static_cast<ScrollBar*>(&supplier_bar),
                           static_cast<ScrollBar*>(&left_bar), static_cast<ScrollBar*>(&right_bar)})
        bar->deinit();
    ranking.clear();
    for (auto& e : city_entries) e->button.deinit();
    city_entries.clear();
    for (auto& b : chef_buttons) b->deinit();
    chef_buttons.clear();
    for (auto& b : dish_buttons) b->deinit();
    dish_buttons.clear();
    image_set = face_set = dish_set = nullptr;
    placed = {};
    return 1;
}

void RepoList::release_textures() {
    for (Texture*& t : textures) release(t);
    images_loaded = 0;
}

void RepoList::prepare() {
    player_group = report_player_group();
    for (int i = 0; i < 3; ++i)
        if (!textures[i]) textures[i] = texture_array.get_texture(texture_names[i], Texture::kind_2d);
    count_supplier_rows();
    build_city_list();
    if (sub_page == chef_page) build_chef_list();
    if (sub_page == food_page) build_food_list();
}

void RepoList::show() {
    build_ranking_list(true);
    Panel::show();
}

void RepoList::hide() {
    if (is_visible()) hide_time = sys.now;
    close_chooser();
    Panel::hide();
}

void RepoList::close_chooser() {
    chooser_open_button.set_up();
    chooser_open = false;
}

void RepoList::update_tabs() {
    for (int t = 0; t < 4; ++t) t == sub_page ? tab_buttons[t].set_down() : tab_buttons[t].set_up();
    for (int t = chef_page; t <= food_page; ++t) {
        game.scenario >= 3 ? tab_buttons[t].enable() : tab_buttons[t].disable();
        game.scenario == 0 ? tab_buttons[t].hide() : tab_buttons[t].show();
    }
}

void RepoList::process() {
    mark();
    player_group = report_player_group();
    if (release_due(is_shown(), hide_time)) release_textures();
    if (supplier_count_valid && sum_supplier_items() != supplier_row_count) supplier_count_valid = 0;
    build_ranking_list(false);
    update_tabs();
    if (sub_page != ranking_page) close_chooser();
}

void RepoList::set_bar_state(bool supplier, bool lists) {
    supplier ? supplier_bar.enable() : supplier_bar.disable();
    lists ? left_bar.enable() : left_bar.disable();
    lists ? right_bar.enable() : right_bar.disable();
}

int RepoList::detect_tabs() {
    for (int t = 0; t < 4; ++t) {
        if (tab_buttons[t].detect(0, 0, -1, 0, 0, 0) <= 0) continue;
        set_bar_state(t == supplier_page, t >= chef_page);
        sub_page = int16_t(t);
        if (t == chef_page) build_chef_list();
        if (t == food_page) build_food_list();
        update_tabs();
        return 1;
    }
    return 0;
}

int RepoList::on_detect(uint8_t) {
    if (!is_visible() || blocked()) return 0;
    place_widgets();
    if (sub_page == ranking_page && detect_city_box()) return 1;
    if (detect_tabs()) return 1;
    int taken = 0;
    if (sub_page == ranking_page) taken |= detect_ranking();
    if (sub_page == supplier_page) taken |= detect_suppliers();
    if (sub_page == chef_page) taken |= detect_chefs();
    if (sub_page == food_page) taken |= detect_foods();
    return taken ? 1 : 0;
}

int RepoList::on_draw(uint8_t layer) {
    if (!is_visible() || blocked()) return 0;
    place_widgets();
    if (!(layer & 2)) {
        if (layer & 1) {
            switch (sub_page) {
                case ranking_page:
                    draw_ranking_images();
                    break;
                case supplier_page:
                    draw_supplier_images();
                    break;
                case chef_page:
                    draw_chef_images();
                    break;
                default:
                    draw_food_images();
                    break;
            }
        } else if (layer & 4) {
            switch (sub_page) {
                case ranking_page:
                    draw_ranking_texts();
                    break;
                case supplier_page:
                    draw_supplier_texts();
                    break;
                case chef_page:
                    draw_chef_texts();
                    break;
                default:
                    draw_food_texts();
                    break;
            }
        }
    }
    update_tabs();
    for (Button& b : tab_buttons) b.draw(layer);
    return 1;
}

void RepoList::draw_top(uint8_t layer) {
    if (!is_visible() || (layer & 2)) return;
    if (layer & 1) {
        draw_chooser_images();
        draw_city_list_images();
    }
    if (layer & 4) {
        draw_chooser_texts();
        draw_city_list_texts();
    }
}

int RepoList::draw_report_vscroll(ScrollBar* bar, uint8_t) {
    return list_bar_look::paint(*bar, report_list_panel.image_set);
}

int RepoList::draw_report_hscroll(ScrollBar* bar, uint8_t layer) {
    if (!(layer & 1)) return 0;
    const int16_t x1 = bar->x1, y1 = bar->y1, x2 = bar->x2, y2 = bar->y2;
    draw_white(x1, y1, "back_lf");
    draw_white(int16_t(x1 + 5), y1, "back_ct", int16_t(x2 - 5));
    draw_white(int16_t(x2 - 4), y1, "back_rt");
    const std::string s = bar->is_dragging() ? "dn" : mouse.in_area(x1, y1, x2, y2) ? "hl" : "up";
    const std::string left = "b_lf_" + s, centre = "b_ct_" + s, right = "b_rt_" + s;
    const int start = bar->get_thumb_start(), end = bar->get_thumb_end();
    const int16_t y = int16_t(y1 - 1);
    if (end - start >= 18) {
        draw_white(int16_t(start), y, left.c_str());
        draw_white(int16_t(start + 9), y, centre.c_str(), int16_t(end - 7));
        draw_white(int16_t(end - 7), y, right.c_str());
    } else {
        int m = (start + end) / 2;
        if (m - 9 < x1)
            m = x1 + 9;
        else if (m + 9 > x2)
            m = x2 - 9;
        draw_white(int16_t(m - 9), y, left.c_str());
        draw_white(int16_t(m), y, right.c_str());
    }
    return 1;
}
