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
