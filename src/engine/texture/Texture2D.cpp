#include "engine/texture/Texture2D.h"

#include "core/memory/Err.h"
#include "engine/device/DeviceManager.h"
#include "engine/device/VertexKind.h"
#include "platform/gfx/Device.h"

Texture2D::~Texture2D() {
    gfx::safe_release(texture);
}

void Texture2D::create(int w, int h, int level_count, int pixel_kind) {
    gfx::Device* device = device_manager.get_device();
    gfx::Texture* t = nullptr;
    gfx::Format format = pixel_kind_to_d3d_format(pixel_kind);
    if (!device || w <= 0 || h <= 0 || format == gfx::FMT_UNKNOWN ||
        gfx::failed(device->create_texture(uint32_t(w), uint32_t(h),
                                           uint32_t(level_count < 0 ? 0 : level_count), 0, format,
                                           gfx::POOL_MANAGED, &t)))
        err.run("Cannot create texture");
    gfx::safe_release(texture);
    texture = t;
    set_base(t, w, h, int(t->get_level_count()), kind_2d);
}

void Texture2D::read_desc(gfx::Texture* device_texture, int texture_kind) {
    gfx::SurfaceDesc desc;
    if (!device_texture || gfx::failed(device_texture->get_level_desc(0, &desc)))
        err.run("Cannot read texture surface desc");
    device_texture->add_ref();
    gfx::safe_release(texture);
    texture = device_texture;
    set_base(device_texture, int(desc.width), int(desc.height), int(device_texture->get_level_count()),
             texture_kind);
}

int Texture2D::get_alpha_kind() {
    if (alpha_kind != alpha_unknown || is_loading()) return alpha_kind;
    alpha_kind = is_ready() && texture ? scan_alpha() : alpha_untellable;
    return alpha_kind;
}

namespace {

uint32_t load16(const uint8_t* p) {
    return uint32_t(p[0] | p[1] << 8);
}

// 1 when some pixel lies below the nearly-opaque bound, else 0.
int scan_rows(const uint8_t* bits, int32_t pitch, int w, int h, gfx::Format f) {
    for (int y = 0; y < h; ++y) {
        const uint8_t* row = bits + int64_t(y) * pitch;
        for (int x = 0; x < w; ++x) {
            bool below = false;
            switch (f) {
                case gfx::FMT_A8R8G8B8:
                    below = row[x * 4 + 3] < 0xFC;
                    break;
                case gfx::FMT_A1R5G5B5:
                    below = (load16(row + x * 2) & 0x8000) == 0;
                    break;
                case gfx::FMT_A4R4G4B4:
                    below = load16(row + x * 2) < 0xF000;
                    break;
                case gfx::FMT_A8:
                    below = row[x] < 252;
                    break;
                default:  // A8R3G3B2, A8P8
                    below = load16(row + x * 2) < 0xFC00;
                    break;
            }
            if (below) return 1;
        }
    }
    return 0;
}

}  // namespace

int Texture2D::scan_alpha() {
    gfx::SurfaceDesc desc;
    if (gfx::failed(texture->get_level_desc(0, &desc))) return alpha_untellable;
    switch (desc.format) {
        case gfx::FMT_A8R8G8B8:
        case gfx::FMT_A1R5G5B5:
        case gfx::FMT_A4R4G4B4:
        case gfx::FMT_A8:
        case gfx::FMT_A8R3G3B2:
        case gfx::FMT_A8P8:
            break;
        case gfx::FMT_R8G8B8:
        case gfx::FMT_X8R8G8B8:
        case gfx::FMT_R5G6B5:
        case gfx::FMT_X1R5G5B5:
        case gfx::FMT_R3G3B2:
        case gfx::FMT_X4R4G4B4:
        case gfx::FMT_P8:
            return alpha_opaque;
        default:
            return alpha_untellable;
    }
    gfx::LockedRect lr;
    if (gfx::failed(texture->lock_rect(0, &lr, nullptr, gfx::LOCK_READONLY | gfx::LOCK_NO_DIRTY_UPDATE)))
        return alpha_untellable;
    int result = scan_rows(static_cast<const uint8_t*>(lr.bits), lr.pitch, int(desc.width), int(desc.height),
                           desc.format);
    texture->unlock_rect(0);
    return result;
}
