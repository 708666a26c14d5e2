#include "writers/ModelWriters.h"

#include <strings.h>
#include <cmath>

#include <cstring>
#include <string>
#include <utility>

#include "writers/ImageWriters.h"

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
        {0, "bip01", {1}},       {1, "bip01 Spine", {2, 3, 4}}, {2, "bip01 head", {}},
        {3, "bip01 L Hand", {}}, {4, "bip01 R Hand", {}},
    };
}

}  // namespace writers

namespace writers {

namespace {

std::vector<std::vector<Am2Key>> character_tracks() {
    std::vector<std::vector<Am2Key>> tracks;
    // The bones stand one over the other, z up.
    for (int bone = 0; bone < 5; ++bone) {
        float z = 10.0f * float(bone);
        tracks.push_back({am2_key(0, 0, 0, 0, z), am2_key(500, 0.2f, 0, 1, z), am2_key(1000, 0, 0, 0, z),
                          am2_key(1400, 0.4f, 5, 0, z), am2_key(1800, 0, 10, 0, z)});
    }
    return tracks;
}

// Standing, walking (and turning) and the pause.
const std::vector<Am2Clip> character_clips = {
    {"idle", 0, 0, 1000}, {"walk1", 0, 1000, 1800}, {"stop", 0, 0, 500}};

}  // namespace

ModelBytes character_am2() {
    return make_am2(character_clips, character_tracks());
}

std::vector<Am2Clip> plain_clips() {
    return character_clips;
}

std::vector<Am2Clip> people_clips(const std::vector<std::string>& more) {
    std::vector<Am2Clip> clips = character_clips;
    const auto add = [&clips](const std::string& name, float start, float end) {
        clips.push_back({name, 0, start, end});
    };
    add("SitIdle", 0, 1000);
    add("SitIdle_Fat", 0, 1000);
    for (int i = 1; i <= 5; ++i) {
        add("sit" + std::to_string(i), 0, 500);
        add("leave" + std::to_string(i), 500, 1000);
    }
    add("SitBooth_Left", 0, 800);
    add("SitBooth_Right", 0, 800);
    add("LeaveBooth_Left", 200, 1000);
    add("LeaveBooth_Right", 200, 1000);
    add("StairUp", 1000, 1800);
    add("StairDown", 1000, 1800);
    add("EnterOpenDoor", 1000, 1600);
    add("ExitOpenDoor", 1000, 1600);
    for (int i = 1; i <= 4; ++i) {
        add("SeatUseToilet" + std::to_string(i), 0, 1000);
        add("StandUseToilet" + std::to_string(i), 0, 1000);
    }
    for (int i = 1; i <= 3; ++i) {
        add("UseSink" + std::to_string(i), 0, 1000);
        add("AttractWait" + std::to_string(i), 0, 1000);
    }
    add("WaitLongTime", 0, 1800);
    // The contest: cooking at a station, the wave, the win and the loss.
    const std::pair<const char*, int> numbered[] = {{"ChopFood", 3},  {"CookPan", 4},       {"CookSoup", 4},
                                                    {"GrillFood", 3}, {"PourContainer", 3}, {"Sprinkle", 3}};
    for (const auto& [stem, count] : numbered)
        for (int i = 1; i <= count; ++i) add(stem + std::to_string(i), 0, 1000);
    for (const char* name : {"WaveHand_A", "WaveHand_B", "WaveHand_C", "Win_A1", "Win_A2", "Win_B1", "Win_B2",
                             "Lose_A1", "Lose_A2", "Lose_B1", "Lose_B2"})
        add(name, 0, 1000);
    for (const std::string& name : more) {
        bool there = false;
        for (const Am2Clip& c : clips) there = there || strcasecmp(c.name.c_str(), name.c_str()) == 0;
        if (!there) add(name, 0, 1000);
    }
    return clips;
}

ModelBytes people_am2(const std::vector<std::string>& more) {
    return make_am2(people_clips(more), character_tracks());
}

}  // namespace writers

