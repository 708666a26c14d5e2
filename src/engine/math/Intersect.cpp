#include "engine/math/Intersect.h"

static float dist_sq(const Vector3* a, const Vector3* b) {
    Vector3 d;
    vec3_subtract(&d, a, b);
    return vec3_length_sq(&d);
}

bool sphere_contains_point(const Sphere* s, const Vector3* p) {
    return dist_sq(&s->centre, p) <= s->radius * s->radius;
}

bool sphere_intersects_sphere(const Sphere* a, const Sphere* b) {
    float r = a->radius + b->radius;
    return dist_sq(&a->centre, &b->centre) <= r * r;
}

void line_point_at(Vector3* out, const Segment* s, float t) {
    Vector3 d;
    vec3_subtract(&d, &s->end, &s->start);
    *out = {s->start.x + d.x * t, s->start.y + d.y * t, s->start.z + d.z * t};
}

float line_nearest_fraction(const Segment* s, const Vector3* p) {
    Vector3 d, w;
    vec3_subtract(&d, &s->end, &s->start);
    vec3_subtract(&w, p, &s->start);
    float len = vec3_length_sq(&d);
    return len == 0.0f ? 0.0f : vec3_dot(&w, &d) / len;
}

bool segment_sphere_intersect(const Segment* s, const Sphere* sphere) {
    float r2 = sphere->radius * sphere->radius;
    if (dist_sq(&s->start, &sphere->centre) <= r2 || dist_sq(&s->end, &sphere->centre) <= r2) return true;
    Vector3 p;
    line_point_at(&p, s, line_nearest_fraction(s, &sphere->centre));
    return dist_sq(&p, &sphere->centre) <= r2;
}

int segment_plane_intersect(float* t, const Segment* s, const PlaneEq* p) {
    Vector3 d, n{p->a, p->b, p->c};
    vec3_subtract(&d, &s->end, &s->start);
    float den = vec3_dot(&n, &d);
    float num = -p->d - vec3_dot(&n, &s->start);
    if (den == 0.0f) return num == 0.0f ? -1 : 0;
    *t = num / den;
    return 1;
}

static int fraction(float* t, float start, float end, float value) {
    if (end == start) return start == value ? -1 : 0;
    *t = (value - start) / (end - start);
    return 1;
}

int segment_fraction_x(float* t, const Segment* s, float v) {
    return fraction(t, s->start.x, s->end.x, v);
}
int segment_fraction_y(float* t, const Segment* s, float v) {
    return fraction(t, s->start.y, s->end.y, v);
}
int segment_fraction_z(float* t, const Segment* s, float v) {
    return fraction(t, s->start.z, s->end.z, v);
}

bool ray_triangle_intersect(float* t, const Segment* s, const Vector3 tri[3], float* u, float* v) {
    const Vector3 dir{s->end.x - s->start.x, s->end.y - s->start.y, s->end.z - s->start.z};
    float uu, vv, det;
    if (!ray_triangle_hit(s->start, dir, tri[0], tri[1], tri[2], t, &uu, &vv, &det)) return false;
    *u = uu / det;
    *v = vv / det;
    return true;
}
