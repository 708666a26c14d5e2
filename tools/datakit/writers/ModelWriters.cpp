#include "writers/ModelWriters.h"

#include <cmath>
#include <cstring>

namespace writers {

namespace {

void put_i32(ModelBytes& out, int32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(uint8_t(uint32_t(v) >> (8 * i)));
}

void put_name(ModelBytes& out, const std::string& name, size_t field) {
    for (size_t i = 0; i < field; ++i) out.push_back(i < name.size() ? uint8_t(name[i]) : 0);
}

void put_f32(ModelBytes& out, float f) {
    uint32_t u;
    std::memcpy(&u, &f, 4);
    put_i32(out, int32_t(u));
}

}  // namespace

Am2Key am2_key(float time, float angle, float x, float y, float z) {
    float c = std::cos(angle), s = std::sin(angle);
    return {time, {{c, s, 0, 0}, {-s, c, 0, 0}, {0, 0, 1, 0}, {x, y, z, 1}}};
}

ModelBytes make_am2(const std::vector<Am2Clip>& clips, const std::vector<std::vector<Am2Key>>& tracks,
                    int64_t track_count, int64_t clip_count) {
    ModelBytes out;
    put_i32(out, track_count == am3_record_count ? int32_t(tracks.size()) : int32_t(track_count));
    put_i32(out, clip_count == am3_record_count ? int32_t(clips.size()) : int32_t(clip_count));
    put_i32(out, 0x12345678);
    put_i32(out, 7);
    for (const Am2Clip& c : clips) {
        put_name(out, c.name, 50);
        put_i32(out, c.bake_mode);
        put_f32(out, c.start);
        put_f32(out, c.end);
    }
    for (const auto& track : tracks) {
        put_i32(out, int32_t(track.size()));
        for (const Am2Key& k : track) {
            put_f32(out, k.time);
            for (int column = 0; column < 3; ++column)
                for (int row = 0; row < 4; ++row) put_f32(out, k.m[row][column]);
        }
    }
    return out;
}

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

namespace writers {

ModelBytes character_am2() {
    std::vector<std::vector<Am2Key>> tracks;
    for (int bone = 0; bone < 5; ++bone) {
        float y = bone == 0 ? 0.0f : 10.0f * float(bone);
        tracks.push_back({am2_key(0, 0, 0, y, 0), am2_key(500, 0.2f, 0, y, 1), am2_key(1000, 0, 0, y, 0),
                          am2_key(1400, 0.4f, 5, y, 0), am2_key(1800, 0, 10, y, 0)});
    }
    return make_am2({{"idle", 0, 0, 1000}, {"walk1", 0, 1000, 1800}}, tracks);
}

}  // namespace writers
