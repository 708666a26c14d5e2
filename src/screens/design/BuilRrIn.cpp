#include "screens/design/BuilRrIn.h"

#include <algorithm>
#include <cstring>

#include "city/City.h"
#include "city/OccupierArray.h"
#include "core/text/TxtRes.h"
#include "core/values/Misc.h"
#include "engine/texture/Texture.h"
#include "engine/texture/TextureArray.h"
#include "firm/Firm.h"
#include "firm/FirmNRes.h"
#include "firm/money/GroupArray.h"
#include "game/GameInterface.h"
#include "screens/ListBarLook.h"
#include "screens/design/BuilBdIn.h"
#include "screens/design/BuilFcIn.h"
#include "screens/design/BuilIpIn.h"
#include "screens/ingame/InGame.h"
#include "screens/report/ReportLook.h"
#include "shell/input/Mouse.h"
#include "shell/window/DisplayMode.h"
#include "system/Sys.h"
#include "ui/Font.h"
#include "ui/ImageSet.h"
#include "ui/View2D.h"
#include "view/city/CityView.h"

namespace {

using report_look::rgba;

const Color white = rgba(255, 255, 255, 255);
const Color black = rgba(0, 0, 0, 255);

constexpr int16_t name_box_x1 = 36, name_box_y = 90, name_box_x2 = 211;

std::string bounded(const char* text, size_t limit) {
    return std::string(text, strnlen(text, limit));
}

// The letters a proposal's key must hold for the chosen kind.
void kind_letters(char& first, char& second) {
    const BuilIpIn& ip = building_resturant_independent_panel;
    static const char cuisine_letters[3] = {'F', 'I', 'A'};
    const int c = ip.get_cuisine();
    first = cuisine_letters[c >= 0 && c <= 2 ? c : 0];
    static const char theme_letters[3] = {'S', 'H', 'M'};
    const int t = ip.get_theme_choice();
    second = first == 'A' ? theme_letters[t >= 0 && t <= 2 ? t : 0] : 0;
}

}  // namespace

BuilRrIn::~BuilRrIn() {
    message_box.deinit();
    confirm_box.deinit();
}

int BuilRrIn::init() {
    x1 = 8, y1 = 32, x2 = 246, y2 = 206;
    width = 239, height = 175;
    image_set = &building_resturant_rename_rt_res;
    texture = nullptr;
    close_button.create(223, 34, image_set, "rr-closU", "rr-closD", "rr-closO", nullptr, 1, 0, 0, 1, 1, 0, 0,
                        0);
    ok_button.create(176, 176, image_set, "rr-okU", "rr-okD", "rr-okH", nullptr, 1, 0, 0, 1, 1, 0, 0, 0);
    cancel_button.create(208, 176, image_set, "rr-cancU", "rr-cancD", "rr-cancH", nullptr, 1, 0, 0, 1, 1, 0,
                         0, 0);
    left_arrow.create(24, 128, image_set, "ArLeUn", "ArLeSe", "ArLeH", nullptr, 1, 0, 0, 1, 1, 0, 0, 0);
    right_arrow.create(208, 128, image_set, "ArRiUn", "ArRiSe", "ArRiH", nullptr, 1, 0, 0, 1, 1, 0, 0, 0);
    left_arrow.set_help_key("RrLArrow");
    right_arrow.set_help_key("RrRArrow");
    name_box.init(name_box_x1, name_box_y, name_box_x2, "", name_box_chars, &font_verdana, black, 1, 2, 0,
                  TextBox::align_left, 0);
    scroll_bar.init(209, 152, 218, 328, list_page, draw_bar, 0, 1, 1);
    scroll_bar.set_range(1, std::max(1, int(firm_name_res.count())), 1);
    tags.clear();
    proposals.clear();
    selected_proposal = firm_name_res.count() > 0 ? 1 : 0;
    message_box.init(int16_t((display_mode.width - 300) / 2), int16_t((display_mode.height - 100) / 2), 300,
                     100, 0, &font_verdana, 1, 200);
    message_box.set_message("");
    message_box.close();
    confirm_box.init(int16_t((display_mode.width - 200) / 2), int16_t((display_mode.height - 200) / 2), 200,
                     200, 1, &font_verdana, 1, 200);
    confirm_box.close();
    list_dirty = 1;
    list_open = 0;
    hide_time = 0;
    name.clear();
    mode = mode_independent;
    rebuild_flag = 0, rebuild_restaurant_id = 0, new_restaurant_id = 0;
    return 1;
}

