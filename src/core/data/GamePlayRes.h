// The game parameter table: text values addressed by a category and a key,
// read from "{CATEGORY}" and "[KEY]value" lines of RESOURCE\GAMEPLAY.RES.
// Every tuning constant of the game comes from here; callers convert the text.
#pragma once
#include <cstdint>

struct GamePlayEntry {
    char key[9];
    char value[256];
};
static_assert(sizeof(GamePlayEntry) == 265);

struct GamePlayCategory {
    char name[9];
    GamePlayEntry** entries;  // sorted by key once loading has finished
    uint16_t entry_count;

    // Binary search with a case-sensitive comparison; null when absent.
    GamePlayEntry* find_key(const char* key) const;
    // 1-based position; null outside 1 to entry_count.
    GamePlayEntry* get_key(int n) const;
};

class GamePlayRes {
  public:
    GamePlayRes() = default;
    ~GamePlayRes() { deinit(); }
    GamePlayRes(const GamePlayRes&) = delete;
    GamePlayRes& operator=(const GamePlayRes&) = delete;

    // Kind 0: archive with 8-character entry names; kind 1: 33-character
    // names. Parses every entry, the last first. Adds to what is loaded.
    void load(const char* archive_path, int kind = 0);
    // Parses one plain text file.
    void load_file(const char* path);
    void parse_text(const char* text, uint32_t length);

    GamePlayCategory* find_category(const char* name) const;
    GamePlayEntry* find_key(const char* category, const char* key) const;
    // 1-based position; null outside 1 to category_count.
    GamePlayCategory* get_category(int n) const;
    bool is_loaded() const { return categories != nullptr; }
    // Changes whenever a text is read in or the table is freed: a value
    // read every frame may be kept while it stays the same.
    uint32_t get_generation() const { return generation; }

    void deinit();
    static void free_category(GamePlayCategory* category);

    // Lookups that every caller of the game makes: a missing category or key
    // is fatal, with a message naming both.
    const char* get_value(const char* category, const char* key) const;
    float get_float(const char* category, const char* key) const;
    int32_t get_int(const char* category, const char* key) const;
    // A "low-high" pair of numbers (read as "%f-%f"); false, both outputs
    // untouched, when the key is missing or its value is no such pair.
    bool find_range(const char* category, const char* key, float* low, float* high) const;

    GamePlayCategory** categories = nullptr;
    uint16_t category_count = 0;

    static constexpr int line_size = 265;

  private:
    uint32_t generation = 1;
    GamePlayCategory* add_category(const char* name);
    void add_entry(GamePlayCategory* category, const char* key, const char* value);
    void sort();
};

extern GamePlayRes game_play_res;

// The game's parameter archive.
inline constexpr const char* game_play_res_path = "RESOURCE\\GAMEPLAY.RES";
