// The objects of one interior array by record number (from 1), owned by the
// array: a removed object's number is taken again by the next one made.
#pragma once
#include <new>

#include "core/memory/DynArrayB.h"
#include "core/memory/Mem.h"

template <typename T>
class OwnedArray {
  public:
    OwnedArray(int growth, const char* owner_name) : store{int(sizeof(T*)), growth, 0}, name(owner_name) {}
    ~OwnedArray() { delete_all(); }
    OwnedArray(const OwnedArray&) = delete;
    OwnedArray& operator=(const OwnedArray&) = delete;

    // A new object of T or of a class derived from it, listed; its number
    // is get_last_id().
    template <typename U = T>
    U* create() {
        U* object = new (mem.add_zeroed(sizeof(U), name, __LINE__)) U();
        T* base = object;
        store.add(&base);
        return object;
    }
    int get_last_id() const { return store.get_cur_pos(); }
    // Null when empty or out of range (0 included).
    T* get(int id) const { return static_cast<T*>(store.get_ptr(id)); }
    bool is_deleted(int id) const { return get(id) == nullptr; }
    int size() const { return store.size(); }
    // Deletes the object; an empty number does nothing.
    void remove(int id) {
        T* object = get(id);
        if (!object) return;
        destroy(object);
        store.remove(id);
    }
    // The records by number, for the saved-game sections: an empty number
    // holds a null pointer.
    const DynArrayB& records() const { return store; }
    DynArrayB& records() { return store; }
    void delete_all() {
        for (int id = store.size(); id >= 1; --id)
            if (T* object = get(id)) destroy(object);
        store.clear();
    }

  private:
    void destroy(T* object) {
        object->~T();
        mem.del(object, name, __LINE__);
    }

    DynArrayB store;
    const char* name;
};
