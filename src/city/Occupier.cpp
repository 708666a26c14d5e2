#include "city/Occupier.h"

#include "city/City.h"
#include "city/CityArray.h"
#include "city/OccupierArray.h"
#include "city/Road.h"
#include "city/RoadNameRes.h"

namespace {

constexpr float h = 0.70710677f;  // cos 45 degrees

}  // namespace

// Rows (cos a, sin a, 0, 0), (-sin a, cos a, 0, 0), (0, 0, 1, 0), (0, 0, 0, 1).
const float BuildingBase::rotation_matrices[8][16] = {
    {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1},   {h, h, 0, 0, -h, h, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1},
    {0, 1, 0, 0, -1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1},  {-h, h, 0, 0, -h, -h, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1},
    {-1, 0, 0, 0, 0, -1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}, {-h, -h, 0, 0, h, -h, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1},
    {0, -1, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1},  {h, -h, 0, 0, h, h, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1},
};

void BuildingBase::init(int16_t city, int16_t x, int16_t y, uint8_t facing) {
    set_position(city, x, y);
    rotation = facing;
    const City* c = city_array.get(city);
    const float height = c && c->vertices ? c->get_vertex(x, y)->height : 0.0f;
    for (int i = 0; i < 16; ++i) matrix[i] = rotation_matrices[rotation & 7][i];
    float origin[3];
    get_corner_origin(origin, height);
    matrix[12] += origin[0];
    matrix[13] += origin[1];
    matrix[14] += origin[2];
}

void BuildingBase::get_corner_origin(float out[3], float height) const {
    const bool east = rotation == 2 || rotation == 4, south = rotation == 4 || rotation == 6;
    out[0] = float((east ? get_x2() + 1 : cell_x) * 256);
    out[1] = float((south ? get_y2() + 1 : cell_y) * 256);
    out[2] = height;
}

void EmptySpace::init(int16_t city, int16_t x, int16_t y, uint8_t size_x, uint8_t size_y, uint8_t facing,
                      int16_t view) {
    set_position(city, x, y);
    plot_size_x = size_x;
    plot_size_y = size_y;
    rotation = facing;
    view_value = view;
    sale_type = 1;
    editor_selected = 0;
    level_factor = get_level_factor();
}

const char* Occupier::get_street_name(int side) const {
    const City* city = city_array.get(city_id);
    if (!city || !city->cells) return nullptr;
    int fixed, from, to;
    bool row;  // walking x along a row, else y along a column
    switch (side) {
        case 0:
            row = true, fixed = cell_y - 1, from = cell_x, to = get_x2();
            break;
        case 2:
            row = false, fixed = get_x2() + 1, from = cell_y, to = get_y2();
            break;
        case 4:
            row = true, fixed = get_y2() + 1, from = cell_x, to = get_x2();
            break;
        case 6:
            row = false, fixed = cell_x - 1, from = cell_y, to = get_y2();
            break;
        default:
            return nullptr;
    }
    if (fixed < 0 || fixed >= (row ? city->height : city->width)) return nullptr;
    for (int i = from; i <= to; ++i) {
        const int x = row ? i : fixed, y = row ? fixed : i;
        if (x < 0 || x >= city->width || y < 0 || y >= city->height) continue;
        Occupier* o = occupier_array.get(*city->get_cell(int16_t(x), int16_t(y)));
        const Road* road = o ? o->as_road() : nullptr;
        if (!road) continue;
        if (road->road_name_id >= 1 && road->road_name_id <= road_name_res.count())
            return road_name_res.get(road->road_name_id)->name;
    }
    return nullptr;
}
