#include "screens/ingame/CloseIn.h"

#include <cstring>
#include <string>

#include "city/City.h"
#include "city/CityArray.h"
#include "city/OccupierArray.h"
#include "core/text/TxtRes.h"
#include "engine/texture/Texture.h"
#include "engine/texture/TextureArray.h"
#include "firm/Firm.h"
#include "firm/money/Franchise.h"
#include "firm/money/GroupArray.h"
#include "game/GameInterface.h"
#include "game/calendar/MessageSys.h"
#include "game/characters/CityRes.h"
#include "screens/design/Design.h"
#include "screens/report/ReportLook.h"
#include "shell/input/Mouse.h"
#include "shell/window/DisplayMode.h"
#include "system/Sys.h"
#include "ui/Font.h"
#include "ui/ImageSet.h"
#include "ui/View2D.h"
#include "view/city/CityView.h"

namespace {

constexpr int closure_message = 2;

using report_look::rgba;

const Color white = rgba(255, 255, 255, 255);
const Color black = rgba(0, 0, 0, 255);
const Color grey = rgba(128, 128, 128, 255);

bool older_than(uint32_t now, uint32_t stamp, uint32_t ms) {
    return stamp != 0 && now - stamp > ms;
}

Group* player_company() {
    return group_array.get(1);
}

}  // namespace

CloseIn::~CloseIn() {
    popup.deinit();
}

const char* CloseIn::picture_code(int type) {
    static const char* const codes[5] = {"ST", "FR", "MU", "SE", "IT"};
    return codes[type >= 0 && type <= 4 ? type : 0];
}

int CloseIn::ordinal_of(int n) {
    return n >= 10 && n <= 19 ? 4 : n % 10;
}

int CloseIn::company_position(const Firm* firm) {
    const Group* g = player_company();
    if (!g) return 1;
    for (int n = 1; n <= g->get_firm_count(); ++n)
        if (firm && g->get_firm_id(n) == firm->id) return n;
    return g->get_firm_count() + 1;
}

const Color& CloseIn::get_line_colour(int line) const {
    return line_colours[size_t(line >= 1 && line <= 4 ? line - 1 : 0)];
}

int CloseIn::init() {
    x1 = 8;
    y1 = 32;
    x2 = 246;
    y2 = 190;
    width = 239;
    height = 159;
    image_set = &close_panel_res;
    arrow_line = line_offsets[0];
    arrow_shift = 0;
    close_sign = open_sign = reopen_sign = closing = 0;
    mode = 0;
    texture = nullptr;
    blink_stamp = animation_stamp = 0;
    hide_time = 0;
    line_colours.fill(black);
    popup.init(int16_t((display_mode.width - 200) / 2), int16_t((display_mode.height - 200) / 2), 200, 200, 1,
               &font_verdana, 1, 200);
    popup.close();
    return 1;
}

int CloseIn::deinit() {
    image_set = nullptr;
    popup.deinit();
    release_texture();
    return 1;
}

void CloseIn::release_texture() {
    release(texture);
    images_loaded = 0;
}

void CloseIn::show(int new_mode) {
    if (!texture) texture = texture_array.get_texture("CLOSEIN", Texture::kind_2d);
    mode = uint8_t(new_mode >= 0 && new_mode <= 2 ? new_mode : 0);
    // The view's close-all hides this box first: every show starts clean.
    city_view.close_interfaces(true, true, false);
    if (mode != mode_close_menu) animation_stamp = sys.now;
    Screen::show();
}

void CloseIn::hide() {
    hide_time = sys.now;
    blink_stamp = sys.now;
    animation_stamp = 0;
    close_sign = open_sign = reopen_sign = closing = 0;
    popup.close();
    arrow_line = line_offsets[0];
    Panel::hide();
}

