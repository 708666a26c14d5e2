#include "shell/MathLibraryText.h"

#include <initializer_list>

namespace math_text {

namespace {

// Fills the numbered placeholders "%1s", "%2s", ... of a fixed text.
std::string fill(const char* text, std::initializer_list<const char*> args) {
    std::string out;
    for (const char* p = text; *p; ++p) {
        if (p[0] == '%' && p[1] >= '1' && p[1] <= '9' && p[2] == 's') {
            size_t index = size_t(p[1] - '1');
            if (index < args.size()) out += args.begin()[index];
            p += 2;
        } else {
            out += *p;
        }
    }
    return out;
}

}  // namespace

const char* not_loaded() {
    return "Mvx_87 not loaded";
}

const char* invalid() {
    return "Mvx_87 invalid";
}

std::string copy_by_hand(const char* chosen, const char* linked, const char* program) {
    return fill("Please copy %1s to %2s and restart %3s", {chosen, linked, program});
}

std::string restart(const char* program) {
    return fill("Module optimized for CPU has been selected. Please restart %1s", {program});
}

std::string open_error(const std::string& path) {
    return "Error opening file " + path + ".";
}

std::string read_error(const std::string& path) {
    return "Error reading file " + path + ", Retry ?";
}

}  // namespace math_text
