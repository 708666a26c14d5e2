// A company: its type (1 the player's, any other an AI company), its name
// and the occupier ids of its restaurants. Cash and accounts come with its
// subsystem.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class Firm;

class Group {
  public:
    static constexpr int16_t type_player = 1;

    Group* as_player_group() { return type == type_player ? this : nullptr; }
    const Group* as_ai_group() const { return type != type_player ? this : nullptr; }
    int get_firm_count() const { return int(firm_ids.size()); }
    // Entry n (from 1), 0 outside the list.
    int16_t get_firm_id(int n) const { return n >= 1 && n <= get_firm_count() ? firm_ids[size_t(n) - 1] : 0; }
    // The restaurant of entry n, null when it is gone.
    Firm* get_firm(int n) const;
    void add_firm_id(int16_t id) { firm_ids.push_back(id); }
    void remove_firm_at(int n) {
        if (n >= 1 && n <= get_firm_count()) firm_ids.erase(firm_ids.begin() + (n - 1));
    }
    // The company's totals over its restaurants; nothing to sum yet.
    void update_totals() {}

    int16_t type = 0;
    std::string name;

  private:
    std::vector<int16_t> firm_ids;
};
