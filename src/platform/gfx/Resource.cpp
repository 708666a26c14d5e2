#include "platform/gfx/Resource.h"

#include <algorithm>

namespace gfx {

int format_bytes(Format f) {
    switch (f) {
        case FMT_R8G8B8:
            return 3;
        case FMT_A8R8G8B8:
        case FMT_X8R8G8B8:
        case FMT_X8L8V8U8:
        case FMT_Q8W8V8U8:
        case FMT_V16U16:
        case FMT_W11V11U10:
        case FMT_D32:
        case FMT_D24S8:
        case FMT_D24X8:
        case FMT_D24X4S4:
        case FMT_INDEX32:
            return 4;
        case FMT_R5G6B5:
        case FMT_X1R5G5B5:
        case FMT_A1R5G5B5:
        case FMT_A4R4G4B4:
        case FMT_A8R3G3B2:
        case FMT_X4R4G4B4:
        case FMT_A8P8:
        case FMT_A8L8:
        case FMT_V8U8:
        case FMT_L6V5U5:
        case FMT_D16_LOCKABLE:
        case FMT_D15S1:
        case FMT_D16:
        case FMT_INDEX16:
            return 2;
        case FMT_R3G3B2:
        case FMT_A8:
        case FMT_P8:
        case FMT_L8:
        case FMT_A4L4:
            return 1;
        default:
            return 0;
    }
}

int fvf_texcoord_floats(uint32_t fvf, int set) {
    static const int sizes[4] = {2, 3, 4, 1};
    return sizes[(fvf >> (set * 2 + 16)) & 3];
}

int fvf_stride(uint32_t fvf) {
    int n = 0;
    switch (fvf & FVF_POSITION_MASK) {
        case FVF_XYZ:
            n = 12;
            break;
        case FVF_XYZRHW:
            n = 16;
            break;
        default:
            // XYZB1 .. XYZB5: position and 1 to 5 blend weights.
            if ((fvf & FVF_POSITION_MASK) >= 6) n = 12 + 4 * (((fvf & FVF_POSITION_MASK) - 4) / 2);
            break;
    }
    if (fvf & FVF_NORMAL) n += 12;
    if (fvf & FVF_PSIZE) n += 4;
    if (fvf & FVF_DIFFUSE) n += 4;
    if (fvf & FVF_SPECULAR) n += 4;
    int sets = int((fvf & FVF_TEXCOUNT_MASK) >> FVF_TEXCOUNT_SHIFT);
    for (int i = 0; i < sets && i < 8; ++i) n += 4 * fvf_texcoord_floats(fvf, i);
    return n;
}

uint32_t Resource::release() {
    uint32_t n = --refs;
    if (n == 0) delete this;
    return n;
}

void Image::allocate(uint32_t w, uint32_t h, Format f) {
    width = w;
    height = h;
    format = f;
    int bpp = format_bytes(f);
    if (f == FMT_DXT1 || f == FMT_DXT3 || f == FMT_DXT5) {
        // Block-compressed: the pitch is one row of 4 x 4 blocks.
        uint32_t block = f == FMT_DXT1 ? 8 : 16;
        pitch = std::max(1u, (w + 3) / 4) * block;
        bits.assign(size_t(pitch) * std::max(1u, (h + 3) / 4), 0);
        return;
    }
    pitch = w * uint32_t(bpp ? bpp : 4);
    bits.assign(size_t(pitch) * h, 0);
}

static Result lock_image(Image& img, LockedRect* out, const Rect* rect) {
    if (!out) return ERR_INVALID_CALL;
    uint8_t* p = img.bits.data();
    if (rect) {
        if (rect->left < 0 || rect->top < 0 || rect->right > int32_t(img.width) ||
            rect->bottom > int32_t(img.height) || rect->left >= rect->right || rect->top >= rect->bottom)
            return ERR_INVALID_CALL;
        int bpp = format_bytes(img.format);
        p += size_t(rect->top) * img.pitch + size_t(rect->left) * bpp;
    }
    out->pitch = int32_t(img.pitch);
    out->bits = p;
    return OK;
}

Surface::Surface(uint32_t width, uint32_t height, Format format, uint32_t usage_, Pool pool_)
    : img(&own), usage(usage_), pool(pool_) {
    own.allocate(width, height, format);
}

Surface::Surface(Image* texels, uint32_t usage_, Pool pool_) : img(texels), usage(usage_), pool(pool_) {}

Result Surface::get_desc(SurfaceDesc* out) const {
    if (!out) return ERR_INVALID_CALL;
    out->format = img->format;
    out->type = RTYPE_SURFACE;
    out->usage = usage;
    out->pool = pool;
    out->size = uint32_t(img->bits.size());
    out->width = img->width;
    out->height = img->height;
    return OK;
}

Result Surface::lock_rect(LockedRect* out, const Rect* rect, uint32_t flags) {
    if (locked) return ERR_INVALID_CALL;
    on_lock(flags);
    Result r = lock_image(*img, out, rect);
    if (r == OK) {
        locked = true;
        lock_flags = flags;
    }
    return r;
}

Result Surface::unlock_rect() {
    if (!locked) return ERR_INVALID_CALL;
    locked = false;
    if (!(lock_flags & LOCK_READONLY)) on_unlock();
    return OK;
}

BaseTexture::BaseTexture(ResourceType type_, uint32_t levels_, Format format_, uint32_t usage_, Pool pool_)
    : type(type_), levels(levels_), format(format_), usage(usage_), pool(pool_) {}

uint32_t full_level_count(uint32_t width, uint32_t height) {
    uint32_t n = 1;
    while (width > 1 || height > 1) {
        width = std::max(1u, width / 2);
        height = std::max(1u, height / 2);
        ++n;
    }
    return n;
}

static void level_desc(const Image& img, ResourceType type, uint32_t usage, Pool pool, SurfaceDesc* out) {
    out->format = img.format;
    out->type = type;
    out->usage = usage;
    out->pool = pool;
    out->size = uint32_t(img.bits.size());
    out->width = img.width;
    out->height = img.height;
}

Texture::Texture(uint32_t width, uint32_t height, uint32_t levels_, Format format_, uint32_t usage_,
                 Pool pool_)
    : BaseTexture(RTYPE_TEXTURE, levels_ ? levels_ : full_level_count(width, height), format_, usage_,
                  pool_) {
    images.resize(levels);
    for (uint32_t i = 0; i < levels; ++i) {
        images[i].allocate(width, height, format);
        width = std::max(1u, width / 2);
        height = std::max(1u, height / 2);
    }
    locked.assign(levels, 0);
    lock_flags.assign(levels, 0);
}

namespace {
class LevelSurface : public Surface {
  public:
    LevelSurface(Texture* t, uint32_t level)
        : Surface(&t->level_image(level), t->get_usage(), t->get_pool()), tex(t) {
        tex->add_ref();
    }
    ~LevelSurface() override { tex->release(); }

