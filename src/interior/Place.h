// A place (a restaurant's interior or a scene) as the shell sees it: its
// number and its cooking contest, when it has one, and the places' constants.
#pragma once
#include <cstdint>

#include "firm/CookCont.h"

class Place {
  public:
    // The largest place size, from the game parameter table.
    static void load_constants() {}
    static void free_constants() {}

    static bool is_contest_active(const Place* place) {
        return place && place->cook_cont && place->cook_cont->is_playing();
    }

    int32_t place_number = 0;
    CookCont* cook_cont = nullptr;
};
