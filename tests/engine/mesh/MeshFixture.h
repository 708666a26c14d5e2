// Small meshes the mesh tests build: vertices of kind 1 on a grid, and a
// view whose camera sits at a chosen point.
#pragma once
#include <cstring>

#include "engine/mesh/Plane.h"
#include "engine/scene/TransformNode.h"
#include "engine/view/View3D.h"

namespace meshtest {

struct Vertex1 {
    float x, y, z;
    float nx, ny, nz;
    uint32_t colour;
    float u, v;
};
static_assert(sizeof(Vertex1) == 36);

inline Vertex1* vertices1(Plane& p) {
    return static_cast<Vertex1*>(p.get_vertices());
}

// n vertices (i, 2i, 3i) with normal (0, 0, 1), colour i, (u, v) = (i, -i);
// primitives are the caller's.
inline void fill_kind1(Plane& p, int n, int primitives, int materials, int frames = 1) {
    p.create(n, primitives, materials, frames);
    Vertex1* v = vertices1(p);
    for (int i = 0; i < n; ++i)
        v[i] = Vertex1{float(i), 2.0f * i, 3.0f * i, 0, 0, 1, uint32_t(i), float(i), -float(i)};
}

// A unit quad in the z = 0 plane: two triangles of material 0.
inline void make_quad(Plane& p, int materials = 1) {
    p.create(4, 2, materials, 1);
    Vertex1* v = vertices1(p);
    v[0] = Vertex1{0, 0, 0, 0, 0, 1, 0xFFFFFFFFu, 0, 0};
    v[1] = Vertex1{1, 0, 0, 0, 0, 1, 0xFFFFFFFFu, 1, 0};
    v[2] = Vertex1{0, 1, 0, 0, 0, 1, 0xFFFFFFFFu, 0, 1};
    v[3] = Vertex1{1, 1, 0, 0, 0, 1, 0xFFFFFFFFu, 1, 1};
    p.set_triangle(0, 0, 0, 1, 2);
    p.set_triangle(1, 0, 2, 1, 3);
}

// Puts the view's camera at a point (distance 0, so the node's translation
// is the target).
inline void place_camera(View3D& view, float x, float y, float z) {
    CameraSetting c;
    c.target = Vector3{x, y, z};
    view.set_camera(c);
    view.update_matrices();
}

}  // namespace meshtest
