#include "screens/staff/ChefIn.h"

#include <algorithm>

#include "city/City.h"
#include "engine/texture/Texture.h"
#include "engine/texture/TextureArray.h"
#include "firm/Firm.h"
#include "firm/FirmTables.h"
#include "firm/food/FoodMenu.h"
#include "firm/money/Group.h"
#include "firm/money/GroupArray.h"
#include "game/Game.h"
#include "game/GameInterface.h"
#include "game/Tutorial.h"
#include "game/characters/StaffRes.h"
#include "screens/frontend/OpMenu.h"
#include "screens/ingame/TopBar.h"
#include "shell/input/Mouse.h"
#include "shell/window/DisplayMode.h"
#include "system/Sys.h"
#include "ui/Font.h"
#include "unit/Unit.h"
#include "unit/UnitArray.h"
#include "unit/people/UnitChef.h"
#include "unit/people/UnitStaff.h"
#include "view/city/CityView.h"

namespace {

constexpr const char* texture_names[5] = {"chef", "cface", "chefhlst", "INGRPREV", "RECIPREV"};
constexpr int32_t key_esc = 27;
constexpr int32_t key_i = 'i';

Group* find_player_company() {
    Group* g = group_array.get(1);
    return g && g->as_player_group() ? g : nullptr;
}

bool lesson_blocks() {
    return tutorial.get_lesson() != 0 && option_menu.is_visible();
}

void make(Button& b, int16_t x, int16_t y, const ImageSet* set, const char* up, const char* down,
          const char* over, const char* disabled, uint8_t press_mode, uint8_t initial_down = 0) {
    b.create(x, y, set, up, down, over, disabled, press_mode, initial_down, 0, 1, 1, 0, 0, 0);
}

}  // namespace

Firm* ChefIn::shown_firm() const {
    return city_view.get_firm();
}

Unit* ChefIn::chef_unit() const {
    Unit* u = selected_chef ? unit_array.get(selected_chef) : nullptr;
    return u && u->as_chef() ? u : nullptr;
}

Unit* ChefIn::staff_unit() const {
    Unit* u = selected_staff ? unit_array.get(selected_staff) : nullptr;
    return u && u->as_staff() && !u->as_chef() ? u : nullptr;
}

void ChefIn::set_layout() {
    struct Layout {
        int16_t x2, y2, staff, course, tree, inventory, order;
    };
    static constexpr Layout layouts[3] = {
        {639, 479, 19, 5, 9, 5, 0}, {799, 599, 26, 11, 16, 8, 5}, {1023, 767, 33, 22, 23, 14, 13}};
    const int mode =
        display_mode.screen_mode >= 0 && display_mode.screen_mode <= 2 ? display_mode.screen_mode : 0;
    const Layout& l = layouts[mode];
    screen_x2 = l.x2;
    screen_y2 = l.y2;
    staff_rows_visible = l.staff;
    course_rows_visible = l.course;
    tree_rows_visible = l.tree;
    inventory_rows_visible = l.inventory;
    order_rows_visible = l.order;
    list_bottom = int16_t(screen_y2 - 63);
    scroll_bottom = int16_t(screen_y2 - 60);
}

