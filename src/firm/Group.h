// A company: its type (1 the player's, any other an AI company), its name
// and its restaurants (not owned). Cash and accounts come with its subsystem.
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
    int get_firm_count() const { return int(firms.size()); }
    Firm* get_firm(int n) const { return n >= 1 && n <= get_firm_count() ? firms[size_t(n) - 1] : nullptr; }
    void add_firm(Firm* f) { firms.push_back(f); }
    void remove_firm(Firm* f);

    int16_t type = 0;
    std::string name;

  private:
    std::vector<Firm*> firms;
};
