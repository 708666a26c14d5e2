#include "app/GameAudio.h"

GameAudio game_audio;

void GameAudio::stop_all(int, int) {
    ++stop_count;
}

void GameAudio::play_music_event(int event) {
    if (event >= 0 && event < event_count) ++music_events[event];
}

void GameAudio::set_music_volume(int volume) {
    music_volume = volume;
}

void GameAudio::set_effects_volume(int volume) {
    effects_volume = volume;
}

void GameAudio::process_sound_res() {
    sound_res_step.mark();
}
