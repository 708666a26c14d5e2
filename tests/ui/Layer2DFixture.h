// A 2D layer on the recording device over a 640 x 480 back buffer, with the
// texture cache and a scratch folder; helpers read back the quad mesh.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/RecordingManager.h"
#include "support/ScratchFolder.h"
#include "engine/display/Vga.h"
#include "engine/display/VgaBuf.h"
#include "engine/mesh/Plane.h"
#include "engine/texture/Texture2D.h"
#include "engine/texture/TextureArray.h"
#include "platform/system/Clock.h"
#include "shell/window/DisplayMode.h"
#include "shell/window/Settings.h"
#include "ui/View2D.h"

namespace layertest {

inline uint32_t fake_now = 0;
inline uint32_t fake_clock() {
    return fake_now;
}

class Layer2DTest : public test_support::ManagerTest {
  protected:
    void SetUp() override {
        ManagerTest::SetUp();
        start();
        vga.init(device_manager.get_device());
        target_buf.create(640, 480, 0, 7);
        depth_buf.create(640, 480, 0, 7);
        set_display_mode(0);
        settings.screen_width = 640;
        settings.screen_height = 480;
        texture_array.init();
        ASSERT_EQ(layer.init(), 1);
        plat::set_clock_source(fake_clock);
    }
    void TearDown() override {
        plat::set_clock_source(nullptr);
        layer.deinit();
        texture_array.deinit();
        target_buf.release();
        depth_buf.release();
        vga.deinit();
        set_display_mode(0);
        ManagerTest::TearDown();
    }
    // A ready texture in the cache under a name.
    Texture2D* make_texture(const char* name, int w, int h) {
        Texture2D* t = texture_array.new_texture_2d();
        t->create(w, h, 1, 7);
        t->set_name(name);
        return t;
    }
    Plane& mesh() { return *layer.get_mesh(); }
    const Vertex2D* vertex(int i) { return static_cast<const Vertex2D*>(mesh().get_vertices()) + i; }
    const Material* material_of_primitive(int p) {
        return mesh().get_material(mesh().get_primitive_materials()[p]);
    }

    View2D layer;
};

}  // namespace layertest
