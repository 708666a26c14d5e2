#include "shell/sound/Sound3d.h"

#include <cstring>
#include <new>

#include "core/memory/Mem.h"
#include "platform/audio/AudioDevice.h"

Sound3d sound3d;

namespace {

constexpr const char* tag = "Sound3d";

template <class T>
T* new_wrapper() {
    return new (mem.add_zeroed(sizeof(T), tag, __LINE__)) T();
}

// Sorted insertion and removal of wrappers (anything with a `name`), the
// array growing and shrinking by `step` slots.
template <class T>
int find_index(T** items, int count, uint32_t name, bool* found) {
    int lo = 0, hi = count;
    while (lo < hi) {
        int mid = (lo + hi) / 2;
        if (items[mid]->name < name)
            lo = mid + 1;
        else
            hi = mid;
    }
    *found = lo < count && items[lo]->name == name;
    return lo;
}

template <class T>
void insert_sorted(T**& items, int16_t& count, int16_t& capacity, T* item, int step) {
    if (count == capacity) {
        capacity = int16_t(capacity + step);
        items = static_cast<T**>(mem.resize(items, uint32_t(capacity) * sizeof(T*), tag, __LINE__));
    }
    bool found;
    int at = find_index(items, count, item->name, &found);
    std::memmove(items + at + 1, items + at, size_t(count - at) * sizeof(T*));
    items[at] = item;
    ++count;
}

template <class T>
void remove_sorted(T**& items, int16_t& count, int16_t& capacity, T* item, int step) {
    bool found;
    int at = find_index(items, count, item->name, &found);
    if (!found) return;
    std::memmove(items + at, items + at + 1, size_t(count - at - 1) * sizeof(T*));
    --count;
    if (capacity - count >= step) {
        capacity = int16_t(capacity - step);
        if (capacity == 0) {
            mem_del(items);
            items = nullptr;
        } else {
            items = static_cast<T**>(mem.resize(items, uint32_t(capacity) * sizeof(T*), tag, __LINE__));
        }
    }
}

}  // namespace

void Sound3d::init() {
    if (ready) return;
    ready = mem.add_zeroed(4, tag, __LINE__);
    if (!plat::audio::open()) {
        plat::audio::close();
        mem_del(ready);
        ready = nullptr;
        return;
    }
    eax_level = plat::audio::has_extension("EAX2.0") ? 2 : plat::audio::has_extension("EAX") ? 1 : 0;
    listener = new_wrapper<SoundListener>();
    listener->set_gain(1.0f);
    listener->set_from_camera(SoundCamera{});
    set_distance_model(plat::audio::model_inverse_clamped);
    set_doppler_factor(0.0f);
    set_doppler_velocity(343.0f);
}

void Sound3d::deinit() {
    if (!ready) return;
    if (listener) mem_del(listener);
    listener = nullptr;
    while (source_count > 0) delete_source(sources[source_count - 1]);
    while (buffer_count > 0) delete_buffer(buffers[buffer_count - 1]);
    plat::audio::close();
    mem_del(ready);
    ready = nullptr;
}

void Sound3d::set_distance_model(int model) {
    if (!ready) return;
    distance_model = uint8_t(model);
    plat::audio::set_distance_model(model);
}

void Sound3d::set_doppler_factor(float f) {
    if (!ready) return;
    doppler_factor = f;
    plat::audio::set_doppler_factor(f);
}

void Sound3d::set_doppler_velocity(float v) {
    if (!ready) return;
    doppler_velocity = v;
    plat::audio::set_doppler_velocity(v);
}

SoundSource* Sound3d::new_source() {
    if (!ready) return nullptr;
    uint32_t name = plat::audio::new_source();
    if (!name) return nullptr;
    SoundSource* s = new_wrapper<SoundSource>();
    s->name = name;
    s->set_defaults();
    insert_sorted(sources, source_count, source_capacity, s, array_step);
    return s;
}

void Sound3d::delete_source(SoundSource* s) {
    if (!ready || !s) return;
    s->release();
    uint32_t name = s->name;
    remove_sorted(sources, source_count, source_capacity, s, array_step);
    mem_del(s);
    plat::audio::delete_source(name);
}

SoundBuffer* Sound3d::new_buffer() {
    if (!ready) return nullptr;
    uint32_t name = plat::audio::new_buffer();
    if (!name) return nullptr;
    SoundBuffer* b = new_wrapper<SoundBuffer>();
    b->name = name;
    insert_sorted(buffers, buffer_count, buffer_capacity, b, array_step);
    return b;
}

void Sound3d::delete_buffer(SoundBuffer* b) {
    if (!ready || !b) return;
    uint32_t name = b->name;
    remove_sorted(buffers, buffer_count, buffer_capacity, b, array_step);
    mem_del(b);
    plat::audio::delete_buffer(name);
}

SoundBuffer* Sound3d::find_buffer(uint32_t name) const {
    if (!ready) return nullptr;
    bool found;
    int at = find_index(buffers, buffer_count, name, &found);
    return found ? buffers[at] : nullptr;
}
