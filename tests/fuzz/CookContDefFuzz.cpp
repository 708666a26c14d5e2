// Arbitrary bytes as a cooking contest's definition: at most five rounds,
// grades, team sizes and prize subjects within their ranges, members only
// in rival teams, and the next scripts either empty or files of SCRIPT\RPG\.
#include "DataFuzz.h"

#include <strings.h>

#include <algorithm>

#include <cstdlib>
#include <cstring>

#include "firm/CookContDef.h"

namespace {

void check_script(const char* name) {
    const size_t n = strnlen(name, CookContDef::script_size);
    if (n >= size_t(CookContDef::script_size)) std::abort();
    if (n && strncasecmp(name, "SCRIPT\\RPG\\", 11) != 0) std::abort();
    if (std::strstr(name, "..")) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::refuse_by_exception();
    try {
        CookContDef def;
        def.parse_text(reinterpret_cast<const char*>(data), int(std::min<size_t>(size, 1 << 20)));
        if (def.rounds.size() > size_t(CookContDef::max_rounds)) std::abort();
        if (def.grade > 5 || def.team_size > 3) std::abort();
        if (strnlen(def.award, sizeof def.award) >= sizeof def.award) std::abort();
        for (const CookContDef::Rival& r : def.rivals)
            for (const CookContDef::Member& m : r.members)
                for (const CookContDef::Entry& e : m.entries)
                    if (e.round < 0 || e.round > CookContDef::max_rounds) std::abort();
        for (const CookContDef::Prize& p : def.prizes)
            if (p.cuisine < 0 || p.cuisine > 3 || p.course < 0 || p.course > 5) std::abort();
        check_script(def.win_script);
        check_script(def.lose_script);
    } catch (const FatalReport&) {
    }
    return 0;
}
