// The shown storey's ground and walls: one mesh on the storey's own sector
// and one on each room's, built from the cell grid the first frame that
// shows the storey.
#include <cstring>
#include <new>

#include "core/memory/Err.h"
#include "core/values/RectList.h"
#include "engine/device/VertexCopy.h"
#include "engine/mesh/Plane.h"
#include "engine/scene/SceneSector.h"
#include "engine/texture/Texture.h"
#include "engine/texture/TextureArray.h"
#include "game/world/TextureRes.h"
#include "interior/Floor.h"
#include "interior/FloorArray.h"
#include "interior/rooms/Room.h"
#include "interior/rooms/RoomArray.h"
#include "view/city/CityView.h"

namespace {

constexpr float cell_size = 16.0f;
constexpr float wall_height = 160.0f;
constexpr float lintel_bottom = 128.0f;
constexpr uint32_t black = 0xFF000000u;
constexpr uint32_t white = 0xFFFFFFFFu;
constexpr uint32_t wall_top_colour = 0x88776655u;  // (119, 102, 85) at alpha 136
constexpr int ground_setting = 5;
constexpr int32_t wall_top_stage_mode = 0x20011;

bool is_open_cell(int kind) {
    return kind == cell::OPEN || kind == cell::BLOCKED_UNIT || kind == cell::BLOCKED_ITEM ||
           kind == cell::STAIR;
}

// Walls that face a room: solid walls, windows, doors and frames.
bool is_wall_face_cell(int kind) {
    return (kind >= cell::WALL_CAN_SHARE && kind <= cell::WINDOW_RECT) || kind == cell::DOOR ||
           kind == cell::DOOR_FRAME || kind == cell::UNIT_ON_FRAME;
}

// Wall tops cover the lobby door too.
bool is_wall_top_cell(int kind) {
    return (kind >= cell::WALL_CAN_SHARE && kind <= cell::DOOR_FRAME) || kind == cell::UNIT_ON_FRAME;
}

bool is_solid_wall(int kind) {
    return kind == cell::WALL_CAN_SHARE || kind == cell::WALL_NOT_SHARE;
}

struct Periods {
    float x = 1, y = 1;
};

// A texture record's tiling periods; 1 where the record has none.
Periods periods_of(const TextureRecord* t) {
    Periods p;
    if (t && t->width > 0) p.x = float(t->width);
    if (t && t->height > 0) p.y = float(t->height);
    return p;
}

SceneSector* sector_of(const Floor& floor) {
    return static_cast<SceneSector*>(floor.sector);
}
SceneSector* sector_of(const Room& room) {
    return static_cast<SceneSector*>(room.sector);
}

Plane* mesh_of(const Floor& floor) {
    SceneSector* s = sector_of(floor);
    return s ? s->get_plane() : nullptr;
}

// A room's own mesh; the storey's when the room has no sector.
Plane* mesh_of(const Floor& floor, const Room* room) {
    if (room)
        if (SceneSector* s = sector_of(*room))
            if (Plane* p = s->get_plane()) return p;
    return mesh_of(floor);
}

void set_texture_by_name(Material& m, const char* name) {
    if (!name || !*name) return;
    if (Texture* t = texture_array.get_texture(name, Texture::kind_2d)) {
        m.set_texture(0, t);
        texture_array.release_texture(t);
    }
}

// A new material of the mesh with the stage-0 texture of that name and the
// ground and wall setting; its index.
int add_textured_material(Plane& mesh, const char* name) {
    const int m = mesh.add_materials(1);
    Material* mat = mesh.get_material(m);
    set_texture_by_name(*mat, name);
    mat->render_mode = ground_setting;
    return m;
}

Plane* new_floor_mesh(SceneSector& sector, const float* matrix, int vertices, int triangles) {
    Plane* plane = new (std::nothrow) Plane(1, 0);
    if (!plane) err.mem();
    plane->create(0, 0, 0, 1);
    plane->render_category = Plane::wall;
    plane->set_shadow_mode(1);
    // The room is reserved; the counts start from zero.
    plane->add_vertices(vertices);
    plane->add_triangles(triangles);
    plane->clear();
    if (TransformNode* frame = plane->get_root_frame()) {
        std::memcpy(&frame->local, matrix, sizeof(float) * 16);
        frame->set_changed();
    }
    sector.set_plane(plane);
    return plane;
}

Vertex36 vertex(float x, float y, float z, const Vector3& normal, uint32_t colour, float tu, float tv) {
    Vertex36 v{};
    v.position = Vector3{x, y, z};
    v.normal = normal;
    v.colour = colour;
    v.uv[0] = tu;
    v.uv[1] = tv;
    return v;
}

// Triangles number their vertices in 16 bits.
bool has_room_for(const Plane& mesh, int n) {
    return mesh.get_vertex_count() + n <= Plane::no_index;
}

// Appends the vertices; the index of the first.
int append_vertices(Plane& mesh, const Vertex36* v, int n) {
    const int first = mesh.add_vertices(n);
    auto* out = static_cast<Vertex36*>(mesh.get_vertices()) + first;
    for (int i = 0; i < n; ++i) out[i] = v[i];
    return first;
}

void finish(Plane* mesh) {
    if (!mesh) return;
    mesh->set_changed(Plane::all_changed);
    mesh->sort_triangles_by_material(true);
}

}  // namespace