namespace writers {

namespace {

void put_u16(ModelBytes& out, uint16_t v) {
    out.push_back(uint8_t(v));
    out.push_back(uint8_t(v >> 8));
}

void put_f32s(ModelBytes& out, const float* f, int n) {
    for (int i = 0; i < n; ++i) put_f32(out, f[i]);
}

void put_rgb(ModelBytes& out, const StreamColour& c) {
    put_f32(out, c.r);
    put_f32(out, c.g);
    put_f32(out, c.b);
}

void put_argb(ModelBytes& out, const StreamColour& c) {
    put_f32(out, c.a);
    put_rgb(out, c);
}

int32_t strip_count(const StreamMaterial& m) {
    return m.strip.size() >= 2 ? int32_t(m.strip.size() - 2) : 0;
}

void put_strip(ModelBytes& out, const StreamMaterial& m) {
    if (strip_count(m) == 0) return;
    for (uint16_t i : m.strip) put_u16(out, i);
}

void put_triangles(ModelBytes& out, const StreamMaterial& m, bool with_pairs) {
    for (const StreamTriangle& t : m.triangles) {
        put_u16(out, t.a);
        if (with_pairs) put_u16(out, t.pa);
        put_u16(out, t.b);
        if (with_pairs) put_u16(out, t.pb);
        put_u16(out, t.c);
        if (with_pairs) put_u16(out, t.pc);
    }
}

void put_plain_vertex(ModelBytes& out, const StreamVertex& v) {
    put_f32s(out, v.normal, 3);
    put_f32s(out, v.position, 3);
    put_f32(out, v.u);
    put_f32(out, v.v);
}

void put_influence(ModelBytes& out, const StreamInfluence& in, int version) {
    put_i32(out, in.bone);
    if (version == 0) {
        put_f32s(out, in.offset, 3);
        put_f32(out, in.weight);
        return;
    }
    put_f32(out, in.weight);
    put_f32s(out, in.offset, 3);
    if (version == 500) put_f32s(out, in.normal, 3);
}

// Versions 50 and 500: pair, unused words and influences.
void put_skinned_vertex(ModelBytes& out, const StreamVertex& v, int version) {
    put_f32(out, v.u);
    put_f32(out, v.v);
    put_i32(out, v.extra);
    put_i32(out, int32_t(v.influences.size()));
    for (int32_t i = 0; i < v.extra; ++i) put_i32(out, 0);
    for (const StreamInfluence& in : v.influences) put_influence(out, in, version);
}

void put_textures(ModelBytes& out, const MeshStream& s) {
    for (const StreamTexture& t : s.textures) {
        put_name(out, t.name, 20);
        put_i32(out, int32_t(t.bytes.size()));
        out.insert(out.end(), t.bytes.begin(), t.bytes.end());
    }
}

void put_pairs(ModelBytes& out, const MeshStream& s) {
    for (float f : s.pairs) put_f32(out, f);
}

// The colour blocks and texture index of a material record.
void put_surface(ModelBytes& out, const StreamMaterial& m, int version, bool emissive) {
    if (version == 500) {
        put_argb(out, m.ambient);
        put_argb(out, m.diffuse);
        put_argb(out, m.specular);
        if (emissive) put_argb(out, m.emissive);
        for (int i = 0; i < 4; ++i) put_i32(out, 0);
    } else {
        put_rgb(out, m.ambient);
        put_rgb(out, m.diffuse);
        put_rgb(out, m.specular);
    }
    put_i32(out, m.texture);
}

}  // namespace

ModelBytes make_plain_stream(const MeshStream& s) {
    ModelBytes out;
    put_i32(out, s.version);
    const int32_t m = int32_t(s.materials.size()), t = int32_t(s.textures.size());
    if (s.version == 0) {
        for (int32_t v : {m, t, int32_t(s.pairs.size() / 2), int32_t(s.vertices.size()), 0}) put_i32(out, v);
        for (const StreamMaterial& mat : s.materials) {
            put_i32(out, int32_t(mat.triangles.size()));
            put_surface(out, mat, 0, false);
            put_triangles(out, mat, true);
        }
        put_textures(out, s);
        put_pairs(out, s);
        for (const StreamVertex& v : s.vertices) {
            put_f32s(out, v.position, 3);
            put_f32s(out, v.normal, 3);
        }
    } else if (s.version == 50) {
        for (int32_t v : {m, t, 0}) put_i32(out, v);
        for (const StreamMaterial& mat : s.materials) {
            put_i32(out, int32_t(mat.triangles.size()));
            put_i32(out, int32_t(mat.vertices.size()));
            put_surface(out, mat, 50, false);
            put_triangles(out, mat, false);
            for (const StreamVertex& v : mat.vertices) put_plain_vertex(out, v);
        }
        put_textures(out, s);
    } else if (s.version == 500) {
        for (int32_t v : {m, t, int32_t(s.levels.size())}) put_i32(out, v);
        put_f32s(out, s.bounds, 4);
        for (const StreamMaterial& mat : s.materials) {
            put_i32(out, strip_count(mat));
            put_i32(out, int32_t(mat.vertices.size()));
            put_surface(out, mat, 500, true);
            put_strip(out, mat);
            for (const StreamVertex& v : mat.vertices) put_plain_vertex(out, v);
        }
        put_textures(out, s);
        for (const auto& level : s.levels)
            for (const StreamMaterial& mat : level) {
                put_i32(out, strip_count(mat));
                put_i32(out, int32_t(mat.vertices.size()));
                put_strip(out, mat);
                for (const StreamVertex& v : mat.vertices) put_plain_vertex(out, v);
            }
    }
    return out;
}

ModelBytes make_skinned_stream(const MeshStream& s) {
    ModelBytes out;
    put_i32(out, s.version);
    put_i32(out, s.frames);
    const int32_t m = int32_t(s.materials.size()), t = int32_t(s.textures.size());
    if (s.version == 0) {
        for (int32_t v : {m, t, int32_t(s.vertices.size()), int32_t(s.pairs.size() / 2), 0}) put_i32(out, v);
        for (const StreamMaterial& mat : s.materials) {
            put_i32(out, int32_t(mat.triangles.size()));
            put_surface(out, mat, 0, false);
            put_triangles(out, mat, true);
        }
        put_textures(out, s);
        put_pairs(out, s);
        for (const StreamVertex& v : s.vertices) {
            put_i32(out, int32_t(v.influences.size()));
            put_i32(out, v.extra);
            for (const StreamInfluence& in : v.influences) put_influence(out, in, 0);
            for (int32_t i = 0; i < v.extra; ++i) put_i32(out, 0);
        }
    } else if (s.version == 50 || s.version == 500) {
        for (int32_t v : {m, t, 0}) put_i32(out, v);
        if (s.version == 500) put_f32s(out, s.bounds, 4);
        for (const StreamMaterial& mat : s.materials) {
            put_i32(out, s.version == 500 ? strip_count(mat) : int32_t(mat.triangles.size()));
            put_i32(out, int32_t(mat.vertices.size()));
            put_surface(out, mat, s.version, false);
            if (s.version == 500)
                put_strip(out, mat);
            else
                put_triangles(out, mat, false);
            for (const StreamVertex& v : mat.vertices) put_skinned_vertex(out, v, s.version);
        }
        put_textures(out, s);
    }
    return out;
}

std::vector<uint16_t> strip_of_triangles(const std::vector<StreamTriangle>& triangles) {
    std::vector<uint16_t> strip;
    for (const StreamTriangle& t : triangles) {
        if (!strip.empty()) {
            uint16_t last = strip.back();
            strip.push_back(last);
            strip.push_back(t.a);
            strip.push_back(t.a);
            // The triangle's last index must fall on an even place after the
            // first two, or its winding turns.
            if (strip.size() % 2 == 0) strip.push_back(t.a);
        } else {
            strip.push_back(t.a);
        }
        strip.push_back(t.b);
        strip.push_back(t.c);
    }
    return strip;
}

}  // namespace writers

