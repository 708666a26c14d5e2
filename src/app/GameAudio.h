// What the game's loop asks of the sound manager and the music, passed on
// to it; the last values and the events played are kept for a look back.
#pragma once
#include <cstdint>

#include "game/TickStep.h"

class GameAudio {
  public:
    static constexpr int event_count = 32;

    void stop_all(int a, int b);
    void play_music_event(int event);
    void set_music_volume(int volume);
    void set_effects_volume(int volume);
    // The sound table's per-frame sweep of buffers no longer playing.
    void process_sound_res();

    int music_volume = -1;
    int effects_volume = -1;
    int stop_count = 0;
    int music_events[event_count] = {};
    TickStep sound_res_step;
};

extern GameAudio game_audio;
