// The names people are given, table "NAME": first and last names by country
// and gender, found by their key; the shown name is the second column.
#pragma once
#include <cstdint>

#include "game/tables/ResTable.h"

struct UnitNameRecord {
    int16_t number;
    int16_t country;
    char key[16];
    char display_name[16];  // through the high-character map
    char first_name;        // 'Y' for a first name, 0 for a last name
    uint8_t gender;         // 1 male, 2 female, 0 other
    char usage;             // the staff generator takes 'S' or 's'
    uint8_t reserved;       // never given at random
};

class UnitNameRes : public ResTableOf<UnitNameRecord> {
  public:
    static constexpr int record_chars = 41;

    UnitNameRes() : ResTableOf("unit_name_res") {}
    ~UnitNameRes() { deinit(); }

    UnitNameRecord* get_record(int32_t n) const { return get(n); }
    // The name of the key, compared exactly; 0 when none.
    int find_name(const char* key) const;

    // Reads the country column through `country_res`.
    static void read_record(const TableRow& row, UnitNameRecord& out, int32_t n);

  protected:
    void load() override;
};

extern UnitNameRes unit_name_res;
