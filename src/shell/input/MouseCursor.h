// The mouse pointer: 8-bit shapes from the cursor item file, listed with
// their hot spots in the cursor table, drawn into a 32 x 32 A8R8G8B8 image
// that the device shows at the hot spot's screen position.
#pragma once
#include <cstdint>

#include "core/data/Bitmap.h"
#include "core/data/ResourceDb.h"

// The device side of the cursor: an image with a hot spot, a position and
// a visibility. The render device takes this role; until then the software
// overlay below holds the image for the present step to draw.
class CursorDevice {
  public:
    virtual ~CursorDevice() = default;
    // A colour hardware cursor needs the system cursor shown; without one the
    // system cursor is hidden.
    virtual bool has_color_cursor() const = 0;
    virtual void set_cursor_properties(int32_t hot_x, int32_t hot_y, const uint32_t* argb_32x32) = 0;
    virtual void set_cursor_position(int32_t x, int32_t y) = 0;
    virtual void show_device_cursor(bool show) = 0;
};

// Drawn over the finished frame at present (so never in screen dumps).
class CursorOverlay : public CursorDevice {
  public:
    bool has_color_cursor() const override { return false; }
    void set_cursor_properties(int32_t hot_x, int32_t hot_y, const uint32_t* argb_32x32) override;
    void set_cursor_position(int32_t new_x, int32_t new_y) override;
    void show_device_cursor(bool show) override { visible = show; }

    // Blends the image over a frame of A8R8G8B8 pixels (pitch in pixels).
    void draw(uint32_t* frame, int32_t width, int32_t height, int32_t pitch) const;

    uint32_t image[32 * 32] = {};
    int32_t hot_x = 0, hot_y = 0;
    int32_t x = 0, y = 0;  // the hot spot on the screen
    bool visible = false;
};

struct CursorShape {
    int16_t hot_x, hot_y;
    const Bitmap* bitmap;  // inside the item file's memory image; null when damaged
};

class MouseCursor {
  public:
    static constexpr int surface_size = 32;

    MouseCursor() = default;
    ~MouseCursor();
    MouseCursor(const MouseCursor&) = delete;
    MouseCursor& operator=(const MouseCursor&) = delete;

    // n: the device's back-buffer count.
    void init(int n);
    void deinit();
    void load_shapes();

    // n: a record of the cursor table (1 to the shape count), -1 the custom
    // shape. Other numbers are refused.
    void set_shape(int n);
    void select_shape(int n);
    void set_custom(const Bitmap* bitmap, int32_t custom_hot_x, int32_t custom_hot_y);
    void move(int32_t x, int32_t y);

    void enable_clip(bool flag);
    void set_clip_rect(int32_t left, int32_t top, int32_t right, int32_t bottom);
    void set_clip(int32_t, int32_t, int32_t, int32_t) {}
    void reset_clip() {}
    void flush(int32_t, int32_t, int32_t, int32_t) {}
    bool overlaps(int32_t left, int32_t top, int32_t right, int32_t bottom) const;

    // The device the cursor is shown on (the overlay when null).
    void set_device(CursorDevice* device);
    CursorDevice* get_device() const { return device; }
    // The palette as opaque A8R8G8B8 (the remap table of the drawing) and the drawn surface.
    const uint32_t* get_palette() const { return palette; }
    const uint32_t* get_surface() const { return surface; }

    uint8_t initialised = 0;
    uint8_t hidden = 0;
    int16_t current_shape = 0;
    int32_t left = 0, top = 0, right = 0, bottom = 0;
    int32_t hot_x = 0, hot_y = 0;
    int32_t width = 0, height = 0;
    uint8_t busy = 0;
    const Bitmap* current_bitmap = nullptr;

    int16_t shape_count = 0;
    CursorShape* shapes = nullptr;

  private:
    void load_palette();
    void draw_bitmap(const Bitmap* bitmap);
    void show_system_cursor(bool has_color_cursor);
    void clip_position(int32_t* x, int32_t* y);

    uint32_t surface[surface_size * surface_size] = {};
    uint32_t palette[256] = {};
    const Bitmap* custom_bitmap = nullptr;
    int32_t custom_hot_x = 0, custom_hot_y = 0;

    uint8_t clip_active = 0;
    uint8_t clip_started = 0;
    int32_t extent_left = 0, extent_top = 0, extent_right = 0, extent_bottom = 0;
    int32_t last_x = 0, last_y = 0;
    int32_t clip_left = 0, clip_top = 0, clip_right = 0, clip_bottom = 0;

    int32_t back_buffer_count = 0;
    ResourceDb item_file;
    int32_t system_cursor_balance = 0;
    CursorDevice* device = nullptr;
};

extern MouseCursor mouse_cursor;
extern CursorOverlay cursor_overlay;
