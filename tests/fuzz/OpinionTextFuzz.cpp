// Arbitrary bytes as the opinion text: refused with a line within the text,
// or definitions whose resource decodes to the same definitions.
#include <algorithm>
#include <cstdlib>
#include <vector>

#include "unit/opinions/OpinionText.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    size = std::min<size_t>(size, 1 << 20);
    std::vector<OpinionDef> list;
    OpinionTextError error;
    if (!parse_opinion_text(data, size, list, error)) {
        const long lines = std::count(data, data + size, uint8_t('\n')) + 1;
        if (error.line < 1 || error.line > lines || error.reason.empty()) std::abort();
        return 0;
    }
    std::vector<OpinionDef> back;
    const std::vector<uint8_t> bytes = OpinionRes::encode(list);
    if (!OpinionRes::decode(bytes.data(), bytes.size(), back) || back != list) std::abort();
    return 0;
}
