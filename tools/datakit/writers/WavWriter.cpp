#include "writers/WavWriter.h"

#include <cstddef>

#include "platform/system/ByteOrder.h"

namespace writers {
namespace {

constexpr uint32_t format_min = 16;
constexpr uint32_t sampler_loops_at = 28;
constexpr uint32_t sampler_min = 36;

void put_tag(std::vector<uint8_t>& out, const char* tag) {
    out.insert(out.end(), tag, tag + 4);
}

}  // namespace

std::vector<uint8_t> make_wav(const WavLayout& layout, const std::vector<uint8_t>& samples) {
    std::vector<uint8_t> out;
    put_tag(out, "RIFF");
    le::append_u32(out, 0);
    put_tag(out, "WAVE");
    int align = layout.channels * layout.bits / 8;
    put_tag(out, "fmt ");
    le::append_u32(out, format_min);
    le::append_u16(out, 1);
    le::append_u16(out, layout.channels);
    le::append_u32(out, uint32_t(layout.rate));
    le::append_u32(out, uint32_t(layout.rate * align));
    le::append_u16(out, align);
    le::append_u16(out, layout.bits);
    if (layout.loops > 0) {
        put_tag(out, "smpl");
        le::append_u32(out, sampler_min + 24);
        std::vector<uint8_t> s(sampler_min + 24, 0);
        s[sampler_loops_at] = uint8_t(layout.loops);
        out.insert(out.end(), s.begin(), s.end());
    }
    put_tag(out, "data");
    le::append_u32(out, uint32_t(samples.size()));
    out.insert(out.end(), samples.begin(), samples.end());
    if (samples.size() & 1) out.push_back(0);
    uint32_t riff = uint32_t(out.size() - 8);
    for (int i = 0; i < 4; ++i) out[size_t(4 + i)] = uint8_t(riff >> (8 * i));
    return out;
}

}  // namespace writers
