// The unit kinds of table "UNIT", one record per unit type in type order:
// the kind's code, which other tables name kinds by, its display name and
// its three staffing limits.
#pragma once
#include <cstdint>

#include "game/tables/ResTable.h"

struct UnitKind {
    int16_t kind_no;
    char code[9];
    char name[21];
    int16_t staff_limit1;
    int16_t staff_limit2;
    int16_t staff_limit3;
};

class UnitRes : public ResTableOf<UnitKind> {
  public:
    // Characters of a "UNIT" record that the kind reads.
    static constexpr int record_chars = 77;

    UnitRes() : ResTableOf("unit_res") {}
    ~UnitRes() { deinit(); }

    // The first kind whose code equals the text without regard to case; 0
    // when none.
    int16_t find_by_code(const char* code) const;
    const char* get_name(int n) const { return get(n)->name; }

    static void read_record(const TableRow& row, UnitKind& out, int32_t n);

  protected:
    void load() override;
};

extern UnitRes unit_res;
