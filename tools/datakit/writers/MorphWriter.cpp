#include "writers/MorphWriter.h"

#include <cstring>
#include <string>

namespace writers {

namespace {

void put_i32(std::vector<uint8_t>& out, int32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(uint8_t(uint32_t(v) >> (8 * i)));
}

void put_f32(std::vector<uint8_t>& out, float f) {
    uint32_t u;
    std::memcpy(&u, &f, 4);
    put_i32(out, int32_t(u));
}

void put_vec(std::vector<uint8_t>& out, const MdaVec& v) {
    put_f32(out, v.x);
    put_f32(out, v.y);
    put_f32(out, v.z);
}

}  // namespace

std::vector<uint8_t> make_mda(const std::vector<MdaGroup>& groups, const std::vector<MdaTarget>& targets,
                              int64_t target_count) {
    std::vector<uint8_t> out;
    put_i32(out, int32_t(groups.size()));
    for (const MdaGroup& g : groups) {
        put_i32(out, g.vertices);
        put_i32(out, int32_t(g.morphed.size()));
        for (const MdaBase& b : g.morphed) {
            put_i32(out, b.index);
            put_vec(out, b.position);
            put_vec(out, b.normal);
        }
    }
    put_i32(out, target_count == mda_count_of_list ? int32_t(targets.size()) : int32_t(target_count));
    for (const MdaTarget& t : targets) {
        for (size_t i = 0; i < 50; ++i) out.push_back(i < t.name.size() ? uint8_t(t.name[i]) : 0);
        for (size_t g = 0; g < groups.size(); ++g) {
            const std::vector<MdaEntry> none;
            const std::vector<MdaEntry>& entries = g < t.groups.size() ? t.groups[g] : none;
            put_i32(out, int32_t(entries.size()));
            for (const MdaEntry& e : entries) {
                put_i32(out, e.index);
                put_vec(out, e.position);
                put_vec(out, e.normal);
                put_vec(out, e.position_delta);
                put_vec(out, e.normal_delta);
            }
        }
    }
    return out;
}

std::vector<uint8_t> many_target_mda(int32_t morphed, int targets, int entries) {
    const MdaVec up{0, 0, 1};
    MdaGroup group{morphed, {}};
    for (int32_t i = 0; i < morphed; ++i) group.morphed.push_back({i, {float(i), 0, 0}, up});
    const int32_t step = entries > 0 ? morphed / entries : 0;
    std::vector<MdaTarget> list;
    for (int j = 0; j < targets; ++j) {
        std::vector<MdaEntry> moved;
        for (int k = 0; step > 0 && k < entries; ++k) {
            const int32_t i = k * step + j % step;
            moved.push_back({i, {float(i), 0, 1}, up, {0, 0, 1}, {0, 0, 0}});
        }
        list.push_back({"t" + std::to_string(j), {moved}});
    }
    return make_mda({group}, list);
}

std::vector<uint8_t> character_mda() {
    const MdaVec up{0, 0, 1};
    std::vector<MdaGroup> groups{{4, {{0, {0, 0, 0}, up}, {1, {1, 0, 0}, up}}}};
    auto moved = [&](float dz) {
        return std::vector<MdaEntry>{{0, {0, 0, dz}, up, {0, 0, dz}, {0, 0, 0}},
                                     {1, {1, 0, dz}, up, {0, 0, dz}, {0, 0, 0}}};
    };
    return make_mda(groups, {{"smile", {moved(1)}}, {"frown", {moved(-1)}}});
}

}  // namespace writers
