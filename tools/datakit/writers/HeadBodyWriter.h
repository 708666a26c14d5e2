// The player's head and body file "USERDATA\HEADBODY\HEADBODY.RES": "MHBR",
// a version, a count and 82-byte records, for the tests and the fuzz seeds
// (the kit ships none; the player makes it).
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace writers {

struct HeadBodyEntry {
    std::string body = {}, head = {};  // 20 bytes each, zero-padded
    std::string unit_code = {};        // 8 bytes, blank-padded
    char gender = 'M';
    std::string display_name = {};  // 31 bytes
    uint8_t scenario_use = 1, free_play_use = 1;
};

// The stored count is the number of entries unless `count` is given;
// fields are cut to their widths.
std::vector<uint8_t> make_head_body_file(const std::vector<HeadBodyEntry>& entries, int count = -1,
                                         const char* magic = "MHBR", uint16_t version = 1);

}  // namespace writers
