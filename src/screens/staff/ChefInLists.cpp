// The staff screen's lists: the staff list by divisions, the hire list by
// staff type, the course lists of a chef's recipes, and the selections.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/data/GamePlayRes.h"
#include "core/text/TxtRes.h"
#include "core/values/Misc.h"
#include "firm/Firm.h"
#include "firm/FirmTables.h"
#include "firm/food/FoodMenu.h"
#include "firm/money/Group.h"
#include "game/Game.h"
#include "game/GameInterface.h"
#include "game/characters/StaffRes.h"
#include "screens/ListBarLook.h"
#include "screens/staff/ChefIn.h"
#include "shell/input/Mouse.h"
#include "ui/Font.h"
#include "ui/Help.h"
#include "ui/ImageSet.h"
#include "ui/View2D.h"
#include "unit/Unit.h"
#include "unit/UnitArray.h"
#include "unit/UnitRes.h"
#include "unit/people/UnitChef.h"
#include "unit/people/UnitStaff.h"

namespace {
const StaffRecord* record_in_table(int n) {
    return n >= 1 && n <= staff_res.get_record_count() ? staff_res.get_staff_info(n) : nullptr;
}

Color white() {
    return Color().set(255, 255, 255, 255);
}

bool is_listed_member(Unit* u) {
    return u && !u->as_customer() && u->as_staff() && !(u->control_flags & Unit::flag_hidden_staff);
}

const char* kind_name(int kind) {
    return kind >= 1 && kind <= unit_res.count() ? unit_res.get_name(kind) : "";
}

}  // namespace

int ChefIn::recipe_course(int recipe) {
    if (recipe < 1 || recipe > recipe_res.get_recipe_count()) return 0;
    return recipe_res.get_recipe(recipe)->type;
}

bool ChefIn::is_candidate_employed(int record, int kind) {
    if (record < 1 || record > staff_res.get_record_count()) return false;
    const StaffRecord* rec = staff_res.get_staff_info(record);
    if (kind == kind_chef) {
        if (rec->kind != 2) return false;
    } else if (kind == kind_staff) {
        if (rec->kind < 4 || rec->kind > 11) return false;
    } else {
        return false;
    }
    return rec->get_unit_id() != 0;
}

int ChefIn::count_candidates(int kind, bool free_only) const {
    if (!player_company) return 0;
    int n = 0;
    for (int r = 1; r <= staff_res.get_record_count(); ++r) {
        const StaffRecord* rec = staff_res.get_staff_info(r);
        const bool of_kind = kind == kind_chef ? rec->kind == 2 : rec->kind >= 4 && rec->kind <= 11;
        if (!of_kind || !player_company->is_candidate_available(r)) continue;
        if (free_only && is_candidate_employed(r, kind)) continue;
        ++n;
    }
    return n;
}

int ChefIn::count_members(int kind) const {
    const Firm* f = shown_firm();
    if (!f) return 0;
    int n = 0;
    for (int i = 1; i <= f->get_staff_count(); ++i) {
        Unit* u = f->get_staff(i);
        if (!u || !u->as_staff()) continue;
        if (kind == kind_chef ? u->as_chef() != nullptr : u->as_chef() == nullptr) ++n;
    }
    return n;
}

int ChefIn::staff_row_count() const {
    int n = 0;
    for (int d = 0; d < division_count; ++d) n += divisions[d].count;
    return n;
}

// ---- Staff list ----

void ChefIn::build_staff_list() {
    Firm* f = shown_firm();
    if (!f) return;
    for (int d = 0; d < division_count; ++d) {
        for (int k = 0; k < divisions[d].count; ++k) {
            staff_rows[d][k].button.deinit();
            staff_rows[d][k].unit = 0;
            staff_rows[d][k].position = 0;
        }
        divisions[d].count = 0;
        divisions[d].expanded = 1;
    }
    // Units and their positions come from one walk of the restaurant's list.
    for (int n = 1; n <= f->get_staff_count(); ++n) {
        Unit* u = f->get_staff(n);
        if (!is_listed_member(u)) continue;
        const int d = u->type - 2;
        if (d < 0 || d >= division_count) continue;
        RowGroup& g = divisions[d];
        if (g.count >= division_capacity) continue;
        StaffRow& row = staff_rows[d][g.count];
        const int k = g.count;
        row.button.create(24, 0, chef_set, k % 2 == 0 ? "list_da" : "list_li", "list_d", "list_o", nullptr, 0,
                          0, 0, 1, 1, 0, 0, 0);
        row.unit = int16_t(u->unit_number);
        row.position = int16_t(n);
        ++g.count;
    }
    divisions.chain();
    const int total = divisions.total_rows();
    if (total > staff_rows_visible)
        staff_scroll.set_range(0, total - staff_rows_visible + 1, 0);
    else
        staff_scroll.set_range(0, 0, 0);
}

