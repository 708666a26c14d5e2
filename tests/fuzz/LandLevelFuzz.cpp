// Arbitrary bytes as a land-level bitmap, checked for a city of the size its
// header claims (so that the pixel checks are reached) and for a 2 x 2 city;
// every cell's level is one of the five.
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "city/buildings/LandLevel.h"

namespace {

void check_levels(const LandLevelMap& map, int width, int height) {
    for (int y = -1; y <= height; ++y)
        for (int x = -1; x <= width; ++x) {
            const float level = map.level_at(x, y);
            if (level != 0.8f && level != 1.0f && level != 1.25f && level != 1.5f && level != 2.0f)
                std::abort();
        }
}

int32_t header_int(const uint8_t* data, size_t size, size_t at) {
    if (size < at + 4) return 0;
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v |= uint32_t(data[at + size_t(i)]) << (8 * i);
    return int32_t(v);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // A copy of exactly the input's length, so a read past it is caught.
    uint8_t* bytes = static_cast<uint8_t*>(std::malloc(size ? size : 1));
    if (size) std::memcpy(bytes, data, size);
    const int32_t w = header_int(bytes, size, 18), h = header_int(bytes, size, 22);
    LandLevelMap map;
    if (map.parse(bytes, size, w, h) == LandLevelMap::ok) {
        if (int64_t(w) * h > int64_t(size)) std::abort();
        check_levels(map, w, h);
    }
    if (map.parse(bytes, size, 2, 2) == LandLevelMap::ok) check_levels(map, 2, 2);
    std::free(bytes);
    return 0;
}
