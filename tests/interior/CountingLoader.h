// A model loader for the interior tables' tests: makes loaded one-mesh
// models without reading their files and counts what it was asked.
#pragma once
#include <string>
#include <vector>

#include "engine/mesh/Plane.h"
#include "engine/model/ActorDef.h"
#include "game/characters/ModelRes.h"

namespace interior_test {

class CountingLoader : public ModelLoader {
  public:
    ActorDef* load_animated(const char* folder, const char* name, int anim_set) override {
        loads.push_back(std::string(folder) + name + ".AM1 " + std::to_string(anim_set));
        return make();
    }
    ActorDef* load_static(const char* folder, const char* name) override {
        loads.push_back(std::string(folder) + name + ".SMO");
        return make();
    }
    void free_model(ActorDef* model) override {
        ++freed;
        delete model;
    }
    std::vector<std::string> loads;
    int freed = 0;

  private:
    static ActorDef* make() {
        auto* def = new ActorDef;
        const float bounds[4] = {0, 0, 0, 1};
        def->create_from_plane(new Plane(1, 0), bounds);
        return def;
    }
};

}  // namespace interior_test