void ChefIn::draw_gauge(int16_t x, int16_t top, float value) {
    const float v = std::clamp(value, 0.0f, 100.0f);
    // 10 * (1 - v / 100), taken so that whole values give whole rows (an 80
    // shows 8 rows, not 9).
    const int f10 = int((100.0f - v) / 10.0f);
    if (f10 >= 10) return;
    view_2d.draw_image(x, int16_t(top + 3 + f10), "SBAR_P", chef_set, white(), 0, 0, 0, -1, int16_t(f10));
}

void ChefIn::draw_staff_list() {
    if (!shown_firm()) return;
    const int pos = staff_scroll.get_position();
    const int last_top = 112 + 16 * (staff_rows_visible - 1);
    for (int d = 0; d < division_count; ++d) {
        for (int k = 0; k < divisions[d].count; ++k) {
            StaffRow& row = staff_rows[d][k];
            const int r = divisions.member_row(d, k, pos);
            const int16_t top = int16_t(112 + 16 * r);
            row.button.move(24, top, row.button.x2, int16_t(top + 16), 0);
            if (top < 112 || top > last_top) {
                row.button.disable();
                continue;
            }
            row.button.enable();
            row.button.draw(1 | 2 | 4);
            Unit* u = unit_array.get(row.unit);
            UnitStaff* s = u ? u->as_staff() : nullptr;
            if (!s) continue;
            // A chef's first gauge is fame (scenario) or the display skill;
            // other staff show their grade (the staff skill field). The
            // second is the working morale, at least salary / 100.
            if (u->as_chef())
                draw_gauge(124, top,
                           game.scenario != 0 ? float(s->get_reputation()) : get_display_skill(row.unit));
            else
                draw_gauge(124, top, s->get_skill());
            draw_gauge(140, top, s->get_current_morale(true));
        }
        if (divisions[d].count == 0) continue;
        const int h = divisions.header_row(d, pos);
        if (h < 0 || h >= staff_rows_visible) continue;
        const int16_t y = int16_t(112 + 16 * h);
        view_2d.draw_image(24, y, "div", chef_set, white());
        help.set_item(120, y, 136, int16_t(y + 16), d == 0 && game.scenario != 0 ? "Repu" : "Skills");
        help.set_item(136, y, 152, int16_t(y + 16), "Morale");
    }
}

void ChefIn::draw_staff_list_text() {
    if (!shown_firm()) return;
    const int pos = staff_scroll.get_position();
    for (int d = 0; d < division_count; ++d) {
        if (divisions[d].count == 0) continue;
        for (int k = 0; k < divisions[d].count; ++k) {
            const int r = divisions.member_row(d, k, pos);
            if (r < 0 || r >= staff_rows_visible) continue;
            Unit* u = unit_array.get(staff_rows[d][k].unit);
            if (!u || !u->as_staff()) continue;
            font_verdana.draw_text(30, 130 + 16 * r - 16, u->as_staff()->get_staff_name(), white(), 117);
        }
        const int h = divisions.header_row(d, pos);
        if (h < 0 || h >= staff_rows_visible) continue;
        const char* title = d == 0   ? txt_chefin.chefin_chefin_64()
                            : d == 3 ? txt_chefin.chefin_chefin_65()
                            : d == 5 ? txt_chefin.chefin_chefin_66()
                            : d == 7 ? txt_chefin.chefin_chefin_67()
                            : d == 9 ? txt_chefin.chefin_chefin_68()
                                     : "";
        font_verdana.draw_text_centered(24, 110 + 16 * h, 121, 126 + 16 * h, title, white());
    }
}

