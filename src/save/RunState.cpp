#include "save/RunState.h"

#include <cmath>
#include <cstring>

#include "core/memory/File.h"
#include "firm/FirmArray.h"
#include "game/calendar/TipsArray.h"
#include "platform/system/ByteOrder.h"
#include "system/Sys.h"
#include "unit/streets/VisitorArray.h"

namespace {

// A minute of the day, or -1 for a visit stamp not yet set.
bool is_stamp(float minute) {
    return std::isfinite(minute) && minute >= -1 && minute <= 1440;
}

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
    sys.set_clock(clock);
}

void RunState::put_back() const {
    tips_array.set_last_check(tip_check);
    firm_array.set_cursor(firm_cursor);
    visitor_array.population_stamp = population_stamp;
    visitor_array.visit_stamp = visit_stamp;
}

int RunState::write_block(File& f) const {
    uint8_t b[block_payload];
    std::memcpy(b, tag, 4);
    le::put_u32(b + 4, clock);
    le::put_u32(b + 8, tip_check);
    le::put_u32(b + 12, uint32_t(firm_cursor));
    le::put_f32(b + 16, population_stamp);
    le::put_f32(b + 20, visit_stamp);
    return f.write(b, sizeof b);
}

bool RunState::read_tail(const std::vector<uint8_t>& bytes, RunState& out) {
    if (bytes.size() < size_t(block_bytes)) return false;
    const uint8_t* p = bytes.data() + bytes.size() - block_bytes;
    if (le::get_u16(p) != block_payload || std::memcmp(p + 2, tag, 4) != 0) return false;
    RunState s;
    s.clock = le::get_u32(p + 6);
    s.tip_check = le::get_u32(p + 10);
    s.firm_cursor = le::get_i32(p + 14);
    s.population_stamp = le::get_f32(p + 18);
    s.visit_stamp = le::get_f32(p + 22);
    if (s.firm_cursor < 1 || !is_stamp(s.population_stamp) || !is_stamp(s.visit_stamp)) return false;
    out = s;
    return true;
}
