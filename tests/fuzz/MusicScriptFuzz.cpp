// Arbitrary bytes as the music script MUSIC\script1.spt: loaded by the music
// player, then every music event is played and the player ticked, with two
// tracks of the music folder to play.
#include "ScratchFuzz.h"

#include "core/memory/Mem.h"
#include "writers/WavWriter.h"
#include "shell/sound/MusicPlayer.h"
#include "shell/sound/MusicScript.h"
#include "shell/sound/SoundMan.h"

namespace {

void put_track(const char* path, int channels, int bits) {
    writers::WavLayout layout;
    layout.channels = channels;
    layout.bits = bits;
    layout.rate = 11025;
    std::vector<uint8_t> samples(2000);
    for (size_t i = 0; i < samples.size(); ++i) samples[i] = uint8_t(i * 7);
    std::vector<uint8_t> wav = writers::make_wav(layout, samples);
    fuzz::put_file(path, wav.data(), wav.size());
}

void free_script() {
    if (!music_script) return;
    music_script->~MusicScript();
    mem_del(music_script);
    music_script = nullptr;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::refuse_by_exception();
    static bool ready = [] {
        fuzz::enter_scratch("music");
        put_track("MUSIC/Title.wav", 2, 16);
        put_track("MUSIC/Kitchen.wav", 1, 8);
        return true;
    }();
    (void)ready;
    fuzz::put_file("MUSIC/script1.spt", data, size);
    free_script();
    try {
        music_player.start("MUSIC\\");
        for (int n = 0; n <= 30; ++n) {
            sound_man.play_music_event(n);
            music_player.update();
        }
        if (music_script) {
            music_script->call_routine("");
            music_script->call_routine("routine");
        }
        music_player.stop_track();
    } catch (const FatalReport&) {
    }
    free_script();
    return 0;
}