void ChefIn::create_controls() {
    const ImageSet* s = chef_set;
    make(prev_chef, 23, 103, s, "BACK_U", "BACK_D", "BACK_O", nullptr, 1);
    make(next_chef, 175, 103, s, "NEXT_U", "NEXT_D", "NEXT_O", nullptr, 1);
    make(prev_rest, 23, 79, s, "BACK_U", "BACK_D", "BACK_O", nullptr, 1);
    make(next_rest, 175, 79, s, "NEXT_U", "NEXT_D", "NEXT_O", nullptr, 1);
    make(switch_button, 172, 202, s, "SWITCHU", "SWITCHD", "SWITCHO", "SWITCHDI", 1);
    make(chef_tab, 133, 51, s, "CHEF_U", "CHEF_D", "CHEF_O", "CHEF_F", 0, 1);
    make(staff_tab, 161, 51, s, "STAFF_U", "STAFF_D", "STAFF_O", "STAFF_F", 0);
    make(hire_button, 172, 234, s, "HIRE_U", "HIRE_D", "HIRE_O", "HIRE_F", 0);
    make(hire_yes, 119, 211, s, "YAYU", "YAYD", "YAYO", nullptr, 1);
    make(hire_no, 143, 211, s, "NAYU", "NAYD", "NAYO", nullptr, 1);
    make(fire_button, 172, 306, s, "FIRE_U", "FIRE_D", "FIRE_O", "FIRE_F", 0);
    make(fire_yes, 119, 277, s, "YAYU", "YAYD", "YAYO", nullptr, 1);
    make(fire_no, 143, 277, s, "NAYU", "NAYD", "NAYO", nullptr, 1);
    make(raise_button, 172, 258, s, "RAISE_U", "RAISE_D", "RAISE_O", "RAISE_F", 0);
    make(raise_yes, 119, 279, s, "YAYU", "YAYD", "YAYO", nullptr, 1);
    make(raise_no, 143, 279, s, "NAYU", "NAYD", "NAYO", nullptr, 1);
    make(salary_up, 96, 271, s, "UP_U", "UP_D", "UP_O", nullptr, 1);
    make(salary_down, 96, 287, s, "DOWN_U", "DOWN_D", "DOWN_O", nullptr, 1);
    make(transfer_button, 172, 282, s, "TRAN_U", "TRAN_D", "TRAN_O", "TRAN_F", 0);
    make(transfer_yes, 119, 251, s, "YAYU", "YAYD", "YAYO", nullptr, 1);
    make(transfer_no, 143, 251, s, "NAYU", "NAYD", "NAYO", nullptr, 1);
    make(skill_page, 24, 210, s, "buttonU", "buttonD", "buttonO", nullptr, 1);
    make(invent_page, 24, 210, s, "buttonU", "buttonD", "buttonO", nullptr, 1);
    make(status_page, 24, 210, s, "buttonU", "buttonD", "buttonO", nullptr, 1);
    make(close_button, 190, 33, s, "CLOSEU", "CLOSED", "CLOSEO", nullptr, 1);
    make(filter_all, 126, 323, s, "allSkU", "allSkD", "allSkO", "allSkDi", 1);
    make(filter_menu, 126, 323, s, "fmSkU", "fmSkD", "fmSkO", "fmSkDi", 1);
    for (int i = 0; i < 3; ++i)
        make(radios[i], 24, int16_t(254 + 15 * i), s, "RadioBG", "RadioOn", "RadioH", nullptr, 0);

    prev_chef.set_help_key("BackChef");
    next_chef.set_help_key("NextChef");
    prev_rest.set_help_key("BackRest");
    next_rest.set_help_key("NextRest");
    switch_button.set_help_key("Switch");
    switch_button.set_disabled_help_key("SwiDis");
    chef_tab.set_help_key("ChefPane");
    chef_tab.set_disabled_help_key("ChefPDis");
    staff_tab.set_help_key("WSPane");
    staff_tab.set_disabled_help_key("WSPDis");
    hire_button.set_help_key("HireBut");
    hire_button.set_disabled_help_key("HireDis");
    fire_button.set_help_key("FireBut");
    raise_button.set_help_key("RaiseBut");
    transfer_button.set_help_key("TranBut");
    for (Button* b : {&hire_yes, &fire_yes, &raise_yes, &transfer_yes}) b->set_help_key("okD");
    for (Button* b : {&hire_no, &fire_no, &raise_no, &transfer_no}) b->set_help_key("cancelD");
    salary_up.set_help_key("RaiseSal");
    salary_down.set_help_key("LowerSal");
    skill_page.set_help_key("Skill");
    invent_page.set_help_key("Invent");
    status_page.set_help_key("Status");
    close_button.set_help_key("CloseCh");
    filter_all.set_help_key("AllSkill");
    filter_menu.set_help_key("MenuSkil");
    for (Button* b : {&fire_yes, &fire_no, &raise_yes, &raise_no, &transfer_yes, &transfer_no}) b->disable();
}

