// Axis-aligned box: empty when a minimum exceeds its maximum on any axis.
#pragma once
#include "engine/math/Math3D.h"

struct Sphere {
    Vector3 centre;
    float radius;
};

struct Segment {
    Vector3 start;
    Vector3 end;
};

struct BoundBox {
    Vector3 min{1, 1, 1};
    Vector3 max{-1, -1, -1};

    bool is_empty() const { return min.x > max.x || min.y > max.y || min.z > max.z; }
    void set_point(const Vector3* v);
    void add_point(const Vector3* v);
    void merge(const BoundBox* other);
    void get_centre(Vector3* out) const;
    bool contains_point(const Vector3* v) const;
    bool intersects(const BoundBox* other) const;
    bool intersects_segment(const Segment* s) const;
    // Smallest and largest signed distance of the box's corners from a plane.
    static void plane_range(const PlaneEq* p, const BoundBox* box, float* nearest, float* farthest);
};

// The smallest signed distance of the box from the plane, and the corner that gives it.
float plane_distance_near_corner(const PlaneEq* p, const BoundBox* box, Vector3* corner);
// The same two, under the names the engine's other parts use.
inline float plane_box_nearest(const PlaneEq* p, const BoundBox* box, Vector3* corner) {
    return plane_distance_near_corner(p, box, corner);
}
inline void plane_box_extents(const PlaneEq* p, const BoundBox* box, float* nearest, float* farthest) {
    BoundBox::plane_range(p, box, nearest, farthest);
}
