// What the base view's tests and benchmark stand on: a flat square model on
// the ground plane (z = 0) around its origin, of one vertex colour, hit and
// drawn from both sides, with its bounding sphere; and a view over a scene
// whose rooms all stand in one sector.
#pragma once
#include <cstdint>
#include <cstring>

#include "city/City.h"
#include "city/CityArray.h"
#include "engine/mesh/Plane.h"
#include "engine/model/ActorDef.h"
#include "engine/view/View3D.h"
#include "view/BaseView.h"
#include "view/city/CityView.h"

namespace viewtest {

class SceneView : public BaseView {
  public:
    Scene* get_scene() override { return scene; }
    Floor* get_floor() const override { return nullptr; }
    SceneSector* get_room_sector(int16_t) override { return sector; }
    Scene* scene = nullptr;
    SceneSector* sector = nullptr;
};

inline ActorDef* ground_square(float half, uint32_t argb = 0xFFFFFFFFu, int frames = 1) {
    auto* mesh = new Plane(1, 0);
    mesh->create(0, 0, 0, frames);
    mesh->add_materials(1);
    const int v = mesh->add_vertices(4);
    int stride = 0;
    auto* bytes = static_cast<uint8_t*>(mesh->get_vertices(&stride));
    const float corners[4][3] = {{-half, -half, 0}, {half, -half, 0}, {half, half, 0}, {-half, half, 0}};
    for (int i = 0; i < 4; ++i) {
        uint8_t* p = bytes + size_t(v + i) * size_t(stride);
        std::memset(p, 0, size_t(stride));
        std::memcpy(p, corners[i], sizeof corners[i]);
        const float normal[3] = {0, 0, 1};
        std::memcpy(p + 12, normal, sizeof normal);
        std::memcpy(p + 24, &argb, 4);
    }
    const int triangles[4][3] = {{0, 1, 2}, {0, 2, 3}, {0, 2, 1}, {0, 3, 2}};
    const int t = mesh->add_triangles(4);
    for (int i = 0; i < 4; ++i)
        mesh->set_triangle(t + i, 0, v + triangles[i][0], v + triangles[i][1], v + triangles[i][2]);
    auto* def = new ActorDef();
    const float bounds[4] = {0, 0, 0, half * 1.5f};
    def->create_from_plane(mesh, bounds);
    return def;
}

// No city shown, every city's scene gone with its actors, then the tag
// list emptied.
inline void release_city_actors() {
    city_view.set_city(0);
    for (int id = 1; id <= city_array.size(); ++id)
        if (City* c = city_array.get(id)) c->destroy_scene();
    BaseView::actor_list.deinit();
}

// Readies the view for a width x height screen, its camera orbiting the
// target at the distance, heading and pitch (radians).
inline void aim_view(View3D& view, int width, int height, const Vector3& target, float distance,
                     float heading, float pitch) {
    view.init();
    view.width = width;
    view.height = height;
    view.x2 = width - 1;
    view.y2 = height - 1;
    CameraSetting c;
    c.target = target;
    c.heading = heading;
    c.pitch = pitch;
    c.distance = distance;
    view.set_camera(c);
    view.update_matrices();
}

}  // namespace viewtest
