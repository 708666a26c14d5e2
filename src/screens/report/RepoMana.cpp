// The management page: its tabs and the policy tab (the name, the opening,
// closing and last-order hours, the customer share of the frame's scope).
#include <cstdio>
#include <cstring>
#include <string>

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

using report_look::black;
using report_look::rgba;
using report_look::white;

constexpr int16_t name_x1 = 104, name_y1 = 106, name_x2 = 280;

constexpr report_look::BarPlace spending_bar_places[2] = {{595, 112, 604, 336, 80, 112, 592, 336},
                                                          {595, 144, 604, 336, 80, 144, 592, 336}};

int draw_spending_bar(ScrollBar* bar, uint8_t layer) {
    if (!(layer & 1)) return 1;
    return list_bar_look::paint(*bar, report_management_panel.image_set);
}

}  // namespace

RepoMana::Hours RepoMana::step_hours(Hours h, int button, int32_t earliest, int32_t latest) {
    switch (button) {
        case 0:
            if (h.opening < 20) ++h.opening;
            if (h.closing < h.opening + 4) h.closing = h.opening + 4;
            if (h.closing > latest) h.closing = latest;
            h.last_order = h.closing - 1;
            break;
        case 1:
            if (h.opening > earliest) --h.opening;
            break;
        case 2:
            if (h.closing < latest) ++h.closing;
            h.last_order = h.closing - 1;
            break;
        case 3:
            if (h.closing > h.opening + 4) --h.closing;
            h.last_order = h.closing - 1;
            break;
        case 4:
            if (h.last_order < h.closing - 1) ++h.last_order;
            break;
        case 5:
            if (h.last_order > h.opening + 1) --h.last_order;
            break;
        default:
            break;
    }
    return h;
}

void RepoMana::hour_text(int32_t hour, char* out, size_t size) {
    std::snprintf(out, size, "%02d:00", int(hour >= 24 ? hour - 24 : hour));
}

std::vector<Firm*> RepoMana::scope_firms() {
    std::vector<Firm*> out;
    const Group* group = report_player_group();
    if (!group || group->get_firm_count() == 0) return out;
    switch (report_panel.scope) {
        case ReportScope::company:
            for (int n = 1; n <= group->get_firm_count(); ++n)
                if (Firm* f = group->get_firm(n)) out.push_back(f);
            break;
        case ReportScope::franchise:
            if (const Franchise* fr = franchise_array.get(report_panel.franchise_index))
                for (int n = 1; n <= fr->get_firm_count(); ++n)
                    if (Firm* f = fr->get_firm(n)) out.push_back(f);
            break;
        default:
            if (Firm* f = group->get_firm(report_panel.firm_index)) out.push_back(f);
            break;
    }
    return out;
}

bool RepoMana::blocked() const {
    return !is_visible() || (tutorial.get_lesson() != 0 && option_menu.is_visible());
}

void RepoMana::place_widgets() {
    const int x0 = Report::origin_x(), y0 = Report::origin_y();
    int16_t dx = 0, dy = 0;
    if (!placed.follow(x0, y0, dx, dy)) return;
    auto shift = [dx, dy](Button& b) {
        if (b.is_created()) b.move(dx, dy, -1, -1, 1);
    };
    for (Button& b : tab_buttons) shift(b);
    for (Button& b : hour_buttons) shift(b);
    for (Button& b : share_radios) shift(b);
    for (Button& b : loan_buttons) shift(b);
    shift(rename_button);
    for (Button& b : media_boxes) shift(b);
    for (int t = 0; t < 2; ++t) report_look::place_bar(spending_bars[t], spending_bar_places[t], x0, y0);
    for (SpendingPart& p : spending_parts) p.placed_position = -1;
    char kept[name_length + 1];
    std::snprintf(kept, sizeof kept, "%s", name_box.get_text());
    const bool focused = name_box.has_focus();
    name_box.init(int16_t(x0 + name_x1), int16_t(y0 + name_y1), int16_t(x0 + name_x2), kept, name_length,
                  &font_verdana, black, 0, 0, 0, TextBox::align_centre, 0);
    if (focused) name_box.set_focus();
}

