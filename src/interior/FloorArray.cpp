#include "interior/FloorArray.h"

FloorArray floor_array;

int FloorArray::add(Floor* floor) {
    store.add(&floor);
    return store.get_cur_pos();
}
