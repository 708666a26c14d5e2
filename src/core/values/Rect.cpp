#include "core/values/Rect.h"

namespace {

int three_way(int a, int b) {
    return a < b ? -1 : (a > b ? 1 : 0);
}

}  // namespace

int Rect::compare_x(const void* a, const void* b) {
    const Rect& p = *static_cast<const Rect*>(a);
    const Rect& q = *static_cast<const Rect*>(b);
    return p.x1 != q.x1 ? three_way(p.x1, q.x1) : three_way(p.y1, q.y1);
}

int Rect::compare_y(const void* a, const void* b) {
    const Rect& p = *static_cast<const Rect*>(a);
    const Rect& q = *static_cast<const Rect*>(b);
    return p.y1 != q.y1 ? three_way(p.y1, q.y1) : three_way(p.x1, q.x1);
}