void CityView::build_floor_meshes() {
    Floor* floor = get_floor();
    SceneSector* own = floor ? sector_of(*floor) : nullptr;
    if (!own || own->get_plane()) return;
    for (int n = floor->get_room_count(); n >= 1; --n)
        if (Room* room = floor->get_room(n))
            if (SceneSector* s = sector_of(*room)) new_floor_mesh(*s, floor->matrix, 2 * 1000, 1000);
    new_floor_mesh(*own, floor->matrix, 2 * 5000, 5000);

    build_ground();
    if (bar_display_mode != 0) {
        build_walls();
        build_wall_tops();
    }
    for (int n = floor->get_room_count(); n >= 1; --n)
        if (Room* room = floor->get_room(n))
            if (SceneSector* s = sector_of(*room)) s->bake_lights(s->get_plane(), black);
    own->bake_lights(own->get_plane(), black);
}

void CityView::drop_floor_meshes() {
    for (int id = 1; id <= floor_array.size(); ++id) {
        Floor* floor = floor_array.get(id);
        if (!floor) continue;
        for (int n = floor->get_room_count(); n >= 1; --n)
            if (Room* room = floor->get_room(n))
                if (SceneSector* s = sector_of(*room)) s->set_plane(nullptr);
        if (SceneSector* s = sector_of(*floor)) s->set_plane(nullptr);
    }
}

void CityView::build_ground() {
    Floor* floor = get_floor();
    if (!floor) return;
    build_storey_floor(floor);
    for (int n = floor->get_room_count(); n >= 1; --n)
        if (Room* room = floor->get_room(n)) build_room_floor(room);
}

int CityView::get_floor_texture(const Floor* floor, int x, int y) {
    const int kind = floor->get_kind(x, y);
    if (kind == cell::AIR || kind == cell::LOBBY_DOOR || kind > cell::UNIT_ON_FRAME) return 0;
    if (kind == cell::STAIR && floor->storey > 1) return 0;
    if (const int16_t r = floor->find_room_at(x, y))
        if (const Room* room = room_array.get(r)) return room->floor_texture;
    return floor->floor_texture;
}

void CityView::build_storey_floor(Floor* floor) {
    Plane* mesh = mesh_of(*floor);
    if (!mesh) return;
    const TextureRecord* t = floor_texture_res.get_texture(floor->floor_texture);
    const int material = add_textured_material(*mesh, t ? t->name : nullptr);
    const Periods p = periods_of(t);
    const int w = floor->get_width(), h = floor->get_height();
    if (!has_room_for(*mesh, (w + 1) * (h + 1))) return;
    const int first = mesh->add_vertices((w + 1) * (h + 1));
    auto* v = static_cast<Vertex36*>(mesh->get_vertices()) + first;
    for (int i = 0; i < (w + 1) * (h + 1); ++i) {
        const int c = i % (w + 1), r = i / (w + 1);
        v[i] = vertex(cell_size * float(c), cell_size * float(r), 0, Vector3{0, 0, 1}, black, float(r) / p.y,
                      float(c) / p.x);
    }
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            if (!get_floor_texture(floor, x, y) || floor->find_room_at(x, y)) continue;
            const int i = first + x + y * (w + 1);
            const int tri = mesh->add_triangles(2);
            mesh->set_triangle(tri, material, i, i + 1, i + w + 1);
            mesh->set_triangle(tri + 1, material, i + w + 1, i + 1, i + w + 2);
        }
    finish(mesh);
}