bool ChefIn::detect_staff_list() {
    if (!shown_firm()) return false;
    for (int d = 0; d < division_count; ++d)
        for (int k = 0; k < divisions[d].count; ++k) {
            StaffRow& row = staff_rows[d][k];
            Unit* u = unit_array.get(row.unit);
            if (!u || !u->as_staff()) continue;
            if (row.button.detect(0, 0, -1, 0, 0, 0) != 1) continue;
            if (u->as_chef()) {
                selected_chef = row.unit;
                selected_chef_pos = row.position;
                person_kind = kind_chef;
                if (page != page_inventory && page != page_dishes) page = page_status;
                set_page_buttons();
                staff_tab.set_up();
                chef_tab.set_down();
                build_inventory_list();
            } else {
                selected_staff = row.unit;
                selected_staff_pos = row.position;
                person_kind = kind_staff;
                page = page_status;
                set_page_buttons();
                chef_tab.set_up();
                staff_tab.set_down();
            }
            build_course_lists();
            build_chef_model();
            return true;
        }
    return false;
}

// ---- Hire list ----

void ChefIn::build_hire_list() {
    for (int t = 0; t < hire_type_count; ++t) {
        for (int k = 0; k < hire_groups[t].count; ++k) hire_list[t][k].button.deinit();
        hire_groups[t].count = 0;
    }
    if (player_company)
        for (int r = 1; r <= staff_res.get_record_count(); ++r) {
            const StaffRecord* rec = staff_res.get_staff_info(r);
            const int t = rec->kind;
            if (t < hire_type_first || t > hire_type_last) continue;
            const int kind = t == 2 ? kind_chef : kind_staff;
            if (is_candidate_employed(r, kind) || !player_company->is_candidate_available(r)) continue;
            RowGroup& g = hire_groups[t - hire_type_first];
            if (g.count >= hire_capacity) continue;
            hire_list[t - hire_type_first][g.count].record = int16_t(r);
            ++g.count;
        }
    hire_rows = 0;
    for (int t = 0; t < hire_type_count; ++t) {
        RowGroup& g = hire_groups[t];
        for (int k = 0; k < g.count; ++k)
            hire_list[t][k].button.create(232, int16_t(80 + 20 * (k + 1)), hire_set,
                                          (k + 1) % 2 == 1 ? "hlBarDa" : "hlBarLi", "hlBarD", "hlBarO",
                                          nullptr, 0, 0, 0, 1, 1, 0, 0, 0);
        const int16_t y = int16_t(65 + 20 * (t + hire_type_first));
        hire_toggles[t].expand.deinit();
        hire_toggles[t].collapse.deinit();
        hire_toggles[t].expand.create(597, y, hire_set, "hlExU", "hlExD", "hlExO", nullptr, 1, 0, 0, 1, 1, 0,
                                      0, 0);
        hire_toggles[t].collapse.create(597, y, hire_set, "hlReU", "hlReD", "hlReO", nullptr, 1, 0, 0, 1, 1,
                                        0, 0, 0);
        g.expanded = 1;
    }
    hire_groups.chain();
    hire_rows = int16_t(hire_groups.total_rows());
    hire_scroll.set_max(hire_rows >= 13 ? hire_rows - 11 : 0);
}

void ChefIn::put_hire_buttons_up() {
    for (int t = 0; t < hire_type_count; ++t)
        for (int k = 0; k < hire_groups[t].count; ++k) hire_list[t][k].button.set_up();
}

