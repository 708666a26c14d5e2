// The seat slide of the pose: how far a chair moves back and turns while
// its user sits down (set A) or stands up (set B), in floor units and
// degrees in the seat's own frame.
#pragma once
#include <cstdint>

struct SeatSlide {
    float x = 0, y = 0, angle = 0;
};

extern const SeatSlide seat_slide_a, seat_slide_b;

// The slide for the user's shown action at a fraction of its clip (sitting
// down 22 to 24, standing up 34 and 36); false for any other action.
bool seat_slide_at(int16_t action, float fraction, SeatSlide& out);
// A seat's actor stands 8 units towards its front from its footprint's
// centre.
void seat_base_point(uint8_t facing, float& x, float& y);
// Moves (x, y) by the offset (ox, oy) given in the frame of a seat facing
// 0, 2, 4 or 6.
void seat_slide_point(uint8_t facing, float ox, float oy, float& x, float& y);
