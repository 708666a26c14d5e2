// The tips of tables "TIPSTYPE" and "TIPS": tip types by code, and the tip
// texts with their type and the first scenario they are offered in. Type 2
// marks tips for scenarios only, type 3 tips for free play only.
#pragma once
#include <cstdint>

#include "game/tables/ResTable.h"

struct TipType {
    int16_t id;
    char code[9];
    char name[65];
};

struct Tip {
    static constexpr int16_t type_scenario_only = 2;
    static constexpr int16_t type_free_play_only = 3;

    int16_t id;
    int16_t type;  // 0 when its code names no type
    int16_t first_scenario;
    char text[201];
};

class TipsRes : public ResTable {
  public:
    // Characters of the records that the types and tips read.
    static constexpr int type_chars = 72;
    static constexpr int tip_chars = 210;

    TipsRes() : types("tips_res types"), tips("tips_res") {}
    ~TipsRes() { deinit(); }

    // Loads the types, then the tips, only when not loaded yet.
    void init() {
        if (!is_loaded()) ResTable::init();
    }
    const Tip* get_tip(int n) const { return tips.get(n); }
    const TipType* get_type(int n) const { return types.get(n); }
    int get_tip_count() const { return tips.count(); }
    int get_type_count() const { return types.count(); }
    // The type with exactly that code; 0 when none.
    int find_type(const char* code) const;

    static void read_type(const TableRow& row, TipType& out, int32_t n);
    // Looks the tip's type up among the types loaded.
    void read_tip(const TableRow& row, Tip& out, int32_t n) const;

  protected:
    void load() override;
    void free_records() override;

  private:
    ResRecords<TipType> types;
    ResRecords<Tip> tips;
};

extern TipsRes tips_res;
