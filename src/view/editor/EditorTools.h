// What the city editor's tool modes share: the mouse vocabulary inside the
// 3D view, modifier tests, ground points and cells of the city, the tools'
// colours.
#pragma once
#include <cstdint>

#include "core/values/Color.h"
#include "engine/math/Math3D.h"

class Actor;
class City;
class CityView;
class Occupier;

namespace editor_tool {

constexpr int left = 0, right = 1;

Color rgba(uint8_t r, uint8_t g, uint8_t b, uint8_t a);
Color valid_colour();
Color invalid_colour();

// A press of click count 1 (single) or 2 (double) inside the view's rectangle.
bool single_click(const CityView& view);
bool double_click(const CityView& view);
// The button down this frame; a release or a new press of it this frame.
bool held(int button);
bool released(int button);
bool new_press(int button);
bool shift_held();
bool ctrl_held();
bool alt_held();

// The left press point and the mouse point.
int left_press_x();
int left_press_y();
int press_x_of(int button);
int press_y_of(int button);
// A press of any count of the button inside the view's rectangle; a
// double click of it there; a quick click (a release within 200 ms of a
// single press) inside the rectangle, or anywhere.
bool press_in_view(const CityView& view, int button);
bool double_click_of(const CityView& view, int button);
bool quick_click(const CityView& view);
bool any_quick_click();
// The modifier alone, neither of the other two held; no modifier at all.
bool shift_only();
bool ctrl_only();
bool alt_only();
bool no_modifier();

// The view's actor of that number when it still carries the tag kind (a
// preview's number may name another actor once the list was rebuilt).
Actor* preview_actor(int32_t number, int kind);
// The actor of the nearest actor mesh under the screen point when its tag
// kind is `kind` (any kind for -1), else null; the hit point in out.
Actor* pick_tagged(CityView& view, int sx, int sy, int kind, Vector3* out);

// A brush of centre (cx, cy) and radius r holds the point: round, within
// the circle; square, within the square of side 2r; edges included.
bool brush_covers(bool round, float r, float cx, float cy, float px, float py);

// The facing a screen drag (dx, dy) gives an editor footprint: 6, 4, 2 or
// 0 by the quarter it points into; on a diagonal (a zero sum or
// difference) the facing stays. Not the item tools' map.
int drag_facing(int dx, int dy, int facing);
// The cells (sx, sy) cells from (x, y) cover at the facing: x..x+sx-1,
// y..y+sy-1 for 0 and 4, the sides exchanged for 2 and 6.
void footprint(int x, int y, int sx, int sy, int facing, int* x2, int* y2);

// The side of a face-tool box that faces a camera looking along -(dx, dy)
// (the direction toward the eye): 0, 2, 4 or 6 by the quarter, or with
// diagonals the eighth 0..7.
int mesh_side(float dx, float dy, bool diagonals);
// The cell of a world point, by truncation toward zero.
int cell_of(float world);
bool in_map(const City& city, int x, int y);
// The live occupier of a map cell; null off the map or on an empty cell.
Occupier* occupier_at(const City& city, int x, int y);
// Removes every live occupier of the cell rectangle (clipped to the map);
// true when one of them was not a road piece.
bool bulldoze(const City& city, int x1, int y1, int x2, int y2);

}  // namespace editor_tool
