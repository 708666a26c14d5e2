// One-frame marks in the scene's temporary mesh: overlay quads and lines,
// and the city view's tool markers (cell marks, triangles, boxes, the
// terrain beam, box outlines and the spinning sphere).
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <utility>
#include <vector>

#include "core/memory/Err.h"
#include "core/values/Misc.h"
#include "engine/device/VertexCopy.h"
#include "engine/mesh/Plane.h"
#include "engine/scene/Scene.h"
#include "engine/texture/Texture.h"
#include "engine/texture/TextureArray.h"
#include "engine/view/View3D.h"
#include "interior/Floor.h"
#include "shell/window/Settings.h"
#include "ui/Font.h"
#include "ui/View2D.h"
#include "view/Curve.h"
#include "view/city/CityView.h"

namespace {

constexpr float pi = 3.14159265358979f;

// Marker and overlay materials: unlit, alpha-blended, drawn in the second
// pass with the vertex colours.
constexpr int32_t mark_stage_mode = 1, mark_filter_mode = 0, mark_pass = 2;
constexpr int32_t mark_render_mode = 6, quad_render_mode = 7, line_render_mode = 6;

uint32_t device_colour(Color c) {
    return uint32_t(c.alpha) << 24 | uint32_t(c.red) << 16 | uint32_t(c.green) << 8 | uint32_t(c.blue);
}

Vertex24 vertex(float x, float y, float z, uint32_t colour, float tu, float tv) {
    Vertex24 v{};
    v.position = Vector3{x, y, z};
    v.colour = colour;
    v.uv[0] = tu;
    v.uv[1] = tv;
    return v;
}

// The plane's last material when it equals `m`, else an appended copy.
int use_material(Plane& plane, const Material& m) {
    const int last = plane.get_material_count() - 1;
    if (last >= 0 && plane.get_material(last)->equals(m)) return last;
    const int n = plane.add_materials(1);
    plane.get_material(n)->copy(m);
    return n;
}

Material mark_material(int32_t render_mode, Texture* texture = nullptr) {
    Material m;
    m.texture_mode = mark_stage_mode;
    m.render_mode = render_mode;
    m.filter_mode = mark_filter_mode;
    m.pass = mark_pass;
    m.textures[0] = texture;
    return m;
}

// Vertices then triangles (index triples from the first new vertex) with
// the material; the plane marked changed and sorted. Nothing past the
// 16-bit vertex numbers.
void add_shape(Plane& plane, int material, const Vertex24* v, int vertex_count, const int (*triangles)[3],
               int triangle_count) {
    if (plane.get_vertex_count() + vertex_count > Plane::no_index) return;
    const int first = plane.add_vertices(vertex_count);
    auto* out = static_cast<Vertex24*>(plane.get_vertices()) + first;
    for (int i = 0; i < vertex_count; ++i) out[i] = v[i];
    const int t = plane.add_triangles(triangle_count);
    for (int i = 0; i < triangle_count; ++i)
        plane.set_triangle(t + i, material, first + triangles[i][0], first + triangles[i][1],
                           first + triangles[i][2]);
    plane.set_changed(Plane::all_changed);
    plane.sort_triangles_by_material(true);
}

constexpr int quad_triangles[2][3] = {{0, 1, 2}, {2, 1, 3}};

// The grid's material and its colour of each cell kind, bytes in the
// vertex's order (blue, green, red); kinds past the table draw nothing.
constexpr int32_t grid_render_mode = 5, grid_pass = 2, grid_texture_mode = 0x20010;
constexpr const char* grid_texture = "GRID_EXT";
constexpr uint8_t grid_alpha = 136;
constexpr uint8_t grid_colours[13][3] = {
    {0, 0, 0},   {32, 32, 32}, {188, 188, 255}, {12, 123, 12}, {92, 236, 236},  {255, 255, 0},   {255, 0, 0},
    {0, 209, 0}, {0, 0, 255},  {0, 0, 255},     {0, 0, 255},   {255, 255, 255}, {120, 120, 187},
};

// The kind shared by every cell of the rectangle (inside the grid), -1
// when they differ.
int uniform_kind(const Floor& floor, int x1, int y1, int x2, int y2) {
    const uint8_t kind = *floor.get_cell_ptr(x1, y1);
    for (int y = y1; y <= y2; ++y) {
        const uint8_t* row = floor.get_cell_ptr(x1, y);
        for (int i = 0; i <= x2 - x1; ++i)
            if (row[i] != kind) return -1;
    }
    return kind;
}

// A point of the storey in world units, through its matrix (row vectors).
Vector3 floor_point(const Floor& floor, float x, float y, float z) {
    const float* m = floor.matrix;
    return Vector3{x * m[0] + y * m[4] + z * m[8] + m[12], x * m[1] + y * m[5] + z * m[9] + m[13],
                   x * m[2] + y * m[6] + z * m[10] + m[14]};
}

// A rectangle of cells of one kind that the grid draws.
struct GridRect {
    int x1, y1, x2, y2;
    uint8_t kind;
};

// The rectangle split at its middles until each part is of one kind; parts
// of kind 0 or past the colour table draw nothing. Cells past the grid are
// AIR: the rectangle is clipped to it.
void collect_grid_rects(const Floor& floor, int x1, int y1, int x2, int y2, std::vector<GridRect>& out) {
    x1 = std::max(x1, 0), y1 = std::max(y1, 0);
    x2 = std::min(x2, floor.get_width() - 1), y2 = std::min(y2, floor.get_height() - 1);
    if (x2 < x1 || y2 < y1) return;
    const int kind = uniform_kind(floor, x1, y1, x2, y2);
    if (kind < 0) {
        const int mx = (x1 + x2) / 2, my = (y1 + y2) / 2;
        collect_grid_rects(floor, x1, y1, mx, my, out);
        collect_grid_rects(floor, x1, my + 1, mx, y2, out);
        collect_grid_rects(floor, mx + 1, y1, x2, my, out);
        collect_grid_rects(floor, mx + 1, my + 1, x2, y2, out);
        return;
    }
    if (kind == 0 || kind >= int(sizeof grid_colours / sizeof grid_colours[0])) return;
    out.push_back({x1, y1, x2, y2, uint8_t(kind)});
}

}  // namespace