int ChefIn::init() {
    chef_set = &chef_panel_res;
    hire_set = &chef_hire_list_res;
    set_layout();
    // The frame's own area takes the clicks on it; the lists and the hire
    // list answer through detect_input.
    x1 = 8;
    y1 = 32;
    width = 208;
    height = int16_t(list_bottom + 16 - 32);
    x2 = int16_t(x1 + width - 1);
    y2 = int16_t(y1 + height - 1);
    create_controls();
    // Rows of an earlier game are gone with their buttons.
    for (int d = 0; d < division_count; ++d) divisions[d] = RowGroup{};
    for (int t = 0; t < hire_type_count; ++t) hire_groups[t] = RowGroup{};
    for (int c = 0; c < course_count; ++c) courses[c] = RowGroup{};
    hire_rows = course_rows = 0;
    // The game parameters are read once a game load.
    dispskil = -1;
    nummin = -1;
    const int16_t px = int16_t((display_mode.width - 311) / 2), py = int16_t((display_mode.height - 150) / 2);
    popup_notice.init(px, int16_t(py - 25), 311, 150, 0, &font_verdana, 1, 200);
    popup_fired.init(px, py, 311, 150, 0, &font_verdana, 1, 200);
    popup_notice.close();
    popup_fired.close();
    chef_view.init(0, 35.0f);
    // The figure plays action 4 from a random point of its clip.
    chef_view.set_start_action(4, true);
    chef_view.set_viewport(26, 130, 78, 206);
    hide_time = 0;
    for (Texture*& t : textures) t = nullptr;
    shown = 0;
    person_kind = 0;
    page = 0;
    chef_picked = staff_picked = 0;
    no_chef_candidate = no_staff_candidate = 0;
    restaurant_tree_valid = 0;
    tree_rows = 0;
    current_firm_pos = 0;
    dest_city = dest_firm_pos = 0;
    caption_toggle = 0;
    camera_follows = 0;
    last_firm = current_firm = last_checked_firm = nullptr;
    chef_tab.set_down();
    selected_chef_candidate = selected_staff_candidate = 1;
    selected_chef_pos = selected_staff_pos = 1;
    find_chef_candidate = find_staff_candidate = 1;
    recipe_filter = 1;

    for (VScrollBar* b :
         {&course_scroll, &tree_scroll, &staff_scroll, &inventory_scroll, &hire_scroll, &order_scroll})
        b->deinit();
    course_scroll.init(155, 335, 164, scroll_bottom, 2, scroll_bar_painter, 0, 1, 1);
    tree_scroll.init(155, 272, 164, scroll_bottom, 2, scroll_bar_painter, 0, 1, 1);
    staff_scroll.init(155, 112, 164, scroll_bottom, 2, scroll_bar_painter, 0, 1, 1);
    inventory_scroll.init(155, 256, 164, scroll_bottom, 2, scroll_bar_painter, 0, 1, 1);
    order_scroll.init(156, 410, 164, int16_t(scroll_bottom - 28), 2, scroll_bar_painter, 0, 1, 1);
    hire_scroll.init(623, 79, 632, 321, 2, scroll_bar_painter, 0, 1, 1);
    hire_scroll.enable_wheel();
    hire_scroll.set_drag_area(232, 80, 616, 320);
    for (VScrollBar* b :
         {&course_scroll, &tree_scroll, &staff_scroll, &inventory_scroll, &hire_scroll, &order_scroll})
        b->set_range(0, 0, 0);
    Panel::hide();
    return 1;
}

int ChefIn::deinit() {
    release_textures();
    chef_view.deinit();
    popup_notice.deinit();
    popup_fired.deinit();
    for (int c = 0; c < tree_city_capacity; ++c) {
        transfer_tree[c].header.deinit();
        for (TreeRow& r : transfer_tree[c].rows) r.button.deinit();
        tree_groups[c].count = 0;
    }
    for (Button* b :
         {&prev_chef,       &next_chef,    &prev_rest,   &next_rest,  &switch_button, &chef_tab,
          &staff_tab,       &hire_button,  &hire_yes,    &hire_no,    &fire_button,   &fire_yes,
          &fire_no,         &raise_button, &raise_yes,   &raise_no,   &salary_up,     &salary_down,
          &transfer_button, &transfer_yes, &transfer_no, &skill_page, &invent_page,   &status_page,
          &close_button,    &filter_all,   &filter_menu, &radios[0],  &radios[1],     &radios[2]})
        b->deinit();
    for (int d = 0; d < division_count; ++d)
        for (StaffRow& r : staff_rows[d]) r.button.deinit();
    for (int t = 0; t < hire_type_count; ++t) {
        for (HireRow& r : hire_list[t]) r.button.deinit();
        hire_toggles[t].expand.deinit();
        hire_toggles[t].collapse.deinit();
    }
    for (int c = 0; c < course_count; ++c) {
        for (CourseRow& r : course_list[c]) r.button.deinit();
        course_toggles[c].expand.deinit();
        course_toggles[c].collapse.deinit();
    }
    for (VScrollBar* b :
         {&course_scroll, &tree_scroll, &staff_scroll, &inventory_scroll, &hire_scroll, &order_scroll})
        b->deinit();
    popup_notice.deinit();
    popup_fired.deinit();
    free_trash_buttons();
    shown = 0;
    Panel::hide();
    return 1;
}

