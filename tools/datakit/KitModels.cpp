// The animated character's level file MODEL\INTERIOR\UNIT\COOK#2.AM1 (the
// character itself is one of the people, KitPeople.cpp, and its animation
// the chefs' set, KitCharacters.cpp); the table ITEM\TABLE-026.SMO; and the
// seeds of the mesh stream, model (with its level file and a morph),
// skeleton and animation readers' fuzz targets.
#include <algorithm>

#include "Kit.h"
#include "writers/ImageWriters.h"
#include "writers/ModelWriters.h"
#include "writers/MorphWriter.h"

namespace {

using writers::Am3Bone;
using writers::make_am3;

void write_data(const std::string& out) {
    const std::string dir = out + "/MODEL/INTERIOR/UNIT";
    kit::make_dirs(dir);
    auto level2 = writers::character_am1_level2();
    kit::write_bytes(dir + "/COOK#2.AM1", level2.data(), level2.size());
    kit::make_dirs(out + "/ITEM");
    auto table = writers::table_smo();
    kit::write_bytes(out + "/ITEM/TABLE-026.SMO", table.data(), table.size());
}

void write_am3_seeds(const std::string& dir) {
    kit::make_dirs(dir);
    auto put = [&](const char* name, const std::vector<uint8_t>& b) {
        kit::write_bytes(dir + "/" + name, b.data(), b.size());
    };
    put("character.am3", make_am3(writers::character_bones()));
    put("flat.am3", make_am3({{0, "a", {}}, {1, "b", {}}, {4, "c", {}}}, 2));
    put("cycle.am3", make_am3({{0, "a", {1}}, {1, "b", {0}}}));
    put("unnamed.am3", make_am3({{0, "", {1, 2}}, {2, "", {3}}}));
}

void write_am2_seeds(const std::string& dir) {
    kit::make_dirs(dir);
    auto put = [&](const char* name, const std::vector<uint8_t>& b) {
        kit::write_bytes(dir + "/" + name, b.data(), b.size());
    };
    put("character.am2", writers::character_am2());
    put("repeated-times.am2", writers::make_am2({{"idle", 0, 0, 10}}, {{writers::am2_key(0, 0, 0, 0, 0),
                                                                        writers::am2_key(5, 1, 0, 0, 0),
                                                                        writers::am2_key(5, 2, 0, 0, 0)}}));
    put("no-keys.am2", writers::make_am2({{"a", 1, 0, 0}, {"B", 0, 5, 1}}, {{}, {}}));
}

// One small stream of each version: a quad of two materials, the second
// textured by an embedded picture with alpha.
writers::MeshStream seed_stream(int version, bool skinned) {
    using namespace writers;
    MeshStream s;
    s.version = version;
    s.frames = 2;
    StreamVertex corners[4];
    for (int i = 0; i < 4; ++i) {
        corners[i].position[0] = float(i & 1);
        corners[i].position[1] = float(i >> 1);
        corners[i].normal[2] = 1;
        corners[i].u = float(i & 1);
        corners[i].v = float(i >> 1);
        StreamInfluence a, b;
        a.bone = 0;
        a.weight = 0.75f;
        b.bone = 1;
        b.weight = 0.25f;
        a.offset[0] = b.offset[1] = float(i);
        corners[i].influences = {a, b};
        corners[i].extra = i & 1;
    }
    StreamMaterial plain, textured;
    textured.texture = skinned || version != 50 ? 0 : int32_t(0x80000000u);
    for (StreamMaterial* m : {&plain, &textured}) {
        m->triangles = {{0, 1, 2, 0, 1, 2}, {2, 1, 3, 2, 1, 3}};
        m->strip = {0, 1, 2, 3};
        m->vertices.assign(corners, corners + 4);
    }
    s.materials = {plain, textured};
    std::vector<uint32_t> leaf(4, 0x80FF8000u);
    s.textures = {{"PLANT01.TGA", plat::make_tga(2, 2, leaf, true)}, {"BRICK-HAR.BMP", {}}};
    if (version == 0) {
        s.materials[1].triangles = {{4, 5, 6, 0, 1, 2}, {6, 5, 7, 2, 1, 3}};
        s.vertices.assign(corners, corners + 4);
        s.vertices.insert(s.vertices.end(), corners, corners + 4);
        s.pairs = {0, 0, 1, 0, 0, 1, 1, 1};
    }
    s.bounds[3] = 100;
    if (version == 500 && !skinned) s.levels = {{plain, plain}, {plain, textured}};
    return s;
}

void write_stream_seeds(const std::string& dir, bool skinned) {
    kit::make_dirs(dir);
    auto put = [&](const std::string& name, const std::vector<uint8_t>& b) {
        kit::write_bytes(dir + "/" + name, b.data(), b.size());
    };
    for (int version : {0, 50, 500}) {
        writers::MeshStream s = seed_stream(version, skinned);
        put("v" + std::to_string(version) + ".bin",
            skinned ? writers::make_skinned_stream(s) : writers::make_plain_stream(s));
    }
    if (skinned) {
        put("cook.am1", writers::character_am1());
    } else {
        put("table.smo", writers::table_smo());
    }
}

// ModelDataFuzz's input: flags (bit 0 animated, bits 1-2 the level - 1),
// then the main and the level file each after its int32 length, then a morph.
std::vector<uint8_t> model_input(int flags, const std::vector<uint8_t>& main,
                                 const std::vector<uint8_t>& level, const std::vector<uint8_t>& morph) {
    std::vector<uint8_t> out{uint8_t(flags)};
    for (const std::vector<uint8_t>* part : {&main, &level}) {
        for (int i = 0; i < 4; ++i) out.push_back(uint8_t(part->size() >> (8 * i)));
        out.insert(out.end(), part->begin(), part->end());
    }
    out.insert(out.end(), morph.begin(), morph.end());
    return out;
}

// Levels whose frame counts match their main model's and levels whose
// counts differ, static levels with levels of their own, and morphs.
void write_model_seeds(const std::string& dir) {
    using writers::make_skinned_stream;
    kit::make_dirs(dir);
    auto put = [&](const std::string& name, const std::vector<uint8_t>& b) {
        kit::write_bytes(dir + "/" + name, b.data(), b.size());
    };
    const int animated = 1;
    auto skinned = [](int version, int frames) {
        writers::MeshStream s = seed_stream(version, true);
        s.frames = frames;
        // Hang the last corner from the last frame.
        if (frames > 0) s.materials[0].vertices[3].influences[1].bone = frames - 1;
        if (version == 0) s.vertices[3].influences[1].bone = std::max(frames - 1, 0);
        return make_skinned_stream(s);
    };
    const auto cook = writers::character_am1();
    put("cook.bin", model_input(animated, cook, writers::character_am1_level2(), writers::character_mda()));
    put("cook-200-targets.bin", model_input(animated | 2 << 1, cook, writers::character_am1_level2(),
                                            writers::many_target_mda(120, 200, 6)));
    put("same-frames.bin", model_input(animated, skinned(50, 2), skinned(500, 2), {}));
    put("more-frames.bin", model_input(animated | 1 << 1, skinned(50, 2), skinned(50, 6), {}));
    put("fewer-frames.bin", model_input(animated | 3 << 1, cook, skinned(0, 2), writers::character_mda()));
    put("static-with-levels.bin",
        model_input(1 << 1, writers::table_smo(), writers::make_plain_stream(seed_stream(500, false)), {}));
}

kit::Registration reg("models", 500, write_data, nullptr);
kit::Registration model_seeds("ModelDataFuzz", 500, nullptr, write_model_seeds);
kit::Registration am3_seeds("Am3Fuzz", 500, nullptr, write_am3_seeds);
kit::Registration am2_seeds("Am2Fuzz", 500, nullptr, write_am2_seeds);
kit::Registration plain_seeds("PlainStreamFuzz", 500, nullptr,
                              [](const std::string& dir) { write_stream_seeds(dir, false); });
kit::Registration skin_seeds("SkinStreamFuzz", 500, nullptr,
                             [](const std::string& dir) { write_stream_seeds(dir, true); });

}  // namespace
