// The item detail panel: opening, showing and hiding, the scope selector,
// the input and drawing all pages share. The preview is in
// IDetaiInPreview.cpp, the pages in IDetaiInTable.cpp, IDetaiInDecor.cpp,
// IDetaiInLight.cpp and IDetaiInInfo.cpp.
#include "screens/design/IDetaiIn.h"

#include <algorithm>
#include <cstring>

#include "core/text/TxtRes.h"
#include "core/values/Misc.h"
#include "engine/texture/Texture.h"
#include "engine/texture/TextureArray.h"
#include "firm/Firm.h"
#include "firm/money/FranchiseArray.h"
#include "game/GameInterface.h"
#include "game/Tutorial.h"
#include "game/tables/UnitConstants.h"
#include "game/world/ItemSetRes.h"
#include "interior/InteriorTables.h"
#include "interior/items/ItemArray.h"
#include "interior/rooms/PlacedRoomArray.h"
#include "screens/ListBarLook.h"
#include "screens/design/InterIn.h"
#include "screens/frontend/OpMenu.h"
#include "screens/report/ReportLook.h"
#include "shell/input/Mouse.h"
#include "shell/window/DisplayMode.h"
#include "system/Sys.h"
#include "ui/Font.h"
#include "ui/Help.h"
#include "ui/ImageSet.h"
#include "ui/View2D.h"
#include "view/city/CityView.h"

using report_look::black;
using report_look::white;

namespace {

const Color orange = report_look::rgba(247, 172, 72, 255);

bool blocked_by_options() {
    return tutorial.get_lesson() != 0 && option_menu.is_visible();
}

struct ButtonPlace {
    Button IDetaiIn::*button;
    int16_t x, y;
    const char *up, *down, *over, *help;
};

const ButtonPlace button_places[] = {
    {&IDetaiIn::close_button, 225, 33, "closU", "closD", "closO", "CloseInt"},
    {&IDetaiIn::confirm_button, 113, 399, "yayU", "yayD", "yayO", "okD"},
    {&IDetaiIn::prev_scope_button, 25, 368, "ArLeUn", "ArLeSe", "ArLeH", "IDPAPPLY"},
    {&IDetaiIn::next_scope_button, 207, 368, "ArRiUn", "ArRiSe", "ArRiH", "IDNAPPLY"},
    {&IDetaiIn::prev_item_button, 68, 307, "ArLeUn", "ArLeSe", "ArLeH", "IDPAMENT"},
    {&IDetaiIn::next_item_button, 204, 307, "ArRiUn", "ArRiSe", "ArRiH", "IDNAMENT"},
};

void copy_name(char (&out)[51], const char* text) {
    std::snprintf(out, sizeof out, "%s", text ? text : "");
}

}  // namespace

IDetaiIn::~IDetaiIn() {
    deinit();
}

int IDetaiIn::init() {
    x1 = panel_x1, y1 = panel_y1, x2 = panel_x2, y2 = panel_y2;
    width = 240, height = 408;
    image_set = &item_detail_panel_res;
    texture = nullptr;
    hide_time = 0;
    for (const ButtonPlace& p : button_places) {
        Button& b = this->*p.button;
        b.create(p.x, p.y, image_set, p.up, p.down, p.over, nullptr, 1, 0, 0, 1, 1, 0, 0, 0);
        b.set_help_key(p.help);
    }
    item_scroll_bar.init(209, 327, 218, 486, visible_entries, draw_scroll_bar, 0, 1, 1);
    item_scroll_bar.set_range(1, 0, 1);
    description_scroll_bar.init(207, 273, 216, 359, description_lines, draw_scroll_bar, 0, 1, 1);
    description_scroll_bar.set_range(1, 0, 1);
    preview.init(start_pitch, start_distance);
    preview.set_viewport(24, 72, 223, 223);
    preview_ready = 1;
    actor_numbers.clear();
    intensity_slider.init_free(81, 287, 162, 295, 16, draw_slider, 0, 1, 1);
    intensity_slider.set_range(0, int32_t(light_max_intensity), 50);
    radius_slider.init_free(81, 327, 162, 335, 16, draw_slider, 0, 1, 1);
    radius_slider.set_range(0, int32_t(light_max_radius), 50);
    message_box.init(int16_t((display_mode.width - 300) / 2), int16_t((display_mode.height - 100) / 2), 300,
                     100, 0, &font_verdana, 1, 200);
    message_box.set_message("");
    message_box.close();
    copy_name(light_scope_names[0], txt_idetail.idetail_idlight_1());
    copy_name(light_scope_names[1], txt_idetail.idetail_idlight_2());
    copy_name(light_scope_names[2], txt_idetail.idetail_idlight_3());
    copy_name(light_scope_names[3], txt_idetail.idetail_idcommon_1());
    copy_name(table_scope_names[0], txt_idetail.idetail_idtable_1());
    copy_name(table_scope_names[1], txt_idetail.idetail_idtable_2());
    copy_name(table_scope_names[2], txt_idetail.idetail_idtable_3());
    copy_name(table_scope_names[3], txt_idetail.idetail_idcommon_1());
    item_entries.clear();
    scope_entries.clear();
    scope = 0, mode = 0, item_id = 0;
    scope_list_open = item_list_open = 0;
    selected_item = 0;
    return 1;
}

