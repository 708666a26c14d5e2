// The item detail panel's table page: the set's ratings and upkeep, the
// decoration box with its arrows and the drop-down of every decoration that
// suits the restaurant.
#include <algorithm>
#include <string>

#include "core/text/TxtRes.h"
#include "core/values/Misc.h"
#include "engine/texture/Texture.h"
#include "engine/texture/TextureArray.h"
#include "firm/Firm.h"
#include "game/Tutorial.h"
#include "interior/Floor.h"
#include "interior/InteriorTables.h"
#include "interior/items/ItemArray.h"
#include "interior/rooms/PlacedRoomArray.h"
#include "screens/design/IDetaiIn.h"
#include "screens/ingame/InGame.h"
#include "screens/report/ReportLook.h"
#include "shell/input/Mouse.h"
#include "ui/Font.h"
#include "ui/View2D.h"
#include "view/city/CityView.h"

using report_look::black;
using report_look::white;

namespace {

const Color orange = report_look::rgba(247, 172, 72, 255);

bool is_decoration_type(int type) {
    for (int16_t t : IDetaiIn::decoration_types)
        if (type == t) return true;
    return false;
}

const ItemInfo* record_of(int n) {
    return n >= 1 && n <= item_res.get_count() ? item_res.get_item(n) : nullptr;
}

// The record's icon "_" + its model name stretched over the rectangle.
void draw_icon(const ItemInfo& info, int16_t x1, int16_t y1, int16_t x2, int16_t y2) {
    const std::string name = std::string("_") + info.code;
    Texture* t = texture_array.get_texture(name.c_str(), Texture::kind_2d);
    if (!t) return;
    view_2d.draw_texture(x1, y1, t, white, 0, 0, 0, -1, -1, -1, -1, 0, x2, y2);
    texture_array.release_texture(t);
}

std::string price_text(const ItemInfo& info) {
    return std::string(txt_idetail.idetail_idtable_4()) + " " + Misc::format_float(info.price, 2);
}

}  // namespace

int IDetaiIn::chosen_decoration() const {
    if (selected_item <= 0 || selected_item >= int(item_entries.size())) return 0;
    const int v = item_entries[size_t(selected_item)].value;
    return v > 0 ? v : 0;
}

void IDetaiIn::build_item_list() {
    for (ListEntry& e : item_entries) e.button.deinit();
    item_entries.clear();
    auto add_entry = [&](int16_t value) {
        ListEntry& e = item_entries.emplace_back();
        e.value = value;
        e.button.create(69, int16_t(item_entry_y + item_entry_step * (int(item_entries.size()) - 1)),
                        image_set, "itemout", "itemdow", "itemove", nullptr, 1, 0, 0, 1, 1, 0, 152, 37);
    };
    add_entry(-1);
    const Firm* firm = city_view.get_firm();
    for (int i = 1; i <= item_res.get_count(); ++i) {
        const ItemInfo& info = *item_res.get_item(i);
        if (!is_decoration_type(info.item_type)) continue;
        if (info.restaurant_kind != 255 && firm && info.restaurant_kind != firm->get_restaurant_kind())
            continue;
        if (info.get_size_x(0) > 1 || info.get_size_y(0) > 1) continue;
        add_entry(int16_t(i));
    }
    selected_item = 0;
    const int current = find_current_decoration();
    for (size_t n = 0; current && n < item_entries.size(); ++n)
        if (item_entries[n].value == current) {
            selected_item = int(n);
            break;
        }
    item_scroll_bar.set_range(1, int32_t(item_entries.size()), 1);
}

int IDetaiIn::find_item_in_rect(int rx1, int ry1, int rx2, int ry2, bool on_top_only) const {
    const Floor* floor = city_view.get_floor();
    if (!floor) return 0;
    for (int n = floor->get_own_item_count(); n >= 1; --n) {
        Item* item = item_array.get(floor->get_own_item(n));
        if (!item || !record_of(item->item_number)) continue;
        if (on_top_only) {
            const ItemTypeInfo* type = item_res.get_item_type_record(item->item_number);
            if (!type || type->placement != 'O') continue;
        }
        if (item->as_table_attachment()) continue;
        if (item->x1 <= rx2 && item->x2 >= rx1 && item->y1 <= ry2 && item->y2 >= ry1)
            return item->item_number;
    }
    return 0;
}

