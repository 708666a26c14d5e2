// The countries of table "COUNTRY": a code, by which other tables name a
// country, and a name.
#pragma once
#include <cstdint>

#include "game/tables/ResTable.h"

struct CountryRecord {
    int16_t number;
    char code[9];
    char name[21];
};

class CountryRes : public ResTableOf<CountryRecord> {
  public:
    static constexpr int record_chars = 28;

    CountryRes() : ResTableOf("country_res") {}
    ~CountryRes() { deinit(); }

    // The country of the code, case ignored; 0 when none.
    int find(const char* code) const;

    static void read_record(const TableRow& row, CountryRecord& out, int32_t n);

  protected:
    void load() override;
};

extern CountryRes country_res;
