// Arbitrary bytes as RESOURCE\OPINION.RES: refused or decoded into
// definitions within their ranges that encode back to the same bytes.
#include <cstdlib>
#include <vector>

#include "unit/opinions/OpinionRes.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<OpinionDef> list;
    if (!OpinionRes::decode(data, size, list)) return 0;
    for (const OpinionDef& d : list) {
        if (d.weight < 1 || d.weight > 10 || d.subject < 1 || d.subject > OpinionDef::subject_count)
            std::abort();
        if (d.text.size() > size_t(OpinionDef::max_text) || d.subs.size() > size_t(OpinionDef::max_subs))
            std::abort();
        if (d.choose_sub(d.test.threshold) > d.subs.size()) std::abort();
    }
    if (OpinionRes::encode(list) != std::vector<uint8_t>(data, data + size)) std::abort();
    return 0;
}
