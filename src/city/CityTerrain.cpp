// The terrain as surfaces: each cell is two triangles split along the diagonal
// from its corner (x + 1, y) to its corner (x, y + 1); a road's cell may take
// its corner heights from the road instead of the grid.
#include <cmath>

#include "city/City.h"
#include "city/OccupierArray.h"
#include "city/roads/Road.h"
#include "engine/math/Math3D.h"

namespace {

constexpr float cell_size = 256.0f;

Vector3 sub(const Vector3& a, const Vector3& b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}

Vector3 unit_cross(const Vector3& a, const Vector3& b) {
    Vector3 n, u;
    vec3_cross(&n, &a, &b);
    vec3_normalize_copy(&u, &n);
    return u;
}

Vector3 unit_sum(const Vector3& a, const Vector3& b) {
    const Vector3 s{a.x + b.x, a.y + b.y, a.z + b.z};
    Vector3 u;
    vec3_normalize_copy(&u, &s);
    return u;
}

}  // namespace

Road* City::get_road_on(int x, int y) const {
    const int16_t id = *get_cell(int16_t(x), int16_t(y));
    if (!id) return nullptr;
    Occupier* o = occupier_array.get(id);
    return o ? o->as_road() : nullptr;
}

float City::get_corner_height(const Road* road, int x, int y) const {
    return road ? road->get_height_at(int16_t(x), int16_t(y)) : get_vertex(int16_t(x), int16_t(y))->height;
}

void City::get_vertex_normal(D3DVECTOR& out, int16_t x, int16_t y, bool roads_only) const {
    Vector3 sum{0, 0, 0};
    // The corners of cell (cx, cy) seen from vertex (x, y): its point, and the
    // vector to another corner.
    auto add_cell = [&](int cx, int cy, auto&& contribution) {
        const Road* road = nullptr;
        if (roads_only) {
            road = get_road_on(cx, cy);
            if (!road) return;
        }
        const Vector3 v{cell_size * float(x), cell_size * float(y), get_corner_height(road, x, y)};
        auto edge = [&](int i, int j) {
            const Vector3 p{cell_size * float(i), cell_size * float(j), get_corner_height(road, i, j)};
            return sub(p, v);
        };
        const Vector3 n = contribution(edge);
        sum = {sum.x + n.x, sum.y + n.y, sum.z + n.z};
    };
    if (x > 0 && y > 0)
        add_cell(x - 1, y - 1, [&](auto&& e) { return unit_cross(e(x - 1, y), e(x, y - 1)); });
    if (x > 0 && y < height)
        add_cell(x - 1, y, [&](auto&& e) {
            return unit_sum(unit_cross(e(x - 1, y + 1), e(x - 1, y)),
                            unit_cross(e(x, y + 1), e(x - 1, y + 1)));
        });
    if (x < width && y > 0)
        add_cell(x, y - 1, [&](auto&& e) {
            return unit_sum(unit_cross(e(x, y - 1), e(x + 1, y - 1)),
                            unit_cross(e(x + 1, y - 1), e(x + 1, y)));
        });
    if (x < width && y < height)
        add_cell(x, y, [&](auto&& e) { return unit_cross(e(x + 1, y), e(x, y + 1)); });
    vec3_normalize_copy(&out, &sum);
}

void City::get_cell_plane(PlaneEq& out, float px, float py, bool roads) const {
    const int cx = int(px / cell_size), cy = int(py / cell_size);
    const Road* road = roads ? get_road_on(cx, cy) : nullptr;
    const float x0 = cell_size * float(cx), y0 = cell_size * float(cy);
    const Vector3 a{x0, y0, get_corner_height(road, cx, cy)};
    const Vector3 b{x0, y0 + cell_size, get_corner_height(road, cx, cy + 1)};
    const Vector3 c{x0 + cell_size, y0, get_corner_height(road, cx + 1, cy)};
    const Vector3 d{x0 + cell_size, y0 + cell_size, get_corner_height(road, cx + 1, cy + 1)};
    // Beyond the diagonal lies the second triangle; the diagonal is the first's.
    if (cell_size * px + cell_size * py > cell_size * (x0 + cell_size) + cell_size * y0)
        plane_from_points(&out, &d, &b, &c);
    else
        plane_from_points(&out, &a, &c, &b);
}

