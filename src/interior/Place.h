// A place (a restaurant's interior or a scene) as the shell sees it: its
// number, its event script's name, its place-name record, its cooking
// contest, its decorations and the places' constants.
#pragma once
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "city/decor/DecorArray.h"
#include "core/memory/DynArray.h"
#include "firm/CookCont.h"
#include "interior/Floor.h"

class Place : public Floor {
  public:
    // The number of areas of every place ("PLACE" "maxArea"), with the
    // floors' constants.
    static void load_constants();
    static void free_constants();
    static int32_t get_max_area() { return max_area; }

    static constexpr int script_name_size = 261;

    // True while the place's contest names a script; false without a place.
    static bool is_contest_active(const Place* place) {
        return place && place->cook_cont.get_script_name()[0] != '\0';
    }
    Place* as_place() override { return this; }

    // The place's floor number (its contest's too), its building's occupier
    // id and its grid of floor cells.
    void init(int16_t floor, int16_t occupier, int16_t cells_x, int16_t cells_y) {
        id = floor;
        occupier_id = occupier;
        kind = kind_place;
        storey = 1;
        create_grid(cells_x, cells_y);
        cook_cont.set_place_id(floor);
    }

    // Keeps at most script_name_size - 1 characters (null empties it) and
    // has the script loaded at the next step.
    void set_script_name(const char* name) {
        std::snprintf(script_name, sizeof script_name, "%s", name ? name : "");
        script_flag = 1;
    }
    const char* get_script_name() const { return script_name; }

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

    char script_name[script_name_size] = {};  // with its folder
    uint8_t script_flag = 0;                  // 1: load the script at the next step
    int32_t place_number = 0;
    int16_t name_record = 0;  // its record in the place-name table, 0 none
    int16_t player_unit = 0;  // the unit number scripts name by -1
    uint8_t open = 1;         // a closed place takes no trips
    CookCont cook_cont;       // every place has one; no script name, no contest

  private:
    static inline int32_t max_area = 0;
    DynArray decor_ids{4, 10};
};