int IDetaiIn::deinit() {
    clear_preview();
    preview.deinit();
    preview_ready = 0;
    for (const ButtonPlace& p : button_places) (this->*p.button).deinit();
    item_scroll_bar.deinit();
    description_scroll_bar.deinit();
    intensity_slider.deinit();
    radius_slider.deinit();
    message_box.deinit();
    image_set = nullptr;
    release_texture();
    for (ListEntry& e : item_entries) e.button.deinit();
    for (ListEntry& e : scope_entries) e.button.deinit();
    item_entries.clear();
    scope_entries.clear();
    return 1;
}

void IDetaiIn::release_texture() {
    release(texture);
}

Item* IDetaiIn::get_item() const {
    return item_array.get(item_id);
}

const ItemInfo* IDetaiIn::get_info() const {
    const Item* item = get_item();
    if (!item || item->item_number < 1 || item->item_number > item_res.get_count()) return nullptr;
    return item_res.get_item(item->item_number);
}

int16_t IDetaiIn::bar_length(int rating) {
    return int16_t(double(rating) / 100.0 * bar_pixels);
}

bool IDetaiIn::has_franchise() const {
    const Firm* firm = city_view.get_firm();
    return firm && !franchise_array.is_deleted(firm->get_franchise_id());
}

void IDetaiIn::show(int m, int32_t item) {
    mode = int8_t(m);
    item_id = item;
    scope = 0;
    if (Item* it = get_item()) {
        if (mode == page_light) read_light_into_sliders();
        if (mode == page_table) {
            preview.set_viewport(24, 72, 223, 223);
            if (it->as_table_base())
                if (const PlacedRoom* room = placed_room_array.get(it->placed_room_id))
                    for (int n = 0; n < std::min<int>(room->item_count, PlacedRoom::max_items); ++n)
                        if (Item* member = item_array.get(room->items[n]); member && member->as_table_top())
                            item_id = member->id;
        } else {
            preview.set_viewport(66, 100, 181, 215);
        }
        if (mode == page_info) set_description_range();
    }
    build_item_list();
    build_scope_list();
    if (interior_panel.is_visible()) interior_panel.hide();
    message_box.close();
    build_preview();
    Screen::show();
}

void IDetaiIn::hide() {
    close_item_list();
    close_scope_list();
    Panel::hide();
    clear_preview();
}

void IDetaiIn::process() {
    mark();
    if (release_due(is_shown(), hide_time)) release_texture();
    turn_preview(sys.frame_ms);
}

void IDetaiIn::build_scope_list() {
    for (ListEntry& e : scope_entries) e.button.deinit();
    scope_entries.clear();
    const int count = has_franchise() ? 4 : 3;
    for (int k = 0; k < count; ++k) {
        ListEntry& e = scope_entries.emplace_back();
        e.value = int16_t(k);
        e.button.create(25, int16_t(scope_entry_y + scope_entry_step * k), image_set, "listout", "listhl",
                        "listhl", nullptr, 1, 0, 0, 1, 1, 0, 200, 16);
    }
}

void IDetaiIn::step_scope(int delta) {
    close_scope_list();
    const bool franchise = has_franchise();
    if (delta > 0) {
        ++scope;
        if (!franchise && scope == scope_franchise) ++scope;
        if (scope > scope_franchise) scope = 0;
    } else {
        --scope;
        if (scope < 0) scope = scope_franchise;
        if (!franchise && scope == scope_franchise) scope = scope_restaurant;
    }
}

void IDetaiIn::toggle_scope_list() {
    if (is_scope_list_open()) {
        close_scope_list();
    } else {
        open_scope_list();
        close_item_list();
    }
}

void IDetaiIn::update_confirm_help() {
    const char* key = mode == page_light   ? "IDLIGHT"
                      : mode == page_info  ? "IDClose"
                      : selected_item != 0 ? "IDConfir"
                                           : "IDDelete";
    confirm_button.set_help_key(key);
}

