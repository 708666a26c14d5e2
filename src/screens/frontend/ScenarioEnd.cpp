// What the win and lose screen's buttons and the option menu's restart do:
// retry the scenario, retry it with an easier goal, go on to the next one,
// leave for the title menu.
#include <string>

#include "core/memory/Err.h"
#include "core/values/Misc.h"
#include "game/EndCond.h"
#include "game/Game.h"
#include "game/ScenarioRes.h"
#include "save/GameFile.h"
#include "save/GameFileArray.h"
#include "save/GameImage.h"
#include "screens/frontend/FrontEnd.h"
#include "screens/ingame/InGame.h"
#include "system/Sys.h"
#include "view/city/CityView.h"

bool WinLosIn::has_adjustable_goal() {
    for (int n = 0; game.goal_list && n < game.goal_count; ++n) {
        const int t = game.goal_list[n].get_type();
        if (Game::get_goal_class(t) != 0) return true;
        if ((t >= 24 && t <= 35) || (t >= 39 && t <= 43) || t == 52) return true;
    }
    return false;
}

bool WinLosIn::retry_possible() {
    return game.scenario == 1 || (autosave_name[0] && Misc::file_exists(autosave_name));
}

// The automatic save is looked up and its header checked while the game is
// still in play; a body that fails to read puts the game back as it was.
bool WinLosIn::load_autosave(int16_t easier_goals) {
    GameFile* g = game_file_array.find(autosave_name);
    if (!g) g = game_file_array.find(GameFile::autosave_file);
    if (!g) return false;
    game_file_array.set_error("");
    if (!g->check_header()) {
        err.msg("%s", game_file_array.get_error());
        return false;
    }
    game.begin_busy();
    progress.start(2);
    progress.step("LoadGame");
    if (SysGameHooks* hooks = sys.get_hooks()) {
        hooks->play_music_event(1);
        hooks->stop_all_sounds(1, 1);
    }
    GameImage image;
    image.keep();
    const int8_t view_mode = sys.view_mode, prev_view_mode = sys.prev_view_mode;
    const int16_t scenario = game.scenario;
    sys.set_view_mode(view_modes::none, true);
    game.deinit_ingame_data();
    game.init_ingame_data();
    const bool loaded = g->load(easier_goals) != 0;
    if (!loaded) {
        const std::string text = game_file_array.get_error();
        game.deinit_ingame_data();
        game.init_ingame_data();
        image.restore();
        game.scenario = scenario;
        sys.set_view_mode(view_mode, false);
        sys.prev_view_mode = prev_view_mode;
        game_file_array.set_error(text.c_str());
        err.msg("%s", text.c_str());
    }
    progress.step("LoadGame");
    game.loaded = 1;
    tutorial_panel.hide();
    progress.finish();
    game.end_busy();
    return loaded;
}

namespace {

void restart_campaign(int16_t easier_goals) {
    sys.set_view_mode(view_modes::none, true);
    game.deinit_ingame_data();
    main_menu.start_campaign(easier_goals);
    if (sys.view_mode == view_modes::none) sys.set_view_mode(view_modes::city, true);
}

}  // namespace

bool WinLosIn::retry() {
    if (game.scenario == 1) {
        restart_campaign(0);
        return true;
    }
    return load_autosave(0);
}

bool WinLosIn::easier_goal() {
    const int16_t n = int16_t(game.difficulty + 1);
    if (game.scenario == 1) {
        game.difficulty = n;
        restart_campaign(n);
        return true;
    }
    return load_autosave(n);
}

void WinLosIn::next_scenario() {
    if (result == 1) game_file_array.autosave();
    game.difficulty = 0;
    game.bonus_base = game.get_goal_score(5, 1, 0);
    ++game.scenario;
    if (game.scenario <= scenario_res.get_count())
        game.setup_scenario();
    else
        game.count_win();
    hide();
}

void WinLosIn::quit_to_main_menu() {
    hide();
    game.deinit_ingame_data();
    game.new_game();
    sys.set_view_mode(view_modes::city, true);
    city_view.apply_camera_setting(true);
    main_menu.prepare();
    main_menu.show();
}