int RepoMana::init() {
    image_set = &report_management_res;
    texture = nullptr;
    hide_time = 0;
    tab = policy_tab;
    hours = Hours{};
    seen_scope = -1;
    seen_firm_index = seen_franchise_index = 0;
    Panel::hide();
    placed = {0, 0};
    struct TabButton {
        const char *up, *down, *over, *disabled, *help;
    };
    const TabButton tabs[4] = {{"policyU", "policyD", "policyO", "policyDi", "RePolicy"},
                               {"trainU", "trainD", "trainO", "trainDi", "ReTrain"},
                               {"advertU", "advertD", "advertO", "advertDi", "ReAdvert"},
                               {"loanU", "loanD", "loanO", "loanDi", "ReLoan"}};
    for (int t = 0; t < 4; ++t) {
        tab_buttons[t].create(int16_t(184 + 48 * t), 24, image_set, tabs[t].up, tabs[t].down, tabs[t].over,
                              tabs[t].disabled, 0, 0, 0, 1, 1, 0, 0, 0);
        tab_buttons[t].set_help_key(tabs[t].help);
    }
    for (int i = 1; i <= 4; ++i)
        media_boxes[i - 1].create(int16_t(327 + 64 * i), 127, image_set, nullptr, "check", nullptr, nullptr,
                                  0, 1, 0, 1, 1, 0, 0, 0);
    for (VScrollBar& bar : spending_bars) {
        bar.init(0, 0, 9, 9, 2, draw_spending_bar, 0, 1, 1);
        bar.enable_wheel();
        bar.set_range(0, 1, 0);
    }
    for (SpendingPart& p : spending_parts) p = SpendingPart{};
    built_restaurant_count = -1;
    spending_total_rows = 0;
    struct LoanButton {
        int16_t x, y;
        const char *stem, *help;
    };
    const LoanButton loans[6] = {{288, 269, "plus", "BorrowP"}, {288, 286, "minor", "BorowM"},
                                 {304, 272, "ok", "okD"},       {288, 309, "plus", "RepayP"},
                                 {288, 326, "minor", "RepayM"}, {304, 312, "ok", "okD"}};
    for (int b = 0; b < 6; ++b) {
        const std::string stem = loans[b].stem;
        loan_buttons[b].create(loans[b].x, loans[b].y, image_set, (stem + "U").c_str(), (stem + "D").c_str(),
                               (stem + "O").c_str(), nullptr, 1, 0, 0, 1, 1, 0, 0, 0);
        loan_buttons[b].set_help_key(loans[b].help);
    }
    borrow_amount = repay_amount = 0;
    rename_button.create(312, 104, image_set, "renameU", "renameD", "renameO", nullptr, 1, 0, 0, 1, 1, 0, 0,
                         0);
    rename_button.set_help_key("ReMaRena");
    const char* help[6] = {"OpenHouP", "OpenHouM", "ClosHouP", "ClosHouM", "LastHouP", "LastHouM"};
    for (int b = 0; b < 6; ++b) {
        const bool plus = b % 2 == 0;
        hour_buttons[b].create(267, int16_t(136 + 40 * (b / 2) + (plus ? 0 : 16)), image_set,
                               plus ? "plusU" : "minorU", plus ? "plusD" : "minorD",
                               plus ? "plusO" : "minorO", nullptr, 1, 0, 0, 1, 1, 0, 0, 0);
        hour_buttons[b].set_help_key(help[b]);
    }
    for (int r = 0; r < 2; ++r) {
        share_radios[r].create(int16_t(300 + 50 * r), 270, image_set, "radioU", "radioD", "radioO", nullptr,
                               0, 0, 0, 1, 1, 0, 0, 0);
        share_radios[r].set_help_key("CustShar");
    }
    name_box.init(name_x1, name_y1, name_x2, "", name_length, &font_verdana, black, 0, 0, 0,
                  TextBox::align_centre, 0);
    place_widgets();
    return 1;
}

int RepoMana::deinit() {
    image_set = nullptr;
    release_texture();
    for (Button& b : tab_buttons) b.deinit();
    for (Button& b : hour_buttons) b.deinit();
    for (Button& b : share_radios) b.deinit();
    for (Button& b : loan_buttons) b.deinit();
    rename_button.deinit();
    name_box.deinit();
    for (Button& b : media_boxes) b.deinit();
    for (VScrollBar& bar : spending_bars) bar.deinit();
    for (SpendingPart& p : spending_parts) {
        for (auto& slot : p.slots)
            if (slot && slot->created)
                for (HScrollBar& s : slot->sliders) s.deinit();
        p = SpendingPart{};
    }
    built_restaurant_count = -1;
    placed = {};
    return 1;
}

void RepoMana::release_texture() {
    release(texture);
    images_loaded = 0;
}

void RepoMana::prepare() {
    player_group = report_player_group();
    if (!texture) texture = texture_array.get_texture("REPOMANA", Texture::kind_2d);
    seen_scope = -1;
}

void RepoMana::hide() {
    if (is_visible()) hide_time = sys.now;
    if (name_box.has_focus()) name_box.kill_focus();
    Panel::hide();
}

bool RepoMana::can_rename() const {
    if (report_panel.scope != ReportScope::restaurant) return false;
    const Group* group = report_player_group();
    const Firm* f = group ? group->get_firm(report_panel.firm_index) : nullptr;
    return f && f->get_franchise_id() == 0;
}

