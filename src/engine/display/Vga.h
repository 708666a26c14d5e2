// The display object: the device, the display mode's pixel kind and the
// standard palette.
#pragma once
#include <cstdint>

namespace gfx {
class Device;
}

class Vga {
  public:
    Vga() = default;
    ~Vga() { deinit(); }
    Vga(const Vga&) = delete;
    Vga& operator=(const Vga&) = delete;

    void init(gfx::Device* d);
    // Skips 8 bytes, then 256 red, green, blue triples; a missing file is fatal.
    void load_palette(const char* path);
    bool is_initialized() const { return state > 2; }
    void deinit();

    gfx::Device* get_device() const { return device; }
    int get_pixel_kind() const { return pixel_kind; }
    const uint8_t* get_palette() const { return palette; }  // 256 x 4: red, green, blue, 0

  private:
    uint8_t state = 0;
    gfx::Device* device = nullptr;
    uint8_t palette[256 * 4] = {};
    int32_t pixel_kind = -1;
};

extern Vga vga;
