// The game itself on a copy of the kit's sample data, in its own window on
// the real GL device (SDL_VIDEODRIVER=offscreen in the tests): the new game
// starts, the city view is entered at once (the intro's place closed) with
// the title menu hidden, and
// from then on a test's step runs on each processing step of the main loop
// (after the frame's drawing, before its present, so the back buffer holds
// the frame just drawn) until it answers false.
#pragma once
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <vector>

#include "app/GameHooks.h"
#include "app/ProgramEntry.h"
#include "engine/device/DeviceManager.h"
#include "engine/view/View3D.h"
#include "game/Game.h"
#include "interior/placeview/PlaceView.h"
#include "platform/gfx/Resource.h"
#include "screens/frontend/FrontEnd.h"
#include "shell/window/DisplayMode.h"
#include "shell/window/Settings.h"
#include "support/SampleData.h"
#include "support/ScratchFolder.h"
#include "support/SdlEvents.h"
#include "system/Sys.h"
#include "view/city/CityView.h"

namespace kit_game {

// The mouse from the corner, over the screen's buttons, to the middle of
// the view, in moves too small for the mouse's acceleration; false when SDL
// refuses an event. Left at the corner, the mouse scrolls the view.
inline bool mouse_to_the_middle() {
    for (int n = 0; n < 56; ++n) {
        SDL_Event e = sdl_events::motion(7, 5);
        if (SDL_PushEvent(&e) != 1) return false;
    }
    return true;
}

class KitGame : public GameHooks {
  public:
    // Runs the game until the step ends it or `max_frames` frames of the
    // city view have passed; false when the game could not start or the
    // step never ended it.
    bool run(std::function<bool()> test_step, int max_frames) {
        step = std::move(test_step);
        frames_left = max_frames;
        test_support::ScratchFolder folder{test_support::ScratchFolder::entered};
        folder.copy_from(test_support::sample_data_folder());
        if (!display_options.read(option_file_name)) display_options.set_defaults();
        if (!settings.read(config_file_name)) settings.set_defaults();
        install_program_hooks();
        sys.set_hooks(this);
        sys.immediate_present = 1;
        const bool started = sys.init(nullptr) == 1;
        if (started) {
            game.run();
            sys.deinit();
        }
        sys.set_hooks(nullptr);
        return started && ended;
    }

    void process() override {
        GameHooks::process();
        if (ended) return;
        if (!leave_intro) {
            if (--frames_left < 0 || !step()) {
                ended = frames_left >= 0;
                sys.quit = 1;
            }
            return;
        }
        if (sys.view_mode != view_modes::city) {
            // Leaving the intro's story scene as its script does: its
            // letterbox goes with it.
            if (sys.view_mode == view_modes::place)
                place_view.close_place();
            else
                sys.set_view_mode(view_modes::city, true);
            main_menu.hide();
            return;
        }
        if (!city_view.get_city()) return;
        if (--frames_left < 0 || !step()) {
            ended = frames_left >= 0;
            sys.quit = 1;
        }
    }

    // Set before `run`: the intro plays as at start-up and the step runs on
    // every frame from the first, whatever the view.
    bool leave_intro = true;

    // The back buffer's pixels (0xAARRGGBB), rows from the top.
    static std::vector<uint32_t> back_buffer() {
        const int w = display_mode.width, h = display_mode.height;
        std::vector<uint32_t> px(size_t(w) * size_t(h));
        gfx::Surface* bb = device_manager.get_back_buffer();
        gfx::LockedRect lr;
        if (!bb || bb->lock_rect(&lr, nullptr, gfx::LOCK_READONLY) != gfx::OK) return {};
        for (int y = 0; y < h; ++y)
            std::memcpy(&px[size_t(y) * size_t(w)], static_cast<uint8_t*>(lr.bits) + y * lr.pitch,
                        size_t(w) * 4);
        bb->unlock_rect();
        return px;
    }
    // The city view's screen point of a world point; false off the screen.
    static bool screen_point(const Vector3& p, int* x, int* y) {
        return city_view.view && city_view.view->world_to_screen(p, x, y) && *x >= 0 && *y >= 0 &&
               *x < display_mode.width && *y < display_mode.height;
    }

  private:
    std::function<bool()> step;
    int frames_left = 0;
    bool ended = false;
};

}  // namespace kit_game
