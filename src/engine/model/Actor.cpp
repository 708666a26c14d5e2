#include "engine/model/Actor.h"

#include <cmath>

void Actor::get_bounding_sphere(Sphere* out, bool with_attachment) const {
    *out = bounds;
    if (!with_attachment || !attachment || attachment == this) return;
    Sphere other;
    attachment->get_bounding_sphere(&other, false);
    Vector3 d;
    vec3_subtract(&d, &other.centre, &out->centre);
    float distance = vec3_length(&d);
    if (distance + other.radius <= out->radius) return;
    if (distance + out->radius <= other.radius) {
        *out = other;
        return;
    }
    float radius = (distance + out->radius + other.radius) * 0.5f;
    vec3_scale_by(&d, (radius - out->radius) / distance);
    vec3_add_to(&out->centre, &d);
    out->radius = radius;
}