int BuilRrIn::deinit() {
    for (Button* b : {&close_button, &ok_button, &cancel_button, &left_arrow, &right_arrow}) b->deinit();
    scroll_bar.deinit();
    name_box.deinit();
    message_box.deinit();
    confirm_box.deinit();
    tags.clear();
    proposals.clear();
    image_set = nullptr;
    release_texture();
    return 1;
}

void BuilRrIn::show() {
    rebuild_flag = building_resturant_independent_panel.rebuild_flag;
    Screen::show();
    list_dirty = 1;
    build_name_list();
    propose_free_name();
}

void BuilRrIn::hide() {
    list_open = 0;
    SitePanel::hide();
}

// ---- Proposals ----

void BuilRrIn::build_name_list() {
    if (!list_dirty) return;
    tags.clear();
    proposals.clear();
    char first = 0, second = 0;
    kind_letters(first, second);
    for (int32_t n = 1; n <= firm_name_res.count(); ++n) {
        const FirmNameRecord* r = firm_name_res.get(n);
        if (!r) continue;
        const std::string key = bounded(r->key, sizeof r->key);
        if (key.find(first) == std::string::npos || (second && key.find(second) == std::string::npos))
            continue;
        Button& tag = tags.emplace_back();
        const bool even = proposals.size() % 2 == 0;
        tag.create(52, 264, image_set, even ? "rr-ntag1" : "rr-ntag2", "rr-ntagD", "rr-ntagO", nullptr, 1, 0,
                   0, 1, 1, 0, 0, 0);
        tag.set_tooltip(bounded(r->name, sizeof r->name).c_str(), "");
        proposals.push_back(int16_t(n));
    }
    scroll_bar.set_range(1, std::max(1, get_proposal_count()), 1);
    if (!proposals.empty()) selected_proposal = 1;
    list_dirty = 0;
}

const char* BuilRrIn::proposal_name(int i) const {
    if (i < 1 || i > get_proposal_count()) return "";
    const FirmNameRecord* r = firm_name_res.get(proposals[size_t(i - 1)]);
    static std::string text;
    text = r ? bounded(r->name, sizeof r->name) : "";
    return text.c_str();
}

bool BuilRrIn::name_used(const char* text, int16_t except) {
    const City* city = city_view.get_city();
    if (!city) return false;
    for (int n = 1; n <= city->get_firm_count(); ++n) {
        const Firm* f = city->get_firm(n);
        if (f && f->id != except && std::strcmp(f->get_name(), text) == 0) return true;
    }
    return false;
}

void BuilRrIn::propose_free_name() {
    for (int i = 1; i <= get_proposal_count(); ++i)
        if (!name_used(proposal_name(i), 0)) {
            select_proposal(i);
            return;
        }
}

void BuilRrIn::copy_proposal_name() {
    set_name(proposal_name(selected_proposal));
    name_box.set_text(name.c_str());
}

void BuilRrIn::select_proposal(int i) {
    if (i < 1 || i > get_proposal_count()) return;
    selected_proposal = int16_t(i);
    copy_proposal_name();
}

void BuilRrIn::previous_proposal() {
    const int count = get_proposal_count();
    if (count > 0) select_proposal(selected_proposal <= 1 ? count : selected_proposal - 1);
}

void BuilRrIn::next_proposal() {
    const int count = get_proposal_count();
    if (count > 0) select_proposal(selected_proposal >= count ? 1 : selected_proposal + 1);
}

