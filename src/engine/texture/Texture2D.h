// A 2D device texture in the cache.
#pragma once
#include "engine/texture/Texture.h"

namespace gfx {
class Texture;
}

class Texture2D : public Texture {
  public:
    Texture2D() { kind = kind_2d; }
    ~Texture2D() override;

    // An empty managed texture of a pixel kind (2, 3, 5, 7, 8 or 11).
    void create(int w, int h, int level_count, int pixel_kind);
    // Holds a device texture made by the caller (who keeps its own reference).
    void read_desc(gfx::Texture* device_texture, int texture_kind);
    // The stored kind, or a scan of the top level's alpha when still unknown.
    int get_alpha_kind() override;

    gfx::Texture* texture = nullptr;

  private:
    int scan_alpha();
};
