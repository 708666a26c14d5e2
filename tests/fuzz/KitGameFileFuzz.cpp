// Arbitrary bytes as a saved game of the kit's whole game: the kit written
// once into the scratch folder, the game's resources loaded on a device that
// draws nothing, and each input loaded into freshly reset in-game data, so
// that a real game's body (the round-trip test's saves) reads to its end.
#include "ScratchFuzz.h"

#include <cstdlib>
#include <string>

#include "core/data/GameSet.h"
#include "engine/device/DeviceManager.h"
#include "engine/texture/TextureArray.h"
#include "game/Game.h"
#include "platform/gfx/RecordingDevice.h"
#include "save/GameFile.h"
#include "save/GameFileArray.h"
#include "system/Sys.h"

namespace {

gfx::Direct3D* make_recording_direct3d() {
    return new gfx::RecordingDirect3D();
}

void stop_game() {
    game.deinit_ingame_data();
    game.free_resources();
    game.deinit();
    texture_array.deinit();
    device_manager.deinit();
    game_set.deinit();
}

// The kit's data in the scratch folder and the game's resources, once.
void start_game() {
    static bool started = false;
    if (started) return;
    started = true;
    fuzz::enter_scratch("kitgamefile");
    const std::string command = std::string(ZM_DATAKIT) + " . >/dev/null";
    if (std::system(command.c_str()) != 0) std::abort();
    plat::forget_path_cache();
    game_set.init();
    game_set.open_set(game_set.find_set("STD"));
    device_manager.set_direct3d_factory(make_recording_direct3d);
    device_manager.set_mode_dialog(nullptr);
    device_manager.set_display_mode_setter(nullptr);
    if (!device_manager.init()) std::abort();
    texture_array.init();
    game.init();
    game.load_resources();
    std::atexit(stop_game);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::refuse_by_exception();
    start_game();
    try {
        sys.view_mode = view_modes::none;
        game.deinit_ingame_data();
        game.init_ingame_data();
        fuzz::put_file("SAVE/GAME1.SAV", data, size);
        GameFile f("SAVE\\GAME1.SAV");
        f.check_header();
        fuzz::put_file("SAVE/GAME1.SAV", data, size);
        f.load(0);
        game_file_array.set_error("");
    } catch (const FatalReport&) {
    }
    return 0;
}