void ChefIn::draw_hire_list() {
    if (popup_notice.is_open()) return;
    view_2d.draw_image(216, 32, "hlPanel", hire_set, white());
    hire_scroll.draw(1);
    const int pos = hire_scroll.get_position();
    const int16_t wanted = person_kind == kind_chef ? selected_chef_candidate : selected_staff_candidate;
    put_hire_buttons_up();
    for (int t = 0; t < hire_type_count; ++t) {
        RowGroup& g = hire_groups[t];
        bool marked = false;
        for (int k = 0; k < g.count; ++k) {
            HireRow& row = hire_list[t][k];
            if (!g.expanded) {
                row.button.disable();
                continue;
            }
            if (!marked && row.record == wanted && (person_kind == kind_chef) == (t == 0)) {
                row.button.set_down();
                marked = true;
            }
            const int r = g.first_row + k + 1 - pos;
            const int16_t top = int16_t(80 + 20 * r);
            row.button.move(row.button.x1, top, row.button.x2, int16_t(top + 20), 0);
            if (top < 80 || top > 300) {
                row.button.disable();
                continue;
            }
            // Rows built before the staff table shrank name no record.
            const StaffRecord* rec = record_in_table(row.record);
            if (!rec) {
                row.button.disable();
                continue;
            }
            row.button.enable();
            row.button.draw(1 | 2 | 4);
            const float s = std::clamp(
                t == 0 ? get_display_skill(row.record) / 100.0f : float(rec->skill) / 100.0f, 0.0f, 1.0f);
            view_2d.draw_image(499, int16_t(top + 5), "hlSkBg", hire_set, white());
            if (s > 0)
                view_2d.draw_image(500, int16_t(top + 5), "hlSkBar", hire_set, white(), 0, 0, 0, 0, 0,
                                   int16_t(50 * s), 10, 0, int16_t(500 + 50 * s), int16_t(top + 15));
            help.set_item_text(500, int16_t(top + 5), 550, int16_t(top + 15), txt_help.help_chefin_2(),
                               txt_help.help_chefin_1(int32_t(100 * s)));
        }
        Toggles& tg = hire_toggles[t];
        const int r = g.first_row - pos;
        const int16_t y = int16_t(85 + 20 * r);
        tg.expand.move(597, y, tg.expand.x2, int16_t(92 + 20 * r), 0);
        tg.collapse.move(597, y, tg.collapse.x2, int16_t(92 + 20 * r), 0);
        if (r < 0 || r > 11 || g.count == 0) {
            tg.expand.disable();
            tg.collapse.disable();
            continue;
        }
        view_2d.draw_image(232, int16_t(80 + 20 * r), "hlBarHe", hire_set, white());
        Button& on = g.expanded ? tg.collapse : tg.expand;
        Button& off = g.expanded ? tg.expand : tg.collapse;
        off.disable();
        on.enable();
        on.draw(1 | 2 | 4);
    }
    help.set_item(232, 47, 498, 79, "CHlName");
    help.set_item(498, 47, 552, 79, "CHlSkill");
    help.set_item(552, 47, 617, 79, "CHlWage");
}

void ChefIn::draw_hire_list_text() {
    if (popup_notice.is_open()) return;
    const int pos = hire_scroll.get_position();
    for (int t = 0; t < hire_type_count; ++t) {
        const RowGroup& g = hire_groups[t];
        if (g.count == 0) continue;
        const int type = t + hire_type_first;
        const int h = g.first_row - pos;
        if (h >= 0 && h <= 11) font_verdana.draw_text(234, 82 + 20 * h, kind_name(type), white());
        if (!g.expanded) continue;
        for (int k = 0; k < g.count; ++k) {
            const int r = g.first_row + k + 1 - pos;
            if (r < 0 || r > 11) continue;
            const StaffRecord* rec = record_in_table(hire_list[t][k].record);
            if (!rec) continue;
            char line[128];
            std::snprintf(line, sizeof line, "%s -- %s", kind_name(type), rec->name);
            font_verdana.draw_text(237, 82 + 20 * r, line, white());
            font_verdana.draw_text(554, 80 + 20 * r, Misc::format_number(rec->salary, 2), white());
        }
    }
}

