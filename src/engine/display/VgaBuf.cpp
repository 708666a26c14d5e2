#include "engine/display/VgaBuf.h"

#include <vector>

#include "core/memory/Err.h"
#include "core/memory/File.h"
#include "engine/device/VertexKind.h"
#include "engine/display/Vga.h"
#include "pixels/Blit.h"
#include "pixels/Pixels.h"
#include "pixels/SurfaceOps.h"
#include "platform/gfx/Device.h"
#include "platform/system/ByteOrder.h"

VgaBuf target_buf;
VgaBuf depth_buf;

// ---- life --------------------------------------------------------------------

void VgaBuf::create(int w, int h, int, int kind) {
    release();
    if (kind == -1) kind = vga.get_pixel_kind();
    gfx::Device* device = vga.get_device();
    gfx::Format format = pixel_kind_to_d3d_format(kind);
    locked = 0;
    lock_depth = 0;
    lock_stack = 0;
    gfx::Surface* s = nullptr;
    if (!device || w <= 0 || h <= 0 || format == gfx::FMT_UNKNOWN ||
        gfx::failed(device->create_image_surface(uint32_t(w), uint32_t(h), format, &s)))
        return;
    surface = s;
    read_desc();
}

void VgaBuf::attach_surface(gfx::Surface* s) {
    release();
    surface = s;
    if (surface) surface->add_ref();
    locked = 0;
    lock_depth = 0;
    lock_stack = 0;
    if (surface) read_desc();
}

void VgaBuf::set_surface(gfx::Surface* s) {
    bool was_locked = locked != 0;
    if (surface) unlock();
    locked = 0;
    bits = nullptr;
    if (s) s->add_ref();
    gfx::safe_release(surface);
    surface = s;
    if (!surface) return;
    if (was_locked)
        lock();
    else
        read_desc();
}

void VgaBuf::read_desc() {
    gfx::SurfaceDesc d;
    if (!surface || gfx::failed(surface->get_desc(&d))) return;
    width = int32_t(d.width);
    height = int32_t(d.height);
    pixel_kind = d3d_format_to_pixel_kind(d.format);
    bytes_per_pixel = d3d_format_bytes(d.format);
}

void VgaBuf::release() {
    if (surface && locked) surface->unlock_rect();
    locked = 0;
    bits = nullptr;
    gfx::safe_release(surface);
}

void VgaBuf::drop_surface() {
    if (surface && locked) surface->unlock_rect();
    bits = nullptr;
    gfx::safe_release(surface);
}

// ---- locking -----------------------------------------------------------------

void VgaBuf::lock() {
    if (locked || !surface) return;
    gfx::LockedRect lr;
    gfx::Result r = surface->lock_rect(&lr, nullptr, gfx::LOCK_NOSYSLOCK);
    if (gfx::failed(r)) err.run("Cannot lock surface %x", unsigned(r));
    bits = static_cast<uint8_t*>(lr.bits);
    pitch = lr.pitch;
    locked = 1;
    read_desc();
}

void VgaBuf::unlock() {
    if (!locked) return;
    if (surface) surface->unlock_rect();
    locked = 0;
    bits = nullptr;
}

// The stack holds 16 saved states; a deeper push is a fault of the caller
// and is stopped rather than losing the oldest state.
void VgaBuf::push_lock() {
    if (lock_depth >= lock_stack_size) err.run("Display buffer lock stack overflow");
    lock_stack = uint16_t(lock_stack << 1 | (locked ? 1 : 0));
    ++lock_depth;
    if (!locked) lock();
}

void VgaBuf::pop_lock() {
    if (lock_depth == 0) return;
    bool was_locked = lock_stack & 1;
    lock_stack >>= 1;
    --lock_depth;
    if (!was_locked) unlock();
}

void VgaBuf::push_unlock() {
    if (lock_depth >= lock_stack_size) err.run("Display buffer lock stack overflow");
    lock_stack = uint16_t(lock_stack << 1 | (locked ? 1 : 0));
    ++lock_depth;
    if (locked) unlock();
}

void VgaBuf::pop_unlock() {
    if (lock_depth == 0) return;
    bool was_locked = lock_stack & 1;
    lock_stack >>= 1;
    --lock_depth;
    if (was_locked) lock();
}

