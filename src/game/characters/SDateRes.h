// The special dates of table "SDATE". Nothing reads them yet (the clock
// knows no special day); the table is loaded once and kept.
#pragma once
#include <cstdint>

#include "game/tables/ResTable.h"

struct SDateRecord {
    char name[33];
    int32_t year;
    int32_t month;
    int32_t day;
    int32_t value;
    int16_t number;
};

class SDateRes : public ResTableOf<SDateRecord> {
  public:
    static constexpr int record_chars = 41;

    SDateRes() : ResTableOf("s_date_res") {}
    ~SDateRes() { deinit(); }

    // Loads only when not loaded yet.
    void init() {
        if (!is_loaded()) ResTable::init();
    }

    static void read_record(const TableRow& row, SDateRecord& out, int32_t n);

  protected:
    void load() override;
};

extern SDateRes s_date_res;
