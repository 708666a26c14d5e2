// Loads the input as a text table file in one of the four code-page modes,
// looks up and formats some of its texts. The formatter has a target of its
// own, so only a bounded sample of entries is formatted: formatting every
// entry of a large table made each run cost entries x text length.
#include <cstdint>

#include "DataFuzz.h"
#include "TxtModes.h"
#include "core/text/TxtRes.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::refuse_by_exception();
    fuzz::choose_code_page_mode(data, size);
    const char* path = fuzz::scratch_file("txr", data, size);

    TxtRes table;
    try {
        table.load(path);
        const TxtEntry* e = table.get_entries();
        const int32_t count = table.get_count();
        const int32_t stride = count > 16 ? count / 16 : 1;
        for (int32_t i = 0; i < count; i += stride) {
            table.find(e[i].category, e[i].number, 5, empty_text, 2.5);
            table.find_by_id(e[i].id, -1, 0);
        }
        if (count > 0) table.find_raw(e[count - 1].category, e[count - 1].number);
        table.find_raw_by_id(INT32_MIN);
        table.find_raw("", 0);
    } catch (const FatalReport&) {
    }
    table.deinit();
    return 0;
}
