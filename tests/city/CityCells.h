// The cells of a city's map that hold an occupier's id.
#pragma once
#include <cstdint>
#include <set>
#include <utility>

#include "city/City.h"

namespace city_test {

using Cells = std::set<std::pair<int, int>>;

inline Cells cells_of(const City& city, int16_t id) {
    Cells out;
    for (int16_t y = 0; y < city.height; ++y)
        for (int16_t x = 0; x < city.width; ++x)
            if (*city.get_cell(x, y) == id) out.insert({x, y});
    return out;
}

}  // namespace city_test
