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
};

extern GameSoundHooks game_sound_hooks;