void ChefIn::release_textures() {
    for (Texture*& t : textures) release(t);
    images_loaded = 0;
}

void ChefIn::load_images() {
    player_company = find_player_company();
    for (int i = 0; i < 5; ++i)
        if (!textures[i]) textures[i] = texture_array.get_texture(texture_names[i], Texture::kind_2d);
    images_loaded = 1;
    build_course_lists();
    build_staff_list();
    person_kind = kind_list;
    if (page != page_inventory && page != page_dishes) page = page_status;
    hire_button.set_up();
    select_first_staff();
    build_inventory_list();
}

void ChefIn::show() {
    Panel::show();
    shown = 1;
    restaurant_tree_valid = 0;
    staff_res.refresh(true);
    reset_selection();
    setup_view_light();
    if (person_kind == kind_staff) {
        saved_page = page;
        page = page_status;
    } else if (person_kind == kind_chef) {
        if (saved_page != 0) {
            page = saved_page;
            if (page != page_inventory && page != page_dishes) page = page_status;
            if (page == page_inventory) build_inventory_list();
        } else {
            page = page_status;
        }
    }
    // The list view always opens; the chef tab brings back pages 5 and 6.
    if (page == page_inventory || page == page_dishes) saved_page = page;
    person_kind = kind_list;
    if (page != page_inventory && page != page_dishes) page = page_status;
    if (Firm* f = shown_firm()) last_firm = f;
}

void ChefIn::hide() {
    if (shown || is_visible()) hide_time = sys.now;
    shown = 0;
    Panel::hide();
    clear_chef_model();
    hire_button.set_up();
    popup_notice.close();
    popup_fired.close();
    city_view.release_camera_follow(false);
    camera_follows = 0;
    saved_page = page;
    dest_firm_pos = 0;
    dest_city = 0;
}

void ChefIn::open_on_member(int16_t unit, int position) {
    Unit* u = unit_array.get(unit);
    if (!u || !u->as_staff()) return;
    if (u->as_chef()) {
        select_chef_view();
        selected_chef = unit;
        selected_chef_pos = int16_t(position);
        no_chef_candidate = 0;
        chef_picked = 1;
        find_chef_candidate = 0;
    } else {
        select_staff_view();
        selected_staff = unit;
        selected_staff_pos = int16_t(position);
        no_staff_candidate = 0;
        staff_picked = 1;
        find_staff_candidate = 0;
    }
    build_course_lists();
    build_chef_model();
}

void ChefIn::select_chef_view() {
    person_kind = kind_chef;
    chef_tab.set_down();
    staff_tab.set_up();
    if (page != page_inventory && page != page_dishes) page = page_status;
    if (saved_page == page_inventory || saved_page == page_dishes) {
        page = saved_page;
        saved_page = 0;
    }
    set_page_buttons();
}

void ChefIn::select_staff_view() {
    if (person_kind == kind_chef && (page == page_inventory || page == page_dishes)) saved_page = page;
    person_kind = kind_staff;
    staff_tab.set_down();
    chef_tab.set_up();
    page = page_status;
    set_page_buttons();
}

void ChefIn::set_page_buttons() {
    hire_button.set_up();
    fire_button.set_up();
    raise_button.set_up();
    transfer_button.set_up();
    if (page == page_hire) hire_button.set_down();
    if (page == page_fire) fire_button.set_down();
    if (page == page_transfer) transfer_button.set_down();
    if (page == page_salary) raise_button.set_down();
    const bool fire = page == page_fire, raise = page == page_salary, transfer = page == page_transfer;
    for (Button* b : {&fire_yes, &fire_no}) fire ? b->enable() : b->disable();
    for (Button* b : {&raise_yes, &raise_no}) raise ? b->enable() : b->disable();
    for (Button* b : {&transfer_yes, &transfer_no}) transfer ? b->enable() : b->disable();
}

void ChefIn::enter_page(int16_t p) {
    page = page == p ? int16_t(page_status) : p;
    if (page == page_hire) build_hire_list();
    if (page == page_salary) {
        if (person_kind == kind_chef) {
            if (Unit* u = chef_unit()) salary_edit = u->as_staff()->salary;
        } else if (Unit* u = staff_unit()) {
            salary_edit = u->as_staff()->salary;
        }
    }
    if (person_kind == kind_chef && (page == page_status || page == page_hire)) build_course_lists();
    set_page_buttons();
}

