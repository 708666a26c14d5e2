#include "city/buildings/PlaceBui.h"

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
    place = floor_array.get(floor_array.create_place(id, width, height))->as_place();
    owns_place = 1;
    return place;
}

void PlaceBui::free_place() {
    if (!place || !owns_place) return;
    if (floor_array.get(place->id) == place) floor_array.delete_floor(place->id);
    place = nullptr;
    owns_place = 0;
}