int IDetaiIn::find_current_decoration() const {
    const Item* top = get_item();
    return top ? find_item_in_rect(top->x1, top->y1, top->x2, top->y2, true) : 0;
}

void IDetaiIn::get_table_values(int16_t& bar1, int16_t& bar2, double& upkeep) const {
    bar1 = bar2 = 0;
    upkeep = 0;
    const Item* item = get_item();
    const PlacedRoom* room = item ? placed_room_array.get(item->placed_room_id) : nullptr;
    if (!room) return;
    int16_t sum1 = 0, sum2 = 0;
    for (int n = 0; n < std::min<int>(room->item_count, PlacedRoom::max_items); ++n) {
        const Item* member = item_array.get(room->items[n]);
        const ItemInfo* info = member ? record_of(member->item_number) : nullptr;
        if (!info) continue;
        sum1 = int16_t(sum1 + bar_length(info->rating[0]));
        sum2 = int16_t(sum2 + bar_length(info->rating[1]));
        upkeep += info->upkeep / 100.0 * info->price;
    }
    if (room->item_count <= 0) return;
    // The decoration's ratings go in as percentages, unscaled.
    if (const ItemInfo* chosen = record_of(chosen_decoration())) {
        sum1 = int16_t(sum1 + chosen->rating[0]);
        sum2 = int16_t(sum2 + chosen->rating[1]);
    }
    bar1 = int16_t(sum1 / room->item_count);
    bar2 = int16_t(sum2 / room->item_count);
}

void IDetaiIn::draw_table_page(uint8_t layer) {
    const Item* item = get_item();
    int16_t bar1 = 0, bar2 = 0;
    double upkeep = 0;
    get_table_values(bar1, bar2, upkeep);
    const ItemInfo* chosen = record_of(chosen_decoration());
    if (layer & 1) {
        view_2d.draw_nine_part_frame(24, 72, 224, 184, "tm_pane", image_set, white);
        view_2d.draw_nine_part_frame(24, 192, 224, 360, "t_panel", image_set, white);
        view_2d.draw_image(32, 258, "abarbk", image_set, white);
        view_2d.draw_image(32, 279, "abarbk", image_set, white);
        if (bar1 > 0)
            view_2d.draw_image(33, 259, "abar", image_set, white, 0, 0, 0, -1, -1, int16_t(bar1 - 1));
        if (bar2 > 0)
            view_2d.draw_image(33, 280, "abar", image_set, white, 0, 0, 0, -1, -1, int16_t(bar2 - 1));
        view_2d.draw_nine_part_frame(25, 370, 225, 386, "listhl", image_set, white);
        view_2d.draw_image(32, 308, "preview", image_set, white);
        view_2d.draw_nine_part_frame(69, 307, 221, 323, "itembk", image_set, white);
        if (chosen) draw_icon(*chosen, 32, 308, 63, 339);
    }
    if (layer & 2) view_2d.draw_line(32, 292, 212, 292, white, white);
    for (Button* b : {&prev_scope_button, &next_scope_button, &prev_item_button, &next_item_button})
        b->draw(layer);
    if (!(layer & 4)) return;
    font_verdana.draw_text(32, 196, txt_idetail.idetail_idcommon_2(), white);
    if (item) draw_upkeep(float(upkeep), 210);
    font_verdana.draw_text(32, 234, txt_idetail.idetail_idcommon_3(), white);
    font_verdana.draw_text(32, 247, txt_idetail.idetail_idcommon_4(), black);
    font_verdana.draw_text(32, 268, txt_idetail.idetail_idcommon_5(), black);
    font_verdana.draw_text(32, 294, txt_idetail.idetail_idtable_5(), white);
    if (!is_item_list_open()) {
        const std::string price =
            chosen ? price_text(*chosen) : std::string(txt_idetail.idetail_idtable_4()) + " ";
        font_verdana.draw_text(72, 329, price.c_str(), black);
        font_verdana.draw_text_centered(scope_box_x1, scope_box_y1, scope_box_x2, scope_box_y2,
                                        table_scope_names[std::clamp<int>(scope, 0, 3)], black);
    }
    font_verdana.draw_text_centered(item_box_x1, item_box_y1, item_box_x2, item_box_y2,
                                    chosen ? chosen->name : txt_idetail.idetail_idtable_6(), black);
}

