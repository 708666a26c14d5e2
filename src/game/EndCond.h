// A goal condition of a game: a condition type, a threshold and, optionally,
// the one restaurant of the player it concerns.
#pragma once
#include <cstdint>

// One goal condition: 15 little-endian bytes, as the saved game keeps it:
// type u8, threshold f32, second value i32, bonus f32, restaurant-name
// record i16 (0 the whole company).
class EndCond {
  public:
    static constexpr int record_bytes = 15;
    static constexpr int type_at = 0, threshold_at = 1, value_at = 5, bonus_at = 9, restaurant_at = 13;
    // Condition types 1 to this; the "ECOND" records.
    static constexpr int max_type = 52;
    // The history entries of this month and of last month.
    static constexpr int this_month = 119, last_month = 118;

    void clear();
    void set(int type, float threshold, int32_t value, float bonus, int16_t restaurant);

    uint8_t get_type() const { return bytes[type_at]; }
    float get_threshold() const;
    int32_t get_second_value() const;
    float get_bonus() const;
    int16_t get_restaurant() const;

    // The condition's current value at history entry h (119 this month,
    // 118 last month); 0 for a type outside 1 to 52.
    float get_value(int h) const;
    // Types 21 (customer opinions) and 23 (the rival chef's rank) are met
    // at or below the threshold, every other type at or above it.
    bool is_met(int h) const;
    // The type's value format filled with the current value; an empty text
    // for type 20 and for a type outside 1 to 52.
    const char* get_text(int h) const;

    uint8_t bytes[record_bytes];
};
static_assert(sizeof(EndCond) == EndCond::record_bytes);
