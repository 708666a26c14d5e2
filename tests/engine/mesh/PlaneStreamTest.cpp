// Mesh streams: every version of both kinds from the kit's writers, strips,
// version 0's texture-coordinate pairs, textures (embedded, cached, alpha
// rules, the opaque bit), the ambient override, level blocks, the writer's
// round trip, and damaged streams refused with the mesh left consistent.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/memory/File.h"
#include "engine/mesh/Plane.h"
#include "engine/model/Skin.h"
#include "engine/texture/Texture.h"
#include "engine/texture/Texture2D.h"
#include "engine/texture/TextureArray.h"
#include "engine/texture/TextureFixture.h"
#include "support/SampleData.h"
#include "vecmath/SkinVertex.h"
#include "writers/ImageWriters.h"
#include "writers/ModelWriters.h"
#include "writers/PeopleWriters.h"

using namespace writers;

namespace {

struct V1 {
    float x, y, z, nx, ny, nz;
    uint32_t colour;
    float u, v;
};
static_assert(sizeof(V1) == 36);

const V1* vertices_of(const Plane& p) {
    return static_cast<const V1*>(p.get_vertices());
}

struct Triangle {
    int a, b, c, material;
    bool operator==(const Triangle&) const = default;
};

std::vector<Triangle> triangles_of(const Plane& p) {
    std::vector<Triangle> out;
    for (int i = 0; i < p.get_primitive_count(); ++i) {
        const uint16_t* t = p.get_indices() + 3 * i;
        out.push_back({t[0], t[1], t[2], p.get_primitive_materials()[i]});
    }
    return out;
}

// No primitive names a vertex or material the mesh lacks.
void expect_consistent(const Plane& p) {
    for (const Triangle& t : triangles_of(p)) {
        EXPECT_LT(t.a, p.get_vertex_count());
        EXPECT_LT(t.b, p.get_vertex_count());
        EXPECT_LT(t.c, p.get_vertex_count());
        EXPECT_LT(t.material, p.get_material_count());
    }
}

StreamVertex vertex(float x, float y, float u, float v) {
    StreamVertex s;
    s.position[0] = x;
    s.position[1] = y;
    s.normal[2] = 1;
    s.u = u;
    s.v = v;
    StreamInfluence a;
    a.bone = 0;
    a.weight = 3;
    a.offset[0] = x;
    a.offset[1] = y;
    a.normal[2] = 1;
    StreamInfluence b = a;
    b.bone = 1;
    b.weight = 1;
    s.influences = {a, b};
    return s;
}

// A unit quad per material (two materials), in the layout of `version`.
MeshStream quads(int version) {
    MeshStream s;
    s.version = version;
    s.frames = 2;
    std::vector<StreamVertex> quad = {vertex(0, 0, 0, 0), vertex(1, 0, 1, 0), vertex(0, 1, 0, 1),
                                      vertex(1, 1, 1, 1)};
    StreamMaterial m;
    m.ambient = {1, 0.5f, 0.5f, 0.5f};
    m.diffuse = {0.5f, 1, 0, 0};
    m.triangles = {{0, 1, 2, 0, 1, 2}, {2, 1, 3, 2, 1, 3}};
    m.strip = {0, 1, 2, 3};
    m.vertices = quad;
    s.materials = {m, m};
    if (version == 0) {
        s.materials[1].triangles = {{4, 5, 6, 0, 1, 2}, {6, 5, 7, 2, 1, 3}};
        s.vertices = quad;
        s.vertices.insert(s.vertices.end(), quad.begin(), quad.end());
        s.pairs = {0, 0, 1, 0, 0, 1, 1, 1};
    }
    s.bounds[0] = 1;
    s.bounds[3] = 100;
    return s;
}

std::vector<uint32_t> alpha_pixels() {
    return std::vector<uint32_t>(4, 0x80FFFFFFu);
}

class StreamTest : public TextureFixture {
  protected:
    // The mesh's textures go back to the cache before it closes.
    void TearDown() override {
        mesh.deinit();
        TextureFixture::TearDown();
    }
    int read_plain(const ModelBytes& b) { return mesh.read_plain_bytes(b.data(), b.size(), "T.SMO"); }
    int read_skinned(const ModelBytes& b) { return mesh.read_bytes(b.data(), b.size(), &skin, "T.AM1"); }