void IDetaiIn::visible_range(int& first, int& last) const {
    const int p = item_scroll_bar.get_position();
    first = std::max(1, std::min<int>(p, item_scroll_bar.get_last_position()));
    last = std::min(first + visible_entries - 1, int(item_entries.size()));
}

void IDetaiIn::draw_item_entry(int k, int first_visible, uint8_t layer) {
    ListEntry& e = item_entries[size_t(k - 1)];
    const int16_t ex1 = 69, ey1 = int16_t(item_entry_y + item_entry_step * (k - first_visible));
    const int16_t ex2 = 220, ey2 = int16_t(ey1 + 52);
    e.button.move(ex1, ey1, ex2, ey2, 0);
    e.button.draw(layer);
    const ItemInfo* info = e.value > 0 ? record_of(e.value) : nullptr;
    if (layer & 1) {
        view_2d.draw_image(int16_t(ex1 + 3), int16_t(ey1 + 3), "preview", image_set, white);
        view_2d.draw_image(int16_t(ex1 + 3), ey2, "bline", image_set, white);
        if (info) draw_icon(*info, int16_t(ex1 + 3), int16_t(ey1 + 3), int16_t(ex1 + 31), int16_t(ey1 + 31));
    }
    if (!(layer & 4)) return;
    font_verdana.draw_text_wrapped(ex1 + 38, ey1 + 1, ex2 - 15, ey1 + 40,
                                   info ? info->name : txt_idetail.idetail_idtable_6(), black);
    if (info) font_verdana.draw_text(ex1 + 4, ey1 + 37, price_text(*info).c_str(), black);
}

int IDetaiIn::draw_item_list(uint8_t layer) {
    if (!is_item_list_open() || !is_visible() || !image_set) return 1;
    if (layer & 1) view_2d.draw_nine_part_frame(69, 316, 221, 495, "itemlis", image_set, white);
    int first = 0, last = 0;
    visible_range(first, last);
    for (int k = first; k <= last; ++k) draw_item_entry(k, first, layer);
    if (item_entries.size() > size_t(visible_entries)) item_scroll_bar.draw(layer);
    return 1;
}

int IDetaiIn::detect_table_page() {
    const int count = int(item_entries.size());
    if (!is_item_list_open() && confirm_button.detect(0, 0, -1, 0, 0, 0) == 1) {
        if (!apply_decoration()) return 0;
        if (tutorial.get_lesson() != 0 && scope == scope_restaurant) tutorial_panel.values.item_confirmed = 1;
        hide();
        return 1;
    }
    if (next_item_button.detect(0, 0, -1, 0, 0, 0) == 1) {
        selected_item = selected_item >= count - 1 ? 0 : selected_item + 1;
        return 1;
    }
    if (prev_item_button.detect(0, 0, -1, 0, 0, 0) == 1) {
        selected_item = selected_item <= 0 ? count - 1 : selected_item - 1;
        return 1;
    }
    if (mouse.single_click(item_box_x1, item_box_y1, item_box_x2, item_box_y2, 0)) {
        if (is_item_list_open()) {
            close_item_list();
        } else {
            open_item_list();
            close_scope_list();
        }
        return 1;
    }
    if (!is_item_list_open() &&
        mouse.single_click(scope_box_x1, scope_box_y1, scope_box_x2, scope_box_y2, 0)) {
        toggle_scope_list();
        return 1;
    }
    if (next_scope_button.detect(0, 0, -1, 0, 0, 0) == 1) {
        step_scope(1);
        return 1;
    }
    if (prev_scope_button.detect(0, 0, -1, 0, 0, 0) == 1) {
        step_scope(-1);
        return 1;
    }
    if (!is_item_list_open()) return 0;
    int taken = 0;
    if (mouse.any_press(0) && !mouse.press_in_area(66, 307, 225, 494, 0)) {
        close_item_list();
        taken = 1;
    } else if (mouse.any_click(1)) {
        close_item_list();
        taken = 1;
    }
    if (item_scroll_bar.detect()) taken = 1;
    int first = 0, last = 0;
    visible_range(first, last);
    for (int k = first; is_item_list_open() && k <= last; ++k)
        if (item_entries[size_t(k - 1)].button.detect(0, 0, -1, 0, 0, 0) == 1) {
            selected_item = k - 1;
            close_item_list();
            taken = 1;
            break;
        }
    return taken;
}
