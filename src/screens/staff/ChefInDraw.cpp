// The staff screen's drawing: the selections kept valid, the frame, the
// controls' enabling, the detail rows and the pages' contents.
#include <algorithm>
#include <cstdio>

#include "city/City.h"
#include "core/text/TxtRes.h"
#include "core/values/Date.h"
#include "core/values/Misc.h"
#include "firm/Firm.h"
#include "firm/money/Group.h"
#include "firm/money/GroupArray.h"
#include "game/Game.h"
#include "game/GameInterface.h"
#include "game/Tutorial.h"
#include "game/calendar/GameClock.h"
#include "game/characters/StaffRes.h"
#include "screens/frontend/OpMenu.h"
#include "screens/staff/ChefIn.h"
#include "ui/Font.h"
#include "ui/Help.h"
#include "ui/View2D.h"
#include "unit/Unit.h"
#include "unit/UnitRes.h"
#include "unit/people/UnitChef.h"
#include "unit/people/UnitStaff.h"
#include "view/city/CityView.h"

namespace {

Color white() {
    return Color().set(255, 255, 255, 255);
}

void set_enabled(Button& b, bool on) {
    if (on)
        b.enable();
    else
        b.disable();
}

const char* kind_name(int kind) {
    return kind >= 1 && kind <= unit_res.count() ? unit_res.get_name(kind) : "";
}

const StaffRecord* record_of(int n) {
    return n >= 1 && n <= staff_res.get_record_count() ? staff_res.get_staff_info(n) : nullptr;
}

}  // namespace

bool ChefIn::duty_radios_shown() const {
    if (person_kind != kind_staff || page != page_status) return false;
    Unit* u = staff_unit();
    if (!u) return false;
    if (u->type == StaffRes::porter) return true;
    const Firm* f = shown_firm();
    return (u->type == StaffRes::captain || u->type == StaffRes::waiter) && game.scenario != 1 && f &&
           f->get_floor_count() > 1;
}

void ChefIn::draw_layers(uint8_t layer) {
    if (!shown) return;
    if (tutorial.get_lesson() != 0 && option_menu.is_visible()) return;
    // The company may have gone since the last frame (a new game).
    Group* g = group_array.get(1);
    player_company = g && g->as_player_group() ? g : nullptr;
    Firm* firm = shown_firm();
    if (person_kind != kind_list) help.set_item(24, 128, 80, 208, camera_follows ? "ChInPoFN" : "ChInPoFo");
    current_firm_pos = 1;
    if (player_company) {
        current_firm_pos = int16_t(player_company->get_firm_count() + 1);
        for (int n = 1; n <= player_company->get_firm_count(); ++n)
            if (firm && player_company->get_firm(n) == firm) {
                current_firm_pos = int16_t(n);
                break;
            }
    }
    if (firm && !chef_picked) {
        selected_chef = 0;
        for (int n = 1; n <= firm->get_staff_count(); ++n) {
            Unit* u = firm->get_staff(n);
            if (!u || u->type != 2 || (u->control_flags & Unit::flag_hidden_staff)) continue;
            selected_chef = int16_t(u->unit_number);
            selected_chef_pos = int16_t(n);
            chef_picked = 1;
            break;
        }
    }
    if (firm && !staff_picked) {
        selected_staff = 0;
        for (int n = 1; n <= firm->get_staff_count(); ++n) {
            Unit* u = firm->get_staff(n);
            if (!u || u->type < 4 || u->type > 11 || (u->control_flags & Unit::flag_hidden_staff)) continue;
            selected_staff = int16_t(u->unit_number);
            selected_staff_pos = int16_t(n);
            staff_picked = 1;
            break;
        }
    }
    select_first_candidates();
    release_salary_steps();

    if (layer & 2) {
        if (person_kind == kind_list)
            view_2d.draw_line(24, 104, 192, 104, white(), white());
        else
            view_2d.draw_line(88, 144, 188, 144, white(), white());
    }
    if (layer & 1) draw_frame_and_controls();
    if (layer & 4) draw_details_text();
}

