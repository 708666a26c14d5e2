// What the upgrade screen draws: the frame, the upgrade page (detail box,
// rows, totals and star row) or the restaurant list, and the scroll bars.
#include <algorithm>
#include <string>

#include "city/City.h"
#include "city/CityArray.h"
#include "city/OccupierArray.h"
#include "core/data/GamePlayRes.h"
#include "core/text/TxtRes.h"
#include "core/values/Misc.h"
#include "engine/texture/Texture.h"
#include "engine/texture/TextureArray.h"
#include "firm/Firm.h"
#include "firm/FirmTables.h"
#include "game/Game.h"
#include "game/GameInterface.h"
#include "game/characters/CityRes.h"
#include "game/tables/GamePlayValue.h"
#include "screens/ListBarLook.h"
#include "screens/design/UgExtIn.h"
#include "screens/report/ReportLook.h"
#include "ui/Font.h"
#include "ui/Help.h"
#include "ui/ImageSet.h"
#include "ui/View2D.h"

namespace {

using report_look::black;
using report_look::white;

void put(int x, int y, const char* name) {
    view_2d.draw_image(int16_t(x), int16_t(y), name, &upgrade_exterior_panel_res, white);
}

const FirmUpgradeRecord* record_of(int n) {
    return n >= 1 && n <= firm_upgrade_item_res.count() ? firm_upgrade_item_res.get(n) : nullptr;
}

const char* cuisine_icon(uint8_t kind) {
    switch (kind) {
        case 0:
            return "isteak";
        case 1:
            return "ifrench";
        case 2:
            return "imusic";
        case 3:
            return "iseafood";
        case 4:
            return "iitalian";
        case 255:
            return "any";
        default:
            return nullptr;
    }
}

const char* city_name_of(const Firm& f) {
    const City* city = city_array.get(f.city_id);
    if (!city || city->city_res_id < 1 || city->city_res_id > city_res.count()) return "";
    return city_res.get(city->city_res_id)->display_name;
}

// The first visible row for a bar: its position, held to its last first row.
int first_shown(const VScrollBar& bar) {
    return std::max(1, std::min(bar.get_position(), bar.get_last_position())) - 1;
}

}  // namespace

int UgExtIn::draw_scroll_bar(ScrollBar* bar, uint8_t layer) {
    if (!(layer & 1)) return 1;
    return list_bar_look::paint(*bar, &upgrade_exterior_panel_res);
}

int UgExtIn::on_draw(uint8_t layer) {
    if (!image_set) return 0;
    if (!texture) texture = texture_array.get_texture("UGEXTIN", Texture::kind_2d);
    Firm* firm = nullptr;
    if (list_mode == 0) {
        build_rows();
        firm = built_firm();
        // A restaurant gone since the screen opened leaves the list to pick
        // another from, so that the screen never stands without input.
        if (!firm) list_mode = 1;
    }
    if (list_mode == 1) build_firm_rows();
    if (layer & 1) view_2d.draw_nine_part_frame(8, 32, 639, 439, "ugpanel", image_set, white);
    if (layer & 4) font_verdana.draw_text(21, 36, txt_basic.basic_extup_10(), white);
    if (firm && (layer & 4)) {
        font_verdana.draw_text(176, 56, firm->get_name(), black, 403);
        help.set_item_text(176, 56, 403, 72, firm->get_name(), "");
    }
    close_button.draw(layer);
    if (firm)
        draw_upgrade_page(layer, *firm);
    else
        draw_firm_list(layer);
    if (firm) confirm_button.draw(layer);
    cancel_button.set_help_key(firm ? "UgCancel" : "UgBack");
    list_button.set_help_key(firm ? "UgList" : "UgBack");
    if (firm) {
        list_button.draw(layer);
        cancel_button.draw(layer);
    }
    return 1;
}

void UgExtIn::draw_upgrade_page(uint8_t layer, Firm& firm) {
    draw_detail_box(layer);
    const bool franchised = firm.is_franchised();
    if (layer & 4) {
        if (franchised) {
            font_verdana.draw_text_wrapped(23, 391, 123, 417, txt_basic.basic_extup_1(), black);
            font_verdana.draw_text(143, 391, txt_basic.basic_extup_2(), black);
        } else {
            font_verdana.draw_text(23, 391, txt_basic.basic_extup_2(), black);
        }
        font_verdana.draw_text(498, 391, txt_basic.basic_extup_3(), black);
        font_verdana.draw_text(498, 405, Misc::format_number(total_cost, 2), white);
        const std::string now =
            std::string(txt_basic.basic_extup_7()) + " " + Misc::format_number(current_rating, 3);
        font_verdana.draw_text_right(478, 391, now.c_str(), black);
        const std::string then =
            std::string(txt_basic.basic_extup_8()) + " " + Misc::format_number(new_rating, 3);
        font_verdana.draw_text_right(478, 405, then.c_str(), black);
    }
    draw_upgrade_rows(layer);
    draw_star_row(layer, franchised);
    if (franchised) franchise_button.draw(layer);
    if (get_row_count() >= upgrade_rows_shown + 1) row_scroll_bar.draw(layer);
}

