#include "ui/View2D.h"

#include "engine/display/VgaBuf.h"
#include "engine/scene/Scene.h"

View2D view_2d;

int View2D::init() {
    View3D::init();
    CameraSetting c;
    c.projection_kind = 1;
    c.heading = 1.5707964f;
    c.pitch = -1.5707964f;
    c.distance = near_distance + 2.0f;
    c.scale = 1.0f;
    set_camera(c);
    set_viewport(&target_buf, &depth_buf, 0, 0, target_buf.get_width() - 1, target_buf.get_height() - 1);
    set_clear(0, 0, clear_colour);
    if (!own_scene) own_scene = new Scene;
    own_scene->init();
    float w = float(target_buf.get_width()), h = float(target_buf.get_height());
    Vector3 lo{-w, -h, 0}, hi{w, h, 16385.0f};
    own_scene->clear(&lo, &hi);
    set_scene(own_scene);
    return 1;
}

void View2D::deinit() {
    delete own_scene;
    own_scene = nullptr;
    set_scene(nullptr);
    View3D::deinit();
}