void ChefIn::draw_frame_and_controls() {
    const Color w = white();
    const ImageSet* s = chef_set;
    Firm* firm = shown_firm();
    view_2d.draw_image(8, 32, "panelTp", s, w);
    view_2d.draw_image(8, 344, "panelCt", s, w, 0, 0, 0, -1, -1, -1, -1, 0, 214, int16_t(list_bottom - 1));
    view_2d.draw_image(8, list_bottom, "panelBt", s, w);
    view_2d.draw_image(24, 80, "NAMEDISP", s, w);
    set_page_buttons();

    const bool chef_view = person_kind == kind_chef;
    if (person_kind != kind_list) {
        view_2d.draw_image(24, 104, "NAMEDISP", s, w);
        view_2d.draw_image(24, 232, "LINE", s, w);
        for (Button* b : {&chef_tab, &staff_tab, &hire_button, &switch_button}) b->enable();
        const int kind = chef_view ? kind_chef : kind_staff;
        const int members = count_members(kind);
        const bool browse = page == page_hire
                                ? count_candidates(kind, false) > 1 && count_candidates(kind, true) > 1
                                : members > 1;
        set_enabled(prev_chef, browse);
        set_enabled(next_chef, browse);
        if (browse) {
            prev_chef.draw(1);
            next_chef.draw(1);
        }
        const bool actions = members > 0 && page != page_hire;
        set_enabled(fire_button, actions);
        set_enabled(raise_button, actions);
        set_enabled(transfer_button, actions);
        fire_button.set_disabled_help_key(page == page_hire ? "FireDisH" : "FireDisN");
        raise_button.set_disabled_help_key(page == page_hire ? "RaisDisH" : "RaisDisN");
        transfer_button.set_disabled_help_key(page == page_hire ? "TranDisH" : "TranDisN");
        for (Button* b : {&skill_page, &invent_page, &status_page}) b->disable();
        if (chef_view && page != page_hire) {
            Button& b = page == page_inventory ? invent_page : page == page_dishes ? status_page : skill_page;
            b.enable();
            b.draw(1);
        }
    } else {
        prev_chef.disable();
        next_chef.disable();
        for (Button* b : {&skill_page, &invent_page, &status_page}) b->disable();
        staff_scroll.draw(1);
        draw_staff_list();
        fire_button.disable();
        raise_button.disable();
        transfer_button.disable();
        fire_button.set_disabled_help_key("FireDisL");
        raise_button.set_disabled_help_key("RaisDisL");
        transfer_button.set_disabled_help_key("TranDisL");
        switch_button.disable();
        if (firm) {
            chef_tab.set_up();
            staff_tab.set_up();
            set_enabled(chef_tab, selected_chef != 0);
            set_enabled(staff_tab, selected_staff != 0);
        } else {
            chef_tab.disable();
            staff_tab.disable();
        }
    }
    City* city = city_view.get_city();
    const bool several = city && city->get_firm_count() > 1;
    set_enabled(prev_rest, several);
    set_enabled(next_rest, several);
    if (several) {
        prev_rest.draw(1);
        next_rest.draw(1);
    }
    for (Button* b : {&chef_tab, &staff_tab, &close_button, &switch_button, &hire_button, &fire_button,
                      &raise_button, &transfer_button})
        b->draw(1);

    filter_all.disable();
    filter_menu.disable();
    if (chef_view && page == page_status) {
        Button& b = recipe_filter == 2 ? filter_menu : filter_all;
        b.enable();
        b.draw(1);
    } else if (chef_view && page == page_hire) {
        filter_all.draw(1);
    }
    if (duty_radios_shown()) {
        const bool porter = staff_unit()->type == StaffRes::porter;
        static constexpr const char* waiter_keys[3] = {"AssnAuto", "AssnFirs", "AssnSeco"};
        static constexpr const char* porter_keys[3] = {"TAssAuto", "TAssWash", "TAssDumb"};
        const int duty = get_duty(staff_unit());
        for (int i = 0; i < 3; ++i) {
            radios[i].set_help_key(porter ? porter_keys[i] : waiter_keys[i]);
            radios[i].enable();
            if ((duty == 1 && i == 1) || (duty == 2 && i == 2) || (duty != 1 && duty != 2 && i == 0))
                radios[i].set_down();
            else
                radios[i].set_up();
            radios[i].draw(1);
        }
    } else {
        for (Button& b : radios) b.disable();
    }

    if (chef_view && page == page_hire) draw_hire_list();
    if (chef_view && page == page_inventory) draw_inventory();
    if (chef_view && page == page_dishes) draw_chef_status();
    if (person_kind == kind_staff && page == page_hire) draw_hire_list();
    if (person_kind == kind_staff) draw_grade_bar();

    if (person_kind != kind_list) view_2d.draw_image(24, 128, "CHEFDISP", s, w);

    if (page == page_hire && person_kind != kind_list) {
        const bool has = chef_view ? !no_chef_candidate : !no_staff_candidate;
        const int16_t y = chef_view ? 211 : 239;
        hire_yes.move(119, y, -1, -1, 0);
        hire_no.move(143, y, -1, -1, 0);
        set_enabled(hire_yes, has);
        set_enabled(hire_no, has);
        hire_yes.draw(1);
        hire_no.draw(1);
        if (chef_view && has) {
            if (const StaffRecord* rec = record_of(selected_chef_candidate)) {
                view_2d.draw_image(24, 239, "CSKPANEL", s, w);
                static constexpr int16_t rows[3] = {269, 285, 301};
                static constexpr int16_t cols[4] = {52, 80, 108, 136};
                for (int i = 0; i < 3; ++i)
                    for (int j = 0; j < 4; ++j) {
                        const float v = staff_res.get_category_skill(*rec, 3 - i, j + 2) / 100.0f;
                        const int16_t x2w = int16_t(cols[j] + 20 * v);
                        if (x2w > cols[j])
                            view_2d.draw_image(cols[j], rows[i], "CSKBARFU", s, w, 0, 0, 0, -1, -1, -1, -1, 0,
                                               x2w, int16_t(rows[i] + 6));
                    }
                view_2d.draw_image(24, 320, "LINE", s, w);
            }
        }
    } else {
        hire_yes.disable();
        hire_no.disable();
    }
    if (page == page_fire && person_kind != kind_list) {
        Unit* u = chef_view ? chef_unit() : staff_unit();
        const bool special = chef_view && u && u->as_chef()->is_special_chef();
        set_enabled(fire_yes, !special);
        set_enabled(fire_no, !special);
        if (!special) {
            fire_yes.draw(1);
            fire_no.draw(1);
        }
    }
    if (page == page_salary && person_kind != kind_list) {
        view_2d.draw_image(24, 279, "RAISE_T", s, w);
        for (Button* b : {&raise_yes, &raise_no, &salary_up, &salary_down}) b->draw(1);
    }
    if (page == page_transfer && person_kind != kind_list) {
        const bool several_own = player_company && player_company->get_firm_count() > 1;
        set_enabled(transfer_yes, several_own);
        set_enabled(transfer_no, several_own);
        if (several_own) {
            transfer_yes.draw(1);
            transfer_no.draw(1);
            if (!restaurant_tree_valid) build_transfer_tree();
            draw_transfer_tree();
        }
    }
    if (chef_view && (page == page_status || page == page_hire)) draw_course_lists();
}

