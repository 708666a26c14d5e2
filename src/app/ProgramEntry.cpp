#include "app/ProgramEntry.h"

#include <strings.h>
#include <unistd.h>

#include <cstdio>

#include "app/GameActorHooks.h"
#include "app/GameHooks.h"
#include "app/GameSoundHooks.h"
#include "app/ToolModes.h"
#include "builtins/GameScriptHooks.h"
#include "city/buildings/Building.h"
#include "city/mapfile/CityFile.h"
#include "core/memory/Err.h"
#include "core/values/Misc.h"
#include "engine/device/DeviceManager.h"
#include "engine/display/VgaBuf.h"
#include "engine/model/AnimDef.h"
#include "engine/scene/SceneSector.h"
#include "game/Game.h"
#include "game/Tutorial.h"
#include "pixels/FlcDecoder.h"
#include "pixels/Pixels.h"
#include "platform/system/Heap.h"
#include "platform/system/InstanceLock.h"
#include "platform/system/MessageBox.h"
#include "platform/window/MessageBoxSdl.h"
#include "screens/frontend/FrontEnd.h"
#include "shell/input/Mouse.h"
#include "shell/sound/SoundMan.h"
#include "shell/window/DisplayMode.h"
#include "shell/window/DisplayModeDialog.h"
#include "shell/window/SelectMathLibrary.h"
#include "shell/window/Settings.h"
#include "system/Sys.h"
#include "ui/PopUpWin.h"
#include "unit/IntroTool.h"
#include "unit/StoryCharacters.h"
#include "unit/opinions/OpinionRes.h"
#include "vecmath/VecMath.h"
#include "view/editor/CityEditMenu.h"

namespace {

FILE* heap_report = nullptr;
constexpr const char* heap_marker = "check_heap_memory.sys";

void on_error_noop() {}

// A fatal report ends the program through the normal exit path, which
// destroys the static objects in no order the system object could rely on;
// so it first takes down whatever is up, as a normal exit does, while
// everything it uses still exists. A fatal report raised by that shutdown
// ends the process at once.
void shut_down_after_fatal(const char*) {
    static bool shutting_down = false;
    if (shutting_down) {
        std::fflush(nullptr);
        _exit(254);
    }
    shutting_down = true;
    sys.deinit();
}

// The display-mode chooser of the device's start.
int choose_display_mode(uint32_t* adapter, uint32_t* mode) {
    DisplayModeDialog dialog;
    int a = 0, m = 0;
    if (!dialog.run(nullptr, sys.window, &a, &m)) return 0;
    *adapter = uint32_t(a);
    *mode = uint32_t(m);
    return 1;
}

bool has_back_buffer_format(int adapter, const plat::VideoMode& mode) {
    const gfx::Format display = mode.bits_per_pixel == 16 ? gfx::FMT_R5G6B5 : gfx::FMT_X8R8G8B8;
    return device_manager.has_back_buffer_format(uint32_t(adapter), display);
}

bool game_is_busy() {
    return game.busy != 0;
}

// How many automatic saves were loaded, which one story character's clips
// depend on.
int game_reload_counter() {
    return game.reload_count;
}

// A pop-up window not made for the tutorial stays hidden and deaf while a
// lesson runs with the option menu shown.
bool tutorial_holds_option_menu() {
    return tutorial.is_active() && option_menu.is_shown();
}

}  // namespace

// What the engine and the shell ask of the program: the mode chooser, the
// display-mode switch, the busy cursor rule, the sound manager's and the
// animations' and the actors' questions.
void install_program_hooks() {
    install_flc_decoder();
    install_pixel_routines();
    device_manager.set_mode_dialog(choose_display_mode);
    device_manager.set_display_mode_setter(set_display_mode);
    DisplayModeDialog::has_back_buffer_format = has_back_buffer_format;
    mouse.set_busy_test(game_is_busy);
    sys.set_hooks(&game_hooks);
    sound_man.set_hooks(&game_sound_hooks);
    set_actor_hooks(&game_actor_hooks);
    SceneSector::walker_head_hook = GameActorHooks::walker_head;
    Building::front_end_shown = [] {
        return main_menu.is_shown() || sand_box_panel.is_shown() || credits_screen.is_shown() ||
               demo_screen.is_shown();
    };
    anim_def_hooks.item_values = GameActorHooks::item_values;
    anim_def_hooks.story_character = GameActorHooks::story_character;
    anim_def_hooks.story_character_name = get_story_character_name;
    anim_def_hooks.reload_counter = game_reload_counter;
    PopUpWin::set_tutorial_test(tutorial_holds_option_menu);
    set_script_hooks(&game_script_hooks);
}

// Around every error box the display goes back to the desktop, so that the
// box can be seen, and returns afterwards; the render target lets go of its
// lock meanwhile.
void suspend_display() {
    if (device_manager.get_state() < 2) return;
    if (device_manager.get_state() >= 3 && target_buf.is_initialized()) target_buf.push_unlock();
    device_manager.flip_to_first();
}

void resume_display() {
    if (device_manager.get_state() < 2) return;
    device_manager.flip_all();
    if (device_manager.get_state() >= 3 && target_buf.is_initialized()) target_buf.pop_unlock();
}

int run_tool_mode(int argc, char** argv) {
    if (argc < 2) return -1;
    const char* word = argv[1];
    if (strcasecmp(word, "INTRO") == 0) {
        run_intro_tool(argc - 2, argv + 2);
        return 0;
    }
    if (strcasecmp(word, "OPINION") == 0) return OpinionRes::run_compiler_tool(argc, argv);
    if (strcasecmp(word, "SCRIPT") == 0) return run_script_tool();
    if (strcasecmp(word, "CHECKLOCALIZE") == 0) return run_check_localize_tool();
    if (strcasecmp(word, "TESTSCRIPT") == 0) return run_test_script_tool();
    return -1;
}

int zm_main(int argc, char** argv) {
    plat::map_large_blocks_apart();
    err.set_exit_hook(shut_down_after_fatal);
    plat::use_window_boxes();
    if (!plat::take_instance_lock("RESTAURANT MUTEX")) return 0;

    const int tool = run_tool_mode(argc, argv);
    if (tool >= 0 || (argc >= 2 && strcasecmp(argv[1], "OPINION") == 0)) return tool;

    if (select_math_library() != 0) return 0;
    if (!vexalor_check_cpu()) {
        plat::message_box(plat::BoxKind::tell, "Zelmora", "Mvx_87 invalid");
        return 0;
    }
    if (Misc::file_exists(heap_marker)) heap_report = std::fopen("heap_memory.log", "w");

    if (!display_options.read(option_file_name)) display_options.set_defaults();
    if (!settings.read(config_file_name)) settings.set_defaults();

    install_program_hooks();
    if (!sys.init(nullptr)) {
        sys.deinit();
        return 0;
    }
    err.set_extra_handler(on_error_noop);
    err.set_box_hooks(suspend_display, resume_display);
    CityFile::set_dialog_display_hooks(suspend_display, resume_display);
    EditorFileDialog::set_display_hooks(suspend_display, resume_display);
    misc.randomize();
    misc2.randomize();

    game.run();
    sys.deinit();

    if (heap_report && Misc::file_exists(heap_marker)) std::fclose(heap_report);
    return 1;
}
