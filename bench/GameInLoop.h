// What the benchmarks that run inside the real game's loop share: one
// iteration of the loop without its waits, and the game run on the current
// folder's data with the benchmark's hooks, presents not waiting for a
// retrace (the frame's own time).
#pragma once
#include <cstdio>

#include "app/ProgramEntry.h"
#include "game/Game.h"
#include "shell/window/DisplayMode.h"
#include "shell/window/Settings.h"
#include "system/Sys.h"

// The drawing passes, the input step, the processing step, the scene
// preparation and the present.
inline void run_loop_iteration() {
    sys.render();
    sys.poll_input();
    sys.frame_step();
    sys.process();
    sys.pre_render();
    sys.present_frame();
}

// 0 once the game has run and ended, 1 when the system object did not start.
inline int run_game_with(SysGameHooks& hooks) {
    if (!display_options.read(option_file_name)) display_options.set_defaults();
    if (!settings.read(config_file_name)) settings.set_defaults();
    // The program's hooks (the actors' questions among them), then the
    // benchmark's own system hooks.
    install_program_hooks();
    sys.set_hooks(&hooks);
    sys.immediate_present = 1;
    if (!sys.init(nullptr)) {
        std::fprintf(stderr, "the system object did not start\n");
        return 1;
    }
    game.run();
    sys.deinit();
    return 0;
}