void RepoMana::process() {
    mark();
    player_group = report_player_group();
    if (release_due(is_shown(), hide_time)) release_texture();
    for (int t = 0; t < 4; ++t) t == tab ? tab_buttons[t].set_down() : tab_buttons[t].set_up();
    tab == training_tab ? spending_bars[0].enable() : spending_bars[0].disable();
    tab == advertising_tab ? spending_bars[1].enable() : spending_bars[1].disable();
    if (tab != advertising_tab)
        for (Button& b : media_boxes) b.disable();
    if (spending_restaurant_count() != built_restaurant_count || spending_entries_changed())
        rebuild_spending_rows();
    if (is_visible() && tab == policy_tab) {
        const Group* group = report_player_group();
        const Firm* f = report_panel.scope == ReportScope::restaurant && group
                            ? group->get_firm(report_panel.firm_index)
                            : nullptr;
        if (game.scenario != 0 && f && f->get_name_record() != 0)
            rename_button.disable();
        else
            rename_button.enable();
    }
}

bool RepoMana::selection_changed() const {
    return seen_scope != report_panel.scope || seen_firm_index != report_panel.firm_index ||
           seen_franchise_index != report_panel.franchise_index;
}

void RepoMana::refresh_policy() {
    const std::vector<Firm*> firms = scope_firms();
    if (!selection_changed() && !firms.empty()) return;
    if (firms.empty()) {
        hours = Hours{};
        name_box.set_text(txt_basic.basic_report_1());
    } else {
        const Firm* first = firms.front();
        hours.opening = int32_t(first->get_opening_time() / 60);
        hours.closing = int32_t(first->get_closing_time() / 60);
        hours.last_order = int32_t(first->get_last_order_time() / 60);
        const char* name = txt_basic.basic_report_1();
        if (report_panel.scope == ReportScope::franchise) {
            if (const Franchise* fr = franchise_array.get(report_panel.franchise_index))
                name = fr->get_name();
        } else if (report_panel.scope == ReportScope::restaurant) {
            name = first->get_name();
        }
        char kept[name_length + 1];
        std::snprintf(kept, sizeof kept, "%s", name);
        name_box.set_text(kept);
    }
    seen_scope = report_panel.scope;
    seen_firm_index = report_panel.firm_index;
    seen_franchise_index = report_panel.franchise_index;
}

void RepoMana::apply_policy() {
    const std::vector<Firm*> firms = scope_firms();
    if (firms.empty()) return;
    for (Firm* f : firms)
        f->set_times(float(hours.opening * 60), float(hours.closing * 60), float(hours.last_order * 60));
    char name[name_length + 1];
    std::snprintf(name, sizeof name, "%s", name_box.get_text());
    if (report_panel.scope == ReportScope::franchise) {
        if (Franchise* fr = franchise_array.get(report_panel.franchise_index)) fr->set_name(name);
    } else if (report_panel.scope == ReportScope::restaurant && can_rename()) {
        // Only a name the player could edit is written back.
        if (std::strcmp(firms.front()->get_name(), name) != 0) firms.front()->set_name(name);
    }
}

void RepoMana::set_customer_share(uint8_t share) {
    for (Firm* f : scope_firms()) {
        f->set_customer_share(share);
        f->update_environment_rating();
    }
}

int RepoMana::on_detect(uint8_t) {
    if (blocked()) return 0;
    place_widgets();
    if (tab_buttons[policy_tab].detect(0, 0, -1, 0, 0, 0) > 0) {
        tab = policy_tab;
        return 1;
    }
    for (int16_t t = training_tab; t <= advertising_tab; ++t)
        if (tab_buttons[t].detect(0, 0, -1, 0, 0, 0) > 0) {
            if (tab != t) {
                tab = t;
                rebuild_spending_rows();
                report_panel.list_open = 0;
            }
            return 1;
        }
    if (tab_buttons[loans_tab].detect(0, 0, -1, 0, 0, 0) > 0) {
        tab = loans_tab;
        report_panel.list_open = 0;
        return 1;
    }
    if (tab == policy_tab && detect_policy()) return 1;
    if (detect_spending()) return 1;
    if (tab == loans_tab && detect_loans()) return 1;
    if (detect_sliders(franchise_part)) return 1;
    return detect_sliders(restaurant_part);
}

