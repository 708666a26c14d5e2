// A display buffer: one device surface (the back buffer, the depth surface,
// or an image surface it made itself), locked for pixel access with a small
// stack of saved lock states, drawn into with the blitters and written out
// as a BMP file.
#pragma once
#include <cstdint>

#include "pixels/PixelSurface.h"

namespace gfx {
class Surface;
}

class VgaBuf {
  public:
    static constexpr int lock_stack_size = 16;

    VgaBuf() = default;
    ~VgaBuf() { release(); }
    VgaBuf(const VgaBuf&) = delete;
    VgaBuf& operator=(const VgaBuf&) = delete;

    // An image surface; kind -1 is the display's. Without one the buffer
    // stays empty (see is_initialized).
    void create(int w, int h, int ignored, int kind);
    void attach_surface(gfx::Surface* s);
    void set_surface(gfx::Surface* s);
    void read_desc();
    void release();
    // Lets go of the surface around a device reset; the lock state stays for
    // set_surface to restore on the new one.
    void drop_surface();
    bool is_initialized() const { return surface != nullptr; }
    gfx::Surface* get_surface() const { return surface; }
    int get_width() const { return width; }
    int get_height() const { return height; }
    int get_pixel_kind() const { return pixel_kind; }
    int get_bytes_per_pixel() const { return bytes_per_pixel; }

    void lock();
    void unlock();
    bool is_locked() const { return locked != 0; }
    void push_lock();
    void pop_lock();
    void push_unlock();
    void pop_unlock();
    int get_lock_depth() const { return lock_depth; }
    uint8_t* get_bits() const { return bits; }
    int get_pitch() const { return pitch; }
    // The locked memory as the pixel routines see it.
    PixelSurface pixel_surface() const { return {bits, pitch, width, height, pixel_kind}; }

    uint8_t* pixel_address(int x, int y) const;
    uint32_t read_pixel(const uint8_t* address) const;
    uint32_t rgb_to_pixel(uint8_t r, uint8_t g, uint8_t b);
    void pixel_to_rgb(uint32_t pixel, uint8_t* rgb);
    void palette_to_pixels16(const uint8_t* rgb, int count, uint16_t* out);
    void palette_to_pixels32(const uint8_t* rgb, int count, uint32_t* out);
    void fill_rect(int x1, int y1, int x2, int y2, uint32_t value);

    // Blitter wrappers on the locked surface: the given remap table of the
    // buffer's pixel size, or one built from the palette triples.
    using Table16 = const uint16_t*;
    using Table32 = const uint32_t*;
    void draw_bitmap(int x, int y, const uint8_t* bm, const uint8_t* pal, int, Table16 t16, Table32 t32);
    void draw_bitmap_mirror(int x, int y, const uint8_t* bm, const uint8_t* pal, int, Table16 t16,
                            Table32 t32);
    void draw_bitmap_part(int x, int y, const uint8_t* bm, int x1, int y1, int x2, int y2, const uint8_t* pal,
                          int, Table16 t16, Table32 t32);
    void draw_bitmap_part_mirror(int x, int y, const uint8_t* bm, int x1, int y1, int x2, int y2,
                                 const uint8_t* pal, int, Table16 t16, Table32 t32);
    // Index 0xFF stays transparent. The mouse cursor draws its shapes with it.
    void draw_cursor(int x, int y, const uint8_t* bm, const uint8_t* pal, int, Table16 t16, Table32 t32);
    void draw_keyed_mirror(int x, int y, const uint8_t* bm, const uint8_t* pal, int, Table16 t16,
                           Table32 t32);
    void draw_keyed_part(int x, int y, const uint8_t* bm, int x1, int y1, int x2, int y2, const uint8_t* pal,
                         int, Table16 t16, Table32 t32);
    void draw_keyed_part_mirror(int x, int y, const uint8_t* bm, int x1, int y1, int x2, int y2,
                                const uint8_t* pal, int, Table16 t16, Table32 t32);
    void draw_rle(int x, int y, const uint8_t* bm, const uint8_t* pal, int, Table16 t16, Table32 t32);
    void draw_rle_mirror(int x, int y, const uint8_t* bm, const uint8_t* pal, int, Table16 t16, Table32 t32);
    void draw_rle_part(int x, int y, const uint8_t* bm, int x1, int y1, int x2, int y2, const uint8_t* pal,
                       int, Table16 t16, Table32 t32);
    void draw_rle_part_mirror(int x, int y, const uint8_t* bm, int x1, int y1, int x2, int y2,
                              const uint8_t* pal, int, Table16 t16, Table32 t32);

    // 24-bit, bottom-up; returns 1.
    int write_bmp(const char* path);

  private:
    enum class Family;
    void blit(Family f, int x, int y, const uint8_t* bm, int x1, int y1, int x2, int y2, const uint8_t* pal,
              Table16 t16, Table32 t32);

    gfx::Surface* surface = nullptr;
    int32_t locked = 0;
    uint8_t* bits = nullptr;
    int32_t pitch = 0;
    int32_t width = 0, height = 0;
    int32_t pixel_kind = -1;
    int32_t bytes_per_pixel = 0;
    uint8_t lock_depth = 0;
    uint16_t lock_stack = 0;
};

extern VgaBuf target_buf;
extern VgaBuf depth_buf;