void CloseIn::process() {
    mark();
    const uint32_t now = sys.now;
    if (!is_visible()) {
        if (release_due(is_shown(), hide_time)) release_texture();
        return;
    }
    if (mode == mode_close_menu) {
        if (!closing) {
            const Firm* firm = city_view.get_firm();
            const bool closable = !firm || occupier_array.check_firm_closable(firm->id);
            for (int line = 1; line <= 4; ++line) {
                int16_t bx1, by1, bx2, by2;
                line_box(line, bx1, by1, bx2, by2);
                const bool over = mouse.in_area(bx1, by1, bx2, by2) != 0;
                if ((line == 2 || line == 3) && !closable) {
                    // The lines are not offered: the arrow holds still over them.
                    if (over) return;
                    continue;
                }
                line_colours[size_t(line - 1)] = over ? white : black;
                if (over) arrow_line = line_offsets[line - 1];
            }
        } else {
            line_colours.fill(grey);
        }
        if (now - blink_stamp > blink_ms) {
            arrow_shift = arrow_shift ? 0 : 5;
            blink_stamp = now;
        }
        if (animation_stamp) {
            if (older_than(now, animation_stamp, sign_delay_ms)) close_sign = 1;
            if (older_than(now, animation_stamp, shut_down_ms)) hide();
        }
    } else if (mode == mode_opening) {
        if (older_than(now, animation_stamp, sign_delay_ms)) open_sign = 1;
        if (older_than(now, animation_stamp, opening_ms)) hide();
    } else {
        if (older_than(now, animation_stamp, sign_delay_ms)) reopen_sign = 1;
        if (older_than(now, animation_stamp, reopening_ms)) hide();
    }
}

const char* CloseIn::key_text() const {
    const Firm* firm = city_view.get_firm();
    const char* name = firm ? firm->get_name() : "";
    if (mode == mode_opening) return txt_botbar.botbar_botbar_10(name);
    if (mode == mode_reopening) return txt_botbar.botbar_botbar_9(name);
    return txt_botbar.botbar_botbar_3();
}

void CloseIn::place_box() {
    const int w = font_verdana.get_text_width(key_text());
    x1 = int16_t((display_mode.width - w - frame_extra_width) / 2);
    x2 = int16_t(x1 + w + frame_extra_width);
    y1 = int16_t((display_mode.height - box_height) / 2);
    y2 = int16_t(y1 + box_height);
    width = int16_t(x2 - x1 + 1);
    height = int16_t(y2 - y1 + 1);
}

const char* CloseIn::line_text(int line) const {
    switch (line) {
        case 1:
            return txt_botbar.botbar_botbar_1();
        case 2:
            return txt_botbar.botbar_botbar_2();
        case 3:
            return txt_botbar.botbar_botbar_3();
        default:
            return txt_botbar.botbar_botbar_4();
    }
}

bool CloseIn::line_box(int line, int16_t& bx1, int16_t& by1, int16_t& bx2, int16_t& by2) const {
    const int16_t offset = line_offsets[line - 1];
    bx1 = int16_t(x1 + 150);
    bx2 = int16_t(bx1 + font_verdana.get_text_width(line_text(line)));
    by1 = int16_t(y1 + offset);
    by2 = int16_t(y1 + offset + 20);
    return true;
}

void CloseIn::draw_frame() {
    const ImageSet* s = image_set;
    view_2d.draw_image(x1, y1, "TL", s, white);
    view_2d.draw_image(int16_t(x2 - 24), y1, "TR", s, white);
    view_2d.draw_image(x1, int16_t(y2 - 31), "BL", s, white);
    view_2d.draw_image(int16_t(x2 - 24), int16_t(y2 - 31), "BR", s, white);
    view_2d.draw_image(int16_t(x1 + 16), y1, "T", s, white, 0, 0, 0, -1, -1, -1, -1, 0, int16_t(x2 - 25), -1);
    view_2d.draw_image(int16_t(x1 + 16), int16_t(y2 - 31), "B", s, white, 0, 0, 0, -1, -1, -1, -1, 0,
                       int16_t(x2 - 25), -1);
    view_2d.draw_image(x1, int16_t(y1 + 16), "L", s, white, 0, 0, 0, -1, -1, -1, -1, 0, -1, int16_t(y2 - 32));
    view_2d.draw_image(int16_t(x2 - 24), int16_t(y1 + 16), "R", s, white, 0, 0, 0, -1, -1, -1, -1, 0, -1,
                       int16_t(y2 - 32));
    view_2d.draw_image(int16_t(x1 + 16), int16_t(y1 + 16), "1PX", s, white, 0, 0, 0, -1, -1, -1, -1, 0,
                       int16_t(x2 - 25), int16_t(y2 - 32));
}

