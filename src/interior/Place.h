// A place (a restaurant's interior or a scene) as the shell sees it: its
// number, its cooking contest when it has one, its decorations and the
// places' constants.
#pragma once
#include <cstdint>
#include <cstring>

#include "city/DecorArray.h"
#include "core/memory/DynArray.h"
#include "firm/CookCont.h"
#include "interior/Floor.h"

class Place : public Floor {
  public:
    // The largest place size, from the game parameter table.
    static void load_constants() {}
    static void free_constants() {}

    static bool is_contest_active(const Place* place) {
        return place && place->cook_cont && place->cook_cont->is_playing();
    }
    Place* as_place() override { return this; }

    // The decoration list: ids in decor_array, entries from 1.
    int get_decor_count() const { return decor_ids.size(); }
    int32_t get_decor_id(int n) const {
        int32_t id = 0;
        if (const void* entry = decor_ids.get(n)) std::memcpy(&id, entry, sizeof id);
        return id;
    }
    Decor* get_decor(int n) const { return decor_array.get(get_decor_id(n)); }
    void add_decor(int32_t id) { decor_ids.add(&id); }
    void remove_decor_entry(int n) { decor_ids.remove(n); }

    int32_t place_number = 0;
    CookCont* cook_cont = nullptr;

  private:
    DynArray decor_ids{4, 10};
};
