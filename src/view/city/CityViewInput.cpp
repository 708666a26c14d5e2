// The city view's input step: the camera, the screens in their order, the
// lesson's filters, the hot keys and the tool of the mode.
#include "city/City.h"
#include "firm/Firm.h"
#include "firm/money/Group.h"
#include "firm/money/GroupArray.h"
#include "game/Game.h"
#include "game/Tutorial.h"
#include "interior/Floor.h"
#include "screens/contest/Contest.h"
#include "screens/design/Design.h"
#include "screens/food/Food.h"
#include "screens/frontend/FrontEnd.h"
#include "screens/ingame/InGame.h"
#include "screens/ingame/TopBar.h"
#include "screens/report/Report.h"
#include "screens/staff/Staff.h"
#include "script/DialogSystem.h"
#include "shell/input/Mouse.h"
#include "shell/input/MouseCursor.h"
#include "system/Sys.h"
#include "ui/PopUpWin.h"
#include "ui/TextBox.h"
#include "view/city/CityView.h"
#include "view/editor/CityEditMenu.h"

namespace {

// Function and page keys come as their scan code shifted left by 8.
enum : int {
    key_esc = 27,
    key_f1 = 0x3B00,
    key_f2 = 0x3C00,
    key_f3 = 0x3D00,
    key_f4 = 0x3E00,
    key_f5 = 0x3F00,
    key_f6 = 0x4000,
    key_f7 = 0x4100,
    key_f8 = 0x4200,
    key_f9 = 0x4300,
    key_f10 = 0x4400,
    key_f11 = 0x5700,
    key_f12 = 0x5800,
    key_page_up = 0x4900,
    key_page_down = 0x5100,
};
// Modifier rules of Mouse::key_pressed: Shift and Alt held, any case; Ctrl
// and Alt held.
constexpr int shift_alt_any_case = 0x10A;
constexpr int ctrl_alt = 0xC;
constexpr float cheat_cash = 100000.0f;
// Report pages: 2 statistics, 3 goals (sub-page 1).
constexpr int statistics_page = 2, goal_page = 3;
// Report sub-pages with a rule of their own.
constexpr int periods_sub_page = 1, ranking_sub_page = 3, graph_sub_page = 4, companies_sub_page = 5;

bool lesson_runs() {
    return tutorial.get_lesson() != 0;
}

// The lesson last started by the script (not only the running one).
int lesson_number() {
    return game.stage;
}

bool is_campaign() {
    return game.scenario != 0;
}

bool mouse_over(const Panel& p) {
    return mouse.in_area(p.x1, p.y1, p.x2, p.y2) != 0;
}

bool shift_held() {
    return (mouse.event_modifiers & (Mouse::mod_left_shift | Mouse::mod_right_shift)) != 0;
}

bool is_interior_mode(int mode) {
    return mode >= 1 && mode <= 9;
}

bool is_room_drag_mode(int mode) {
    return mode == 7 || mode == 9;
}

// The sell tool in a lesson: only at the stages that teach it.
bool lesson_allows_selling(int lesson, int stage) {
    return (lesson == 4 && stage == 2) || (lesson == 3 && stage == 6) || lesson == 6;
}

// Whether the tool of the mode still gets the input while a lesson runs.
bool lesson_lets_tool_run(int mode, bool taken) {
    const int lesson = tutorial.get_lesson(), stage = tutorial.get_stage();
    if (mouse_over(tutorial_panel)) return false;
    switch (mode) {
        case 0:
        case 1:
            if (taken) return false;
            break;
        case 2:
        case 4:
        case 5:
        case 6:
        case 7:
        case 9:
            break;
        case 3:
            if (!lesson_allows_selling(lesson, stage)) return false;
            break;
        case 8:
            if (lesson != 6 || (taken && stage == 8)) return false;
            break;
        default:
            return false;
    }
    if (!is_room_drag_mode(mode)) {
        const bool over_bars = mouse_over(top_menu_bar) || mouse_over(bot_menu_bar) ||
                               (interior_panel.is_shown() && mouse_over(interior_panel)) ||
                               (tutorial_panel.is_shown() && mouse_over(tutorial_panel));
        if (over_bars && !option_menu.is_shown()) return false;
    }
    if (mode == 0 && lesson == 1) return stage >= 8 && stage <= 10;
    return true;
}

}  // namespace

