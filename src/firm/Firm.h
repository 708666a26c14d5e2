// A restaurant firm; the shell only stores and tests pointers to it, and
// the game loads its rating constants.
#pragma once
#include <cstdint>

class Firm {
  public:
    // Reads the restaurants' rating and demand weights from the game
    // parameter table (none yet).
    static void load_rating_constants() {}

    static constexpr uint8_t kind_any = 255;
    // The restaurant kind of a kind name, case ignored: "ANY", an empty or
    // an unknown name give kind_any.
    static uint8_t get_kind_from_name(const char* name);
};
