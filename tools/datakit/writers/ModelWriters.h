// Writers of the animated models' files: ".AM3" skeletons and ".AM2"
// animation definitions, for the sample data kit, the tests and the fuzz
// seeds. Each returns the file's bytes.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace writers {

using ModelBytes = std::vector<uint8_t>;

struct Am3Bone {
    int32_t number;
    std::string name;             // up to 50 characters
    std::vector<int32_t> children;
};
// The stored bone count is the number of records unless `count` is given.
constexpr int64_t am3_record_count = INT64_MIN;
ModelBytes make_am3(const std::vector<Am3Bone>& bones, int64_t count = am3_record_count);

}  // namespace writers

namespace writers {

// The kit's character skeleton: "bip01" with a spine carrying the head and
// both hands, all under the standard names.
std::vector<Am3Bone> character_bones();

}  // namespace writers
