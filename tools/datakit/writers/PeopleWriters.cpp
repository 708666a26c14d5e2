#include "writers/PeopleWriters.h"

#include <strings.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <vector>

#include "writers/ImageWriters.h"

namespace writers {

namespace {

constexpr float pi = 3.14159265f;

float radians(float degrees) {
    return degrees * pi / 180.0f;
}

struct V3 {
    float x = 0, y = 0, z = 0;
};

V3 operator+(V3 a, V3 b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}
V3 operator-(V3 a, V3 b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
V3 operator*(V3 a, float f) {
    return {a.x * f, a.y * f, a.z * f};
}
float dot(V3 a, V3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
V3 cross(V3 a, V3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
V3 unit(V3 a) {
    const float l = std::sqrt(dot(a, a));
    return l > 0 ? a * (1 / l) : a;
}

// A rotation acting on column vectors: v' = M v.
struct M3 {
    float m[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
};

M3 operator*(const M3& a, const M3& b) {
    M3 r;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            r.m[i][j] = a.m[i][0] * b.m[0][j] + a.m[i][1] * b.m[1][j] + a.m[i][2] * b.m[2][j];
    return r;
}
V3 operator*(const M3& a, V3 v) {
    return {a.m[0][0] * v.x + a.m[0][1] * v.y + a.m[0][2] * v.z,
            a.m[1][0] * v.x + a.m[1][1] * v.y + a.m[1][2] * v.z,
            a.m[2][0] * v.x + a.m[2][1] * v.y + a.m[2][2] * v.z};
}

// About x: a left arm (+y) rises sideways for a positive angle.
M3 roll(float degrees) {
    const float c = std::cos(radians(degrees)), s = std::sin(radians(degrees));
    M3 r;
    r.m[1][1] = c, r.m[1][2] = -s, r.m[2][1] = s, r.m[2][2] = c;
    return r;
}
// About y: what points up leans forward (+x) for a positive angle, what
// hangs down swings back.
M3 pitch(float degrees) {
    const float c = std::cos(radians(degrees)), s = std::sin(radians(degrees));
    M3 r;
    r.m[0][0] = c, r.m[0][2] = s, r.m[2][0] = -s, r.m[2][2] = c;
    return r;
}
// About z: a turn to the left for a positive angle.
M3 yaw(float degrees) {
    const float c = std::cos(radians(degrees)), s = std::sin(radians(degrees));
    M3 r;
    r.m[0][0] = c, r.m[0][1] = -s, r.m[1][0] = s, r.m[1][1] = c;
    return r;
}

// The skeleton's rest pose: each bone's parent and place.
struct RestBone {
    const char* name;
    int parent;
    V3 at;
};
constexpr float hip_z = 42, waist_z = 46, shoulder_z = 64, head_z = 69, elbow_z = 50, wrist_z = 37,
                knee_z = 23;
constexpr float hip_y = 4.5f, shoulder_y = 11.5f;
// The shoes: from the floor up, a little ahead of the ankle.
constexpr float foot_x = 1.5f, foot_half_x = 4.2f, foot_half_y = 2.4f, foot_top = 3.2f;
const RestBone rest_bones[person_bone_count] = {
    {"bip01", -1, {0, 0, hip_z}},
    {"bip01 Spine", bone_pelvis, {0, 0, waist_z}},
    {"bip01 head", bone_spine, {0, 0, head_z}},
    {"bip01 L Hand", bone_left_forearm, {0, shoulder_y, wrist_z}},
    {"bip01 R Hand", bone_right_forearm, {0, -shoulder_y, wrist_z}},
    {"bip01 L Thigh", bone_pelvis, {0, hip_y, hip_z}},
    {"bip01 L Calf", bone_left_thigh, {0, hip_y, knee_z}},
    {"bip01 R Thigh", bone_pelvis, {0, -hip_y, hip_z}},
    {"bip01 R Calf", bone_right_thigh, {0, -hip_y, knee_z}},
    {"bip01 L UpperArm", bone_spine, {0, shoulder_y, shoulder_z}},
    {"bip01 L Forearm", bone_left_upper_arm, {0, shoulder_y, elbow_z}},
    {"bip01 R UpperArm", bone_spine, {0, -shoulder_y, shoulder_z}},
    {"bip01 R Forearm", bone_right_upper_arm, {0, -shoulder_y, elbow_z}},
};

}  // namespace

std::vector<Am3Bone> person_bones() {
    std::vector<Am3Bone> bones;
    for (int b = 0; b < person_bone_count; ++b) {
        Am3Bone bone{b, rest_bones[b].name, {}};
        for (int c = 0; c < person_bone_count; ++c)
            if (rest_bones[c].parent == b) bone.children.push_back(c);
        bones.push_back(bone);
    }
    return bones;
}

void person_bone_rest(int bone, float out[3]) {
    const V3 at = bone >= 0 && bone < person_bone_count ? rest_bones[bone].at : V3{};
    out[0] = at.x, out[1] = at.y, out[2] = at.z;
}

// ---- meshes -------------------------------------------------------------------

namespace {

// The patches of the look's texture, 4 x 4 of 8 x 8 texels, so that the
// smaller mip levels keep each patch's colour.
enum Patch {
    patch_skin,
    patch_top,
    patch_bottom,
    patch_shoes,
    patch_hair,
    patch_eyes,
    patch_accent,
    patch_hat
};
constexpr int patch_side = 8, patches_across = 4;
constexpr uint32_t eye_colour = 0x181818, hat_colour = 0xF8F8F8;

uint32_t patch_colour(const PersonLook& look, int patch) {
    switch (patch) {
        case patch_skin:
            return look.skin;
        case patch_top:
            return look.top;
        case patch_bottom:
            return look.bottom;
        case patch_shoes:
            return look.shoes;
        case patch_hair:
            return look.hair;
        case patch_eyes:
            return eye_colour;
        case patch_accent:
            return look.accent;
        case patch_hat:
            return hat_colour;
        default:
            return 0x808080;
    }
}

// One material showing the look's texture; blocks bound whole to one bone,
// each face at the middle of its patch.
class PartMesh {
  public:
    explicit PartMesh(bool skinned) : skinned(skinned) {}

    // A block from its bottom face (centre and half sizes in x and y) to its
    // top face, bound to `bone` (-1: none) whose origin is `origin`.
    void block(int patch, int bone, V3 origin, V3 low, float low_x, float low_y, V3 high, float high_x,
               float high_y) {
        V3 corner[8];
        for (int i = 0; i < 8; ++i) {
            const bool top = i & 4;
            const V3 c = top ? high : low;
            const float hx = top ? high_x : low_x, hy = top ? high_y : low_y;
            corner[i] = {c.x + (i & 1 ? hx : -hx), c.y + (i & 2 ? hy : -hy), c.z};
        }
        const V3 centre = (low + high) * 0.5f;
        const float u = (float(patch % patches_across) + 0.5f) / patches_across,
                    v = (float(patch / patches_across) + 0.5f) / patches_across;
        const int faces[6][4] = {{0, 1, 3, 2}, {4, 5, 7, 6}, {0, 2, 6, 4},
                                 {1, 3, 7, 5}, {0, 1, 5, 4}, {2, 3, 7, 6}};
        for (const auto& f : faces) {
            V3 p[4];
            for (int k = 0; k < 4; ++k) p[k] = corner[f[k]];
            V3 n = unit(cross(p[1] - p[0], p[2] - p[0]));
            const V3 mid = (p[0] + p[2]) * 0.5f;
            if (dot(n, mid - centre) < 0) n = n * -1;
            // Front faces wind counter-clockwise seen from outside: the
            // engine culls clockwise ones.
            const bool keep = dot(cross(p[1] - p[0], p[2] - p[0]), n) > 0;
            const auto first = uint16_t(material.vertices.size());
            for (int k = 0; k < 4; ++k) {
                StreamVertex vertex;
                vertex.position[0] = p[k].x, vertex.position[1] = p[k].y, vertex.position[2] = p[k].z;
                vertex.normal[0] = n.x, vertex.normal[1] = n.y, vertex.normal[2] = n.z;
                vertex.u = u, vertex.v = v;
                if (bone >= 0) {
                    StreamInfluence in;
                    in.bone = bone;
                    in.weight = 1;
                    const V3 offset = p[k] - origin;
                    in.offset[0] = offset.x, in.offset[1] = offset.y, in.offset[2] = offset.z;
                    in.normal[0] = n.x, in.normal[1] = n.y, in.normal[2] = n.z;
                    vertex.influences = {in};
                }
                material.vertices.push_back(vertex);
            }
            const auto at = [first](int k) { return uint16_t(first + k); };
            if (keep) {
                material.triangles.push_back({at(0), at(1), at(2)});
                material.triangles.push_back({at(0), at(2), at(3)});
            } else {
                material.triangles.push_back({at(0), at(2), at(1)});
                material.triangles.push_back({at(0), at(3), at(2)});
            }
        }
    }

    // The stream's one material and its texture.
    void finish(MeshStream& s, const PersonLook& look) const {
        StreamMaterial out = material;
        out.texture = 0;
        out.ambient = {1, 0.35f, 0.35f, 0.35f};
        out.diffuse = {1, 0.9f, 0.9f, 0.9f};
        if (skinned) {
            out.strip = strip_of_triangles(out.triangles);
            out.triangles.clear();
        }
        s.materials = {out};
        s.textures = {{look.texture, look.named ? ModelBytes{} : person_texture(look)}};
    }

  private:
    bool skinned;
    StreamMaterial material;
};

// The head in the head bone's space, grown by `scale` about its middle.
void add_head(PartMesh& mesh, const PersonLook& look, int bone, V3 origin, V3 base, float scale) {
    const V3 middle{0.5f, 0, 6};
    const auto at = [&](float x, float y, float z) { return base + middle + (V3{x, y, z} - middle) * scale; };
    const auto block = [&](int patch, V3 low, float lx, float ly, V3 high, float hx, float hy) {
        mesh.block(patch, bone, origin, at(low.x, low.y, low.z), lx * scale, ly * scale,
                   at(high.x, high.y, high.z), hx * scale, hy * scale);
    };
    const auto box = [&](int patch, V3 c, float hx, float hy, float hz) {
        block(patch, {c.x, c.y, c.z - hz}, hx, hy, {c.x, c.y, c.z + hz}, hx, hy);
    };
    block(patch_skin, {0.5f, 0, 0}, 5, 4, {0.5f, 0, 12.5f}, 5, 4.6f);
    for (float side : {1.0f, -1.0f}) box(patch_eyes, {5.6f, 1.9f * side, 7.8f}, 0.35f, 0.8f, 0.8f);
    box(patch_skin, {6.2f, 0, 5.4f}, 0.9f, 0.7f, 1.2f);
    const int hair = patch_hair;
    switch (look.head) {
        case HeadStyle::short_hair:
            block(hair, {0.2f, 0, 10.5f}, 5.7f, 5.0f, {0.2f, 0, 13.6f}, 5.5f, 4.9f);
            block(hair, {-4.4f, 0, 3}, 1.6f, 4.9f, {-4.4f, 0, 12}, 1.6f, 5.0f);
            break;
        case HeadStyle::long_hair:
            block(hair, {0.2f, 0, 10.5f}, 5.7f, 5.0f, {0.2f, 0, 13.6f}, 5.5f, 4.9f);
            block(hair, {-4.6f, 0, -6}, 1.8f, 5.8f, {-4.6f, 0, 12}, 1.8f, 5.2f);
            for (float side : {1.0f, -1.0f})
                block(hair, {-1.2f, 4.9f * side, 2}, 3, 0.6f, {-1.2f, 4.9f * side, 11}, 3, 0.6f);
            break;
        case HeadStyle::chef_hat:
            block(hair, {-4.4f, 0, 3}, 1.6f, 4.9f, {-4.4f, 0, 11}, 1.6f, 5.0f);
            block(patch_hat, {0.3f, 0, 10.5f}, 5.6f, 5.0f, {0.3f, 0, 14}, 5.6f, 5.0f);
            block(patch_hat, {0.3f, 0, 14}, 5.6f, 5.0f, {0.3f, 0, 24}, 7.0f, 6.4f);
            break;
        case HeadStyle::bald:
            block(hair, {-4.3f, 0, 3}, 1.5f, 4.8f, {-4.3f, 0, 8}, 1.5f, 4.9f);
            break;
    }
}

V3 rest(int bone) {
    return rest_bones[bone].at;
}

}  // namespace

ModelBytes person_texture(const PersonLook& look) {
    constexpr int side = patch_side * patches_across;
    std::vector<uint32_t> texels(size_t(side) * side);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            texels[size_t(y) * side + size_t(x)] =
                0xFF000000u | patch_colour(look, y / patch_side * patches_across + x / patch_side);
    return plat::make_tga(side, side, texels, false);
}

ModelBytes person_am1(const PersonLook& look) {
    PartMesh mesh(true);
    const auto part = [&mesh](int patch, int bone, V3 low, float lx, float ly, V3 high, float hx, float hy) {
        mesh.block(patch, bone, rest(bone), low, lx, ly, high, hx, hy);
    };
    // Hips, or a skirt that hangs over the thighs.
    if (look.skirt)
        part(patch_bottom, bone_pelvis, {0, 0, 27}, 7, 10, {0, 0, waist_z}, 5, 8);
    else
        part(patch_bottom, bone_pelvis, {0, 0, 38}, 4.5f, 8, {0, 0, waist_z}, 4.5f, 7.5f);
    part(patch_top, bone_spine, {0, 0, waist_z}, 4.5f, 7.5f, {0, 0, 65}, 5.2f, 10);
    part(patch_skin, bone_spine, {0.3f, 0, 65}, 2, 2, {0.3f, 0, 69.5f}, 2, 2);
    if (look.accent && look.apron) {
        part(patch_accent, bone_pelvis, {5.2f, 0, 26}, 0.6f, 6.5f, {4.9f, 0, waist_z}, 0.6f, 6.5f);
        part(patch_accent, bone_spine, {4.9f, 0, waist_z}, 0.6f, 5, {5.4f, 0, 58}, 0.6f, 4.5f);
    } else if (look.accent) {
        part(patch_accent, bone_spine, {5.0f, 0, 50}, 0.5f, 0.9f, {5.5f, 0, 64}, 0.5f, 1.2f);
    }
    add_head(mesh, look, bone_head, rest(bone_head), rest(bone_head), 1);
    for (float side : {1.0f, -1.0f}) {
        const bool left = side > 0;
        const float arm_y = shoulder_y * side, leg_y = hip_y * side;
        const int upper = left ? bone_left_upper_arm : bone_right_upper_arm;
        const int fore = left ? bone_left_forearm : bone_right_forearm;
        const int hand = left ? bone_left_hand : bone_right_hand;
        const int thigh = left ? bone_left_thigh : bone_right_thigh;
        const int calf = left ? bone_left_calf : bone_right_calf;
        part(patch_top, upper, {0, arm_y, elbow_z}, 2.2f, 2.2f, {0, arm_y, 65}, 2.6f, 2.6f);
        part(patch_top, fore, {0, arm_y, 38}, 1.9f, 1.9f, {0, arm_y, elbow_z}, 2.2f, 2.2f);
        part(patch_skin, hand, {0.3f, arm_y, 32}, 1.6f, 1.3f, {0.3f, arm_y, wrist_z + 0.5f}, 1.9f, 1.5f);
        const int legs = look.skirt ? patch_skin : patch_bottom;
        part(legs, thigh, {0, leg_y, knee_z}, 2.6f, 2.6f, {0, leg_y, hip_z}, 3.4f, 3.4f);
        part(legs, calf, {0, leg_y, 3}, 2.2f, 2.2f, {0, leg_y, knee_z}, 2.6f, 2.6f);
        part(patch_shoes, calf, {foot_x, leg_y, 0}, foot_half_x, foot_half_y, {foot_x, leg_y, foot_top},
             foot_half_x, foot_half_y);
    }
    MeshStream s;
    s.version = 500;
    s.frames = person_bone_count;
    mesh.finish(s, look);
    s.bounds[2] = 42;
    s.bounds[3] = 50;
    return make_skinned_stream(s);
}

ModelBytes person_head_smo(const PersonLook& look) {
    PartMesh mesh(false);
    add_head(mesh, look, -1, {}, {}, 1.08f);
    MeshStream s;
    s.version = 50;
    mesh.finish(s, look);
    return make_plain_stream(s);
}

// ---- animations ----------------------------------------------------------------

namespace {

// The joints of a pose, in degrees; [0] the left side, [1] the right.
struct Joints {
    // The whole body lifted off the floor (a jump) and the pelvis moved back;
    // else the lowest foot stands on the floor.
    float lift = 0, back = 0;
    float lean = 0, nod = 0, turn = 0;
    float thigh[2] = {}, knee[2] = {};
    float shoulder[2] = {}, raise[2] = {6, 6}, elbow[2] = {10, 10};
};

Joints blend(const Joints& a, const Joints& b, float f) {
    Joints r;
    const auto mix = [f](float x, float y) { return x + (y - x) * f; };
    r.lift = mix(a.lift, b.lift), r.back = mix(a.back, b.back);
    r.lean = mix(a.lean, b.lean), r.nod = mix(a.nod, b.nod), r.turn = mix(a.turn, b.turn);
    for (int s = 0; s < 2; ++s) {
        r.thigh[s] = mix(a.thigh[s], b.thigh[s]), r.knee[s] = mix(a.knee[s], b.knee[s]);
        r.shoulder[s] = mix(a.shoulder[s], b.shoulder[s]), r.raise[s] = mix(a.raise[s], b.raise[s]);
        r.elbow[s] = mix(a.elbow[s], b.elbow[s]);
    }
    return r;
}

Joints seated_pose() {
    Joints j;
    j.back = -3;
    for (int s = 0; s < 2; ++s) {
        j.thigh[s] = 90, j.knee[s] = 90;
        j.shoulder[s] = 35, j.elbow[s] = 60, j.raise[s] = 4;
    }
    return j;
}

void walk_legs(Joints& j, float phase) {
    const float s = std::sin(2 * pi * phase);
    j.thigh[0] = 25 * s, j.thigh[1] = -25 * s;
    j.knee[0] = 5 + 28 * std::max(0.0f, -s), j.knee[1] = 5 + 28 * std::max(0.0f, s);
}

// The pose of a family at a phase of its clip (0 to 1).
Joints pose_at(PoseKind kind, float phase) {
    Joints j;
    const float wave = std::sin(2 * pi * phase), twice = std::sin(4 * pi * phase);
    switch (kind) {
        case PoseKind::idle:
            j.lean = 1.5f * wave;
            j.nod = 2 * twice;
            break;
        case PoseKind::walk:
            walk_legs(j, phase);
            j.shoulder[0] = -20 * wave, j.shoulder[1] = 20 * wave;
            j.elbow[0] = j.elbow[1] = 15;
            break;
        case PoseKind::carry_walk:
        case PoseKind::carry_stand:
            if (kind == PoseKind::carry_walk) walk_legs(j, phase);
            for (int s = 0; s < 2; ++s) j.shoulder[s] = 15 + 2 * wave, j.elbow[s] = 75, j.raise[s] = 8;
            break;
        case PoseKind::sit_down:
        case PoseKind::stand_up: {
            float f = kind == PoseKind::sit_down ? phase : 1 - phase;
            f = f * f * (3 - 2 * f);
            j = blend(Joints{}, seated_pose(), f);
            j.lean = 20 * std::sin(pi * f);
            break;
        }
        case PoseKind::seated:
            j = seated_pose();
            j.nod = 4 * wave;
            j.turn = 8 * std::sin(2 * pi * phase + 1);
            break;
        case PoseKind::seated_talk:
            j = seated_pose();
            j.shoulder[1] = 40, j.elbow[1] = 70 + 25 * twice;
            j.nod = 5 * twice;
            break;
        case PoseKind::eat: {
            j = seated_pose();
            // The right hand to the mouth and back.
            const float lift = 0.5f - 0.5f * std::cos(2 * pi * phase);
            j.shoulder[1] = 35 - 10 * lift, j.elbow[1] = 60 + 80 * lift, j.raise[1] = 4 + 10 * lift;
            j.lean = 6 * lift, j.nod = 8 * lift;
            break;
        }
        case PoseKind::cook:
            j.lean = 8, j.nod = 15;
            j.shoulder[0] = 25, j.elbow[0] = 65;
            j.shoulder[1] = 25, j.elbow[1] = 65 + 20 * twice;
            break;
        case PoseKind::serve: {
            const float reach = std::sin(pi * phase);
            j.lean = 20 * reach, j.nod = 10 * reach;
            j.shoulder[1] = 20 + 45 * reach, j.elbow[1] = 30;
            j.shoulder[0] = 15, j.elbow[0] = 70;
            break;
        }
        case PoseKind::talk:
            j.shoulder[1] = 15, j.elbow[1] = 40 + 30 * twice;
            j.nod = 4 * twice;
            break;
        case PoseKind::wave:
            j.raise[1] = 150, j.elbow[1] = 20 + 30 * twice;
            break;
        case PoseKind::win:
            for (int s = 0; s < 2; ++s) j.shoulder[s] = 165, j.elbow[s] = 15 + 10 * twice;
            j.lift = 1.5f * (1 + wave);
            j.nod = -10;
            break;
        case PoseKind::lose:
            j.lean = 22, j.nod = 30 + 5 * wave;
            for (int s = 0; s < 2; ++s) j.shoulder[s] = 10, j.elbow[s] = 5;
            break;
        case PoseKind::impatient:
            j.turn = 30 * wave;
            j.knee[1] = 15 * std::max(0.0f, std::sin(6 * pi * phase));
            j.nod = 6;
            break;
    }
    return j;
}

struct Frame {
    M3 rotation;
    V3 at;
};

// Each bone's place and turn in model space for the joints.
void solve(const Joints& j, Frame out[person_bone_count]) {
    M3 local[person_bone_count];
    local[bone_spine] = pitch(j.lean);
    local[bone_head] = yaw(j.turn) * pitch(j.nod);
    for (int s = 0; s < 2; ++s) {
        const float side = s == 0 ? 1.0f : -1.0f;
        const int thigh = s == 0 ? bone_left_thigh : bone_right_thigh;
        const int calf = s == 0 ? bone_left_calf : bone_right_calf;
        const int upper = s == 0 ? bone_left_upper_arm : bone_right_upper_arm;
        const int fore = s == 0 ? bone_left_forearm : bone_right_forearm;
        local[thigh] = pitch(-j.thigh[s]);
        local[calf] = pitch(j.knee[s]);
        local[upper] = pitch(-j.shoulder[s]) * roll(side * j.raise[s]);
        local[fore] = pitch(-j.elbow[s]);
    }
    // Parents come before their children except for the hands.
    const int order[person_bone_count] = {
        bone_pelvis,        bone_spine,      bone_head,           bone_left_thigh,   bone_left_calf,
        bone_right_thigh,   bone_right_calf, bone_left_upper_arm, bone_left_forearm, bone_right_upper_arm,
        bone_right_forearm, bone_left_hand,  bone_right_hand};
    for (int b : order) {
        const RestBone& r = rest_bones[b];
        if (r.parent < 0) {
            out[b].rotation = local[b];
            out[b].at = r.at + V3{j.back, 0, 0};
            continue;
        }
        const Frame& p = out[r.parent];
        // The hands stay level, so that what they hold does.
        out[b].rotation = b == bone_left_hand || b == bone_right_hand ? M3{} : p.rotation * local[b];
        out[b].at = p.at + p.rotation * (r.at - rest_bones[r.parent].at);
    }
    // The soles' corners, from the calves' origins at the knees.
    float lowest = 1e9f;
    for (int calf : {bone_left_calf, bone_right_calf})
        for (float x : {foot_x - foot_half_x, foot_x + foot_half_x})
            for (float y : {-foot_half_y, foot_half_y}) {
                const V3 sole = out[calf].at + out[calf].rotation * V3{x, y, -knee_z};
                lowest = std::min(lowest, sole.z);
            }
    for (int b = 0; b < person_bone_count; ++b) out[b].at.z += j.lift - lowest;
}

// The key of a bone's frame: the stored matrix takes row vectors.
Am2Key key_of(float time, const Frame& f) {
    Am2Key k{time, {}};
    for (int i = 0; i < 3; ++i)
        for (int c = 0; c < 3; ++c) k.m[i][c] = f.rotation.m[c][i];
    k.m[3][0] = f.at.x, k.m[3][1] = f.at.y, k.m[3][2] = f.at.z, k.m[3][3] = 1;
    return k;
}

bool has(const std::string& name, const char* part) {
    const size_t n = std::strlen(part);
    for (size_t i = 0; i + n <= name.size(); ++i)
        if (strncasecmp(name.c_str() + i, part, n) == 0) return true;
    return false;
}

bool starts(const std::string& name, const char* part) {
    return strncasecmp(name.c_str(), part, std::strlen(part)) == 0;
}

// Lays the clips out on a timeline, one stretch a family and length, and
// keys every bone through each stretch.
ModelBytes animate(std::vector<Am2Clip> clips) {
    std::vector<std::vector<Am2Key>> tracks(person_bone_count);
    std::map<std::pair<int, int>, float> stretch_start;
    float end = 0;
    const auto key_stretch = [&tracks](PoseKind kind, float start, float length) {
        const int keys = 8;
        for (int k = 0; k <= keys; ++k) {
            Frame frames[person_bone_count];
            solve(pose_at(kind, float(k) / keys), frames);
            for (int b = 0; b < person_bone_count; ++b)
                tracks[size_t(b)].push_back(key_of(start + length * float(k) / keys, frames[b]));
        }
    };
    for (Am2Clip& c : clips) {
        const float length = c.end - c.start;
        const PoseKind kind = pose_kind_of(c.name);
        const std::pair<int, int> id{int(kind), int(std::lround(length))};
        auto found = stretch_start.find(id);
        if (found == stretch_start.end()) {
            // A gap between stretches keeps each one's ends its own.
            const float start = end > 0 ? end + 10 : 0;
            key_stretch(kind, start, length);
            found = stretch_start.emplace(id, start).first;
            end = start + length;
        }
        c.start = found->second;
        c.end = found->second + length;
    }
    return make_am2(clips, tracks);
}

}  // namespace

PoseKind pose_kind_of(const std::string& n) {
    if (has(n, "WFood"))
        return has(n, "walk") || has(n, "stair") ? PoseKind::carry_walk : PoseKind::carry_stand;
    if ((starts(n, "sit") && n.size() > 3 && n[3] >= '0' && n[3] <= '9') || starts(n, "SitBooth") ||
        starts(n, "Intro_Sit"))
        return PoseKind::sit_down;
    if (starts(n, "leave")) return PoseKind::stand_up;
    for (const char* seated :
         {"SitIdle", "SeatUse", "CSDrinking", "LikeFood", "Satisfy", "EatTooMuch", "Toast"})
        if (has(n, seated)) return PoseKind::seated;
    if (has(n, "Eat") || has(n, "DrinkSoup")) return PoseKind::eat;
    for (const char* talking : {"SitLis", "SitTalk", "OrderFood", "CSChecking"})
        if (has(n, talking)) return PoseKind::seated_talk;
    for (const char* walking : {"walk", "Stair", "OpenDoor", "Runaway"})
        if (has(n, walking)) return PoseKind::walk;
    for (const char* serving : {"Serve", "Collect", "PourWater", "TakeOrder", "CheckingBill", "TakeFood"})
        if (has(n, serving)) return PoseKind::serve;
    for (const char* cooking :
         {"Chop", "Cook", "Pour", "Sprinkle", "Grill", "Freeze", "Microwave", "Mixing", "Bake", "SuperHeat",
          "WashUp", "DishWasher", "UseSink", "Dumbwaiter", "Flip", "OvenOut"})
        if (has(n, cooking)) return PoseKind::cook;
    if (has(n, "Wave")) return PoseKind::wave;
    if (starts(n, "Win_")) return PoseKind::win;
    if (starts(n, "Lose_")) return PoseKind::lose;
    if (has(n, "AttractWait") || has(n, "WaitLong")) return PoseKind::impatient;
    for (const char* talking : {"Talk", "Greeting", "BangTable", "Discover", "Kiss"})
        if (has(n, talking)) return PoseKind::talk;
    return PoseKind::idle;
}

ModelBytes person_am2(const std::vector<std::string>& more) {
    return animate(people_clips(more));
}

ModelBytes person_walker_am2() {
    return animate(plain_clips());
}

}  // namespace writers
