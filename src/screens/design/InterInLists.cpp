// The interior edit bar's lists: the categories of each edit mode, their
// groups, the scenario and tutorial restrictions, the entry grid filtered
// by where it goes and the restaurant's kind, and what a click hands to the
// city view's tools.
#include <algorithm>
#include <cstring>
#include <string>

#include "core/text/TxtRes.h"
#include "engine/texture/Texture.h"
#include "engine/texture/TextureArray.h"
#include "firm/Firm.h"
#include "game/Game.h"
#include "game/GameInterface.h"
#include "game/Tutorial.h"
#include "game/world/ItemSetRes.h"
#include "game/world/TextureRes.h"
#include "interior/Floor.h"
#include "interior/InteriorTables.h"
#include "interior/rooms/Room.h"
#include "interior/rooms/RoomRes.h"
#include "screens/design/InterIn.h"
#include "shell/input/Mouse.h"
#include "shell/window/DisplayMode.h"
#include "ui/Font.h"
#include "ui/ImageSet.h"
#include "ui/View2D.h"
#include "view/city/CityView.h"

namespace {

const Color white = Color().set(255, 255, 255, 255);

constexpr int lift_class = 8;
constexpr int lift_down_type = 60, lift_up_type = 61;

bool tutorial_at(int lesson, int step) {
    return tutorial.get_lesson() == lesson && tutorial.get_step_no() == step;
}

bool early_tutorial() {
    return game.stage == 1 || game.stage == 2;
}

int restaurant_kind() {
    const Firm* firm = city_view.get_firm();
    return firm ? firm->get_restaurant_kind() : Firm::kind_any;
}

// The storey shown and the restaurant's storey count.
void storeys(int& storey, int& count) {
    const Firm* firm = city_view.get_firm();
    const Floor* floor = city_view.get_floor();
    storey = floor ? floor->storey : 1;
    count = firm ? firm->get_floor_count() : 1;
}

// The tests every item entry passes: shown in the bar and fitting there.
bool item_offered(const ItemInfo& item, int mode, int kind) {
    const ItemTypeInfo* type = item_res.get_type_of_item(item.number);
    if (!type || !(type->flags & ItemTypeInfo::has_detail_panel)) return false;
    return item.fits(mode, kind) && (type->flags & ItemTypeInfo::in_interior_bar);
}

// The decoration group of an item, 0 for none.
int decoration_group(const ItemInfo& item) {
    const ItemTypeInfo* type = item_res.get_type_of_item(item.number);
    if (type && type->item_class == 9) return 0;
    if (item.item_class == 4 && type) {
        if (type->placement == 'W') return 13;
        if (type->placement == 'G') return 14;
        if (type->placement == 'O') return 15;
    }
    if (item.item_class == 15 && item.item_type == 110) return 14;
    return 0;
}

// The help texts of the list buttons in a room's edit mode, by INTHELP
// number; the open floor's buttons have their help keys alone.
struct ListHelp {
    int mode;
    bool category;
    int value;
    int title, text;
};

const ListHelp list_help[] = {
    {1, true, 6, 1, 2},     {1, true, 9, 27, 28},   {1, false, 24, 1, 4},   {1, false, 19, 3, 4},
    {1, false, 20, 5, 6},   {2, true, 7, 7, 8},     {2, true, 9, 23, 24},   {2, false, 25, 7, 8},
    {2, false, 19, 9, 10},  {2, false, 20, 11, 12}, {3, true, 8, 13, 14},   {3, true, 9, 25, 26},
    {3, false, 26, 13, 14}, {3, false, 19, 15, 16}, {3, false, 20, 17, 18},
};

const char* inthelp(int n) {
    return txt_help3.find("INTHELP", n);
}

}  // namespace

bool InterIn::lift_offered(int item_class, int item_type, int storey, int storey_count) {
    if (item_class != lift_class) return true;
    if (storey_count <= 1) return false;
    if (item_type == lift_down_type && storey >= 2) return false;
    if (item_type == lift_up_type && storey == 1) return false;
    return true;
}

std::vector<InterIn::Choice> InterIn::categories_of(int mode) {
    switch (mode) {
        case open_floor:
            return {{1, "m_fur_"}, {2, "m_dec_"}, {4, "m_raw_"}, {3, "m_lg_"}};
        case 1:
            return {{6, "m_eaa_"}, {9, "m_raw_"}};
        case 2:
            return {{7, "m_wc_"}, {9, "m_raw_"}};
        case 3:
            return {{8, "m_wc_"}, {9, "m_raw_"}};
        default:
            return {};
    }
}

