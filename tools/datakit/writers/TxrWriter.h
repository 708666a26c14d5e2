// Writes text table files (T_*.TXR): a title line, the entry count, a "#"
// line, then one "id|CATEGORY|number|text" line per entry, CR LF ended.
// The sample data kit and the tests build their tables with it.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

struct TxrLine {
    int32_t id;
    const char* category;
    int32_t number;
    const char* text;
};

std::string make_txr_text(const char* title, const TxrLine* lines, size_t count);

// The texts the accessors were generated from, one table per file in load
// order ("T_BASIC" ...).
struct TxtListTable {
    const char* name;
    const TxrLine* lines;
    size_t count;
};
extern const TxtListTable txt_list[25];