Panel* CityView::first_screens[5] = {&tutorial_panel, &adventure_panel, &buy_ingredients_panel,
                                     &win_lose_screen, &end_of_month_report};

Panel* CityView::world_screens[26] = {
    &building_resturant_rename_panel,
    &building_resturant_independent_panel,
    &building_resturant_building_detail_panel,
    &building_resturant_franchise_panel,
    &upgrade_exterior_panel,
    &message_panel,
    &item_detail_panel,
    &offer_favor_food_panel,
    &top_menu_bar,
    &chef_panel,
    &customer_panel,
    &interior_panel,
    &mini_map,
    &restaurant_panel,
    &beverage_panel,
    &chef_assignment_panel,
    &cook_cont_reg_panel,
    &option_menu,
    &report_management_panel,
    &report_list_panel,
    &report_report_panel,
    &report_goal_panel,
    &report_panel,
    &close_firm_panel,
    &tips_panel,
    &bot_menu_bar,
};

CityView::ToolHandler CityView::tool_handlers[tool_mode_count] = {
    [](CityView& v) { v.detect_city_mode(); },
    [](CityView& v) { v.detect_interior_mode(); },
    [](CityView& v) { v.detect_place_item(); },
    [](CityView& v) { v.detect_sell_item(); },
    [](CityView& v) { v.detect_move_item(); },
    [](CityView& v) { v.detect_place_item_set(); },
    [](CityView& v) { v.detect_idle_mode(); },
    [](CityView& v) { v.detect_add_room(); },
    [](CityView& v) { v.detect_delete_room(); },
    [](CityView& v) { v.detect_edit_room(); },
    // The editor's modes from 10.
    [](CityView& v) { v.detect_editor_idle(); },
    [](CityView& v) { v.detect_raise_terrain(); },
    [](CityView& v) { v.detect_level_terrain(); },
    [](CityView& v) { v.detect_place_decor(); },
    [](CityView& v) { v.detect_delete_decor(); },
    [](CityView& v) { v.detect_select_decor(); },
    [](CityView& v) { v.detect_place_road(); },
    [](CityView& v) { v.detect_delete_road(); },
    [](CityView& v) { v.detect_select_road(); },
    [](CityView& v) { v.detect_place_bridge(); },
    [](CityView& v) { v.detect_draw_river(); },
    [](CityView& v) { v.detect_delete_river(); },
    [](CityView& v) { v.detect_paint_land(); },
    [](CityView& v) { v.detect_build_mesh(); },
    [](CityView& v) { v.detect_place_street_light(); },
    [](CityView& v) { v.detect_delete_street_light(); },
    [](CityView& v) { v.detect_inspect_emitter(); },
    [](CityView& v) { v.detect_draw_curve(); },
    [](CityView& v) { v.detect_edit_curve(); },
    [](CityView& v) { v.detect_draw_city_box(); },
    [](CityView& v) { v.detect_select_city_box(); },
    [](CityView& v) { v.detect_place_dummy_building(); },
    [](CityView& v) { v.detect_delete_dummy_building(); },
    [](CityView& v) { v.detect_mark_dummy_building(); },
    [](CityView& v) { v.detect_place_dummy_firm(); },
    [](CityView& v) { v.detect_delete_dummy_firm(); },
    [](CityView& v) { v.detect_mark_dummy_firm(); },
    [](CityView& v) { v.detect_edit_empty_space(); },
    [](CityView& v) { v.detect_mark_empty_space(); },
    [](CityView& v) { v.detect_edit_walker_emitter(); },
    [](CityView& v) { v.detect_mark_walker_emitter(); },
    [](CityView& v) { v.detect_place_place_building(); },
    [](CityView& v) { v.detect_assign_place_script(); },
    [](CityView& v) { v.detect_assign_place_name(); },
    [](CityView& v) { v.detect_set_place_access(); },
    [](CityView& v) { v.detect_convert_decor_to_place(); },
    [](CityView& v) { v.detect_select_boundary_plane(); },
    [](CityView& v) { v.detect_show_normals(); },
};

