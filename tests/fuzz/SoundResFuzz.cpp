// Arbitrary bytes as RESOURCE\STD.SET, its table "SOUND" loaded as the sound
// table: the records sorted and numbered, every one found again by name,
// each variant's entry name formatted and, with a device, its buffer loaded
// from a small RESOURCE\WAVE.RES, then swept.
#include "ScratchFuzz.h"

#include <cstdlib>
#include <cstring>

#include "core/data/GameSet.h"
#include "core/values/Misc.h"
#include "shell/sound/Sound3d.h"
#include "shell/sound/SoundRes.h"
#include "writers/DataWriters.h"
#include "writers/WavWriter.h"

namespace {

bool same_without_case(const char* a, const char* b) {
    for (;; ++a, ++b) {
        if (Misc::lower_char(*a) != Misc::lower_char(*b)) return false;
        if (!*a) return true;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::refuse_by_exception();
    fuzz::enter_scratch("soundres");
    // The device and the archive once for the run; the device goes at exit.
    static struct Device {
        Device() {
            setenv("ALSOFT_DRIVERS", "null", 0);
            const writers::Bytes tone(64, 0x80);
            writers::WavLayout layout;
            layout.bits = 8;
            const writers::Bytes wav = writers::make_wav(layout, tone);
            const writers::Bytes archive =
                writers::make_reslx({{"CLICK", wav}, {"STEP1_1", wav}, {"A", wav}});
            fuzz::put_file("RESOURCE/WAVE.RES", archive.data(), archive.size());
            sound3d.init();
        }
        ~Device() { sound3d.deinit(); }
    } device;
    (void)device;
    fuzz::put_file("RESOURCE/STD.SET", data, size);
    static SoundRes sounds;
    try {
        game_set.init();
        game_set.open_set(game_set.find_set("STD"));
        sounds.load();
        for (int n = 1; n <= sounds.get_count(); ++n) {
            SoundRecord* r = sounds.get(n);
            if (r->number != n || r->variant_count < 1 || r->variant_count > 99) __builtin_trap();
            if (std::strlen(r->name) >= sizeof r->name || std::strlen(r->pattern) >= sizeof r->pattern)
                __builtin_trap();
            const SoundRecord* found = sounds.find(r->name);
            if (!found || !same_without_case(found->name, r->name)) __builtin_trap();
            if (n > 16) continue;
            for (int set = 0; set <= 1; ++set)
                for (int v = 0; v <= r->variant_count + 1 && v <= 4; ++v) {
                    char entry[64];
                    r->format_entry_name(entry, sizeof entry, v, set);
                    if (std::strlen(entry) >= sizeof entry) __builtin_trap();
                    r->get_buffer(v, set);
                }
        }
        for (int i = 0; i <= SoundRes::sweep_interval; ++i) sounds.release_idle();
    } catch (const FatalReport&) {
    }
    sounds.deinit();
    game_set.deinit();
    return 0;
}
