// The award definitions of table "AWARD": a name and a text per award. The
// award goals build names from a name and a digit; names compare exactly.
#pragma once
#include <cstdint>

#include "game/tables/ResTable.h"

struct AwardDef {
    int16_t id;
    char name[65];
    char text[129];
};

class AwardRes : public ResTableOf<AwardDef> {
  public:
    // Characters of an "AWARD" record that the definition reads.
    static constexpr int record_chars = 192;

    AwardRes() : ResTableOf("award_res") {}
    ~AwardRes() { deinit(); }

    // Loads only when not loaded yet.
    void init() {
        if (!is_loaded()) ResTable::init();
    }
    int get_count() const { return count(); }
    // The first definition whose name equals the text, case included; 0
    // when none.
    int find_award(const char* name) const;

    static void read_record(const TableRow& row, AwardDef& out, int32_t n);

  protected:
    void load() override;
};

extern AwardRes award_res;
