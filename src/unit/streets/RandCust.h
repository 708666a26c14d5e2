// The random special customers: entries of SCRIPT\RPG\RandCust.txt by
// request number (each a type, a script number and the request the
// customer's script reads), the per-type dialogue script counts, the
// scenario shares, and the pool that visitors take their entries from.
#pragma once
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

struct RandCustOffer {
    static constexpr int block_size = 10;

    int16_t ingredient = 0, quality = 0, amount = 0;
    float price = 0;

    void pack(uint8_t out[block_size]) const;
    void unpack(const uint8_t in[block_size]);
};

struct RandCustEntry {
    // States.
    static constexpr uint8_t available = 0, taken = 1, left_out = 2;
    // The stored fixed part; the ingredients and offers follow it.
    static constexpr int block_size = 27;

    int16_t number = 0;  // its request number, from 1
    uint8_t type = 0;    // 1 to 7, its section
    int16_t script = 0;  // fixed script number, 0 a random one
    uint8_t significance = 0;
    int16_t recipe = 0;
    float price = 0;
    int16_t supplier = 0;
    int16_t first_name = 0, last_name = 0;  // unit_name_res records
    int32_t salary = 0;
    int16_t ingred_count = 0;
    int16_t skill = 0;
    uint8_t state = available;
    std::vector<int16_t> ingredients;  // optional ingredients
    std::vector<RandCustOffer> offers;

    void pack(uint8_t out[block_size]) const;
    void unpack(const uint8_t in[block_size]);
};

class RandCust {
  public:
    static constexpr int type_count = 7;
    static constexpr size_t max_line = 1000;
    static constexpr const char* file_name = "SCRIPT\\RPG\\RandCust.txt";

    // Empties the entries, shares, pool and script counts.
    void reset();
    // Reset, the file read, then prepared for the scenario; a missing file
    // leaves the pool empty.
    void load(int scenario);
    // With reload, or when nothing is loaded: load; else prepare.
    void init(int reload = 0, int scenario = 0);
    // Reads the text of a RandCust.txt after the entries read so far; false
    // at a line it cannot read (too long, no key, an unknown section), with
    // its number in `bad_line`.
    bool parse(const char* text, size_t size);
    // Entries left out come back in free play (scenario 0); the pool is a
    // random choice of the available ones, the scenario's share of them
    // (at least one), and the rest are left out.
    void prepare(int scenario);
    // A random pool entry, now taken; 0 when the pool is empty.
    int16_t take_entry();
    // A taken entry back in the pool; one left out stays out.
    void return_entry(int16_t n);
    // Null outside 1 to count.
    RandCustEntry* get_entry(int n) {
        return n >= 1 && n <= int(entries.size()) ? &entries[size_t(n) - 1] : nullptr;
    }
    int get_entry_count() const { return int(entries.size()); }
    // The section name of type 1 to 7, "" outside.
    static const char* get_type_name(int type);
    // The number of dialogue scripts of the type; 0 outside 1 to 7.
    int32_t get_type_script_count(int type) const;
    int get_pool_size() const { return int(pool.size()); }
    const std::vector<float>& get_shares() const { return shares; }
    const std::vector<int16_t>& get_pool() const { return pool; }
    const std::vector<RandCustEntry>& get_entries() const { return entries; }
    // The state of a saved game, as it was saved.
    void restore(const int32_t counts[type_count], std::vector<float> new_shares,
                 std::vector<int16_t> new_pool, std::vector<RandCustEntry> new_entries) {
        std::copy(counts, counts + type_count, script_counts);
        shares = std::move(new_shares);
        pool = std::move(new_pool);
        entries = std::move(new_entries);
    }

    int bad_line = 0;

  private:
    int32_t script_counts[type_count] = {};
    std::vector<float> shares;  // one a "Scenario" line
    std::vector<int16_t> pool;
    std::vector<RandCustEntry> entries;
};

extern RandCust rand_cust;
