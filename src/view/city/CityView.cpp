#include "view/city/CityView.h"

#include <chrono>
#if defined(__x86_64__) || defined(__i386__)
#include <x86intrin.h>
#endif

#include "city/City.h"
#include "city/CityArray.h"
#include "city/Occupier.h"
#include "city/OccupierArray.h"
#include "city/decor/Decor.h"
#include "city/roads/TrafficLightArray.h"
#include "city/scenery/StreetLightArray.h"
#include "city/scenery/WaterSys.h"
#include "engine/scene/Scene.h"
#include "engine/view/View3D.h"
#include "firm/Firm.h"
#include "firm/FirmArray.h"
#include "game/Economy.h"
#include "game/Game.h"
#include "game/calendar/GameEventSys.h"
#include "game/calendar/MessageSys.h"
#include "game/characters/AnimationRes.h"
#include "game/characters/StaffRes.h"
#include "game/tables/CameraConstants.h"
#include "interior/Floor.h"
#include "interior/placeview/PlaceView.h"
#include "interior/rooms/Room.h"
#include "interior/rooms/RoomArray.h"
#include "screens/contest/Contest.h"
#include "screens/design/Design.h"
#include "screens/food/Food.h"
#include "screens/frontend/FrontEnd.h"
#include "screens/ingame/InGame.h"
#include "screens/ingame/TopBar.h"
#include "screens/report/Report.h"
#include "screens/staff/Staff.h"
#include "script/DialogSystem.h"
#include "system/Sys.h"
#include "ui/PopUpWin.h"
#include "ui/View2D.h"
#include "unit/streets/CarArray.h"
#include "view/city/DayLight.h"

CityView city_view;

CityView::CityView() : BaseView(&main_view) {}

void CityView::set_city(int16_t id) {
    City* old = get_city();
    City* city = id ? city_array.get(id) : nullptr;
    if (Firm* shown = get_firm()) shown->set_in_view(false);
    city_id = id;
    occupier_id = floor_id = 0;
    firm_under_selection = nullptr;
    selected_building = nullptr;
    set_mode(0);
    refresh_view_data(31);
    main_view.set_scene(city ? city->scene : nullptr);
    if (old && old == city) return;
    if (active && city) setup_decor_actors(*city);
    if (day_light.is_set_up()) {
        day_light.deinit();
        day_light.init_for_city(city);
        day_light.update_daylight(city, 1);
    }
    if (old && old->scene) old->scene->remove_all_lights();
    // No simulation step runs while paused: the new city's cars are placed.
    if (!sys.running) car_array.process(1);
}

Occupier* CityView::get_occupier() const {
    return occupier_id ? occupier_array.get(occupier_id) : nullptr;
}

Firm* CityView::get_firm() const {
    // Without an occupier id, a restaurant set directly.
    if (!occupier_id) return firm_under_selection;
    Occupier* o = get_occupier();
    if (!o) return nullptr;
    last_occupier_id = occupier_id;
    return o->as_firm();
}

Building* CityView::get_building() const {
    if (!occupier_id) return selected_building;
    Occupier* o = get_occupier();
    return o ? o->as_building() : nullptr;
}

Room* CityView::get_room() const {
    return room_id ? room_array.get(room_id) : nullptr;
}

void CityView::select_occupier(int16_t occupier, int16_t storey) {
    (void)storey;
    Occupier* o = occupier_array.get(occupier);
    if (Firm* shown = get_firm()) shown->set_in_view(false);
    if (o && o->city_id != city_id) set_city(o->city_id);
    occupier_id = occupier;
    firm_under_selection = o ? o->as_firm() : nullptr;
    selected_building = o ? o->as_building() : nullptr;
    floor_id = 0;
    purge_building_actors();
    refresh_view_data(31);
}

void CityView::enter_firm_floor(int16_t occupier, int16_t storey) {
    Firm* firm = occupier_array.get_firm(occupier);
    if (!firm) return;
    const Floor* floor = firm->get_floor(storey);
    Firm* old = get_firm();
    if (old) previous_firm = old;
    if (firm != old) {
        if (old) old->set_in_view(false);
        firm->set_in_view(true);
        select_occupier(occupier, storey);
    }
    floor_id = floor ? floor->id : int16_t(0);
    if (firm != old || room_id) set_room(0);
    set_mode(1);
    purge_building_actors();
    if (upgrade_exterior_panel.is_visible()) upgrade_exterior_panel.hide();
    refresh_view_data(31);
    item_tint_flag = 0;
}

