#include "writers/SaveBodyWriter.h"

#include <initializer_list>
#include <utility>

namespace writers {
namespace {

Bytes le(uint32_t v, int n) {
    Bytes out;
    for (int i = 0; i < n; ++i) out.push_back(uint8_t(v >> (8 * i)));
    return out;
}

void add(Bytes& out, const Bytes& more) {
    out.insert(out.end(), more.begin(), more.end());
}

Bytes chunk(const Bytes& bytes) {
    Bytes out = le(uint32_t(bytes.size()), 2);
    add(out, bytes);
    return out;
}

// `size` zero bytes with these little-endian fields set (offset, value, width).
Bytes block(size_t size, std::initializer_list<std::pair<size_t, std::pair<uint32_t, int>>> set) {
    Bytes b(size, 0);
    for (const auto& [at, f] : set) {
        const Bytes v = le(f.first, f.second);
        for (size_t i = 0; i < v.size(); ++i) b[at + i] = v[i];
    }
    return b;
}

// An array without records: its count (int16 or int32) and an empty free list.
Bytes no_records(int count_width) {
    Bytes out = chunk(le(0, count_width));
    add(out, le(0, 4));
    return out;
}

// The 29-byte header of an empty array dump: capacity of one growth step,
// the growth step, position and count 0, the record size, no sort key.
Bytes empty_dump(uint32_t growth, uint32_t record) {
    Bytes out;
    for (uint32_t v : {growth, growth, 0u, 0u, record, 0xFFFFFFFFu}) add(out, le(v, 4));
    out.push_back(0);
    add(out, le(0, 4));
    return chunk(out);
}

}  // namespace

Bytes empty_game_body() {
    const Bytes marker = chunk(le(0x2FACEBEEu, 4));
    Bytes out = marker;
    // The clock: day number, minute (600.0f), day, month, year, real start,
    // running.
    add(out, chunk(block(69, {{8, {2452338u, 4}},
                              {12, {0x44160000u, 4}},
                              {16, {4, 4}},
                              {20, {3, 4}},
                              {24, {2002, 4}},
                              {52, {1000000u, 4}},
                              {68, {1, 1}}})));
    add(out, marker);
    // Speed 2, saved speeds, fast-forward stamps, running, three more words.
    for (auto [v, n] :
         {std::pair<uint32_t, int>{2, 2}, {0, 2}, {0, 2}, {0, 4}, {0, 4}, {1, 1}, {0, 4}, {0, 4}, {0, 4}})
        add(out, chunk(le(v, n)));
    add(out, marker);
    add(out, chunk(le(0, 4)));  // economy

    Bytes events = chunk({0});
    add(events, chunk(le(0, 2)));
    // The city view: the camera (scales 1.0f), four ids, the walls' mode.
    Bytes view = chunk(block(40, {{32, {0x3F800000u, 4}}, {36, {0x3F800000u, 4}}}));
    for (int i = 0; i < 4; ++i) add(view, chunk(le(0, 2)));
    add(view, chunk({2}));
    Bytes staff;
    for (int i = 0; i < 4; ++i) add(staff, chunk({}));
    Bytes rand_cust = chunk(Bytes(28, 0));
    add(rand_cust, empty_dump(10, 4));
    add(rand_cust, empty_dump(5, 2));
    add(rand_cust, chunk(le(0, 2)));

    const Bytes sections[] = {
        // 1.4 to 1.18
        chunk(Bytes(7, 0)),  // message scheduler
        events,
        no_records(4),  // ingredient choices
        no_records(2),  // recipes
        no_records(2),  // carried goods
        no_records(4),  // visitors
        no_records(2),  // menus
        no_records(2),  // orders
        no_records(4),  // items
        no_records(2),  // cities
        no_records(4),  // walkers
        no_records(4),  // cars
        no_records(2),  // floors
        no_records(4),  // water
        no_records(4),  // franchises
        // 2.1 to 2.22
        empty_dump(5, 2),  // restaurants
        no_records(2),     // groups
        no_records(4),     // occupiers
        no_records(2),     // units
        no_records(2),     // rooms
        no_records(4),     // placed rooms
        no_records(4),     // street lights
        no_records(4),     // traffic lights
        no_records(4),     // decorations
        view,
        no_records(2),               // city boxes
        no_records(2),               // opinions
        no_records(2),               // walker emitters
        no_records(2),               // food lifts
        no_records(2),               // messages
        no_records(2),               // firm upgrades
        chunk(Bytes(793, 0)),        // the game object
        chunk(le(0, 2)),             // awards
        staff, chunk(Bytes(15, 0)),  // rankings
        rand_cust,
        no_records(2),  // tips
    };
    for (const Bytes& s : sections) {
        add(out, marker);
        add(out, s);
    }
    add(out, marker);
    return out;
}

}  // namespace writers
