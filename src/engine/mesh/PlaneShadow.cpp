// The shadow volume of a mesh for one light: the silhouette of its lit part,
// found by toggling edges in a sorted set, swept away from the light.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "core/memory/Mem.h"
#include "engine/device/Light.h"
#include "engine/mesh/Plane.h"
#include "engine/scene/TransformNode.h"
#include "engine/view/View3D.h"

namespace {

constexpr float epsilon = 1e-7f;
constexpr uint32_t black = 0xFF000000u;
constexpr int out_stride = 36;

// Reused by every build; only grow.
std::vector<uint8_t> scratch_vertices;
std::vector<uint16_t> scratch_indices;

struct Edge {
    uint16_t first, second;
    bool operator<(const Edge& o) const { return first != o.first ? first < o.first : second < o.second; }
    bool operator==(const Edge& o) const { return first == o.first && second == o.second; }
};

// Removes the reversed or the same edge when present, else inserts it.
void toggle(std::vector<Edge>& set, Edge e) {
    Edge r{e.second, e.first};
    auto at = std::lower_bound(set.begin(), set.end(), r);
    if (at != set.end() && *at == r) {
        set.erase(at);
        return;
    }
    at = std::lower_bound(set.begin(), set.end(), e);
    if (at != set.end() && *at == e) {
        set.erase(at);
        return;
    }
    set.insert(at, e);
}

Vector3 sub(const Vector3& a, const Vector3& b) {
    return Vector3{a.x - b.x, a.y - b.y, a.z - b.z};
}
Vector3 cross(const Vector3& a, const Vector3& b) {
    Vector3 o;
    vec3_cross(&o, &a, &b);
    return o;
}
float dot(const Vector3& a, const Vector3& b) {
    return vec3_dot(&a, &b);
}

Vector3 transform_point(const Matrix& m, const Vector3& v) {
    return Vector3{v.x * m._11 + v.y * m._21 + v.z * m._31 + m._41, v.x * m._12 + v.y * m._22 + v.z * m._32 + m._42,
                   v.x * m._13 + v.y * m._23 + v.z * m._33 + m._43};
}
Vector3 transform_direction(const Matrix& m, const Vector3& v) {
    return Vector3{v.x * m._11 + v.y * m._21 + v.z * m._31, v.x * m._12 + v.y * m._22 + v.z * m._32,
                   v.x * m._13 + v.y * m._23 + v.z * m._33};
}

}  // namespace

