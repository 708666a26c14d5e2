// What a running game holds beside its model and its saved game does not
// keep: the program's millisecond clock (the saved times of units, cars and
// tips refer to it), the last tip check on that clock, the restaurants'
// processing cursor and the streets' two run stamps. A load leaves them as
// the loading program has them (a fresh program: its own clock, the cursor
// at 1, new stamps), so a loaded game takes another course than the unbroken
// one unless the program that saved it carries them along and puts them
// back: zmsim in its saved games' description, the tests in memory.
#pragma once
#include <cstdint>
#include <string>

struct RunState {
    uint32_t clock = 0;  // sys.now
    uint32_t tip_check = 0;
    int32_t firm_cursor = 1;
    float population_stamp = 0, visit_stamp = -1;

    static RunState capture();
    // The clock before the load, whose stamps take it; the rest after it.
    void put_back_clock() const;
    void put_back() const;

    // A saved game's description; false for a text that is not one.
    std::string to_text() const;
    static bool from_text(const char* text, RunState& out);
};
