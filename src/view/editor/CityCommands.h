// The city editor's commands on the shown city: terrain, land textures and
// city map files, roads, the properties of city objects, curves, city
// boxes, boundary planes and actor visibility. Each takes its menu item
// (selector and prompt) and reports through `city_edit_menu`.
#pragma once
#include <cstdint>

class EditMenuItem;

// ---- Roads (RoadCommands.cpp) ----
// Selector 1, 2 or 4: the road palette of that piece size.
void open_road_palette(EditMenuItem* item);
// The network checked from one position later each use; a fault is shown
// and the camera moves to its road.
void check_roads(EditMenuItem* item);
void fix_roads(EditMenuItem* item);
void delete_all_roads(EditMenuItem* item);
void name_selected_roads(EditMenuItem* item);
// The palette cell's piece code at (px, py) from the palette's corner; 0
// on a border or outside the cells. Size 1, 2 or 4.
int32_t road_palette_code(int size, int px, int py);
// Where the next road check starts (kept for the whole run).
int16_t& road_check_start();
