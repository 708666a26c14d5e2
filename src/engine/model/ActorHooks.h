// What actors and model definitions ask of the game above the engine: the
// clocks, the animation table, and each owner's model and per-frame work by
// owner kind. The program entry installs the game's answers; the defaults
// answer as a game without owners would.
#pragma once
#include <cstdint>

class Actor;
class ActorDef;
class AnimDef;
class View3D;

class ActorHooks {
  public:
    virtual ~ActorHooks() = default;

    // The game clock (stands still while paused, runs with the game speed)
    // and the system object's real-time clock, in milliseconds.
    virtual uint32_t game_clock() { return 0; }
    virtual uint32_t real_clock() { return 0; }
    virtual int game_speed() { return 1; }

    // The animation table: the set whose definition has this name (without
    // case), 0 for none; the set's main definition; the use stamp of one of
    // its definitions (0 the main one, else a linked one).
    virtual int find_anim_set(const char* name) {
        (void)name;
        return 0;
    }
    virtual AnimDef* get_first_anim(int set) {
        (void)set;
        return nullptr;
    }
    virtual void touch_anim(int set, int linked) {
        (void)set;
        (void)linked;
    }

    // The model the actor's owner shows now; null keeps the actor's own.
    virtual ActorDef* get_model_def(Actor* actor) {
        (void)actor;
        return nullptr;
    }
    // The owner's per-frame work in pass 1; false ends the actor's update
    // with nothing to draw (a held item put away).
    virtual bool update_owner(Actor* actor, View3D* view) {
        (void)actor;
        (void)view;
        return true;
    }
    // The body actor of a unit's head or held item (kinds 7 to 9) or of a
    // walker's head (kind 27); null when there is none.
    virtual Actor* get_body_actor(const Actor* actor) {
        (void)actor;
        return nullptr;
    }
    // The city view hides interior actors it cannot pick.
    virtual bool hidden_by_view(const Actor* actor) {
        (void)actor;
        return false;
    }
    // A walker body's pose counter: returns it and counts one up.
    virtual uint32_t next_walker_pose(Actor* actor) {
        (void)actor;
        return 0;
    }
    // After a unit's body is posed the unit turns its head bone.
    virtual void turn_head(Actor* actor) { (void)actor; }
};

// Never null: the defaults until the program entry installs its own.
extern ActorHooks* actor_hooks;
void set_actor_hooks(ActorHooks* hooks);
