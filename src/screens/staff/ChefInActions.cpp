// The staff screen's actions: browsing members and candidates, the page
// buttons, hiring, firing, salaries, transfers with the destination tree,
// the duty radios, the portrait's camera follow and restaurant steps.
#include <algorithm>
#include <cstdio>

#include "city/City.h"
#include "city/CityArray.h"
#include "core/text/TxtRes.h"
#include "core/values/Misc.h"
#include "firm/Firm.h"
#include "firm/money/Group.h"
#include "game/GameInterface.h"
#include "game/characters/CityRes.h"
#include "game/characters/StaffRes.h"
#include "interior/Floor.h"
#include "interior/FloorArray.h"
#include "screens/ingame/TopBar.h"
#include "screens/staff/ChefIn.h"
#include "shell/sound/SoundMan.h"
#include "shell/window/DisplayMode.h"
#include "ui/Font.h"
#include "ui/View2D.h"
#include "unit/Unit.h"
#include "unit/UnitArray.h"
#include "unit/UnitRecords.h"
#include "unit/UnitRes.h"
#include "unit/people/UnitCaptain.h"
#include "unit/people/UnitChef.h"
#include "unit/people/UnitKitchenPorter.h"
#include "unit/people/UnitServer.h"
#include "unit/people/UnitStaff.h"
#include "view/city/CityView.h"

namespace {

// The salary buttons' steps (in tens) and the repeats each hold has made.
// A step grows tenfold every tenth repeat up to 100 (1000 a repeat), and
// both start again when the button is let go.
constexpr int16_t salary_step_max = 100;
int16_t up_step = 1, down_step = 1;
int16_t up_count = 0, down_count = 0;

Color white() {
    return Color().set(255, 255, 255, 255);
}

bool is_kind_type(int type, int kind) {
    return kind == ChefIn::kind_chef ? type == Unit::type_chef : type >= 4 && type <= 11;
}

const StaffRecord* record_of(int n) {
    return n >= 1 && n <= staff_res.get_record_count() ? staff_res.get_staff_info(n) : nullptr;
}

const char* kind_name(int kind) {
    return kind >= 1 && kind <= unit_res.count() ? unit_res.get_name(kind) : "";
}

const char* city_name_of(int c) {
    const City* city = city_array.get(c);
    if (!city || city->city_res_id < 1 || city->city_res_id > city_res.count()) return "";
    return city_res.get(city->city_res_id)->display_name;
}

void grow_step(int16_t& step, int16_t& count) {
    ++count;
    if (count % 10 == 0 && step < salary_step_max) step = int16_t(step * 10);
}

}  // namespace

// ---- Notices ----

void ChefIn::show_notice(PopUpWin& box, const char* text) {
    box.set_message(text);
    box.open();
}

// ---- Pages ----

void ChefIn::press_page_button(Button& b) {
    build_course_lists();
    if (&b == &skill_page)
        page = page_inventory;
    else if (&b == &invent_page)
        page = page == page_inventory ? int16_t(page_dishes) : int16_t(page_inventory);
    else
        page = page_status;
    hire_yes.disable();
    hire_no.disable();
    hire_button.set_up();
    set_page_buttons();
}

void ChefIn::press_hire_button() {
    Firm* firm = shown_firm();
    if (page != page_hire) staff_res.refresh(true);
    if (person_kind == kind_list) {
        if (!firm) {
            hire_button.set_up();
            return;
        }
        staff_tab.set_up();
        chef_tab.set_down();
        page = page_hire;
        person_kind = kind_chef;
        find_chef_candidate = find_staff_candidate = 1;
        select_first_candidates();
        build_course_lists();
        set_page_buttons();
        build_chef_model();
        build_hire_list();
        return;
    }
    if (page == page_hire) {
        page = page_status;
    } else {
        page = page_hire;
        find_chef_candidate = find_staff_candidate = 1;
        select_first_candidates();
    }
    set_page_buttons();
    build_chef_model();
    build_hire_list();
    select_first_staff();
    build_course_lists();
}

