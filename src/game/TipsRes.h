// The tips of tables "TIPSTYPE" and "TIPS": tip types by code, and the tip
// texts with their type and the first scenario they are offered in. Type 2
// marks tips for scenarios only, type 3 tips for free play only.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

struct TipType {
    int16_t id = 0;
    char code[9] = {};
    char name[65] = {};
};

struct Tip {
    static constexpr int16_t type_scenario_only = 2;
    static constexpr int16_t type_free_play_only = 3;

    int16_t id = 0;
    int16_t type = 0;  // 0 when its code names no type
    int16_t first_scenario = 0;
    char text[201] = {};
};

class TipsRes {
  public:
    // Characters of the records that the types and tips read.
    static constexpr int type_chars = 72;
    static constexpr int tip_chars = 210;

    void init();
    void deinit();
    bool is_loaded() const { return loaded != 0; }

    const Tip* get_tip(int n) const { return &tips[size_t(n) - 1]; }
    const TipType* get_type(int n) const { return &types[size_t(n) - 1]; }
    int get_tip_count() const { return int(tips.size()); }
    int get_type_count() const { return int(types.size()); }
    // The type with exactly that code; 0 when none.
    int find_type(const char* code) const;

    static void read_type(const char* chars, int n, TipType& out);
    void read_tip(const char* chars, int n, Tip& out) const;

  private:
    void load_types();
    void load_tips();

    std::vector<TipType> types;
    std::vector<Tip> tips;
    uint8_t loaded = 0;
};

extern TipsRes tips_res;
