// A grid of one kind byte per floor cell, row by row (index y * width + x),
// and the thirteen cell kinds with the classes that decide a view refresh.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace cell {

constexpr uint8_t AIR = 0, OPEN = 1, BLOCKED_UNIT = 2, BLOCKED_ITEM = 3, WALL_CAN_SHARE = 4,
                  WALL_NOT_SHARE = 5, WINDOW_ARCH = 6, WINDOW_RECT = 7, LOBBY_DOOR = 8, DOOR = 9,
                  DOOR_FRAME = 10, STAIR = 11, UNIT_ON_FRAME = 12;
constexpr int kind_count = 13;

// What the views build for a cell: nothing, ground, or a wall or opening.
// Changes within one class (people marking 1 <-> 2, 10 <-> 12) rebuild
// nothing.
enum class Class : uint8_t { none, ground, wall };
Class class_of(uint8_t kind);

// Kinds people walk on: OPEN and the doorway.
constexpr bool is_passable(uint8_t kind) {
    return kind == OPEN || kind == DOOR_FRAME;
}

}  // namespace cell

class ByteGrid {
  public:
    int16_t get_width() const { return width; }
    int16_t get_height() const { return height; }
    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
    // The cell's kind byte; null outside the grid.
    uint8_t* get_cell_ptr(int x, int y) {
        return contains(x, y) ? &cells[size_t(y) * size_t(width) + size_t(x)] : nullptr;
    }
    const uint8_t* get_cell_ptr(int x, int y) const {
        return contains(x, y) ? &cells[size_t(y) * size_t(width) + size_t(x)] : nullptr;
    }
    // AIR outside the grid.
    uint8_t get_kind(int x, int y) const {
        const uint8_t* c = get_cell_ptr(x, y);
        return c ? *c : cell::AIR;
    }

  protected:
    // New size; the cells both sizes share keep their kind, new cells get
    // `fill`. A negative side counts as 0.
    void resize_grid(int new_width, int new_height, uint8_t fill);

  private:
    int16_t width = 0, height = 0;
    std::vector<uint8_t> cells;
};