Plane* BaseView::get_overlay_plane() {
    Scene* scene = get_scene();
    if (!scene) return nullptr;
    // A tool's own temporary mesh of another vertex kind takes no marks.
    if (Plane* p = scene->get_temp_plane()) return p->get_vertex_kind() == 4 ? p : nullptr;
    Plane* p = new (std::nothrow) Plane(4, 1);
    if (!p) err.mem();
    p->create(0, 0, 0, 1);
    p->render_category = 0;
    scene->set_temp_plane(p);
    return p;
}

void BaseView::add_overlay_quad(float x1, float y1, float x2, float y2, Color colour, float z,
                                const char* texture_name, int ua, int va, int ub, int vb) {
    Plane* plane = get_overlay_plane();
    if (!plane) return;
    Texture* texture = texture_name ? texture_array.get_texture(texture_name, Texture::kind_2d) : nullptr;
    const int material = use_material(*plane, mark_material(quad_render_mode, texture));
    float u1 = 0, v1 = 0, u2 = 1, v2 = 1;
    if (texture && texture->is_ready() && texture->width > 0 && texture->height > 0) {
        const float w = float(texture->width), h = float(texture->height);
        u1 = (float(ua < 0 ? 0 : ua) + 0.5f) / w;
        v1 = (float(va < 0 ? 0 : va) + 0.5f) / h;
        u2 = (float(ub < 0 ? texture->width - 1 : ub) + 0.5f) / w;
        v2 = (float(vb < 0 ? texture->height - 1 : vb) + 0.5f) / h;
    }
    // The material keeps its own reference; the cache's goes back.
    if (texture) {
        plane->get_material(material)->set_texture(0, texture);
        texture_array.release_texture(texture);
    }
    const uint32_t c = device_colour(colour);
    const Vertex24 v[4] = {vertex(x1, y1, z, c, u1, v1), vertex(x2, y1, z, c, u1, v2),
                           vertex(x1, y2, z, c, u2, v1), vertex(x2, y2, z, c, u2, v2)};
    add_shape(*plane, material, v, 4, quad_triangles, 2);
}

void BaseView::add_overlay_line(const Vector3& a, const Vector3& b, Color colour) {
    Plane* plane = get_overlay_plane();
    if (!plane || plane->get_vertex_count() + 2 > Plane::no_index) return;
    const int material = use_material(*plane, mark_material(line_render_mode));
    const uint32_t c = device_colour(colour);
    const int first = plane->add_vertices(2);
    auto* v = static_cast<Vertex24*>(plane->get_vertices()) + first;
    v[0] = vertex(a.x, a.y, a.z, c, 0, 0);
    v[1] = vertex(b.x, b.y, b.z, c, 0, 0);
    plane->set_line(plane->add_triangles(1), material, first, first + 1);
    plane->set_changed(Plane::all_changed);
}

