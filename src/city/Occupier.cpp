#include "city/Occupier.h"

#include <cstdio>
#include <cstring>

#include "core/memory/File.h"

#include "city/City.h"
#include "city/CityArray.h"
#include "city/OccupierArray.h"
#include "city/roads/Road.h"
#include "city/roads/RoadNameRes.h"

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

namespace {

// Little-endian packing of the saved fields.
class Packer {
  public:
    explicit Packer(uint8_t* at) : at(at) {}
    void i16(int16_t v) { u8(uint8_t(v)), u8(uint8_t(uint16_t(v) >> 8)); }
    void u8(uint8_t v) { *at++ = v; }
    void f32(float v) {
        uint32_t bits;
        std::memcpy(&bits, &v, sizeof bits);
        for (int i = 0; i < 4; ++i) u8(uint8_t(bits >> (8 * i)));
    }
    void text(const char* s, int n) {
        std::memcpy(at, s, size_t(n));
        at += n;
    }

  private:
    uint8_t* at;
};

class Unpacker {
  public:
    explicit Unpacker(const uint8_t* at) : at(at) {}
    int16_t i16() {
        const uint16_t lo = u8(), hi = u8();
        return int16_t(lo | hi << 8);
    }
    uint8_t u8() { return *at++; }
    float f32() {
        uint32_t bits = 0;
        for (int i = 0; i < 4; ++i) bits |= uint32_t(u8()) << (8 * i);
        float v;
        std::memcpy(&v, &bits, sizeof v);
        return v;
    }
    // A fixed text field; the copy always ends with a terminator.
    void text(char* s, int n) {
        std::memcpy(s, at, size_t(n));
        s[n - 1] = 0;
        at += n;
    }

  private:
    const uint8_t* at;
};

// The head and the kind's fields, each a chunk of its own.
template <int N>
int write_block(File& file, const uint8_t (&bytes)[N]) {
    constexpr int head = Occupier::saved_head_bytes;
    return file.write(bytes, head) && file.write(bytes + head, N - head) ? 1 : 0;
}

template <int N>
int read_block(File& file, uint8_t (&bytes)[N]) {
    constexpr int head = Occupier::saved_head_bytes;
    return file.read_strict(bytes, head) && file.read_strict(bytes + head, N - head) ? 1 : 0;
}

}  // namespace

void Occupier::put_head(uint8_t* out) const {
    Packer p(out);
    p.i16(id);
    p.u8(kind);
    p.i16(city_id);
    p.i16(cell_x);
    p.i16(cell_y);
}

void Occupier::get_head(const uint8_t* in) {
    Unpacker u(in);
    id = u.i16();
    kind = u.u8();
    city_id = u.i16();
    cell_x = u.i16();
    cell_y = u.i16();
}

int Occupier::save_base(File& file) const {
    uint8_t bytes[saved_head_bytes];
    put_head(bytes);
    return file.write(bytes, saved_head_bytes) ? 1 : 0;
}

int Occupier::load_base(File& file) {
    uint8_t bytes[saved_head_bytes];
    if (!file.read_strict(bytes, saved_head_bytes)) return 0;
    get_head(bytes);
    return 1;
}

int BuildingBase::save_base(File& file) const {
    if (!Occupier::save_base(file)) return 0;
    uint8_t bytes[saved_base_bytes];
    Packer p(bytes);
    p.u8(rotation);
    for (const float m : matrix) p.f32(m);
    return file.write(bytes, saved_base_bytes) ? 1 : 0;
}

int BuildingBase::load_base(File& file) {
    if (!Occupier::load_base(file)) return 0;
    uint8_t bytes[saved_base_bytes];
    if (!file.read_strict(bytes, saved_base_bytes)) return 0;
    Unpacker u(bytes);
    rotation = u.u8();
    for (float& m : matrix) m = u.f32();
    return 1;
}

int EmptySpace::save_to(File& file) {
    uint8_t bytes[saved_head_bytes + saved_bytes];
    put_head(bytes);
    Packer p(bytes + saved_head_bytes);
    p.u8(plot_size_x);
    p.u8(plot_size_y);
    p.u8(sale_type);
    p.i16(view_value);
    p.f32(level_factor);
    p.u8(editor_selected);
    p.u8(rotation);
    return write_block(file, bytes);
}

