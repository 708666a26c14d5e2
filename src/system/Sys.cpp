#include "system/Sys.h"

#include <cstring>

#include "core/data/GameSet.h"
#include "core/memory/Mem.h"
#include "core/text/CodePage.h"
#include "core/text/TxtRes.h"
#include "core/values/Misc.h"
#include "engine/mesh/RenderOrder.h"
#include "platform/input/Input.h"
#include "platform/window/Window.h"
#include "shell/input/Mouse.h"
#include "shell/input/MouseCursor.h"
#include "shell/sound/MusicPlayer.h"
#include "shell/sound/MusicScript.h"
#include "shell/sound/Sound3d.h"
#include "shell/window/Settings.h"
#include "system/CpuUsage.h"
#include "system/ScopeProfiler.h"
#include "ui/Font.h"
#include "ui/Help.h"

namespace {

// Every hook does nothing until the program entry installs the game's.
// Made before `sys`, so that it outlives it: `~Sys` may still call a hook.
SysGameHooks no_game;

}  // namespace

Sys sys;
int32_t present_hold = 0;
uint8_t dev_keys = 0;

namespace {

struct FontSpec {
    Font* font;
    const char* texture;
    int cell_width, cell_height, cells_per_row;
};

const FontSpec font_specs[] = {
    {&font_verdana, "font_verdana_10", 12, 12, 39},    {&font_zapf, "zapf chancery 20", 28, 28, 35},
    {&font_square, "square721 14", 20, 20, 48},        {&font_bodoni, "poster bodoni 20", 28, 28, 35},
    {&font_impact, "impact 20", 28, 28, 35},           {&font_glass, "glass gauge 14", 20, 20, 48},
    {&font_blacklight, "blacklight d 20", 28, 28, 35}, {&font_baker, "baker signet 14", 20, 20, 48},
};

// Freed in another order than they were made.
Font* const fonts_free_order[] = {&font_verdana,    &font_zapf,  &font_bodoni, &font_impact,
                                  &font_blacklight, &font_baker, &font_square, &font_glass};

}  // namespace

Sys::Sys() : hooks(&no_game) {}

Sys::~Sys() {
    // With the window still open this runs only when something called exit()
    // (the X library does when its display goes away), among the other
    // globals' destructors: the game's objects may be gone, so it is not
    // asked to shut down.
    hooks = &no_game;
    Sys::deinit();
}

void Sys::set_hooks(SysGameHooks* h) {
    hooks = h ? h : &no_game;
}

int Sys::init(void* inst) {
    // The frame profiler's clock measurement runs through the start-up.
    CpuUsage::start_calibration();
    scope_profiler.init(22);
    plat::set_input_event_handler(plat::handle_input_event);
    RenderOrder::set_frame_counter(&frame_count);
    if (!SysGx::init(inst)) return 0;
    mouse_cursor.set_shape(8);
    if (!load_resources()) return 0;

    std::strcpy(music_dir, "MUSIC\\");
    // Without the folder the game runs without music; failures are ignored.
    music_player.start(music_dir);

    time_scale = 1.0f;
    speed = 1;
    saved_speed = 1;
    running = 1;
    return 1;
}

int Sys::load_resources() {
    sound3d.init();
    load_code_page_file();
    for (const TxtTable& t : txt_tables) (t.table->*t.load)();
    for (const FontSpec& f : font_specs)
        f.font->init(f.texture, f.cell_width, f.cell_height, f.cells_per_row, 33, 255, 1, 1, 0);
    help.load("HELP.RES");
    game_set.init();
    game_set.open_set(game_set.find_set("STD"));
    return 1;
}

void Sys::free_resources() {
    sound3d.deinit();
    game_set.deinit();
    help.free();
    for (Font* f : fonts_free_order) f->deinit();
    for (const TxtTable& t : txt_tables) t.table->deinit();
    settings.save();
}

void Sys::deinit() {
    if (music_script) {
        music_script->~MusicScript();
        mem_del(music_script);
        music_script = nullptr;
    }
    if (!destroying) {
        close_window();
        return;
    }
    if (!window_up) return;
    quit = 1;
    hooks->shutdown_game();
    free_resources();
    SysGx::deinit();
    scope_profiler.deinit();
}

intptr_t Sys::window_proc(plat::Window* w, uint32_t message, uintptr_t wparam, intptr_t lparam) {
    return SysGx::window_proc(w, message, wparam, lparam);
}

int Sys::create_window() {
    return open_window("ZM", "Zelmora", 800, 600);
}

void Sys::on_deactivate() {
    SysGx::on_deactivate();
    hooks->stop_all_sounds(0, 1);
    hooks->set_music_volume(0);
}

void Sys::on_activate() {
    SysGx::on_activate();
}

void Sys::frame_step() {
    hooks->frame_step();
}

void Sys::process() {
    hooks->process();
}