bool BaseView::draw_marker(int out[3], const Vector3& point, Color colour, int32_t number, int half) {
    out[0] = out[1] = 0, out[2] = -1;
    View3D* v = get_view();
    int vx = 0, vy = 0, x = 0, y = 0;
    if (!v || !v->world_to_screen(point, &vx, &vy) || !v->screen_from_viewport(vx, vy, &x, &y)) return false;
    view_2d.draw_quad(int16_t(x - half), int16_t(y - half), int16_t(x + half), int16_t(y + half), colour,
                      nullptr, 0, 0, 0, -1, -1, -1, -1, 0);
    if (number != no_number) {
        char text[16];
        std::snprintf(text, sizeof text, "%d", int(number));
        font_verdana.draw_text(x + 5, y + 5, text, colour);
    }
    out[0] = x, out[1] = y, out[2] = half;
    return true;
}

int BaseView::draw_curve_overlay(Curve* curve, Color colour, bool show_points) {
    View3D* v = get_view();
    const int visible = curve && v ? curve->is_visible(v) : 0;
    if (!visible) return 0;
    Color magenta, red;
    magenta.set(255, 102, 255, 255);
    red.set(255, 0, 0, 255);
    int at[3];
    if (const BezierCurve* b = curve->as_bezier()) {
        if (show_points) {
            const Vector3 p[4] = {b->start.position, b->control1.position, b->control2.position,
                                  b->end.position};
            for (int i = 0; i < 3; ++i) add_overlay_line(p[i], p[i + 1], red);
            for (int i = 0; i < 4; ++i) draw_marker(at, p[i], magenta, i, 3);
        }
        for (float t = 0; t < 1; t += 0.1f) add_overlay_line(b->point_at(t), b->point_at(t + 0.1f), colour);
        return visible;
    }
    add_overlay_line(curve->start.position, curve->end.position, colour);
    if (show_points) {
        draw_marker(at, curve->start.position, magenta, 0, 3);
        draw_marker(at, curve->end.position, magenta, 1, 3);
    }
    return visible;
}

void BaseView::set_grid_texture(const Floor& floor, Plane& plane) {
    Material m;
    m.render_mode = grid_render_mode;
    m.pass = grid_pass;
    m.texture_mode = grid_texture_mode;
    const int material = plane.add_materials(1);
    plane.get_material(material)->copy(m);
    if (Texture* t = texture_array.get_texture(grid_texture, Texture::kind_2d)) {
        plane.get_material(material)->set_texture(0, t);
        texture_array.release_texture(t);
    }
    add_grid_cells(floor, plane, 0, 0, floor.get_width() - 1, floor.get_height() - 1, material);
    plane.sort_triangles_by_material(true);
    plane.set_changed(Plane::all_changed);
}

void BaseView::add_grid_cells(const Floor& floor, Plane& plane, int x1, int y1, int x2, int y2,
                              int material) {
    // The grid is written as 24-byte vertices only.
    if (plane.get_vertex_kind() != 4) return;
    // The rectangles first, then the mesh's room for them at once: a large
    // floor's grid is thousands of quads.
    std::vector<GridRect> rects;
    collect_grid_rects(floor, x1, y1, x2, y2, rects);
    const int room = std::min(int(rects.size()), (Plane::no_index - plane.get_vertex_count()) / 4);
    if (room <= 0) return;
    plane.reserve(4 * room, 2 * room);
    int first = plane.add_vertices(4 * room);
    int t = plane.add_triangles(2 * room);
    auto* out = static_cast<Vertex24*>(plane.get_vertices()) + first;
    for (int n = 0; n < room; ++n, out += 4, first += 4, t += 2) {
        const GridRect& r = rects[size_t(n)];
        const uint8_t* c = grid_colours[r.kind];
        const uint32_t colour =
            uint32_t(grid_alpha) << 24 | uint32_t(c[2]) << 16 | uint32_t(c[1]) << 8 | c[0];
        const float ax = 16.0f * float(r.x1), ay = 16.0f * float(r.y1), bx = 16.0f * float(r.x2 + 1),
                    by = 16.0f * float(r.y2 + 1);
        // u runs along y and v along x, one texture repeat a cell.
        const float u1 = float(r.y1), u2 = float(r.y2 + 1), v1 = float(r.x1), v2 = float(r.x2 + 1);
        out[0] = vertex(ax, ay, 0, colour, u1, v1);
        out[1] = vertex(bx, ay, 0, colour, u1, v2);
        out[2] = vertex(ax, by, 0, colour, u2, v1);
        out[3] = vertex(bx, by, 0, colour, u2, v2);
        for (int i = 0; i < 2; ++i)
            plane.set_triangle(t + i, material, first + quad_triangles[i][0], first + quad_triangles[i][1],
                               first + quad_triangles[i][2]);
    }
}

