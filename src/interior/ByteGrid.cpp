#include "interior/ByteGrid.h"

#include <algorithm>

cell::Class cell::class_of(uint8_t kind) {
    switch (kind) {
        case OPEN:
        case BLOCKED_UNIT:
        case BLOCKED_ITEM:
            return Class::ground;
        case WALL_CAN_SHARE:
        case WALL_NOT_SHARE:
        case WINDOW_ARCH:
        case WINDOW_RECT:
        case DOOR:
        case DOOR_FRAME:
        case UNIT_ON_FRAME:
            return Class::wall;
        default:  // AIR, LOBBY_DOOR, STAIR and kinds outside the table
            return Class::none;
    }
}

void ByteGrid::resize_grid(int new_width, int new_height, uint8_t fill) {
    new_width = std::clamp(new_width, 0, 0x7FFF);
    new_height = std::clamp(new_height, 0, 0x7FFF);
    std::vector<uint8_t> next(size_t(new_width) * size_t(new_height), fill);
    const int keep_x = std::min<int>(width, new_width), keep_y = std::min<int>(height, new_height);
    for (int y = 0; y < keep_y; ++y)
        std::copy_n(cells.begin() + std::ptrdiff_t(y) * width, keep_x,
                    next.begin() + std::ptrdiff_t(y) * new_width);
    cells.swap(next);
    width = int16_t(new_width);
    height = int16_t(new_height);
}
