// The city view's frame: the simulation step, the scene made ready and the
// drawing passes over every screen; interior culling and selection by name.
#include <initializer_list>

#include "city/City.h"
#include "city/CityArray.h"
#include "city/roads/TrafficLightArray.h"
#include "city/scenery/StreetLightArray.h"
#include "city/scenery/WaterSys.h"
#include "engine/mesh/Plane.h"
#include "engine/scene/Scene.h"
#include "engine/view/View3D.h"
#include "firm/Firm.h"
#include "firm/FirmArray.h"
#include "game/calendar/MessageSys.h"
#include "game/characters/CityRes.h"
#include "game/characters/RestaurantNameRes.h"
#include "screens/contest/Contest.h"
#include "screens/design/Design.h"
#include "screens/food/Food.h"
#include "screens/frontend/FrontEnd.h"
#include "screens/ingame/InGame.h"
#include "screens/ingame/TopBar.h"
#include "screens/report/Report.h"
#include "screens/staff/Staff.h"
#include "script/DialogSystem.h"
#include "shell/sound/SoundListener.h"
#include "shell/sound/SoundMan.h"
#include "shell/window/Settings.h"
#include "ui/Help.h"
#include "ui/PopUpWin.h"
#include "ui/View2D.h"
#include "unit/streets/CarArray.h"
#include "unit/streets/VisitorArray.h"
#include "unit/streets/WalkerArray.h"
#include "view/LetterboxOverlay.h"
#include "view/city/CityView.h"
#include "view/city/DayLight.h"
#include "view/editor/CityEditMenu.h"

bool CityView::front_end_up() {
    return main_menu.is_shown() || sand_box_panel.is_shown() || credits_screen.is_shown() ||
           demo_screen.is_shown();
}

void CityView::process() {
    process_step.mark();
    visitor_array.process(front_end_up());
    city_array.process();
    firm_array.process();
    car_array.process(0);
    walker_array.process();
    street_light_array.process();
    traffic_light_array.process();
    day_light.update_daylight(get_city(), 0);
    water_sys.scroll(city_id);
    message_sys.process();
}

namespace {

// What the sound manager asks of the city view each drawn frame.
class CitySoundView : public SoundView {
  public:
    explicit CitySoundView(const CityView& v) : view(v) {}
    bool has_world() const override { return view.get_city() != nullptr; }
    bool get_camera(SoundCamera* camera, float* near_distance) const override {
        if (!view.view) return false;
        const CameraSetting s = view.get_camera_setting();
        camera->target = {s.target.x, s.target.y, s.target.z};
        camera->heading = s.heading;
        camera->pitch = s.pitch;
        camera->distance = s.distance;
        *near_distance = view.view->near_distance;
        return true;
    }
    int get_car_count() const override {
        const City* city = view.get_city();
        return city ? city->get_car_count() : 0;
    }
    // Cars have no speed nor actor yet: none is heard.
    SoundCar get_car(int) const override { return SoundCar{0, 0, false}; }

