// The firm-name table "FIRMNAME": the names companies take, each under a
// key that tells its kind ("F", "I", "AM" and others; keys repeat).
#pragma once
#include <cstdint>

#include "game/tables/ResTable.h"

struct FirmNameRecord {
    int16_t number;
    char key[9];
    char name[49];
};
static_assert(sizeof(FirmNameRecord) == 60);

class FirmNRes : public ResTableOf<FirmNameRecord> {
  public:
    static constexpr int record_chars = 56;  // KEY C(8), NAME C(48)

    constexpr FirmNRes() : ResTableOf("firm_name_res") {}

    FirmNameRecord* get_name_record(int32_t n) const { return get(n); }
    // The first record of the key, compared exactly; 0 when none.
    int find_name(const char* key) const;

    static void read_record(const TableRow& row, FirmNameRecord& out, int32_t n);

  protected:
    void load() override;
};

extern FirmNRes firm_name_res;
