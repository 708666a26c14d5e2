// The restaurant's side of guests coming and going: the door, the parties
// turning in and the walker of a guest leaving.
#include "firm/Firm.h"
#include "interior/Floor.h"
#include "interior/FloorArray.h"
#include "interior/items/Item.h"
#include "interior/items/ItemArray.h"
#include "unit/streets/WalkerArray.h"

bool Firm::get_door_position(float& x, float& y) const {
    const Item* door = item_array.get(get_door());
    const Floor* floor = door ? floor_array.get(door->floor_id) : nullptr;
    if (!floor) return false;
    // The centre of the door's cells, floor units, through the floor's matrix.
    const float fx = float((door->x1 + door->x2 + 1) * 16) / 2,
                fy = float((door->y1 + door->y2 + 1) * 16) / 2;
    const float* m = floor->matrix;
    x = fx * m[0] + fy * m[4] + m[12];
    y = fx * m[1] + fy * m[5] + m[13];
    return true;
}

void Firm::add_arriving_party() {
    if (get_door()) record.set(FirmBlock::arriving_parties, int16_t(get_arriving_parties() + 1));
}

int32_t Firm::release_party(int32_t visitor_id, int16_t return_road) {
    float x = 0, y = 0;
    if (!get_door_position(x, y)) return 0;
    const int16_t road = return_road ? return_road : get_entrance_road();
    return walker_array.add_walker_for_visitor(visitor_id, id, road, x, y, float(rotation) * 45.0f, true);
}
