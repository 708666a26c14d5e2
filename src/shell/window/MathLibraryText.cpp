#include "shell/window/MathLibraryText.h"

#include "core/text/TxtRes.h"

namespace math_text {

const char* not_loaded() {
    return "Mvx_87 not loaded";
}

const char* invalid() {
    return "Mvx_87 invalid";
}

std::string copy_by_hand(const char* chosen, const char* linked, const char* program) {
    return TxtRes::format_text("Please copy %1s to %2s and restart %3s", chosen, linked, program);
}

std::string restart(const char* program) {
    return TxtRes::format_text("Module optimized for CPU has been selected. Please restart %1s", program);
}

std::string open_error(const std::string& path) {
    return "Error opening file " + path + ".";
}

std::string read_error(const std::string& path) {
    return "Error reading file " + path + ", Retry ?";
}

}  // namespace math_text
