// The awards won in the current game, each with the day it was won.
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

struct AwardEntry {
    int16_t id = 0;     // its record number when it was added
    int16_t award = 0;  // award definition
    int32_t date = 0;   // day number when won
};

class AwardArray {
  public:
    // The entry's id. Winning an award again adds another entry.
    int add_award(int definition);
    // Adds nothing and gives 0 for a name that no definition carries.
    int add_award_by_name(const char* name);
    // The position of the last entry whose definition has exactly that name;
    // 0 when none.
    int find_award(const char* name) const;
    const AwardEntry* get(int n) const;
    int size() const { return int(entries.size()); }
    // A saved entry appended as it stands.
    void append(const AwardEntry& entry) { entries.push_back(std::make_unique<AwardEntry>(entry)); }
    void init_game() {}
    void deinit();

  private:
    std::vector<std::unique_ptr<AwardEntry>> entries;
};

extern AwardArray award_array;
