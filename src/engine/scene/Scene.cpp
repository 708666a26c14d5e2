#include "engine/scene/Scene.h"

Scene main_scene;

void Scene::init() {
    deinit();
}

void Scene::deinit() {
    clear();
}

void Scene::clear(const Vector3* min, const Vector3* max) {
    if (min) bounds.min = *min;
    if (max) bounds.max = *max;
}

void Scene::render(View3D*) {}

void Scene::collect_render_order(RenderOrder*, View3D*) {}
