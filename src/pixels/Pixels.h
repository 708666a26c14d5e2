// Pixel routines of the 2D toolkit.
//
// Entry points (all take a PixelSurface: first byte, pitch, width, height,
// kind; every routine clips to the surface and never writes outside it):
//   Pixels.h      select_pixel_format, get_pixel_format, get_pixel_bytes,
//                 rgb_to_pixel, pixel_to_rgb, apply_pixel_effect<B>,
//                 get_shade_mask, get_pixel_ops, build_brightness_tables,
//                 brighten_pixel<B>, set_value_pair, get_value_pair,
//                 use_surface_kind, skip_packed_pixels, install_pixel_routines
//   Blit.h        draw_bitmap<B>, draw_bitmap_keyed<B>, draw_rle<B> (each with
//                 _mirror, _part, _part_mirror), draw_rle_8bit, draw_rle_half*,
//                 draw_alpha*, draw_alpha_halfstep*, draw_mask<B>,
//                 draw_bitmap16_keyed(_part), draw_bitmap_over<B>,
//                 draw_iso<B>, draw_iso_part<B>, get_rle_pixel
//   SurfaceOps.h  fill_rect, blend_rect, brighten_rect, brighten_copy_rect<B>,
//                 copy_surface_rect<B>, move_rect<B>, grab_rect<B>,
//                 put_image<B>, put_image_part<B>, draw_line
// B is the surface's bytes a pixel (2, 3 or 4); the routines without B use the
// bytes a pixel of the kind made current by select_pixel_format.
#pragma once
#include <cstdint>

#include "pixels/PixelSurface.h"

// Run-length packed pictures: a byte below 248 is one pixel; 249 to 255 a run
// of 256 - byte transparent pixels; 248 and a count byte a run of count.
// Returns the byte at which pixel n (from the first) is coded, never past
// `end`; `run_left` gets the transparent pixels of a run left there.
const uint8_t* skip_packed_pixels(const uint8_t* packed, const uint8_t* end, int32_t n, int32_t* run_left);

// Gives the core library's bitmaps the packed-picture skip.
void install_pixel_routines();

// Pixel kinds: 0 to 3 are 16-bit (5-5-5 or 5-6-5, red low or high), 4 and 5
// are 24-bit, 6, 7 and 10 32-bit; any other kind is laid out like kind 7.
void select_pixel_format(int kind);
int get_pixel_format();
// Bytes a pixel of the current kind (2, 3 or 4).
int get_pixel_bytes();
// Bytes a pixel of any kind.
int pixel_kind_bytes(int kind);
// Makes the surface's kind current when it is not already.
void use_surface_kind(const PixelSurface& surface);

// Colour words hold red in byte 0, green in byte 1, blue in byte 2.
uint32_t rgb_to_pixel(uint32_t rgb);
uint32_t pixel_to_rgb(uint32_t pixel);

// Effect codes 0xEF to 0xF7: the pixel is halved and half of one colour added.
constexpr int first_effect_code = 0xEF;
constexpr int last_effect_code = 0xF7;
template <int B>
void apply_pixel_effect(uint8_t* pixel, int code);

// The current kind's operations: slot 0 colour word to pixel, slot 1 pixel to
// colour word, slots 2 to 10 the effects of codes 0xEF to 0xF7.
using PixelOp = uint32_t (*)(uint32_t);
constexpr int pixel_op_count = 11;
const PixelOp* get_pixel_ops();

// Mask that keeps, after a shift right by `shift` (0 to 8), only the bits that
// stayed in their colour field. Two bytes a pixel use the set of the last
// 16-bit kind, three and four bytes the 32-bit set.
uint32_t get_shade_mask(int bytes, int shift);

// Brightness levels -32 (black) to 32 (full intensity), 0 unchanged.
constexpr int min_brightness = -32;
constexpr int max_brightness = 32;
void build_brightness_tables(int kind);
// Kind the 16-bit tables were last built for (-1 before any).
int get_brightness_kind16();
// The pixel at the level by the tables; B = 2 uses the field layout of the
// kind the 16-bit tables were built for, 3 and 4 the byte table (byte 3 kept).
template <int B>
uint32_t brighten_pixel(uint32_t pixel, int level);

// A pair of values kept for the callers; no routine reads it.
struct ValuePair {
    int32_t a = 0;
    int32_t b = 0;
};
void set_value_pair(int32_t a, int32_t b);
void get_value_pair(ValuePair* pair);
