// The cursor image handed to the render device.
#include <cstring>

#include "platform/gfx/Device.h"
#include "shell/MouseCursor.h"

namespace {
constexpr uint32_t immediate_update = 1;
}

DeviceCursor::DeviceCursor(gfx::Device* d) : device(d) {}

DeviceCursor::~DeviceCursor() {
    if (image) image->release();
}

bool DeviceCursor::has_color_cursor() const {
    gfx::Caps caps;
    return device->get_device_caps(&caps) == gfx::OK && (caps.cursor_caps & gfx::CURSORCAPS_COLOR);
}

void DeviceCursor::set_cursor_properties(int32_t hot_x, int32_t hot_y, const uint32_t* argb_32x32) {
    constexpr int size = MouseCursor::surface_size;
    if (!image && device->create_image_surface(size, size, gfx::FMT_A8R8G8B8, &image) != gfx::OK) {
        image = nullptr;
        return;
    }
    gfx::LockedRect locked;
    if (image->lock_rect(&locked, nullptr, 0) != gfx::OK) return;
    for (int row = 0; row < size; ++row)
        std::memcpy(static_cast<uint8_t*>(locked.bits) + int64_t(row) * locked.pitch, argb_32x32 + row * size,
                    size * 4);
    image->unlock_rect();
    device->set_cursor_properties(uint32_t(hot_x), uint32_t(hot_y), image);
}

void DeviceCursor::set_cursor_position(int32_t x, int32_t y) {
    device->set_cursor_position(x, y, immediate_update);
}

void DeviceCursor::show_device_cursor(bool show) {
    device->show_cursor(show ? 1 : 0);
}
