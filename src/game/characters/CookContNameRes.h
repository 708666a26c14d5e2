// The cooking contests of table "CCNAME": code, name and the award the
// winner gets.
#pragma once
#include <cstdint>

#include "game/tables/ResTable.h"

struct CookContNameRecord {
    int16_t number;
    char code[9];
    char name[101];
    int32_t award;  // 1 medal, 2 plaque, 3 trophy; 0 for another letter
};

class CookContNameRes : public ResTableOf<CookContNameRecord> {
  public:
    static constexpr int record_chars = 309;

    CookContNameRes() : ResTableOf("cook_cont_name_res") {}
    ~CookContNameRes() { deinit(); }

    // Exact comparisons; 0 when none.
    int find_code(const char* code) const;
    int find_name(const char* name) const;

    static void read_record(const TableRow& row, CookContNameRecord& out, int32_t n);

  protected:
    void load() override;
};

extern CookContNameRes cook_cont_name_res;
