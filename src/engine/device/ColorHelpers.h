// Conversions between the three colour forms the engine meets: the program's
// colour (bytes red, green, blue, alpha; as one 32-bit value red is the
// lowest byte), the device colour 0xAARRGGBB (bytes blue, green, red, alpha
// in memory) and four floats of 0 to 1; and byte-wise colour arithmetic,
// which works alike on both byte orders.
#pragma once
#include <cstdint>

#include "core/values/Color.h"
#include "platform/gfx/Types.h"

using FloatColor = gfx::ColorValue;

// Program colour value from its four bytes.
constexpr uint32_t color_value(uint8_t red, uint8_t green, uint8_t blue, uint8_t alpha) {
    return uint32_t(red) | uint32_t(green) << 8 | uint32_t(blue) << 16 | uint32_t(alpha) << 24;
}
constexpr uint8_t color_byte(uint32_t c, int i) {
    return uint8_t(c >> (8 * i));
}

FloatColor color_to_float(uint32_t color);
// Red, green and blue times x / 255 (not clamped); alpha / 255.
FloatColor color_to_float_scaled(uint32_t color, float x);
FloatColor d3dcolor_to_float(uint32_t d3dcolor);
FloatColor d3dcolor_to_float_scaled(uint32_t d3dcolor, float x);
uint32_t color_to_argb(uint32_t color);
uint32_t color_set_argb(uint32_t argb);
// Exchanges bytes 0 and 2: a device colour becomes a program colour and back.
uint32_t color_swap_rb(uint32_t color);
inline uint32_t color_from_d3dcolor(uint32_t d3dcolor) {
    return color_swap_rb(d3dcolor);
}
uint32_t color_set_rgb(const uint8_t rgb[3]);
uint32_t color_set_bgr(const uint8_t bgr[3]);
// Each byte on its own, kept to its low 8 bits (sums and products wrap).
uint32_t color_add(uint32_t a, uint32_t b);
uint32_t color_subtract(uint32_t a, uint32_t b);
uint32_t color_multiply(int n, uint32_t color);
inline uint32_t color_multiply(uint32_t color, int n) {
    return color_multiply(n, color);
}
// Each byte times x, truncated toward zero, low 8 bits.
uint32_t color_scale(float x, uint32_t color);
inline uint32_t color_scale(uint32_t color, float x) {
    return color_scale(x, color);
}

// The same operations on the program's colour record.
inline Color color_of_value(uint32_t v) {
    return Color().set(color_byte(v, 0), color_byte(v, 1), color_byte(v, 2), color_byte(v, 3));
}
inline FloatColor color_to_float(Color c) {
    return color_to_float(c.get_value());
}
inline FloatColor color_to_float_scaled(Color c, float x) {
    return color_to_float_scaled(c.get_value(), x);
}
inline uint32_t color_to_argb(Color c) {
    return color_to_argb(c.get_value());
}
inline Color color_from_argb(uint32_t argb) {
    return color_of_value(color_set_argb(argb));
}
inline Color color_from_device(uint32_t d3dcolor) {
    return color_of_value(color_swap_rb(d3dcolor));
}
inline Color color_add(Color a, Color b) {
    return color_of_value(color_add(a.get_value(), b.get_value()));
}
inline Color color_subtract(Color a, Color b) {
    return color_of_value(color_subtract(a.get_value(), b.get_value()));
}
inline Color color_multiply(int n, Color c) {
    return color_of_value(color_multiply(n, c.get_value()));
}
inline Color color_scale(float x, Color c) {
    return color_of_value(color_scale(x, c.get_value()));
}
