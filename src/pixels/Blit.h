// Blitters: 8-bit palette bitmaps, run-length coded bitmaps, masks, 16-bit
// and alpha bitmaps drawn into a surface. Bitmaps start with an int16 width
// and height. B is the surface's bytes a pixel; the remap table turns palette
// indices into pixel values of the surface's kind. Every blit clips to the
// surface; part forms draw only the window x1..x2, y1..y2 (inclusive, in the
// coordinates of the image as drawn, relative to x, y), cut to the bitmap.
#pragma once
#include <cstdint>

#include "pixels/PixelIo.h"
#include "pixels/PixelSurface.h"

// Every pixel through the remap table (B = 2, 3, 4).
template <int B>
void draw_bitmap(const PixelSurface& s, int x, int y, const uint8_t* bitmap, const RemapEntry<B>* remap);
template <int B>
void draw_bitmap_mirror(const PixelSurface& s, int x, int y, const uint8_t* bitmap,
                        const RemapEntry<B>* remap);
template <int B>
void draw_bitmap_part(const PixelSurface& s, int x, int y, const uint8_t* bitmap, int x1, int y1, int x2,
                      int y2, const RemapEntry<B>* remap);
template <int B>
void draw_bitmap_part_mirror(const PixelSurface& s, int x, int y, const uint8_t* bitmap, int x1, int y1,
                             int x2, int y2, const RemapEntry<B>* remap);
// Every pixel but index 0xFF, which stays transparent (B = 2, 3, 4).
template <int B>
void draw_bitmap_keyed(const PixelSurface& s, int x, int y, const uint8_t* bitmap,
                       const RemapEntry<B>* remap);
template <int B>
void draw_bitmap_keyed_mirror(const PixelSurface& s, int x, int y, const uint8_t* bitmap,
                              const RemapEntry<B>* remap);
template <int B>
void draw_bitmap_keyed_part(const PixelSurface& s, int x, int y, const uint8_t* bitmap, int x1, int y1,
                            int x2, int y2, const RemapEntry<B>* remap);
template <int B>
void draw_bitmap_keyed_part_mirror(const PixelSurface& s, int x, int y, const uint8_t* bitmap, int x1, int y1,
                                   int x2, int y2, const RemapEntry<B>* remap);
// Run-length coded: 0x00-0xEE a pixel, 0xEF-0xF7 an effect pixel, 0xF8 n a
// run of n transparent pixels, 0xF9-0xFF a run of 256 - code (B = 2, 3, 4).
template <int B>
void draw_rle(const PixelSurface& s, int x, int y, const uint8_t* bitmap, const RemapEntry<B>* remap);
template <int B>
void draw_rle_mirror(const PixelSurface& s, int x, int y, const uint8_t* bitmap, const RemapEntry<B>* remap);
template <int B>
void draw_rle_part(const PixelSurface& s, int x, int y, const uint8_t* bitmap, int x1, int y1, int x2, int y2,
                   const RemapEntry<B>* remap);
template <int B>
void draw_rle_part_mirror(const PixelSurface& s, int x, int y, const uint8_t* bitmap, int x1, int y1, int x2,
                          int y2, const RemapEntry<B>* remap);

// Run-length coded, opaque pixels mixed half and half with the surface;
// effect pixels and runs leave it unchanged (2 bytes a pixel).
void draw_rle_half(const PixelSurface& s, int x, int y, const uint8_t* bitmap, const uint16_t* table);
void draw_rle_half_mirror(const PixelSurface& s, int x, int y, const uint8_t* bitmap, const uint16_t* table);
void draw_rle_half_part(const PixelSurface& s, int x, int y, const uint8_t* bitmap, int x1, int y1, int x2,
                        int y2, const uint16_t* table);
void draw_rle_half_part_mirror(const PixelSurface& s, int x, int y, const uint8_t* bitmap, int x1, int y1,
                               int x2, int y2, const uint16_t* table);
// Alpha bitmaps: words of a palette index (low byte) and a signed level
// (high byte, 0 to 8), each drawn as table[level × 256 + index] + the surface
// pixel shifted right by the level (2 bytes a pixel).
void draw_alpha(const PixelSurface& s, int x, int y, const uint8_t* bitmap, const uint16_t* table);
void draw_alpha_mirror(const PixelSurface& s, int x, int y, const uint8_t* bitmap, const uint16_t* table);
void draw_alpha_part(const PixelSurface& s, int x, int y, const uint8_t* bitmap, int x1, int y1, int x2,
                     int y2, const uint16_t* table);
void draw_alpha_part_mirror(const PixelSurface& s, int x, int y, const uint8_t* bitmap, int x1, int y1,
                            int x2, int y2, const uint16_t* table);
// As draw_alpha with the level halved (signed shift right by one).
void draw_alpha_halfstep(const PixelSurface& s, int x, int y, const uint8_t* bitmap, const uint16_t* table);
void draw_alpha_halfstep_mirror(const PixelSurface& s, int x, int y, const uint8_t* bitmap,
                                const uint16_t* table);
void draw_alpha_halfstep_part(const PixelSurface& s, int x, int y, const uint8_t* bitmap, int x1, int y1,
                              int x2, int y2, const uint16_t* table);
void draw_alpha_halfstep_part_mirror(const PixelSurface& s, int x, int y, const uint8_t* bitmap, int x1,
                                     int y1, int x2, int y2, const uint16_t* table);

// Run-length coded into a 1-byte surface, codes 0x00-0xF7 through a 256-byte
// table (no effects).
void draw_rle_8bit(const PixelSurface& s, int x, int y, const uint8_t* rle, const uint8_t* table);

// The code of the pixel at (x, y) of a run-length coded bitmap; 0xFF when it
// lies in a transparent run or outside the bitmap.
int get_rle_pixel(const uint8_t* rle, int x, int y);

// One bit a pixel, least significant first, rows not byte aligned: set bits
// drawn as `value`, clear bits transparent (B = 2, 3, 4).
template <int B>
void draw_mask(const PixelSurface& s, int x, int y, const uint8_t* mask, uint32_t value);

// 16-bit pixels of the surface's kind copied as they are, except the colour
// key 0 (2 bytes a pixel).
void draw_bitmap16_keyed(const PixelSurface& s, int x, int y, const uint8_t* bitmap);
void draw_bitmap16_keyed_part(const PixelSurface& s, int x, int y, const uint8_t* bitmap, int x1, int y1,
                              int x2, int y2);

// As draw_bitmap, but index 0xFF takes the pixel at the same place of a second
// surface of the same kind (B = 2, 3, 4).
template <int B>
void draw_bitmap_over(const PixelSurface& s, const PixelSurface& second, int x, int y, const uint8_t* bitmap,
                      const RemapEntry<B>* remap);

// A bitmap laid on a 2:1 isometric diamond whose top corner is the bitmap's
// top-left pixel: pixel (u, v) lands at column x + H - 2⌊v/2⌋ + u, row
// y + ⌈v/2⌉ + ⌊u/2⌋, H the height - 1 rounded down to even. The whole form
// leaves out an odd last row and column; the part form draws every pixel
// that lands inside the window x1..x2, y1..y2 relative to (x, y) (B = 2, 3, 4).
template <int B>
void draw_iso(const PixelSurface& s, int x, int y, const uint8_t* bitmap, const RemapEntry<B>* remap);
template <int B>
void draw_iso_part(const PixelSurface& s, int x, int y, const uint8_t* bitmap, int x1, int y1, int x2, int y2,
                   const RemapEntry<B>* remap);