void CityView::detect_camera(bool text_focus) {
    update_camera();
    const bool following = camera_follow_unit(followed_unit_id, follow_distance, get_camera_setting().pitch);
    if (!input_enabled || front_end_up()) return;
    process_mouse_rotate();
    if (following) return;
    process_mouse_zoom();
    process_mouse_scroll(text_focus);
}

void CityView::detect() {
    detect_step.mark();
    detect_camera(focused_text_box != nullptr);

    // Layers that take all input.
    if (rt_popup_window.is_open()) {
        rt_popup_window.detect();
        return;
    }
    if (top_menu_bar.is_visible() && top_menu_bar.level_up_open) {
        top_menu_bar.detect_satisfaction_box();
        return;
    }
    if (dialog_system.get_dialog_count() > 0) {
        dialog_system.detect(false);
        return;
    }
    for (Screen* s :
         std::initializer_list<Screen*>{&customer_dialog_select_chef_panel, &customer_dialog_panel})
        if (s->is_shown()) {
            s->detect(0);
            return;
        }

    // The editor's host first: nothing in the game.
    uint8_t taken = city_edit_menu.detect() ? 1 : 0;
    auto offer = [&taken](Panel& p) {
        if (!taken && p.detect(0)) taken = 1;
    };
    for (Panel* p : first_screens) offer(*p);
    if ((end_of_month_report.is_shown() && end_of_month_report.is_ready()) || win_lose_screen.is_shown())
        return;
    offer(game_option_menu);
    offer(main_menu);
    if (main_menu.is_shown()) return;
    for (Screen* s : std::initializer_list<Screen*>{&sand_box_panel, &credits_screen}) {
        offer(*s);
        if (s->is_shown()) return;
    }
    if (demo_screen.detect(taken)) taken = 1;
    if (demo_screen.is_shown()) return;
    offer(recipe_menu_interface);
    offer(food_menu_interface);
    if (flight.pending || flight.started || !input_enabled) return;
    for (Panel* p : world_screens) {
        if (p == &chef_panel && !chef_panel.get_flag()) continue;
        // The dialog takes nothing while a panel lies over it.
        if (p == &offer_favor_food_panel) {
            if (!taken && offer_favor_food_panel.detect(0)) taken = 1;
            continue;
        }
        offer(*p);
    }

    if (!taken && !focused_text_box && !lesson_runs()) process_hot_keys();
    if (!lesson_runs()) {
        if (taken && !is_room_drag_mode(city_mode)) return;
    } else if (!lesson_lets_tool_run(city_mode, taken)) {
        return;
    }

    update_placement_cursor();
    in_tool_dispatch = 1;
    if (city_mode >= 0 && city_mode < tool_mode_count) {
        if (ToolHandler handler = tool_handlers[city_mode])
            handler(*this);
        else if (is_editor(city_mode))
            detect_editor_tool();
    }
    in_tool_dispatch = 0;
}

void CityView::update_placement_cursor() {
    if (city_mode != 2 && city_mode != 4 && city_mode != 5) return;
    const bool over = (mouse_over(interior_panel) || mouse_over(top_menu_bar) || mouse_over(bot_menu_bar)) &&
                      !(lesson_runs() && option_menu.is_shown());
    // The previews the tools hide over the interface come with the tools.
    if (city_mode == 4)
        mouse_cursor.set_shape(over || !carries_item() ? 2 : 5);
    else
        mouse_cursor.set_shape(over ? 1 : 4);
}