void CityView::build_room_floor(Room* room) {
    const Floor* floor = floor_array.get(room->floor_id);
    Plane* mesh = floor ? mesh_of(*floor, room) : nullptr;
    if (!mesh || room->x2 - room->x1 < 2 || room->y2 - room->y1 < 2) return;
    const TextureRecord* t = floor_texture_res.get_texture(room->floor_texture);
    const int material = add_textured_material(*mesh, t ? t->name : nullptr);
    const Periods p = periods_of(t);
    const float xs[2] = {float(room->x1 + 1), float(room->x2)};
    const float ys[2] = {float(room->y1 + 1), float(room->y2)};
    if (!has_room_for(*mesh, 4)) return;
    Vertex36 v[4];
    for (int c = 0; c < 4; ++c) {
        const float x = xs[c & 1], y = ys[c >> 1];
        v[c] = vertex(cell_size * x, cell_size * y, 0, Vector3{0, 0, 1}, white, y / p.y, x / p.x);
    }
    const int first = append_vertices(*mesh, v, 4);
    const int tri = mesh->add_triangles(2);
    mesh->set_triangle(tri, material, first, first + 1, first + 2);
    mesh->set_triangle(tri + 1, material, first + 2, first + 1, first + 3);
    finish(mesh);
}

namespace {

constexpr int neighbour_dx[8] = {0, 0, 1, 0, 0, 0, -1, 0};
constexpr int neighbour_dy[8] = {-1, 0, 0, 0, 1, 0, 0, 0};

}  // namespace

int CityView::get_wall_face(const Floor* floor, int x, int y, int direction) {
    if (direction < 0 || direction > 6 || direction % 2) return 0;
    if (!is_wall_face_cell(floor->get_kind(x, y))) return 0;
    const int nx = x + neighbour_dx[direction], ny = y + neighbour_dy[direction];
    if (!floor->contains(nx, ny) || !is_open_cell(floor->get_kind(nx, ny))) return 0;
    if (floor->find_room_at(nx, ny)) return 1;
    const int g = direction == 0 || direction == 4 ? x : y;
    const TextureRecord* t = wall_texture_res.get_texture(floor->wall_texture);
    const int period_x = t ? t->width : 0, period_y = t ? t->height : 0;
    return period_y > 0 && g % period_y < period_x ? 2 : 1;
}

void CityView::build_walls() {
    Floor* floor = get_floor();
    if (!floor) return;
    // The plain wall texture, then its "-s" variant (the plain one again
    // when there is none).
    wall_material_pairs.clear();
    const auto add_pair = [this](Plane* mesh, int texture) {
        if (!mesh) return;
        const TextureRecord* t = wall_texture_res.get_texture(texture);
        wall_material_pairs.emplace_back(mesh, add_textured_material(*mesh, t ? t->name : nullptr));
        const int small = add_textured_material(*mesh, t ? TextureRes::get_small_name(t->name) : nullptr);
        if (Material* m = mesh->get_material(small); m && !m->textures[0])
            set_texture_by_name(*m, t ? t->name : nullptr);
    };
    add_pair(mesh_of(*floor), floor->wall_texture);
    for (int n = 1; n <= floor->get_room_count(); ++n)
        if (Room* room = floor->get_room(n); room && sector_of(*room))
            add_pair(mesh_of(*floor, room), room->wall_texture);
    for (int direction = 0; direction <= 6; direction += 2) build_wall_side(floor, direction);
    finish(mesh_of(*floor));
    for (int n = 1; n <= floor->get_room_count(); ++n)
        if (Room* room = floor->get_room(n); room && sector_of(*room)) finish(mesh_of(*floor, room));
}

void CityView::build_wall_side(Floor* floor, int direction) {
    const int w = floor->get_width(), h = floor->get_height();
    const bool along_rows = direction == 0 || direction == 4;
    const int lines = along_rows ? h : w, length = along_rows ? w : h;
    for (int line = lines - 1; line >= 0; --line) {
        // The run under way, from its high cell down to `low`.
        int face = 0, kind = -1, room = 0, high = -1, low = -1;
        const auto cell_at = [&](int i, int* x, int* y) {
            *x = along_rows ? i : line;
            *y = along_rows ? line : i;
        };
        const auto close_run = [&] {
            if (face <= 0) return;
            int sx, sy, ex, ey;
            cell_at(low, &sx, &sy);
            cell_at(high, &ex, &ey);
            add_wall_strip(floor, direction, sx, sy, ex, ey);
        };
        for (int i = length - 1; i >= 0; --i) {
            int x, y;
            cell_at(i, &x, &y);
            const int f = get_wall_face(floor, x, y, direction);
            const int k = f > 0 ? floor->get_kind(x, y) : -1;
            // Each room's side of a wall takes its own texture.
            const int r =
                f > 0 ? floor->find_room_at(x + neighbour_dx[direction], y + neighbour_dy[direction]) : 0;
            if (f == face && k == kind && r == room) {
                low = i;
                continue;
            }
            close_run();
            face = f, kind = k, room = r, high = low = i;
        }
        close_run();
    }
}

