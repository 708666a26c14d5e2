// A run of the game driven step by step from the main loop, with the mouse
// clicked through the window's event queue (SDL_PushEvent): each step is
// called once a frame until it answers true, a few idle frames between
// steps; a step that sees something wrong says why and the run stops.
#pragma once
#include <SDL.h>

#include <functional>
#include <string>
#include <vector>

#include "PushedInput.h"
#include "interior/PNameRes.h"
#include "interior/Place.h"
#include "interior/placeview/PlaceView.h"
#include "screens/frontend/FrontEnd.h"
#include "shell/input/Mouse.h"
#include "support/SdlEvents.h"
#include "system/Sys.h"
#include "ui/Button.h"
#include "view/city/CityView.h"

namespace driven {

using pushed_input::push;

// Frames left before the last click's press and release have been handled:
// the mouse takes one event a frame, at the mouse's place then.
inline int click_frames = 0;

// A press and its release at (x, y), unless one is on its way: false then.
inline bool click_at(int x, int y) {
    if (click_frames > 0) return false;
    mouse.x = x;
    mouse.y = y;
    if (push(sdl_events::button(SDL_BUTTON_LEFT, true)) && push(sdl_events::button(SDL_BUTTON_LEFT, false)))
        click_frames = 4;
    return true;
}

// The same over the button's middle.
inline bool click(const Button& b) {
    return click_at((b.x1 + b.x2) / 2, (b.y1 + b.y2) / 2);
}

// The kit's contest hall, once the place view shows it; null before. Each
// call takes one move towards it: out of the intro's story scene, to the
// city view, then into the hall.
inline Place* enter_contest_hall() {
    Place* hall = Place::find_by_name_record(int16_t(place_name_res.find_name("ContestHall")));
    if (!hall) return nullptr;
    if (place_view.get_place() == hall) return hall;
    main_menu.hide();
    if (sys.view_mode == view_modes::place)
        place_view.close_place();
    else if (sys.view_mode != view_modes::city)
        sys.set_view_mode(view_modes::city, true);
    else if (city_view.get_city()) {
        place_view.open_place(hall->id);
        sys.set_view_mode(view_modes::place, true);
    }
    return nullptr;
}

// One part of the run: called each frame until it answers true.
using Step = std::function<bool()>;

struct Script {
    std::vector<Step> steps;
    size_t at = 0;
    int idle = 0;              // frames to wait before the next call
    std::string failure;       // set when a step saw something wrong
    int frames = 0;            // frames a step was called in
    std::vector<int> reached;  // the frame count as each step passed

    bool frame() {
        if (!failure.empty() || at >= steps.size()) return false;
        if (click_frames > 0) --click_frames;
        if (idle > 0) {
            --idle;
            return true;
        }
        ++frames;
        if (steps[at]()) {
            reached.push_back(frames);
            ++at;
            idle = 3;
        }
        return true;
    }
    void fail(const std::string& why) {
        if (failure.empty()) failure = why;
    }
    // Where a run that stopped stood, for its failure message.
    std::string stopped() const {
        std::string passed;
        for (int f : reached) passed += " " + std::to_string(f);
        return "the run stopped at step " + std::to_string(at) + " after " + std::to_string(frames) +
               " frames; the steps passed at frames" + passed;
    }
};

}  // namespace driven