namespace writers {

void add_box_face(std::vector<StreamVertex>& vertices, std::vector<StreamTriangle>& triangles,
                  const float lo[3], const float hi[3], int axis, int side) {
    const int ua = (axis + 1) % 3, va = (axis + 2) % 3;
    const auto first = uint16_t(vertices.size());
    for (int corner = 0; corner < 4; ++corner) {
        const float su = corner & 1 ? 1.0f : -1.0f, sv = corner & 2 ? -1.0f : 1.0f;
        StreamVertex v;
        v.normal[axis] = float(side);
        v.position[axis] = side > 0 ? hi[axis] : lo[axis];
        v.position[ua] = su * float(side) > 0 ? hi[ua] : lo[ua];
        v.position[va] = sv > 0 ? hi[va] : lo[va];
        v.u = corner & 1 ? 1.0f : 0.0f;
        v.v = corner & 2 ? 1.0f : 0.0f;
        vertices.push_back(v);
    }
    triangles.push_back({first, uint16_t(first + 2), uint16_t(first + 1)});
    triangles.push_back({uint16_t(first + 2), uint16_t(first + 3), uint16_t(first + 1)});
}

namespace {

struct Box {
    std::vector<StreamVertex> vertices;
    std::vector<StreamTriangle> triangles;
};

// An axis-aligned box from its centre and half sizes, 4 vertices a face.
Box make_box(const float centre[3], const float half[3]) {
    const float lo[3] = {centre[0] - half[0], centre[1] - half[1], centre[2] - half[2]};
    const float hi[3] = {centre[0] + half[0], centre[1] + half[1], centre[2] + half[2]};
    Box box;
    for (int axis = 0; axis < 3; ++axis)
        for (int side = -1; side <= 1; side += 2)
            add_box_face(box.vertices, box.triangles, lo, hi, axis, side);
    return box;
}

void append(Box& to, const Box& from) {
    auto base = uint16_t(to.vertices.size());
    to.vertices.insert(to.vertices.end(), from.vertices.begin(), from.vertices.end());
    for (StreamTriangle t : from.triangles) {
        t.a = uint16_t(t.a + base);
        t.b = uint16_t(t.b + base);
        t.c = uint16_t(t.c + base);
        to.triangles.push_back(t);
    }
}

// Binds every vertex of a box to one bone, at its place from the bone's
// origin; the stream keeps no position of its own.
void bind_to_bone(std::vector<StreamVertex>& vertices, size_t from, int bone, float bone_z) {
    for (size_t i = from; i < vertices.size(); ++i) {
        StreamVertex& v = vertices[i];
        StreamInfluence in;
        in.bone = bone;
        in.weight = 1;
        in.offset[0] = v.position[0];
        in.offset[1] = v.position[1];
        in.offset[2] = v.position[2] - bone_z;
        for (int k = 0; k < 3; ++k) in.normal[k] = v.normal[k];
        v.influences = {in};
    }
}

StreamColour grey(float level) {
    return {1, level, level, level};
}

// Two boxes, one on the other, in one material textured by an embedded
// 4 x 4 picture: a plain version-50 stream.
ModelBytes two_box_smo(const float low[2][3], const float high[2][3], StreamColour ambient,
                       StreamColour diffuse, const std::string& texture,
                       const std::vector<uint32_t>& texels) {
    Box model;
    append(model, make_box(high[0], high[1]));
    append(model, make_box(low[0], low[1]));
    StreamMaterial m;
    m.ambient = ambient;
    m.diffuse = diffuse;
    m.texture = 0;
    m.triangles = model.triangles;
    m.vertices = model.vertices;
    MeshStream s;
    s.version = 50;
    s.materials = {m};
    s.textures = {{texture, plat::make_tga(4, 4, texels, false)}};
    return make_plain_stream(s);
}

}  // namespace

ModelBytes table_smo() {
    const float top[2][3] = {{0, 0, 34}, {30, 20, 1}}, leg[2][3] = {{0, 0, 16.5f}, {3, 3, 16.5f}};
    std::vector<uint32_t> wood;
    for (int i = 0; i < 16; ++i) wood.push_back(i % 2 ? 0xFF8B5A2Bu : 0xFFA0522Du);
    return two_box_smo(leg, top, grey(0.3f), {1, 0.9f, 0.8f, 0.7f}, "TABLE-026.TGA", wood);
}

ModelBytes street_light_smo(const std::string& type, uint32_t colour) {
    const float post[2][3] = {{0, 0, 150}, {6, 6, 150}}, head[2][3] = {{0, 0, 310}, {20, 20, 10}};
    return two_box_smo(post, head, grey(0.5f), {1, 1, 1, 1}, type + "-post.TGA",
                       std::vector<uint32_t>(16, colour));
}

ModelBytes two_box_model(const std::string& name, uint32_t colour, const float low[2][3],
                         const float high[2][3]) {
    return two_box_smo(low, high, grey(0.5f), {1, 1, 1, 1}, name + ".TGA", std::vector<uint32_t>(16, colour));
}

ModelBytes character_am1() {
    return character_am1(nullptr);
}

ModelBytes character_am1(const char* texture) {
    std::vector<Am3Bone> bones = character_bones();
    Box body;
    for (size_t bone = 0; bone < bones.size(); ++bone) {
        float z = 10.0f * float(bone);
        const float centre[3] = {0, 0, z}, half[3] = {3, 2, 4};
        size_t from = body.vertices.size();
        append(body, make_box(centre, half));
        bind_to_bone(body.vertices, from, int(bone), z);
    }
    StreamMaterial m;
    m.ambient = grey(0.2f);
    m.diffuse = {1, 0.9f, 0.75f, 0.6f};
    m.strip = strip_of_triangles(body.triangles);
    m.vertices = body.vertices;
    MeshStream s;
    s.version = 500;
    s.materials = {m};
    s.frames = int32_t(bones.size());
    if (texture) {
        s.materials[0].texture = 0;
        s.textures = {{texture, {}}};
    }
    s.bounds[2] = 20;
    s.bounds[3] = 60;
    return make_skinned_stream(s);
}

ModelBytes character_am1_level2() {
    std::vector<Am3Bone> bones = character_bones();
    Box body;
    for (size_t bone = 0; bone < bones.size(); ++bone) {
        float z = 10.0f * float(bone);
        const float centre[3] = {0, 0, z}, half[3] = {2, 3, 4};
        Box box = make_box(centre, half);
        // The front face alone.
        box.vertices.resize(4);
        box.triangles.resize(2);
        size_t from = body.vertices.size();
        append(body, box);
        bind_to_bone(body.vertices, from, int(bone), z);
    }
    StreamMaterial m;
    m.diffuse = {1, 0.9f, 0.75f, 0.6f};
    m.strip = strip_of_triangles(body.triangles);
    m.vertices = body.vertices;
    MeshStream s;
    s.version = 500;
    s.frames = 0;
    s.materials = {m};
    s.bounds[2] = 20;
    s.bounds[3] = 60;
    return make_skinned_stream(s);
}

}  // namespace writers
