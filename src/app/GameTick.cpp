// The processing tick: a fixed order of the game model, every screen, the
// resource tables, the sound, the music timers, the camera flight into a
// place and the tips.
#include "app/GameTick.h"
#include "app/GameAudio.h"

#include <iterator>

#include "city/decor/DecorRes.h"
#include "core/data/GamePlayRes.h"
#include "firm/FirmTables.h"
#include "game/Game.h"
#include "game/Tutorial.h"
#include "game/calendar/GameClock.h"
#include "game/calendar/TipsArray.h"
#include "game/characters/AnimationRes.h"
#include "game/characters/ModelRes.h"
#include "interior/InteriorTables.h"
#include "interior/Place.h"
#include "interior/placeview/PlaceView.h"
#include "screens/contest/Contest.h"
#include "screens/design/Design.h"
#include "screens/food/Food.h"
#include "screens/frontend/FrontEnd.h"
#include "screens/ingame/InGame.h"
#include "screens/report/Report.h"
#include "screens/staff/Staff.h"
#include "shell/input/MouseCursor.h"
#include "shell/window/Settings.h"
#include "system/CpuUsage.h"
#include "system/Sys.h"
#include "unit/UnitArray.h"
#include "view/city/CityView.h"

namespace {

constexpr uint32_t place_music_ms = 180000;
constexpr uint32_t flight_ms = 3000;
constexpr float flight_descent = 300.0f;

// The screens in the order of their per-frame step.
Screen* const tick_screens[] = {
    &main_menu,
    &recipe_menu_interface,
    &food_menu_interface,
    &game_option_menu,
    &beverage_panel,
    &chef_assignment_panel,
    &supplier_panel,
    &chef_panel,
    &customer_panel,
    &interior_panel,
    &win_lose_screen,
    &mini_map,
    &restaurant_panel,
    &adventure_panel,
    &end_of_month_report,
    &option_menu,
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
    &buy_ingredients_panel,
    &message_panel,
    &tutorial_panel,
    &item_detail_panel,
    &cook_cont_reg_panel,
    &cook_cont_cs_panel,
    &cook_cont_score_broad,
    &cook_cont_win_lose_panel,
    &cc_mini_game1_panel,
    &cc_mini_game2_panel,
    &cc_mini_game3_panel,
    &cc_mini_game4_panel,
    &cc_mini_game5_panel,
    &sand_box_panel,
    &credits_screen,
    &demo_screen,
    &offer_favor_food_panel,
    &customer_dialog_panel,
    &customer_dialog_select_chef_panel,
    &bot_menu_bar,
};
static_assert(sizeof tick_screens / sizeof tick_screens[0] == 48);

bool front_end_shown() {
    return main_menu.is_shown() || sand_box_panel.is_shown() || credits_screen.is_shown() ||
           demo_screen.is_shown();
}

void process_model() {
    if (sys.speed == 0) return;
    game.process_script();
    if (sys.view_mode == view_modes::city)
        city_view.process();
    else if (sys.view_mode == view_modes::place)
        place_view.process();
}

// The resource tables' steps, each counted by the profiler under its name.
struct TableStep {
    const char* counter;
    void (*run)();
};
const TableStep table_steps[] = {
    {"process ItemRes", [] { item_res.process(); }},
    {"process RecipeRes", [] { recipe_res.process(); }},
    {"process AnimationRes", [] { animation_res.process(); }},
    {"process DecorRes", [] { decor_info_array.process(); }},
    {"process IngreRes", [] { ingred_res.process(); }},
    {"process PlaceRes", [] { place_res.process(); }},
    {"process ModelRes", [] { model_res.process(); }},
    {"process FUpgrRes", [] { firm_upgrade_item_res.process(); }},
    {"process SoundRes", [] { game_audio().process_sound_res(); }},
};

void process_tables() {
    static const int resources = CpuUsage::find_counter("process resources");
    static int counters[std::size(table_steps)] = {};
    CpuUsageScope all(resources);
    game.process_animations();
    for (size_t i = 0; i < std::size(table_steps); ++i) {
        if (!counters[i]) counters[i] = CpuUsage::find_counter(table_steps[i].counter);
        CpuUsageScope scope(counters[i]);
        table_steps[i].run();
    }
}

void set_volumes() {
    int music = settings.music_volume;
    if (tutorial.is_active()) music /= 2;
    game_audio().set_music_volume(music);
    game_audio().set_effects_volume(settings.effects_volume);
}

void play_timed_music() {
    static bool read = false;
    static uint32_t city_music_ms = 0;
    if (!read) {
        city_music_ms = uint32_t(game_play_res.get_int("SOUND", "cbm~Dela"));
        read = true;
    }
    if (sys.view_mode == view_modes::city) {
        if (front_end_shown()) return;
        if (sys.now - city_view.last_music_time > city_music_ms) {
            game_audio().play_music_event(4);
            city_view.last_music_time = sys.now;
        }
    } else if (sys.view_mode == view_modes::place) {
        if (place_view.is_intro_scene() || place_view.is_ending_scene()) return;
        if (Place::is_contest_active(place_view.get_place())) return;
        if (sys.now - place_view.last_music_time > place_music_ms) {
            game_audio().play_music_event(5);
            place_view.last_music_time = sys.now;
        }
    }
}

void fly_into_place() {
    CameraFlight& f = city_view.flight;
    if (!f.pending || city_view.is_camera_moving()) return;
    const uint32_t since = sys.now - f.start_time;
    if (!f.started && since < flight_ms) {
        CameraSetting target = city_view.get_camera_setting();
        target.distance -= flight_descent;
        city_view.camera.start_transition(city_view.get_camera_setting(), target);
        if (!settings.camera_transitions) f.started = 1;
    }
    if (since > flight_ms) {
        if (!sys.running) sys.running = 1;
        sys.speed = 1;
        sys.set_view_mode(view_modes::place, true);
        f.pending = 0;
        f.started = 0;
        city_view.camera_control = 1;
        // The trip the city's double click began is over: back in the city
        // the view takes input again.
        city_view.input_enabled = 1;
    }
}

void register_for_contest() {
    CameraFlight& f = city_view.flight;
    if (!f.target || f.registration_pending != 1 || city_view.is_camera_moving()) return;
    f.registration_pending = 0;
    // The preferred chef first: the screen keeps it and lists it first.
    cook_cont_reg_panel.chef = unit_array.find_special_chef();
    cook_cont_reg_panel.show(f.target->id);
    f.target = nullptr;
    city_view.camera_control = 1;
    // The trip that the city's double click began is over: the view and the
    // screen over it take input again.
    city_view.input_enabled = 1;
    mouse_cursor.set_shape(1);
}

}  // namespace

void game_process() {
    settings.adapt_draw_distance_to(sys.frame_rate, sys.now);
    game_clock.advance();
    process_model();
    for (Screen* s : tick_screens) s->process();
    process_tables();
    set_volumes();
    play_timed_music();
    fly_into_place();
    register_for_contest();
    city_view.selected_firm = city_view.get_firm();
    tips_array.check_tips();
}
