// The goal-condition types of table "ECOND": per type its default numbers,
// description, name and the text format of its current value.
#pragma once
#include <cstdint>

#include "game/tables/ResTable.h"

struct EndCondType {
    uint8_t type;  // the record number
    float default_threshold;
    float second_default;
    char description[201];
    char name[51];
    char value_format[51];  // a text-table template of the current value
};

class EndCondRes : public ResTableOf<EndCondType> {
  public:
    // Characters of an "ECOND" record that the type reads.
    static constexpr int record_chars = 724;
    static constexpr int threshold_at = 0, second_at = 12, number_width = 12, description_at = 24,
                         description_width = 200, name_at = 624, name_width = 50, format_at = 674,
                         format_width = 50;
    // The record count is a signed byte.
    static constexpr int max_types = 127;

    EndCondRes() : ResTableOf("end_cond_res") {}
    ~EndCondRes() { deinit(); }

    // Record n; a number outside the table is fatal.
    const EndCondType* get_type(int n) const { return get(n); }
    // The first type whose name is exactly the text; 0 when none.
    int find_type(const char* name) const;

    static void read_record(const TableRow& row, EndCondType& out, int32_t n);

  protected:
    void load() override;
};

extern EndCondRes end_cond_res;
