#include "engine/scene/Scene.h"

#include <cstddef>

#include "engine/mesh/Plane.h"
#include "engine/scene/SceneSector.h"

Scene main_scene;

void Scene::init() {
    deinit();
}

void Scene::deinit() {
    clear();
}

void Scene::clear(const Vector3* min, const Vector3* max) {
    for (int i = 0; i < sector_count; ++i) delete sectors[i];
    delete[] sectors;
    sectors = nullptr;
    sector_count = 0;
    if (min) bounds.min = *min;
    if (max) bounds.max = *max;
}

SceneSector* Scene::add_sector(const Vector3& min, const Vector3& max) {
    SceneSector** grown = new SceneSector*[std::size_t(sector_count) + 1];
    for (int i = 0; i < sector_count; ++i) grown[i] = sectors[i];
    delete[] sectors;
    sectors = grown;
    SceneSector* s = new SceneSector;
    s->bounds.min = min;
    s->bounds.max = max;
    sectors[sector_count++] = s;
    return s;
}

void Scene::render(View3D* view) {
    for (int pass = 1; pass <= 2; ++pass)
        for (int i = 0; i < sector_count; ++i)
            if (Plane* m = sectors[i]->static_mesh) m->render(view, pass);
}

void Scene::collect_render_order(RenderOrder*, View3D*) {}
