// What the game's loop asks of the sound manager and the music, passed on
// to it. Another audio (a recording one in the tests) may take its place.
#pragma once

#include "game/TickStep.h"

class GameAudio {
  public:
    virtual ~GameAudio() = default;

    virtual void stop_all(int a, int b);
    virtual void play_music_event(int event);
    virtual void set_music_volume(int volume);
    virtual void set_effects_volume(int volume);
    // The sound table's per-frame sweep of buffers no longer playing.
    virtual void process_sound_res();

    TickStep sound_res_step;
};

// The audio the game talks to: the sound manager's unless another was set.
GameAudio& game_audio();
// Null puts the sound manager's back.
void set_game_audio(GameAudio* audio);
