// Rectangle and line operations on surfaces: fills, translucent fills,
// brightness, copies between and within surfaces, images in the surface's own
// pixel format, and lines. Rectangles are inclusive corners x1, y1, x2, y2;
// every operation clips to its surfaces. The forms without B use the bytes a
// pixel of the current kind.
#pragma once
#include <cstdint>

#include "pixels/PixelSurface.h"

// Every pixel of the rectangle set to `value` (3 bytes a pixel take its low
// three bytes).
void fill_rect(const PixelSurface& s, int x1, int y1, int x2, int y2, uint32_t value);
// Every pixel p becomes (p >> shift & m) + (c - (c >> shift & m)), m the shade
// mask for the shift (0 to 8): shift 0 keeps p, a shift whose mask is 0 fills.
void blend_rect(const PixelSurface& s, int x1, int y1, int x2, int y2, int shift, uint32_t c);
// Every pixel at a brightness level (-32 to 32) by the brightness tables.
void brighten_rect(const PixelSurface& s, int x1, int y1, int x2, int y2, int level);
// The source rectangle copied to the same place of the destination at a level.
template <int B>
void brighten_copy_rect(const PixelSurface& dst, const PixelSurface& src, int x1, int y1, int x2, int y2,
                        int level);
// The source rectangle copied to the same place of the destination.
template <int B>
void copy_surface_rect(const PixelSurface& dst, const PixelSurface& src, int x1, int y1, int x2, int y2);
// The rectangle copied so that its top-left corner lands at (to_x, to_y);
// correct when the two overlap (B = 2, 4).
template <int B>
void move_rect(const PixelSurface& s, int x1, int y1, int x2, int y2, int to_x, int to_y);

// Images in the surface's format: int16 width, int16 height, then the pixels
// row by row. grab_rect writes the rectangle as cut to the surface; the buffer
// holds 4 + B × width × height bytes.
template <int B>
void grab_rect(const PixelSurface& s, int x1, int y1, int x2, int y2, uint8_t* buffer);
template <int B>
void put_image(const PixelSurface& s, int x, int y, const uint8_t* image);
// Only the window x1..x2, y1..y2 of the image, each pixel at its place.
template <int B>
void put_image_part(const PixelSurface& s, int x, int y, const uint8_t* image, int x1, int y1, int x2,
                    int y2);

// A line from (x1, y1) to (x2, y2), both ends included, of `bytes` a pixel
// (1 to 4; 0 for the current kind's).
void draw_line(const PixelSurface& s, int x1, int y1, int x2, int y2, uint32_t value, int bytes = 0);