void UgExtIn::draw_detail_box(uint8_t layer) {
    const UpgradeRow* r =
        selected_row >= 1 && selected_row <= get_row_count() ? &rows[size_t(selected_row - 1)] : nullptr;
    const FirmUpgradeRecord* rec = r && r->state != row_offered ? record_of(r->upgrade) : nullptr;
    if (!rec) {
        clear_upgrade_preview();
        return;
    }
    if (layer & 1) {
        view_2d.draw_nine_part_frame(450, 85, 614, 249, "ipanel", image_set,
                                     report_look::rgba(0, 255, 255, 0));
        for (int i = 0; i < rec->stars; ++i) put(54 + 10 * i, 235, "starall");
        put(24, 84, "iupgrade");
        put(24, 230, "irating");
        put(24, 206, "iprice");
        put(160, 234, "mainten");
    }
    if (layer & 2) view_2d.draw_line(24, 108, 259, 108, white, white);
    if (layer & 4) {
        font_verdana.draw_text(54, 85, rec->name, white);
        font_verdana.draw_text(54, 211, Misc::format_float(rec->price, 2), white);
        if (rec->description) font_verdana.draw_text_wrapped(24, 112, 216, 200, rec->description, white);
        const int32_t upkeep = int32_t(firm_upgrade_item_res.get_maintenance_cost(rec->number));
        font_verdana.draw_text(184, 235, Misc::format_number(upkeep, 2), white);
    }
}

void UgExtIn::draw_upgrade_rows(uint8_t layer) {
    if ((layer & 4) && get_row_count() != 0) {
        font_verdana.draw_text(68, 262, txt_basic.basic_extup_4(), white);
        font_verdana.draw_text(379, 262, txt_basic.basic_extup_5(), white);
        font_verdana.draw_text(503, 262, txt_basic.basic_extup_6(), white);
    }
    const int first = first_shown(row_scroll_bar);
    const int last = std::min(first + upgrade_rows_shown, get_row_count());
    for (int i = first; i < last; ++i) {
        UpgradeRow& r = rows[size_t(i)];
        const FirmUpgradeRecord* rec = record_of(r.upgrade);
        const int y = upgrade_row_top + row_height * (i - first);
        r.button.move(row_x1, int16_t(y), row_x2, int16_t(y + row_height - 1), 0);
        r.button.draw(layer);
        if (!rec) continue;
        if (layer & 4) {
            font_verdana.draw_text(48, y + 3, rec->name, black);
            font_verdana.draw_text(364, y + 1, Misc::format_number(int32_t(rec->price), 2), black);
        }
        const char* title = txt_help3.help3_exhelp_11(rec->name);
        if (!r.button.enabled) {
            r.button.set_disabled_tooltip(title, txt_help3.help3_exhelp_14());
        } else if (r.state == row_owned) {
            r.button.set_tooltip(title, txt_help3.help3_exhelp_13());
        } else {
            r.button.set_tooltip(title, txt_help3.help3_exhelp_12(rec->name));
        }
        if (!(layer & 1)) continue;
        for (int j = 1; j <= rec->stars; ++j) put(474 + 10 * j, y, "starall");
        if (!r.button.enabled) {
            put(28, y + 4, "boxdg");
            put(24, y, "unavil");
        } else if (r.state == row_ticked) {
            put(24, y, "check");
        } else if (r.state == row_owned) {
            const int s = r.button.get_state();
            put(28, y + 4, s == Button::state_down ? "boxy" : s == Button::state_over ? "boxb" : "boxlg");
            put(24, y, "exist");
        }
    }
}

void UgExtIn::draw_star_row(uint8_t layer, bool franchised) {
    if (layer & 1) {
        int x = franchised ? 153 : 128;
        const int y = franchised ? 405 : 391;
        for (int i = 0; i < full_stars(built_stars); ++i, x += 10) put(x, y, "starall");
        if (half_star(built_stars)) put(x, y, "starhalf");
        if (get_row_count() != 0) {
            put(38, 258, "iupgrade");
            put(473, 258, "irating");
            put(349, 258, "iprice");
        }
    }
    if (layer & 2) view_2d.draw_line(22, 255, 615, 255, white, white);
}

void UgExtIn::draw_firm_list(uint8_t layer) {
    if (layer & 1) view_2d.draw_nine_part_frame(24, 96, 603, 115, "barover", image_set, white);
    if (layer & 4) {
        font_verdana.draw_text(28, 99, txt_basic.basic_extup_11(), white);
        font_verdana.draw_text_centered(274, 96, 406, 114, txt_basic.basic_extup_12(), white);
        font_verdana.draw_text_centered(406, 96, 488, 114, txt_basic.basic_extup_13(), white);
        font_verdana.draw_text_centered(488, 96, 604, 114, txt_basic.basic_extup_14(), white);
    }
    // A missing value overrides nothing.
    const int five_star =
        game_play_res.find_key("FIRMRATI", "5STAR") ? game_play_value::integer("FIRMRATI", "5STAR") : -1;
    const int first = first_shown(firm_scroll_bar);
    const int last = std::min(first + firm_rows_shown, get_firm_row_count());
    for (int i = first; i < last; ++i) {
        FirmRow& r = firm_rows[size_t(i)];
        const int y = firm_row_top + row_height * (i - first);
        r.button.move(row_x1, int16_t(y), row_x2, int16_t(y + row_height - 1), 0);
        r.button.draw(layer);
        const Firm* f = occupier_array.get_firm(r.occupier);
        if (!f) continue;
        if (layer & 4) {
            font_verdana.draw_text(28, y + 3, f->get_name(), black);
            font_verdana.draw_text_centered(274, y, 406, y + 19, city_name_of(*f), black);
        }
        if (!(layer & 1)) continue;
        uint8_t half = 0;
        float s = rating_to_stars(float(f->get_rating()), &half);
        if (five_star >= 0 && five_star <= 5) s = float(five_star);
        for (int k = 0; k < int(s); ++k) put(518 + 10 * k, y + 2, "starall");
        if (half) put(518 + 10 * int(s), y + 2, "starhalf");
        if (const char* icon = cuisine_icon(f->get_restaurant_kind())) put(434, y, icon);
    }
    if (get_firm_row_count() >= firm_rows_shown + 1) firm_scroll_bar.draw(layer);
}
