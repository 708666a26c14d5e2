#include "view/CityView.h"

#include "city/City.h"
#include "city/CityArray.h"
#include "city/roads/TrafficLightArray.h"
#include "city/scenery/StreetLightArray.h"
#include "city/scenery/WaterSys.h"
#include "engine/view/View3D.h"
#include "firm/Firm.h"
#include "firm/FirmArray.h"
#include "game/calendar/GameEventSys.h"
#include "game/calendar/MessageSys.h"
#include "game/characters/StaffRes.h"
#include "screens/design/Design.h"
#include "screens/food/Food.h"
#include "screens/ingame/InGame.h"
#include "screens/report/Report.h"
#include "screens/staff/Staff.h"
#include "script/DialogSystem.h"
#include "system/Sys.h"
#include "ui/TextBox.h"
#include "ui/View2D.h"

CityView city_view;

CityView::CityView() : BaseView(&main_view) {}

void CityView::set_city(int16_t id) {
    city_id = id;
    City* city = get_city();
    main_view.set_scene(city ? city->scene : nullptr);
}

City* CityView::get_city() const {
    return city_id ? city_array.get(city_id) : nullptr;
}

void CityView::process() {
    process_step.mark();
    city_array.process();
    firm_array.process();
    street_light_array.process();
    traffic_light_array.process();
    water_sys.scroll(city_id);
    message_sys.process();
}

void CityView::pre_render() {
    if (const City* city = city_array.get(city_id))
        for (int n = 1; n <= city->get_firm_count(); ++n)
            if (Firm* firm = city->get_firm(n)) firm->update_fade();
    water_sys.create_meshes(city_id);
}

void CityView::render() {
    dialog_system.draw(1);
    dialog_system.draw(2);
    dialog_system.draw(4);
    if (view_2d.can_render()) view_2d.render();
}

void CityView::detect() {
    detect_step.mark();
    detect_camera(focused_text_box != nullptr);
    if (dialog_system.get_dialog_count() > 0) dialog_system.detect(false);
}

void CityView::activate() {
    water_sys.init();
    water_sys.set_view_values();
    message_sys.enable();
    game_event_sys.enable();
    staff_res.refresh(true);
}

void CityView::update_mode(int mode) {
    city_mode = mode;
    message_sys.disable();
    game_event_sys.clear();
    water_sys.deinit();
}

void CityView::save_clock() {
    saved_clock = game_clock;
    saved_game_time = sys.game_time;
    saved_speed = sys.speed;
    clock_saved = 1;
}

bool CityView::restore_clock() {
    if (!clock_saved) return false;
    clock_saved = 0;
    game_clock = saved_clock;
    sys.game_time = saved_game_time;
    sys.set_speed(saved_speed, false);
    return true;
}

void CityView::close_interfaces(bool restaurant, bool map, bool dialog) {
    Screen* const screens[] = {
        &recipe_menu_interface,
        &food_menu_interface,
        &beverage_panel,
        &chef_assignment_panel,
        &supplier_panel,
        &chef_panel,
        &customer_panel,
        &interior_panel,
        &close_firm_panel,
        &tips_panel,
        &report_panel,
        &report_management_panel,
        &report_list_panel,
        &report_report_panel,
        &report_goal_panel,
        &building_resturant_rename_panel,
        &building_resturant_building_detail_panel,
        &building_resturant_independent_panel,
        &building_resturant_franchise_panel,
        &upgrade_exterior_panel,
        &message_panel,
        &item_detail_panel,
        &adventure_panel,
    };
    for (Screen* s : screens)
        if (s->is_shown()) s->hide();
    if (restaurant) restaurant_panel.hide();
    if (map) mini_map.hide();
    if (dialog) {
        customer_dialog_panel.hide();
        customer_dialog_select_chef_panel.hide();
        buy_ingredients_panel.hide();
        dialog_system.clear();
    }
}