int Plane::build_shadow_volume(View3D* view, const Light& light, uint8_t** out_vertices, int* out_vertex_count,
                               uint16_t** out_indices, int* out_triangles, uint8_t* camera_inside,
                               Matrix* transform) {
    *out_vertices = nullptr;
    *out_indices = nullptr;
    if (!(vertex_kind == 1 || vertex_kind == 2 || vertex_kind == 5) || vertex_count <= 2 || !view) return 0;
    const uint8_t* base = static_cast<const uint8_t*>(get_vertices());
    if (!base || !indices) return 0;
    const int vstride = stride();
    auto position = [&](int i) { return *reinterpret_cast<const Vector3*>(base + size_t(i) * size_t(vstride)); };

    Vector3 L, d;
    if (TransformNode* node = light.get_node()) {
        const Matrix* w = node->get_world_matrix();
        matrix_get_translation(&L, w);
        matrix_get_z_axis(&d, w);
    } else {
        Matrix o;
        matrix_orientation(&o, light.settings.angle1, light.settings.angle2, 0, light.settings.distance);
        L = light.settings.position;
        matrix_get_z_axis(&d, &o);
    }
    const Matrix* cam = view->get_camera_matrix();
    Vector3 P = cam ? Vector3{cam->_41, cam->_42, cam->_43} : Vector3{0, 0, 0};
    if (frames && !baked && !vertices_changed) {
        Matrix w = *frames->get_world_matrix();
        *transform = w;
        Matrix inv = w;
        matrix_inverse(inv, w);
        L = transform_point(inv, L);
        d = transform_direction(inv, d);
        P = transform_point(inv, P);
    } else {
        matrix_identity(transform);
    }
    const float D = view->far_distance;

    size_t need_v = size_t(2) * size_t(vertex_count) * out_stride;
    size_t need_i = size_t(18) * size_t(primitive_count);
    if (scratch_vertices.size() < need_v) scratch_vertices.assign(need_v, 0);
    if (scratch_indices.size() < need_i) scratch_indices.assign(need_i, 0);
    *out_vertices = scratch_vertices.data();
    *out_indices = scratch_indices.data();
    *out_vertex_count = 0;
    *out_triangles = 0;
    *camera_inside = 0;

    if (!shadow_welds) {
        shadow_welds = static_cast<uint16_t*>(mem_add_zeroed(uint32_t(vertex_count) * 2));
        for (int i = 0; i < vertex_count; ++i) {
            shadow_welds[i] = uint16_t(i);
            Vector3 pi = position(i);
            for (int j = 0; j < i; ++j) {
                Vector3 pj = position(j);
                if (pj.x == pi.x && pj.y == pi.y && pj.z == pi.z) {
                    shadow_welds[i] = uint16_t(j);
                    break;
                }
            }
        }
    }

    const int kind = light.get_kind();
    std::vector<Edge> set;
    set.reserve(size_t(primitive_count) * 3);
    for (int p = 0; p < primitive_count; ++p) {
        const uint16_t* t = indices + p * 3;
        if (t[0] >= vertex_count || t[1] >= vertex_count || t[2] >= vertex_count) continue;  // lines, points, bad data
        uint16_t wa = shadow_welds[t[0]], wb = shadow_welds[t[1]], wc = shadow_welds[t[2]];
        if (wa == wb || wb == wc || wa == wc) continue;
        Vector3 A = position(t[0]), B = position(t[1]), C = position(t[2]);
        Vector3 e1 = sub(B, A), e2 = sub(C, B), e3 = sub(A, C);
        Vector3 n = cross(e1, e2);
        bool lit = false;
        if (kind == Light::DIRECTIONAL) {
            lit = dot(n, d) < epsilon;
            if (lit && !*camera_inside && dot(n, sub(P, A)) < epsilon && dot(cross(d, e1), sub(P, A)) < epsilon &&
                dot(cross(d, e2), sub(P, B)) < epsilon && dot(cross(d, e3), sub(P, C)) < epsilon)
                *camera_inside = 1;
        } else if (kind == Light::SPOT || kind == Light::POINT) {
            lit = dot(n, d) < epsilon;
            if (lit && !*camera_inside && dot(n, sub(P, A)) < -epsilon &&
                dot(cross(sub(A, L), e1), sub(P, A)) < -epsilon && dot(cross(sub(B, L), e2), sub(P, B)) < -epsilon &&
                dot(cross(sub(C, L), e3), sub(P, C)) < -epsilon)
                *camera_inside = 1;
        }
        if (!lit) continue;
        toggle(set, Edge{wb, wa});
        toggle(set, Edge{wc, wb});
        toggle(set, Edge{wa, wc});
    }
    if (set.empty()) return 0;

    // Two wall triangles per edge; numbers from V up are the extruded copies.
    const int V = vertex_count;
    std::vector<int32_t> remap(size_t(2) * size_t(V), -1);
    int written = 0;
    int k = 0;
    auto emit = [&](int number) {
        int32_t& slot = remap[size_t(number)];
        if (slot < 0) {
            slot = written++;
            Vector3 q;
            if (number < V) {
                q = position(number);
            } else {
                Vector3 Q = position(number - V);
                if (kind == Light::DIRECTIONAL) {
                    q = Vector3{Q.x + d.x * D, Q.y + d.y * D, Q.z + d.z * D};
                } else {
                    Vector3 away = sub(Q, L);
                    float len = vec3_length(&away);
                    float s = len > 0 ? D / len : 0;
                    q = Vector3{Q.x + away.x * s, Q.y + away.y * s, Q.z + away.z * s};
                }
            }
            uint8_t* out = scratch_vertices.data() + size_t(slot) * out_stride;
            std::memcpy(out, &q, 12);
            std::memcpy(out + 24, &black, 4);
        }
        scratch_indices[size_t(k++)] = uint16_t(slot);
    };
    for (const Edge& e : set) {
        emit(e.first);
        emit(e.second);
        emit(e.first + V);
        emit(e.second);
        emit(e.second + V);
        emit(e.first + V);
    }
    *out_vertex_count = written;
    *out_triangles = int(set.size()) * 2;
    return *out_triangles;
}
