#include "pixels/Pixels.h"

#include <algorithm>
#include <array>
#include <utility>

#include "core/data/Bitmap.h"
#include "pixels/PixelIo.h"

namespace {

// Field layout of a pixel kind: where red, green and blue start and how wide
// green is (red and blue are 5 bits in 16-bit kinds, 8 bits otherwise).
struct Layout {
    int bytes;
    int red, green, blue;
    int green_bits;
};

// Index into `layouts` by the kinds that share one operation set.
enum : int { L_555_RGB, L_565_RGB, L_555_BGR, L_565_BGR, L_RGB24, L_BGR24, L_RGB32, L_BGR32 };
constexpr Layout layouts[] = {
    {2, 0, 5, 10, 5}, {2, 0, 5, 11, 6}, {2, 10, 5, 0, 5}, {2, 11, 5, 0, 6},
    {3, 0, 8, 16, 8}, {3, 16, 8, 0, 8}, {4, 0, 8, 16, 8}, {4, 16, 8, 0, 8},
};

int layout_of(int kind) {
    switch (kind) {
        case 0:
            return L_555_RGB;
        case 1:
            return L_565_RGB;
        case 2:
            return L_555_BGR;
        case 3:
            return L_565_BGR;
        case 4:
            return L_RGB24;
        case 5:
            return L_BGR24;
        case 6:
        case 10:
            return L_RGB32;
        default:
            return L_BGR32;
    }
}

constexpr uint32_t shades_555[9] = {0x7FFF, 0x3DEF, 0x1CE7, 0x0C63, 0x0421, 0, 0, 0, 0};
constexpr uint32_t shades_565[9] = {0xFFFF, 0x7BEF, 0x39E7, 0x18E3, 0x0861, 0x0020, 0, 0, 0};
constexpr uint32_t shades_888[9] = {0xFFFFFF, 0x7F7F7F, 0x3F3F3F, 0x1F1F1F, 0x0F0F0F,
                                    0x070707, 0x030303, 0x010101, 0};

template <int L>
uint32_t to_pixel(uint32_t rgb) {
    constexpr Layout l = layouts[L];
    if constexpr (l.bytes == 2) {
        uint32_t r = (rgb & 0xFF) >> 3, g = (rgb >> 8 & 0xFF) >> (8 - l.green_bits),
                 b = (rgb >> 16 & 0xFF) >> 3;
        return r << l.red | g << l.green | b << l.blue;
    } else if constexpr (l.red == 0) {
        return rgb;
    } else {
        return (rgb & 0xFF00FF00) | (rgb & 0xFF) << 16 | (rgb >> 16 & 0xFF);
    }
}

// A field of `bits` moved to the top of a byte, its top bits repeated below.
constexpr uint32_t widen(uint32_t v, int bits) {
    return (v << (8 - bits) | v >> (2 * bits - 8)) & 0xFF;
}

template <int L>
uint32_t to_rgb(uint32_t pixel) {
    constexpr Layout l = layouts[L];
    if constexpr (l.bytes == 2) {
        constexpr uint32_t gmask = (1u << l.green_bits) - 1;
        uint32_t r = widen(pixel >> l.red & 31, 5), g = widen(pixel >> l.green & gmask, l.green_bits),
                 b = widen(pixel >> l.blue & 31, 5);
        return r | g << 8 | b << 16;
    } else {
        return to_pixel<L>(pixel);
    }
}

// Half of the full intensity of a field: its top bit.
constexpr uint32_t half_of(int start, int bits) {
    return 1u << (start + bits - 1);
}

template <int L, int Code>
uint32_t effect(uint32_t pixel) {
    constexpr Layout l = layouts[L];
    constexpr uint32_t mask =
        l.bytes == 2 ? (l.green_bits == 5 ? shades_555[1] : shades_565[1]) : shades_888[1];
    constexpr int red_bits = l.bytes == 2 ? 5 : 8;
    constexpr int colours = Code == first_effect_code ? 0 : Code - 0xF0;
    constexpr uint32_t add = ((colours & 1) ? half_of(l.blue, red_bits) : 0) |
                             ((colours & 2) ? half_of(l.green, l.green_bits) : 0) |
                             ((colours & 4) ? half_of(l.red, red_bits) : 0);
    return (pixel >> 1 & mask) + add;
}

template <int L, size_t... I>
constexpr std::array<PixelOp, pixel_op_count> ops_of(std::index_sequence<I...>) {
    return {to_pixel<L>, to_rgb<L>, effect<L, first_effect_code + int(I)>...};
}
template <int L>
constexpr std::array<PixelOp, pixel_op_count> op_table =
    ops_of<L>(std::make_index_sequence<pixel_op_count - 2>());

const PixelOp* const op_sets[] = {op_table<0>.data(), op_table<1>.data(), op_table<2>.data(),
                                  op_table<3>.data(), op_table<4>.data(), op_table<5>.data(),
                                  op_table<6>.data(), op_table<7>.data()};

struct PixelState {
    int kind = 0;
    int bytes = 2;
    const PixelOp* ops = op_sets[L_555_RGB];
    uint32_t shade16[9] = {0x7FFF, 0x3DEF, 0x1CE7, 0x0C63, 0x0421, 0, 0, 0, 0};
    uint32_t shade32[9] = {0xFFFFFF, 0x7F7F7F, 0x3F3F3F, 0x1F1F1F, 0x0F0F0F, 0x070707, 0x030303, 0x010101, 0};
    ValuePair pair;
};
PixelState state;

constexpr int brightness_levels = max_brightness - min_brightness + 1;
struct BrightnessTables {
    int kind16 = -1;
    int layout16 = L_565_BGR;
    uint8_t bytes[brightness_levels][256] = {};
    uint16_t red[brightness_levels][32] = {};
    uint16_t green[brightness_levels][32] = {};
    uint16_t blue[brightness_levels][32] = {};
};
BrightnessTables bright;

int brightness_of(int v, int level, int max) {
    if (level <= 0) return v * (level + 32) / 32;
    return (v * (32 - level) + max * level) / 32;
}

int clamp_level(int level) {
    return std::clamp(level, min_brightness, max_brightness) - min_brightness;
}

}  // namespace

