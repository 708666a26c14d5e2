// A picture on a device texture, kept by the texture cache under a name
// (or none) with a reference count. Kind 1 is a 2D texture, kind 2 a cube.
#pragma once
#include <cstdint>

namespace gfx {
class BaseTexture;
}
struct FileRequest;
class TextureArray;

class Texture {
  public:
    static constexpr int name_size = 32;
    enum : int { kind_2d = 1, kind_cube = 2 };
    // Alpha kinds.
    enum : int { alpha_unknown = -1, alpha_opaque = 0, alpha_blended = 1, alpha_untellable = -2 };

    Texture() = default;
    virtual ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    virtual int get_alpha_kind() { return alpha_kind; }

    void set_base(gfx::BaseTexture* texture, int w, int h, int level_count, int texture_kind);
    void set_name(const char* new_name);
    bool is_ready() const;
    bool is_loading() const;
    void request_load(int priority);
    void release();

    gfx::BaseTexture* base = nullptr;
    int kind = 0;
    int ref_count = 1;
    int age = 0;
    TextureArray* owner = nullptr;
    char name[name_size + 1] = {};
    int width = 0, height = 0, levels = 0;
    int alpha_kind = alpha_unknown;
    FileRequest* load_request = nullptr;
    int load_priority = 0;
};
