// Arbitrary bytes as a restaurant template: read for restaurants of one and
// two storeys with every code known (and, for the storey limit, every code
// unknown), and as a header only. Whatever is kept must hold to the
// format's ranges, and the header must agree with the whole read.
#include "DataFuzz.h"

#include "firm/FirmFile.h"

namespace {

int known(const char*) {
    return 7;
}
int unknown(const char*) {
    return 0;
}

void check(const FirmFile& f, int storey_limit) {
    for (const FirmFileRoom& r : f.rooms)
        if (r.storey < 1 || r.storey > storey_limit || r.room_type != 7 || r.x1 < 0 || r.y1 < 0 || r.x2 < 0 ||
            r.y2 < 0)
            __builtin_trap();
    for (const FirmFileItem& i : f.items)
        if (i.storey < 1 || i.storey > storey_limit || i.item != 7 || i.facing < 0 || i.facing > 6 ||
            i.facing % 2 || i.x < 0 || i.y < 0)
            __builtin_trap();
    for (const FirmFileStart& s : f.starts)
        if (s.storey < 1 || s.storey > storey_limit || s.unit_type < 1 ||
            s.unit_type > FirmFile::max_unit_type || s.x < 0 || s.y < 0)
            __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::refuse_by_exception();
    const char* text = reinterpret_cast<const char*>(data);
    try {
        FirmFile header;
        const bool is_template = header.parse_header(text, size);
        for (int storeys : {1, 2}) {
            FirmFile f;
            if (f.parse(text, size, storeys, {known, known}) != is_template) __builtin_trap();
            if (is_template && (f.size_x != header.size_x || f.size_y != header.size_y)) __builtin_trap();
            check(f, storeys);
            FirmFile none;
            none.parse(text, size, storeys, {unknown, unknown});
            // Unknown codes only move rooms and items to the skipped count.
            if (!none.rooms.empty() || !none.items.empty() || none.starts.size() != f.starts.size() ||
                size_t(none.skipped) != size_t(f.skipped) + f.rooms.size() + f.items.size())
                __builtin_trap();
        }
    } catch (const FatalReport&) {
    }
    return 0;
}
