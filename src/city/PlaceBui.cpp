#include "city/PlaceBui.h"

#include "interior/InteriorTables.h"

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
