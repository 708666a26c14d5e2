// The unit kinds of table "UNIT", one record per unit type in type order:
// for now the kind's code, which other tables name kinds by.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

struct UnitKind {
    int16_t kind_no = 0;
    char code[9] = {};
};

class UnitRes {
  public:
    // Characters of a "UNIT" record that the kind reads.
    static constexpr int record_chars = 8;

    void init();
    void deinit();
    void load();
    bool is_loaded() const { return loaded != 0; }

    // The first kind whose code equals the text without regard to case; 0
    // when none.
    int16_t find_by_code(const char* code) const;
    const UnitKind* get(int n) const { return &records[size_t(n) - 1]; }
    int get_count() const { return int(records.size()); }

    static void read_record(const char* chars, int n, UnitKind& out);

  private:
    std::vector<UnitKind> records;
    uint8_t loaded = 0;
};

extern UnitRes unit_res;
