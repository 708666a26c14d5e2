// Data sets: archives RESOURCE\<set>.SET of dBASE tables under their table
// names. One set is open at a time; its tables are handed out one at a time.
#pragma once
#include "core/data/Database.h"
#include "core/data/ResourceIdx.h"

#include <cstdint>

class GameSet {
  public:
    struct SetInfo {
        char name[9];
        char description[61];
    };

    GameSet() = default;
    ~GameSet() { deinit(); }
    GameSet(const GameSet&) = delete;
    GameSet& operator=(const GameSet&) = delete;

    void init();
    void deinit();
    void scan_sets();
    // 1-based number of the set of that name (compared with case), 0 when none.
    int find_set(const char* name) const;
    void open_set(int n);
    void close_set();
    // The table of that name from the open set; valid until the next table.
    Database* open_table(const char* table_name);
    Database* get_table() { return &table; }

    int get_set_count() const { return set_count; }
    int get_current_set() const { return current_set; }
    const SetInfo* get_set(int n) const;
    bool is_set_open() const { return set_open != 0; }

  private:
    void free_list();

    uint8_t initialised = 0;
    int16_t current_set = 0;
    int16_t set_count = 0;
    SetInfo* set_list = nullptr;
    ResourceIdx archive;
    Database table;
    uint8_t set_open = 0;
};

static_assert(sizeof(GameSet::SetInfo) == 70);

extern GameSet game_set;