std::vector<InterIn::Choice> InterIn::groups_of(int category) {
    switch (category) {
        case 1:
            return {{10, "s_sts_"}, {11, "s_lts_"}};
        case 2:
            return {{13, "s_wm_"}, {14, "s_fp_"}, {15, "s_tm_"}};
        case 3:
            return {{17, ""}};
        case 4:
            return {{group_walls, "s_wal_"}, {group_floors, "s_flo_"}, {group_rooms, "s_roo_"}};
        case 6:
            return {{24, ""}};
        case 7:
            return {{25, ""}};
        case 8:
            return {{26, ""}};
        case 9:
            return {{group_walls, "s_wal_"}, {group_floors, "s_flo_"}};
        default:
            return {};
    }
}

int InterIn::category_value() const {
    const Button* b = selected_category_button();
    return b ? b->get_user_value() : 0;
}

int InterIn::group_value() const {
    const Button* b = selected_group_button();
    return b ? b->get_user_value() : 0;
}

int InterIn::grid_rows() const {
    const int rows = std::max(1, int(display_mode.interior_panel_rows));
    return wall_page() ? std::max(1, rows - 1) : rows;
}

int InterIn::grid_columns() const {
    return std::max(1, int(display_mode.interior_panel_columns));
}

int InterIn::page_end() const {
    return std::min(first_item + page_size(), int(item_buttons.size()));
}

void InterIn::add_choice(std::deque<Button>& list, const Choice& c, int16_t x, int16_t y, bool category) {
    const std::string p = c.prefix;
    Button& b = list.emplace_back();
    const std::string up = p + "up", down = p + "dn", over = p + "hl", off = p + (category ? "d" : "ds");
    b.create(x, y, image_set, up.c_str(), down.c_str(), over.c_str(), off.c_str(), 0, 0, 0, 1, 1, 0, 0, 0);
    b.set_help_key(down.c_str());
    b.set_user_value(c.value);
}

void InterIn::build_category_list(bool keep) {
    const int old_category = category_value(), old_group = group_value();
    free_list(category_buttons);
    selected_category = 0;
    const bool keep_page = keep && (old_category == 4 || old_category == 9) &&
                           (old_group == group_walls || old_group == group_floors);
    const std::vector<Choice> list = categories_of(edit_mode);
    for (size_t i = 0; i < list.size(); ++i) {
        add_choice(category_buttons, list[i], int16_t(x1 + 128 + 40 * int(i)), int16_t(y1 + 4), true);
        const int v = list[i].value;
        if (keep_page ? (v == 4 || v == 9) : i == 0) {
            if (selected_category) category_buttons[size_t(selected_category - 1)].set_up();
            category_buttons.back().set_down();
            selected_category = int(category_buttons.size());
        }
    }
    if (!keep_page && selected_category == 0 && !category_buttons.empty()) {
        category_buttons.front().set_down();
        selected_category = 1;
    }
    // The first scenarios' tutorials keep the furniture and building pages shut.
    const int selected = category_value();
    if (game.scenario != 0 && early_tutorial() && edit_mode == open_floor &&
        (selected == 1 || selected == 4)) {
        const int wanted =
            tutorial.get_lesson() == 1 && (tutorial.get_step_no() == 12 || tutorial.get_step_no() == 13) ? 3
                                                                                                         : 2;
        for (int n = int(category_buttons.size()); n >= 1; --n)
            if (category_buttons[size_t(n - 1)].get_user_value() == wanted) {
                category_buttons[size_t(selected_category - 1)].set_up();
                category_buttons[size_t(n - 1)].set_down();
                selected_category = n;
                break;
            }
    }
    set_help_texts();
}

void InterIn::set_help_texts() {
    for (const ListHelp& h : list_help) {
        if (h.mode != edit_mode) continue;
        for (Button& b : h.category ? category_buttons : group_buttons)
            if (b.get_user_value() == h.value) b.set_tooltip(inthelp(h.title), inthelp(h.text));
    }
}