  protected:
    void on_unlock() override { tex->touch(); }

  private:
    Texture* tex;
};
}  // namespace

Result Texture::get_surface_level(uint32_t level, Surface** out) {
    if (level >= levels || !out) return ERR_INVALID_CALL;
    before_texel_access();
    *out = new LevelSurface(this, level);
    return OK;
}

Result Texture::get_level_desc(uint32_t level, SurfaceDesc* out) const {
    if (level >= levels || !out) return ERR_INVALID_CALL;
    level_desc(images[level], RTYPE_SURFACE, usage, pool, out);
    return OK;
}

Result Texture::lock_rect(uint32_t level, LockedRect* out, const Rect* rect, uint32_t flags) {
    if (level >= levels || locked[level]) return ERR_INVALID_CALL;
    before_texel_access();
    Result r = lock_image(images[level], out, rect);
    if (r == OK) {
        locked[level] = 1;
        lock_flags[level] = flags;
    }
    return r;
}

Result Texture::unlock_rect(uint32_t level) {
    if (level >= levels || !locked[level]) return ERR_INVALID_CALL;
    locked[level] = 0;
    if (!(lock_flags[level] & LOCK_READONLY)) ++gen;
    return OK;
}

CubeTexture::CubeTexture(uint32_t edge, uint32_t levels_, Format format_, uint32_t usage_, Pool pool_)
    : BaseTexture(RTYPE_CUBETEXTURE, levels_ ? levels_ : full_level_count(edge, edge), format_, usage_,
                  pool_) {
    images.resize(6 * levels);
    for (uint32_t f = 0; f < 6; ++f) {
        uint32_t e = edge;
        for (uint32_t i = 0; i < levels; ++i) {
            images[f * levels + i].allocate(e, e, format);
            e = std::max(1u, e / 2);
        }
    }
    locked.assign(6 * levels, 0);
    lock_flags.assign(6 * levels, 0);
}

Result CubeTexture::get_level_desc(uint32_t level, SurfaceDesc* out) const {
    if (level >= levels || !out) return ERR_INVALID_CALL;
    level_desc(images[level], RTYPE_SURFACE, usage, pool, out);
    return OK;
}

Result CubeTexture::lock_rect(CubeFace face, uint32_t level, LockedRect* out, const Rect* rect,
                              uint32_t flags) {
    if (face > CUBE_NEGATIVE_Z || level >= levels) return ERR_INVALID_CALL;
    uint32_t i = face * levels + level;
    if (locked[i]) return ERR_INVALID_CALL;
    Result r = lock_image(images[i], out, rect);
    if (r == OK) {
        locked[i] = 1;
        lock_flags[i] = flags;
    }
    return r;
}

Result CubeTexture::unlock_rect(CubeFace face, uint32_t level) {
    if (face > CUBE_NEGATIVE_Z || level >= levels) return ERR_INVALID_CALL;
    uint32_t i = face * levels + level;
    if (!locked[i]) return ERR_INVALID_CALL;
    locked[i] = 0;
    if (!(lock_flags[i] & LOCK_READONLY)) ++gen;
    return OK;
}

Buffer::Buffer(uint32_t length, uint32_t usage_, Pool pool_) : data(length), usage(usage_), pool(pool_) {}

Result Buffer::lock(uint32_t offset, uint32_t size, uint8_t** out, uint32_t flags) {
    if (!locked) {
        Result asked = on_lock(offset, size, flags);
        if (failed(asked)) return asked;
    }
    if (!out || locked) return ERR_INVALID_CALL;
    if (size == 0 && offset == 0) size = uint32_t(data.size());
    if (uint64_t(offset) + size > data.size()) return ERR_INVALID_CALL;
    *out = data.data() + offset;
    locked = true;
    lock_offset = offset;
    lock_size = size ? size : uint32_t(data.size()) - offset;
    lock_flags = flags;
    return OK;
}

Result Buffer::unlock() {
    if (!locked) return ERR_INVALID_CALL;
    locked = false;
    on_unlock(lock_offset, lock_size, lock_flags);
    return OK;
}

}  // namespace gfx