namespace {

// The report opened at a page, the screens closed first.
void open_report(int page) {
    city_view.close_interfaces(true, true, false);
    report_panel.prepare();
    if (page >= 0) report_panel.page = page;
    report_panel.show();
}

// A report book page (F8 to F12, G); each keeps or takes back the periods
// as its page needs.
void toggle_statistics(int book_page) {
    RepoRepo& book = report_report_panel;
    if (report_panel.is_shown() && report_panel.page == statistics_page && book.page == book_page) {
        report_panel.hide();
        return;
    }
    const int from = book.page;
    open_report(statistics_page);
    book.page = int16_t(book_page);
    switch (book_page) {
        case 0:
            book.period_list_open = 0;
            break;
        case periods_sub_page:
            if (from == graph_sub_page) book.period = book.saved_period;
            book.build_period_buttons();
            break;
        case ranking_sub_page:
            if (from == graph_sub_page) book.period = 0;
            break;
        case graph_sub_page:
            book.saved_period = book.period;
            book.period = book.graph_period;
            break;
        case companies_sub_page:
            book.build_opinion_list();
            break;
        default:
            break;
    }
}

// The game option menu's page (0 load, 1 save, 2 options): shown there it
// hides; shown on another page it turns to it; hidden it opens there.
void toggle_option_page(int page) {
    GameOpti& m = game_option_menu;
    if (!m.is_shown()) {
        city_view.close_interfaces(true, true, false);
        m.select_tab(page);
        m.show();
    } else if (m.get_tab() != page) {
        m.select_tab(page);
    } else {
        m.hide();
    }
}

}  // namespace

void CityView::leave_interior() {
    Firm* firm = get_firm();
    if (!firm || !get_floor()) return;
    const int16_t occupier = firm->id;
    set_city(firm->city_id);
    camera_go_to_occupier(occupier, false, false);
    release_camera_follow(false);
}

void CityView::change_storey(int storey) {
    Firm* firm = get_firm();
    if (!firm) return;
    enter_firm_floor(firm->id, int16_t(storey));
    apply_camera(get_camera_setting(), true);
    release_camera_follow(false);
}

