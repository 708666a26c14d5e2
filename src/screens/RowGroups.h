// The grouped row lists of the screens: each group that has members takes a
// header row, followed by its member rows while it is expanded. Rows count
// from 0 at the top of the list; a group's first row is its header's row,
// chained from the group before (-1 for an empty first group).
#pragma once
#include <cstdint>

struct RowGroup {
    int16_t first_row = -1;
    int16_t count = 0;
    uint8_t expanded = 1;
};

template <int N>
struct RowGroups {
    RowGroup groups[N];

    RowGroup& operator[](int i) { return groups[i]; }
    const RowGroup& operator[](int i) const { return groups[i]; }

    // Sets every group's first row from the counts and expanded states.
    void chain() {
        for (int i = 0; i < N; ++i) {
            RowGroup& g = groups[i];
            if (i == 0) {
                g.first_row = int16_t(g.count > 0 ? 0 : -1);
                continue;
            }
            const RowGroup& p = groups[i - 1];
            const int below = p.first_row + (p.count > 0 && p.expanded ? p.count : 0);
            g.first_row = int16_t(below + (g.count > 0 ? 1 : 0));
        }
    }
    // Header rows plus the member rows of the expanded groups.
    int total_rows() const {
        int n = 0;
        for (const RowGroup& g : groups)
            if (g.count > 0) n += 1 + (g.expanded ? g.count : 0);
        return n;
    }
    // Expands or collapses group i and moves the later groups' first rows.
    void set_expanded(int i, bool on) {
        RowGroup& g = groups[i];
        if ((g.expanded != 0) == on) return;
        g.expanded = on ? 1 : 0;
        for (int j = i + 1; j < N; ++j)
            groups[j].first_row = int16_t(groups[j].first_row + (on ? g.count : -g.count));
    }
    // The window row of group i's header, and of its member k (from 0),
    // with the list scrolled to position pos.
    int header_row(int i, int pos) const { return groups[i].first_row - pos; }
    int member_row(int i, int k, int pos) const { return groups[i].first_row + k + 1 - pos; }
};