// ---- pixels ------------------------------------------------------------------

uint8_t* VgaBuf::pixel_address(int x, int y) const {
    return bits + int64_t(y) * pitch + int64_t(x) * bytes_per_pixel;
}

uint32_t VgaBuf::read_pixel(const uint8_t* p) const {
    switch (bytes_per_pixel) {
        case 2:
            return uint32_t(p[0] | p[1] << 8);
        case 3:
            return uint32_t(p[0] | p[1] << 8 | p[2] << 16);
        case 4:
            return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
        default:
            return 0;
    }
}

uint32_t VgaBuf::rgb_to_pixel(uint8_t r, uint8_t g, uint8_t b) {
    return ::rgb_to_pixel(uint32_t(r) | uint32_t(g) << 8 | uint32_t(b) << 16);
}

void VgaBuf::pixel_to_rgb(uint32_t pixel, uint8_t* rgb) {
    uint32_t c = ::pixel_to_rgb(pixel);
    rgb[0] = uint8_t(c);
    rgb[1] = uint8_t(c >> 8);
    rgb[2] = uint8_t(c >> 16);
}

void VgaBuf::palette_to_pixels16(const uint8_t* rgb, int count, uint16_t* out) {
    for (int i = 0; i < count; ++i)
        out[i] = uint16_t(rgb_to_pixel(rgb[i * 3], rgb[i * 3 + 1], rgb[i * 3 + 2]));
}

void VgaBuf::palette_to_pixels32(const uint8_t* rgb, int count, uint32_t* out) {
    for (int i = 0; i < count; ++i) out[i] = rgb_to_pixel(rgb[i * 3], rgb[i * 3 + 1], rgb[i * 3 + 2]);
}

namespace {

// Makes a kind current for the life of the object, then the previous one.
class KindScope {
  public:
    explicit KindScope(int kind) : previous(get_pixel_format()) {
        if (kind >= 0 && kind != previous) select_pixel_format(kind);
        changed = kind >= 0 && kind != previous;
    }
    ~KindScope() {
        if (changed) select_pixel_format(previous);
    }

  private:
    int previous;
    bool changed = false;
};

}  // namespace

void VgaBuf::fill_rect(int x1, int y1, int x2, int y2, uint32_t value) {
    if (!locked || bytes_per_pixel < 2 || bytes_per_pixel > 4) return;
    KindScope scope(pixel_kind);
    ::fill_rect(pixel_surface(), x1, y1, x2, y2, value);
}

int VgaBuf::write_bmp(const char* path) {
    push_lock();
    KindScope scope(pixel_kind);
    // Rows are padded to 4 bytes, as the file kind requires; the widths the
    // game writes need no padding.
    uint32_t row_bytes = uint32_t(width) * 3, padded = (row_bytes + 3) & ~3u;
    uint32_t image_size = padded * uint32_t(height);
    std::vector<uint8_t> head;
    auto put16 = [&](uint32_t v) { le::append_u16(head, v); };
    auto put32 = [&](uint32_t v) { le::append_u32(head, v); };
    put16(0x4D42);
    put32(54 + image_size);
    put16(0);
    put16(0);
    put32(54);
    put32(40);
    put32(uint32_t(width));
    put32(uint32_t(height));
    put16(1);
    put16(24);
    put32(0);
    put32(image_size);
    for (int i = 0; i < 4; ++i) put32(0);
    File f;
    f.create(path);
    f.write(head.data(), uint32_t(head.size()));
    std::vector<uint8_t> row(padded, 0);
    for (int y = height - 1; y >= 0 && bits; --y) {
        for (int x = 0; x < width; ++x) {
            uint8_t rgb[3];
            pixel_to_rgb(read_pixel(pixel_address(x, y)), rgb);
            row[size_t(x) * 3] = rgb[2];
            row[size_t(x) * 3 + 1] = rgb[1];
            row[size_t(x) * 3 + 2] = rgb[0];
        }
        f.write(row.data(), padded);
    }
    f.close();
    pop_lock();
    return 1;
}

// ---- blitter wrappers --------------------------------------------------------

enum class VgaBuf::Family {
    bitmap,
    bitmap_mirror,
    bitmap_part,
    bitmap_part_mirror,
    keyed,
    keyed_mirror,
    keyed_part,
    keyed_part_mirror,
    rle,
    rle_mirror,
    rle_part,
    rle_part_mirror
};

