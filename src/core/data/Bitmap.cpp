#include "core/data/Bitmap.h"

#include "core/memory/Mem.h"

#include <new>

namespace {

PackedSkip packed_skip = nullptr;

// `tag` names the kind in the allocator's reports.
template <class Kind>
Kind* alloc_kind(int w, int h, int64_t size, const char* tag) {
    auto* kind = new (mem.add(uint32_t(size), tag, __LINE__)) Kind;
    kind->init(w, h);
    return kind;
}

}  // namespace

Bitmap* Bitmap::alloc(int w, int h) {
    return alloc_kind<Bitmap>(w, h, size_for(w, h), "bitmap");
}
BitmapW* BitmapW::alloc(int w, int h) {
    return alloc_kind<BitmapW>(w, h, size_for(w, h), "Bitmapw");
}
BitmapT* BitmapT::alloc(int w, int h) {
    return alloc_kind<BitmapT>(w, h, size_for(w, h), "bitmapt");
}
BitmapD* BitmapD::alloc(int w, int h) {
    return alloc_kind<BitmapD>(w, h, size_for(w, h), "bitmapd");
}

BitmapM* BitmapM::alloc(int w, int h) {
    auto* m = new (mem.add(uint32_t(size_for(w, h)), "bitmapm", __LINE__)) BitmapM;
    le::put_u16(m->head, uint16_t(w));
    le::put_u16(m->head + 2, uint16_t(h));
    return m;
}

int64_t BitmapM::get_size() const {
    return size_for(le::get_i16(head), le::get_i16(head + 2));
}

void Bitmap::set_packed_skip(PackedSkip skip) {
    packed_skip = skip;
}

int Bitmap::get_packed_pixel(int x, int y) const {
    const uint8_t* picture = head + header_size;
    const uint8_t* end = head + get_size();
    if (!packed_skip || end - picture < 4 || x < 0 || y < 0) return 255;
    int width = le::get_i16(picture);
    int32_t run_left = 0;
    const uint8_t* p = packed_skip(picture + 4, end, y * width + x, &run_left);
    if (!p || p >= end || run_left > 0 || *p >= 248) return 255;
    return *p;
}
