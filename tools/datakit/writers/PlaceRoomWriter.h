// The ground and walls of a place as one decoration model: a plain ".SMO"
// stream (version 50, z up) laid over the place's floor map with a cell 16
// units square from the origin, so that a decoration at (0, 0, 0) turned by
// 0 stands on the grid. Tiled ground under every cell but the air, a wall
// block on every wall cell ("S", "s") and a low stone basin of water on every
// cell that only blocks people ("U"), each kind with an embedded texture of
// its own.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "writers/ModelWriters.h"

namespace writers {

// A floor map's cell letters ("AOUISsWwLDdTu"), column by column as the
// file stores them.
struct FloorLetters {
    int width = 0, height = 0;
    std::vector<char> cells;
    char at(int x, int y) const { return cells[size_t(x) * size_t(height) + size_t(y)]; }
};
// The letters of a "FlrM" file; false when it is none or its runs fall short
// of the grid.
bool read_floor_letters(const std::vector<uint8_t>& bytes, FloorLetters* out);

inline constexpr float place_cell_size = 16;
inline constexpr float place_basin_height = 10;

// The textures' fill colours (0xAARRGGBB): the ground's two tiles and the
// grout, the walls' plaster, the walls' tops and the basin's stone, the water.
inline constexpr uint32_t place_tile_light = 0xFFD8C8A8, place_tile_dark = 0xFFC0A078;
inline constexpr uint32_t place_grout = 0xFF806850, place_plaster = 0xFFE8DCC4;
inline constexpr uint32_t place_skirting = 0xFF7A5A40, place_stone = 0xFF9C9890, place_water = 0xFF3C78B4;

ModelBytes place_room_smo(const FloorLetters& map, float wall_height);

}  // namespace writers
