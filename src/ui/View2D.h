// The 2D drawing layer: a 3D view with an orthographic camera in which one
// unit is one pixel of the back buffer, over its own scene. For now it sets
// up its camera, viewport and scene; the quad batches come with its own work.
#pragma once
#include "engine/view/View3D.h"

class Scene;

class View2D : public View3D {
  public:
    View2D() = default;
    ~View2D() { deinit(); }

    int init();
    void deinit();

    Scene* own_scene = nullptr;
};

extern View2D view_2d;
