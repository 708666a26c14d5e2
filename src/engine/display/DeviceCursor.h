// The mouse cursor's display buffer: each shape image is copied into a
// 32 x 32 A8R8G8B8 image surface handed to the device, which shows it at
// the hot spot's position over every presented frame.
#pragma once
#include "engine/display/VgaBuf.h"
#include "shell/input/MouseCursor.h"

class DeviceCursor : public CursorDevice {
  public:
    bool has_color_cursor() const override;
    void set_cursor_properties(int32_t hot_x, int32_t hot_y, const uint32_t* argb_32x32) override;
    void set_cursor_position(int32_t x, int32_t y) override;
    void show_device_cursor(bool show) override;
    // Frees the surface (before the device goes).
    void release() { surface.release(); }
    VgaBuf& get_buffer() { return surface; }

  private:
    VgaBuf surface;
};

extern DeviceCursor device_cursor;
