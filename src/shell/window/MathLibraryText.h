// The texts of the math library selection and of its file reading, filled
// in by the text formatter.
#pragma once
#include <string>

namespace math_text {

const char* not_loaded();  // the linked library is not in the process
const char* invalid();     // no build runs on this processor
std::string copy_by_hand(const char* chosen, const char* linked, const char* program);
std::string restart(const char* program);
std::string open_error(const std::string& path);
std::string read_error(const std::string& path);

}  // namespace math_text