void ChefIn::press_fire_button() {
    enter_page(page_fire);
}

void ChefIn::press_raise_button() {
    enter_page(page_salary);
}

void ChefIn::press_transfer_button() {
    const bool leaving = page == page_transfer;
    enter_page(page_transfer);
    if (leaving) build_course_lists();
}

void ChefIn::press_switch_button() {
    if (person_kind == kind_chef && (page == page_inventory || page == page_dishes)) saved_page = page;
    person_kind = kind_list;
    if (page != page_inventory && page != page_dishes) page = page_status;
    hire_button.set_up();
    set_page_buttons();
    build_staff_list();
    setup_view_light();
}

void ChefIn::press_chef_tab() {
    if (person_kind == kind_chef) return;
    select_chef_view();
    chef_picked = 0;
    build_course_lists();
    find_chef_candidate = find_staff_candidate = 1;
    select_first_staff();
    select_first_candidates();
    build_chef_model();
    if (page == page_salary)
        if (Unit* u = chef_unit()) salary_edit = u->as_staff()->salary;
}

void ChefIn::press_staff_tab() {
    if (person_kind == kind_staff) return;
    select_staff_view();
    staff_picked = 0;
    build_course_lists();
    find_chef_candidate = find_staff_candidate = 1;
    select_first_staff();
    select_first_candidates();
    build_chef_model();
}

// ---- Browsing ----

namespace {

// The next candidate of the kind from `from` in the direction, with wrap;
// 0 when none within the record count + 1 steps. `steps` the steps taken.
int find_candidate(const Group* company, int kind, int from, int direction, int* steps) {
    const int count = staff_res.get_record_count();
    int r = from;
    for (int step = 1; step <= count + 1; ++step) {
        if (direction < 0)
            r = r <= 1 ? count : r - 1;
        else
            r = r >= count ? 1 : r + 1;
        const StaffRecord* rec = record_of(r);
        if (!rec || !company || !company->is_candidate_available(r) || !is_kind_type(rec->kind, kind) ||
            ChefIn::is_candidate_employed(r, kind))
            continue;
        *steps = step;
        return r;
    }
    *steps = count + 1;
    return 0;
}

}  // namespace

void ChefIn::step_person(int direction) {
    city_view.release_camera_follow(false);
    camera_follows = 0;
    if (person_kind == kind_list) return;
    const bool chef = person_kind == kind_chef;
    const int kind = chef ? kind_chef : kind_staff;
    if (page == page_hire) {
        if (!chef) build_course_lists();
        int16_t& selected = chef ? selected_chef_candidate : selected_staff_candidate;
        uint8_t& none = chef ? no_chef_candidate : no_staff_candidate;
        int steps = 0;
        const int r = find_candidate(player_company, kind, selected, direction, &steps);
        none = r ? 0 : 1;
        if (r) selected = int16_t(r);
        if (r && steps <= staff_res.get_record_count()) {
            const int n = misc.random(8);
            std::snprintf(candidate_picture, sizeof candidate_picture, "CHEFP%d", n ? n : 1);
        }
        if (chef) build_course_lists();
        build_chef_model();
        return;
    }
    Firm* firm = shown_firm();
    if (!firm) return;
    if (!chef) build_course_lists();
    int16_t& selected = chef ? selected_chef : selected_staff;
    int16_t& pos = chef ? selected_chef_pos : selected_staff_pos;
    const int n = firm->get_staff_count();
    if (n == 0) {
        selected = 0;
        return;
    }
    int p = pos;
    int16_t taken = 0;
    for (int step = 1; step <= n + 1 && !taken; ++step) {
        if (direction < 0)
            p = p <= 1 ? n : p - 1;
        else
            p = p >= n ? 1 : p + 1;
        Unit* u = firm->get_staff(p);
        if (u && is_kind_type(u->type, kind) && !(u->control_flags & Unit::flag_hidden_staff))
            taken = int16_t(u->unit_number);
    }
    selected = taken;
    if (taken) {
        pos = int16_t(p);
        salary_edit = unit_array.get(taken)->as_staff()->salary;
    }
    build_chef_model();
    if (chef) build_course_lists();
}

