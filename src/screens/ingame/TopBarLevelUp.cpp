// The customer-satisfaction widget under the top bar and its level-up box.
#include "core/text/TxtRes.h"
#include "core/values/Misc.h"
#include "firm/Firm.h"
#include "game/Game.h"
#include "game/tables/UnitConstants.h"
#include "screens/ingame/TopBar.h"
#include "screens/report/ReportLook.h"
#include "shell/input/Mouse.h"
#include "shell/window/DisplayMode.h"
#include "system/Sys.h"
#include "ui/Help.h"
#include "view/city/CityView.h"

namespace {

using report_look::rgba;

// A campaign scenario before the one that brings the satisfaction levels.
bool levels_absent() {
    return game.scenario != 0 && game.scenario < offer_escape_id;
}

}  // namespace

void TopBar::draw_satisfaction_level(uint8_t layer) {
    if (!is_visible() || levels_absent()) return;
    Firm* firm = city_view.get_firm();
    if (!firm) return;

    if (firm->can_raise_satisfaction_level()) {
        level_up_open = 1;
        level_up_ok_button.show();
        // Every level the points pay for; the levels end above 9.
        for (int n = 0; n <= Firm::RatingConstants::level_count && firm->can_raise_satisfaction_level(); ++n)
            firm->raise_satisfaction_level();
        level_up_ca_rating = firm->get_ca_rating();
        level_up_customers = firm->get_open_hours() * firm->get_demand() / 24.0f;
        if (SysGameHooks* hooks = sys.get_hooks()) hooks->play_music_event(level_up_music);
    }

    const int w = display_mode.width;
    TopBarCanvas& c = out();
    if (layer & 1) c.image(int16_t(w - 120), 65, "CUSTSAT");
    const Color white = rgba(255, 255, 255, 255);
    if (firm->is_max_satisfaction_level()) {
        if (layer & 4) c.text_centred(w - 78, 65, w - 20, 92, txt_basic.basic_topbar_5(), white);
        help.set_item(int16_t(w - 120), 65, int16_t(w - 16), 97, "MaxCSat");
        return;
    }
    if (layer & 4) {
        const char* text;
        if (level_up_open) {
            const int16_t left = Firm::get_level_points(firm->get_satisfaction_level() - 1);
            text = txt_basic.basic_topbar_1(left, left);
        } else {
            text =
                txt_basic.basic_topbar_1(firm->get_satisfaction_points(), firm->get_points_for_next_level());
        }
        c.text_centred(w - 78, 65, w - 20, 92, text, white);
    }
    help.set_item(int16_t(w - 120), 65, int16_t(w - 16), 97, "CustSat");
}

void TopBar::draw_satisfaction_box(uint8_t layer) {
    if (!level_up_open) return;
    if (!city_view.get_firm()) {
        level_up_open = 0;
        level_up_ok_button.hide();
        return;
    }
    const int16_t bx = int16_t((display_mode.width - box_width) / 2);
    const int16_t by = int16_t((display_mode.height - box_height) / 2);
    auto at = [](int16_t base, int d) { return int16_t(base + d); };
    TopBarCanvas& c = out();
    if (layer & 1) {
        c.nine_part(bx, by, at(bx, 400), at(by, 255), "top");
        c.image(bx, at(by, 256), "panel_10", -1, at(by, 281));
        c.image(at(bx, 16), at(by, 256), "panel_11", at(bx, 376), at(by, 281));
        c.image(at(bx, 377), at(by, 256), "panel_12", -1, at(by, 281));
        c.image(bx, at(by, 282), "panel_13");
        c.image(at(bx, 16), at(by, 282), "panel_14", at(bx, 376), -1);
        c.image(at(bx, 377), at(by, 282), "panel_15");
        c.nine_part(at(bx, 20), at(by, 30), at(bx, 140), at(by, 150), "bg");
        c.nine_part(at(bx, 230), at(by, 86), at(bx, 295), at(by, 111), "bg");
        c.image(at(bx, 15), at(by, 30), "smilefac");
    }
    if (layer & 4) {
        const Color black = rgba(0, 0, 0, 255), white = rgba(255, 255, 255, 255);
        c.text_box(bx + 145, by + 40, bx + 380, by + 60, txt_basic.basic_topbar_2(), black);
        c.text_box(bx + 145, by + 61, bx + 380, by + 81, txt_basic.basic_topbar_6(), black);
        c.text_box(bx + 230, by + 86, bx + 295, by + 111, Misc::format_number(100, 3), white);
        c.text_box(bx + 145, by + 116, bx + 380, by + 136, txt_basic.basic_topbar_7(), black);
        c.text_box(bx + 15, by + 151, bx + 380, by + 201, txt_basic.basic_topbar_3(level_up_ca_rating),
                   black);
        const int32_t customers =
            level_up_customers >= 0 && level_up_customers < 2.0e9f ? int32_t(level_up_customers) : 0;
        c.text_box(bx + 15, by + 202, bx + 380, by + 252, txt_basic.basic_topbar_4(customers), black);
    }
    level_up_ok_button.draw(layer);
}

int TopBar::detect_satisfaction_box() {
    if (!is_visible() || !level_up_open) return 0;
    if (level_up_ok_button.detect(0, 0, -1, 0, 0, 0)) {
        level_up_open = 0;
        level_up_ok_button.hide();
        return 1;
    }
    const int bx = (display_mode.width - box_width) / 2, by = (display_mode.height - box_height) / 2;
    const int32_t e = mouse.event_type;
    const bool mouse_event =
        e == int32_t(InputEventType::LeftPress) || e == int32_t(InputEventType::RightPress) ||
        e == int32_t(InputEventType::LeftRelease) || e == int32_t(InputEventType::RightRelease);
    return mouse.is_mouse_event && mouse_event && mouse.in_area(bx, by, bx + box_width, by + box_height) ? 1
                                                                                                         : 0;
}