void BaseView::draw_brightness_overlay(int brightness) {
    const int v = (5 - brightness) * 80 / 5;
    const int alpha = std::min(std::abs(v), 255);
    if (alpha == 0) return;
    Color c;
    const uint8_t level = v > 0 ? 0 : 255;
    c.set(level, level, level, uint8_t(alpha));
    view_2d.draw_quad(0, 0, int16_t(settings.screen_width - 1), int16_t(settings.screen_height - 1), c,
                      nullptr, 0, 0, 0, -1, -1, -1, -1, 0);
}

void CityView::draw_flat_rect(float x1, float y1, float x2, float y2, Color colour, float height,
                              const char* texture_name, int ua, int va, int ub, int vb) {
    add_overlay_quad(x1, y1, x2, y2, colour, height, texture_name, ua, va, ub, vb);
}

void CityView::draw_cell_mark(int16_t x1, int16_t y1, int16_t x2, int16_t y2, Color colour,
                              const Floor* floor, int16_t height) {
    const float z = height ? float(height) : 1.0f;
    // Cells in either order cover the same rectangle.
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    Vector3 a, b;
    if (floor) {
        a = floor_point(*floor, 16.0f * float(x1), 16.0f * float(y1), z);
        b = floor_point(*floor, 16.0f * float(x2 + 1), 16.0f * float(y2 + 1), z);
    } else {
        a = Vector3{256.0f * float(x1), 256.0f * float(y1), z};
        b = Vector3{256.0f * float(x2 + 1), 256.0f * float(y2 + 1), z};
    }
    // The first corner takes the larger x and the larger y.
    if (a.x < b.x) std::swap(a.x, b.x);
    if (a.y < b.y) std::swap(a.y, b.y);
    draw_flat_rect(a.x, a.y, b.x, b.y, colour, a.z, nullptr, -1, -1, -1, -1);
}

void CityView::add_mark_triangle(const Vector3& a, const Vector3& b, const Vector3& c, Color colour) {
    Plane* plane = get_overlay_plane();
    if (!plane) return;
    const int material = use_material(*plane, mark_material(mark_render_mode));
    const uint32_t d = device_colour(colour);
    const Vertex24 v[3] = {vertex(a.x, a.y, a.z, d, 0, 0), vertex(b.x, b.y, b.z, d, 0, 0),
                           vertex(c.x, c.y, c.z, d, 0, 0)};
    constexpr int triangle[1][3] = {{0, 1, 2}};
    add_shape(*plane, material, v, 3, triangle, 1);
}

void CityView::add_mark_box(const BoundBox& box, const Color colours[6]) {
    Plane* plane = get_overlay_plane();
    if (!plane) return;
    const int material = use_material(*plane, mark_material(mark_render_mode));
    const float x0 = box.min.x, y0 = box.min.y, z0 = box.min.z, x1 = box.max.x, y1 = box.max.y,
                z1 = box.max.z;
    const Vector3 corners[6][4] = {
        {{x0, y0, z1}, {x0, y0, z0}, {x1, y0, z1}, {x1, y0, z0}},  // side y = y0
        {{x1, y0, z1}, {x1, y0, z0}, {x1, y1, z1}, {x1, y1, z0}},  // side x = x1
        {{x1, y1, z1}, {x1, y1, z0}, {x0, y1, z1}, {x0, y1, z0}},  // side y = y1
        {{x0, y1, z1}, {x0, y1, z0}, {x0, y0, z1}, {x0, y0, z0}},  // side x = x0
        {{x0, y0, z1}, {x1, y0, z1}, {x0, y1, z1}, {x1, y1, z1}},  // top
        {{x0, y0, z0}, {x0, y1, z0}, {x1, y0, z0}, {x1, y1, z0}},  // bottom
    };
    constexpr float uv[4][2] = {{0, 0}, {0, 1}, {1, 0}, {1, 1}};
    Vertex24 v[24];
    int triangles[12][3];
    for (int f = 0; f < 6; ++f) {
        const uint32_t c = device_colour(colours[f]);
        for (int k = 0; k < 4; ++k) {
            const Vector3& p = corners[f][k];
            v[4 * f + k] = vertex(p.x, p.y, p.z, c, uv[k][0], uv[k][1]);
        }
        const int q = 4 * f;
        triangles[2 * f][0] = q, triangles[2 * f][1] = q + 1, triangles[2 * f][2] = q + 2;
        triangles[2 * f + 1][0] = q + 2, triangles[2 * f + 1][1] = q + 1, triangles[2 * f + 1][2] = q + 3;
    }
    add_shape(*plane, material, v, 24, triangles, 12);
}

