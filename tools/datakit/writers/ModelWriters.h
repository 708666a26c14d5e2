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
    std::string name;  // up to 50 characters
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
// The people's animation: those clips, then the body's own on the same
// timeline: sitting down and getting up on chairs and booths, the seated
// idle, the stairs, passing a door, the restroom, the sink, the impatient
// guest, and the contest's cooking at a station, wave, win and loss; then
// each of `more` not among them (0 to 1000 ms).
ModelBytes people_am2(const std::vector<std::string>& more = {});
// The clips of those two animations.
std::vector<Am2Clip> plain_clips();
std::vector<Am2Clip> people_clips(const std::vector<std::string>& more = {});

}  // namespace writers

namespace writers {

// Mesh streams (".AM1" skinned, ".SMO" plain) of versions 0, 50 and 500.
// Each record keeps only the fields its version stores; counts are those of
// the lists.
struct StreamColour {
    float a = 1, r = 0, g = 0, b = 0;
};
struct StreamInfluence {
    int32_t bone = 0;
    float weight = 1;
    float offset[3] = {};
    float normal[3] = {};  // version 500 only
};
struct StreamVertex {
    float position[3] = {};  // plain
    float normal[3] = {};    // plain
    float u = 0, v = 0;      // plain 50 and 500, skinned 50 and 500
    std::vector<StreamInfluence> influences;
    int32_t extra = 0;  // unused words after the counts
};
struct StreamTriangle {
    uint16_t a = 0, b = 0, c = 0;
    uint16_t pa = 0, pb = 0, pc = 0;  // texture-coordinate pairs (version 0)
};
struct StreamMaterial {
    StreamColour ambient, diffuse{1, 0.8f, 0.8f, 0.8f}, specular, emissive;
    int32_t texture = -1;                   // as stored (bit 31 included)
    std::vector<StreamTriangle> triangles;  // versions 0 and 50
    std::vector<uint16_t> strip;            // version 500: first, second, then the strip
    std::vector<StreamVertex> vertices;     // versions 50 and 500
};
struct StreamTexture {
    std::string name;            // up to 19 characters
    std::vector<uint8_t> bytes;  // empty: loaded by name
};
struct MeshStream {
    int32_t version = 50;
    int32_t frames = 1;  // skinned
    std::vector<StreamMaterial> materials;
    std::vector<StreamTexture> textures;
    std::vector<float> pairs;            // version 0: u, v of each pair
    std::vector<StreamVertex> vertices;  // version 0
    float bounds[4] = {};                // version 500: x, y, z, r
    // Plain version 500's lower-detail meshes: per material its strip and
    // vertices.
    std::vector<std::vector<StreamMaterial>> levels;
};
ModelBytes make_plain_stream(const MeshStream& s);
ModelBytes make_skinned_stream(const MeshStream& s);

// A strip drawing the triangles (a, b, c) with their winding, joined by
// triangles with equal corners.
std::vector<uint16_t> strip_of_triangles(const std::vector<StreamTriangle>& triangles);

// One face of the axis-aligned box from `lo` to `hi`, its normal along
// `axis` to `side` (-1 or 1): four vertices with (u, v) from 0 to 1 across
// it and two triangles wound counter-clockwise seen from outside, the
// side the engine draws.
void add_box_face(std::vector<StreamVertex>& vertices, std::vector<StreamTriangle>& triangles,
                  const float lo[3], const float hi[3], int axis, int side);

// The kit's table (ITEM\TABLE-026.SMO): plain version 50, a top 35 units
// high on one leg standing on the origin, z up, with an embedded TGA.
ModelBytes table_smo();
// Two boxes (each a centre and half sizes), z up, in one material textured
// by an embedded picture of one colour (0xAARRGGBB) named after `name`:
// plain version 50 (the kit's exterior upgrades).
ModelBytes two_box_model(const std::string& name, uint32_t colour, const float low[2][3],
                         const float high[2][3]);
// A street-light post (MODEL\EXTERIOR\SLIGHT\<type>.SMO): plain version 50,
// a post 300 units high standing on the origin with a wider head on top,
// z up, textured by an embedded opaque picture of one colour (0xAARRGGBB)
// named after the type.
ModelBytes street_light_smo(const std::string& type, uint32_t colour);
// The plain character of boxes (the interior tools' facing arrow, the seeds
// and the tests' small models): skinned version 500, one box per bone of
// `character_bones`, stacked 10 units apart up z, and its level file
// (the kit's COOK#2.AM1: no frames of its own, one quad per bone).
ModelBytes character_am1();
// The same body whose one material shows the texture of that name.
ModelBytes character_am1(const char* texture);
ModelBytes character_am1_level2();

}  // namespace writers
