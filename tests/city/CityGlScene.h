// The city's pixel tests on the real GL device: an 800 x 600 window, one
// model placed upright in front of the main view's camera under a white
// ambient light, and the back buffer read back.
#pragma once
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "engine/WhiteLight.h"
#include "engine/device/DeviceManager.h"
#include "engine/device/Light.h"
#include "engine/model/Actor.h"
#include "engine/model/ActorList.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneSector.h"
#include "engine/scene/TransformNode.h"
#include "engine/view/View3D.h"
#include "gfx/GlFixture.h"
#include "platform/gfx/GlDevice.h"
#include "platform/window/Window.h"
#include "system/SysGx.h"

namespace citygl {

constexpr int width = 800, height = 600;

class WindowedSys : public SysGx {
  public:
    int create_window() override { return open_window("ZM", "Zelmora", width, height); }
};

// The GL device in the window of `sys`; false when it cannot start.
inline bool open_device(WindowedSys& sys) {
    if (!plat::init_video()) return false;
    device_manager.set_direct3d_factory(gfx::create_gl_direct3d);
    device_manager.set_mode_dialog(nullptr);
    device_manager.set_display_mode_setter(nullptr);
    if (sys.init(nullptr) != 1) return false;
    gfxtest::pin_loaded_libraries();
    return true;
}

inline std::vector<uint32_t> back_buffer() {
    gfx::Surface* bb = device_manager.get_back_buffer();
    gfx::LockedRect lr;
    EXPECT_EQ(bb->lock_rect(&lr, nullptr, gfx::LOCK_READONLY), gfx::OK);
    std::vector<uint32_t> px(size_t(width) * height);
    for (int y = 0; y < height; ++y)
        std::memcpy(&px[size_t(y) * width], static_cast<uint8_t*>(lr.bits) + y * lr.pitch, size_t(width) * 4);
    bb->unlock_rect();
    return px;
}

// A model whose x runs across, z up and whose front faces -y, turned to face
// the camera with its model point `centre` (x, z) on the camera's target.
class UprightModel {
  public:
    // The actor is made in `list` when one is given (a view's list whose
    // owners find their actors by number), else in a list of its own.
    UprightModel(ActorDef* model, float distance, float centre_x, float centre_z, ActorList* list = nullptr)
        : centre_x(centre_x), centre_z(centre_z) {
        if (list) actors = list;
        CameraSetting camera;
        camera.target = Vector3{0, 0, 0};
        camera.distance = distance;
        main_view.set_camera(camera);
        main_view.update_matrices();
        const Matrix* cm = main_view.get_camera_node()->get_world_matrix();
        right = Vector3{cm->_11, cm->_12, cm->_13};
        up = Vector3{-cm->_21, -cm->_22, -cm->_23};
        const Vector3 ahead{cm->_31, cm->_32, cm->_33};
        Matrix facing;
        matrix_identity(&facing);
        const Vector3 rows[3] = {right, ahead, up};
        for (int r = 0; r < 3; ++r) {
            facing.m[r][0] = rows[r].x;
            facing.m[r][1] = rows[r].y;
            facing.m[r][2] = rows[r].z;
        }
        scene.init();
        enginegl::make_white_ambient(scene.add_light());
        sector = scene.add_sector();
        BoundBox box;
        box.min = Vector3{-2000, -2000, -2000};
        box.max = Vector3{2000, 2000, 2000};
        sector->init(box);
        actor_number = actors->add(model, true);
        actor = actors->get(actor_number);
        actor->set_owner(28, nullptr);
        actor->set_matrix(facing);
        const Vector3 origin = to_world(0, 0);
        actor->set_position_xyz(origin.x, origin.y, origin.z);
        sector->add_actor(actor);
        main_view.set_scene(&scene);
        main_view.enable_render_order(1);
        main_view.set_clear(1, 1, Color().set(0, 0, 0, 255));
    }
    ~UprightModel() {
        main_view.set_scene(nullptr);
        main_view.enable_render_order(0);
        sector->remove_actor(actor);
        if (actors == &own_actors)
            own_actors.deinit();
        else
            actors->del(actor_number);
        scene.deinit();
    }
    UprightModel(const UprightModel&) = delete;
    UprightModel& operator=(const UprightModel&) = delete;

    Vector3 to_world(float x, float z) const {
        const float dx = x - centre_x, dz = z - centre_z;
        return Vector3{dx * right.x + dz * up.x, dx * right.y + dz * up.y, dx * right.z + dz * up.z};
    }
    int get_actor_number() const { return actor_number; }
    // Renders a few frames and keeps the last one's pixels.
    void render(SysGx& sys) {
        for (int frame = 0; frame < 3; ++frame) {
            ASSERT_TRUE(main_view.can_render());
            main_view.update_render_order();
            ASSERT_EQ(main_view.render(), gfx::OK);
            pixels = back_buffer();
            sys.present();
        }
    }
    // The pixel under model point (x, z) of the last render.
    uint32_t sample(float x, float z) const {
        int sx = 0, sy = 0;
        EXPECT_TRUE(main_view.world_to_screen(to_world(x, z), &sx, &sy));
        if (sx < 0 || sy < 0 || sx >= width || sy >= height) return 0;
        return pixels[size_t(sy) * width + size_t(sx)];
    }

    std::vector<uint32_t> pixels;

  private:
    float centre_x, centre_z;
    Vector3 right, up;
    Scene scene;
    SceneSector* sector = nullptr;
    ActorList own_actors;
    ActorList* actors = &own_actors;
    int actor_number = 0;
    Actor* actor = nullptr;
};

}  // namespace citygl
