#include <algorithm>
#include <cstring>

#include "platform/gfx/Device.h"
#include "platform/image/Image.h"

namespace plat {

namespace {

// Copies level data of `src` (packed rows) into a locked level.
void copy_rows(const gfx::LockedRect& lr, const std::vector<uint8_t>& src, uint32_t pitch, uint32_t rows) {
    uint32_t n = std::min<uint32_t>(pitch, uint32_t(std::max(lr.pitch, 0)));
    for (uint32_t y = 0; y < rows; ++y)
        std::memcpy(static_cast<uint8_t*>(lr.bits) + size_t(y) * lr.pitch, src.data() + size_t(y) * pitch, n);
}

}  // namespace

gfx::Result create_texture_from_image(gfx::Device* device, DecodedImage& image, gfx::Texture** out) {
    *out = nullptr;
    if (!device || image.surfaces.empty()) return gfx::ERR_INVALID_CALL;
    build_mip_chain(&image);
    gfx::Texture* t = nullptr;
    gfx::Result r = device->create_texture(image.width, image.height, image.levels, 0, image.format,
                                           gfx::POOL_MANAGED, &t);
    if (gfx::failed(r)) return r;
    for (uint32_t level = 0; level < image.levels && level < t->get_level_count(); ++level) {
        uint32_t w = std::max(1u, image.width >> level), h = std::max(1u, image.height >> level);
        gfx::LockedRect lr;
        if (gfx::failed(t->lock_rect(level, &lr, nullptr, 0))) continue;
        copy_rows(lr, image.surface(0, level), level_pitch(image.format, w), level_rows(image.format, h));
        t->unlock_rect(level);
    }
    *out = t;
    return gfx::OK;
}

gfx::Result create_cube_texture_from_image(gfx::Device* device, DecodedImage& image, gfx::CubeTexture** out) {
    *out = nullptr;
    if (!device || image.surfaces.empty()) return gfx::ERR_INVALID_CALL;
    if (!image.cube && image.width != image.height) return gfx::ERR_INVALID_CALL;
    build_mip_chain(&image);
    gfx::CubeTexture* t = nullptr;
    gfx::Result r =
        device->create_cube_texture(image.width, image.levels, 0, image.format, gfx::POOL_MANAGED, &t);
    if (gfx::failed(r)) return r;
    for (uint32_t face = 0; face < 6; ++face)
        for (uint32_t level = 0; level < image.levels && level < t->get_level_count(); ++level) {
            uint32_t e = std::max(1u, image.width >> level);
            gfx::LockedRect lr;
            auto cf = gfx::CubeFace(face);
            if (gfx::failed(t->lock_rect(cf, level, &lr, nullptr, 0))) continue;
            copy_rows(lr, image.surface(image.cube ? face : 0, level), level_pitch(image.format, e),
                      level_rows(image.format, e));
            t->unlock_rect(cf, level);
        }
    *out = t;
    return gfx::OK;
}

}  // namespace plat
