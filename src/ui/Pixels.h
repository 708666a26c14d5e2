// Pixel routines of the 2D toolkit.
#pragma once
#include <cstdint>

// Run-length packed pictures: a byte below 248 is one pixel; 249 to 255 a run
// of 256 - byte transparent pixels; 248 and a count byte a run of count.
// Returns the byte at which pixel n (from the first) is coded, never past
// `end`; `run_left` gets the transparent pixels of a run left there.
const uint8_t* skip_packed_pixels(const uint8_t* packed, const uint8_t* end, int32_t n, int32_t* run_left);

// Gives the core library's bitmaps the packed-picture skip.
void install_pixel_routines();