void ChefIn::process() {
    mark();
    player_company = find_player_company();
    if (release_due(shown, hide_time, ReleaseAt::at_delay)) release_textures();
    if (shown) {
        current_firm = shown_firm();
        if (current_firm) {
            if (!last_firm) last_firm = current_firm;
            if (last_firm != current_firm) {
                chef_picked = staff_picked = 0;
                selected_chef = selected_staff = 0;
                build_course_lists();
                select_first_staff();
                build_staff_list();
                build_chef_model();
                dest_firm_pos = 0;
                dest_city = 0;
                if (page == page_salary) {
                    Unit* u = person_kind == kind_chef ? chef_unit() : staff_unit();
                    if (u) salary_edit = u->as_staff()->salary;
                }
                last_firm = current_firm;
            }
        }
    }
    if (Firm* f = shown_firm(); f && f != last_checked_firm) {
        last_checked_firm = f;
        restaurant_tree_valid = 0;
    }
    if (!shown && (chef_view.get_body() || chef_view.get_head())) clear_chef_model();
    if (player_company) {
        int firms = 0;
        for (int n = 1; n <= player_company->get_firm_count(); ++n)
            if (player_company->get_firm(n)) ++firms;
        if (firms != tree_firm_count) restaurant_tree_valid = 0;
    }
    if (game.scenario != last_scenario) {
        last_scenario = game.scenario;
        restaurant_tree_valid = 0;
    }
    if (shown && current_firm) {
        int members = 0;
        for (int n = 1; n <= current_firm->get_staff_count(); ++n) {
            Unit* u = current_firm->get_staff(n);
            if (u && u->as_staff()) ++members;
        }
        if (members != staff_row_count()) build_staff_list();
    }
    if (shown && person_kind == kind_chef && no_chef_candidate) {
        for (int r = 1; r <= staff_res.get_record_count(); ++r) {
            const StaffRecord* rec = staff_res.get_staff_info(r);
            if (player_company && player_company->is_candidate_available(r) && rec->kind == 2 &&
                !is_candidate_employed(r, kind_chef)) {
                selected_chef_candidate = int16_t(r);
                no_chef_candidate = 0;
            }
        }
        if (!no_chef_candidate && page == page_hire) build_course_lists();
    } else if (shown && person_kind == kind_staff && no_staff_candidate) {
        for (int r = 1; r <= staff_res.get_record_count(); ++r) {
            const StaffRecord* rec = staff_res.get_staff_info(r);
            if (player_company && player_company->is_candidate_available(r) && rec->kind >= 4 &&
                rec->kind <= 11 && !is_candidate_employed(r, kind_staff)) {
                selected_staff_candidate = int16_t(r);
                no_staff_candidate = 0;
            }
        }
    }
    if (shown && person_kind == kind_chef && page != page_hire && course_lists_valid()) {
        int counts[course_count] = {};
        UnitChef* chef = chef_unit()->as_chef();
        const FoodMenu* menu = recipe_filter == 2 && current_firm ? current_firm->get_food_menu() : nullptr;
        for (int e = 1; e <= chef->get_experience_count(); ++e) {
            const RecipeExperience* x = chef->get_recipe_experience(e);
            if (!x || x->experience <= 0 || x->recipe <= 0) continue;
            const int course = recipe_course(x->recipe);
            if (course < 1 || course > course_count) continue;
            if (recipe_filter == 2 && current_firm && !(menu && menu->has_recipe(x->recipe))) continue;
            ++counts[course - 1];
        }
        for (int c = 0; c < course_count; ++c)
            if (std::min(counts[c], course_capacity) != courses[c].count) {
                build_course_lists();
                break;
            }
    }
}

