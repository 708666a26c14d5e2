// The game's answers to the actors' questions: the clocks, the game speed,
// the animation table and, for decorations and the item and place table
// records, their model and per-frame work; a street light's model actor
// makes the lamp's actors follow it; dishes, ingredients and upgrade records
// show and stamp their tables' models.
// Interior items, their mirrored models and their effects (kinds 2 to 4)
// show and stamp the item's record; people's heads and held items (7 to 9)
// follow the unit's body actor; a held item shows its item's record, found
// through the carried slot whose item names the actor, a body plays the
// unit's morphs and a posed body turns its head. People's own models come
// with the people's bodies. A walker's body and head (26, 27) show its
// look, the body kept on the terrain, the head on the body.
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
    // A person's head and held items hang from the unit's body actor.
    Actor* get_body_actor(const Actor* actor) override;
    // The city view's interior culling.
    bool hidden_by_view(const Actor* actor) override;
    // A posed unit body turns its head bone.
    void turn_head(Actor* actor) override;
    // A walker's body counts its poses.
    uint32_t next_walker_pose(Actor* actor) override;
    // The head actor of a walker's body, for the scene sectors' hook.
    static Actor* walker_head(View3D* view, Actor* body);
    // For the animation definitions: the item record's class and type of an
    // interior item (owner kind 2) or of an item record itself (kind 5);
    // false for another owner or an item of no record.
    static bool item_values(int kind, void* owner, int16_t out[2]);
    // The story character (1 to 13) of the unit a body actor shows, else 0.
    static int story_character(const Actor* actor);
};

extern GameActorHooks game_actor_hooks;