void BuilRrIn::set_name(const char* text) {
    name = bounded(text ? text : "", max_name_chars);
}

int BuilRrIn::heading_ordinal() {
    const Group* company = group_array.get(1);
    return (company ? company->get_firm_count() : 0) + 1;
}

// ---- Checks and purchase ----

int BuilRrIn::check_purchase() const {
    if (name.empty()) return check_empty;
    const bool rebuilding =
        building_resturant_building_detail_panel.get_site_kind() == BuilBdIn::site_building && rebuild_flag;
    if (name_used(name.c_str(), rebuilding ? rebuild_restaurant_id : int16_t(0))) return check_used;
    const Group* company = group_array.get(1);
    const float total = mode == mode_franchise ? building_resturant_franchise_panel.get_stored_total_cost()
                                               : building_resturant_independent_panel.get_stored_total_cost();
    if (!company || company->get_cash() < total) return check_cash;
    return check_passed;
}

void BuilRrIn::refuse(const char* text) {
    message_box.set_message(text);
    message_box.open();
}

void BuilRrIn::press_ok() {
    switch (check_purchase()) {
        case check_empty:
            refuse(txt_basic.basic_buildin_22());
            return;
        case check_used:
            refuse(txt_basic.basic_buildin_23());
            return;
        case check_cash:
            refuse(txt_basic.basic_extup_9());
            return;
        default:
            break;
    }
    if (rebuild_flag) {
        confirm_box.set_message(txt_botbar.botbar_botbar_8());
        confirm_box.open();
        return;
    }
    complete_purchase();
}

void BuilRrIn::complete_purchase() {
    hide();
    new_restaurant_id = 0;
    if (build_restaurant() && new_restaurant_id) {
        if (Firm* f = occupier_array.get_firm(new_restaurant_id)) f->set_name(name.c_str());
        if (Group* company = group_array.get(1)) company->set_default_name(name.c_str());
    }
    // The new restaurant shows on the mini map at once.
    mini_map.refresh();
    mini_map.invalidate();
    building_resturant_building_detail_panel.clear_map_mark();
}

// ---- Drawing ----

int BuilRrIn::draw_bar(ScrollBar* bar, uint8_t layer) {
    if (!(layer & 1)) return 1;
    return list_bar_look::paint(*bar, &building_resturant_rename_rt_res);
}

int BuilRrIn::first_listed() const {
    return std::max(1, std::min(int(scroll_bar.get_position()), int(scroll_bar.get_last_position())));
}

int BuilRrIn::on_draw(uint8_t layer) {
    if (!image_set) return 0;
    if (!texture) texture = texture_array.get_texture("BuilRrIn", Texture::kind_2d);
    if (layer & 1) {
        view_2d.draw_image(8, 32, "rr-ftop", image_set, white);
        view_2d.draw_image(8, 152, "rr-f1p", image_set, white, 0, 0, 0, -1, -1, -1, -1, 0, -1, 159);
        view_2d.draw_image(8, 160, "rr-fbot", image_set, white);
        if (list_open) view_2d.draw_image(24, 128, "rr-dropd", image_set, white);
    }
    name_box.draw(1, 1, layer);
    close_button.draw(layer);
    if (!list_open) {
        ok_button.draw(layer);
        cancel_button.draw(layer);
    }
    for (Button* a : {&left_arrow, &right_arrow})
        if (get_proposal_count() > 1) {
            a->enable();
            a->draw(layer);
        } else {
            a->disable();
        }
    if (list_open) {
        const int first = first_listed(), last = std::min(first + 10, get_proposal_count());
        for (int i = 1; i <= get_proposal_count(); ++i) {
            Button& tag = tags[size_t(i - 1)];
            if (i < first || i > last) {
                tag.disable();
                continue;
            }
            const int k = i - first + 1;
            tag.move(28, int16_t(136 + 16 * k), 204, int16_t(152 + 16 * k), 0);
            tag.enable();
            tag.draw(layer);
            if (layer & 4)
                font_verdana.draw_text_centered(30, 136 + 16 * k, 202, 152 + 16 * k, proposal_name(i), black);
        }
    }
    if (layer & 4) {
        const std::string heading = std::string(txt_basic.basic_buildin_15()) + " " +
                                    static_cast<const char*>(Misc::ordinal_text(heading_ordinal())) + " " +
                                    txt_basic.basic_common_1();
        font_verdana.draw_text_wrapped(24, 56, 230, 92, heading.c_str(), black);
        font_verdana.draw_text(24, 112, txt_basic.basic_buildin_16(), black);
        if (selected_proposal >= 1 && selected_proposal <= get_proposal_count())
            font_verdana.draw_text(50, 130, proposal_name(selected_proposal), black, 50 + 202);
    }
    if (list_open && get_proposal_count() > list_page && (layer & 1)) scroll_bar.draw(layer);
    if (layer & 4) building_resturant_building_detail_panel.mark_selected_land();
    if (message_box.is_open()) message_box.draw(layer);
    if (confirm_box.is_open()) confirm_box.draw(layer);
    return 1;
}

