#include "writers/PlaceRoomWriter.h"

#include <algorithm>

#include "writers/ImageWriters.h"

namespace writers {

namespace {

constexpr int tile_texels = 32, wall_texels_wide = 32, wall_texels_high = 64;

bool is_wall(char c) {
    return c == 'S' || c == 's';
}

bool is_basin(char c) {
    return c == 'U';
}

// The letter of a cell, 'A' (air) off the grid.
char letter(const FloorLetters& map, int x, int y) {
    return x < 0 || y < 0 || x >= map.width || y >= map.height ? 'A' : map.at(x, y);
}

// One face of a box; the texture pairs are set by the caller.
void add_face(StreamMaterial& m, const float lo[3], const float hi[3], int axis, int side) {
    add_box_face(m.vertices, m.triangles, lo, hi, axis, side);
}

// Texture pairs of the last face: across the ground by `per` units to the
// texture (top faces), or along the wall by a cell and down from `top`.
void map_top(StreamMaterial& m, float origin_x, float origin_y, float per) {
    for (size_t i = m.vertices.size() - 4; i < m.vertices.size(); ++i) {
        StreamVertex& v = m.vertices[i];
        v.u = (v.position[0] - origin_x) / per;
        v.v = (v.position[1] - origin_y) / per;
    }
}

void map_side(StreamMaterial& m, int axis, float origin, float top, float height) {
    const int along = axis == 0 ? 1 : 0;
    for (size_t i = m.vertices.size() - 4; i < m.vertices.size(); ++i) {
        StreamVertex& v = m.vertices[i];
        v.u = (v.position[along] - origin) / place_cell_size;
        v.v = (top - v.position[2]) / height;
    }
}

// A block on cell (x, y) up to `top`: its top face in `cap` and the sides
// that face no cell of the same kind in `sides`.
void add_block(StreamMaterial& sides, StreamMaterial& cap, const FloorLetters& map, int x, int y, float top,
               bool (*same)(char)) {
    const float lo[3] = {x * place_cell_size, y * place_cell_size, 0};
    const float hi[3] = {lo[0] + place_cell_size, lo[1] + place_cell_size, top};
    add_face(cap, lo, hi, 2, 1);
    map_top(cap, lo[0], lo[1], place_cell_size);
    const int steps[4][3] = {{0, 1, 0}, {0, -1, 0}, {1, 0, 1}, {1, 0, -1}};  // axis, dx or dy
    for (const auto& s : steps) {
        const int axis = s[0], side = axis == 0 ? s[1] : s[2];
        const int nx = x + (axis == 0 ? side : 0), ny = y + (axis == 1 ? side : 0);
        if (same(letter(map, nx, ny))) continue;
        add_face(sides, lo, hi, axis, side);
        map_side(sides, axis, axis == 0 ? lo[1] : lo[0], top, top);
    }
}

StreamMaterial material(int texture, float ambient, float diffuse) {
    StreamMaterial m;
    m.ambient = {1, ambient, ambient, ambient};
    m.diffuse = {1, diffuse, diffuse, diffuse};
    m.texture = texture;
    return m;
}

std::vector<uint32_t> tile_texels_2x2() {
    const int side = 2 * tile_texels;
    std::vector<uint32_t> px(size_t(side * side));
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            const bool grout = x % tile_texels < 1 || y % tile_texels < 1;
            const bool dark = (x / tile_texels + y / tile_texels) % 2 == 1;
            px[size_t(y * side + x)] = grout ? place_grout : dark ? place_tile_dark : place_tile_light;
        }
    return px;
}

// Plaster above a skirting band, a joint down the left edge of each cell.
std::vector<uint32_t> wall_texels() {
    std::vector<uint32_t> px(size_t(wall_texels_wide * wall_texels_high));
    for (int y = 0; y < wall_texels_high; ++y)
        for (int x = 0; x < wall_texels_wide; ++x) {
            const bool skirting = y >= wall_texels_high * 7 / 8;
            const bool joint = x == 0;
            px[size_t(y * wall_texels_wide + x)] = skirting ? place_skirting
                                                   : joint  ? place_grout
                                                            : place_plaster;
        }
    return px;
}

std::vector<uint32_t> flat_texels(uint32_t colour) {
    return std::vector<uint32_t>(16, colour);
}

}  // namespace

bool read_floor_letters(const std::vector<uint8_t>& bytes, FloorLetters* out) {
    if (bytes.size() < 8 || bytes[0] != 'F' || bytes[1] != 'l' || bytes[2] != 'r' || bytes[3] != 'M')
        return false;
    const int w = bytes[4] | bytes[5] << 8, h = bytes[6] | bytes[7] << 8;
    if (w < 1 || h < 1) return false;
    out->width = w;
    out->height = h;
    out->cells.clear();
    for (size_t i = 8; i + 1 < bytes.size(); i += 2)
        out->cells.insert(out->cells.end(), bytes[i + 1], char(bytes[i]));
    if (out->cells.size() < size_t(w) * size_t(h)) return false;
    out->cells.resize(size_t(w) * size_t(h));
    return true;
}

ModelBytes place_room_smo(const FloorLetters& map, float wall_height) {
    enum { ground, wall, cap, stone, water };
    StreamMaterial m[5] = {material(0, 0.9f, 0.6f), material(1, 0.9f, 0.6f), material(2, 0.8f, 0.6f),
                           material(2, 0.8f, 0.6f), material(3, 0.9f, 0.6f)};
    // The ground in squares of two by two cells, one texture each.
    const float two = 2 * place_cell_size;
    for (int x = 0; x < map.width; x += 2)
        for (int y = 0; y < map.height; y += 2) {
            if (letter(map, x, y) == 'A' && letter(map, x + 1, y) == 'A' && letter(map, x, y + 1) == 'A' &&
                letter(map, x + 1, y + 1) == 'A')
                continue;
            const float lo[3] = {x * place_cell_size, y * place_cell_size, 0};
            const float hi[3] = {std::min(lo[0] + two, map.width * place_cell_size),
                                 std::min(lo[1] + two, map.height * place_cell_size), 0};
            add_face(m[ground], lo, hi, 2, 1);
            map_top(m[ground], lo[0], lo[1], two);
        }
    for (int x = 0; x < map.width; ++x)
        for (int y = 0; y < map.height; ++y) {
            if (is_wall(map.at(x, y))) add_block(m[wall], m[cap], map, x, y, wall_height, is_wall);
            if (is_basin(map.at(x, y)))
                add_block(m[stone], m[water], map, x, y, place_basin_height, is_basin);
        }
    MeshStream s;
    s.version = 50;
    for (StreamMaterial& mat : m)
        if (!mat.triangles.empty()) s.materials.push_back(mat);
    s.textures = {
        {"PLACE-TILES.TGA", plat::make_tga(2 * tile_texels, 2 * tile_texels, tile_texels_2x2(), false)},
        {"PLACE-WALL.TGA", plat::make_tga(wall_texels_wide, wall_texels_high, wall_texels(), false)},
        {"PLACE-STONE.TGA", plat::make_tga(4, 4, flat_texels(place_stone), false)},
        {"PLACE-WATER.TGA", plat::make_tga(4, 4, flat_texels(place_water), false)},
    };
    return make_plain_stream(s);
}

}  // namespace writers
