// What the interior tools of the city view share (ItemTools.cpp): item
// records' placement codes and heights, where a preview stands, the blue
// use spots, colours, sounds and the turn delay.
#pragma once
#include <cstdint>

#include "core/values/Color.h"

class Actor;
class CityView;
class Floor;
struct ItemInfo;

namespace tool_marks {

// The placement letter of ITEM record n; 0 for none.
char placement_of(int record);
bool has_use_spots(int record);
// The highest z of the record's model; 0 without one.
float model_top(int record);
// The top height of the item's record; 0 for no item.
float top_height_of(int32_t item_id);
// The floor-unit centre of an item with its corner at (x, y); tables stand
// half a cell towards their facing.
void centre_of(const ItemInfo& info, int facing, int x, int y, float* out_x, float* out_y);
void shift_table(int facing, float* x, float* y);
// The actor at a floor-unit point, turned by the facing, through the floor.
void stand(Actor* actor, const Floor& floor, float x, float y, float z, int facing);
// The 2 x 2 use spots of the record at its facing and corner, in blue.
void mark_use_spots(CityView& view, const Floor& floor, int record, int facing, int x, int y);
Color colour(uint8_t r, uint8_t g, uint8_t b, uint8_t a);
void play(const char* sound);
// Music event 16 ("InsertObject").
void play_insert_music();
// A left double or single click pressed inside the view's rectangle.
bool double_click_in_view(const CityView& view);
bool single_click_in_view(const CityView& view);
// The left button held for more than 200 ms since its press.
bool held_past_turn_delay();

}  // namespace tool_marks
