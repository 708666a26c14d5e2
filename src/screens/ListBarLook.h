// The look of the screens' owner-drawn list scroll bars: the track
// "sbvtop", "sbvcen", "sbvbot" and the thumb "sbvtop_", "sbvcen_",
// "sbvbot_" followed by "d" while dragged, "o" while the pointer is over
// the bar, "u" otherwise; a thumb shorter than 18 pixels is drawn as its two
// end pieces around its middle, kept 9 pixels inside the bar.
#pragma once
#include <cstdint>

class ImageSet;
class ScrollBar;

namespace list_bar_look {

// A thumb shorter than this is drawn as its two end pieces around its
// middle, which stays 9 pixels inside the bar's ends.
constexpr int short_thumb = 18;
int short_thumb_middle(int top, int bottom, int start, int end);

// Draws one picture of the set at (x, y); an x2 or y2 of -1 keeps its size.
using ImageDraw = void (*)(int16_t x, int16_t y, const char* name, const ImageSet* set, int16_t x2,
                           int16_t y2);

// The 2D layer in white.
void draw_on_layer(int16_t x, int16_t y, const char* name, const ImageSet* set, int16_t x2, int16_t y2);

// Paints the bar with the set's pictures; 1.
int paint(const ScrollBar& bar, const ImageSet* set, ImageDraw draw = draw_on_layer);
// The thumb alone, from its start to its end inside the bar's rectangle, in
// a state "d", "o" or "u".
void paint_thumb(int16_t left, int16_t top, int16_t right, int16_t bottom, int start, int end,
                 const char* state, const ImageSet* set, ImageDraw draw);

}  // namespace list_bar_look
