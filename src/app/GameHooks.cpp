#include "app/GameHooks.h"

#include "app/GameAudio.h"
#include "app/GameTick.h"
#include "game/Game.h"
#include "interior/placeview/PlaceView.h"
#include "screens/frontend/FrontEnd.h"
#include "view/city/CityView.h"

GameHooks game_hooks;

void GameHooks::frame_step() {
    game_frame_step();
}

void GameHooks::process() {
    game_process();
}

void GameHooks::render_view(int mode) {
    if (mode == view_modes::city) city_view.render();
    if (mode == view_modes::place) place_view.render();
}

void GameHooks::pre_render_view(int mode) {
    if (mode == view_modes::city) city_view.pre_render();
    if (mode == view_modes::place) place_view.pre_render();
}

void GameHooks::leave_view(int mode) {
    if (mode == view_modes::test_scene) game.free_scene_actors();
    if (mode == view_modes::city) city_view.deactivate(false);
    if (mode == view_modes::place) place_view.leave();
}

void GameHooks::enter_view(int mode) {
    if (mode == view_modes::test_scene) game.load_test_scene();
    if (mode == view_modes::city) city_view.activate();
    if (mode == view_modes::place) place_view.enter();
}

void GameHooks::save_city_clock() {
    city_view.save_clock();
}

bool GameHooks::restore_city_clock() {
    return city_view.restore_clock();
}

bool GameHooks::front_end_shown() {
    return main_menu.is_shown() || sand_box_panel.is_shown() || credits_screen.is_shown() ||
           demo_screen.is_shown();
}

void GameHooks::open_intro_place() {
    place_view.open_place_by_name("Intro");
}

void GameHooks::finish_progress() {
    progress.finish();
}

void GameHooks::shutdown_game() {
    game.deinit_ingame_data();
    game.free_resources();
    game.deinit();
}

void GameHooks::stop_all_sounds(int a, int b) {
    game_audio().stop_all(a, b);
}

void GameHooks::play_music_event(int event) {
    game_audio().play_music_event(event);
}

void GameHooks::set_music_volume(int volume) {
    game_audio().set_music_volume(volume);
}
