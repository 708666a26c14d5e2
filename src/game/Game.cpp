#include "game/Game.h"

#include <cstring>
#include <string>

#include "city/RecipeStat.h"
#include "core/data/GamePlayRes.h"
#include "core/memory/Err.h"
#include "core/values/Date.h"
#include "core/values/Misc.h"
#include "engine/device/DeviceManager.h"
#include "engine/display/VgaBuf.h"
#include "engine/model/AnimDef.h"
#include "engine/view/View3D.h"
#include "firm/Firm.h"
#include "firm/FirmArray.h"
#include "firm/money/Group.h"
#include "game/EndCond.h"
#include "game/ScenarioRes.h"
#include "game/calendar/GameClock.h"
#include "game/characters/AnimationRes.h"
#include "game/tables/CameraConstants.h"
#include "game/tables/StaffConstants.h"
#include "game/tables/UnitConstants.h"
#include "platform/system/Heap.h"
#include "platform/system/Path.h"
#include "screens/frontend/Progress.h"
#include "script/DlgRes.h"
#include "script/ScriptFile.h"
#include "script/ScriptStatementCompile.h"
#include "shell/input/MouseCursor.h"
#include "shell/window/Settings.h"
#include "system/CpuUsage.h"
#include "system/Sys.h"
#include "ui/View2D.h"

Game game;

Game::Game() : keep_alive(sizeof(AnimDef*), 10) {}

Game::~Game() {
    deinit();
}

int Game::run() {
    begin_busy();
    init();
    load_resources();
    new_game();
    end_busy();
    sys.run(0);
    begin_busy();
    deinit_ingame_data();
    free_resources();
    deinit();
    end_busy();
    return 1;
}

void Game::init() {
    if (initialised) deinit();
    game_over = 0;
    loaded = 0;
    initialised = 1;
}

void Game::deinit() {
    if (!initialised) return;
    free_goals_and_script();
    initialised = 0;
}

void Game::free_goals_and_script() {
    free_lists();
    free_script();
}

// A table loaded before the game (a tool mode, a test) is kept and left to
// its owner.
void Game::load_game_play() {
    if (!game_play_res.is_loaded()) {
        game_play_res.load(game_play_res_path, 0);
        own_game_play_res = 1;
    }
    load_unit_constants();
    Firm::load_rating_constants();
    Group::load_constants();
    load_staff_constants();
    load_camera_constants();
}

void Game::free_game_play() {
    if (own_game_play_res) game_play_res.deinit();
    own_game_play_res = 0;
}

void Game::new_game() {
    init_ingame_data();
    game_over = 0;
    game_clock.init(2002, 1, 1);
    duration = misc.random_range(min_duration, max_duration);
    deadline = Date::add_months(game_clock.today, duration);
    add_end_condition(1, 0, new_game_score_goal, 0, 0, 0);
    create_groups();
    // Under the loading screen: each map section steps it.
    progress.step("Creating cities");
    create_cities();
    progress.step("");
    open_player_restaurants();
    load_recipe_models();
    create_initial_visitors();
    create_initial_cars();
    post_new_game();
}

void Game::open_player_restaurants() {
    for (int n = 1; n <= firm_array.size(); ++n)
        if (Firm* f = firm_array.get(n); f && !f->is_ai_firm()) f->set_open_state(1);
}

void Game::begin_busy() {
    saved_cursor_shape = int16_t(mouse_cursor.current_shape);
    saved_cursor_visible = mouse_cursor.hidden ? 0 : 1;
    mouse_cursor.select_shape(8);
    mouse_cursor.hidden = 0;
    busy = 1;
}

void Game::end_busy() {
    busy = 0;
    mouse_cursor.select_shape(saved_cursor_shape);
    if (!saved_cursor_visible) mouse_cursor.hidden = 1;
    present_hold += 2;
    // What the load freed goes back to the system.
    plat::release_free_heap();
}

