#include "interior/items/ItemPlacement.h"

#include <algorithm>

#include "core/values/ByteAngle.h"
#include "interior/InteriorTables.h"
#include "platform/system/ByteOrder.h"

namespace {

struct Box {
    int x1, y1, x2, y2;  // half-open, in the item's own axes until turned
};

// A quarter turn per two facing steps: own x runs along the front, own y
// inward from it; at facing 0 the front looks north (towards lower y).
Box turn(const Box& b, int facing) {
    auto point = [facing](int u, int v, int* x, int* y) {
        switch (facing & 6) {
            case 2:
                *x = -v, *y = u;
                break;
            case 4:
                *x = -u, *y = -v;
                break;
            case 6:
                *x = v, *y = -u;
                break;
            default:
                *x = u, *y = v;
                break;
        }
    };
    int ax, ay, bx, by;
    point(b.x1, b.y1, &ax, &ay);
    point(b.x2, b.y2, &bx, &by);
    return {std::min(ax, bx), std::min(ay, by), std::max(ax, bx), std::max(ay, by)};
}

}  // namespace

bool ItemPlacement::get_use_point(int index, int w, int h, int16_t* out_x, int16_t* out_y,
                                  uint8_t* out_direction, int32_t, int32_t) const {
    if (index < 1 || index > max_use_points || item_number < 1 || item_number > item_res.get_count())
        return false;
    const ItemInfo* info = item_res.get_item(item_number);
    if (index > info->use_point_count) return false;
    const int ox = info->use_spots[index - 1][0], oy = info->use_spots[index - 1][1];
    if (ox == 0 && oy == 0) return false;
    const Box footprint = turn({0, 0, info->size_x, info->size_y}, facing);
    const Box spot = turn({ox, oy, ox + w, oy + h}, facing);
    const int x = x1 + spot.x1 - footprint.x1, y = y1 + spot.y1 - footprint.y1;
    if (out_x) *out_x = int16_t(x);
    if (out_y) *out_y = int16_t(y);
    // Doubled coordinates keep both centres on whole numbers.
    if (out_direction)
        *out_direction = uint8_t(dir8_from_points(2 * x + (spot.x2 - spot.x1), 2 * y + (spot.y2 - spot.y1),
                                                  x1 + x2 + 1, y1 + y2 + 1));
    return true;
}

void ItemPlacement::pack(uint8_t out[record_size]) const {
    le::put_u32(out, 0);
    le::put_u16(out + 4, uint16_t(item_class));
    le::put_u16(out + 6, uint16_t(item_type));
    le::put_u16(out + 8, uint16_t(item_number));
    out[10] = facing;
    le::put_u16(out + 11, uint16_t(x1));
    le::put_u16(out + 13, uint16_t(y1));
    le::put_u16(out + 15, uint16_t(x2));
    le::put_u16(out + 17, uint16_t(y2));
}

void ItemPlacement::unpack(const uint8_t in[record_size]) {
    item = nullptr;
    item_class = le::get_i16(in + 4);
    item_type = le::get_i16(in + 6);
    item_number = le::get_i16(in + 8);
    facing = in[10];
    x1 = le::get_i16(in + 11);
    y1 = le::get_i16(in + 13);
    x2 = le::get_i16(in + 15);
    y2 = le::get_i16(in + 17);
}
