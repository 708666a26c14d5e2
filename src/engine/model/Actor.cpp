#include "engine/model/Actor.h"

#include <cmath>

#include "engine/mesh/Plane.h"
#include "engine/scene/SceneSector.h"
#include "engine/view/View3D.h"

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

void Actor::set_sector(SceneSector* s) {
    sector = s;
    scene = s ? s->get_scene() : nullptr;
}

bool Actor::is_ready() const {
    return mesh != nullptr;
}

bool Actor::update_visibility(View3D* view) {
    if (!shown || !view) return false;
    Sphere s;
    get_bounding_sphere(&s, true);
    if (view->test_sphere(s.centre, s.radius) == 0) return false;
    view_distance = view->distance_to(s.centre);
    return true;
}

void Actor::render(View3D* view, int pass) {
    if (mesh && mesh->textures_ready()) mesh->render(view, pass);
}

void Actor::queue_render(RenderOrder* order, View3D* view, int pass) {
    if (mesh && order && mesh->textures_ready()) mesh->add_to_render_order(order, view, pass);
}