void InterIn::build_group_list(bool keep) {
    const int old_group = group_value();
    free_list(group_buttons);
    selected_group = 0;
    const int category = category_value();
    const bool keep_page =
        keep && (category == 4 || category == 9) && (old_group == group_walls || old_group == group_floors);
    const std::vector<Choice> list = groups_of(category);
    for (size_t i = 0; i < list.size(); ++i) {
        add_choice(group_buttons, list[i], int16_t(x1 + 352 + 32 * int(i)), int16_t(y1 + 12), false);
        if (keep_page && list[i].value == old_group) {
            group_buttons.back().set_down();
            selected_group = int(group_buttons.size());
        }
    }
    if (selected_group == 0 && !group_buttons.empty()) {
        group_buttons.front().set_down();
        selected_group = 1;
    }
    if (tutorial_at(4, 5) && group_value() == 10)
        for (int n = 1; n <= int(group_buttons.size()); ++n)
            if (group_buttons[size_t(n - 1)].get_user_value() == 11) {
                group_buttons[size_t(selected_group - 1)].set_up();
                group_buttons[size_t(n - 1)].set_down();
                selected_group = n;
            }
    set_help_texts();
}

void InterIn::update_button_states() {
    for (Button& b : category_buttons)
        if (b.get_user_value() == 1 || b.get_user_value() == 4) b.enable();
    // The first scenarios keep the room tools shut, but for the lesson
    // that teaches them.
    const bool early_scenario = game.scenario >= 1 && game.scenario <= 4 && tutorial.get_lesson() != 6;
    for (Button& b : group_buttons)
        if (b.get_user_value() == group_rooms) {
            if (early_scenario) {
                b.set_disabled_help_key("s_roo_ds");
                b.disable();
            } else {
                b.enable();
            }
        }
    for (Button* b : {&delete_room_button, &add_room_button}) {
        if (early_scenario)
            b->disable();
        else
            b->enable();
    }
    if (game.scenario != 1 && game.scenario != 2) return;
    for (auto b = category_buttons.rbegin(); b != category_buttons.rend(); ++b) {
        const int v = b->get_user_value();
        if (v == 1 || v == 4) {
            if (early_tutorial()) {
                b->set_disabled_help_key(v == 1 ? "m_fur_d" : "m_raw_d");
                b->disable();
            } else {
                b->enable();
            }
        } else if (v == 3) {
            if (tutorial_at(1, 13)) {
                b->enable();
            } else if (early_tutorial()) {
                b->set_disabled_help_key("m_lg_d");
                b->disable();
            } else {
                b->enable();
            }
        }
    }
}

void InterIn::draw_list(std::deque<Button>& list, uint8_t layer) {
    update_button_states();
    for (auto b = list.rbegin(); b != list.rend(); ++b) b->draw(layer);
}

int InterIn::detect_list_click(std::deque<Button>& list, int& selected, bool category) {
    for (int n = int(list.size()); n >= 1; --n) {
        Button& b = list[size_t(n - 1)];
        if (b.detect(0, 0, -1, 0, 0, 0) != 1) continue;
        if (n != selected) {
            if (selected >= 1 && selected <= int(list.size())) list[size_t(selected - 1)].set_up();
            b.set_down();
            selected = n;
            if (category) build_group_list(false);
            build_entry_list();
        } else {
            b.set_down();
        }
        return 1;
    }
    return 0;
}

// ---- Entries ----

void InterIn::add_entry(int value, const char* label, bool icon_font, const char* title,
                        const char* help_text) {
    Button& b = item_buttons.emplace_back();
    b.create_rect(0, 0, 0, 0, draw_entry, 0, 0, 0, 1, 1);
    b.set_user_value(value);
    b.set_label(label, icon_font ? &font_verdana : nullptr, white, 0, 0, 0, 0, 0);
    b.set_tooltip(title, help_text);
    if (item_buttons.size() == 1) {
        b.set_down();
        selected_item = 1;
    }
}

