// Every decoration of the game, by id (its record number, stable for life:
// emptied numbers are taken again); it owns them and keeps the city's and
// the place's lists of ids up to date.
#pragma once
#include <cstdint>

#include "city/decor/Decor.h"
#include "core/memory/DynArrayB.h"

class DecorArray {
  public:
    DecorArray() = default;
    ~DecorArray() { deinit(); }
    DecorArray(const DecorArray&) = delete;
    DecorArray& operator=(const DecorArray&) = delete;

    void init() {}
    void deinit();

    // The info must not be null; the decoration holds a reference on it.
    int32_t add_decor(int16_t city_id, int16_t floor_id, DecorInfo* info);
    // The id must name a live decoration.
    void remove_decor(int32_t id);
    Decor* get(int32_t id) const { return static_cast<Decor*>(store.get_ptr(id)); }
    bool is_deleted(int32_t id) const { return get(id) == nullptr; }
    int size() const { return store.size(); }
    // For the saved game: the records by id (null for an empty one), and a
    // decoration its load filled, entered under the next id.
    const DynArrayB& records() const { return store; }
    DynArrayB& records() { return store; }
    int32_t add_loaded(Decor* decor);
    static Decor* create_unlisted();
    static void discard(Decor* decor);

  private:
    DynArrayB store{int(sizeof(Decor*)), 10, 0};
};

extern DecorArray decor_array;
