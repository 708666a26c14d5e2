#include "platform/audio/AudioRiff.h"
#include "platform/system/ByteOrder.h"

#include <cstring>

namespace plat::riff {

namespace {

constexpr uint32_t chunk_header = 8;
constexpr uint32_t format_min = 16;
constexpr uint32_t sampler_loops_at = 28;
constexpr uint32_t sampler_min = 36;
constexpr int rate_max = 384000;

bool read_format(ReadAt read, void* context, uint32_t offset, uint32_t size, WavInfo* info) {
    uint8_t f[format_min];
    if (size < format_min || !read(context, offset, f, format_min)) return false;
    info->format_tag = le::get_u16(f);
    info->channels = le::get_u16(f + 2);
    info->rate = int(le::get_u32(f + 4) & 0x7FFFFFFF);
    info->avg_bytes_per_second = int(le::get_u32(f + 8) & 0x7FFFFFFF);
    info->block_align = le::get_u16(f + 12);
    info->bits = le::get_u16(f + 14);
    info->format_offset = offset;
    info->format_size = size;
    return true;
}

bool playable(const WavInfo& info) {
    return info.format_tag == 1 && (info.channels == 1 || info.channels == 2) &&
           (info.bits == 8 || info.bits == 16) && info.rate > 0 && info.rate <= rate_max &&
           info.block_align == info.channels * info.bits / 8;
}

struct Memory {
    const uint8_t* data;
    size_t size;
};

bool read_memory(void* context, uint32_t offset, void* out, uint32_t size) {
    const auto* m = static_cast<const Memory*>(context);
    if (offset > m->size || size > m->size - offset) return false;
    std::memcpy(out, m->data + offset, size);
    return true;
}

}  // namespace

bool parse_wav(ReadAt read, void* context, uint32_t file_size, WavInfo* info) {
    *info = WavInfo();
    uint8_t head[12];
    if (file_size < sizeof head || !read(context, 0, head, sizeof head)) return false;
    if (std::memcmp(head, "RIFF", 4) != 0 || std::memcmp(head + 8, "WAVE", 4) != 0) return false;
    WavInfo found;
    bool have_format = false, have_data = false;
    uint32_t at = sizeof head;
    while (file_size - at >= chunk_header) {
        uint8_t c[chunk_header];
        if (!read(context, at, c, chunk_header)) return false;
        uint32_t body = at + chunk_header;
        uint32_t size = le::get_u32(c + 4);
        if (size > file_size - body) {
            // Only the sample data may not end early; anything else cut short ends the walk.
            if (std::memcmp(c, "data", 4) == 0) return false;
            break;
        }
        if (std::memcmp(c, "fmt ", 4) == 0 && !have_format) {
            if (!read_format(read, context, body, size, &found)) return false;
            have_format = true;
        } else if (std::memcmp(c, "data", 4) == 0 && !have_data) {
            found.data_offset = body;
            found.data_size = size;
            have_data = true;
        } else if (std::memcmp(c, "smpl", 4) == 0 && size >= sampler_min) {
            uint8_t loops[4];
            if (!read(context, body + sampler_loops_at, loops, 4)) return false;
            found.loop = le::get_u32(loops) != 0;
        }
        uint32_t next = size + (size & 1);
        if (next > file_size - body) break;
        at = body + next;
    }
    if (!have_format || !have_data || !playable(found)) return false;
    found.data_size -= found.data_size % uint32_t(found.block_align);
    *info = found;
    return true;
}

bool parse_wav(const uint8_t* data, size_t size, WavInfo* info) {
    Memory m{data, size};
    uint32_t bounded = size > 0xFFFFFFFFu ? 0xFFFFFFFFu : uint32_t(size);
    if (!data) bounded = 0;
    return parse_wav(read_memory, &m, bounded, info);
}

namespace {}  // namespace

}  // namespace plat::riff
