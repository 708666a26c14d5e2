// A colour of four channel bytes, red first in memory and alpha last; passed
// around as one 32-bit value with red in the lowest byte.
#pragma once
#include <cstdint>

struct Color {
    uint8_t red = 0;
    uint8_t green = 0;
    uint8_t blue = 0;
    uint8_t alpha = 0;

    Color set(uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
        red = r;
        green = g;
        blue = b;
        alpha = a;
        return *this;
    }

    uint32_t get_value() const {
        return uint32_t(red) | uint32_t(green) << 8 | uint32_t(blue) << 16 | uint32_t(alpha) << 24;
    }
};

static_assert(sizeof(Color) == 4);
