// The restaurant's side of a guest leaving: the walker at the door.
#include "firm/Firm.h"
#include "interior/Floor.h"
#include "interior/FloorArray.h"
#include "interior/items/Item.h"
#include "interior/items/ItemArray.h"
#include "unit/streets/WalkerArray.h"

int32_t Firm::release_party(int32_t visitor_id, int16_t return_road) {
    const Item* door = item_array.get(get_door());
    const Floor* floor = door ? floor_array.get(door->floor_id) : nullptr;
    if (!floor) return 0;
    // The centre of the door's cells, floor units, through the floor's matrix.
    const float fx = float((door->x1 + door->x2 + 1) * 16) / 2,
                fy = float((door->y1 + door->y2 + 1) * 16) / 2;
    const float* m = floor->matrix;
    const float x = fx * m[0] + fy * m[4] + m[12], y = fx * m[1] + fy * m[5] + m[13];
    const int16_t road = return_road ? return_road : get_entrance_road();
    return walker_array.add_walker_for_visitor(visitor_id, id, road, x, y, float(rotation) * 45.0f, true);
}