void CloseIn::draw_picture(const char* suffix) {
    const Firm* firm = city_view.get_firm();
    const std::string name = std::string(picture_code(firm ? firm->get_restaurant_kind() : 0)) + suffix;
    view_2d.draw_image(int16_t(x1 + 16), int16_t(y1 + 16), name.c_str(), image_set, white);
}

int CloseIn::on_draw(uint8_t layer) {
    if (!image_set) return 0;
    if (layer & 1) place_box();
    if (mode == mode_close_menu)
        draw_close_menu(layer);
    else if (mode == mode_opening)
        draw_opening(layer);
    else
        draw_reopening(layer);
    return 1;
}

void CloseIn::draw_close_menu(uint8_t layer) {
    if (popup.is_open()) {
        popup.draw(layer);
        return;
    }
    const uint32_t now = sys.now;
    if (layer & 1) {
        draw_frame();
        if (!closing)
            view_2d.draw_image(int16_t(x1 + 122 + arrow_shift), int16_t(y1 + arrow_line), "arrow", image_set,
                               white);
        draw_picture(older_than(now, animation_stamp, sign_delay_ms) ? "C" : "O");
        if (close_sign) view_2d.draw_image(int16_t(x1 + 16), int16_t(y1 + 16), "close", image_set, white);
    }
    if (layer & 4) {
        const Firm* firm = city_view.get_firm();
        const bool closable = firm && occupier_array.check_firm_closable(firm->id);
        for (int line = 1; line <= 4; ++line) {
            if ((line == 2 || line == 3) && !closable) continue;
            int16_t bx1, by1, bx2, by2;
            line_box(line, bx1, by1, bx2, by2);
            font_verdana.draw_text_centered(bx1, by1, bx2, by2, line_text(line), get_line_colour(line));
        }
    }
}

void CloseIn::draw_opening(uint8_t layer) {
    if (layer & 1) {
        draw_frame();
        draw_picture("");
        if (open_sign) view_2d.draw_image(int16_t(x1 + 16), int16_t(y1 + 16), "open", image_set, white);
    }
    if (layer & 4) {
        const Firm* firm = city_view.get_firm();
        const char* title = txt_botbar.botbar_botbar_10(firm ? firm->get_name() : "");
        const int16_t bx = int16_t(x1 + 150);
        font_verdana.draw_text_centered(bx, y1 + 43, bx + font_verdana.get_text_width(title), y1 + 63, title,
                                        black);
        const int n = company_position(firm);
        const char* place = txt_botbar.botbar_botbar_11(n, ordinal_of(n));
        font_verdana.draw_text_centered(bx, y1 + 68, bx + font_verdana.get_text_width(place), y1 + 88, place,
                                        black);
    }
}

void CloseIn::draw_reopening(uint8_t layer) {
    if (layer & 1) {
        draw_frame();
        draw_picture(older_than(sys.now, animation_stamp, sign_delay_ms) ? "O" : "C");
        if (reopen_sign) view_2d.draw_image(int16_t(x1 + 16), int16_t(y1 + 16), "reopen", image_set, white);
    }
    if (layer & 4) {
        const Firm* firm = city_view.get_firm();
        const char* text = txt_botbar.botbar_botbar_9(firm ? firm->get_name() : "");
        const int16_t bx = int16_t(x1 + 150);
        font_verdana.draw_text_centered(bx, y1 - 2, bx + font_verdana.get_text_width(text), y2 - 2, text,
                                        black);
    }
}

// ---- Input ----