void ChefIn::step_restaurant(int direction) {
    city_view.release_camera_follow(false);
    camera_follows = 0;
    if (direction < 0)
        top_menu_bar.select_previous_restaurant();
    else
        top_menu_bar.select_next_restaurant();
    chef_picked = staff_picked = 0;
    build_course_lists();
    select_first_staff();
    build_chef_model();
}

// ---- Salary ----

void ChefIn::step_salary(bool up) {
    if (person_kind == kind_list || page != page_salary || salary_edit == -1) return;
    Unit* u = person_kind == kind_chef ? chef_unit() : staff_unit();
    if (!u) return;
    if (up) {
        if (salary_edit >= salary_cap) return;
        salary_edit = std::min(salary_cap, salary_edit + 10 * int32_t(up_step));
        grow_step(up_step, up_count);
        return;
    }
    const StaffRecord* rec = record_of(u->staff_record);
    const int32_t least = rec ? rec->salary / 2 : 0;
    if (salary_edit <= least) return;
    salary_edit = std::max(least, salary_edit - 10 * int32_t(down_step));
    grow_step(down_step, down_count);
}

void ChefIn::release_salary_steps() {
    if (!salary_up.is_down()) up_step = 1, up_count = 0;
    if (!salary_down.is_down()) down_step = 1, down_count = 0;
}

void ChefIn::raise_yes_pressed() {
    if (page != page_salary || person_kind == kind_list) return;
    Unit* u = person_kind == kind_chef ? chef_unit() : staff_unit();
    if (!u) return;
    UnitStaff* s = u->as_staff();
    s->apply_salary_change(salary_edit);
    s->salary = salary_edit;
}

// ---- Hiring and firing ----

void ChefIn::hire_yes_pressed() {
    if (page != page_hire || person_kind == kind_list) return;
    const bool chef = person_kind == kind_chef;
    if (chef ? no_chef_candidate : no_staff_candidate) return;
    Firm* firm = shown_firm();
    if (!firm) return;
    const int16_t record = chef ? selected_chef_candidate : selected_staff_candidate;
    const StaffRecord* rec = record_of(record);
    if (!rec || !is_kind_type(rec->kind, chef ? kind_chef : kind_staff)) return;
    const int16_t type = chef ? Unit::type_chef : rec->kind;
    if (!firm->has_room_for_staff(type)) {
        show_notice(popup_notice,
                    chef ? txt_chefin.chefin_chefin_21() : txt_chefin.chefin_chefin_24(kind_name(type)));
        return;
    }
    int16_t x = 0, y = 0, floor_id = 0, room = 0;
    if (!firm->find_unit_location(type, x, y, floor_id, room)) return;
    Floor* floor = floor_array.get(floor_id);
    if (!floor) return;
    UnitLook look;
    look.body_type = chef ? 1 : rec->gender == 'M' ? 5 : 9;
    if (chef && rec->head == 0) {
        look.unique_model = rec->model;
    } else {
        look.head = rec->head;
        look.body = rec->model;
    }
    const int16_t id = floor->add_unit(type, x, y, look, record, 0);
    (chef ? selected_chef : selected_staff) = id;
    Unit* u = id ? unit_array.get(id) : nullptr;
    if (chef && u && city_view.get_floor() != floor) {
        city_view.enter_firm_floor(int16_t(firm->id), floor->storey);
        CameraSetting setting = city_view.get_camera_setting();
        city_view.limit_camera_setting(setting);
        city_view.camera.start_transition(city_view.get_camera_setting(), setting);
    }
    if (u) {
        const char* name = u->as_staff()->get_staff_name();
        show_notice(popup_notice, chef ? txt_chefin.chefin_chefin_22(name)
                                       : txt_chefin.chefin_chefin_25(name, kind_name(type)));
    }
    int steps = 0;
    int16_t& selected = chef ? selected_chef_candidate : selected_staff_candidate;
    const int next = find_candidate(player_company, chef ? kind_chef : kind_staff, selected, 1, &steps);
    (chef ? no_chef_candidate : no_staff_candidate) = next ? 0 : 1;
    if (next) selected = int16_t(next);
    (chef ? chef_picked : staff_picked) = 0;
    build_course_lists();
    build_chef_model();
    build_hire_list();
}