void InterIn::build_entry_list() {
    free_list(item_buttons);
    selected_item = 0;
    first_item = 0;
    const int category = category_value(), group = group_value();
    const int kind = restaurant_kind();
    // The set and texture tables write "any" as -1, the restaurants as 255.
    const int table_kind = kind == Firm::kind_any ? -1 : kind;
    int storey = 1, storey_count = 1;
    storeys(storey, storey_count);
    const int mode = edit_mode;
    auto code_label = [](const char* code) { return std::string("_") + code; };
    if (category == 1) {
        for (int n = item_set_res.get_set_count(); n >= 1; --n) {
            const ItemSet* set = item_set_res.get_set(n);
            if (!set->allows(mode, table_kind) || set->set_class != 1) continue;
            if (!((set->type == 1 && group == 10) || ((set->type == 2 || set->type == 3) && group == 11)))
                continue;
            add_entry(n, code_label(set->code).c_str(), true, set->name, txt_help3.help3_inthelp_19());
        }
    } else if (category == 2 || category == 3) {
        for (int n = item_res.get_count(); n >= 1; --n) {
            const ItemInfo& item = *item_res.get_item(n);
            if (!item_offered(item, mode, kind)) continue;
            const bool wanted = category == 2
                                    ? decoration_group(item) == group
                                    : item.item_class == 6 || item.item_class == 9 || item.item_class == 13;
            if (wanted)
                add_entry(n, code_label(item.code).c_str(), true, item.name, txt_help3.help3_inthelp_19());
        }
    } else if (category >= 6 && category <= 8) {
        for (int pass = 0; pass < 2; ++pass)
            for (int n = item_res.get_count(); n >= 1; --n) {
                const ItemInfo& item = *item_res.get_item(n);
                const bool first_kind = item.item_type >= 53 && item.item_type <= 55;
                if (first_kind != (pass == 0)) continue;
                if (!item_offered(item, mode, kind) ||
                    !lift_offered(item.item_class, item.item_type, storey, storey_count))
                    continue;
                add_entry(n, code_label(item.code).c_str(), true, item.name, txt_help3.help3_inthelp_19());
            }
    } else if (category == 4 || category == 9) {
        if (group == group_rooms) {
            for (int n = room_res.count(); n >= 1; --n)
                add_entry(n, code_label(room_res.get(n)->code).c_str(), true, room_res.get(n)->name,
                          txt_help3.help3_inthelp_20());
        } else if (group == group_walls || group == group_floors) {
            const TextureRes& res = group == group_walls ? wall_texture_res : floor_texture_res;
            for (int n = res.count(); n >= 1; --n) {
                const TextureRecord& t = *res.get_texture(n);
                if (!res.accepts_placement(t, mode, table_kind)) continue;
                add_entry(n, (std::string("#") + t.name).c_str(), false,
                          t.display_name[0] ? t.display_name : t.name,
                          group == group_walls ? txt_help3.help3_inthelp_21() : txt_help3.help3_inthelp_22());
            }
        }
    }
    layout_page();
    const int columns = grid_columns();
    const int lines = (int(item_buttons.size()) + columns - 1) / columns;
    item_scroll_bar.set_range(0, lines - 1, 0);
    release_swatch();
    description_ready = 0;
}

void InterIn::layout_page() {
    const int16_t h = wall_page() ? wall_entry_height : entry_size;
    const int columns = grid_columns();
    int c = 0, r = 0;
    for (int n = first_item; n < page_end(); ++n) {
        const int16_t bx = int16_t(x1 + 352 + c * (entry_size + entry_gap));
        const int16_t by = int16_t(y1 + 40 + r * (h + entry_gap));
        Button& b = item_buttons[size_t(n)];
        b.x1 = b.hit_x1 = bx;
        b.y1 = b.hit_y1 = by;
        b.x2 = b.hit_x2 = int16_t(bx + entry_size - 1);
        b.y2 = b.hit_y2 = int16_t(by + h - 1);
        if (++c == columns) c = 0, ++r;
    }
}

void InterIn::scroll_to_row(int row) {
    const int lines = (int(item_buttons.size()) + grid_columns() - 1) / grid_columns();
    row = std::clamp(row, 0, std::max(0, lines - 1));
    first_item = row * grid_columns();
    layout_page();
}

int InterIn::detect_entry_click() {
    const int category = category_value(), group = group_value();
    const bool textures = (category == 4 || category == 9) && (group == group_walls || group == group_floors);
    const bool rooms = (category == 4 || category == 9) && group == group_rooms;
    const bool items = category == 1 || category == 2 || category == 3 || (category >= 6 && category <= 8);
    if (!textures && !rooms && !items) return 0;
    for (int n = first_item; n < page_end(); ++n) {
        Button& b = item_buttons[size_t(n)];
        if (b.detect(0, 0, -1, 0, 0, 0) != 1) continue;
        if (textures) {
            apply_texture(b.get_user_value(), group == group_walls);
            release_swatch();
        } else {
            hand_over(b.get_user_value());
        }
        if (n + 1 != selected_item) {
            if (selected_item >= 1 && selected_item <= int(item_buttons.size()))
                item_buttons[size_t(selected_item - 1)].set_up();
            selected_item = n + 1;
        }
        b.set_down();
        description_ready = 0;
        return 1;
    }
    return 0;
}

