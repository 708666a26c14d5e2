// The game's answers to the actors' questions: the clocks, the game speed,
// the animation table and, for decorations and the item and place table
// records, their model and per-frame work; a street light's model actor
// makes the lamp's actors follow it; dishes, ingredients and upgrade records
// show and stamp their tables' models.
// The other owners' models and work come with the interior, the units and
// the views; until then those actors keep their own definition and do no
// owner work.
#pragma once
#include "engine/model/ActorHooks.h"

class GameActorHooks : public ActorHooks {
  public:
    uint32_t game_clock() override;
    uint32_t real_clock() override;
    int game_speed() override;
    int find_anim_set(const char* name) override;
    AnimDef* get_first_anim(int set) override;
    void touch_anim(int set, int linked) override;
    ActorDef* get_model_def(Actor* actor) override;
    bool update_owner(Actor* actor, View3D* view) override;
};

extern GameActorHooks game_actor_hooks;
