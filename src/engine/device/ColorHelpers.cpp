#include "engine/device/ColorHelpers.h"

#include <cmath>

static constexpr float byte_to_float = 0.003921569f;

FloatColor color_to_float(uint32_t c) {
    return {color_byte(c, 0) * byte_to_float, color_byte(c, 1) * byte_to_float,
            color_byte(c, 2) * byte_to_float, color_byte(c, 3) * byte_to_float};
}

FloatColor color_to_float_scaled(uint32_t c, float x) {
    float f = x / 255.0f;
    return {color_byte(c, 0) * f, color_byte(c, 1) * f, color_byte(c, 2) * f,
            color_byte(c, 3) * byte_to_float};
}

FloatColor d3dcolor_to_float(uint32_t d) {
    return {color_byte(d, 2) * byte_to_float, color_byte(d, 1) * byte_to_float,
            color_byte(d, 0) * byte_to_float, color_byte(d, 3) * byte_to_float};
}

FloatColor d3dcolor_to_float_scaled(uint32_t d, float x) {
    float f = x / 255.0f;
    return {color_byte(d, 2) * f, color_byte(d, 1) * f, color_byte(d, 0) * f,
            color_byte(d, 3) * byte_to_float};
}

uint32_t color_to_argb(uint32_t c) {
    return uint32_t(color_byte(c, 3)) << 24 | uint32_t(color_byte(c, 0)) << 16 |
           uint32_t(color_byte(c, 1)) << 8 | color_byte(c, 2);
}

uint32_t color_set_argb(uint32_t argb) {
    return color_value(uint8_t(argb >> 16), uint8_t(argb >> 8), uint8_t(argb), uint8_t(argb >> 24));
}

uint32_t color_swap_rb(uint32_t c) {
    return (c & 0xFF00FF00u) | (c & 0xFF) << 16 | ((c >> 16) & 0xFF);
}

uint32_t color_set_rgb(const uint8_t rgb[3]) {
    return color_value(rgb[0], rgb[1], rgb[2], 255);
}

uint32_t color_set_bgr(const uint8_t bgr[3]) {
    return color_value(bgr[2], bgr[1], bgr[0], 255);
}

template <class F>
static uint32_t per_byte(F f) {
    uint32_t out = 0;
    for (int i = 0; i < 4; ++i) out |= uint32_t(f(i) & 0xFF) << (8 * i);
    return out;
}

uint32_t color_add(uint32_t a, uint32_t b) {
    return per_byte([&](int i) { return int(color_byte(a, i)) + color_byte(b, i); });
}

uint32_t color_subtract(uint32_t a, uint32_t b) {
    return per_byte([&](int i) { return int(color_byte(a, i)) - color_byte(b, i); });
}

uint32_t color_multiply(int n, uint32_t c) {
    return per_byte([&](int i) { return int(uint32_t(color_byte(c, i)) * uint32_t(n)); });
}

uint32_t color_scale(float x, uint32_t c) {
    return per_byte([&](int i) {
        float v = std::trunc(color_byte(c, i) * x);
        // Far out of range the low bits mean nothing; keep the conversion defined.
        if (!(v > -2147483648.0f && v < 2147483648.0f)) return 0;
        return int(int64_t(v));
    });
}