void CityView::set_room(int16_t id) {
    room_id = room_array.get(id) ? id : int16_t(0);
    // The interior bar follows the selected room while it shows.
    if (interior_panel.is_visible()) {
        const Room* room = get_room();
        const int16_t mode = room ? room->kind : InterIn::open_floor;
        if (mode != interior_panel.get_edit_mode()) interior_panel.set_edit_mode(mode);
    }
}

City* CityView::get_city() const {
    return city_id ? city_array.get(city_id) : nullptr;
}

namespace {

// The processor's clock from its time-stamp counter over a short sample.
int sample_cpu_mhz() {
#if defined(__x86_64__) || defined(__i386__)
    using clock = std::chrono::steady_clock;
    const auto t0 = clock::now();
    const uint64_t c0 = __rdtsc();
    while (clock::now() - t0 < std::chrono::milliseconds(5)) {
    }
    const uint64_t c1 = __rdtsc();
    const double us = std::chrono::duration<double, std::micro>(clock::now() - t0).count();
    return us > 0 ? int(double(c1 - c0) / us) : 0;
#else
    return 1000;  // no counter to sample: taken as fast
#endif
}

bool music_of_front_end() {
    return main_menu.is_visible() || sand_box_panel.is_visible() || credits_screen.is_visible() ||
           demo_screen.is_visible();
}

// The interior people's animations, kept while the city is shown; the
// flag frees the data on stopping.
struct InteriorAnimation {
    const char* name;
    bool free_on_stop;
};
constexpr InteriorAnimation interior_animations[] = {
    {"AdultInt", true}, {"ChefCook", false}, {"ChefInt", true}};

}  // namespace

int (*CityView::cpu_mhz)() = sample_cpu_mhz;

void CityView::activate() {
    if (active) return;
    City* city = get_city();
    main_view.set_scene(city ? city->scene : nullptr);
    main_view.set_fog_range(7000.0f, 14000.0f);
    main_view.set_fog_on(1);
    day_light.init_for_city(city);
    day_light.update_daylight(city, 1);
    water_sys.init();
    water_sys.set_view_values();
    message_sys.enable();
    game_event_sys.enable();
    economy.read_constants();
    if (city) setup_decor_actors(*city);
    staff_res.refresh(true);
    activation_time = sys.now;
    if (SysGameHooks* hooks = sys.get_hooks()) hooks->play_music_event(music_of_front_end() ? 3 : 1);
    for (const InteriorAnimation& a : interior_animations)
        if (AnimDef* def = animation_res.find_animation(a.name, nullptr, nullptr))
            game.play_animation(Game::animation_list_kind, def);
    active = 1;
}

void CityView::deactivate(bool force) {
    if (!active && !force) return;
    set_mode(city_mode <= 0 ? 0 : is_editor(city_mode) ? 10 : 1);
    release_camera_follow(false);
    for (int n = actor_list.size(); n >= 1; --n)
        if (actor_list.get(n)) clear_actor_link(n);
    game_event_sys.clear();
    message_sys.disable();
    water_sys.deinit();
    day_light.deinit();
    if (City* city = get_city())
        if (city->scene) city->scene->remove_all_lights();
    clock_saved = 0;
    for (const InteriorAnimation& a : interior_animations)
        if (AnimDef* def = animation_res.find_animation(a.name, nullptr, nullptr))
            game.stop_animation(Game::animation_list_kind, def, a.free_on_stop);
    place_view.stop_special_character_animations();
    active = 0;
}

void CityView::set_mode(int mode) {
    if (mode == city_mode) return;
    previous_mode = city_mode;
    city_mode = mode;
    const CityClipValues& clip = city_clip_values;
    if (is_editor(mode) && !is_editor(previous_mode))
        main_view.set_near_far(clip.editor_near, clip.editor_far_clip, clip.editor_far_clip);
    else if (!is_editor(mode) && is_editor(previous_mode))
        main_view.set_near_far(clip.near_clip, clip.far_clip, clip.far_clip);
    main_view.set_changed();

    leave_tool_mode(previous_mode);
    enter_tool_mode(mode);
}

