// The advertisements of table "AD". Nothing reads them yet; the table is
// loaded and kept.
#pragma once
#include <cstdint>

#include "game/tables/ResTable.h"

struct AdRecord {
    int16_t number;
    char code[9];
    char name[33];
    int16_t value1;
    int16_t value2;  // never positive
};

class AdRes : public ResTableOf<AdRecord> {
  public:
    static constexpr int record_chars = 114;

    AdRes() : ResTableOf("ad_res") {}
    ~AdRes() { deinit(); }

    static void read_record(const TableRow& row, AdRecord& out, int32_t n);

  protected:
    void load() override;
};

extern AdRes ad_res;
