#include "app/GameAudio.h"

#include "shell/sound/SoundMan.h"
#include "shell/sound/SoundRes.h"

namespace {
GameAudio sound_man_audio;
GameAudio* current = &sound_man_audio;
}  // namespace

GameAudio& game_audio() {
    return *current;
}

void set_game_audio(GameAudio* audio) {
    current = audio ? audio : &sound_man_audio;
}

void GameAudio::stop_all(int a, int b) {
    sound_man.stop_all(a, b);
}

void GameAudio::play_music_event(int event) {
    sound_man.play_music_event(event);
}

void GameAudio::set_music_volume(int volume) {
    sound_man.set_music_volume(volume);
}

void GameAudio::set_effects_volume(int volume) {
    sound_man.set_effects_volume(volume);
}

void GameAudio::process_sound_res() {
    sound_res_step.mark();
    sound_res.release_idle();
}
