// Plain bitmaps: one block of an i16 width, an i16 height and the pixels row
// after row from the top, rows not padded. The kinds differ in pixel size.
#pragma once
#include <cstdint>

#include "platform/system/ByteOrder.h"

// The 2D toolkit's skip over a run-length packed picture (installed by it):
// the byte at which pixel n (from the first) is coded, and in `run_left` how
// many transparent pixels of a run remain there (0 when it is a plain pixel).
using PackedSkip = const uint8_t* (*)(const uint8_t* packed, const uint8_t* end, int32_t n,
                                      int32_t* run_left);

template <int PixelBytes>
class PlainBitmap {
  public:
    static constexpr int header_size = 4;

    static int64_t size_for(int w, int h) { return int64_t(PixelBytes) * w * h + header_size; }
    int64_t get_size() const { return size_for(get_width(), get_height()); }
    void init(int w, int h) {
        le::put_u16(head, uint16_t(w));
        le::put_u16(head + 2, uint16_t(h));
    }
    int get_width() const { return le::get_i16(head); }
    int get_height() const { return le::get_i16(head + 2); }
    int get_pitch() const { return PixelBytes * get_width(); }
    uint8_t* get_pixel_ptr(int x, int y) { return head + header_size + PixelBytes * (y * get_width() + x); }

  protected:
    uint8_t head[header_size];
};

// 8-bit palette indices (mouse cursor shapes, display buffers).
class Bitmap : public PlainBitmap<1> {
  public:
    static Bitmap* alloc(int w, int h);
    // The pixel at (x, y) of a packed picture held in the pixel area; 255
    // inside a transparent run or past the end.
    int get_packed_pixel(int x, int y) const;
    static void set_packed_skip(PackedSkip skip);
};

class BitmapW : public PlainBitmap<2> {
  public:
    static BitmapW* alloc(int w, int h);
};

class BitmapT : public PlainBitmap<3> {
  public:
    static BitmapT* alloc(int w, int h);
};

class BitmapD : public PlainBitmap<4> {
  public:
    static BitmapD* alloc(int w, int h);
};

// One bit a pixel; size only.
class BitmapM {
  public:
    static constexpr int header_size = 4;
    static BitmapM* alloc(int w, int h);
    static int64_t size_for(int w, int h) { return (int64_t(w) * h + 7) / 8 + header_size; }
    int64_t get_size() const;

  private:
    uint8_t head[header_size];
};

static_assert(sizeof(Bitmap) == 4 && sizeof(BitmapD) == 4 && sizeof(BitmapM) == 4);
