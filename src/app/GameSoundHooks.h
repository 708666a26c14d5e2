// The game's answers to the sound manager's questions.
#pragma once
#include "shell/sound/SoundManHooks.h"

class GameSoundHooks : public SoundManHooks {
  public:
    bool game_running() override;
    bool front_screen_shown() override;
    int game_speed() override;
    uint32_t game_clock() override;
    uint32_t frame_time() override;

    // What the actor itself knows: owner, action, animation and place.
    int owner_kind(const Actor* actor) override;
    bool has_owner(const Actor* actor) override;
    int current_action(const Actor* actor) override;
    bool has_anim_def(const Actor* actor) override;
    uint32_t anim_start_time(const Actor* actor) override;
    float action_clip_length(const Actor* actor, int action) override;
    void bounding_centre(const Actor* actor, float out[3]) override;
    // Owner kind 6: the owning unit's gender.
    int unit_gender(const Actor* actor) override;
    // A walker's body: the gender of its look's body type.
    int body_gender(const Actor* actor) override;
    // The sound name of an effect's item record (kind 3).
    const char* owner_item_sound(const Actor* actor) override;
};

extern GameSoundHooks game_sound_hooks;
