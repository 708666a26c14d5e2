// A model definition: so far what animation asks of it, the main mesh whose
// frames the bones drive and the map from animation bones to mesh frames.
#pragma once
#include <cstdint>
#include <vector>

class Plane;

class ActorDef {
  public:
    void set_main_mesh(Plane* mesh) { main_mesh = mesh; }
    Plane* get_main_mesh() const { return main_mesh; }
    // Entry i is the frame that animation bone i drives, or -999; empty when
    // bones and frames correspond one to one.
    void set_bone_map(std::vector<int32_t> map) { bone_map = std::move(map); }
    const int32_t* get_bone_map() const { return bone_map.empty() ? nullptr : bone_map.data(); }
    int get_bone_map_size() const { return int(bone_map.size()); }

  private:
    Plane* main_mesh = nullptr;
    std::vector<int32_t> bone_map;
};
