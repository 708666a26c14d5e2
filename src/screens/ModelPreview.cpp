#include "screens/ModelPreview.h"

#include <algorithm>
#include <cmath>
#include <new>

#include "core/memory/Err.h"
#include "engine/device/Light.h"
#include "engine/display/VgaBuf.h"
#include "engine/mesh/Material.h"
#include "engine/mesh/Plane.h"
#include "engine/model/Actor.h"
#include "engine/model/ActorDef.h"
#include "engine/model/ActorList.h"
#include "engine/model/AnimDef.h"
#include "engine/scene/Scene.h"
#include "engine/view/View3D.h"

namespace {

constexpr uint32_t white_argb = 0xFFFFFFFF;
constexpr float quarter_pi = 0.7853982f;
constexpr float fit_step = 5.0f;

Color colour_of(uint32_t argb) {
    return Color{uint8_t(argb >> 16), uint8_t(argb >> 8), uint8_t(argb), uint8_t(argb >> 24)};
}

}  // namespace

ModelPreview::~ModelPreview() {
    // The device may be gone at exit; only the objects go.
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
        view->set_clear(0, 1, Color{0, 0, 0, 255});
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
        for (int n = actors->size(); n >= 1; --n)
            if (Actor* a = actors->get(n); a && scene) scene->remove_actor(a);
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
    left = x1, top = y1, right = x2, bottom = y2;
    if (!view) return;
    view->set_viewport(&target_buf, &depth_buf, x1, y1, x2, y2);
    view->set_near_far(near_distance, far_distance, far_distance);
    view->set_scene(scene);
}

bool ModelPreview::inside(int x, int y) const {
    return x > left && x < right && y > top && y < bottom;
}

void ModelPreview::clear_scene(bool with_bounds) {
    if (scene) clear_scene(*scene, with_bounds);
}

void ModelPreview::clear_scene(Scene& scene, bool with_bounds) {
    if (!with_bounds) {
        scene.clear();
        return;
    }
    const Vector3 low{-10.0f, -10.0f, -1000.0f}, high{50000.0f, 50000.0f, 3000.0f};
    scene.clear(&low, &high);
}

void ModelPreview::add_lights(uint32_t ambient_argb) {
    if (scene) add_lights(*scene, ambient_argb);
}

void ModelPreview::add_lights(Scene& scene, uint32_t ambient_argb) {
    if (Light* light = scene.add_light()) {
        light->create(Light::DIRECTIONAL);
        light->settings.angle1 = light->settings.angle2 = quarter_pi;
        light->settings.intensity = 1.0f;
        light->settings.colour = colour_of(white_argb);
        light->set_changed();
    }
    add_ambient_light(scene, ambient_argb);
}

void ModelPreview::add_ambient_light(uint32_t argb) {
    if (scene) add_ambient_light(*scene, argb);
}

void ModelPreview::add_ambient_light(Scene& scene, uint32_t argb) {
    Light* light = scene.add_light();
    if (!light) return;
    light->create(Light::AMBIENT);
    light->settings.intensity = 1.0f;
    light->settings.colour = colour_of(argb);
    light->set_changed();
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
    if (a->get_anim()) a->set_action(0, 0);
    scene->add_actor(a);
    a->set_enabled(true);
    return a;
}

void ModelPreview::remove_actor(int32_t number) {
    if (!actors || number < 1 || number > actors->size()) return;
    Actor* a = actors->get(number);
    if (!a) return;
    if (scene) scene->remove_actor(a);
    actors->del(number);
}

Actor* ModelPreview::get_actor(int32_t number) const {
    if (!actors || number < 1 || number > actors->size()) return nullptr;
    return actors->get(number);
}

void ModelPreview::flatten_materials(Actor& a, uint32_t specular_argb, float power) {
    Plane* mesh = a.get_mesh();
    if (!mesh) return;
    for (int i = 0; i < mesh->get_material_count(); ++i) {
        Material* m = mesh->get_material(i);
        m->set_ambient(white_argb);
        m->set_specular(specular_argb, power);
    }
}

float ModelPreview::fit_camera(float start, float h, float ratio, float target_pixels, float nearest) {
    if (!view) return start;
    CameraSetting camera;
    view->get_camera(&camera);
    camera.distance = start;
    view->set_camera(camera);
    for (;;) {
        int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        view->world_to_screen(Vector3{0, 0, -h}, &x1, &y1);
        view->world_to_screen(Vector3{0, 0, h}, &x2, &y2);
        const float d = std::sqrt(float(x2 - x1) * float(x2 - x1) + float(y2 - y1) * float(y2 - y1));
        if (d / target_pixels >= ratio || camera.distance <= nearest) break;
        camera.distance -= fit_step;
        view->set_camera(camera);
    }
    return camera.distance;
}

CameraSetting ModelPreview::get_camera() const {
    CameraSetting camera;
    if (view) view->get_camera(&camera);
    return camera;
}

void ModelPreview::set_camera(const CameraSetting& camera) {
    if (view) view->set_camera(camera);
}

float ModelPreview::drag_angle(int press, int cursor) {
    return std::clamp(float(press - cursor) / 400.0f, -max_drag_angle, max_drag_angle);
}

bool ModelPreview::can_render() const {
    return view && view->can_render();
}

void ModelPreview::render() {
    if (can_render()) view->render();
}
