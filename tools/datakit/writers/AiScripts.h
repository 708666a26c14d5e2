// The kit's scripts of the restaurants run by the computer (SCRIPT\FIRM\),
// shared by the kit, the tests, the fuzz seeds and the benchmark.
#pragma once

#include <string>
#include <vector>

namespace writers {

struct AiScript {
    std::string name;  // file name without folder and extension
    std::string text;
};

// AiFirm01..AiFirm03: every keyword, values outside their ranges, three
// upgrade lines each and hours outside the restaurants' limits (the kit's
// earliest opening is 6, its latest closing 26).
const std::vector<AiScript>& kit_ai_scripts();

}  // namespace writers