void City::get_plane_height(float px, float py, float* z, bool roads) const {
    PlaneEq p;
    get_cell_plane(p, px, py, roads);
    *z = (-p.a * px - p.b * py - p.d) / p.c;
}

void get_plane_tilt(const PlaneEq& plane, float heading, float* tilt_across, float* tilt_along) {
    if (plane.c == 0.0f) {
        *tilt_across = 1.5707964f;
        *tilt_along = 0.0f;
    } else if (plane.a == 0.0f && plane.b == 0.0f) {
        *tilt_across = 0.0f;
        *tilt_along = 0.0f;
    } else {
        const float s = std::sin(heading), k = std::cos(heading);
        *tilt_across = std::atan2(s * plane.a - k * plane.b, plane.c);
        *tilt_along = std::atan2(k * plane.a + s * plane.b, plane.c);
    }
}

void City::get_plane_height_and_tilt(float px, float py, float* z, float heading, float* tilt_across,
                                     float* tilt_along, bool roads) const {
    PlaneEq p;
    get_cell_plane(p, px, py, roads);
    get_plane_tilt(p, heading, tilt_across, tilt_along);
    *z = (-p.a * px - p.b * py - p.d) / p.c;
}

float City::get_min_height(int16_t x1, int16_t y1, int16_t x2, int16_t y2) const {
    float h = get_vertex(x1, y1)->height;
    for (int x = x1; x <= x2 + 1; ++x)
        for (int y = y1; y <= y2 + 1; ++y) h = std::fmin(h, get_vertex(int16_t(x), int16_t(y))->height);
    return h;
}

float City::get_max_height(int16_t x1, int16_t y1, int16_t x2, int16_t y2) const {
    float h = get_vertex(x1, y1)->height;
    for (int x = x1; x <= x2 + 1; ++x)
        for (int y = y1; y <= y2 + 1; ++y) h = std::fmax(h, get_vertex(int16_t(x), int16_t(y))->height);
    return h;
}

bool City::is_flat(int16_t x1, int16_t y1, int16_t x2, int16_t y2, float tolerance) const {
    return get_max_height(x1, y1, x2, y2) - get_min_height(x1, y1, x2, y2) <= tolerance;
}

bool City::check_slope_x(int16_t x1, int16_t y1, int16_t x2, int16_t y2) const {
    auto h = [&](int i, int j) { return get_vertex(int16_t(i), int16_t(j))->height; };
    for (int i = x2 + 1; i >= x1; --i)
        for (int j = y2 + 1; j >= y1 + 1; --j)
            if (h(i, j) != h(i, y1)) return false;
    const float step = h(x1 + 1, y1) - h(x1, y1);
    for (int i = x2 + 1; i >= x1 + 2; --i)
        if (h(i, y1) - h(i - 1, y1) != step) return false;
    return true;
}

bool City::check_slope_y(int16_t x1, int16_t y1, int16_t x2, int16_t y2) const {
    auto h = [&](int i, int j) { return get_vertex(int16_t(i), int16_t(j))->height; };
    for (int j = y2 + 1; j >= y1; --j)
        for (int i = x2 + 1; i >= x1 + 1; --i)
            if (h(i, j) != h(x1, j)) return false;
    const float step = h(x1, y1 + 1) - h(x1, y1);
    for (int j = y2 + 1; j >= y1 + 2; --j)
        if (h(x1, j) - h(x1, j - 1) != step) return false;
    return true;
}

bool City::can_build_at(int16_t x1, int16_t y1, int16_t x2, int16_t y2, int8_t* facing,
                        int16_t tolerance) const {
    // An empty rectangle passes the free test without placing its corners in
    // the map (a size of 0 in a map file); it is no site.
    if (x2 < x1 || y2 < y1) return false;
    if (!is_area_free(x1, y1, x2, y2)) return false;
    if (!is_flat(x1, y1, x2, y2, float(tolerance))) return false;
    if (get_vertex(x1, y1)->height < 0.0f) return false;
    if (*facing < 0) {
        if (x1 > 0 && get_road_on(x1 - 1, y1))
            *facing = 6;
        else if (y1 > 0 && get_road_on(x1, y1 - 1))
            *facing = 0;
        else if (x2 < width - 1 && get_road_on(x2 + 1, y1))
            *facing = 2;
        else if (y2 < height - 1 && get_road_on(x1, y2 + 1))
            *facing = 4;
    }
    return *facing >= 0;
}