bool IDetaiIn::detect_drag() {
    if (!mouse.is_down(0) || !preview.inside(mouse.tracks[0].press_x, mouse.tracks[0].press_y)) return false;
    CameraSetting c = preview.get_camera();
    c.heading -= ModelPreview::drag_angle(mouse.tracks[0].press_x, mouse.x);
    // The vertical drag tilts the camera, but the turn of the same frame
    // puts the pitch back.
    c.pitch = std::clamp(c.pitch + ModelPreview::drag_angle(mouse.tracks[0].press_y, mouse.y), preview_pitch,
                         1.5707964f);
    preview.set_camera(c);
    return true;
}

// 1 when the open list took the event: closed by a press outside it or a
// right click (the page still runs), or an entry picked (2: nothing else runs).
int IDetaiIn::detect_scope_list() {
    if (!is_scope_list_open()) return 0;
    if (mouse.any_press(0) && !mouse.press_in_area(25, 370, 224, 449, 0)) {
        close_scope_list();
        return 1;
    }
    if (mouse.any_click(1)) {
        close_scope_list();
        return 1;
    }
    for (ListEntry& e : scope_entries)
        if (e.button.detect(0, 0, -1, 0, 0, 0) == 1) {
            scope = int8_t(e.value);
            close_scope_list();
            return 2;
        }
    return 0;
}

int IDetaiIn::on_detect(uint8_t taken) {
    if (blocked_by_options() || taken) return 0;
    update_confirm_help();
    if (!detect_drag()) {
        if (close_button.detect(0, 0, -1, 0, 0, 0) == 1) {
            hide();
        } else if (message_box.is_open() && message_box.detect() != PopUpWin::nothing) {
            message_box.close();
        } else if (detect_scope_list() == 2) {
            return 1;
        }
    }
    // The page's answer stands for the whole step; the panel's rectangle
    // takes the presses inside it all the same.
    switch (mode) {
        case page_table:
            return detect_table_page();
        case page_light:
            return detect_light_page();
        case page_info:
            return detect_info_page();
        default:
            return 0;
    }
}

void IDetaiIn::draw_scope_entries(uint8_t layer) {
    const auto& names = mode == page_table ? table_scope_names : light_scope_names;
    for (size_t k = 0; k < scope_entries.size(); ++k) {
        ListEntry& e = scope_entries[k];
        const int16_t y = int16_t(scope_entry_y + scope_entry_step * int(k));
        e.button.move(25, y, 224, int16_t(y + 16), 0);
        e.button.draw(layer);
        if ((layer & 4) && e.value >= 0 && e.value < 4)
            font_verdana.draw_text_centered(27, y + 2, 222, y + 14, names[e.value], black);
    }
}

void IDetaiIn::draw_upkeep(float upkeep, int16_t y) const {
    font_verdana.draw_text_right(212, y, Misc::format_float(upkeep, 2), orange);
}

void IDetaiIn::draw_common(uint8_t layer) {
    if (layer & 4) {
        font_verdana.draw_text(19, 38, txt_idetail.idetail_idetaiin_1(), white);
        const Item* item = get_item();
        const char* name = nullptr;
        if (item && mode == page_table) {
            const PlacedRoom* room = placed_room_array.get(item->placed_room_id);
            const ItemSet* set =
                room && room->set_record >= 1 && room->set_record <= item_set_res.get_set_count()
                    ? item_set_res.get_set(room->set_record)
                    : nullptr;
            name = set ? set->name : nullptr;
        } else if (const ItemInfo* info = get_info()) {
            name = info->name;
        }
        if (name) font_verdana.draw_text_wrapped(28, 76, 218, 119, name, orange);
    }
    close_button.draw(layer);
    if ((layer & 1) && is_scope_list_open())
        view_2d.draw_nine_part_frame(25, 378, 225, 458, "listbk", image_set, white);
    if (mode == page_info || !is_scope_list_open())
        confirm_button.draw(layer);
    else
        draw_scope_entries(layer);
    help.set_item(45, 372, 205, 387, "BdAppBar");
    if (message_box.is_open()) message_box.draw(layer);
}

int IDetaiIn::on_draw(uint8_t layer) {
    if (blocked_by_options() || !image_set) return 0;
    if (!texture) texture = texture_array.get_texture("IDetaiIn", Texture::kind_2d);
    if (layer & 1) view_2d.draw_nine_part_frame(8, 32, 248, 440, "id_pane", image_set, white);
    switch (mode) {
        case page_table:
            draw_table_page(layer);
            break;
        case page_light:
            draw_light_page(layer);
            break;
        case page_info:
            draw_info_page(layer);
            break;
        default:
            break;
    }
    draw_common(layer);
    return 1;
}

int IDetaiIn::draw_scroll_bar(ScrollBar* bar, uint8_t layer) {
    if (!(layer & 1)) return 1;
    return list_bar_look::paint(*bar, &item_detail_panel_res);
}
