// What the city's GL pixel tests share: an 800 x 600 window on the real GL
// device, its back buffer read back, the main view aimed at the origin and
// a scene lit by white ambient light with one sector around the origin.
#pragma once
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "engine/device/DeviceManager.h"
#include "engine/device/Light.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneSector.h"
#include "engine/scene/TransformNode.h"
#include "engine/view/View3D.h"
#include "gfx/GlFixture.h"
#include "platform/gfx/GlDevice.h"
#include "platform/window/Window.h"
#include "system/SysGx.h"

namespace city_gl {

constexpr int width = 800, height = 600;

class WindowedSys : public SysGx {
  public:
    int create_window() override { return open_window("ZM", "Zelmora", width, height); }
};

// The video, the GL device and the system's window.
inline void start(WindowedSys& sys) {
    ASSERT_TRUE(plat::init_video());
    device_manager.set_direct3d_factory(gfx::create_gl_direct3d);
    device_manager.set_mode_dialog(nullptr);
    device_manager.set_display_mode_setter(nullptr);
    ASSERT_EQ(sys.init(nullptr), 1);
    gfxtest::pin_loaded_libraries();
}

inline std::vector<uint32_t> back_buffer() {
    gfx::Surface* bb = device_manager.get_back_buffer();
    gfx::LockedRect lr;
    EXPECT_EQ(bb->lock_rect(&lr, nullptr, gfx::LOCK_READONLY), gfx::OK);
    std::vector<uint32_t> px(size_t(width) * height);
    for (int y = 0; y < height; ++y)
        std::memcpy(&px[size_t(y) * width], static_cast<uint8_t*>(lr.bits) + y * lr.pitch, width * 4);
    bb->unlock_rect();
    return px;
}

// The main view looking at the origin from `distance`; `facing` turns a
// model's x across the screen, its -y towards the camera and its z up.
struct Camera {
    Vector3 right, up, ahead;
    Matrix facing;
};

inline Camera aim_main_view(float distance) {
    CameraSetting setting;
    setting.target = Vector3{0, 0, 0};
    setting.distance = distance;
    main_view.set_camera(setting);
    main_view.update_matrices();
    const Matrix* cm = main_view.get_camera_node()->get_world_matrix();
    Camera c;
    c.right = Vector3{cm->_11, cm->_12, cm->_13};
    c.up = Vector3{-cm->_21, -cm->_22, -cm->_23};
    c.ahead = Vector3{cm->_31, cm->_32, cm->_33};
    matrix_identity(&c.facing);
    const Vector3 rows[3] = {c.right, c.ahead, c.up};
    for (int r = 0; r < 3; ++r) {
        c.facing.m[r][0] = rows[r].x;
        c.facing.m[r][1] = rows[r].y;
        c.facing.m[r][2] = rows[r].z;
    }
    return c;
}

class LitScene {
  public:
    LitScene() {
        scene.init();
        Light* sky = scene.add_light();
        sky->create(Light::AMBIENT);
        sky->settings.colour.set(255, 255, 255, 255);
        sky->settings.enabled = 1;
        sky->update();
        sector = scene.add_sector();
        BoundBox box;
        box.min = Vector3{-2000, -2000, -2000};
        box.max = Vector3{2000, 2000, 2000};
        sector->init(box);
    }
    ~LitScene() { scene.deinit(); }
    LitScene(const LitScene&) = delete;
    LitScene& operator=(const LitScene&) = delete;

    Scene scene;
    SceneSector* sector = nullptr;
};

}  // namespace city_gl
