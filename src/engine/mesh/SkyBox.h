// A box drawn around the camera: a closed cube for a cube texture, or up to
// six separate square faces, each with its own material, for flat textures.
#pragma once
#include <cstdint>

#include "engine/mesh/Plane.h"

class SkyBox : public Plane {
  public:
    static constexpr int vertex_kind_cube = 3;
    static constexpr uint32_t white = 0xFFFFFFFFu;

    SkyBox(int kind, int mode) : Plane(kind, mode) {}
    ~SkyBox() override { free_arrays(); }

    void set_cube(bool flag);
    void build(float size, int material, int face_mask);
    bool is_cube() const { return cube != 0; }
    float get_size() const { return size; }

  private:
    void build_cube(float s, int material);
    void build_faces(float s, int material, int face_mask);

    uint8_t cube = 0;
    float size = 0;
};
