#include "engine/display/DeviceCursor.h"

#include <cstring>

#include "engine/device/DeviceManager.h"
#include "platform/gfx/Device.h"

DeviceCursor device_cursor;

namespace {
constexpr int size = MouseCursor::surface_size;
constexpr uint32_t immediate_update = 1;
}  // namespace

bool DeviceCursor::has_color_cursor() const {
    return (device_manager.get_caps().cursor_caps & gfx::CURSORCAPS_COLOR) != 0;
}

void DeviceCursor::set_cursor_properties(int32_t hot_x, int32_t hot_y, const uint32_t* argb) {
    gfx::Device* device = device_manager.get_device();
    if (!device) return;
    if (!surface.is_initialized()) surface.create(size, size, 0, 11);
    if (!surface.is_initialized()) return;
    surface.push_lock();
    surface.fill_rect(0, 0, size - 1, size - 1, 0);
    for (int y = 0; y < size && surface.get_bits(); ++y)
        for (int x = 0; x < size; ++x) {
            uint32_t v = argb[y * size + x];
            uint8_t bytes[4] = {uint8_t(v), uint8_t(v >> 8), uint8_t(v >> 16), uint8_t(v >> 24)};
            std::memcpy(surface.pixel_address(x, y), bytes, 4);
        }
    surface.pop_lock();
    device->set_cursor_properties(uint32_t(hot_x), uint32_t(hot_y), surface.get_surface());
}

void DeviceCursor::set_cursor_position(int32_t x, int32_t y) {
    if (gfx::Device* device = device_manager.get_device())
        device->set_cursor_position(x, y, immediate_update);
}

void DeviceCursor::show_device_cursor(bool show) {
    if (gfx::Device* device = device_manager.get_device()) device->show_cursor(show ? 1 : 0);
}