int CityView::process_hot_keys() {
    if (present_hold != 0) return 0;
    if (mouse.event_type != int32_t(InputEventType::KeyPress)) return 0;
    const int key = mouse.key_char;
    const int lesson = lesson_number();
    const bool report_keys = lesson != 1 && lesson != 2;
    const bool interior = is_interior_mode(city_mode);
    const City* city = get_city();
    switch (key) {
        case 'W':
        case 'w':
            if (!get_firm()) break;
            bar_display_mode = int8_t(2 - bar_display_mode);
            refresh_view_data(1);
            purge_building_actors();
            break;
        case ' ':
            if (cook_cont_reg_panel.is_shown() || adventure_panel.state != 0 || !city ||
                city->get_firm_count() == 0)
                break;
            if (shift_held())
                top_menu_bar.select_previous_restaurant();
            else
                top_menu_bar.select_next_restaurant();
            break;
        case '0':
            if (!front_end_up()) bot_menu_bar.set_game_speed(0, 1);
            break;
        case '1':
        case '2':
        case '3':
        case '4':
            if (!front_end_up()) bot_menu_bar.set_game_speed(key - '0', 0);
            break;
        case 'P':
        case 'p':
            if (!front_end_up()) bot_menu_bar.set_game_speed(0, 0);
            break;
        case 'O':
        case 'o':
            toggle_option_page(2);
            break;
        case 'S':
        case 's':
            toggle_option_page(1);
            break;
        case 'L':
        case 'l':
            toggle_option_page(0);
            break;
        case key_esc:
            if (option_menu.is_shown()) {
                option_menu.hide();
                break;
            }
            if (!lesson_runs()) close_interfaces(true, true, false);
            option_menu.prepare();
            option_menu.show();
            break;
        case 'M':
        case 'm':
            if (mini_map.is_shown()) {
                mini_map.hide();
                mini_map.on_hide();
                break;
            }
            leave_interior();
            close_interfaces(true, true, false);
            mini_map.refresh();
            mini_map.show();
            break;
        case 'A':
        case 'a':
            if (lesson_runs() || !is_campaign()) break;
            if (adventure_panel.is_shown()) {
                adventure_panel.hide();
                adventure_panel.clear_selection();
                break;
            }
            close_interfaces(true, true, false);
            leave_interior();
            adventure_panel.refresh();
            adventure_panel.show();
            break;
        case key_page_up:
            if (const Floor* floor = get_floor();
                floor && get_firm() && !is_campaign() && floor->storey < get_firm()->get_floor_count())
                change_storey(floor->storey + 1);
            break;
        case key_page_down:
            if (const Floor* floor = get_floor();
                floor && get_firm() && floor->storey > get_firm()->get_first_storey())
                change_storey(floor->storey - 1);
            break;
        case key_f1:
            if (!report_keys) break;
            if (report_panel.is_shown() && report_panel.page == goal_page &&
                report_goal_panel.view == RepoGoal::conditions_view) {
                report_panel.hide();
                break;
            }
            open_report(goal_page);
            report_goal_panel.update_scroll_ranges();
            report_goal_panel.view = RepoGoal::conditions_view;
            break;
        case key_f2:
            if (!report_keys) break;
            if (report_panel.is_shown())
                report_panel.hide();
            else
                open_report(-1);
            break;
        case key_f3:
            if (lesson == 1) break;
            if (recipe_menu_interface.get_flag()) {
                recipe_menu_interface.hide();
                recipe_menu_interface.reset();
                bot_menu_bar.recipe_button.set_up();
                break;
            }
            close_interfaces(true, true, false);
            recipe_menu_interface.show_for_current_firm();
            recipe_menu_interface.set_flag(1);
            bot_menu_bar.recipe_button.set_down();
            break;
        case key_f4:
            if (lesson == 1 || !interior) break;
            if (food_menu_interface.get_flag()) {
                food_menu_interface.reset_buttons();
                food_menu_interface.hide_sub_panels();
                food_menu_interface.hide();
                bot_menu_bar.food_menu_button.set_up();
                break;
            }
            close_interfaces(true, true, false);
            food_menu_interface.refresh();
            food_menu_interface.set_flag(1);
            bot_menu_bar.food_menu_button.set_down();
            break;
        case key_f5:
            if (!report_keys) break;
            if (restaurant_panel.is_shown()) {
                restaurant_panel.hide();
                restaurant_panel.on_hide();
                break;
            }
            if (interior) {
                restaurant_panel.page = 1;
                restaurant_panel.page_widget_enabled = 1;
                restaurant_panel.city_id = city_id;
                restaurant_panel.firm_index = 0;
                for (int n = 1; city && n <= city->get_firm_count(); ++n)
                    if (get_firm() && city->get_firm(n) == get_firm()) restaurant_panel.firm_index = n;
            } else if (city_mode <= 0) {
                restaurant_panel.page = 0;
            }
            close_interfaces(true, true, false);
            restaurant_panel.refresh();
            restaurant_panel.show();
            break;
        case key_f6:
            if (!report_keys || !interior) break;
            if (!chef_panel.get_flag()) {
                close_interfaces(true, true, false);
                bot_menu_bar.chef_button.set_down();
                chef_panel.load_images();
                chef_panel.show();
            } else {
                bot_menu_bar.chef_button.set_up();
                chef_panel.hide();
            }
            break;
        case key_f7:
            if (!report_keys || !interior) break;
            if (customer_panel.get_flag()) {
                customer_panel.hide();
                break;
            }
            close_interfaces(true, true, false);
            customer_panel.load_images();
            customer_panel.set_flag(1);
            customer_panel.show_list();
            customer_panel.show();
            break;
        case key_f8:
        case key_f9:
        case key_f11:
            if (report_keys)
                toggle_statistics(key == key_f8 ? 0 : key == key_f9 ? periods_sub_page : ranking_sub_page);
            break;
        case key_f10:
        case 'G':
        case 'g':
        case key_f12:
            if (report_keys && !shift_held())
                toggle_statistics(key == key_f10 ? 2 : key == key_f12 ? companies_sub_page : graph_sub_page);
            break;
        default:
            break;
    }
    process_developer_keys();
    return 0;
}

void CityView::process_developer_keys() {
    const auto pressed = [](int wanted, int mask) {
        return Mouse::key_pressed(mouse.key_code, mouse.event_modifiers, wanted, mask) != 0;
    };
    if (pressed('W', shift_alt_any_case)) game.count_win();
    if (pressed('C', shift_alt_any_case))
        if (Group* group = group_array.get(1)) group->add_cash(cheat_cash);
    if (pressed('e', ctrl_alt)) {
        upgrade_exterior_panel.all_available = upgrade_exterior_panel.all_available ? 0 : 1;
        upgrade_exterior_panel.built_for = 0;
        upgrade_exterior_panel.build_rows();
    }
    if (dev_keys && pressed('V', shift_alt_any_case)) game.update_goals(1);
}