void Game::refresh_screen(View2D* layer, View3D* view) {
    if (device_manager.get_state() < 3 || !target_buf.is_initialized()) return;
    if (layer) {
        if (layer->can_render())
            layer->render();
        else
            layer->reset_quads();
    }
    if (view && view->can_render()) view->render();
    sys.present_frame();
}

namespace {

AnimDef* listed(const DynArray& list, int n) {
    return static_cast<AnimDef*>(list.get_ptr(n));
}

int find_listed(const DynArray& list, const AnimDef* def) {
    for (int n = 1; n <= list.size(); ++n)
        if (listed(list, n) == def) return n;
    return 0;
}

// Keeps the definition's animation-table entry from the table's purge.
void stamp_use(AnimDef* def) {
    def->ensure_loaded();
    int set = 0, entry = 0;
    if (animation_res.find_animation(def->get_name(), &set, &entry)) animation_res.get_set(set)->touch(entry);
}

}  // namespace

void Game::play_animation(int kind, AnimDef* def) {
    if (kind != animation_list_kind || !def) return;
    if (!find_listed(keep_alive, def)) keep_alive.add(&def);
    stamp_use(def);
}

void Game::process_animations() {
    animation_step.mark();
    for (int n = keep_alive.size(); n >= 1; --n) stamp_use(listed(keep_alive, n));
}

void Game::stop_animation(int kind, AnimDef* def, bool free_data) {
    if (kind != animation_list_kind) return;
    if (def) {
        const int n = find_listed(keep_alive, def);
        if (!n) return;
        if (free_data) def->deinit(true);
        keep_alive.remove(n);
        return;
    }
    if (free_data)
        for (int n = 1; n <= keep_alive.size(); ++n) listed(keep_alive, n)->deinit(true);
    keep_alive.clear();
}

void Game::set_script_name(const char* name) {
    if (!name || std::strlen(name) > size_t(max_script_name)) return;
    std::memcpy(script_name, name, std::strlen(name) + 1);
    reload_script = 1;
}

void Game::load_script() {
    if (!script_name[0] || script_refused) return;
    // The name comes from a scenario or a saved game: it stays in the folder.
    if (!plat::is_confined_path(script_name)) {
        err.msg("The game script \"%.60s\" is no file of %s; it is not used.", script_name,
                ScenarioRes::script_folder);
        script_refused = 1;
        return;
    }
    const std::string path = std::string(ScenarioRes::script_folder) + script_name;
    std::string text;
    if (!read_script_file(path, text)) {
        err.msg("The game script %s is missing.", path.c_str());
        script_refused = 1;
        return;
    }
    // A script that does not compile shows its report here and stays, empty,
    // so that it is not compiled again each frame.
    auto* compiled = new ScriptStatementCompile;
    compiled->set_name(path.c_str());
    compiled->compile(text.c_str());
    script = compiled;
    dialog_texts = load_extracted_texts(path.c_str());
}

void Game::free_script() {
    delete script;
    script = nullptr;
    delete dialog_texts;
    dialog_texts = nullptr;
    script_refused = 0;
}

void Game::process_script() {
    static const int counter = CpuUsage::find_counter("process Game::process_script()");
    CpuUsageScope scope(counter);
    script_step.mark();
    if (reload_script) {
        free_script();
        reload_script = 0;
    }
    if (!script) load_script();
    if (script && sys.view_mode == view_modes::city) script->run(script_owner_kind, this);
}

void Game::count_win() {
    ++settings.wins;
}

float rating_to_stars(float rating, uint8_t* half) {
    // Multiplied before the division, so that whole ratings such as 70 do
    // not fall half a star short through the rounding of 0.7.
    const float stars = float(int(rating * 10.0f / 100.0f)) / 2.0f;
    if (half) *half = stars - float(int(stars)) >= 0.5f ? 1 : 0;
    return stars;
}