    Plane mesh{1, 1};
    Skin skin;
};

// ---- every version -----------------------------------------------------------

TEST_F(StreamTest, EveryVersionOfBothKindsReadsTwoQuads) {
    for (int version : {0, 50, 500})
        for (bool skinned : {false, true}) {
            SCOPED_TRACE(std::to_string(version) + (skinned ? " skinned" : " plain"));
            MeshStream s = quads(version);
            ASSERT_EQ(skinned ? read_skinned(make_skinned_stream(s)) : read_plain(make_plain_stream(s)), 1);
            EXPECT_EQ(mesh.get_vertex_kind(), 1);
            EXPECT_EQ(mesh.render_category, Plane::actor_mesh);
            EXPECT_EQ(mesh.get_vertex_count(), 8);
            EXPECT_EQ(mesh.get_material_count(), 2);
            std::vector<Triangle> want = {{0, 1, 2, 0}, {2, 1, 3, 0}, {4, 5, 6, 1}, {6, 5, 7, 1}};
            EXPECT_EQ(triangles_of(mesh), want);
            ASSERT_NE(mesh.get_group_ends(), nullptr);
            const V1* v = vertices_of(mesh);
            EXPECT_EQ(v[3].colour, Material::default_colour);
            EXPECT_FLOAT_EQ(v[5].u, 1);
            EXPECT_FLOAT_EQ(v[6].v, 1);
            // Plain streams give positions; skinned ones leave them to the skin.
            EXPECT_FLOAT_EQ(v[7].x, skinned ? 0 : 1);
            EXPECT_FLOAT_EQ(v[7].nz, skinned ? 0 : 1);
            Material* m = mesh.get_material(1);
            EXPECT_EQ(m->diffuse, 0x7FFF0000u | (version == 500 ? 0u : 0x80000000u));
            EXPECT_EQ(m->specular_power, 0);
            if (skinned) {
                EXPECT_EQ(mesh.get_frame_count(), 2);
                ASSERT_EQ(skin.get_vertex_count(), 8);
                const SkinVertex* sv = skin.get_vertex(7);
                ASSERT_EQ(sv->count, 2);
                EXPECT_EQ(sv->influence[0].bone, 0);
                EXPECT_FLOAT_EQ(sv->influence[0].weight, 0.75f);
                EXPECT_FLOAT_EQ(sv->influence[0].offset.x, 1);
                // Versions 0 and 50 take the normal equal to the offset.
                EXPECT_FLOAT_EQ(sv->influence[1].normal.x, version == 500 ? 0 : 1);
                EXPECT_EQ(skin.has_given_bounds(), version == 500);
                if (version == 500) {
                    EXPECT_FLOAT_EQ(skin.get_centre().x, 1);
                    EXPECT_FLOAT_EQ(skin.get_radius(), 50);
                }
            }
        }
}

TEST_F(StreamTest, InfluenceNormalsFollowTheVersion) {
    for (int version : {50, 500}) {
        MeshStream s = quads(version);
        ASSERT_EQ(read_skinned(make_skinned_stream(s)), 1);
        const SkinVertex* sv = skin.get_vertex(3);
        // The first influence's normal is made unit length: (1, 1, 0) / sqrt 2
        // from the offset, or the stream's (0, 0, 1).
        if (version == 50) {
            EXPECT_NEAR(sv->influence[0].normal.x, 0.7071f, 1e-4f);
            EXPECT_NEAR(sv->influence[0].normal.z, 0, 1e-6f);
        } else {
            EXPECT_NEAR(sv->influence[0].normal.z, 1, 1e-6f);
        }
    }
}

TEST_F(StreamTest, VersionsOtherThan0_50_500GiveZeroAfterTheStartSteps) {
    for (int version : {100, 7, -1}) {
        MeshStream s = quads(version);
        s.frames = 3;
        ASSERT_EQ(read_skinned(make_skinned_stream(s)), 0);
        EXPECT_EQ(mesh.get_frame_count(), 3);
        EXPECT_EQ(mesh.get_material_count(), 0);
        EXPECT_EQ(mesh.render_category, Plane::actor_mesh);
        ASSERT_EQ(read_plain(make_plain_stream(s)), 0);
        EXPECT_EQ(mesh.get_frame_count(), 1);
        EXPECT_EQ(mesh.get_vertex_count(), 0);
    }
}

// ---- strips and pairs ------------------------------------------------------------

TEST_F(StreamTest, StripsAlternateWindingAndSkipEqualCorners) {
    struct Case {
        std::vector<uint16_t> strip;
        std::vector<Triangle> want;
    } cases[] = {
        {{0, 1, 2, 3}, {{0, 1, 2, 0}, {2, 1, 3, 0}}},
        {{0, 1, 2, 2, 3}, {{0, 1, 2, 0}}},
        // A skipped triangle still counts: the one after it winds as the 3rd.
        {{0, 1, 1, 2, 3}, {{1, 2, 3, 0}}},
        {{}, {}},
    };
    for (const Case& c : cases) {
        MeshStream s = quads(500);
        s.materials.resize(1);
        s.materials[0].strip = c.strip;
        ASSERT_EQ(read_plain(make_plain_stream(s)), 1);
        EXPECT_EQ(triangles_of(mesh), c.want);
    }
}

TEST_F(StreamTest, WriterStripKeepsEveryTrianglesWinding) {
    std::vector<StreamTriangle> tris = {{0, 1, 2}, {2, 1, 3}, {1, 3, 0}, {3, 2, 0}};
    MeshStream s = quads(500);
    s.materials.resize(1);
    s.materials[0].strip = strip_of_triangles(tris);
    ASSERT_EQ(read_plain(make_plain_stream(s)), 1);
    std::vector<Triangle> want = {{0, 1, 2, 0}, {2, 1, 3, 0}, {1, 3, 0, 0}, {3, 2, 0, 0}};
    EXPECT_EQ(triangles_of(mesh), want);
}

TEST_F(StreamTest, Version0VertexKeepsThePairOfTheLaterTriangle) {
    MeshStream s = quads(0);
    s.pairs.push_back(0.25f);
    s.pairs.push_back(0.75f);
    // Vertex 1 is named by both triangles of material 0; the second names pair 4.
    s.materials[0].triangles[1].pb = 4;
    for (bool skinned : {false, true}) {
        ASSERT_EQ(skinned ? read_skinned(make_skinned_stream(s)) : read_plain(make_plain_stream(s)), 1);
        EXPECT_FLOAT_EQ(vertices_of(mesh)[1].u, 0.25f);
        EXPECT_FLOAT_EQ(vertices_of(mesh)[1].v, 0.75f);
        EXPECT_FLOAT_EQ(vertices_of(mesh)[0].u, 0);
    }
}

// ---- textures ------------------------------------------------------------------

struct TextureCase {
    const char* name;
    bool alpha;
    int32_t index;
    int version;
    bool textured;
    int render_mode, pass;
};

TEST_F(StreamTest, TexturesFollowTheAlphaNameAndOpaqueRules) {
    const uint32_t flag = 0x80000000u;
    const TextureCase cases[] = {
        {"LEAF.TGA", true, 0, 50, true, 1, 2},
        {"brick-har.tga", true, 0, 50, true, 2, 2},
        {"Plant01.TGA", true, 0, 500, true, 2, 2},
        {"WOOD.TGA", false, 0, 50, true, 0, 1},
        // The opaque bit keeps an alpha texture in pass 1 in version 50 only.
        {"LEAF.TGA", true, int32_t(flag), 50, true, 0, 1},
        {"LEAF.TGA", true, int32_t(flag), 500, false, 0, 1},
        {"LEAF.TGA", true, 3, 50, false, 0, 1},
    };
    for (const TextureCase& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.index) + " v" + std::to_string(c.version));
        MeshStream s = quads(c.version);
        s.materials[0].texture = c.index;
        std::vector<uint32_t> px = c.alpha ? alpha_pixels() : std::vector<uint32_t>(4, 0xFF00FF00u);
        s.textures = {{c.name, plat::make_tga(2, 2, px, c.alpha)}};
        ASSERT_EQ(read_plain(make_plain_stream(s)), 1);
        Material* m = mesh.get_material(0);
        Texture* t = m->textures[0];
        ASSERT_EQ(t != nullptr, c.textured);
        EXPECT_EQ(m->render_mode, c.render_mode);
        EXPECT_EQ(m->pass, c.pass);
        EXPECT_EQ(m->texture_mode, c.pass == 2 ? 0x20000 : 1);
        EXPECT_EQ(mesh.get_material(1)->textures[0], nullptr);
        if (!t) continue;
        std::string cut = c.name;
        EXPECT_STREQ(t->name, cut.substr(0, cut.rfind('.')).c_str());
        // The material holds the only reference.
        EXPECT_EQ(t->ref_count, 1);
        mesh.free_arrays();
        texture_array.deinit();
        texture_array.init();
    }
}

