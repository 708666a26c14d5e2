// Tables kept in the order of their codes: sorted by plain byte comparison,
// renumbered, and searched by halving with an exact comparison.
#pragma once
#include <algorithm>
#include <cstdint>
#include <cstring>

template <class Record>
void sort_by_code(Record* first, int32_t count) {
    std::stable_sort(first, first + count,
                     [](const Record& a, const Record& b) { return std::strcmp(a.code, b.code) < 0; });
    for (int32_t n = 1; n <= count; ++n) first[n - 1].number = int16_t(n);
}

// The record number of the code in a sorted table; -1 when none.
template <class Table>
int find_by_code(const Table& table, const char* code) {
    int32_t low = 1, high = table.count();
    while (low <= high) {
        const int32_t mid = low + (high - low) / 2;
        const int c = std::strcmp(table.get(mid)->code, code);
        if (c == 0) return mid;
        if (c < 0)
            low = mid + 1;
        else
            high = mid - 1;
    }
    return -1;
}
