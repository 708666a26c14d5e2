#include "core/values/RectList.h"

#include <climits>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "core/memory/Err.h"
#include "core/memory/File.h"
#include "core/memory/Mem.h"
#include "platform/system/ByteOrder.h"

namespace {

constexpr uint32_t rect_bytes = 8;

}  // namespace

RectList::RectList(const Rect& rect) {
    resize_buffer(step);
    append(rect);
}

RectList::RectList(const RectList& other) {
    if (other.count <= 0) return;
    resize_buffer(other.capacity);
    std::memcpy(rects, other.rects, size_t(other.count) * sizeof(Rect));
    count = other.count;
}

RectList::~RectList() {
    clear();
}

RectList& RectList::operator=(const RectList& other) {
    if (this == &other) return *this;
    if (other.count <= 0) {
        clear();
        return *this;
    }
    if (capacity < other.capacity) resize_buffer(other.capacity);
    std::memcpy(rects, other.rects, size_t(other.count) * sizeof(Rect));
    count = other.count;
    return *this;
}

void RectList::resize_buffer(int32_t n) {
    uint64_t bytes = uint64_t(n < 0 ? 0 : n) * sizeof(Rect);
    if (bytes > UINT32_MAX) err.mem();
    rects = static_cast<Rect*>(mem_resize(rects, uint32_t(bytes)));
    capacity = rects ? n : 0;
}

void RectList::take(RectList& other) {
    std::swap(rects, other.rects);
    std::swap(count, other.count);
    std::swap(capacity, other.capacity);
}

int32_t RectList::append(int x1, int y1, int x2, int y2) {
    if (x2 < x1 || y2 < y1) return count;
    if (count >= capacity) resize_buffer(capacity + step);
    rects[count++].set(x1, y1, x2, y2);
    return count;
}

void RectList::add(const Rect& rect) {
    Rect r = rect;  // rect may lie in this list's own buffer
    subtract(r);
    append(r);
}

void RectList::subtract(const Rect& rect) {
    const int X1 = rect.x1, Y1 = rect.y1, X2 = rect.x2, Y2 = rect.y2;
    for (int32_t n = count; n >= 1; --n) {
        const Rect r = *get(n);  // a copy: appending may move the buffer
        if (!Rect::overlaps(r, rect)) continue;
        const int x1 = r.x1, y1 = r.y1, x2 = r.x2, y2 = r.y2;
        const bool l = X1 <= x1 && x1 <= X2;
        const bool rt = X1 <= x2 && x2 <= X2;
        const bool t = Y1 <= y1 && y1 <= Y2;
        const bool b = Y1 <= y2 && y2 <= Y2;
        const int flags = l | rt << 1 | t << 2 | b << 3;
        switch (flags) {
            case 0:
                append(x1, y1, X1 - 1, y2);
                append(X2 + 1, y1, x2, y2);
                append(X1, y1, X2, Y1 - 1);
                append(X1, Y2 + 1, X2, y2);
                break;
            case 1:  // L
                append(X2 + 1, y1, x2, y2);
                append(x1, y1, X2, Y1 - 1);
                append(x1, Y2 + 1, X2, y2);
                break;
            case 2:  // Rt
                append(x1, y1, X1 - 1, y2);
                append(X1, y1, x2, Y1 - 1);
                append(X1, Y2 + 1, x2, y2);
                break;
            case 3:  // L Rt
                append(x1, y1, x2, Y1 - 1);
                append(x1, Y2 + 1, x2, y2);
                break;
            case 4:  // T
                append(x1, Y2 + 1, x2, y2);
                append(x1, y1, X1 - 1, Y2);
                append(X2 + 1, y1, x2, Y2);
                break;
            case 5:  // L T
                append(x1, Y2 + 1, x2, y2);
                append(X2 + 1, y1, x2, Y2);
                break;
            case 6:  // Rt T
                append(x1, Y2 + 1, x2, y2);
                append(x1, y1, X1 - 1, Y2);
                break;
            case 7:  // L Rt T
                append(x1, Y2 + 1, x2, y2);
                break;
            case 8:  // B
                append(x1, y1, x2, Y1 - 1);
                append(x1, Y1, X1 - 1, y2);
                append(X2 + 1, Y1, x2, y2);
                break;
            case 9:  // L B
                append(x1, y1, x2, Y1 - 1);
                append(X2 + 1, Y1, x2, y2);
                break;
            case 10:  // Rt B
                append(x1, y1, x2, Y1 - 1);
                append(x1, Y1, X1 - 1, y2);
                break;
            case 11:  // L Rt B
                append(x1, y1, x2, Y1 - 1);
                break;
            case 12:  // T B
                append(x1, y1, X1 - 1, y2);
                append(X2 + 1, y1, x2, y2);
                break;
            case 13:  // L T B
                append(X2 + 1, y1, x2, y2);
                break;
            case 14:  // Rt T B
                append(x1, y1, X1 - 1, y2);
                break;
            default:  // all four: r lies inside the cut
                break;
        }
        remove(n);
        // The cut lay strictly inside r; no other disjoint rectangle meets it.
        if (flags == 0) break;
    }
}

void RectList::add_list(const RectList& other) {
    if (&other == this) return;  // a list united with itself is unchanged
    for (int32_t n = other.count; n >= 1; --n) add(*other.get(n));
}

void RectList::subtract_list(const RectList& other) {
    if (&other == this) {
        clear();
        return;
    }
    for (int32_t n = other.count; n >= 1; --n) subtract(*other.get(n));
}

