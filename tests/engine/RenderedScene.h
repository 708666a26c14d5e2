// A scene that counts how often a view draws it.
#pragma once
#include "engine/scene/Scene.h"

class RenderedScene : public Scene {
  public:
    void render(View3D* view) override {
        ++renders;
        Scene::render(view);
    }
    int renders = 0;
};
