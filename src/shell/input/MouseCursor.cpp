#include "shell/input/MouseCursor.h"

#include <cstring>

#include "core/data/Database.h"
#include "core/memory/Err.h"
#include "core/memory/File.h"
#include "core/memory/Mem.h"
#include "core/values/Misc.h"
#include "pixels/Blit.h"
#include "platform/input/Cursor.h"
#include "platform/system/ByteOrder.h"

MouseCursor mouse_cursor;
CursorOverlay cursor_overlay;

namespace {

constexpr const char* table_name = "RESOURCE\\CURSOR.RES";
constexpr const char* item_name = "RESOURCE\\I_CURSOR.RES";
constexpr const char* palette_name = "RESOURCE\\PAL_STD.RES";
constexpr int palette_offset = 8;

// Positions within a record's field bytes.
constexpr int at_hot_x = 8;
constexpr int at_hot_y = 11;
constexpr int at_offset = 14;
constexpr int record_bytes = 18;

// The item holds its bitmap whole: a header and width x height pixels.
bool is_whole_bitmap(const uint8_t* item, int32_t item_size) {
    if (item_size < Bitmap::header_size) return false;
    const Bitmap* b = reinterpret_cast<const Bitmap*>(item);
    int w = b->get_width(), h = b->get_height();
    return w >= 0 && h >= 0 && Bitmap::header_size + int64_t(w) * h <= item_size;
}

int32_t min32(int32_t a, int32_t b) {
    return a < b ? a : b;
}
int32_t max32(int32_t a, int32_t b) {
    return a > b ? a : b;
}

}  // namespace

// ---- CursorOverlay ----------------------------------------------------------

void CursorOverlay::set_cursor_properties(int32_t new_hot_x, int32_t new_hot_y, const uint32_t* argb_32x32) {
    std::memcpy(image, argb_32x32, sizeof image);
    hot_x = new_hot_x;
    hot_y = new_hot_y;
}

void CursorOverlay::set_cursor_position(int32_t new_x, int32_t new_y) {
    x = new_x;
    y = new_y;
}

void CursorOverlay::draw(uint32_t* frame, int32_t width, int32_t height, int32_t pitch) const {
    if (!visible) return;
    for (int32_t row = 0; row < 32; ++row) {
        int32_t fy = y - hot_y + row;
        if (fy < 0 || fy >= height) continue;
        for (int32_t col = 0; col < 32; ++col) {
            int32_t fx = x - hot_x + col;
            uint32_t p = image[row * 32 + col];
            if (fx < 0 || fx >= width || (p >> 24) == 0) continue;
            frame[int64_t(fy) * pitch + fx] = p;
        }
    }
}

// ---- MouseCursor ------------------------------------------------------------

MouseCursor::~MouseCursor() {
    deinit();
}

void MouseCursor::set_device(CursorDevice* d) {
    device = d;
}

void MouseCursor::init(int n) {
    if (!device) device = &cursor_overlay;
    back_buffer_count = n;
    item_file.open(item_name, 1);
    load_palette();
    load_shapes();
    std::memset(surface, 0, sizeof surface);
    show_system_cursor(device->has_color_cursor());
    initialised = 1;
}

void MouseCursor::load_palette() {
    File f;
    f.open(palette_name);
    uint8_t rgb[256 * 3];
    if (f.size() < palette_offset + int32_t(sizeof rgb) || f.seek(palette_offset, -1) < 0 ||
        !f.read(rgb, sizeof rgb))
        err.run("Damaged palette file %s (%d bytes, %d expected)", palette_name, int(f.size()),
                palette_offset + int(sizeof rgb));
    f.close();
    for (int i = 0; i < 256; ++i)
        palette[i] =
            0xFF000000u | uint32_t(rgb[3 * i]) << 16 | uint32_t(rgb[3 * i + 1]) << 8 | rgb[3 * i + 2];
}

void MouseCursor::load_shapes() {
    Database table(table_name);
    int32_t count = table.get_rec_count();
    if (table.get_rec_length() < record_bytes)
        err.run("Damaged cursor table %s (records too short)", table_name);
    if (count < 0 || count > 32767) err.run("Damaged cursor table %s (%d records)", table_name, int(count));
    shape_count = int16_t(count);
    shapes = static_cast<CursorShape*>(mem_add_zeroed(uint32_t(count > 0 ? count : 1) * sizeof(CursorShape)));
    for (int32_t i = 0; i < count; ++i) {
        const uint8_t* rec = table.read(i + 1);
        if (!rec) continue;
        CursorShape& s = shapes[i];
        s.hot_x = int16_t(misc.get_field_int(reinterpret_cast<const char*>(rec) + at_hot_x, 3));
        s.hot_y = int16_t(misc.get_field_int(reinterpret_cast<const char*>(rec) + at_hot_y, 3));
        if (std::memcmp(rec + at_offset, "    ", 4) == 0) continue;  // a record without a bitmap
        const uint8_t* item = item_file.read_by_offset(le::get_i32(rec + at_offset));
        if (item && is_whole_bitmap(item, le::get_i32(item - 4)))
            s.bitmap = reinterpret_cast<const Bitmap*>(item);
        else
            err.msg("Cursor shape %d in %s has a damaged bitmap", int(i + 1), item_name);
    }
    table.close();
}

