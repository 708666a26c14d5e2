// What the sound manager asks of the game and the views above the engine:
// the program entry installs the game's answers, the views pass their own.
#pragma once
#include <cstdint>

#include "shell/sound/SoundListener.h"

class Actor;

class SoundManHooks {
  public:
    virtual ~SoundManHooks() = default;

    // The game runs (the system object is not paused) and is not quitting.
    virtual bool game_running() { return false; }
    // The sand-box panel, the credits screen or the demo screen is shown.
    virtual bool front_screen_shown() { return false; }
    virtual int game_speed() { return 1; }
    virtual uint32_t game_clock() { return 0; }
    // The system object's time of the current frame.
    virtual uint32_t frame_time() { return 0; }

    // Actors: the owner kind, whether there is an owner object, the current
    // action, the animation definition and its start time.
    virtual int owner_kind(const Actor*) { return 0; }
    virtual bool has_owner(const Actor*) { return false; }
    virtual int current_action(const Actor*) { return 0; }
    virtual bool has_anim_def(const Actor*) { return false; }
    virtual uint32_t anim_start_time(const Actor*) { return 0; }
    // The length in ms of the clip that plays the action for this actor.
    virtual float action_clip_length(const Actor*, int action) {
        (void)action;
        return 0;
    }
    virtual void bounding_centre(const Actor*, float out[3]) { out[0] = out[1] = out[2] = 0; }
    // Owner kind 3: the sound name of the owner's item record (null: none).
    virtual const char* owner_item_sound(const Actor*) { return nullptr; }
    // Owner kind 6: the owning unit's gender; kind 26: the body type's.
    virtual int unit_gender(const Actor*) { return 0; }
    virtual int body_gender(const Actor*) { return 0; }
};

// A car of the shown city, for the traffic ambience.
struct SoundCar {
    float speed;
    uint32_t last_animated;  // when its actor was last animated
    bool actor_in_view;      // its actor is still in the view's actor list
};

// What a view offers the per-frame update.
class SoundView {
  public:
    virtual ~SoundView() = default;
    // The view shows a city (city view) or a place (place view).
    virtual bool has_world() const = 0;
    // False without a 3D view; else its camera and its near distance.
    virtual bool get_camera(SoundCamera* camera, float* near_distance) const = 0;
    // City view: the city's cars, 1-based.
    virtual int get_car_count() const { return 0; }
    virtual SoundCar get_car(int n) const {
        (void)n;
        return SoundCar{};
    }
    // Place view: the shown place holds a running cooking contest.
    virtual bool is_contest_active() const { return false; }
};
