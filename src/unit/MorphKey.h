// Morph scripts: a key (a time and up to 25 weighted morph targets) per
// line, "<seconds>s,NAME[weight]|NAME...", and the timed entries a unit
// plays them through. Both records are stored in saved units field by
// field.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class File;

struct MorphKey {
    static constexpr int max_targets = 25, name_chars = 20, target_size = 27, block_size = 681;
    // Characters of a script line that are read; the rest of a longer line
    // is dropped.
    static constexpr int line_chars = 1000;
    // Kind 2: a name beginning with "EX"; 1 any other.
    static constexpr int16_t kind_plain = 1, kind_ex = 2;

    struct Target {
        int16_t kind = 0;
        char name[name_chars + 1] = {};
        float weight = 0;  // percent, 0 to 100
    };

    float time = 0;  // seconds
    Target targets[max_targets];
    int16_t target_count = 0;

    // One script line into a zeroed key: false for an empty or "/" line, one
    // without "s," and a key that is not used (no target, an empty name or
    // a weight of 0).
    bool parse(const char* line);
    // Sums into the target of that name (case ignored) or appends one, the
    // weight held to 0..100; its 1-based slot, 0 when 25 are taken.
    int16_t add_target(const char* name, float weight);
    // The first target's kind, 0 without targets.
    int16_t get_kind() const { return target_count ? targets[0].kind : 0; }
    // The 1-based slot of the name (case ignored), 0 none; its weight, 0
    // when the key has no target of the name.
    int16_t find_target(const char* name) const;
    float weight_of(const char* name) const;
    // "<time>s,NAME|NAME[w]\r\n": weights other than 100 in brackets.
    std::string format_line() const;
    void write_line(File& f) const;

    void pack(uint8_t* out) const;
    void unpack(const uint8_t* in);
};

// The used keys of a script's text, in file order.
std::vector<MorphKey> parse_morph_script(const uint8_t* data, size_t size);

// One key of a unit's morph script, timed from the script's start.
struct UnitMorphEntry {
    static constexpr int block_size = 714;

    char morph_name[MorphKey::name_chars + 1] = {};  // the script, and the actor's morph it drives
    MorphKey key;
    uint32_t duration_ms = 0;  // from the previous key, 0 for the first
    uint32_t offset_ms = 0;    // the key's time
    uint32_t started_at = 0;   // game timer at the start, 0 not running

    uint64_t begin() const { return uint64_t(started_at) + offset_ms; }
    uint64_t end() const { return begin() + duration_ms; }
    void pack(uint8_t* out) const;
    void unpack(const uint8_t* in);
};

// Seconds as whole milliseconds, held to what 32 bits take.
uint32_t morph_ms(float seconds);