bool ChefIn::detect_hire_list() {
    if (page != page_hire) return false;
    bool taken = hire_scroll.detect() != 0;
    for (int t = 0; t < hire_type_count; ++t) {
        RowGroup& g = hire_groups[t];
        Toggles& tg = hire_toggles[t];
        if (g.expanded) {
            if (tg.collapse.detect(0, 0, -1, 0, 0, 0) == 1) {
                hire_groups.set_expanded(t, false);
                hire_rows = int16_t(hire_rows - g.count);
                if (hire_rows >= 13)
                    hire_scroll.set_range(0, hire_rows - 11,
                                          std::min(hire_scroll.get_position(), hire_rows - 11));
                else
                    hire_scroll.set_range(0, 0, 0);
                taken = true;
                continue;
            }
            for (int k = 0; k < g.count; ++k) {
                HireRow& row = hire_list[t][k];
                if (row.button.detect(0, 0, -1, 0, 0, 0) != 1) continue;
                put_hire_buttons_up();
                row.button.set_down();
                if (t == 0) {
                    person_kind = kind_chef;
                    staff_tab.set_up();
                    chef_tab.set_down();
                    selected_chef_candidate = row.record;
                } else {
                    person_kind = kind_staff;
                    staff_tab.set_down();
                    chef_tab.set_up();
                    selected_staff_candidate = row.record;
                }
                build_course_lists();
                build_chef_model();
                taken = true;
                break;
            }
        } else if (tg.expand.detect(0, 0, -1, 0, 0, 0) == 1) {
            hire_groups.set_expanded(t, true);
            hire_rows = int16_t(hire_rows + g.count);
            if (hire_rows >= 13)
                hire_scroll.set_range(0, hire_rows - 11, hire_scroll.get_position());
            else
                hire_scroll.set_range(0, 0, 0);
            taken = true;
        }
    }
    return taken;
}

// ---- Display skill ----

float ChefIn::get_display_skill(int number) {
    if (dispskil < 0) {
        const GamePlayEntry* e = game_play_res.find_key("CHEF", "DISPSKIL");
        dispskil = e ? float(std::atof(e->value)) : 0.0f;
        if (dispskil < 0) dispskil = 0;
    }
    float sum = 0;
    if (page == page_hire) {
        if (number < 1 || number > staff_res.get_record_count()) return 0;
        const StaffRecord* rec = staff_res.get_staff_info(number);
        for (int i = 1; i <= 3; ++i)
            for (int j = 1; j <= 5; ++j) sum += staff_res.get_category_skill(*rec, i, j);
    } else if (person_kind == kind_list) {
        Unit* u = unit_array.get(number);
        UnitChef* chef = u ? u->as_chef() : nullptr;
        if (!chef) return 0;
        for (int i = 1; i <= 3; ++i)
            for (int j = 1; j <= 5; ++j) sum += chef->get_category_skill(int16_t(i), int16_t(j));
    }
    return std::min(sum * dispskil / 15.0f, 100.0f);
}

// ---- Course lists ----

bool ChefIn::course_lists_valid() const {
    return chef_unit() != nullptr;
}

void ChefIn::build_course_lists() {
    if (page == page_status && !course_lists_valid()) return;
    course_scroll.set_range(0, 1, 0);
    course_rows = 0;
    for (int c = 0; c < course_count; ++c) {
        for (int k = 0; k < courses[c].count; ++k) course_list[c][k].button.deinit();
        courses[c].count = 0;
        courses[c].expanded = 0;
        Toggles& tg = course_toggles[c];
        tg.expand.deinit();
        tg.collapse.deinit();
        tg.expand.create(0, 0, chef_set, "listd_d", "listd_d", "listd_o", nullptr, 1, 0, 0, 1, 1, 0, 0, 0);
        tg.collapse.create(0, 0, chef_set, "listu_d", "listu_d", "listu_o", nullptr, 1, 0, 0, 1, 1, 0, 0, 0);
    }
    auto add_row = [&](int recipe, float skill) {
        const int c = recipe_course(recipe);
        if (c < 1 || c > course_count) return;
        RowGroup& g = courses[c - 1];
        if (g.count >= course_capacity) return;
        CourseRow& row = course_list[c - 1][g.count];
        row.button.create(0, 0, chef_set, g.count % 2 == 0 ? "rskdark" : "rsklight", "libox_d", "libox_o",
                          nullptr, 0, 0, 0, 1, 1, 0, 0, 0);
        row.recipe = int16_t(recipe);
        row.skill = int16_t(std::clamp(skill, 0.0f, 100.0f));
        ++g.count;
    };
    if (page == page_status) {
        UnitChef* chef = chef_unit()->as_chef();
        Firm* f = shown_firm();
        const FoodMenu* menu = f && recipe_filter == 2 ? f->get_food_menu() : nullptr;
        for (int e = 1; e <= chef->get_experience_count(); ++e) {
            const RecipeExperience* x = chef->get_recipe_experience(e);
            if (!x || x->recipe <= 0) continue;
            if (f && recipe_filter == 2 && !(menu && menu->has_recipe(x->recipe))) continue;
            add_row(x->recipe, x->experience);
        }
    } else if (page == page_hire && !no_chef_candidate && selected_chef_candidate >= 1 &&
               selected_chef_candidate <= staff_res.get_record_count()) {
        // The last number stays after the last candidate went: no rows then.
        const StaffRecord* rec = staff_res.get_staff_info(selected_chef_candidate);
        for (const StaffSpeciality& s : rec->specialities) {
            if (s.recipe == 0) break;
            add_row(s.recipe, s.level);
        }
    }
    for (int c = 0; c < course_count; ++c) courses[c].expanded = 1;
    courses.chain();
    course_rows = int16_t(courses.total_rows());
    course_scroll.set_max(course_rows > course_rows_visible ? course_rows - course_rows_visible + 1 : 0);
}

