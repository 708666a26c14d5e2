// Objects of one class owned by record number (from 1): a freed number is
// the next one given out (`DynArrayB`). Each object lives in tracked memory
// under the store's source name, zero-filled, then constructed.
#pragma once
#include <cstdint>
#include <new>

#include "core/memory/DynArrayB.h"
#include "core/memory/Mem.h"

template <class T>
class OwnedStore {
  public:
    OwnedStore(const char* source_name, int step) : source(source_name), store(int(sizeof(T*)), step, 0) {}
    ~OwnedStore() { clear(); }
    OwnedStore(const OwnedStore&) = delete;
    OwnedStore& operator=(const OwnedStore&) = delete;

    // A new object; its record number in *number.
    T* create(int32_t* number) {
        T* object = new (mem.add_zeroed(sizeof(T), source, __LINE__)) T();
        store.add(&object);
        *number = store.get_cur_pos();
        return object;
    }
    // Destroys object n and frees its number; nothing for an empty record.
    void destroy(int32_t n) {
        T* object = get(n);
        if (!object) return;
        object->~T();
        mem.del(object, source, __LINE__);
        store.remove(n);
    }
    // Null when the record is empty or out of range.
    T* get(int32_t n) const { return static_cast<T*>(store.get_ptr(n)); }
    bool is_deleted(int32_t n) const { return get(n) == nullptr; }
    int size() const { return store.size(); }
    // The records by number, for the saved-game sections: an empty number
    // holds a null pointer.
    const DynArrayB& records() const { return store; }
    DynArrayB& records() { return store; }
    int get_used_count() const { return store.get_used_count(); }
    // Destroys every object, the highest number first.
    void clear() {
        for (int32_t n = store.size(); n >= 1; --n) destroy(n);
        store.clear();
    }

  private:
    const char* source;
    DynArrayB store;
};
