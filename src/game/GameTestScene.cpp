// The development test scene of view mode 2, and the clearing of the 3D
// scene's actors.
#include <cstdio>

#include "core/memory/File.h"
#include "engine/device/Light.h"
#include "engine/mesh/Material.h"
#include "engine/mesh/Plane.h"
#include "engine/mesh/SkyBox.h"
#include "engine/model/Actor.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneSector.h"
#include "engine/texture/Texture.h"
#include "engine/texture/TextureArray.h"
#include "engine/view/View3D.h"
#include "game/Game.h"
#include "system/Sys.h"

namespace {

constexpr float sky_size = 500.0f;
constexpr float quad_x = 100.0f;

struct QuadVertex {
    float x, y, z;
    uint32_t colour;  // blue, green, red, alpha in memory
    float u, v;
};
static_assert(sizeof(QuadVertex) == 24);

Texture* texture(const char* name) {
    return texture_array.get_texture(name, Texture::kind_2d);
}

void add_light(int kind, Vector3 at) {
    Light* light = main_scene.add_light();
    light->create(kind);
    light->settings.position = at;
    light->settings.colour = Color{255, 255, 255, 255};
    light->settings.range = 5000;
    light->settings.intensity = 1;
    light->settings.enabled = 1;
    light->set_changed();
    light->update();
}

// Six faces "SKY11" to "SKY16" around the camera.
SkyBox* make_sky_box() {
    auto* sky = new SkyBox(3, 0);
    sky->set_cube(false);
    sky->add_materials(6);
    for (int face = 0; face < 6; ++face) {
        char name[8];
        std::snprintf(name, sizeof name, "SKY1%d", face + 1);
        Material* m = sky->get_material(face);
        m->render_mode = 5;  // unlit
        m->set_texture(0, texture(name));
    }
    sky->build(sky_size, 0, 0x3F);
    return sky;
}

// A quad 40 units square, its corners red, green, blue and white, 100 units
// beyond the origin and to the right of the table, textured "TEST" over
// "TRANS1".
Plane* make_quad() {
    auto* quad = new Plane(4, 0);
    quad->add_materials(1);
    Material* m = quad->get_material(0);
    m->render_mode = 5;
    m->set_texture(0, texture("TEST"));
    m->set_texture(1, texture("TRANS1"));
    const int first = quad->add_vertices(4);
    auto* v = static_cast<QuadVertex*>(quad->get_vertices()) + first;
    v[0] = {quad_x - 20, 100, 20, 0xFFFF0000u, 0, 0};
    v[1] = {quad_x + 20, 100, 20, 0xFF00FF00u, 1, 0};
    v[2] = {quad_x - 20, 100, -20, 0xFF0000FFu, 0, 1};
    v[3] = {quad_x + 20, 100, -20, 0xFFFFFFFFu, 1, 1};
    const int t = quad->add_triangles(2);
    quad->set_triangle(t, 0, first, first + 2, first + 1);
    quad->set_triangle(t + 1, 0, first + 2, first + 3, first + 1);
    quad->set_changed(0xFFFFFFFFu);
    return quad;
}

}  // namespace

void Game::free_scene_actors() {
    for (int n = main_scene.get_sector_count(); n >= 1; --n) {
        SceneSector* sector = main_scene.get_sector(n);
        while (Actor* actor = sector->get_last_actor()) {
            sector->remove_actor(actor);
            delete actor;
        }
    }
}

void Game::load_test_scene() {
    if (sys.view_mode != 2) return;
    const Vector3 low{-1000, -1000, -1000}, high{1000, 1000, 1000};
    main_scene.clear(&low, &high);
    add_light(Light::DIRECTIONAL, Vector3{0, 0, 0});
    add_light(Light::POINT, Vector3{800, 300, 100});
    add_light(Light::AMBIENT, Vector3{0, 0, 0});

    // From 200 units before the origin, looking along +y at the table and
    // the quad behind it.
    CameraSetting camera;
    camera.heading = 1.5707964f;
    camera.distance = 200;
    main_view.set_camera(camera);

    main_scene.set_sky_box(make_sky_box());
    main_scene.add_sector()->set_plane(make_quad());

    auto* table = new Plane(1, 1);
    File file;
    file.open("ITEM\\TABLE-026.SMO");
    table->read_plain(&file);
    main_scene.add_sector()->set_plane(table);
}
