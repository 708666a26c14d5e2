#include "city/buildings/PlaceBui.h"

#include <new>

#include "core/memory/Mem.h"
#include "interior/FloorArray.h"
#include "interior/InteriorTables.h"
#include "interior/Place.h"

namespace {

const PlaceRecord* place_record(int16_t type) {
    return type >= 1 && type <= place_res.count() ? place_res.get(type) : nullptr;
}

}  // namespace

void PlaceBui::init(int16_t city, int16_t x, int16_t y, uint8_t facing, int16_t type) {
    place_type = type;
    BuildingBase::init(city, x, y, facing);
}

int8_t PlaceBui::get_size_x() const {
    const PlaceRecord* p = place_record(place_type);
    return p ? facing_size_x(rotation, p->size_x, p->size_y) : 0;
}

int8_t PlaceBui::get_size_y() const {
    const PlaceRecord* p = place_record(place_type);
    return p ? facing_size_y(rotation, p->size_x, p->size_y) : 0;
}

Place* PlaceBui::create_place(int16_t width, int16_t height) {
    if (place) return place;
    place = new (mem.add(sizeof(Place), "PlaceBui", __LINE__)) Place();
    owns_place = 1;
    place->init(int16_t(floor_array.add(place)), id, width, height);
    return place;
}

void PlaceBui::free_place() {
    if (!place || !owns_place) return;
    if (floor_array.get(place->floor_id) == place) floor_array.remove(place->floor_id);
    place->~Place();
    mem.del(place, "PlaceBui", __LINE__);
    place = nullptr;
    owns_place = 0;
}