const char* ChefIn::cut_recipe_name(const char* name, char* out, int size, bool* cut) {
    *cut = false;
    if (!name) name = "";
    if (font_verdana.get_text_width(name) < 105) return name;
    std::snprintf(out, size_t(size), "%.13s...", name);
    *cut = true;
    return out;
}

void ChefIn::draw_course_lists() {
    if (page == page_status && !course_lists_valid()) return;
    course_scroll.draw(1);
    static constexpr const char* headers[course_count] = {"bevBar", "appBar", "soupBar", "mainBar", "desBar"};
    const int pos = course_scroll.get_position();
    const int last_top = 352 + 16 * (course_rows_visible - 1);
    for (int c = 0; c < course_count; ++c) {
        RowGroup& g = courses[c];
        for (int k = 0; k < g.count; ++k) {
            CourseRow& row = course_list[c][k];
            if (!g.expanded) {
                row.button.disable();
                continue;
            }
            const int16_t top = int16_t(352 + 16 * courses.member_row(c, k, pos));
            row.button.move(24, top, 151, int16_t(top + 16), 0);
            if (top < 352 || top > last_top) {
                row.button.disable();
                continue;
            }
            row.button.enable();
            row.button.draw(1 | 2 | 4);
            draw_gauge(int16_t(row.button.x1 + 3), top, float(row.skill));
        }
        Toggles& tg = course_toggles[c];
        const int h = courses.header_row(c, pos);
        const int16_t y = int16_t(356 + 16 * h);
        tg.expand.move(141, y, 148, int16_t(363 + 16 * h), 0);
        tg.collapse.move(141, y, 148, int16_t(363 + 16 * h), 0);
        if (g.count == 0 || h < 0 || h >= course_rows_visible) {
            tg.expand.disable();
            tg.collapse.disable();
            continue;
        }
        view_2d.draw_image(24, int16_t(352 + 16 * h), headers[c], chef_set, white());
        Button& on = g.expanded ? tg.collapse : tg.expand;
        Button& off = g.expanded ? tg.expand : tg.collapse;
        off.disable();
        on.enable();
        on.draw(1 | 2 | 4);
    }
}

