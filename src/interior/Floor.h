// A floor of a building's interior; a place is one kind of floor.
#pragma once

class Firm;
class Place;

class Floor {
  public:
    virtual ~Floor() = default;
    // The place, when this floor is one; else null.
    virtual Place* as_place() { return nullptr; }
    // The restaurant whose building holds the storey, or null (none yet).
    Firm* get_firm() const { return nullptr; }

    // The share of an item's price written off when it is sold
    // ("ITEM$$$$" "writeOff"), read once.
    static void load_constants();
    static void free_constants() { write_off_rate = 0; }
    static float get_write_off_rate() { return write_off_rate; }

  private:
    static inline float write_off_rate = 0;
};
