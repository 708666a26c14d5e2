#include "interior/FloorArray.h"

#include "city/OccupierArray.h"
#include "city/buildings/Building.h"
#include "interior/Place.h"

namespace {

constexpr float storey_height = 160;

}  // namespace

int16_t FloorArray::create_floor(int16_t occupier, int16_t storey, int16_t width, int16_t height) {
    Floor* floor = floors.create();
    floor->id = int16_t(floors.get_last_id());
    floor->kind = Floor::kind_floor;
    floor->storey = storey;
    floor->occupier_id = occupier;
    floor->create_grid(width, height);
    floor->floor_texture = 1;
    floor->wall_texture = 1;
    const float lift = storey_height * float(storey - 1);
    Occupier* o = occupier_array.get(occupier);
    if (const Building* building = o ? o->as_building() : nullptr) {
        building->get_lifted_matrix(floor->matrix, lift);
    } else {
        for (int i = 0; i < 16; ++i) floor->matrix[i] = i % 5 == 0 ? 1.0f : 0.0f;
        floor->matrix[14] = lift;
    }
    return floor->id;
}

int16_t FloorArray::create_place(int16_t occupier, int16_t width, int16_t height) {
    Place* place = floors.create<Place>();
    place->init(int16_t(floors.get_last_id()), occupier, width, height);
    return place->id;
}

Floor* FloorArray::add_loaded(uint8_t kind) {
    if (kind == Floor::kind_floor) return floors.create();
    if (kind == Floor::kind_place) return floors.create<Place>();
    return nullptr;
}

void FloorArray::delete_floor(int id) {
    Floor* floor = get(id);
    if (!floor) return;
    floor->clear();
    floors.remove(id);
}
