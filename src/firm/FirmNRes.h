// The firm-name table "FIRMNAME": the names companies take, each under a
// key that tells its kind ("F", "I", "AM" and others; keys repeat), and how
// many records the kinds "I", "F", "AM", "AS" and "AH" have.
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

    static constexpr const char* counted_kinds[] = {"I", "F", "AM", "AS", "AH"};
    static constexpr int counted_kind_count = 5;

    FirmNameRecord* get_name_record(int32_t n) const { return get(n); }
    // The records whose key holds the kind's letter ("I", "F") or, for "AM",
    // "AS" and "AH", both its letters; 0 for another kind.
    int get_kind_count(const char* kind) const;
    int get_largest_kind_count() const { return largest_count; }
    // The first record of the key, compared exactly; 0 when none.
    int find_name(const char* key) const;

    static void read_record(const TableRow& row, FirmNameRecord& out, int32_t n);

  protected:
    void load() override;
    void free_records() override;

  private:
    void count_kinds();

    int kind_counts[counted_kind_count] = {};
    int largest_count = 0;
};

extern FirmNRes firm_name_res;
