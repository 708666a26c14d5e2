#include "app/GameAudio.h"

#include "shell/sound/SoundMan.h"
#include "shell/sound/SoundRes.h"

GameAudio game_audio;

void GameAudio::stop_all(int a, int b) {
    ++stop_count;
    sound_man.stop_all(a, b);
}

void GameAudio::play_music_event(int event) {
    if (event >= 0 && event < event_count) ++music_events[event];
    sound_man.play_music_event(event);
}

void GameAudio::set_music_volume(int volume) {
    music_volume = volume;
    sound_man.set_music_volume(volume);
}

void GameAudio::set_effects_volume(int volume) {
    effects_volume = volume;
    sound_man.set_effects_volume(volume);
}

void GameAudio::process_sound_res() {
    sound_res_step.mark();
    sound_res.release_idle();
}
