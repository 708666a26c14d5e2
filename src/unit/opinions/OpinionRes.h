// The customers' opinion table, RESOURCE\OPINION.RES: what a customer may
// think of a restaurant, each definition with its weight, the trigger that
// evaluates it, the subject it measures, a test and a text, and up to eight
// sub-opinions whose tests refine the text. The OPINION developer tool
// compiles the opinion text (OpinionText.h) into the resource.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// A test of a measured value: comparison 1 '>', 2 '>=', 3 '<', 4 '<=', 5 '='.
struct OpinionTest {
    static constexpr uint8_t greater = 1, greater_equal = 2, less = 3, less_equal = 4, equal = 5;
    uint8_t comparison = greater;
    float threshold = 0;

    bool holds(float value) const;
    bool operator==(const OpinionTest&) const = default;
};

struct OpinionSub {
    OpinionTest test;
    std::string text;
    bool operator==(const OpinionSub&) const = default;
};

struct OpinionDef {
    static constexpr int max_subs = 8, max_text = 400;
    // The measured subjects.
    static constexpr uint8_t order_wait = 1, food_wait = 2, food_rating = 3, price = 4, staff = 5, dirty = 6,
                             favourite = 7, satisfaction = 8, subject_count = 8;

    uint8_t weight = 1;  // 1..10, the seriousness
    char trigger = '*';  // '*' any
    uint8_t subject = order_wait;
    OpinionTest test;
    std::string text;
    std::vector<OpinionSub> subs;

    // The last sub-opinion whose test holds (1-based), 0 none.
    uint8_t choose_sub(float value) const;
    // The text of sub-opinion n, or the definition's for 0 or one it lacks.
    const std::string& get_text(uint8_t sub) const;
    bool operator==(const OpinionDef&) const = default;
};

class OpinionRes {
  public:
    static constexpr const char* file_name = "RESOURCE\\OPINION.RES";
    static constexpr uint16_t version = 1;

    // A missing or damaged file stops the program.
    void load();
    void free() { defs.clear(); }
    int get_count() const { return int(defs.size()); }
    // Definition n (1-based), null outside.
    const OpinionDef* get(int n) const { return n >= 1 && n <= get_count() ? &defs[size_t(n) - 1] : nullptr; }
    // In place of a file (tests, the kit check).
    void set_definitions(std::vector<OpinionDef> list) { defs = std::move(list); }

    // The resource's bytes; false for damaged bytes (out untouched).
    static bool decode(const uint8_t* data, size_t size, std::vector<OpinionDef>& out);
    static std::vector<uint8_t> encode(const std::vector<OpinionDef>& list);

    // "ZM OPINION in out": the whole argument vector; the process exit code.
    static int run_compiler_tool(int argc, char** argv);

  private:
    std::vector<OpinionDef> defs;
};

inline OpinionRes opinion_res;