void select_pixel_format(int kind) {
    int l = layout_of(kind);
    state.kind = kind;
    state.bytes = layouts[l].bytes;
    state.ops = op_sets[l];
    if (state.bytes == 2) {
        const uint32_t* set = layouts[l].green_bits == 5 ? shades_555 : shades_565;
        std::copy(set, set + 9, state.shade16);
    } else {
        std::copy(shades_888, shades_888 + 9, state.shade32);
    }
}

int get_pixel_format() {
    return state.kind;
}
int get_pixel_bytes() {
    return state.bytes;
}
int pixel_kind_bytes(int kind) {
    return layouts[layout_of(kind)].bytes;
}

void use_surface_kind(const PixelSurface& surface) {
    if (get_pixel_format() != surface.kind) select_pixel_format(surface.kind);
}

uint32_t rgb_to_pixel(uint32_t rgb) {
    return state.ops[0](rgb);
}
uint32_t pixel_to_rgb(uint32_t pixel) {
    return state.ops[1](pixel);
}
const PixelOp* get_pixel_ops() {
    return state.ops;
}

template <int B>
void apply_pixel_effect(uint8_t* pixel, int code) {
    if (code < first_effect_code || code > last_effect_code) return;
    store_pixel<B>(pixel, state.ops[2 + code - first_effect_code](load_pixel<B>(pixel)));
}
template void apply_pixel_effect<2>(uint8_t*, int);
template void apply_pixel_effect<3>(uint8_t*, int);
template void apply_pixel_effect<4>(uint8_t*, int);

uint32_t get_shade_mask(int bytes, int shift) {
    if (shift < 0 || shift > 8) return 0;
    return bytes == 2 ? state.shade16[shift] : state.shade32[shift];
}

void build_brightness_tables(int kind) {
    // The byte table serves every kind of 3 or 4 bytes (also 8, 10 and the
    // unlisted ones), the 16-bit tables every kind outside 4 to 7.
    bool byte_kind = kind >= 4 && kind <= 7;
    if (byte_kind || pixel_kind_bytes(kind) > 2) {
        for (int l = 0; l < brightness_levels; l++)
            for (int v = 0; v < 256; v++)
                bright.bytes[l][v] = uint8_t(brightness_of(v, l + min_brightness, 255));
    }
    if (byte_kind) return;
    int layout = kind >= 0 && kind <= 2 ? layout_of(kind) : L_565_BGR;
    const Layout& f = layouts[layout];
    int green_at = f.green + f.green_bits - 5;
    for (int l = 0; l < brightness_levels; l++) {
        for (int v = 0; v < 32; v++) {
            uint32_t b = uint32_t(brightness_of(v, l + min_brightness, 31));
            bright.red[l][v] = uint16_t(b << f.red);
            bright.green[l][v] = uint16_t(b << green_at);
            bright.blue[l][v] = uint16_t(b << f.blue);
        }
    }
    bright.kind16 = kind;
    bright.layout16 = layout;
}

int get_brightness_kind16() {
    return bright.kind16;
}

template <int B>
uint32_t brighten_pixel(uint32_t pixel, int level) {
    int l = clamp_level(level);
    if constexpr (B == 2) {
        const Layout& f = layouts[bright.layout16];
        int green_at = f.green + f.green_bits - 5;
        return uint32_t(bright.red[l][pixel >> f.red & 31] | bright.green[l][pixel >> green_at & 31] |
                        bright.blue[l][pixel >> f.blue & 31]);
    } else {
        const uint8_t* row = bright.bytes[l];
        uint32_t out = uint32_t(row[pixel & 0xFF]) | uint32_t(row[pixel >> 8 & 0xFF]) << 8 |
                       uint32_t(row[pixel >> 16 & 0xFF]) << 16;
        return B == 4 ? out | (pixel & 0xFF000000) : out;
    }
}
template uint32_t brighten_pixel<2>(uint32_t, int);
template uint32_t brighten_pixel<3>(uint32_t, int);
template uint32_t brighten_pixel<4>(uint32_t, int);

void set_value_pair(int32_t a, int32_t b) {
    state.pair = {a, b};
}
void get_value_pair(ValuePair* pair) {
    *pair = state.pair;
}

const uint8_t* skip_packed_pixels(const uint8_t* p, const uint8_t* end, int32_t n, int32_t* run_left) {
    *run_left = 0;
    while (n > 0 && p < end) {
        int code = *p;
        int run;
        int step;
        if (code < 248) {
            run = 1;
            step = 1;
        } else if (code == 248) {
            if (end - p < 2) return end;
            run = p[1];
            step = 2;
        } else {
            run = 256 - code;
            step = 1;
        }
        if (run > n) {
            *run_left = run - n;
            return p;
        }
        n -= run;
        p += step;
    }
    return p < end ? p : end;
}

void install_pixel_routines() {
    Bitmap::set_packed_skip(skip_packed_pixels);
}
