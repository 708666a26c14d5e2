// The award definitions of table "AWARD": a name and a text per award. The
// award goals build names from a name and a digit; names compare exactly.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

struct AwardDef {
    int16_t id = 0;
    char name[65] = {};
    char text[129] = {};
};

class AwardRes {
  public:
    // Characters of an "AWARD" record that the definition reads.
    static constexpr int record_chars = 192;

    void init();
    void deinit();
    void load();
    bool is_loaded() const { return loaded != 0; }

    const AwardDef* get(int n) const { return &records[size_t(n) - 1]; }
    int get_count() const { return int(records.size()); }
    // The first definition whose name equals the text, case included; 0
    // when none.
    int find_award(const char* name) const;

    static void read_record(const char* chars, int n, AwardDef& out);

  private:
    std::vector<AwardDef> records;
    uint8_t loaded = 0;
};

extern AwardRes award_res;
