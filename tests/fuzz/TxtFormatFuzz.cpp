// Formats the input as a text template with typed arguments.
#include <cstdint>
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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    err.set_exit_hook(throw_report);
    // The first byte's low bit picks single-byte or double-byte stepping.
    bool double_byte = size > 0 && (data[0] & 1);
    set_code_page(double_byte ? "ja_JP" : "", 0, 0, "");
    std::string tmpl(reinterpret_cast<const char*>(data), size);
    int32_t v = size > 1 ? static_cast<int8_t>(data[1]) * 997 : 0;
    std::string text(300, 'w');
    const TxtArg args[] = {v, -v, 1.0e12 * v, text.c_str(), 1, 0, 2, 3.25, "x"};
    const char* out = TxtRes::format(tmpl.c_str(), args);
    if (out != tmpl.c_str() && std::strlen(out) >= TxtRes::result_size) std::abort();
    TxtRes::format(tmpl.c_str(), std::span<const TxtArg>());
    return 0;
}