int CloseIn::on_detect(uint8_t) {
    if (mode != mode_close_menu) return 0;
    return detect_menu();
}

int CloseIn::detect_menu() {
    if (popup.is_open()) {
        const int answer = popup.detect();
        if (answer == PopUpWin::ok_clicked) {
            close_for_good();
        } else if (answer == PopUpWin::cancel_clicked) {
            popup.close();
            show(mode_close_menu);
        }
        return 1;
    }
    Firm* firm = city_view.get_firm();
    if (!firm || closing) return 0;
    const bool closable = occupier_array.check_firm_closable(firm->id);
    for (int line = 1; line <= 4; ++line) {
        int16_t bx1, by1, bx2, by2;
        line_box(line, bx1, by1, bx2, by2);
        if (!mouse.single_click(bx1, by1, bx2, by2, 0)) continue;
        switch (line) {
            case 1:
                firm->set_open_state(0);
                animation_stamp = sys.now;
                closing = 1;
                line_colours.fill(grey);
                if (SysGameHooks* hooks = sys.get_hooks()) hooks->play_music_event(music_shut_down);
                return 1;
            case 2:
                if (!closable) return 0;
                popup.set_message(txt_botbar.botbar_botbar_7(int32_t(firm->get_land_price())));
                popup.open();
                return 1;
            case 3:
                if (!closable) return 0;
                hide();
                rebuild_restaurant();
                return 1;
            default:
                hide();
                return 1;
        }
    }
    return 0;
}

void CloseIn::close_for_good() {
    popup.close();
    Firm* firm = city_view.get_firm();
    if (!firm) {
        hide();
        return;
    }
    const float cost = firm->get_build_cost(int16_t(firm->get_floor_count()), int8_t(firm->get_site_size_x()),
                                            int8_t(firm->get_site_size_y() - 1), 0);
    Group* owner = group_array.get(firm->get_group_id());
    if (owner && owner->as_player_group()) owner->add_expense(8, cost, 0);
    if (Franchise* franchise = firm->get_franchise()) franchise->add_expense(8, cost, 0);
    Group* player = player_company();
    if (player) player->transfer_between_accounts(0, 3, firm->get_land_price(), 0);

    city_view.set_city(city_view.city_id);
    city_view.release_camera_follow(false);

    // Names reach the message only as its arguments.
    const std::string company = player ? player->get_name() : "";
    const std::string restaurant = firm->get_name();
    std::string city_name;
    if (const City* city = city_array.get(firm->city_id);
        city && city->city_res_id >= 1 && city->city_res_id <= city_res.count()) {
        const CityRecord* r = city_res.get(city->city_res_id);
        city_name.assign(r->display_name, strnlen(r->display_name, sizeof r->display_name));
    }
    message_sys.post_message(closure_message, company.c_str(), restaurant.c_str(), city_name.c_str());

    const int16_t plot = occupier_array.close_firm(firm->id);
    if (plot) city_view.camera_go_to_occupier(plot, false, false);
    hide();
}

void CloseIn::rebuild_restaurant() {
    const Firm* firm = city_view.get_firm();
    int others = 0;
    if (const City* city = city_view.get_city())
        for (int n = 1; n <= city->get_firm_count(); ++n)
            if (const Firm* f = city->get_firm(n); f && f != firm && f->get_group_id() == 1) ++others;
    BuilIpIn& ip = building_resturant_independent_panel;
    if (others)
        ip.enable_tabs();
    else
        ip.disable_tabs();
    ip.rebuild_restaurant_id = building_resturant_rename_panel.rebuild_restaurant_id = firm ? firm->id : 0;
    city_view.close_interfaces(false, true, false);
    if (firm) {
        city_view.set_city(firm->city_id);
        city_view.camera_go_to_occupier(firm->id, false, false);
        city_view.release_camera_follow(false);
    }
    ip.show();
    ip.rebuild_flag = 1;
    building_resturant_building_detail_panel.set_site_kind(BuilBdIn::site_building);
    ip.refresh_from_place();
}