RectList operator+(const RectList& a, const RectList& b) {
    RectList out(a);
    out.add_list(b);
    return out;
}

RectList operator-(const RectList& a, const RectList& b) {
    RectList out(a);
    out.subtract_list(b);
    return out;
}

void RectList::remove(int32_t n) {
    if (count == 1) {
        clear();
        return;
    }
    if (n != count) rects[n - 1] = rects[count - 1];
    --count;
    if (capacity - count >= 2 * step) resize_buffer(count);
}

void RectList::clear() {
    if (rects) mem_del(rects);
    rects = nullptr;
    count = 0;
    capacity = 0;
}

int32_t RectList::area() const {
    uint32_t sum = 0;  // wraps like the 32-bit sum it stands for
    for (int32_t i = 0; i < count; ++i) sum += uint32_t(rects[i].area());
    return int32_t(sum);
}

void RectList::to_cells() {
    const int32_t a = area();
    const int32_t c = count;
    if (a == c || a <= 1) return;
    const int64_t need = int64_t(a) + c;
    if (need + step > INT32_MAX) err.mem();
    if (capacity < need) resize_buffer(int32_t(need + step));
    int32_t out = c;
    for (int32_t n = c; n >= 1; --n) {
        const Rect r = rects[n - 1];
        for (int x = r.x1; x <= r.x2; ++x)
            for (int y = r.y1; y <= r.y2; ++y) rects[out++].set_point(x, y);
    }
    std::memmove(rects, rects + c, size_t(a) * sizeof(Rect));
    count = a;
}

// Merges runs along x (direction 1) or y (0), switching direction after
// every pass that merged something.
void RectList::merge(int direction) {
    for (;;) {
        if (count < 2) return;
        std::qsort(rects, size_t(count), sizeof(Rect), direction == 1 ? Rect::compare_y : Rect::compare_x);
        RectList merged;
        bool had_run = false;
        Rect run = rects[0];
        for (int32_t i = 1; i <= count; ++i) {
            if (i < count) {
                const Rect& next = rects[i];
                const bool continues = direction == 1
                                           ? next.y1 == run.y1 && next.y2 == run.y2 && next.x1 == run.x2 + 1
                                           : next.x1 == run.x1 && next.x2 == run.x2 && next.y1 == run.y2 + 1;
                if (continues) {
                    run.x2 = next.x2;
                    run.y2 = next.y2;
                    had_run = true;
                    continue;
                }
            }
            merged.append(run);
            if (i < count) run = rects[i];
        }
        take(merged);
        if (!had_run) return;
        direction = 1 - direction;
    }
}

void RectList::optimize() {
    if (count < 2) return;
    RectList other(*this);
    merge(1);
    other.merge(0);
    if (other.count < count) *this = other;
}

bool RectList::covers(const Rect& rect, const RectList& list) {
    RectList with(list);
    with.add(rect);
    return with.area() == list.area();
}

bool RectList::is_inside(const RectList& list, const Rect& rect) {
    for (int32_t n = 1; n <= list.count; ++n)
        if (!Rect::is_inside(*list.get(n), rect)) return false;
    return true;
}

bool operator==(const RectList& a, const RectList& b) {
    RectList p(a), q(b);
    p.to_cells();
    q.to_cells();
    if (p.count != q.count) return false;
    for (int32_t i = 0; i < p.count; ++i)
        if (Rect::not_equal(p.rects[i], q.rects[i])) return false;
    return true;
}

int RectList::write(File& file) const {
    uint8_t head[4];
    for (int i = 0; i < 4; ++i) head[i] = uint8_t(uint32_t(count) >> (8 * i));
    if (!file.write(head, 4)) return 0;
    if (count < 1) return 1;
    const uint32_t bytes = uint32_t(count) * rect_bytes;
    uint8_t* out = static_cast<uint8_t*>(mem_add(bytes));
    for (int32_t i = 0; i < count; ++i) {
        uint8_t* p = out + i * rect_bytes;
        le::put_u16(p, rects[i].x1);
        le::put_u16(p + 2, rects[i].y1);
        le::put_u16(p + 4, rects[i].x2);
        le::put_u16(p + 6, rects[i].y2);
    }
    const int ok = file.write(out, bytes);
    mem_del(out);
    return ok ? 1 : 0;
}

int RectList::read(File& file) {
    uint8_t head[4] = {};  // a read cut short by the file's end keeps these
    if (!file.read(head, 4)) return 0;
    const int32_t n = le::get_i32(head);
    if (n <= 0) {
        count = 0;
        return 1;
    }
    // The rectangles must fit in what is left of the file.
    const int64_t left = int64_t(file.size()) - int64_t(file.tell());
    if (int64_t(n) * rect_bytes > left) return 0;
    const uint32_t bytes = uint32_t(n) * rect_bytes;
    uint8_t* in = static_cast<uint8_t*>(mem_add(bytes));
    if (!file.read(in, bytes)) {
        mem_del(in);
        return 0;
    }
    resize_buffer(n + step);
    for (int32_t i = 0; i < n; ++i) {
        const uint8_t* p = in + i * rect_bytes;
        rects[i].x1 = le::get_i16(p);
        rects[i].y1 = le::get_i16(p + 2);
        rects[i].x2 = le::get_i16(p + 4);
        rects[i].y2 = le::get_i16(p + 6);
    }
    count = n;
    mem_del(in);
    return 1;
}
