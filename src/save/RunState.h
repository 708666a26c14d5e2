// What a running game holds beside its model: the program's millisecond
// clock (the saved times of units, cars and tips refer to it), the last tip
// check on that clock, the restaurants' processing cursor and the streets'
// two run stamps. A saved game carries them in a block after its body's
// closing marker, where the body's reader stops, and a load puts them back,
// so a loaded game goes on as the unbroken one would have. A game saved
// without the block starts them afresh: the loading program's own clock,
// the cursor at 1, new stamps.
#pragma once
#include <cstdint>
#include <vector>

class File;

struct RunState {
    // The block: one chunk of the tag and the five values, 4 bytes each.
    static constexpr int block_payload = 24;
    static constexpr int block_bytes = 2 + block_payload;  // with the length word
    static constexpr char tag[4] = {'Z', 'R', 'U', 'N'};

    uint32_t clock = 0;  // sys.now
    uint32_t tip_check = 0;
    int32_t firm_cursor = 1;
    float population_stamp = 0, visit_stamp = -1;

    static RunState capture();
    // The clock before the load, whose stamps take it; the rest after it.
    void put_back_clock() const;
    void put_back() const;

    int write_block(File& f) const;
    // The block that ends a saved game's bytes; false when they end in none
    // or in one whose cursor or stamps no running game holds.
    static bool read_tail(const std::vector<uint8_t>& bytes, RunState& out);
};
