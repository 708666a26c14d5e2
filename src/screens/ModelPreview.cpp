// The small 3D preview of models that several screens show: a scene with
// its lights, a view that clears only depth, and an actor list. This is the
// interface the recipe book uses; the shared version replaces it.
#include "screens/ModelPreview.h"

#include <algorithm>
#include <new>

#include "core/memory/Err.h"
#include "engine/device/Light.h"
#include "engine/display/VgaBuf.h"
#include "engine/mesh/Plane.h"
#include "engine/model/Actor.h"
#include "engine/model/ActorDef.h"
#include "engine/model/ActorList.h"
#include "engine/scene/Scene.h"
#include "engine/view/View3D.h"
#include "system/Sys.h"

ModelPreview::~ModelPreview() {
    delete actors;
    delete view;
    delete scene;
}

void ModelPreview::init(float pitch, float distance) {
    if (!scene) {
        scene = new (std::nothrow) Scene;
        if (!scene) err.mem();
        scene->init();
    }
    if (!view) {
        view = new (std::nothrow) View3D;
        if (!view) err.mem();
        view->init();
        view->set_clear(0, 1, Color().set(0, 0, 0, 255));
        view->set_near_far(near_distance, far_distance, far_distance);
        view->set_scene(scene);
        CameraSetting camera;
        camera.pitch = pitch;
        camera.distance = distance;
        view->set_camera(camera);
    }
    if (!actors) {
        actors = new (std::nothrow) ActorList;
        if (!actors) err.mem();
    }
}

void ModelPreview::deinit() {
    if (actors) {
        actors->deinit();
        delete actors;
        actors = nullptr;
    }
    if (view) {
        view->deinit();
        delete view;
        view = nullptr;
    }
    if (scene) {
        scene->deinit();
        delete scene;
        scene = nullptr;
    }
}

void ModelPreview::set_viewport(int x1, int y1, int x2, int y2) {
    vx1 = x1, vy1 = y1, vx2 = x2, vy2 = y2;
    if (!view) return;
    view->set_viewport(&target_buf, &depth_buf, x1, y1, x2, y2);
    view->set_near_far(near_distance, far_distance, far_distance);
    view->set_scene(scene);
}

bool ModelPreview::inside(int x, int y) const {
    return x > vx1 && x < vx2 && y > vy1 && y < vy2;
}

void ModelPreview::clear_scene(bool with_bounds) {
    if (!scene) return;
    if (with_bounds) {
        const Vector3 low{-10, -10, -1000}, high{50000, 50000, 3000};
        scene->clear(&low, &high);
    } else {
        scene->clear();
    }
}

void ModelPreview::add_lights(uint32_t ambient_argb) {
    if (!scene) return;
    Light* sun = scene->add_light();
    sun->create(Light::DIRECTIONAL);
    sun->settings.angle1 = sun->settings.angle2 = 0.7853982f;
    sun->settings.intensity = 1.0f;
    sun->settings.colour.set(255, 255, 255, 255);
    sun->set_changed();
    Light* ambient = scene->add_light();
    ambient->create(Light::AMBIENT);
    ambient->settings.intensity = 1.0f;
    ambient->settings.colour.set(uint8_t(ambient_argb >> 16), uint8_t(ambient_argb >> 8),
                                 uint8_t(ambient_argb), uint8_t(ambient_argb >> 24));
    ambient->set_changed();
}

Actor* ModelPreview::add_actor(ActorDef* model, int owner_kind, void* owner, int32_t* number) {
    if (number) *number = 0;
    if (!model || !actors || !scene) return nullptr;
    const int n = actors->add(model, false);
    Actor* a = actors->get(n);
    if (!a) return nullptr;
    if (number) *number = n;
    a->set_owner(owner_kind, owner);
    flatten_materials(*a);
    if (a->get_anim()) a->set_action(0, sys.now);
    scene->add_actor(a);
    a->set_enabled(true);
    return a;
}

void ModelPreview::remove_actor(int32_t number) {
    Actor* a = get_actor(number);
    if (!a) return;
    if (scene) scene->remove_actor(a);
    actors->del(number);
}

Actor* ModelPreview::get_actor(int32_t number) const {
    return actors && number > 0 ? actors->get(number) : nullptr;
}

void ModelPreview::flatten_materials(Actor& a, uint32_t specular_argb, float power) {
    Plane* mesh = a.get_mesh();
    if (!mesh) return;
    for (int i = 0; i < mesh->get_material_count(); ++i) {
        Material* m = mesh->get_material(i);
        m->set_ambient(0xFFFFFFFF);
        m->set_specular(specular_argb, power);
    }
}

float ModelPreview::fit_camera(float start, float, float, float) {
    return start;
}

CameraSetting ModelPreview::get_camera() const {
    CameraSetting c;
    if (view) view->get_camera(&c);
    return c;
}

void ModelPreview::set_camera(const CameraSetting& c) {
    if (view) view->set_camera(c);
}

float ModelPreview::drag_angle(int press, int cursor) {
    return std::clamp(float(press - cursor) / 400.0f, -2.9670597f, 2.9670597f);
}

bool ModelPreview::can_render() const {
    return view && view->can_render();
}

void ModelPreview::render() {
    if (can_render()) view->render();
}