void ChefIn::fire_yes_pressed() {
    if (page != page_fire || person_kind == kind_list) return;
    const bool chef = person_kind == kind_chef;
    Firm* firm = shown_firm();
    Unit* u = chef ? chef_unit() : staff_unit();
    if (!firm || !u) return;
    if (chef && u->as_chef()->is_special_chef()) return;
    // A member its floor does not list is left alone: no index to remove.
    Floor* floor = floor_array.get(u->floor_id);
    const int index = floor ? floor->find_unit(int16_t(u->unit_number)) : 0;
    if (!index) return;
    UnitStaff* s = u->as_staff();
    if (!s->can_work()) return;
    show_notice(popup_fired, txt_chefin.chefin_chefin_27(s->get_staff_name()));
    u->interrupt_action(1);
    floor->remove_unit(index);
    sound_man.play_sound("I_DELSTF");

    int16_t& selected = chef ? selected_chef : selected_staff;
    int16_t& pos = chef ? selected_chef_pos : selected_staff_pos;
    const int n = firm->get_staff_count();
    if (n == 0) {
        selected = 0;
        build_chef_model();
        return;
    }
    int p = pos <= 1 ? n : pos - 1;
    if (p > n) p = n;
    int16_t taken = 0;
    for (int step = 1; step <= n + 1 && !taken; ++step) {
        p = p >= n ? 1 : p + 1;
        Unit* m = firm->get_staff(p);
        if (m && is_kind_type(m->type, chef ? kind_chef : kind_staff)) taken = int16_t(m->unit_number);
    }
    selected = taken;
    if (taken) pos = int16_t(p);
    build_course_lists();
    build_chef_model();
}

// ---- Transfer ----

void ChefIn::transfer_yes_pressed() {
    if (page != page_transfer || person_kind == kind_list) return;
    if (dest_firm_pos == 0 || dest_city == 0) {
        show_notice(popup_notice, txt_chefin.chefin_chefin_32());
        return;
    }
    const bool chef = person_kind == kind_chef;
    Unit* u = chef ? chef_unit() : staff_unit();
    if (!u || dest_firm_pos == current_firm_pos) return;
    Firm* dest = player_company ? player_company->get_firm(dest_firm_pos) : nullptr;
    if (!dest || dest == shown_firm()) return;
    const int16_t type = chef ? Unit::type_chef : u->type;
    if (!dest->has_room_for_staff(type)) {
        show_notice(popup_notice, chef ? txt_chefin.chefin_chefin_28() : txt_chefin.chefin_chefin_30());
        return;
    }
    const Floor* floor = floor_array.get(u->floor_id);
    if (!chef && !(floor && floor->find_unit(int16_t(u->unit_number)))) return;
    if (!u->as_staff()->can_work()) return;
    bool placed = false;
    int16_t x = 0, y = 0;
    if (!dest->is_closed()) {
        int16_t floor_id = 0, room = 0;
        if (dest->find_unit_location(type, x, y, floor_id, room)) {
            u->interrupt_action(1);
            placed = u->move_to_floor(floor_id, x, y);
        }
    } else if (Floor* extra = dest->get_extra_floor()) {
        if (extra->find_random_free_spot(x, y, -1)) {
            u->interrupt_action(1);
            placed = u->move_to_floor(extra->id, x, y);
        }
    }
    if (!chef && !placed && u->type == Unit::type_kitchen_porter)
        show_notice(popup_notice, txt_chefin.chefin_chefin_31());
    (chef ? chef_picked : staff_picked) = 0;
    build_course_lists();
    select_first_staff();
    build_chef_model();
    dest_firm_pos = 0;
    dest_city = 0;
    clear_tree_selection(0, 0);
}

