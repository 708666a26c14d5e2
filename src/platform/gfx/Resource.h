// Reference-counted device objects: surfaces, textures, vertex and index
// buffers. Their memory lives on the CPU side; a back end that keeps a copy
// elsewhere (GL buffers and textures) hears of every unlock.
#pragma once
#include <cstdint>
#include <vector>

#include "platform/gfx/Types.h"

namespace gfx {

class Resource {
  public:
    virtual ~Resource() = default;
    uint32_t add_ref() { return ++refs; }
    // Drops one reference; the object deletes itself at 0.
    uint32_t release();
    uint32_t ref_count() const { return refs; }

  private:
    uint32_t refs = 1;
};

// One rectangle of texels in memory, rows top to bottom.
struct Image {
    uint32_t width = 0;
    uint32_t height = 0;
    Format format = FMT_UNKNOWN;
    uint32_t pitch = 0;
    std::vector<uint8_t> bits;
    void allocate(uint32_t w, uint32_t h, Format f);
};

class Surface : public Resource {
  public:
    Surface(uint32_t width, uint32_t height, Format format, uint32_t usage, Pool pool);
    Result get_desc(SurfaceDesc* out) const;
    Result lock_rect(LockedRect* out, const Rect* rect, uint32_t flags);
    Result unlock_rect();
    bool is_locked() const { return locked; }
    Image& image() { return *img; }
    const Image& image() const { return *img; }

  protected:
    // A surface over another object's texels (a texture level).
    Surface(Image* texels, uint32_t usage, Pool pool);
    // Called before the lock hands out the memory and after the unlock.
    virtual void on_lock(uint32_t /*flags*/) {}
    virtual void on_unlock() {}

  private:
    Image own;
    Image* img;
    uint32_t usage;
    Pool pool;
    bool locked = false;
    uint32_t lock_flags = 0;
};

class BaseTexture : public Resource {
  public:
    BaseTexture(ResourceType type, uint32_t levels, Format format, uint32_t usage, Pool pool);
    ResourceType get_type() const { return type; }
    uint32_t get_level_count() const { return levels; }
    Format get_format() const { return format; }
    uint32_t get_usage() const { return usage; }
    Pool get_pool() const { return pool; }

  protected:
    ResourceType type;
    uint32_t levels;
    Format format;
    uint32_t usage;
    Pool pool;
};

// Number of levels of a full chain down to 1 x 1.
uint32_t full_level_count(uint32_t width, uint32_t height);

class Texture : public BaseTexture {
  public:
    Texture(uint32_t width, uint32_t height, uint32_t levels, Format format, uint32_t usage, Pool pool);
    Result get_level_desc(uint32_t level, SurfaceDesc* out) const;
    Result lock_rect(uint32_t level, LockedRect* out, const Rect* rect, uint32_t flags);
    Result unlock_rect(uint32_t level);
    Image& level_image(uint32_t level) {
        before_texel_access();
        return images[level];
    }
    // A surface over one level; it holds a reference to the texture.
    Result get_surface_level(uint32_t level, Surface** out);
    // Bumped on every unlock that changes texels; back ends upload when it moves.
    uint32_t generation() const { return gen; }
    void touch() { ++gen; }

  protected:
    // Called before a level's texels are handed out (a lock, a surface over
    // the level): a back end that let its copy of them go brings it back.
    virtual void before_texel_access() {}

  private:
    std::vector<Image> images;
    std::vector<uint8_t> locked;
    std::vector<uint32_t> lock_flags;
    uint32_t gen = 1;
};

class CubeTexture : public BaseTexture {
  public:
    CubeTexture(uint32_t edge, uint32_t levels, Format format, uint32_t usage, Pool pool);
    Result get_level_desc(uint32_t level, SurfaceDesc* out) const;
    Result lock_rect(CubeFace face, uint32_t level, LockedRect* out, const Rect* rect, uint32_t flags);
    Result unlock_rect(CubeFace face, uint32_t level);
    Image& face_image(CubeFace face, uint32_t level) { return images[face * levels + level]; }
    uint32_t generation() const { return gen; }

  private:
    std::vector<Image> images;
    std::vector<uint8_t> locked;
    std::vector<uint32_t> lock_flags;
    uint32_t gen = 1;
};

// The bytes of a vertex or index buffer, locked a range at a time.
class Buffer : public Resource {
  public:
    Result lock(uint32_t offset, uint32_t size, uint8_t** out, uint32_t flags);
    Result unlock();
    uint32_t get_length() const { return uint32_t(data.size()); }
    uint32_t get_usage() const { return usage; }
    Pool get_pool() const { return pool; }
    const uint8_t* bytes() const { return data.data(); }

  protected:
    Buffer(uint32_t length, uint32_t usage, Pool pool);
    // Asked before a lock is granted; a failure refuses it.
    virtual Result on_lock(uint32_t /*offset*/, uint32_t /*size*/, uint32_t /*flags*/) { return OK; }
    // The range just written (offset, size) and the flags of its lock.
    virtual void on_unlock(uint32_t /*offset*/, uint32_t /*size*/, uint32_t /*flags*/) {}

  private:
    std::vector<uint8_t> data;
    uint32_t usage;
    Pool pool;
    bool locked = false;
    uint32_t lock_offset = 0, lock_size = 0, lock_flags = 0;
};

class VertexBuffer : public Buffer {
  public:
    VertexBuffer(uint32_t length, uint32_t usage, uint32_t fvf_, Pool pool)
        : Buffer(length, usage, pool), fvf(fvf_) {}
    uint32_t get_fvf() const { return fvf; }

  private:
    uint32_t fvf;
};

class IndexBuffer : public Buffer {
  public:
    IndexBuffer(uint32_t length, uint32_t usage, Format format_, Pool pool)
        : Buffer(length, usage, pool), format(format_) {}
    Format get_format() const { return format; }

  private:
    Format format;
};

// Release when not null and clear the pointer.
template <class T>
void safe_release(T*& p) {
    if (p) {
        p->release();
        p = nullptr;
    }
}

}  // namespace gfx
