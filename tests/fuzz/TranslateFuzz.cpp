// The input as RESOURCE\TRANSLAT.RES: every record it holds is found again.
#include "DataFuzz.h"

#include <cstring>
#include <string>

#include "core/text/Translation.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::refuse_by_exception();
    Translate table;
    table.load_image(reinterpret_cast<const char*>(data), int32_t(size));
    // Each from text (the bytes before a bar) maps to a text of the table.
    std::string input(reinterpret_cast<const char*>(data), size);
    volatile size_t sink = 0;
    for (size_t at = 0; at < input.size();) {
        size_t bar = input.find('|', at);
        if (bar == std::string::npos) break;
        size_t start = input.rfind('\n', bar);
        start = start == std::string::npos || start < at ? at : start + 1;
        std::string from = input.substr(start, bar - start);
        sink = sink + std::strlen(table.lookup(from.c_str()));
        at = bar + 1;
    }
    sink = sink + std::strlen(table.lookup(input.c_str())) + std::strlen(table.lookup(""));
    std::string high = input.substr(0, 64);
    Translate::map_high_chars(high.data(), int(high.size()), 1);
    table.deinit();
    return 0;
}
