// Formats the input as a text template with typed arguments, in one of the
// four code-page modes.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "DataFuzz.h"
#include "TxtModes.h"
#include "core/text/CharPtr.h"
#include "core/text/TxtRes.h"

namespace {

// The bytes as a text of the current mode: ended by a whole terminator.
std::string as_text(std::string bytes) {
    const size_t unit = size_t(code_page_table.char_unit_size);
    bytes.resize((bytes.size() + unit - 1) / unit * unit + unit, '\0');
    return bytes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::refuse_by_exception();
    fuzz::choose_code_page_mode(data, size);
    const std::string tmpl = as_text(std::string(reinterpret_cast<const char*>(data), size));
    int32_t v = size > 1 ? static_cast<int8_t>(data[1]) * 997 : 0;
    const std::string text = as_text(std::string(300, 'w'));
    const std::string x = as_text("x");
    const TxtArg args[] = {v, -v, 1.0e12 * v, text.c_str(), 1, 0, 2, 3.25, x.c_str()};
    const char* out = TxtRes::format(tmpl.c_str(), args);
    if (out != tmpl.c_str() && CharPtr(out).byte_size() >= TxtRes::result_size) std::abort();
    TxtRes::format(tmpl.c_str(), std::span<const TxtArg>());
    return 0;
}