void CityView::save_clock() {
    saved_clock = game_clock;
    saved_game_time = sys.game_time;
    // The bottom bar keeps the speed step, fast-forward included.
    bot_menu_bar.saved_speed_index =
        sys.speed ? BotBar::find_game_speed_index(sys.speed, sys.is_fast_forward()) : 0;
    clock_saved = 1;
}

bool CityView::restore_clock() {
    if (!clock_saved) return false;
    clock_saved = 0;
    game_clock = saved_clock;
    sys.game_time = saved_game_time;
    if (bot_menu_bar.saved_speed_index) bot_menu_bar.set_game_speed(bot_menu_bar.saved_speed_index, 0);
    return true;
}

namespace {

// A hidden screen's stamp: the frame time (the images go 10 s after it).
void hide_and_stamp(Screen& s) {
    s.hide();
    s.hide_time = sys.now;
}

template <class... S>
void hide_visible(S&... screens) {
    ((screens.is_shown() ? screens.hide() : void()), ...);
}

template <class... S>
void hide_and_stamp_visible(S&... screens) {
    ((screens.is_shown() ? hide_and_stamp(screens) : void()), ...);
}

// Only the first of them that shows goes.
template <class... S>
void hide_and_stamp_first_visible(S&... screens) {
    (void)((screens.is_shown() ? (hide_and_stamp(screens), true) : false) || ...);
}

}  // namespace

// The steps keep their order: each later screen fills in its own step.
void CityView::close_interfaces(bool restaurant, bool map, bool dialog) {
    hide_visible(option_menu);
    bot_menu_bar.popup.close();
    top_menu_bar.close_lists_and_box();

    if (chef_panel.get_flag() || chef_panel.is_shown()) hide_and_stamp(chef_panel);
    hide_visible(interior_panel);
    if (customer_panel.get_flag() || customer_panel.is_shown()) hide_and_stamp(customer_panel);
    if (food_menu_interface.get_flag() || food_menu_interface.is_shown()) {
        // With no menu id the closing passes nothing on to the franchise.
        food_menu_interface.set_menu_id(0);
        food_menu_interface.reset_buttons();
        food_menu_interface.hide_sub_panels();
        hide_and_stamp(food_menu_interface);
    }
    // The recipe book opened from the ingredient purchase goes with it.
    const bool recipe_shown = recipe_menu_interface.get_flag() || recipe_menu_interface.is_shown();
    if (recipe_shown && !recipe_menu_interface.ingredient_view) {
        recipe_menu_interface.hide();
        recipe_menu_interface.reset();
    }
    hide_visible(beverage_panel, chef_assignment_panel, cook_cont_reg_panel);
    hide_visible(game_option_menu);

    if (map && mini_map.is_shown()) {
        mini_map.hide();
        mini_map.on_hide();
    }
    if (restaurant && restaurant_panel.is_shown()) {
        restaurant_panel.hide();
        restaurant_panel.on_hide();
    } else if (restaurant_panel.is_shown()) {
        restaurant_panel.page = 0;
    }
    if (adventure_panel.is_shown()) {
        adventure_panel.hide();
        adventure_panel.clear_selection();
    }
    // The report's pages belong to it: it goes when any of them is up.
    if (report_panel.is_shown() || report_management_panel.is_shown() || report_list_panel.is_shown() ||
        report_report_panel.is_shown() || report_goal_panel.is_shown())
        report_panel.hide();

    hide_and_stamp_first_visible(building_resturant_rename_panel, building_resturant_building_detail_panel,
                                 building_resturant_independent_panel, building_resturant_franchise_panel);
    building_resturant_building_detail_panel.clear_map_mark();
    hide_and_stamp_visible(upgrade_exterior_panel, message_panel, item_detail_panel);
    cook_cont_reg_panel.hide();
    close_firm_panel.hide();
    tips_panel.hide();
    offer_favor_food_panel.hide();

    rt_popup_window.close();
    second_popup_window.close();  // the dialogue box's

    if (dialog) {
        dialog_system.clear();
        customer_dialog_panel.hide();
        customer_dialog_select_chef_panel.hide();
        buy_ingredients_panel.hide();
        if (recipe_menu_interface.ingredient_view) recipe_menu_interface.hide();
    }
}
