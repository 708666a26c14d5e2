// Arbitrary bytes as a streamed music track: opened on a source, looping when
// its size is odd, and refilled until it ends (64 refills at most).
#include "ScratchFuzz.h"

#include "platform/audio/AudioDevice.h"
#include "shell/sound/MusicStream.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::refuse_by_exception();
    static struct Device {
        Device() {
            if (!plat::audio::open()) return;
            context = plat::audio::open_context();
            plat::audio::select_context(context);
            source = plat::audio::new_source();
        }
        ~Device() {
            plat::audio::delete_source(source);
            plat::audio::select_context(0);
            if (context) plat::audio::close_context(context);
            plat::audio::close();
        }
        int context = 0;
        uint32_t source = 0;
    } device;
    fuzz::enter_scratch("musicstream");
    fuzz::put_file("MUSIC/TRACK.WAV", data, size);
    try {
        MusicStream stream;
        if (stream.open(device.source, "MUSIC\\TRACK.WAV", size & 1)) {
            for (int i = 0; i < 64 && stream.update(); ++i) {
            }
        }
        stream.close();
    } catch (const FatalReport&) {
    }
    return 0;
}
