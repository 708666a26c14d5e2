// Loads the input as a text table file, looks up and formats its texts.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "core/memory/Err.h"
#include "core/text/CodePage.h"
#include "core/text/TxtRes.h"

namespace {

[[noreturn]] void throw_report(const char* text) {
    throw FatalReport{text};
}

const std::string& scratch_file() {
    static const std::string path = "/tmp/zm_txrfuzz_" + std::to_string(getpid()) + ".txr";
    return path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    err.set_exit_hook(throw_report);
    // The first byte's low bit picks single-byte or double-byte stepping.
    bool double_byte = size > 0 && (data[0] & 1);
    set_code_page(double_byte ? "ja_JP" : "", 0, 0, "");
    FILE* f = std::fopen(scratch_file().c_str(), "wb");
    if (!f) return 0;
    if (size > 0) std::fwrite(data, 1, size, f);
    std::fclose(f);

    TxtRes table;
    try {
        table.load(scratch_file().c_str());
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