void InterIn::hand_over(int value) {
    const int category = category_value();
    int mode;
    if (category == 1) {
        city_view.drop_set_previews();
        city_view.set_id = int16_t(value);
        mode = 5;
    } else if (category == 4 || category == 9) {
        city_view.room_kind = int16_t(value);
        mode = 7;
    } else {
        city_view.drop_preview(city_view.item_preview);
        city_view.item_id = int16_t(value);
        mode = 2;
    }
    // The same tool again makes its preview anew.
    if (city_view.city_mode == mode) city_view.set_mode(1);
    city_view.set_mode(mode);
}

void InterIn::apply_texture(int value, bool wall) {
    Floor* floor = city_view.get_floor();
    if (!floor) return;
    int16_t* current;
    if (edit_mode == open_floor) {
        current = wall ? &floor->wall_texture : &floor->floor_texture;
    } else {
        Room* room = city_view.get_room();
        if (!room) return;
        current = wall ? &room->wall_texture : &room->floor_texture;
    }
    if (*current == value) return;
    *current = int16_t(value);
    city_view.refresh_view_data(1);
}

// An entry's icon ("_" + code or "#" + name, then the bare name) in its
// frame, or its label in a box when no icon can be had.
int InterIn::draw_entry(Button* b, uint8_t layer) {
    if (!(layer & 1)) return 1;
    const ImageSet* set = &interior_panel_res;
    std::string label = b->get_caption();
    Texture* icon = nullptr;
    // Table codes only: a separator or ".." never reaches the texture folders.
    const bool safe =
        label.find_first_of("\\/:") == std::string::npos && label.find("..") == std::string::npos;
    if (safe && (label[0] == '_' || label[0] == '#')) {
        icon = texture_array.get_texture(label.c_str(), Texture::kind_2d);
        if (!icon) label[0] = '+';
    }
    if (safe && !icon && label[0] == '+') {
        icon = texture_array.get_texture(label.c_str() + 1, Texture::kind_2d);
        if (!icon) label[0] = '-';
    }
    if (label != b->get_caption()) b->set_label(label.c_str(), &font_verdana, white, 0, 0, 0, 0, 0);
    const int height = b->y2 - b->y1 + 1;
    const bool over = mouse.in_area(b->x1, b->y1, b->x2, b->y2) != 0;
    if (icon) {
        const char* frame = height == entry_size          ? "sdisp_bg"
                            : height == wall_entry_height ? "ldisp_bg"
                                                          : nullptr;
        if (frame) view_2d.draw_image(b->x1, b->y1, frame, set, white);
        if (b->get_caption()[0] == '#')
            view_2d.draw_texture(b->x1, b->y1, icon, white, 0, 0, 0);
        else
            view_2d.draw_texture(b->x1, b->y1, icon, white, 0, 0, 0, -1, -1, -1, -1, 0, b->x2, b->y2);
        const char* mark = nullptr;
        if (height == entry_size) mark = b->is_down() ? "sdisp_dn" : over ? "sdisp_hl" : nullptr;
        if (height == wall_entry_height) mark = b->is_down() ? "ldisp_dn" : over ? "ldisp_hl" : nullptr;
        if (mark) view_2d.draw_image(b->x1, b->y1, mark, set, white);
        texture_array.release_texture(icon);
        return 1;
    }
    font_verdana.draw_text_box(b->x1 + 2, b->y1 + 2, b->x2 - 2, b->y2 - 2, b->get_caption(), white);
    if (b->is_down())
        view_2d.draw_frame(b->x1, b->y1, b->x2, b->y2, Color().set(255, 204, 0, 255), 2, nullptr, 0, 0, 0);
    else if (over)
        view_2d.draw_frame(b->x1, b->y1, b->x2, b->y2, Color().set(102, 102, 153, 255), 2, nullptr, 0, 0, 0);
    else
        view_2d.draw_frame(b->x1, b->y1, b->x2, b->y2, Color().set(0, 0, 0, 255), 1, nullptr, 0, 0, 0);
    return 1;
}

void InterIn::set_edit_mode(int16_t mode) {
    lists_built = 0;
    edit_mode = mode;
    build_category_list(true);
    build_group_list(true);
    build_entry_list();
    if (!is_visible()) init_preview_scene();
    build_preview();
    lists_built = 1;
    description_ready = 0;
}