float ChefIn::grade_shown() const {
    if (page == page_hire) {
        const StaffRecord* rec = no_staff_candidate ? nullptr : record_of(selected_staff_candidate);
        return rec ? float(rec->skill) : 0.0f;
    }
    Unit* u = staff_unit();
    return u ? u->as_staff()->get_skill() : 0.0f;
}

void ChefIn::draw_grade_bar() {
    const float s = std::clamp(grade_shown(), 0.0f, 100.0f) / 100.0f;
    view_2d.draw_image(24, 220, "JSBAR_EM", chef_set, white());
    const int16_t x2 = int16_t(25 + 102 * s);
    if (x2 > 25)
        view_2d.draw_image(25, 220, "BAR_FULL", chef_set, white(), 0, 0, 0, -1, -1, -1, -1, 0, x2, 228);
    help.set_item_text(25, 220, 127, 228, txt_help.help_chefin_2(), txt_help.help_chefin_1(int32_t(s * 100)));
}

void ChefIn::draw_details_text() {
    Font& f = font_verdana;
    const Color w = white();
    Firm* firm = shown_firm();
    if (firm) f.draw_text_centered(42, 80, 174, 96, firm->get_name(), w);
    const bool chef_view = person_kind == kind_chef, hire = page == page_hire;
    const char* title = person_kind == kind_list ? txt_chefin.chefin_chefin_37()
                        : chef_view ? (hire ? txt_chefin.chefin_chefin_35() : txt_chefin.chefin_chefin_36())
                        : hire      ? txt_chefin.chefin_chefin_38()
                                    : txt_chefin.chefin_chefin_39();
    f.draw_text(24, 36, title, w);
    if (person_kind == kind_list) {
        draw_staff_list_text();
        return;
    }
    if (chef_view && !hire) {
        const Button& b = page == page_inventory ? invent_page
                          : page == page_dishes  ? status_page
                                                 : skill_page;
        const char* label = page == page_inventory ? txt_chefin.chefin_chefin_59()
                            : page == page_dishes  ? txt_chefin.chefin_chefin_60()
                                                   : txt_chefin.chefin_chefin_61();
        f.draw_text_centered(b.x1, b.y1, b.x2 - 5, b.y2 - 3, label, w);
    }
    if (chef_view && (page == page_status || hire)) {
        f.draw_text(24, 236, txt_chefin.chefin_chefin_63(), w);
        f.draw_text(24, 331, txt_chefin.chefin_chefin_62(), w);
    }
    if (duty_radios_shown()) {
        const bool porter = staff_unit()->type == StaffRes::porter;
        f.draw_text(24, 239, porter ? txt_chefin.chefin_chefin_75() : txt_chefin.chefin_chefin_71(), w);
        f.draw_text(39, 254, txt_chefin.chefin_chefin_72(), w);
        f.draw_text(39, 269, porter ? txt_chefin.chefin_chefin_76() : txt_chefin.chefin_chefin_73(), w);
        f.draw_text(39, 284, porter ? txt_chefin.chefin_chefin_77() : txt_chefin.chefin_chefin_74(), w);
    }
    const bool scenario = game.scenario != 0;
    auto wage_text = [](int32_t wage) {
        return wage == -1 ? txt_chefin.chefin_chefin_5() : Misc::format_number(wage, 2);
    };
    char number[16];
    auto put_number = [&](int x, int y, int v) {
        std::snprintf(number, sizeof number, "%d", v);
        f.draw_text(x, y, number, w);
    };
    if (hire) {
        f.draw_text(88, 149, txt_chefin.chefin_chefin_40(), w);
        f.draw_text(88, 165, txt_chefin.chefin_chefin_41(), w);
        if (chef_view && scenario) {
            f.draw_text(88, 181, txt_chefin.chefin_chefin_43(), w);
            f.draw_text(88, 197, txt_chefin.chefin_chefin_42(), w);
        } else {
            f.draw_text(88, 181, txt_chefin.chefin_chefin_42(), w);
        }
        const bool has = chef_view ? !no_chef_candidate : !no_staff_candidate;
        const StaffRecord* rec =
            has ? record_of(chef_view ? selected_chef_candidate : selected_staff_candidate) : nullptr;
        if (rec) {
            f.draw_text_centered(42, 104, 174, 120, rec->name, w);
            f.draw_text(125, 163, wage_text(rec->salary), w);
            if (chef_view) {
                f.draw_text(24, 216, txt_chefin.chefin_chefin_1(), w);
                if (scenario) put_number(146, 179, rec->reputation);
                put_number(133, scenario ? 195 : 179, rec->age);
            } else {
                f.draw_text_wrapped(24, 244, 114, 269, txt_chefin.chefin_chefin_2(kind_name(rec->kind)), w);
                put_number(133, 179, rec->age);
            }
        } else {
            f.draw_text_wrapped(28, 138, 76, 198, txt_chefin.chefin_chefin_3(), w);
        }
    } else {
        f.draw_text(88, 148, txt_chefin.chefin_chefin_45(), w);
        f.draw_text(88, 164, txt_chefin.chefin_chefin_41(), w);
        if (chef_view && scenario) {
            f.draw_text(88, 180, txt_chefin.chefin_chefin_43(), w);
            f.draw_text(88, 196, txt_chefin.chefin_chefin_44(), w);
            f.draw_text(88, 212, txt_chefin.chefin_chefin_42(), w);
        } else {
            f.draw_text(88, 180, txt_chefin.chefin_chefin_44(), w);
            f.draw_text(88, 196, txt_chefin.chefin_chefin_42(), w);
        }
        Unit* u = chef_view ? chef_unit() : staff_unit();
        if (u) {
            UnitStaff* st = u->as_staff();
            f.draw_text_centered(42, 104, 174, 120, st->get_staff_name(), w);
            f.draw_text(125, 163, wage_text(st->salary), w);
            f.draw_text(88, 129, chef_view ? txt_chefin.chefin_chefin_4() : kind_name(u->type), w);
            put_number(174, 147, game_clock.year - Date::get_year(st->get_record_date()));
            if (chef_view && scenario) {
                put_number(146, 179, st->get_reputation());
                put_number(149, 195, int(st->get_current_morale(true)));
                put_number(133, 211, st->get_age(true));
            } else {
                put_number(149, 179, int(st->get_current_morale(true)));
                put_number(133, 195, st->get_age(true));
            }
        } else {
            f.draw_text_wrapped(28, 138, 76, 198,
                                chef_view ? txt_chefin.chefin_chefin_6() : txt_chefin.chefin_chefin_7(), w);
        }
    }
    if (page == page_fire) {
        Unit* u = chef_view ? chef_unit() : staff_unit();
        if (chef_view && u && u->as_chef()->is_special_chef()) {
            f.draw_text_wrapped(28, 273, 128, 343, txt_chefin.chefin_chefin_33(), w);
        } else {
            f.draw_text(24, 237, txt_chefin.chefin_chefin_46(), w);
            f.draw_text(24, 251, txt_chefin.chefin_chefin_47(), w);
            f.draw_text(24, 262, txt_chefin.chefin_chefin_48(), w);
        }
    }
    if (page == page_salary) {
        f.draw_text(24, 236, txt_chefin.chefin_chefin_49(), w);
        f.draw_text(24, 250, txt_chefin.chefin_chefin_50(), w);
        f.draw_text(24, 261, txt_chefin.chefin_chefin_51(), w);
        if (salary_edit == -1)
            f.draw_text(51, 280, txt_chefin.chefin_chefin_5(), w);
        else
            put_number(51, 280, salary_edit);
    }
    if (page == page_transfer) {
        if (player_company && player_company->get_firm_count() > 1) {
            f.draw_text(24, 236, txt_chefin.chefin_chefin_52(), w);
            f.draw_text(24, 250, txt_chefin.chefin_chefin_53(), w);
            f.draw_text(24, 261, txt_chefin.chefin_chefin_54(), w);
            draw_transfer_tree_text();
        } else {
            f.draw_text_wrapped(28, 273, 128, 373, txt_chefin.chefin_chefin_18(), w);
        }
    }
    if (person_kind == kind_staff) {
        f.draw_text(24, 207, txt_chefin.chefin_chefin_55(), w);
        f.draw_text(130, 218, txt_chefin.chefin_chefin_56(), w);
    }
    if (chef_view && (page == page_status || hire)) {
        if (caption_toggle) {
            f.draw_text(239, 332, txt_chefin.chefin_chefin_8(), w);
            f.draw_text(339, 332, txt_chefin.chefin_chefin_9(), w);
        }
        draw_course_lists_text();
    }
    if (page == page_hire) draw_hire_list_text();
    if (chef_view && page == page_inventory) draw_inventory_text();
    if (chef_view && page == page_dishes) draw_chef_status_text();
}
