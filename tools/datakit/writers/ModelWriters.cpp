#include "writers/ModelWriters.h"

namespace writers {

namespace {

void put_i32(ModelBytes& out, int32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(uint8_t(uint32_t(v) >> (8 * i)));
}

void put_name(ModelBytes& out, const std::string& name, size_t field) {
    for (size_t i = 0; i < field; ++i) out.push_back(i < name.size() ? uint8_t(name[i]) : 0);
}

}  // namespace

ModelBytes make_am3(const std::vector<Am3Bone>& bones, int64_t count) {
    ModelBytes out;
    put_i32(out, count == am3_record_count ? int32_t(bones.size()) : int32_t(count));
    for (const Am3Bone& b : bones) {
        put_i32(out, b.number);
        put_name(out, b.name, 50);
        put_i32(out, int32_t(b.children.size()));
        for (int32_t c : b.children) put_i32(out, c);
    }
    return out;
}

}  // namespace writers

namespace writers {

std::vector<Am3Bone> character_bones() {
    return {
        {0, "bip01", {1}},
        {1, "bip01 Spine", {2, 3, 4}},
        {2, "bip01 head", {}},
        {3, "bip01 L Hand", {}},
        {4, "bip01 R Hand", {}},
    };
}

}  // namespace writers
