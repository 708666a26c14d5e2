// Arbitrary bytes as RESOURCE\WAVE.RES: every entry (the first 64) loaded
// into a sound buffer as the sound table loads its waves.
#include "ScratchFuzz.h"

#include <vector>

#include "core/data/ResourceLx.h"
#include "core/memory/SharedBuffer.h"
#include "platform/audio/AudioDevice.h"
#include "shell/sound/SoundBuffer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::refuse_by_exception();
    // One device and buffer for the whole run, given back at exit.
    static struct Device {
        Device() : buffer(plat::audio::open() ? plat::audio::new_buffer() : 0) {}
        ~Device() {
            plat::audio::delete_buffer(buffer);
            plat::audio::close();
        }
        uint32_t buffer;
    } device;
    static std::vector<uint8_t> shared(SharedBuffer::size);
    SharedBuffer::set(shared.data());
    fuzz::enter_scratch("waveres");
    fuzz::put_file("RESOURCE/WAVE.RES", data, size);
    try {
        std::vector<std::string> names;
        {
            ResourceLx archive("RESOURCE\\WAVE.RES", 0, 0);
            for (int i = 1; i <= archive.get_count() && i <= 64; ++i) names.push_back(archive.get_entry(i)->name);
        }
        names.push_back("MISSING");
        for (const std::string& name : names) {
            SoundBuffer b{};
            b.name = device.buffer;
            if (b.load_from_archive("RESOURCE\\WAVE.RES", name.c_str(), 1) && b.size < 0) __builtin_trap();
        }
    } catch (const FatalReport&) {
    }
    SharedBuffer::set(nullptr);
    return 0;
}
