#include "app/QuickSave.h"

#include <cstdio>

#include "app/GameAudio.h"
#include "core/memory/Err.h"
#include "core/text/TxtRes.h"
#include "core/values/Misc.h"
#include "engine/view/View3D.h"
#include "game/Game.h"
#include "game/Tutorial.h"
#include "interior/placeview/PlaceView.h"
#include "platform/system/Path.h"
#include "save/GameFile.h"
#include "save/GameFileArray.h"
#include "save/GameImage.h"
#include "screens/frontend/FrontEnd.h"
#include "screens/ingame/InGame.h"
#include "script/DialogSystem.h"
#include "system/Sys.h"
#include "view/city/CityView.h"

namespace {

bool set_up_screen_shown() {
    return sand_box_panel.is_shown() || credits_screen.is_shown() || demo_screen.is_shown();
}

void delete_if_exists(const std::string& name) {
    if (Misc::file_exists(name.c_str())) std::remove(plat::resolve_path(name).c_str());
}

// Ctrl+L with no quick save to load says why: none on disk, or the
// reader's word on the one that is there.
void tell_quick_save_missing() {
    if (!Misc::file_exists(quick_save_name)) {
        err.msg("%s", txt_error.error_id_14());
        return;
    }
    // There but not listed: its header did not read.
    GameFile probe;
    probe.set_name(quick_save_name);
    game_file_array.set_error("");
    probe.check_header();
    const char* why = game_file_array.get_error();
    err.msg("%s", why[0] ? why : txt_error.error_id_9());
}

}  // namespace

bool quick_load_allowed() {
    if (set_up_screen_shown() || game.game_over || end_of_month_report.is_shown()) return false;
    return !(sys.view_mode == view_modes::place && place_view.is_intro_scene());
}

bool quick_save_allowed() {
    if (!option_menu.save_allowed) return false;
    if (main_menu.is_shown() || tutorial.is_active()) return false;
    if (set_up_screen_shown() || game.game_over || end_of_month_report.is_shown()) return false;
    if (sys.view_mode == view_modes::place) return false;
    return !(sys.view_mode == view_modes::city && dialog_system.get_dialog_count() > 0);
}

void quick_load() {
    if (!quick_load_allowed()) return;
    GameFile* file = game_file_array.find(quick_save_name);
    if (!file) {
        // Written while the game runs (copied in, or by another program): the
        // folder is read again, and a shown options window rebuilt with it.
        game_file_array.scan(".\\", 1);
        if (game_option_menu.is_shown()) {
            game_option_menu.clear_selection();
            game_option_menu.rebuild_file_list(0);
        }
        file = game_file_array.find(quick_save_name);
    }
    if (!file) {
        tell_quick_save_missing();
        return;
    }
    // The header is checked before the running game is freed.
    game_file_array.set_error("");
    if (!file->check_header()) {
        err.msg("%s", game_file_array.get_error());
        return;
    }
    game.begin_busy();
    progress.start(2);
    progress.step("LoadGame");
    if (main_menu.is_shown()) {
        main_menu.hide();
        game_audio().play_music_event(2);
    } else {
        game_audio().play_music_event(1);
    }
    game_audio().stop_all(1, 1);
    if (!GameImage::load_over_game_in_play(*file)) err.msg("%s", game_file_array.get_error());
    progress.step("LoadGame");
    game.loaded = 1;
    tutorial_panel.hide();
    game_option_menu.hide();
    progress.finish();
    game.end_busy();
}

void quick_save() {
    if (!quick_save_allowed()) return;
    GameFile* file = game_file_array.find(quick_save_name);
    if (!file) {
        file = game_file_array.get(game_file_array.add_file(nullptr));
        file->set_name(quick_save_name);
    }
    if (file->save(txt_kq.kq_id_13())) {
        View3D* view = sys.view_mode == view_modes::city && city_view.view ? city_view.view : &main_view;
        if (!file->save_screenshot(view)) delete_if_exists(file->get_bmp_name());
    } else {
        // The save went to temporary files: the earlier quick save is intact.
        err.msg("%s", game_file_array.get_error());
    }
    game_file_array.scan(".\\", 1);
    GameFile* again = game_file_array.find(quick_save_name);
    game_option_menu.clear_selection();
    game_option_menu.rebuild_file_list(again ? again->number : 0);
}
