#include "save/RunState.h"

#include <cstdio>

#include "firm/FirmArray.h"
#include "game/calendar/TipsArray.h"
#include "save/GameFile.h"
#include "system/Sys.h"
#include "unit/streets/VisitorArray.h"

namespace {

// Floats in hexadecimal, so they come back to the bit.
constexpr const char* text_format = "run clock %u tips %u firm %d pop %a visit %a";

}  // namespace

RunState RunState::capture() {
    RunState s;
    s.clock = sys.now;
    s.tip_check = tips_array.get_last_check();
    s.firm_cursor = firm_array.get_cursor();
    s.population_stamp = visitor_array.population_stamp;
    s.visit_stamp = visitor_array.visit_stamp;
    return s;
}

void RunState::put_back_clock() const {
    sys.now = clock;
}

void RunState::put_back() const {
    tips_array.set_last_check(tip_check);
    firm_array.set_cursor(firm_cursor);
    visitor_array.population_stamp = population_stamp;
    visitor_array.visit_stamp = visit_stamp;
}

std::string RunState::to_text() const {
    char text[GameFileHeader::description_size];
    std::snprintf(text, sizeof text, text_format, unsigned(clock), unsigned(tip_check), int(firm_cursor),
                  double(population_stamp), double(visit_stamp));
    return text;
}

bool RunState::from_text(const char* text, RunState& out) {
    unsigned clock = 0, tip_check = 0;
    int cursor = 0;
    float population = 0, visit = 0;
    if (std::sscanf(text, text_format, &clock, &tip_check, &cursor, &population, &visit) != 5) return false;
    out.clock = clock;
    out.tip_check = tip_check;
    out.firm_cursor = cursor;
    out.population_stamp = population;
    out.visit_stamp = visit;
    return true;
}
