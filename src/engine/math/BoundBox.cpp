#include "engine/math/BoundBox.h"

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
    if (contains_point(&s->start) || contains_point(&s->end)) return true;
    BoundBox around;
    around.set_point(&s->start);
    around.add_point(&s->end);
    if (!intersects(&around)) return false;
    const float faces[6] = {min.x, max.x, min.y, max.y, min.z, max.z};
    for (int f = 0; f < 6; ++f) {
        int axis = f / 2;
        float t = 0;
        int r = axis == 0   ? segment_fraction_x(&t, s, faces[f])
                : axis == 1 ? segment_fraction_y(&t, s, faces[f])
                            : segment_fraction_z(&t, s, faces[f]);
        if (r != 1) continue;
        Vector3 p;
        line_point_at(&p, s, t);
        (&p.x)[axis] = faces[f];
        if (t >= 0.0f && t <= 1.0f && contains_point(&p)) return true;
    }
    return false;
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