// ---- Input ----

int BuilRrIn::on_detect(uint8_t flag) {
    if (flag || !image_set) return 0;
    close_button.set_help_key("RrClose");
    ok_button.set_help_key("RrConfir");
    cancel_button.set_help_key("RrCancel");
    if (message_box.is_open()) {
        if (message_box.detect() != PopUpWin::nothing) message_box.close();
        return 1;
    }
    if (confirm_box.is_open()) {
        const int answer = confirm_box.detect();
        if (answer == PopUpWin::ok_clicked) {
            confirm_box.close();
            complete_purchase();
        } else if (answer == PopUpWin::cancel_clicked) {
            confirm_box.close();
        }
        return 1;
    }
    if (close_button.detect(0, 0, -1, 0, 0, 0) > 0) {
        hide();
        building_resturant_building_detail_panel.clear_map_mark();
        return 1;
    }
    if (!list_open) {
        if (cancel_button.detect(0, 0, -1, 0, 0, 0) > 0) {
            hide();
            if (mode == mode_franchise)
                building_resturant_franchise_panel.show();
            else
                building_resturant_independent_panel.show();
            return 1;
        }
        if (ok_button.detect(0, 0, -1, 0, 0, 0) > 0) {
            press_ok();
            return 1;
        }
        const bool in_band =
            mouse.press_in_area(name_box_x1, name_box_y, name_box_x2, name_box_y + 12, 0) != 0;
        if (name_box.has_focus()) {
            if (mouse.any_press(1) || (mouse.any_press(0) && !in_band)) {
                name_box.kill_focus();
            } else if (name_box.detect(0)) {
                set_name(name_box.get_text());
                return 1;
            }
        } else if (in_band) {
            name_box.set_focus();
            return 1;
        }
    } else {
        if (scroll_bar.detect() == 1) return 1;
        for (int i = 1; i <= get_proposal_count(); ++i)
            if (tags[size_t(i - 1)].detect(0, 0, -1, 0, 0, 0) > 0) {
                scroll_bar.set_position(std::min(i, int(scroll_bar.get_last_position())));
                select_proposal(i);
                list_open = 0;
                return 1;
            }
    }
    if (mouse.click_in_area(42, 128, 208, 146, 0)) {
        list_open = list_open ? 0 : 1;
        return 1;
    }
    if (left_arrow.detect(0, 0, -1, 0, 0, 0) > 0) {
        previous_proposal();
        return 1;
    }
    if (right_arrow.detect(0, 0, -1, 0, 0, 0) > 0) {
        next_proposal();
        return 1;
    }
    if (mouse.any_press(1)) {
        list_open = 0;
        return 0;
    }
    if (list_open && mouse.any_press(0) && !mouse.in_area(24, 144, 224, 336)) list_open = 0;
    return 0;
}