int RepoMana::detect_policy() {
    if (name_box.has_focus()) {
        const bool right = mouse.event_type == int32_t(InputEventType::RightPress);
        const bool left_outside =
            mouse.event_type == int32_t(InputEventType::LeftPress) &&
            !(mouse.tracks[0].press_x >= name_box.x1 && mouse.tracks[0].press_x <= name_box.x2 &&
              mouse.tracks[0].press_y >= name_box.y1 && mouse.tracks[0].press_y <= name_box.y1 + 16);
        if (right || left_outside) {
            name_box.kill_focus();
            apply_policy();
            return 1;
        }
        if (const int32_t key = name_box.detect(0)) {
            if (key == 13) {
                name_box.kill_focus();
                apply_policy();
            }
            return 1;
        }
    }
    if (can_rename() && rename_button.enabled && rename_button.detect(0, 0, -1, 0, 0, 0) > 0) {
        name_box.set_focus();
        name_box.set_caret_from_x(int16_t(name_box.x2 + 1));
        return 1;
    }
    const int32_t earliest = int32_t(Firm::rating_constants.earliest_open / 60);
    const int32_t latest = int32_t(Firm::rating_constants.latest_close / 60);
    for (int b = 0; b < 6; ++b)
        if (hour_buttons[b].detect(0, 0, -1, 0, 0, 1) != 0) {
            hours = step_hours(hours, b, earliest, latest);
            apply_policy();
            return 1;
        }
    for (int r = 0; r < 2; ++r) {
        const bool was_up = !share_radios[r].is_down();
        if (share_radios[r].detect(0, 0, -1, 0, 0, 0) > 0) {
            if (was_up) {
                share_radios[r].set_down();
                share_radios[1 - r].set_up();
                set_customer_share(r == 0 ? 1 : 0);
            }
            return 1;
        }
    }
    return 0;
}

int RepoMana::on_draw(uint8_t layer) {
    if (blocked()) return 0;
    place_widgets();
    if (tab == policy_tab) {
        if ((layer & 1) && !(layer & 2)) draw_rename_and_hours(layer);
        if ((layer & 4) && !(layer & 1)) {
            refresh_policy();
            if (font_verdana.is_loaded()) draw_opening_hours();
        }
        if (layer & 2) name_box.draw(1, 1, layer);
    }
    if (tab == training_tab || tab == advertising_tab) {
        if ((layer & 1) && !(layer & 2)) tab == training_tab ? draw_training_tab() : draw_advertising();
        if ((layer & 4) && !(layer & 1)) {
            spending_total = update_spending();
            if (font_verdana.is_loaded()) draw_spending_texts();
        }
    }
    if (tab == loans_tab) {
        const int16_t x0 = int16_t(Report::origin_x()), y0 = int16_t(Report::origin_y());
        if (layer & 2)
            view_2d.draw_line(int16_t(x0 + 336), int16_t(y0 + 104), int16_t(x0 + 336), int16_t(y0 + 364),
                              white, white);
        if ((layer & 1) && !(layer & 2)) draw_loans_tab();
        if ((layer & 4) && !(layer & 1) && font_verdana.is_loaded()) draw_loans_texts();
    }
    for (Button& b : tab_buttons) b.draw(layer);
    return 1;
}

void RepoMana::draw_rename_and_hours(uint8_t layer) {
    const int16_t x0 = int16_t(Report::origin_x()), y0 = int16_t(Report::origin_y());
    view_2d.draw_image(int16_t(x0 + 88), int16_t(y0 + 104), "rename", image_set, white);
    for (int i = 0; i < 3; ++i)
        view_2d.draw_image(int16_t(x0 + 208), int16_t(y0 + 144 + 40 * i), "hour", image_set, white);
    if (can_rename()) rename_button.draw(layer);
    for (Button& b : hour_buttons) b.draw(layer);
    const std::vector<Firm*> firms = scope_firms();
    if (selection_changed() && !firms.empty()) {
        const bool shares = firms.front()->get_customer_share() != 0;
        shares ? share_radios[0].set_down() : share_radios[0].set_up();
        shares ? share_radios[1].set_up() : share_radios[1].set_down();
    }
    for (Button& b : share_radios) b.draw(layer);
}

void RepoMana::draw_opening_hours() {
    const int x0 = Report::origin_x(), y0 = Report::origin_y();
    Font& f = font_verdana;
    f.draw_text(x0 + 72, y0 + 74, txt_basic.basic_report_3(), black);
    f.draw_text(x0 + 80, y0 + 146, txt_basic.basic_report_4(), white);
    f.draw_text(x0 + 80, y0 + 186, txt_basic.basic_report_5(), white);
    f.draw_text(x0 + 80, y0 + 226, txt_basic.basic_report_6(), white);
    f.draw_text(x0 + 80, y0 + 270, txt_basic.basic_report_174(), white);
    f.draw_text(x0 + 275, y0 + 270, txt_basic.basic_report_167(), white);
    f.draw_text(x0 + 325, y0 + 270, txt_basic.basic_report_175(), white);
    name_box.draw(1, 1, 4);
    const int32_t shown[3] = {hours.opening, hours.closing, hours.last_order};
    for (int i = 0; i < 3; ++i) {
        char text[16];
        hour_text(shown[i], text, sizeof text);
        f.draw_text_centered(x0 + 208, y0 + 143 + 40 * i, x0 + 264, y0 + 158 + 40 * i, text, black);
    }
}
