// Segments against points, spheres, planes, axis values and triangles.
#pragma once
#include "engine/math/BoundBox.h"
#include "engine/math/Math3D.h"

bool sphere_contains_point(const Sphere* s, const Vector3* p);
bool sphere_intersects_sphere(const Sphere* a, const Sphere* b);
void line_point_at(Vector3* out, const Segment* s, float t);
float line_nearest_fraction(const Segment* s, const Vector3* p);
bool segment_sphere_intersect(const Segment* s, const Sphere* sphere);
// 1 with t set, 0 when parallel and apart, -1 when the segment lies in the plane.
int segment_plane_intersect(float* t, const Segment* s, const PlaneEq* p);
// 1 with t set; for a segment parallel to the axis plane -1 when it lies on
// it and 0 otherwise (t untouched).
int segment_fraction_x(float* t, const Segment* s, float value);
int segment_fraction_y(float* t, const Segment* s, float value);
int segment_fraction_z(float* t, const Segment* s, float value);
// One-sided: triangles seen from behind or edge-on are missed.
bool ray_triangle_intersect(float* t, const Segment* s, const Vector3 tri[3], float* u, float* v);

// The same test for a segment given as its start and its direction (end -
// start), inline for loops over many triangles; the fractions u and v stay
// scaled by the determinant the test returns in `det`.
inline bool ray_triangle_hit(const Vector3& start, const Vector3& dir, const Vector3& a, const Vector3& b,
                             const Vector3& c, float* t, float* uu, float* vv, float* det) {
    const float e1x = b.x - a.x, e1y = b.y - a.y, e1z = b.z - a.z;
    const float e2x = c.x - a.x, e2y = c.y - a.y, e2z = c.z - a.z;
    const float px = dir.y * e2z - dir.z * e2y, py = dir.z * e2x - dir.x * e2z,
                pz = dir.x * e2y - dir.y * e2x;
    const float d = e1x * px + e1y * py + e1z * pz;
    if (d < 0.0001f) return false;
    const float wx = start.x - a.x, wy = start.y - a.y, wz = start.z - a.z;
    const float u = wx * px + wy * py + wz * pz;
    if (u < 0.0f || u > d) return false;
    const float qx = wy * e1z - wz * e1y, qy = wz * e1x - wx * e1z, qz = wx * e1y - wy * e1x;
    const float v = dir.x * qx + dir.y * qy + dir.z * qz;
    if (v < 0.0f || u + v > d) return false;
    *t = (e2x * qx + e2y * qy + e2z * qz) / d;
    *uu = u;
    *vv = v;
    *det = d;
    return true;
}
