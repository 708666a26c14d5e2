// The cooking-contest competitors of table "CCCOMNAM": code, name and the
// unique character model that shows them.
#pragma once
#include <cstdint>

#include "game/tables/ResTable.h"

struct CookContCompNameRecord {
    int16_t number;
    int16_t model;  // record of model_res's unique models; 0 when none
    char code[9];
    char name[101];
};

class CookContCompNameRes : public ResTableOf<CookContCompNameRecord> {
  public:
    static constexpr int record_chars = 128;

    CookContCompNameRes() : ResTableOf("cook_cont_comp_name_res") {}
    ~CookContCompNameRes() { deinit(); }

    // The competitor of the code, compared exactly; 0 when none.
    int find_name(const char* code) const;

    // Reads the model column through `model_res`.
    static void read_record(const TableRow& row, CookContCompNameRecord& out, int32_t n);

  protected:
    void load() override;
};

extern CookContCompNameRes cook_cont_comp_name_res;