void ChefIn::clear_tree_selection(int city, int row) {
    for (int c = 0; c < tree_city_capacity; ++c)
        for (int k = 0; k < tree_groups[c].count; ++k)
            if (c + 1 != city || k != row) transfer_tree[c].rows[k].button.set_up();
}

namespace {

void set_tree_range(VScrollBar& bar, int rows, int visible, bool keep) {
    if (rows > visible) {
        const int max = rows - (visible - 1);
        bar.set_range(0, max, keep ? std::min(bar.get_position(), max) : bar.get_position());
    } else {
        bar.set_range(0, 0, 0);
    }
}

}  // namespace

void ChefIn::build_transfer_tree() {
    for (int c = 0; c < tree_city_capacity; ++c) {
        TreeCity& t = transfer_tree[c];
        for (int k = 0; k < tree_groups[c].count; ++k) {
            t.rows[k].button.deinit();
            t.rows[k].firm_pos = 0;
        }
        t.header.deinit();
        tree_groups[c].count = 0;
        tree_groups[c].expanded = 1;
    }
    tree_firm_count = 0;
    const Firm* shown_one = shown_firm();
    // Rows in the order of the company's list; the shown restaurant is not
    // offered.
    const int firms = player_company ? player_company->get_firm_count() : 0;
    for (int n = 1; n <= firms; ++n) {
        const Firm* f = player_company->get_firm(n);
        if (!f) continue;
        ++tree_firm_count;
        const int c = f->city_id;
        if (f == shown_one || c < 1 || c > tree_city_capacity || city_array.is_deleted(c)) continue;
        RowGroup& g = tree_groups[c - 1];
        if (g.count >= tree_city_rows) continue;
        const int j = g.count;
        TreeRow& row = transfer_tree[c - 1].rows[j];
        row.button.create(24, int16_t(273 + 16 * (j - 1)), chef_set, j % 2 == 0 ? "CLISTDA" : "CLISTLI",
                          "CLISTD", "CLISTO", nullptr, 0, 0, 0, 1, 1, 0, 0, 0);
        row.firm_pos = int16_t(n);
        ++g.count;
    }
    for (int c = 0; c < tree_city_capacity; ++c)
        if (tree_groups[c].count > 0)
            transfer_tree[c].header.create(139, int16_t(277 + 16 * c), chef_set, "LISTD_D", "LISTU_O",
                                           "LISTD_O", nullptr, 0, 1, 0, 1, 1, 0, 0, 0);
    tree_groups.chain();
    tree_rows = int16_t(tree_groups.total_rows());
    set_tree_range(tree_scroll, tree_rows, tree_rows_visible, false);
    restaurant_tree_valid = 1;
}

void ChefIn::draw_transfer_tree() {
    const int pos = tree_scroll.get_position();
    const int last = 273 + 16 * (tree_rows_visible - 1);
    auto place = [&](Button& b, int r) {
        const int16_t y = int16_t(273 + 16 * (r - pos));
        b.move(b.x1, y, b.x2, int16_t(y + (b.y2 - b.y1)), 0);
        if (y < 273 || y > last) {
            b.disable();
            return false;
        }
        b.enable();
        return true;
    };
    for (int r = 0; r < tree_rows_visible; ++r)
        view_2d.draw_image(24, int16_t(273 + 16 * r), "LIBOX_BL", chef_set, white());
    for (int c = 0; c < tree_city_capacity; ++c) {
        const RowGroup& g = tree_groups[c];
        if (g.count == 0) continue;
        TreeCity& t = transfer_tree[c];
        if (place(t.header, g.first_row)) t.header.draw(1);
        for (int k = 0; k < g.count; ++k) {
            Button& b = t.rows[k].button;
            if (!g.expanded) {
                b.disable();
                continue;
            }
            if (place(b, g.first_row + k + 1)) b.draw(1);
        }
    }
    tree_scroll.draw(1);
}

