// Growing arrays of pointers on the tracked allocator, as the scene and its
// sectors keep them.
#pragma once
#include "core/memory/Mem.h"

namespace scene_lists {

// Makes room for one more entry, growing the capacity by `step`.
template <class T>
void reserve_one(T**& items, int count, int& capacity, int step) {
    if (count < capacity) return;
    capacity += step;
    items = static_cast<T**>(mem_resize(items, uint32_t(capacity) * uint32_t(sizeof(T*))));
}

// Index of the item, -1 when not listed.
template <class T>
int find(T* const* items, int count, const T* item) {
    for (int i = 0; i < count; ++i)
        if (items[i] == item) return i;
    return -1;
}

// Removes entry i, keeping the order.
template <class T>
void remove_at(T** items, int& count, int i) {
    for (int k = i; k + 1 < count; ++k) items[k] = items[k + 1];
    --count;
}

template <class T>
void release(T**& items, int& count, int& capacity) {
    if (items) mem_del(items);
    items = nullptr;
    count = 0;
    capacity = 0;
}

}  // namespace scene_lists