void CityView::add_mark_beam(float x, float y, float radius) {
    Plane* plane = get_overlay_plane();
    if (!plane) return;
    const int material = use_material(*plane, mark_material(mark_render_mode));
    constexpr int segments = 20, ring = segments + 1;
    Vertex24 v[2 * ring];
    for (int i = 0; i < 2 * ring; ++i) {
        const int k = i % ring;
        const float angle = float(k) / float(segments) * 2 * pi;
        const bool upper = i < ring;
        // A hue sweep around the tube: blue rises with k.
        const uint32_t colour =
            uint32_t(136) << 24 | uint32_t(68) << 16 | uint32_t(255) << 8 | uint32_t(255 * k / segments);
        v[i] = vertex(x + radius * std::cos(angle), y + radius * std::sin(angle), upper ? 3000.0f : -500.0f,
                      colour, float(k) / float(segments), upper ? 1.0f : 0.0f);
    }
    int triangles[2 * segments][3];
    for (int j = 0; j < segments; ++j) {
        triangles[2 * j][0] = j, triangles[2 * j][1] = j + 1, triangles[2 * j][2] = j + ring;
        triangles[2 * j + 1][0] = j + ring, triangles[2 * j + 1][1] = j + 1,
                          triangles[2 * j + 1][2] = j + ring + 1;
    }
    add_shape(*plane, material, v, 2 * ring, triangles, 2 * segments);
}

void CityView::add_box_outline(const BoundBox& box, Color colour) {
    const float x[2] = {box.min.x, box.max.x}, y[2] = {box.min.y, box.max.y}, z[2] = {box.min.z, box.max.z};
    const auto corner = [&](int i, int k) {  // i: 0..3 around the box, k: bottom or top
        const int cx = i == 1 || i == 2, cy = i >= 2;
        return Vector3{x[cx], y[cy], z[k]};
    };
    for (int k = 0; k < 2; ++k)
        for (int i = 0; i < 4; ++i) add_overlay_line(corner(i, k), corner((i + 1) % 4, k), colour);
    for (int i = 0; i < 4; ++i) add_overlay_line(corner(i, 0), corner(i, 1), colour);
}

void CityView::add_mark_sphere(float cx, float cy, float cz, float radius, Color colour) {
    Plane* plane = get_overlay_plane();
    if (!plane) return;
    const int material = use_material(*plane, mark_material(mark_render_mode));
    constexpr int steps = 20, side = steps + 1;
    const uint32_t c = device_colour(colour);
    const float spin = float(Misc::get_time()) * 0.002f;
    Vertex24 v[side * side];
    int triangles[2 * steps * steps][3];
    for (int r = 0; r < side; ++r)
        for (int col = 0; col < side; ++col) {
            const float theta = float(col) / float(steps) * 2 * pi;
            const float psi = spin + float(r) / float(steps) * pi - pi / 2;
            v[r * side + col] = vertex(
                cx + radius * std::cos(theta) * std::sin(psi), cy + radius * std::cos(theta) * std::cos(psi),
                cz + radius * std::sin(theta), c, float(col) / float(steps), float(r) / float(steps));
        }
    for (int j = 0; j < steps * steps; ++j) {
        const int q = j + j / steps;
        triangles[2 * j][0] = q, triangles[2 * j][1] = q + 1, triangles[2 * j][2] = q + side;
        triangles[2 * j + 1][0] = q + side, triangles[2 * j + 1][1] = q + 1,
                          triangles[2 * j + 1][2] = q + side + 1;
    }
    add_shape(*plane, material, v, side * side, triangles, 2 * steps * steps);
}
