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

struct Am2Clip {
    std::string name;  // up to 50 characters
    int32_t bake_mode = 0;
    float start = 0;
    float end = 0;
};
// A key: its time and the bone's row-vector transform, of which the first
// three columns are stored.
struct Am2Key {
    float time;
    float m[4][4];
};
// A key of a rotation about z by `angle` radians, then a move by (x, y, z).
Am2Key am2_key(float time, float angle, float x, float y, float z);
// The stored counts are those of the lists unless given.
ModelBytes make_am2(const std::vector<Am2Clip>& clips, const std::vector<std::vector<Am2Key>>& tracks,
                    int64_t track_count = am3_record_count, int64_t clip_count = am3_record_count);

// The kit's character skeleton: "bip01" with a spine carrying the head and
// both hands, all under the standard names.
std::vector<Am3Bone> character_bones();
// Its animation: "idle" (0 to 1000 ms) and "walk1" (1000 to 1800 ms).
ModelBytes character_am2();

}  // namespace writers
