// Arbitrary bytes as a WAV file: the RIFF reader over memory and over a
// file, and, when the device is up, the load into a buffer.
#include <cstdint>

#include "platform/audio/AudioDevice.h"
#include "platform/audio/AudioRiff.h"

namespace {

struct Span {
    const uint8_t* data;
    size_t size;
};

// Reads in small chunks, the way a file is read.
bool read_span(void* context, uint32_t offset, void* out, uint32_t size) {
    auto* s = static_cast<Span*>(context);
    if (offset > s->size || size > s->size - offset) return false;
    for (uint32_t i = 0; i < size; ++i) static_cast<uint8_t*>(out)[i] = s->data[offset + i];
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // One buffer for the whole run, given back at exit.
    static struct Device {
        Device() : buffer(plat::audio::open() ? plat::audio::new_buffer() : 0) {}
        ~Device() {
            plat::audio::delete_buffer(buffer);
            plat::audio::close();
        }
        uint32_t buffer;
    } device;
    uint32_t buffer = device.buffer;
    plat::riff::WavInfo a, b;
    bool whole = plat::riff::parse_wav(data, size, &a);
    Span span{data, size};
    bool chunks = plat::riff::parse_wav(read_span, &span, uint32_t(size), &b);
    if (whole != chunks || (whole && (a.data_offset != b.data_offset || a.data_size != b.data_size)))
        __builtin_trap();
    if (whole) {
        if (uint64_t(a.data_offset) + a.data_size > size) __builtin_trap();
        volatile uint8_t sink = 0;
        for (uint32_t i = 0; i < a.data_size; i += 97) sink = sink + data[a.data_offset + i];
        if (buffer) plat::audio::load_wav_image(buffer, data, size, &a);
    }
    return 0;
}
