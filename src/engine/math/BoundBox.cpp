#include "engine/math/BoundBox.h"

#include <utility>

#include "engine/math/Intersect.h"

void BoundBox::set_point(const Vector3* v) {
    min = max = *v;
}

void BoundBox::add_point(const Vector3* v) {
    if (is_empty()) {
        set_point(v);
        return;
    }
    if (v->x < min.x) min.x = v->x;
    if (v->y < min.y) min.y = v->y;
    if (v->z < min.z) min.z = v->z;
    if (v->x > max.x) max.x = v->x;
    if (v->y > max.y) max.y = v->y;
    if (v->z > max.z) max.z = v->z;
}

void BoundBox::merge(const BoundBox* other) {
    if (other->is_empty()) return;
    if (is_empty()) {
        *this = *other;
        return;
    }
    add_point(&other->min);
    add_point(&other->max);
}

void BoundBox::get_centre(Vector3* out) const {
    *out = {(min.x + max.x) * 0.5f, (min.y + max.y) * 0.5f, (min.z + max.z) * 0.5f};
}

bool BoundBox::contains_point(const Vector3* v) const {
    return min.x <= v->x && v->x <= max.x && min.y <= v->y && v->y <= max.y && min.z <= v->z && v->z <= max.z;
}

bool BoundBox::intersects(const BoundBox* o) const {
    return min.x <= o->max.x && o->min.x <= max.x && min.y <= o->max.y && o->min.y <= max.y &&
           min.z <= o->max.z && o->min.z <= max.z;
}

bool BoundBox::intersects_segment(const Segment* s) const {
    if (min.x > max.x || min.y > max.y || min.z > max.z) return false;
    if (contains_point(&s->start) || contains_point(&s->end)) return true;
    BoundBox around;
    around.set_point(&s->start);
    around.add_point(&s->end);
    if (!intersects(&around)) return false;
    // The part of the segment (0 to 1) between each pair of faces, narrowed
    // axis by axis: the segment meets the box when some part is left.
    const float from[3] = {s->start.x, s->start.y, s->start.z};
    const float step[3] = {s->end.x - s->start.x, s->end.y - s->start.y, s->end.z - s->start.z};
    const float lo[3] = {min.x, min.y, min.z}, hi[3] = {max.x, max.y, max.z};
    float enter = 0.0f, leave = 1.0f;
    for (int axis = 0; axis < 3; ++axis) {
        if (step[axis] == 0.0f) {
            if (from[axis] < lo[axis] || from[axis] > hi[axis]) return false;
            continue;
        }
        float a = (lo[axis] - from[axis]) / step[axis], b = (hi[axis] - from[axis]) / step[axis];
        if (a > b) std::swap(a, b);
        if (a > enter) enter = a;
        if (b < leave) leave = b;
        if (enter > leave) return false;
    }
    return true;
}

void BoundBox::plane_range(const PlaneEq* p, const BoundBox* box, float* nearest, float* farthest) {
    Vector3 lo, hi;
    lo.x = p->a >= 0 ? box->min.x : box->max.x;
    hi.x = p->a >= 0 ? box->max.x : box->min.x;
    lo.y = p->b >= 0 ? box->min.y : box->max.y;
    hi.y = p->b >= 0 ? box->max.y : box->min.y;
    lo.z = p->c >= 0 ? box->min.z : box->max.z;
    hi.z = p->c >= 0 ? box->max.z : box->min.z;
    *nearest = plane_dot_coord(p, &lo);
    *farthest = plane_dot_coord(p, &hi);
}

float plane_distance_near_corner(const PlaneEq* p, const BoundBox* box, Vector3* corner) {
    Vector3 lo;
    lo.x = p->a >= 0 ? box->min.x : box->max.x;
    lo.y = p->b >= 0 ? box->min.y : box->max.y;
    lo.z = p->c >= 0 ? box->min.z : box->max.z;
    if (corner) *corner = lo;
    return plane_dot_coord(p, &lo);
}
