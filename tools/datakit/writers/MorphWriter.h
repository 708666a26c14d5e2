// The writer of ".MDA" morph files: vertex groups with their morphed
// vertices' base shape, then named targets. Returns the file's bytes.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace writers {

struct MdaVec {
    float x, y, z;
};
struct MdaBase {
    int32_t index;  // within the group
    MdaVec position, normal;
};
struct MdaGroup {
    int32_t vertices;  // mesh vertices the group covers
    std::vector<MdaBase> morphed;
};
struct MdaEntry {
    int32_t index;  // within the group
    MdaVec position, normal, position_delta, normal_delta;
};
struct MdaTarget {
    std::string name;                           // up to 50 characters
    std::vector<std::vector<MdaEntry>> groups;  // one list per group
};

// The stored target count is the list's unless given.
constexpr int64_t mda_count_of_list = INT64_MIN;
std::vector<uint8_t> make_mda(const std::vector<MdaGroup>& groups, const std::vector<MdaTarget>& targets,
                              int64_t target_count = mda_count_of_list);

// A morph over one group of `morphed` vertices (base position (i, 0, 0),
// normal +z) with the targets "t0", "t1", ...: with s = morphed / entries,
// target j moves the vertices k * s + j % s (k = 0 .. entries - 1) to
// (i, 0, 1), a delta of (0, 0, 1).
std::vector<uint8_t> many_target_mda(int32_t morphed, int targets, int entries);

// The kit character's face: one group over its first vertices, two targets
// ("smile" and "frown") that move vertices 0 and 1 along z.
std::vector<uint8_t> character_mda();

}  // namespace writers
