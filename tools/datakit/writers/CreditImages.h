// The credits' pictures: pages 0 to 2 ("CREDITS0" to "CREDITS2" on the
// 1024 x 512 textures "Credits0" to "Credits2") hold two records' background
// ("back<r>", 368 x 304, a flat colour) and name ("name<r>", 320 x 40: the
// part of the program the record stands for, in dark letters on a light
// panel) pictures each; page 3 ("CREDITS3" on the 512 x 1024 "Credits3") the
// role labels "role1", "role3", "role5" (250 x 200: a heading and rows
// naming the libraries and tools the program uses), the logo "ZMLogo"
// (400 x 100, the game's name as the title shows it) and the fader bars
// "FaderTop" and "FaderBot", black fading to clear towards the middle.
#pragma once
#include <cstdint>
#include <vector>

#include "writers/ImageSetWriter.h"

namespace writers {

inline constexpr int credit_page_count = 4;

int credit_page_width(int page);
int credit_page_height(int page);
std::vector<ImageRow> credit_page_rows(int page);
// The letters of the names and label rows, and of the labels' headings.
inline constexpr uint32_t credit_text_ink = 0xFF1E1A16, credit_heading_ink = 0xFF6A1420;

// Texels of a page, 0xAARRGGBB; empty when a face of writers/TextPictures.h
// cannot be read.
std::vector<uint32_t> credit_page_texels(int page);
// The flat colour of record r's background picture (1 to 6).
uint32_t credit_background_colour(int record);

}  // namespace writers