void ChefIn::draw_transfer_tree_text() {
    const int pos = tree_scroll.get_position();
    for (int c = 0; c < tree_city_capacity; ++c) {
        const RowGroup& g = tree_groups[c];
        if (g.count == 0) continue;
        auto visible = [&](int r) { return r - pos >= 0 && r - pos < tree_rows_visible; };
        if (visible(g.first_row))
            font_verdana.draw_text(27, 275 + 16 * (g.first_row - pos), city_name_of(c + 1), white(), 137);
        if (!g.expanded) continue;
        for (int k = 0; k < g.count; ++k) {
            const int r = g.first_row + k + 1;
            const Firm* f =
                player_company ? player_company->get_firm(transfer_tree[c].rows[k].firm_pos) : nullptr;
            if (f && visible(r))
                font_verdana.draw_text(36, 275 + 16 * (r - pos), f->get_name(), white(), 137);
        }
    }
}

bool ChefIn::detect_transfer_tree() {
    for (int c = 0; c < tree_city_capacity; ++c) {
        RowGroup& g = tree_groups[c];
        if (g.count == 0) continue;
        TreeCity& t = transfer_tree[c];
        if (t.header.detect(0, 0, -1, 0, 0, 0) > 0) {
            tree_groups.set_expanded(c, !g.expanded);
            g.expanded ? t.header.set_down() : t.header.set_up();
            tree_rows = int16_t(tree_groups.total_rows());
            set_tree_range(tree_scroll, tree_rows, tree_rows_visible, true);
            return true;
        }
        if (!g.expanded) continue;
        for (int k = 0; k < g.count; ++k) {
            TreeRow& row = t.rows[k];
            if (row.button.detect(0, 0, -1, 0, 0, 0) <= 0) continue;
            if (row.firm_pos == current_firm_pos) return true;
            clear_tree_selection(c + 1, k);
            row.button.set_down();
            dest_firm_pos = row.firm_pos;
            dest_city = int16_t(c + 1);
            return true;
        }
    }
    return tree_scroll.detect() != 0;
}

// ---- Duties and the camera ----

int ChefIn::get_duty(Unit* u) {
    if (!u) return 0;
    if (UnitCaptain* c = u->as_captain()) return c->get_assigned_storey();
    if (UnitServer* s = u->as_server()) return s->assigned_storey;
    if (UnitKitchenPorter* k = u->as_kitchen_porter()) return k->get_work_mode();
    return 0;
}

void ChefIn::set_duty(int value) {
    Unit* u = staff_unit();
    if (!u) return;
    for (int i = 0; i < 3; ++i) i == value ? radios[i].set_down() : radios[i].set_up();
    if (UnitCaptain* c = u->as_captain())
        c->set_assigned_storey(int16_t(value));
    else if (UnitServer* s = u->as_server())
        s->assigned_storey = int16_t(value);
    else if (UnitKitchenPorter* k = u->as_kitchen_porter())
        k->set_work_mode(uint8_t(value));
}

void ChefIn::toggle_camera_follow() {
    if (camera_follows) {
        city_view.release_camera_follow(false);
        camera_follows = 0;
        return;
    }
    Unit* u = person_kind == kind_chef ? chef_unit() : person_kind == kind_staff ? staff_unit() : nullptr;
    Firm* firm = shown_firm();
    if (!u || !firm) return;
    const Floor* shown_floor = city_view.get_floor();
    if (const Floor* floor = u->get_floor(); floor && floor != shown_floor && floor->storey >= 1)
        city_view.enter_firm_floor(int16_t(firm->id), floor->storey);
    city_view.camera_follow_unit(u->unit_number, follow_distance, follow_pitch);
    camera_follows = 1;
}