  private:
    const CityView& view;
};

// Layers of the 2D passes: pictures, lines and rectangles, texts.
constexpr uint8_t pass_layers[] = {1, 2, 4};

// Pass A: the screens in their drawing order; the bars are left out under
// the main menu.
void draw_pass_a(uint8_t layer) {
    for (Panel* p : std::initializer_list<Panel*>{&main_menu, &cinematics_panel, &sand_box_panel,
                                                  &credits_screen, &mini_map, &option_menu})
        p->draw(layer);
    if (!main_menu.is_visible()) {
        top_menu_bar.draw(layer);
        bot_menu_bar.draw(layer);
    }
    if (chef_panel.is_shown()) chef_panel.draw(layer);
    for (Panel* p : std::initializer_list<Panel*>{&customer_panel,
                                                  &interior_panel,
                                                  &win_lose_screen,
                                                  &recipe_menu_interface,
                                                  &food_menu_interface,
                                                  &restaurant_panel,
                                                  &adventure_panel,
                                                  &end_of_month_report,
                                                  &close_firm_panel,
                                                  &tips_panel,
                                                  &cook_cont_reg_panel,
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
                                                  &buy_ingredients_panel,
                                                  &offer_favor_food_panel,
                                                  &customer_dialog_panel})
        p->draw(layer);
}

// The screens' own 3D views, in their order.
void render_screen_views() {
    for (Screen* s : std::initializer_list<Screen*>{
             &buy_ingredients_panel, &recipe_menu_interface, &food_menu_interface, &interior_panel,
             &customer_panel, &chef_panel, &upgrade_exterior_panel, &item_detail_panel, &sand_box_panel,
             &offer_favor_food_panel, &customer_dialog_panel, &credits_screen})
        s->render_view();
}

// Pass B: the screens' top layers, lists and pop-up windows over the first
// pass, and the screens that lie over it.
void draw_pass_b(uint8_t layer) {
    recipe_menu_interface.draw_top(layer);
    food_menu_interface.popup.draw(layer);
    chef_panel.draw_popups(layer);
    beverage_panel.draw(layer);
    chef_assignment_panel.draw(layer);
    report_panel.draw_dropdown(layer);
    report_management_panel.popup.draw(layer);
    report_report_panel.draw_top(layer);
    report_goal_panel.draw_top(layer);
    report_list_panel.draw_top(layer);
    upgrade_exterior_panel.draw_top(layer);
    item_detail_panel.draw_item_list(layer);
    cook_cont_reg_panel.draw_refusal_box(layer);
    sand_box_panel.draw_arrows(layer);
    offer_favor_food_panel.popup.draw(layer);
    customer_dialog_select_chef_panel.draw(layer);
    sand_box_panel.draw_selection(layer);
    game_option_menu.draw(layer);
    win_lose_screen.draw_top(layer);
    tips_panel.draw_top(layer);
    credits_screen.draw_top(layer);
    option_menu.draw_top(layer);
}

// After pass B: the recipe book's ingredient view and the chef assignment's
// 3D view.
void render_late_views() {
    recipe_menu_interface.render_ingredient_view();
    chef_assignment_panel.render_view();
}

// Pass C: the pop-up windows and the dialogue box.
void draw_pass_c(uint8_t layer) {
    beverage_panel.licence_popup.draw(layer);
    beverage_panel.message_popup.draw(layer);
    rt_popup_window.draw(layer);
    second_popup_window.draw(layer);  // the dialogue box's
    sand_box_panel.draw_dropdown(layer);
    dialog_system.draw(layer);
    top_menu_bar.draw_dropdown_lists(layer);
}

// Pass D: the top bar's satisfaction box and the tutorial over everything.
void draw_pass_d(uint8_t layer) {
    top_menu_bar.draw_satisfaction_box(layer);
    tutorial_panel.draw(layer);
}

}  // namespace

void CityView::prepare_scene() {
    Firm* firm = get_firm();
    City* city = get_city();
    Floor* floor = get_floor();
    if (city) build_scene_sectors(*city);
    if (firm && floor) build_floor_sectors(*firm, *floor);
    if (city) build_city_meshes(*city);
    water_sys.create_meshes(city_id);
    if (firm) build_floor_meshes();
}

void CityView::pre_render() {
    if (const City* city = get_city())
        for (int n = 1; n <= city->get_firm_count(); ++n)
            if (Firm* firm = city->get_firm(n)) firm->update_fade();
    prepare_scene();
    View3D* v = get_view();
    if (v->get_render_order()) {
        update_actors();
        day_light.frame_hook();
    }
    if (v->can_render()) v->update_render_order();
}

void CityView::render() {
    View3D* v = get_view();
    prepare_scene();
    if (!v->get_render_order()) {
        update_actors();
        day_light.frame_hook();
    }
    if (v->can_render()) v->render();
    if (Scene* scene = get_scene()) {
        scene->free_temp_plane();
        if (Plane* second = scene->get_temp_plane2()) second->clear();
    }
    draw_brightness_overlay(settings.brightness);

    for (uint8_t layer : pass_layers) draw_pass_a(layer);
    demo_screen.draw(0);
    if (can_show_hint()) draw_hint(7);
    flush_2d();
    render_screen_views();
    for (uint8_t layer : pass_layers) {
        draw_pass_b(layer);
        city_edit_menu.draw(layer);
    }
    flush_2d();
    render_late_views();
    for (uint8_t layer : pass_layers) draw_pass_c(layer);
    for (uint8_t layer : pass_layers) draw_pass_d(layer);
    help.draw(7);
    flush_2d();
    sound_man.update_sound_cityview(CitySoundView(*this));
}

void CityView::push_interior_culling(uint8_t value) {
    saved_hide_interior_actors = hide_interior_actors;
    hide_interior_actors = value;
}

void CityView::pop_interior_culling() {
    hide_interior_actors = saved_hide_interior_actors;
}

int16_t CityView::set_city_by_name(const char* name) {
    if (!name) return 0;
    const int record = city_res.find_city(name);
    if (!record) return 0;
    for (int n = city_array.size(); n >= 1; --n)
        if (const City* city = city_array.get(n); city && city->city_res_id == record) {
            set_city(city->id);
            return city->id;
        }
    return 0;
}

void CityView::enter_firm_by_name(const char* name, int16_t storey) {
    if (!name) return;
    const int record = restaurant_name_res.find_name(name);
    if (!record) return;
    for (int n = firm_array.size(); n >= 1; --n)
        if (const Firm* firm = firm_array.get(n); firm && firm->get_name_record() == record) {
            enter_firm_floor(firm_array.get_id(n), storey);
            return;
        }
}