void CityView::add_wall_strip(Floor* floor, int direction, int start_x, int start_y, int end_x, int end_y) {
    const int nx = start_x + neighbour_dx[direction], ny = start_y + neighbour_dy[direction];
    const int16_t room_id = floor->find_room_at(nx, ny);
    const Room* room = room_id ? room_array.get(room_id) : nullptr;
    if (room && !sector_of(*room)) room = nullptr;
    Plane* mesh = mesh_of(*floor, room);
    if (!mesh) return;
    const int texture = room ? room->wall_texture : floor->wall_texture;
    const TextureRecord* t = wall_texture_res.get_texture(texture);
    const Periods p = periods_of(t);
    const int face = get_wall_face(floor, start_x, start_y, direction);
    // The pair build_walls gave this mesh: the plain texture, then the "-s"
    // variant.
    int material = 0;
    for (const auto& [m, first_of_pair] : wall_material_pairs)
        if (m == mesh) material = first_of_pair + (face == 2 ? 1 : 0);

    const int kind = floor->get_kind(start_x, start_y);
    const int bands = is_solid_wall(kind) ? 5 : 1;
    const float z0 = is_solid_wall(kind) ? 0.0f : lintel_bottom;
    const bool along_x = direction == 0 || direction == 4;
    const bool reversed = direction == 4 || direction == 6;
    const int run_low = along_x ? start_x : start_y, run_high = (along_x ? end_x : end_y) + 1;
    // The edge towards the open neighbour.
    const float edge = cell_size * float(direction == 0   ? start_y
                                         : direction == 4 ? start_y + 1
                                         : direction == 2 ? start_x + 1
                                                          : start_x);
    const Vector3 normals[4] = {{0, -1, 0}, {1, 0, 0}, {0, 1, 0}, {-1, 0, 0}};
    const Vector3 normal = normals[direction / 2];
    if (!has_room_for(*mesh, 2 * (bands + 1))) return;
    Vertex36 v[12];
    for (int k = 0; k <= bands; ++k) {
        const float z = wall_height - float(k) * (wall_height - z0) / float(bands);
        for (int end = 0; end < 2; ++end) {
            const int g = (end == 0) != reversed ? run_low : run_high;
            const float along = cell_size * float(g);
            const float x = along_x ? along : edge, y = along_x ? edge : along;
            const float tu = (reversed ? -float(g) : float(g)) / p.x;
            v[2 * k + end] = vertex(x, y, z, normal, white, tu, (wall_height - z) / wall_height);
        }
    }
    const int first = append_vertices(*mesh, v, 2 * (bands + 1));
    const int tri = mesh->add_triangles(2 * bands);
    for (int k = 0; k < bands; ++k) {
        const int a = first + 2 * k;
        mesh->set_triangle(tri + 2 * k, material, a, a + 2, a + 1);
        mesh->set_triangle(tri + 2 * k + 1, material, a + 1, a + 2, a + 3);
    }
}

void CityView::build_wall_tops() {
    Floor* floor = get_floor();
    Plane* mesh = floor ? mesh_of(*floor) : nullptr;
    if (!mesh) return;
    const int m = mesh->add_materials(1);
    Material* mat = mesh->get_material(m);
    mat->texture_mode = wall_top_stage_mode;
    mat->set_ambient(wall_top_colour);
    add_wall_top_quads(floor, m);
}

void CityView::add_wall_top_quads(Floor* floor, int material) {
    Plane* mesh = mesh_of(*floor);
    if (!mesh) return;
    RectList tops;
    // Cells are disjoint: appended as they are, then merged.
    for (int y = 0; y < floor->get_height(); ++y)
        for (int x = 0; x < floor->get_width(); ++x)
            if (is_wall_top_cell(floor->get_kind(x, y))) tops.append(x, y, x, y);
    tops.to_cells();
    tops.optimize();
    for (int n = 1; n <= tops.size(); ++n) {
        const Rect& r = *tops.get(n);
        const float x1 = cell_size * float(r.x1), x2 = cell_size * float(r.x2 + 1);
        const float y1 = cell_size * float(r.y1), y2 = cell_size * float(r.y2 + 1);
        if (!has_room_for(*mesh, 4)) break;
        const Vertex36 v[4] = {vertex(x1, y1, wall_height, Vector3{0, 0, 1}, wall_top_colour, 0, 0),
                               vertex(x2, y1, wall_height, Vector3{0, 0, 1}, wall_top_colour, 0, 1),
                               vertex(x1, y2, wall_height, Vector3{0, 0, 1}, wall_top_colour, 1, 0),
                               vertex(x2, y2, wall_height, Vector3{0, 0, 1}, wall_top_colour, 1, 1)};
        const int first = append_vertices(*mesh, v, 4);
        const int tri = mesh->add_triangles(2);
        mesh->set_triangle(tri, material, first, first + 1, first + 2);
        mesh->set_triangle(tri + 1, material, first + 2, first + 1, first + 3);
    }
    finish(mesh);
}
