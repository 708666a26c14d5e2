// Writes RIFF WAVE images of PCM samples, with a sampler chunk when asked,
// for the sample data kit and the tests.
#pragma once
#include <cstdint>
#include <vector>

namespace writers {

struct WavLayout {
    int channels = 1;
    int bits = 16;
    int rate = 22050;
    int loops = 0;  // >0 adds a sampler chunk with that many loops
};
std::vector<uint8_t> make_wav(const WavLayout& layout, const std::vector<uint8_t>& samples);

}  // namespace writers
