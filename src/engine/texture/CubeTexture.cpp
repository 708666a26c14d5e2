#include "engine/texture/CubeTexture.h"

#include "core/memory/Err.h"
#include "engine/device/DeviceManager.h"
#include "platform/gfx/Device.h"

CubeTexture::~CubeTexture() {
    gfx::safe_release(cube);
}

void CubeTexture::create(int size, int level_count) {
    gfx::Device* device = device_manager.get_device();
    gfx::CubeTexture* t = nullptr;
    if (!device || size <= 0 ||
        gfx::failed(device->create_cube_texture(uint32_t(size), uint32_t(level_count < 0 ? 0 : level_count),
                                                0, gfx::FMT_R8G8B8, gfx::POOL_MANAGED, &t)))
        err.run("Cannot create texture");
    gfx::safe_release(cube);
    cube = t;
    set_base(t, size, size, int(t->get_level_count()), kind_cube);
}

void CubeTexture::read_desc(gfx::CubeTexture* device_texture, int texture_kind) {
    gfx::SurfaceDesc desc;
    if (!device_texture || gfx::failed(device_texture->get_level_desc(0, &desc)))
        err.run("Cannot read texture surface desc");
    device_texture->add_ref();
    gfx::safe_release(cube);
    cube = device_texture;
    set_base(device_texture, int(desc.width), int(desc.height), int(device_texture->get_level_count()),
             texture_kind);
}
