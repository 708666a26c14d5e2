// Loads the input as a text table file, looks up and formats its texts.
#include <cstdint>

#include "DataFuzz.h"
#include "core/text/CodePage.h"
#include "core/text/TxtRes.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::refuse_by_exception();
    // The first byte's low bit picks single-byte or double-byte stepping.
    bool double_byte = size > 0 && (data[0] & 1);
    set_code_page(double_byte ? "ja_JP" : "", 0, 0, "");
    const char* path = fuzz::scratch_file("txr", data, size);

    TxtRes table;
    try {
        table.load(path);
        const TxtEntry* e = table.get_entries();
        for (int32_t i = 0; i < table.get_count(); ++i) {
            table.find(e[i].category, e[i].number, 5, "name", 2.5);
            table.find_by_id(e[i].id, -1, 0);
        }
        table.find_raw_by_id(INT32_MIN);
    } catch (const FatalReport&) {
    }
    table.deinit();
    return 0;
}
