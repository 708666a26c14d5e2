// Arbitrary bytes as a terrain bitmap: a picture that is accepted fits in
// the input, every pixel of it is read, and its heights go into a city of
// 4 x 4 cells (the picture larger or smaller than its vertex grid).
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "city/City.h"
#include "city/TerrainBitmap.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // A copy of exactly the input's length, so a read past it is caught.
    uint8_t* bytes = static_cast<uint8_t*>(std::malloc(size ? size : 1));
    if (size) std::memcpy(bytes, data, size);
    TerrainBitmap bitmap;
    if (bitmap.parse(bytes, size) == TerrainBitmap::ok) {
        if (int64_t(bitmap.get_width()) * bitmap.get_height() > int64_t(size)) std::abort();
        unsigned sum = 0;
        for (int y = 0; y < bitmap.get_height(); ++y)
            for (int x = 0; x < bitmap.get_width(); ++x) sum += bitmap.value_at(x, y);
        City city;
        city.init(4, 4, 0);
        bitmap.apply(city, 0, 255);
        for (int y = 0; y <= 4; ++y)
            for (int x = 0; x <= 4; ++x) {
                const float h = city.get_vertex(int16_t(x), int16_t(y))->height;
                if (h < 0 || h > 255) std::abort();
            }
        city.deinit();
        (void)sum;
    }
    std::free(bytes);
    return 0;
}