uint8_t ChefIn::detect_input() {
    if (!shown || lesson_blocks()) return 0;
    if (person_kind == kind_list) {
        if (detect_staff_list()) return 1;
        if (staff_scroll.detect()) return 1;
    }
    if (person_kind == kind_chef && page == page_inventory && detect_inventory()) return 1;
    if (person_kind == kind_chef && page == page_dishes && detect_chef_status()) return 1;
    if (detect_popups()) return 1;
    if (close_button.detect(key_esc, 0, -1, 0, 0, 0) > 0) {
        hide();
        return 1;
    }
    if (mouse.event_type == int32_t(InputEventType::KeyPress) && mouse.key_code == key_i) {
        caption_toggle = caption_toggle ? 0 : 1;
        return 1;
    }
    if (page == page_hire && detect_hire_list()) return 1;
    if (person_kind == kind_chef && page == page_status) {
        Button& filter = recipe_filter == 2 ? filter_menu : filter_all;
        if (filter.detect(0, 0, -1, 0, 0, 0) > 0) {
            recipe_filter = recipe_filter == 2 ? 1 : 2;
            build_course_lists();
            transfer_button.set_up();
            return 1;
        }
    }
    if (person_kind == kind_chef && page != page_hire) {
        Button& b = page == page_inventory ? invent_page : page == page_dishes ? status_page : skill_page;
        if (b.detect(0, 0, -1, 0, 0, 0) > 0) {
            press_page_button(b);
            return 1;
        }
    }
    if (person_kind != kind_list && page != page_hire && mouse.double_click(24, 128, 80, 208, 0)) {
        const Firm* f = shown_firm();
        if (f && !f->is_closed()) {
            toggle_camera_follow();
            return 1;
        }
    }
    if (hire_button.detect(0, 0, -1, 0, 0, 0) > 0) {
        press_hire_button();
        return 1;
    }
    if (person_kind != kind_list) {
        if (fire_button.detect(0, 0, -1, 0, 0, 0) > 0) {
            press_fire_button();
            return 1;
        }
        if (raise_button.detect(0, 0, -1, 0, 0, 0) > 0) {
            press_raise_button();
            return 1;
        }
        if (transfer_button.detect(0, 0, -1, 0, 0, 0) > 0) {
            press_transfer_button();
            return 1;
        }
        if (switch_button.detect(0, 0, -1, 0, 0, 0) > 0) {
            press_switch_button();
            return 1;
        }
    }
    if (chef_tab.detect(0, 0, -1, 0, 1, 0) > 0) {
        press_chef_tab();
        return 1;
    }
    if (staff_tab.detect(0, 0, -1, 0, 1, 0) > 0) {
        press_staff_tab();
        return 1;
    }
    // The browsing and salary buttons act on each release and repeat.
    if (prev_chef.detect(0, 0, -1, 0, 0, 1) != 0) {
        step_person(-1);
        return 1;
    }
    if (next_chef.detect(0, 0, -1, 0, 0, 1) != 0) {
        step_person(1);
        return 1;
    }
    if (prev_rest.detect(0, 0, -1, 0, 0, 1) != 0) {
        step_restaurant(-1);
        return 1;
    }
    if (next_rest.detect(0, 0, -1, 0, 0, 1) != 0) {
        step_restaurant(1);
        return 1;
    }
    if (page == page_salary) {
        if (salary_down.detect(0, 0, -1, 0, 0, 1) != 0) {
            step_salary(false);
            return 1;
        }
        if (salary_up.detect(0, 0, -1, 0, 0, 1) != 0) {
            step_salary(true);
            return 1;
        }
    }
    if (hire_yes.detect(0, 0, -1, 0, 0, 0) > 0) {
        hire_yes_pressed();
        return 1;
    }
    if (hire_no.detect(0, 0, -1, 0, 0, 0) > 0) {
        page = page_status;
        hire_button.set_up();
        set_page_buttons();
        build_course_lists();
        build_chef_model();
        return 1;
    }
    if (fire_yes.detect(0, 0, -1, 0, 0, 0) > 0) {
        fire_yes_pressed();
        return 1;
    }
    if (raise_yes.detect(0, 0, -1, 0, 0, 0) > 0) {
        raise_yes_pressed();
        return 1;
    }
    for (Button* b : {&raise_no, &transfer_no, &fire_no}) {
        if (b->detect(0, 0, -1, 0, 0, 0) > 0) {
            page = page_status;
            if (person_kind == kind_chef) build_course_lists();
            set_page_buttons();
            return 1;
        }
    }
    if (duty_radios_shown())
        for (int i = 0; i < 3; ++i)
            if (radios[i].detect(0, 0, -1, 0, 1, 0) > 0) {
                set_duty(i);
                return 1;
            }
    if (mouse.double_click(8, 32, 215, 439, 0)) return 1;
    if (person_kind == kind_chef && (page == page_status || page == page_hire))
        return detect_course_lists() ? 1 : 0;
    if (page == page_transfer) {
        if (transfer_yes.detect(0, 0, -1, 0, 0, 0) > 0) {
            transfer_yes_pressed();
            return 1;
        }
        return person_kind != kind_list && detect_transfer_tree() ? 1 : 0;
    }
    return mouse.double_click(8, 32, 216, list_bottom, 0) ? 1 : 0;
}