int EmptySpace::load_from(File& file) {
    uint8_t bytes[saved_head_bytes + saved_bytes] = {};
    if (!read_block(file, bytes)) return 0;
    get_head(bytes);
    Unpacker u(bytes + saved_head_bytes);
    plot_size_x = u.u8();
    plot_size_y = u.u8();
    sale_type = u.u8();
    view_value = u.i16();
    level_factor = u.f32();
    editor_selected = u.u8();
    rotation = u.u8();
    return 1;
}

void DummyBuilding::init(int16_t city, int16_t x, int16_t y, uint8_t facing, int16_t type,
                         int16_t storey_count, float cost, int16_t sale, int16_t name_id, int16_t view) {
    set_position(city, x, y);
    rotation = facing;
    building_type = type;
    storeys = storey_count;
    building_cost = cost;
    sale_type = sale;
    building_name_id = name_id;
    view_value = view;
    editor_selected = 0;
}

int DummyBuilding::save_to(File& file) {
    uint8_t bytes[saved_head_bytes + saved_bytes];
    put_head(bytes);
    Packer p(bytes + saved_head_bytes);
    p.i16(building_type);
    p.u8(rotation);
    p.i16(storeys);
    p.f32(building_cost);
    p.i16(sale_type);
    p.i16(building_name_id);
    p.i16(view_value);
    p.u8(editor_selected);
    return write_block(file, bytes);
}

int DummyBuilding::load_from(File& file) {
    uint8_t bytes[saved_head_bytes + saved_bytes] = {};
    if (!read_block(file, bytes)) return 0;
    get_head(bytes);
    Unpacker u(bytes + saved_head_bytes);
    building_type = u.i16();
    rotation = u.u8();
    storeys = u.i16();
    building_cost = u.f32();
    sale_type = u.i16();
    building_name_id = u.i16();
    view_value = u.i16();
    editor_selected = u.u8();
    return 1;
}

void DummyFirm::init(int16_t city, int16_t x, int16_t y, uint8_t facing, int16_t type, int16_t storey_count,
                     int16_t group, uint8_t kind_code, uint8_t cuisine_code, uint8_t price, int16_t view,
                     int16_t name_id, uint8_t build) {
    set_position(city, x, y);
    rotation = facing;
    building_type = type;
    storeys = storey_count;
    group_id = group;
    restaurant_kind = kind_code;
    cuisine = cuisine_code;
    price_range = price;
    view_value = view;
    restaurant_name_id = name_id;
    build_type = build;
    layout_file[0] = 0;
    ai_script[0] = 0;
    editor_selected = 0;
}

void DummyFirm::set_name(const char* text) {
    std::snprintf(ai_script, sizeof ai_script, "%.16s", text ? text : "");
}

int DummyFirm::save_to(File& file) {
    uint8_t bytes[saved_head_bytes + saved_bytes];
    put_head(bytes);
    Packer p(bytes + saved_head_bytes);
    p.i16(building_type);
    p.i16(group_id);
    p.u8(rotation);
    p.i16(storeys);
    p.i16(restaurant_name_id);
    p.text(layout_file, layout_file_size);
    p.u8(restaurant_kind);
    p.u8(cuisine);
    p.u8(price_range);
    p.i16(view_value);
    p.u8(build_type);
    p.text(ai_script, ai_script_size);
    p.u8(editor_selected);
    return write_block(file, bytes);
}

int DummyFirm::load_from(File& file) {
    uint8_t bytes[saved_head_bytes + saved_bytes] = {};
    if (!read_block(file, bytes)) return 0;
    get_head(bytes);
    Unpacker u(bytes + saved_head_bytes);
    building_type = u.i16();
    group_id = u.i16();
    rotation = u.u8();
    storeys = u.i16();
    restaurant_name_id = u.i16();
    u.text(layout_file, layout_file_size);
    restaurant_kind = u.u8();
    cuisine = u.u8();
    price_range = u.u8();
    view_value = u.i16();
    build_type = u.u8();
    u.text(ai_script, ai_script_size);
    editor_selected = u.u8();
    return 1;
}
