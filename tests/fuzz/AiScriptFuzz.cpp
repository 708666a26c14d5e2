// Arbitrary bytes as an AI restaurant script SCRIPT\FIRM\FUZZ.TXT: loaded
// through the section-script base, every value must stand within its range
// and every upgrade name a record of the table; the bytes are also cut into
// tokens with a small buffer.
#include "ScratchFuzz.h"

#include <cstdlib>
#include <cstring>

#include "firm/Firm.h"
#include "firm/FirmTables.h"
#include "game/world/AiResScr.h"

namespace {

void check(const AiResScr& s) {
    const AiResValues& v = s.values();
    for (int8_t r : {v.firm_rating, v.food_rating, v.service_rating, v.environment_rating, v.comfort_rating,
                     v.decoration_rating, v.music_rating, v.view_rating, v.ca_value, v.compen_value,
                     v.satisfaction_rating})
        if (r < 0 || r > 100) std::abort();
    if (v.price_rating < 0 || v.price_rating > 200) std::abort();
    for (float share : {v.satisfaction, v.average_seat_occupancy, v.percour_value})
        if (!(share >= 0 && share <= 100)) std::abort();
    if (v.opening_time != 0 && !(v.opening_time >= Firm::rating_constants.earliest_open)) std::abort();
    if (v.closing_time != 0 && !(v.closing_time <= Firm::rating_constants.latest_close)) std::abort();
    for (int16_t record : s.get_upgrades())
        if (record < 1 || record > firm_upgrade_item_res.count()) std::abort();
    if (std::strlen(s.get_name()) > 16) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::refuse_by_exception();
    static bool ready = [] {
        fuzz::enter_scratch("aiscript");
        Firm::rating_constants.earliest_open = 6 * 60;
        Firm::rating_constants.latest_close = 26 * 60;
        for (const char* code : {"AI1_AWN22", "AI2_AWN22", "AI2_LAMP22"})
            std::strcpy(firm_upgrade_item_res.add_record()->code, code);
        return true;
    }();
    (void)ready;
    fuzz::put_file("SCRIPT/FIRM/FUZZ.TXT", data, size);
    try {
        AiResScr s;
        s.load("SCRIPT\\FIRM\\FUZZ.TXT");
        check(s);
        if (std::strcmp(s.get_name(), "FUZZ") != 0) std::abort();
    } catch (const FatalReport&) {
    }
    const char* text = reinterpret_cast<const char*>(data);
    const int length = int(std::min<size_t>(size, 1 << 20));
    char token[8];
    for (int at = 0; at < length;) {
        const int used = ScriptBase::read_token(text + at, length - at, token, sizeof token);
        if (used < 0 || used > length - at || std::strlen(token) >= sizeof token) std::abort();
        at += used ? used : 1;
    }
    return 0;
}
