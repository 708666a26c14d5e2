// Arbitrary bytes as the player's HEADBODY.RES: every record kept fits the
// input, is numbered in order, and names plain, terminated files.
#include "DataFuzz.h"

#include <cstdlib>
#include <cstring>

#include "game/characters/ModelHeadBodyRes.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::refuse_by_exception();
    ModelHeadBodyRes res;
    try {
        res.read_bytes(data, size, "fuzz");
    } catch (const FatalReport&) {
        return 0;
    }
    if (size_t(res.count()) * ModelHeadBodyRes::record_size > size) std::abort();
    for (int32_t n = 1; n <= res.count(); ++n) {
        const HeadBodyRecord& r = *res.get_record(n);
        if (r.number != n || r.body_number || r.head_number) std::abort();
        if (std::strlen(r.body_name) > 20 || std::strlen(r.head_name) > 20 ||
            std::strlen(r.display_name) > 31)
            std::abort();
        if (!ModelHeadBodyRes::is_plain_name(r.body_name) || !ModelHeadBodyRes::is_plain_name(r.head_name))
            std::abort();
    }
    return 0;
}