void MouseCursor::deinit() {
    if (!initialised) return;
    device->show_device_cursor(false);
    while (system_cursor_balance < 0) plat::show_cursor(true), ++system_cursor_balance;
    while (system_cursor_balance > 0) plat::show_cursor(false), --system_cursor_balance;
    if (shapes) mem_del(shapes);
    shapes = nullptr;
    shape_count = 0;
    item_file.close();
    initialised = 0;
    current_bitmap = nullptr;
    current_shape = 0;
}

// A colour hardware cursor wants the system cursor shown, any other device
// wants it hidden; the balance remembers what to undo.
void MouseCursor::show_system_cursor(bool has_color_cursor) {
    if (has_color_cursor) {
        ++system_cursor_balance;
        if (plat::show_cursor(true) < 0) plat::show_cursor(true), ++system_cursor_balance;
    } else {
        --system_cursor_balance;
        if (plat::show_cursor(false) >= 0) plat::show_cursor(false), --system_cursor_balance;
    }
}

// At the surface's origin with the display buffers' keyed drawing (index
// 0xFF stays clear), clipped to the surface.
void MouseCursor::draw_bitmap(const Bitmap* bitmap) {
    std::memset(surface, 0, sizeof surface);
    PixelSurface s;
    s.bits = reinterpret_cast<uint8_t*>(surface);
    s.pitch = surface_size * 4;
    s.width = s.height = surface_size;
    s.kind = 7;
    draw_bitmap_keyed<4>(s, 0, 0, reinterpret_cast<const uint8_t*>(bitmap), palette);
}

void MouseCursor::set_shape(int n) {
    if (!initialised) return;
    const Bitmap* bitmap;
    int32_t new_hot_x, new_hot_y;
    if (n == -1) {
        bitmap = custom_bitmap;
        new_hot_x = custom_hot_x;
        new_hot_y = custom_hot_y;
    } else {
        if (n < 1 || n > shape_count) return;
        bitmap = shapes[n - 1].bitmap;
        new_hot_x = shapes[n - 1].hot_x;
        new_hot_y = shapes[n - 1].hot_y;
    }
    if (!bitmap) return;
    left = left + hot_x - new_hot_x;
    top = top + hot_y - new_hot_y;
    hot_x = new_hot_x;
    hot_y = new_hot_y;
    width = bitmap->get_width();
    height = bitmap->get_height();
    right = left + width - 1;
    bottom = top + height - 1;
    current_shape = int16_t(n);
    current_bitmap = bitmap;
    draw_bitmap(bitmap);
    device->set_cursor_properties(hot_x, hot_y, surface);
    if (!hidden) {
        device->set_cursor_position(left + hot_x, top + hot_y);
        device->show_device_cursor(true);
    }
}

void MouseCursor::select_shape(int n) {
    if (n == 0) {
        current_shape = 0;
        current_bitmap = nullptr;
        return;
    }
    if (n == current_shape) return;
    set_shape(n);
}

void MouseCursor::set_custom(const Bitmap* bitmap, int32_t new_hot_x, int32_t new_hot_y) {
    custom_bitmap = bitmap;
    custom_hot_x = new_hot_x;
    custom_hot_y = new_hot_y;
    if (current_shape == -1) set_shape(-1);
}

void MouseCursor::clip_position(int32_t* x, int32_t* y) {
    *x = max32(clip_left, min32(*x, clip_right));
    *y = max32(clip_top, min32(*y, clip_bottom));
    if (!clip_started) {
        extent_left = extent_right = last_x = *x;
        extent_top = extent_bottom = last_y = *y;
        clip_started = 1;
        return;
    }
    extent_left = min32(extent_left, *x);
    extent_right = max32(extent_right, *x);
    extent_top = min32(extent_top, *y);
    extent_bottom = max32(extent_bottom, *y);
    last_x = *x;
    last_y = *y;
}

void MouseCursor::move(int32_t x, int32_t y) {
    if (busy || !current_bitmap) return;
    busy = 1;
    if (clip_active) clip_position(&x, &y);
    left = x - hot_x;
    top = y - hot_y;
    right = left + width - 1;
    bottom = top + height - 1;
    if (!hidden) {
        device->set_cursor_position(x, y);
        device->show_device_cursor(true);
    } else {
        device->show_device_cursor(false);
    }
    busy = 0;
}

void MouseCursor::enable_clip(bool flag) {
    if (uint8_t(flag) != clip_active) clip_started = 0;
    clip_active = flag;
}

void MouseCursor::set_clip_rect(int32_t l, int32_t t, int32_t r, int32_t b) {
    clip_left = l;
    clip_top = t;
    clip_right = r;
    clip_bottom = b;
}

bool MouseCursor::overlaps(int32_t l, int32_t t, int32_t r, int32_t b) const {
    return left <= r && l <= right && top <= b && t <= bottom;
}