namespace {

template <int B>
void blit_family(int f, const PixelSurface& s, int x, int y, const uint8_t* bm, int x1, int y1, int x2,
                 int y2, const RemapEntry<B>* t) {
    switch (f) {
        case 0:
            return draw_bitmap<B>(s, x, y, bm, t);
        case 1:
            return draw_bitmap_mirror<B>(s, x, y, bm, t);
        case 2:
            return draw_bitmap_part<B>(s, x, y, bm, x1, y1, x2, y2, t);
        case 3:
            return draw_bitmap_part_mirror<B>(s, x, y, bm, x1, y1, x2, y2, t);
        case 4:
            return draw_bitmap_keyed<B>(s, x, y, bm, t);
        case 5:
            return draw_bitmap_keyed_mirror<B>(s, x, y, bm, t);
        case 6:
            return draw_bitmap_keyed_part<B>(s, x, y, bm, x1, y1, x2, y2, t);
        case 7:
            return draw_bitmap_keyed_part_mirror<B>(s, x, y, bm, x1, y1, x2, y2, t);
        case 8:
            return draw_rle<B>(s, x, y, bm, t);
        case 9:
            return draw_rle_mirror<B>(s, x, y, bm, t);
        case 10:
            return draw_rle_part<B>(s, x, y, bm, x1, y1, x2, y2, t);
        default:
            return draw_rle_part_mirror<B>(s, x, y, bm, x1, y1, x2, y2, t);
    }
}

}  // namespace

void VgaBuf::blit(Family f, int x, int y, const uint8_t* bm, int x1, int y1, int x2, int y2,
                  const uint8_t* pal, Table16 t16, Table32 t32) {
    if (!locked || !bm) return;
    KindScope scope(pixel_kind);
    PixelSurface s = pixel_surface();
    int family = int(f);
    if (bytes_per_pixel == 2) {
        uint16_t built[256];
        if (!t16) {
            if (!pal) return;
            palette_to_pixels16(pal, 256, built);
            t16 = built;
        }
        blit_family<2>(family, s, x, y, bm, x1, y1, x2, y2, t16);
        return;
    }
    if (bytes_per_pixel != 3 && bytes_per_pixel != 4) return;
    uint32_t built[256];
    if (!t32) {
        if (!pal) return;
        palette_to_pixels32(pal, 256, built);
        t32 = built;
    }
    if (bytes_per_pixel == 3)
        blit_family<3>(family, s, x, y, bm, x1, y1, x2, y2, t32);
    else
        blit_family<4>(family, s, x, y, bm, x1, y1, x2, y2, t32);
}

#define ZM_WHOLE(fn, fam)                                                                                 \
    void VgaBuf::fn(int x, int y, const uint8_t* bm, const uint8_t* pal, int, Table16 t16, Table32 t32) { \
        blit(Family::fam, x, y, bm, 0, 0, 0, 0, pal, t16, t32);                                           \
    }
#define ZM_PART(fn, fam)                                                                                 \
    void VgaBuf::fn(int x, int y, const uint8_t* bm, int x1, int y1, int x2, int y2, const uint8_t* pal, \
                    int, Table16 t16, Table32 t32) {                                                     \
        blit(Family::fam, x, y, bm, x1, y1, x2, y2, pal, t16, t32);                                      \
    }
ZM_WHOLE(draw_bitmap, bitmap)
ZM_WHOLE(draw_bitmap_mirror, bitmap_mirror)
ZM_PART(draw_bitmap_part, bitmap_part)
ZM_PART(draw_bitmap_part_mirror, bitmap_part_mirror)
ZM_WHOLE(draw_cursor, keyed)
ZM_WHOLE(draw_keyed_mirror, keyed_mirror)
ZM_PART(draw_keyed_part, keyed_part)
ZM_PART(draw_keyed_part_mirror, keyed_part_mirror)
ZM_WHOLE(draw_rle, rle)
ZM_WHOLE(draw_rle_mirror, rle_mirror)
ZM_PART(draw_rle_part, rle_part)
ZM_PART(draw_rle_part_mirror, rle_part_mirror)
#undef ZM_WHOLE
#undef ZM_PART
