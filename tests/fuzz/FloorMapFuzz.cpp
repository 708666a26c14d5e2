// Arbitrary bytes as a floor map read into a place of 150 x 150 cells: a
// map is refused or sets a grid within the place's size whose counters
// match its cells, and what the place writes reads back to the same bytes.
#include "DataFuzz.h"

#include <cstdlib>
#include <vector>

#include "interior/Place.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::refuse_by_exception();
    try {
        Place place;
        place.init(1, 0, 150, 150);
        if (!place.read_floor_map(data, size, "FUZZ.FLM")) {
            if (place.get_width() != 150 || place.get_height() != 150) std::abort();
            return 0;
        }
        if (place.get_width() < 1 || place.get_width() > 150 || place.get_height() < 1 ||
            place.get_height() > 150)
            std::abort();
        int32_t solid = 0;
        for (int x = 0; x < place.get_width(); ++x)
            for (int y = 0; y < place.get_height(); ++y) {
                if (place.get_kind(x, y) >= cell::kind_count) std::abort();
                solid += place.get_kind(x, y) != cell::AIR;
            }
        if (solid != place.get_solid_count()) std::abort();
        const std::vector<uint8_t> written = place.floor_map_bytes();
        Place copy;
        copy.init(2, 0, 150, 150);
        if (!copy.read_floor_map(written.data(), written.size(), "COPY.FLM")) std::abort();
        if (copy.floor_map_bytes() != written) std::abort();
    } catch (const FatalReport&) {
    }
    return 0;
}