void ChefIn::draw_course_lists_text() {
    if (page == page_status && !course_lists_valid()) return;
    const int pos = course_scroll.get_position();
    for (int c = 0; c < course_count; ++c) {
        const RowGroup& g = courses[c];
        if (g.count == 0) continue;
        const int h = courses.header_row(c, pos);
        if (h >= 0 && h < course_rows_visible) {
            const char* title = c == 0   ? txt_chefin.chefin_chefin_17()
                                : c == 1 ? txt_chefin.chefin_chefin_13()
                                : c == 2 ? txt_chefin.chefin_chefin_14()
                                : c == 3 ? txt_chefin.chefin_chefin_15()
                                         : txt_chefin.chefin_chefin_16();
            font_verdana.draw_text(39, 353 + 16 * h, title, white());
        }
        if (!g.expanded) continue;
        for (int k = 0; k < g.count; ++k) {
            CourseRow& row = course_list[c][k];
            const int r = courses.member_row(c, k, pos);
            if (r < 0 || r >= course_rows_visible) continue;
            const RecipeRecord* rec = recipe_res.get_recipe(row.recipe);
            char shortened[32];
            bool cut = false;
            const char* shown = cut_recipe_name(rec->shown_name, shortened, int(sizeof shortened), &cut);
            if (cut) row.button.set_tooltip(txt_help.help_chefin_3(), rec->shown_name);
            font_verdana.draw_text(39, 354 + 16 * r, shown, white());
        }
    }
}

bool ChefIn::detect_course_lists() {
    if (course_scroll.detect() != 0) return true;
    bool taken = false;
    for (int c = 0; c < course_count; ++c) {
        RowGroup& g = courses[c];
        Toggles& tg = course_toggles[c];
        const bool expanded = g.expanded != 0;
        if ((expanded ? tg.collapse : tg.expand).detect(0, 0, -1, 0, 0, 0) != 1) continue;
        courses.set_expanded(c, !expanded);
        course_rows = int16_t(course_rows + (expanded ? -g.count : g.count));
        if (course_rows > course_rows_visible) {
            const int max = course_rows - course_rows_visible + 1;
            course_scroll.set_range(
                0, max,
                expanded ? std::min(course_scroll.get_position(), max) : course_scroll.get_position());
        } else {
            course_scroll.set_range(0, 0, 0);
        }
        taken = true;
    }
    return taken;
}

// ---- Selections ----

void ChefIn::reset_selection() {
    selected_chef = selected_staff = 0;
    selected_chef_candidate = selected_staff_candidate = 0;
    no_chef_candidate = no_staff_candidate = 1;
    chef_picked = staff_picked = 0;
    find_chef_candidate = find_staff_candidate = 1;
}

void ChefIn::select_first_staff() {
    Firm* f = shown_firm();
    if (!f) return;
    bool chef_found = false, staff_found = false;
    for (int n = 1; n <= f->get_staff_count(); ++n) {
        Unit* u = f->get_staff(n);
        if (!u || u->as_customer() || (u->control_flags & Unit::flag_hidden_staff)) continue;
        if (!chef_found && u->type == 2) {
            selected_chef = int16_t(u->unit_number);
            selected_chef_pos = int16_t(n);
            chef_picked = 1;
            chef_found = true;
        } else if (!staff_found && u->type >= 4 && u->type <= 11) {
            selected_staff = int16_t(u->unit_number);
            selected_staff_pos = int16_t(n);
            staff_picked = 1;
            staff_found = true;
        }
    }
    if (!chef_found && !chef_picked) selected_chef = 0;
    if (!staff_found && !staff_picked) selected_staff = 0;
}

void ChefIn::select_first_candidates() {
    const bool firm = shown_firm() != nullptr;
    auto pick = [&](int kind, uint8_t& find, uint8_t& none, int16_t& selected) {
        if (!find) return;
        none = 1;
        if (!firm) {
            selected = 1;
            return;
        }
        for (int r = 1; r <= staff_res.get_record_count(); ++r) {
            const StaffRecord* rec = staff_res.get_staff_info(r);
            const bool of_kind = kind == kind_chef ? rec->kind == 2 : rec->kind >= 4 && rec->kind <= 11;
            if (!of_kind || is_candidate_employed(r, kind)) continue;
            if (!player_company || !player_company->is_candidate_available(r)) continue;
            selected = int16_t(r);
            none = 0;
            break;
        }
        find = 0;
    };
    pick(kind_chef, find_chef_candidate, no_chef_candidate, selected_chef_candidate);
    pick(kind_staff, find_staff_candidate, no_staff_candidate, selected_staff_candidate);
}

// ---- Scroll bars ----

int ChefIn::scroll_bar_painter(ScrollBar* bar, uint8_t layer) {
    if (!(layer & 1)) return 1;
    return list_bar_look::paint(*bar, &chef_panel_res);
}