TEST_F(StreamTest, ACachedNameSkipsItsEmbeddedBytes) {
    Texture2D* cached = texture_array.new_texture_2d();
    cached->set_name("LEAF");
    MeshStream s = quads(50);
    s.materials[0].texture = 0;
    s.materials[1].texture = 1;
    // Bytes no decoder takes: they must be skipped, not decoded.
    s.textures = {{"LEAF.TGA", std::vector<uint8_t>(37, 0xEE)},
                  {"WOOD.TGA", plat::make_tga(2, 2, alpha_pixels(), true)}};
    ASSERT_EQ(read_plain(make_plain_stream(s)), 1);
    EXPECT_EQ(mesh.get_material(0)->textures[0], cached);
    EXPECT_EQ(cached->ref_count, 2);
    ASSERT_NE(mesh.get_material(1)->textures[0], nullptr);
    EXPECT_STREQ(mesh.get_material(1)->textures[0]->name, "WOOD");
    mesh.free_arrays();
    texture_array.release_texture(cached);
}

// Embedded pictures that ImageMagick wrote reach the same decoders.
TEST_F(StreamTest, EmbeddedPicturesFromImageMagickTextureTheirMaterials) {
    if (std::system("convert -version >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "ImageMagick's convert is not installed";
    ASSERT_EQ(std::system("convert -size 2x2 xc:'rgba(255,0,0,0.5)' -compress RLE half.tga && "
                          "convert -size 2x2 xc:blue BMP3:blue.bmp"),
              0);
    auto bytes_of = [](const char* path) {
        std::ifstream in(path, std::ios::binary);
        return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    };
    MeshStream s = quads(500);
    s.materials[0].texture = 0;
    s.materials[1].texture = 1;
    s.textures = {{"HALF.TGA", bytes_of("half.tga")}, {"BLUE.BMP", bytes_of("blue.bmp")}};
    ASSERT_EQ(read_plain(make_plain_stream(s)), 1);
    ASSERT_NE(mesh.get_material(0)->textures[0], nullptr);
    EXPECT_EQ(mesh.get_material(0)->pass, 2);
    EXPECT_EQ(mesh.get_material(0)->render_mode, 1);
    ASSERT_NE(mesh.get_material(1)->textures[0], nullptr);
    EXPECT_EQ(mesh.get_material(1)->pass, 1);
}

TEST_F(StreamTest, AnUndecodablePictureLeavesTheMaterialUntextured) {
    MeshStream s = quads(500);
    s.materials[0].texture = 0;
    s.textures = {{"BAD.TGA", std::vector<uint8_t>(5, 1)}};
    ASSERT_EQ(read_plain(make_plain_stream(s)), 1);
    EXPECT_EQ(mesh.get_material(0)->textures[0], nullptr);
}

// ---- colours and levels --------------------------------------------------------

// A channel is (float x 255) truncated toward zero, kept as its low byte:
// values outside 0..1 are not clamped.
TEST_F(StreamTest, ColourChannelsKeepTheTruncatedByte) {
    struct Case {
        float value;
        uint32_t byte;
    } cases[] = {{0, 0},  {0.5f, 127},   {1, 255},     {1.5f, 126},        {2, 254},  {-0.5f, 129},
                 {-1, 1}, {0.999f, 254}, {-0.001f, 0}, {std::nanf(""), 0}, {1e10f, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        for (int version : {50, 500}) {
            MeshStream s = quads(version);
            s.materials[0].diffuse = {c.value, c.value, 0, 1};
            s.materials[0].specular = {1, 0, 0, c.value};
            s.materials[0].emissive = {c.value, 0, 0, c.value};
            ASSERT_EQ(read_plain(make_plain_stream(s)), 1);
            const Material* m = mesh.get_material(0);
            // RGB blocks have no alpha of their own: it is 255.
            const uint32_t alpha = version == 500 ? c.byte << 24 : 0xFF000000u;
            EXPECT_EQ(m->diffuse, alpha | c.byte << 16 | 0xFFu) << version;
            EXPECT_EQ(m->specular, 0xFF000000u | c.byte) << version;
            if (version == 500) {
                EXPECT_EQ(m->emissive, c.byte << 24 | c.byte);
            }
        }
    }
}

TEST_F(StreamTest, MainMeshAmbientIsAlwaysTheDefaultColourLevelsKeepTheStreams) {
    MeshStream s = quads(500);
    StreamMaterial level = s.materials[0];
    level.strip = {0, 1, 2};
    level.vertices.resize(3);
    s.levels = {{level, level}, {level, level}};
    s.materials[0].emissive = {1, 0, 0, 1};
    ASSERT_EQ(read_plain(make_plain_stream(s)), 1);
    for (int i = 0; i < mesh.get_material_count(); ++i)
        EXPECT_EQ(mesh.get_material(i)->ambient, Material::default_colour);
    EXPECT_EQ(mesh.get_material(0)->emissive, 0xFF0000FFu);
    EXPECT_EQ(mesh.get_level_count(), 2);
    EXPECT_FLOAT_EQ(mesh.get_level_distance(), 200);
    for (int k = 1; k <= 2; ++k) {
        int at = k;
        Plane* lod = mesh.get_lod(&at, false);
        ASSERT_NE(lod, nullptr);
        EXPECT_EQ(lod->get_vertex_count(), 6);
        EXPECT_EQ(lod->get_material_count(), 2);
        EXPECT_EQ(lod->get_material(1)->ambient, 0xFF7F7F7Fu);
        std::vector<Triangle> want = {{0, 1, 2, 0}, {3, 4, 5, 1}};
        EXPECT_EQ(triangles_of(*lod), want);
        EXPECT_EQ(lod->get_root_frame(), mesh.get_root_frame());
    }
}

TEST_F(StreamTest, SkinnedLevelFileUsesItsOwnersFrames) {
    Plane owner(1, 1);
    owner.create(0, 0, 0, 5);
    Plane* level = owner.set_lod(1, nullptr);
    Skin level_skin;
    ModelBytes b = character_am1_level2();
    ASSERT_EQ(level->read_bytes(b.data(), b.size(), &level_skin, "COOK#2.AM1"), 1);
    EXPECT_EQ(level->get_root_frame(), owner.get_root_frame());
    EXPECT_EQ(level->get_vertex_count(), 20);
    EXPECT_EQ(level->get_primitive_count(), 10);
    // A main mesh needs frames of its own.
    EXPECT_EQ(read_skinned(b), 0);
}

// ---- the kit's files and the writer ------------------------------------------------

TEST_F(StreamTest, WritePlainReadPlainRoundTrip) {
    MeshStream s = quads(50);
    s.materials[1].texture = 0;
    s.textures = {{"LEAF.TGA", plat::make_tga(2, 2, alpha_pixels(), true)}};
    ASSERT_EQ(read_plain(make_plain_stream(s)), 1);
    // Moved by its root frame: written moved.
    Matrix move;
    Vector3 by{10, 0, 0};
    matrix_translation(&move, &by);
    mesh.get_root_frame()->local = move;
    mesh.get_root_frame()->set_changed();
    {
        File f;
        f.create("OUT.SMO");
        ASSERT_EQ(mesh.write_plain(&f), 1);
    }
    Plane back(1, 1);
    File f;
    f.open("OUT.SMO");
    ASSERT_EQ(back.read_plain(&f), 1);
    EXPECT_EQ(triangles_of(back), triangles_of(mesh));
    ASSERT_EQ(back.get_vertex_count(), 8);
    for (int i = 0; i < 8; ++i) {
        EXPECT_FLOAT_EQ(vertices_of(back)[i].x, vertices_of(mesh)[i].x + 10);
        EXPECT_FLOAT_EQ(vertices_of(back)[i].u, vertices_of(mesh)[i].u);
        EXPECT_FLOAT_EQ(vertices_of(back)[i].nz, 1);
    }
    EXPECT_EQ(back.get_material(0)->diffuse, mesh.get_material(0)->diffuse | 0xFF000000u);
    // The texture comes back by name from the cache, with its alpha rules.
    EXPECT_EQ(back.get_material(1)->textures[0], mesh.get_material(1)->textures[0]);
    EXPECT_EQ(back.get_material(1)->pass, 2);
    EXPECT_EQ(back.get_material(0)->textures[0], nullptr);
}

TEST_F(StreamTest, WritePlainNeedsKind1Vertices) {
    Plane other(2, 1);
    other.create(3, 1, 1, 1);
    File f;
    f.create("NONE.SMO");
    EXPECT_EQ(other.write_plain(&f), 0);
}

class KitModelTest : public test_support::SampleDataTest {
  protected:
    void SetUp() override {
        SampleDataTest::SetUp();
        if (IsSkipped()) return;
        texture_array.init();
    }
    void TearDown() override {
        if (!IsSkipped()) texture_array.deinit();
        SampleDataTest::TearDown();
    }
};

TEST_F(KitModelTest, TheTableAndTheCharacterRead) {
    Plane table(1, 1);
    {
        File f;
        f.open("ITEM\\TABLE-026.SMO");
        ASSERT_EQ(table.read_plain(&f), 1);
    }
    EXPECT_EQ(table.get_vertex_count(), 48);
    EXPECT_EQ(table.get_primitive_count(), 24);
    Plane cook(1, 1);
    Skin cook_skin;
    {
        File f;
        f.open("MODEL\\INTERIOR\\UNIT\\COOK.AM1");
        ASSERT_EQ(cook.read(&f, &cook_skin), 1);
    }
    // The character is one of the kit's people: a frame per bone of their
    // skeleton, boxes of 24 corners and 12 triangles.
    EXPECT_EQ(cook.get_frame_count(), writers::person_bone_count);
    EXPECT_EQ(cook.get_vertex_count() % 24, 0);
    EXPECT_EQ(cook.get_primitive_count() * 2, cook.get_vertex_count());
    EXPECT_EQ(cook_skin.get_vertex_count(), cook.get_vertex_count());
    EXPECT_FLOAT_EQ(cook_skin.get_radius(), 25);
    Plane* level = cook.set_lod(1, nullptr);
    Skin* level_skin = cook_skin.set_lod(1, nullptr);
    File f;
    f.open("MODEL\\INTERIOR\\UNIT\\COOK#2.AM1");
    ASSERT_EQ(level->read(&f, level_skin), 1);
    EXPECT_EQ(level->get_primitive_count(), 10);
    // At rest (identity frames) the skin puts the hips' box at its offsets
    // from the pelvis bone.
    cook_skin.deform(&cook);
    const V1* v = vertices_of(cook);
    EXPECT_FLOAT_EQ(std::abs(v[0].x), 4.5f);
    EXPECT_FLOAT_EQ(std::abs(v[0].y), 8);
}

// ---- damaged streams -------------------------------------------------------------

ModelBytes with_i32(ModelBytes b, size_t at, int32_t value) {
    for (int i = 0; i < 4; ++i) b[at + size_t(i)] = uint8_t(uint32_t(value) >> (8 * i));
    return b;
}

ModelBytes cut_at(const ModelBytes& b, size_t n) {
    return ModelBytes(b.begin(), b.begin() + long(n));
}

size_t count_of(const std::string& text, const std::string& part) {
    size_t n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

// Every refusal is warned about once, naming the file; nothing stops
// without a word.
TEST_F(StreamTest, EveryTruncationIsRefusedOnceAndLeavesTheMeshConsistent) {
    for (int version : {0, 50, 500})
        for (bool skinned : {false, true}) {
            MeshStream s = quads(version);
            s.textures = {{"LEAF.TGA", plat::make_tga(2, 2, alpha_pixels(), true)}, {"BARK.TGA", {}}};
            if (version == 500 && !skinned) s.levels = {s.materials};
            ModelBytes full = skinned ? make_skinned_stream(s) : make_plain_stream(s);
            const std::string warning = skinned ? "Damaged mesh file T.AM1 (" : "Damaged mesh file T.SMO (";
            for (size_t n = 0; n < full.size(); ++n) {
                SCOPED_TRACE(testing::Message() << "version " << version << " cut at " << n);
                ModelBytes cut = cut_at(full, n);
                testing::internal::CaptureStderr();
                int r = skinned ? read_skinned(cut) : read_plain(cut);
                const std::string said = testing::internal::GetCapturedStderr();
                ASSERT_EQ(r, 0);
                ASSERT_EQ(count_of(said, warning), 1u) << said;
                expect_consistent(mesh);
                if (skinned) {
                    EXPECT_EQ(skin.get_vertex_count(), mesh.get_vertex_count());
                }
            }
        }
}

TEST_F(StreamTest, DamagedStreamsAreRefusedSayingWhatIsWrong) {
    const ModelBytes plain50 = make_plain_stream(quads(50));
    const ModelBytes plain500 = make_plain_stream(quads(500));
    const ModelBytes skinned50 = make_skinned_stream(quads(50));
    const ModelBytes skinned500 = make_skinned_stream(quads(500));
    const ModelBytes skinned0 = make_skinned_stream(quads(0));
    MeshStream far = quads(50);
    far.materials[0].triangles[0].c = 4;  // the material has 4 vertices
    MeshStream far_strip = quads(500);
    far_strip.materials[1].strip = {0, 1, 9};
    MeshStream far_pair = quads(0);
    far_pair.materials[0].triangles[1].pa = 4;
    MeshStream far_corner = quads(0);
    far_corner.materials[1].triangles[0].b = 8;
    MeshStream far_bone = quads(500);
    far_bone.materials[1].vertices[2].influences[1].bone = 2;
    MeshStream negative_bone = quads(50);
    negative_bone.materials[0].vertices[0].influences[0].bone = -1;
    MeshStream big_vertex_count = quads(50);
    big_vertex_count.materials[0].vertices.assign(0x10000, vertex(0, 0, 0, 0));
    // The second texture's head is cut: the first, embedded, takes the
    // bytes the texture count was checked against.
    MeshStream textured = quads(50);
    textured.textures = {{"LEAF.TGA", plat::make_tga(2, 2, alpha_pixels(), true)}, {"BARK.TGA", {}}};
    const ModelBytes plain_textured = make_plain_stream(textured);
    // The whole material count is checked against the bytes first, so the
    // cuts fall in material 1 of 2, which starts where a stream of material 0
    // alone ends. Plain 50 has RGB colours after the two counts; 500 has
    // four ARGB colours, then 16 unused bytes; plain 500's bounds follow its
    // 16-byte head, skinned 500's its 20-byte head.
    auto material1 = [](int version, bool skinned) {
        MeshStream one = quads(version);
        one.materials.pop_back();
        return (skinned ? make_skinned_stream(one) : make_plain_stream(one)).size();
    };
    struct Case {
        const char* what;
        ModelBytes bytes;
        bool skinned;
        const char* why;
    } cases[] = {
        {"empty plain file", {}, false, "file ends early"},
        {"empty skinned file", {}, true, "file ends early"},
        {"plain version 100", make_plain_stream(quads(100)), false, "version 100 is not read"},
        {"skinned version 100", make_skinned_stream(quads(100)), true, "version 100 is not read"},
        {"version 7", make_plain_stream(quads(7)), false, "unknown version"},
        {"cut in a colour", cut_at(plain50, material1(50, false) + 8 + 20), false,
         "colour record beyond the file"},
        {"cut in a wide colour", cut_at(plain500, material1(500, false) + 8 + 20), false,
         "colour record beyond the file"},
        {"cut in a skinned colour", cut_at(skinned50, material1(50, true) + 8 + 4), true,
         "colour record beyond the file"},
        {"cut in the unused block", cut_at(plain500, material1(500, false) + 8 + 64 + 8), false,
         "material record beyond the file"},
        {"cut in the plain bounds", cut_at(plain500, 16 + 4), false, "bounds beyond the file"},
        {"cut in the skinned bounds", cut_at(skinned500, 20 + 8), true, "bounds beyond the file"},
        {"cut in a texture head", cut_at(plain_textured, plain_textured.size() - 14), false,
         "texture record beyond the file"},
        {"huge material count", with_i32(plain50, 4, 0x7FFFFFFF), false, "material count beyond the file"},
        {"negative material count", with_i32(plain50, 4, -2), false, "negative count"},
        {"huge texture count", with_i32(plain50, 8, 1 << 28), false, "texture count beyond the file"},
        {"huge triangle count", with_i32(plain50, 16, 1 << 30), false, "triangle count beyond the file"},
        {"huge vertex count", with_i32(plain50, 20, 1 << 30), false, "vertex count beyond the file"},
        {"huge strip", with_i32(plain500, 32, 0x7FFFFFF0), false, "strip length beyond the file"},
        {"five levels", with_i32(plain500, 12, 5), false, "level count out of range"},
        {"frame count 0", with_i32(skinned50, 4, 0), true, "frame count out of range"},
        {"frame count 256", with_i32(skinned50, 4, 256), true, "frame count out of range"},
        {"huge influence count", with_i32(skinned50, 4 * 5 + 4 * 2 + 36 + 4 + 12 + 8 + 4, 1 << 29), true,
         "influence count beyond the file"},
        {"huge v0 vertex count", with_i32(skinned0, 16, 1 << 30), true, "vertex count beyond the file"},
        {"corner beyond its material", make_plain_stream(far), false, "triangle corner beyond its vertices"},
        {"strip beyond its material", make_plain_stream(far_strip), false, "strip index beyond its vertices"},
        {"pair beyond its table", make_plain_stream(far_pair), false,
         "texture-coordinate pair beyond its table"},
        {"corner beyond the vertices", make_skinned_stream(far_corner), true,
         "triangle corner beyond the vertices"},
        {"bone beyond the frames", make_skinned_stream(far_bone), true, "influence bone beyond the frames"},
        {"negative bone", make_skinned_stream(negative_bone), true, "influence bone beyond the frames"},
        {"past 16-bit indices", make_plain_stream(big_vertex_count), false, "too many vertices"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testing::internal::CaptureStderr();
        EXPECT_EQ(c.skinned ? read_skinned(c.bytes) : read_plain(c.bytes), 0);
        const std::string said = testing::internal::GetCapturedStderr();
        const std::string want =
            std::string("Damaged mesh file ") + (c.skinned ? "T.AM1" : "T.SMO") + " (" + c.why + ")";
        EXPECT_NE(said.find(want), std::string::npos) << said;
        EXPECT_EQ(count_of(said, "Damaged mesh file"), 1u) << said;
        expect_consistent(mesh);
        EXPECT_LE(mesh.get_vertex_count(), 0xFFFF);
    }
}

}  // namespace
