// The columns of a dBASE table in record order (name, type, width,
// decimals), one list that both a table's reader and the data kit's writer
// use, so that a column's offset is computed in one place.
#pragma once
#include <cstddef>
#include <string_view>

struct TableColumn {
    const char* name;
    char type;  // 'C' text, 'N' number, 'L' logical
    int width;
    int decimals;
};

// The offset of the named column within a record's characters; a name the
// list lacks stops the compilation when asked in a constant expression.
template <size_t N>
constexpr int column_at(const TableColumn (&columns)[N], std::string_view name) {
    int at = 0;
    for (const TableColumn& c : columns) {
        if (name == c.name) return at;
        at += c.width;
    }
    throw "no such column";
}

// The characters of a whole record.
template <size_t N>
constexpr int columns_width(const TableColumn (&columns)[N]) {
    int width = 0;
    for (const TableColumn& c : columns) width += c.width;
    return width;
}
