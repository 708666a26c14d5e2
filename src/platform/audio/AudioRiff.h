// RIFF WAVE images: a bounded reader that finds the format record, the
// sample data and the loop count of the sampler chunk. It never looks past
// the bytes it is given. (The kit's writer is tools/datakit/writers/WavWriter.)
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace plat::riff {

struct WavInfo {
    int format_tag = 0;
    int channels = 0;
    int rate = 0;
    int avg_bytes_per_second = 0;
    int block_align = 0;
    int bits = 0;
    uint32_t format_offset = 0;  // the format record (after its chunk header)
    uint32_t format_size = 0;
    uint32_t data_offset = 0;  // the samples (after their chunk header)
    uint32_t data_size = 0;    // whole sample frames only
    bool loop = false;         // a sampler chunk with at least one loop
};

// Reads `size` bytes at `offset` into `out`; false when they are not there.
using ReadAt = bool (*)(void* context, uint32_t offset, void* out, uint32_t size);

// False for anything but a whole, playable PCM file (8 or 16 bits, one or
// two channels); `info` is then left cleared.
bool parse_wav(ReadAt read, void* context, uint32_t file_size, WavInfo* info);
bool parse_wav(const uint8_t* data, size_t size, WavInfo* info);

}  // namespace plat::riff
