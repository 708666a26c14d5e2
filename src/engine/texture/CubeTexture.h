// A cube device texture in the cache.
#pragma once
#include "engine/texture/Texture.h"

namespace gfx {
class CubeTexture;
}

class CubeTexture : public Texture {
  public:
    CubeTexture() { kind = kind_cube; }
    ~CubeTexture() override;

    void create(int size, int level_count);
    void read_desc(gfx::CubeTexture* device_texture, int texture_kind);
    int get_alpha_kind() override {
        alpha_kind = alpha_opaque;
        return alpha_kind;
    }

    gfx::CubeTexture* cube = nullptr;
};
