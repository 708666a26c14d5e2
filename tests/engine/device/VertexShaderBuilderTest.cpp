// The vertex-shader builder on the recording device: fragment lists, the
// shader cache, constants, resets and the fallbacks for bad fragment files.
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>

#include "support/RecordingManager.h"
#include "support/ScratchFolder.h"
#include "engine/device/Fog.h"
#include "engine/device/VertexShaderBuilder.h"
#include "platform/gfx/FragmentLinker.h"
#include "writers/ShaderFragments.h"

using namespace gfx;
using namespace test_support;
using Names = std::vector<std::string>;

namespace {

class VertexShaderBuilderTest : public ManagerTest {
  protected:
    void SetUp() override {
        ManagerTest::SetUp();
        folder = std::make_unique<ScratchFolder>(ScratchFolder::entered);
        for (const auto& f : writers::shader_fragment_files()) write_file(f.name, f.text);
        d3d->caps.vertex_shader_version = vs_version(1, 1);
        start();
        ASSERT_EQ(device_manager.uses_vertex_shaders(), 1);
    }
    void TearDown() override {
        ManagerTest::TearDown();
        folder.reset();
    }
    static void write_file(const std::string& name, const std::string& text) {
        std::ofstream(name, std::ios::binary) << text;
    }
    // A light in the next free slot, switched on.
    int add_light(uint32_t type, float dx = 0, float dy = 0, float dz = -1) {
        int slot = device_manager.alloc_light_slot();
        Light8 l{};
        l.type = type;
        l.diffuse = {0.5f, 0.25f, 1.0f, 1.0f};
        l.specular = {0.1f, 0.2f, 0.3f, 1.0f};
        l.position = {1, 2, 3};
        l.direction = {dx, dy, dz};
        l.range = 100;
        l.attenuation0 = 1;
        l.attenuation1 = 0.5f;
        l.theta = 0.5f;
        l.phi = 1.0f;
        l.falloff = 1;
        dev->set_light(uint32_t(slot), &l);
        dev->light_enable(uint32_t(slot), 1);
        return slot;
    }
    // Flushes the states; the shader the builder offered, or null.
    BuiltShader* flush(int kind, int flags, int render = 0, int texture = 1) {
        device_manager.set_vertex_kind(kind);
        device_manager.set_render_mode(render);
        device_manager.set_texture_mode(texture);
        device_manager.set_flags(flags);
        device_manager.flush_state_cache();
        VertexShaderBuilder* b = builder();
        uint32_t h = dev->get_vertex_shader();
        return b && (h & 1) ? b->get_current_shader() : nullptr;
    }
    // Forces the next flush to go through the builder again.
    void reflush_next() {
        device_manager.set_flags(0);
        device_manager.flush_state_cache();
    }
    VertexShaderBuilder* builder() const { return device_manager.get_vertex_shader_builder(); }
    std::array<float, 4> reg(uint32_t r) const {
        std::array<float, 4> v{};
        dev->get_vertex_shader_constant(r, v.data(), 1);
        return v;
    }
    std::array<float, 4> named(BuiltShader* s, int index, int element) const {
        int r = s->linker->get_constant_register(s->constant_ids[index], element);
        EXPECT_GE(r, 0) << VertexShaderBuilder::constant_names[index] << " element " << element;
        return r >= 0 ? reg(uint32_t(r)) : std::array<float, 4>{-99, -99, -99, -99};
    }

    std::unique_ptr<ScratchFolder> folder;
};

using F4 = std::array<float, 4>;

}  // namespace

TEST_F(VertexShaderBuilderTest, FragmentListsFollowKindStatesLightsAndFog) {
    const Names fog1 = {"transform_to_eyespace", "create_normalized_eye_to_vertex",
                        "calculate_linear_normal_fog_factor", "write_fog_to_texture_coordinate_1"};
    const Names fog2 = {"transform_to_eyespace", "create_normalized_eye_to_vertex",
                        "calculate_linear_normal_fog_factor", "write_fog_to_texture_coordinate_2"};
    const Names layer2 = {"transform_to_eyespace", "create_normalized_eye_to_vertex",
                          "calculate_objectspace_position", "calculate_height_fog_factor",
                          "write_fog_to_texture_coordinate_2"};
    const Names fixed_fog = {"transform_to_eyespace", "create_normalized_eye_to_vertex",
                             "calculate_linear_normal_fog_factor", "write_d3d_fog_factor"};
    auto join = [](std::initializer_list<Names> parts) {
        Names out;
        for (auto& p : parts) out.insert(out.end(), p.begin(), p.end());
        return out;
    };
    const Names head = {"transform_and_write_position", "clear_texture_coordinates",
                        "write_default_texture_coordinate_0"};
    const Names lit = {"clear_diffuse_color", "clear_specular_color", "calculate_objectspace_position",
                       "calculate_objectspace_normal", "create_normalized_eye_to_vertex"};
    const Names unlit = {"set_default_diffuse_color", "set_default_specular_color"};
    const Names dot3 = {"clear_diffuse_color", "clear_specular_color", "calculate_objectspace_position",
                        "calculate_objectspace_normal"};
    struct Case {
        const char* what;
        int kind, flags, extra;
        uint32_t lighting, colour_vertex, diffuse_source, specular_source;
        std::vector<uint32_t> lights;
        Names expected;
        int points, directionals, spots;
    };
    const uint32_t P = LIGHT_POINT, D = LIGHT_DIRECTIONAL, S = LIGHT_SPOT;
    const Case cases[] = {
        {"kind without normals, distance fog in stage 1",
         4,
         0x20,
         1,
         1,
         1,
         1,
         2,
         {D},
         join({head, unlit, {"write_diffuse_color", "write_specular_color"}, fog1}),
         0,
         0,
         0},
        {"pretransformed kind, layer fog in stage 2",
         0,
         0x40,
         2,
         1,
         1,
         1,
         2,
         {},
         join({{"write_untransformed_position", "clear_texture_coordinates",
                "write_default_texture_coordinate_0"},
               unlit,
               {"write_diffuse_color", "write_specular_color"},
               layer2}),
         0,
         0,
         0},
        {"point size, no texture sets",
         6,
         0x20,
         2,
         0,
         0,
         1,
         2,
         {},
         join({{"transform_and_write_position", "write_vertex_psize", "clear_texture_coordinates"},
               unlit,
               {"write_diffuse_color", "write_specular_color"},
               fog2}),
         0,
         0,
         0},
        {"kind 1 lit, vertex diffuse, no vertex specular",
         1,
         0x20,
         1,
         1,
         1,
         1,
         2,
         {D, P, S, D},
         join({head,
               lit,
               {"add_directional_light", "add_point_light", "add_spot_light", "add_directional_light"},
               {"write_diffuse_color_with_vertex_diffuse", "write_specular_color"},
               fog1}),
         1,
         2,
         1},
        {"kind 1 lit, material colours",
         1,
         0x20,
         1,
         1,
         0,
         MCS_MATERIAL,
         MCS_MATERIAL,
         {P},
         join({head,
               lit,
               {"add_point_light"},
               {"write_diffuse_color_with_material_diffuse", "write_specular_color_with_material_specular"},
               fog1}),
         1,
         0,
         0},
        {"kind 1 unlit, vertex colour on",
         1,
         0x40,
         2,
         0,
         1,
         1,
         2,
         {P},
         join({head, unlit, {"write_diffuse_color_with_vertex_diffuse", "write_specular_color"}, layer2}),
         0,
         0,
         0},
        {"kind 1 unlit, vertex colour on, material sources",
         1,
         0x40,
         2,
         0,
         1,
         MCS_MATERIAL,
         MCS_MATERIAL,
         {P},
         join({head,
               unlit,
               {"write_diffuse_color_with_material_diffuse", "write_specular_color_with_material_specular"},
               layer2}),
         0,
         0,
         0},
        {"kind 1 unlit, vertex colour off",
         1,
         0x40,
         2,
         0,
         0,
         1,
         2,
         {P},
         join({head, unlit, {"write_diffuse_color"}, layer2}),
         0,
         0,
         0},
        {"kind 2, four texture sets",
         2,
         0x20,
         1,
         0,
         0,
         1,
         2,
         {},
         join({{"transform_and_write_position", "clear_texture_coordinates",
                "write_default_texture_coordinate_0", "write_default_texture_coordinate_1",
                "write_default_texture_coordinate_2", "write_default_texture_coordinate_3"},
               unlit,
               {"write_diffuse_color"},
               fog1}),
         0,
         0,
         0},
        {"dot3: the first directional light left to the dot3 fragment",
         5,
         0x1,
         -1,
         1,
         1,
         1,
         2,
         {D, P, D, S},
         join({{"transform_and_write_position", "write_default_texture_coordinate_0"},
               dot3,
               {"add_point_light_no_specular", "add_directional_light_no_specular",
                "add_spot_light_no_specular", "calculate_dot3_light",
                "write_diffuse_color_with_vertex_diffuse", "write_specular_color"}}),
         1,
         1,
         1},
        {"dot3 with the device fog",
         5,
         0x11,
         -1,
         1,
         1,
         1,
         2,
         {D},
         join({{"transform_and_write_position", "write_default_texture_coordinate_0"},
               dot3,
               {"calculate_dot3_light", "write_diffuse_color_with_vertex_diffuse", "write_specular_color"},
               fixed_fog}),
         0,
         0,
         0},
        {"dot3 with distance fog in stage 2",
         5,
         0x21,
         2,
         1,
         1,
         1,
         2,
         {},
         join({head,
               dot3,
               {"calculate_dot3_light", "write_diffuse_color_with_vertex_diffuse", "write_specular_color"},
               fog2}),
         0,
         0,
         0},
    };
    VertexShaderBuilder b(&device_manager);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (uint32_t i = 0; i < Device::MAX_LIGHT_SLOTS; ++i) dev->light_enable(i, 0);
        for (uint32_t type : c.lights) add_light(type);
        dev->set_render_state(RS_LIGHTING, c.lighting);
        dev->set_render_state(RS_COLORVERTEX, c.colour_vertex);
        dev->set_render_state(RS_DIFFUSEMATERIALSOURCE, c.diffuse_source);
        dev->set_render_state(RS_SPECULARMATERIALSOURCE, c.specular_source);
        BuiltShader s;
        EXPECT_EQ(b.select_fragments({vertex_kind_info(c.kind), c.flags, c.extra}, &s), c.expected);
        EXPECT_EQ(s.point_lights, c.points);
        EXPECT_EQ(s.directional_lights, c.directionals);
        EXPECT_EQ(s.spot_lights, c.spots);
    }
}

TEST_F(VertexShaderBuilderTest, DeclarationsOfTheKinds) {
    using V = std::vector<uint32_t>;
    const uint32_t s0 = vsd_stream(0);
    EXPECT_EQ(VertexShaderBuilder::build_declaration(vertex_kind_info(5)),
              (V{s0, vsd_reg(0, VSDT_FLOAT3), vsd_reg(3, VSDT_FLOAT3), vsd_reg(5, VSDT_D3DCOLOR),
                 vsd_reg(7, VSDT_FLOAT2), vsd_reg(8, VSDT_FLOAT3), vsd_reg(9, VSDT_FLOAT3),
                 vsd_reg(10, VSDT_FLOAT3), VSD_END}));
    EXPECT_EQ(VertexShaderBuilder::build_declaration(vertex_kind_info(0)),
              (V{s0, vsd_reg(0, VSDT_FLOAT4), vsd_reg(5, VSDT_D3DCOLOR), vsd_reg(7, VSDT_FLOAT2), VSD_END}));
    EXPECT_EQ(VertexShaderBuilder::build_declaration(vertex_kind_info(6)),
              (V{s0, vsd_reg(0, VSDT_FLOAT3), vsd_reg(4, VSDT_FLOAT1), vsd_reg(5, VSDT_D3DCOLOR), VSD_END}));
    // Kind 3 has a three-component first set.
    EXPECT_EQ(VertexShaderBuilder::build_declaration(vertex_kind_info(3)),
              (V{s0, vsd_reg(0, VSDT_FLOAT3), vsd_reg(5, VSDT_D3DCOLOR), vsd_reg(7, VSDT_FLOAT3), VSD_END}));
    EXPECT_EQ(VertexShaderBuilder::build_declaration(vertex_kind_info(2)),
              (V{s0, vsd_reg(0, VSDT_FLOAT3), vsd_reg(3, VSDT_FLOAT3), vsd_reg(5, VSDT_D3DCOLOR),
                 vsd_reg(7, VSDT_FLOAT2), vsd_reg(8, VSDT_FLOAT2), vsd_reg(9, VSDT_FLOAT2),
                 vsd_reg(10, VSDT_FLOAT2), VSD_END}));
}

TEST_F(VertexShaderBuilderTest, OnlyDot3AndTheTextureFogsNeedAShader) {
    for (int flags : {0, 0x10, 0x100, 0x1000, 0x1110}) {
        SCOPED_TRACE(flags);
        EXPECT_FALSE(VertexShaderBuilder::needs_shader(flags));
        EXPECT_EQ(flush(1, flags), nullptr);
    }
    EXPECT_EQ(dev->count("create_vertex_shader"), 0u);
    EXPECT_EQ(dev->get_vertex_shader(), vertex_kind_info(1)->fvf);
    for (int flags : {0x1, 0x20, 0x40, 0x30}) EXPECT_TRUE(VertexShaderBuilder::needs_shader(flags));
    BuiltShader* s = flush(1, 0x20);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(dev->get_vertex_shader(), s->handle);
    EXPECT_EQ(s->handle & 1, 1u);
    EXPECT_EQ(s->flags, 0x20);
    EXPECT_EQ(s->extra_stage, 1);
}

TEST_F(VertexShaderBuilderTest, ShaderForMoreLightsServesFewerWithSparesCleared) {
    dev->set_render_state(RS_LIGHTING, 1);
    int a = add_light(LIGHT_POINT), b = add_light(LIGHT_POINT), c = add_light(LIGHT_POINT);
    BuiltShader* three = flush(1, 0x20);
    ASSERT_NE(three, nullptr);
    EXPECT_EQ(three->point_lights, 3);
    EXPECT_EQ(dev->count("create_vertex_shader"), 1u);
    EXPECT_EQ(named(three, VertexShaderBuilder::POINT_LIGHT_ATTENUATION, 2), (F4{1, 0.5f, 0, 100}));

    dev->light_enable(uint32_t(b), 0);
    dev->light_enable(uint32_t(c), 0);
    reflush_next();
    EXPECT_EQ(flush(1, 0x20), three);
    EXPECT_EQ(dev->count("create_vertex_shader"), 1u);
    EXPECT_EQ(named(three, VertexShaderBuilder::POINT_LIGHT_POSITION, 0), (F4{1, 2, 3, 1}));
    EXPECT_EQ(named(three, VertexShaderBuilder::POINT_LIGHT_DIFFUSE, 0), (F4{0.5f, 0.25f, 1, 1}));
    for (int e : {1, 2}) {
        SCOPED_TRACE(e);
        EXPECT_EQ(named(three, VertexShaderBuilder::POINT_LIGHT_ATTENUATION, e), (F4{1, 0, 0, 0}));
        EXPECT_EQ(named(three, VertexShaderBuilder::POINT_LIGHT_DIFFUSE, e), (F4{0, 0, 0, 0}));
        EXPECT_EQ(named(three, VertexShaderBuilder::POINT_LIGHT_SPECULAR, e), (F4{0, 0, 0, 0}));
        EXPECT_EQ(named(three, VertexShaderBuilder::POINT_LIGHT_POSITION, e), (F4{0, 0, 0, 0}));
    }
    // Four lights are more than it handles: a new shader.
    dev->light_enable(uint32_t(b), 1);
    dev->light_enable(uint32_t(c), 1);
    add_light(LIGHT_POINT);
    reflush_next();
    BuiltShader* four = flush(1, 0x20);
    ASSERT_NE(four, nullptr);
    EXPECT_NE(four, three);
    EXPECT_EQ(four->point_lights, 4);
    EXPECT_EQ(builder()->get_shader_count(), 2);
    (void)a;
}

TEST_F(VertexShaderBuilderTest, Dot3LightFillsTheDot3Constants) {
    dev->set_render_state(RS_LIGHTING, 1);
    int first = add_light(LIGHT_DIRECTIONAL, 1, 0, 0);
    int second = add_light(LIGHT_DIRECTIONAL, 0, 0, -1);
    flush(1, 0);
    ASSERT_NE(builder(), nullptr);
    builder()->set_dot3_light(second);
    BuiltShader* s = flush(5, 0x1, 10, 9);
    ASSERT_NE(s, nullptr);
    // The first directional light has no fragment; the shader has one
    // directional element, the dot3 light the other.
    EXPECT_EQ(s->directional_lights, 1);
    EXPECT_EQ(named(s, VertexShaderBuilder::DOT3_LIGHT_DIRECTION, 0), (F4{0, 0, 1, 0}));
    // The dot3 stage takes no light colour: our fragments have no register
    // for it, so its value is skipped.
    EXPECT_EQ(s->linker->get_constant_register(s->constant_ids[VertexShaderBuilder::DOT3_LIGHT_DIFFUSE], 0),
              -1);
    EXPECT_EQ(named(s, VertexShaderBuilder::DIRECTIONAL_LIGHT_DIRECTION, 0), (F4{1, 0, 0, 0}));
    EXPECT_EQ(s->linker->get_constant_register(
                  s->constant_ids[VertexShaderBuilder::DIRECTIONAL_LIGHT_DIRECTION], 1),
              -1);
    (void)first;
}

TEST_F(VertexShaderBuilderTest, KindWithoutNormalsGetsNoLightConstants) {
    dev->set_render_state(RS_LIGHTING, 1);
    add_light(LIGHT_POINT);
    add_light(LIGHT_DIRECTIONAL);
    // The state cache drops fog bits for such kinds; ask the builder itself.
    flush(1, 0);
    dev->clear_log();
    BuiltShader* s = builder()->build_shader({vertex_kind_info(4), 0x20, 1});
    ASSERT_NE(s, nullptr);
    builder()->set_constants(s);
    EXPECT_EQ(s->point_lights + s->directional_lights + s->spot_lights, 0);
    EXPECT_EQ(dev->count("vertex_shader_constant 19 "), 0u);
    for (int i = VertexShaderBuilder::POINT_LIGHT_POSITION; i <= VertexShaderBuilder::DOT3_LIGHT_DIFFUSE; ++i)
        EXPECT_EQ(s->linker->get_constant_register(s->constant_ids[i], 0), -1) << i;
    EXPECT_GT(dev->count("vertex_shader_constant 2 "), 0u);
}

namespace {

Matrix mul(const Matrix& a, const Matrix& b) {
    Matrix r{};
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            for (int k = 0; k < 4; ++k) r.m[i][j] += a.m[i][k] * b.m[k][j];
    return r;
}

Matrix rotation_translation(float angle, float tx, float ty, float tz) {
    Matrix m{};
    float c = std::cos(angle), s = std::sin(angle);
    m._11 = c, m._12 = s, m._21 = -s, m._22 = c, m._33 = 1, m._44 = 1;
    m._41 = tx, m._42 = ty, m._43 = tz;
    return m;
}

}  // namespace

TEST_F(VertexShaderBuilderTest, ConstantsBeforeEachDraw) {
    Matrix w = rotation_translation(0.3f, 1, 2, 3), v = rotation_translation(-1.1f, -4, 5, 6), p{};
    w._11 *= 2;  // a scale, so that the inverse differs from the transpose
    p._11 = 1.5f, p._22 = 2, p._33 = 1.01f, p._34 = 1, p._43 = -0.5f;
    dev->set_transform(TS_WORLD, &w);
    dev->set_transform(TS_VIEW, &v);
    dev->set_transform(TS_PROJECTION, &p);
    Material m{
        {0.1f, 0.2f, 0.3f, 0.4f}, {0.5f, 0.6f, 0.7f, 0.8f}, {0.9f, 1, 0, 0.5f}, {0.25f, 0, 0.75f, 1}, 12};
    dev->set_material(&m);
    dev->set_render_state(RS_AMBIENT, 0x80FF4000);
    ASSERT_NE(flush(1, 0x40), nullptr);

    EXPECT_EQ(reg(0), (F4{0, 0, 0, 0}));
    EXPECT_EQ(reg(1), (F4{1, 1, 1, 1}));
    EXPECT_EQ(reg(18), (F4{0.5f, 0.5f, 0.5f, 0.5f}));
    EXPECT_EQ(reg(20), (F4{0.1f, 0.2f, 0.3f, 0.4f}));
    EXPECT_EQ(reg(21), (F4{0.5f, 0.6f, 0.7f, 0.8f}));
    EXPECT_EQ(reg(22), (F4{0.9f, 1, 0, 0.5f}));
    EXPECT_EQ(reg(23), (F4{0.25f, 0, 0.75f, 1}));
    EXPECT_EQ(reg(24), (F4{12, 12, 12, 12}));
    EXPECT_EQ(reg(19), (F4{1, 64 / 255.0f, 0, 128 / 255.0f}));

    const Matrix wv = mul(w, v), wvp = mul(wv, p);
    for (int r = 0; r < 4; ++r)
        for (int k = 0; k < 4; ++k) {
            EXPECT_NEAR(reg(uint32_t(2 + r))[size_t(k)], wvp.m[k][r], 1e-5f) << r << k;
            EXPECT_NEAR(reg(uint32_t(6 + r))[size_t(k)], wv.m[k][r], 1e-5f) << r << k;
            EXPECT_NEAR(reg(uint32_t(13 + r))[size_t(k)], w.m[k][r], 1e-5f) << r << k;
        }
    // c10 to c12 are the first three columns of inverse(W x V).
    for (int i = 0; i < 4; ++i)
        for (int b = 0; b < 3; ++b) {
            float sum = 0;
            for (int k = 0; k < 4; ++k) sum += wv.m[i][k] * reg(uint32_t(10 + b))[size_t(k)];
            EXPECT_NEAR(sum, i == b ? 1.0f : 0.0f, 1e-5f) << i << b;
        }
    EXPECT_EQ(reg(25)[0], 4);
    EXPECT_EQ(reg(25)[1], -5);
    EXPECT_EQ(reg(25)[2], -6);

    // The next mesh with the same states: nothing to flush, but its world
    // transform still reaches the shader.
    Matrix w2 = rotation_translation(0, 7, 8, 9);
    dev->set_transform(TS_WORLD, &w2);
    device_manager.flush_state_cache();
    EXPECT_EQ(reg(13)[3], 7);
    EXPECT_EQ(reg(15)[3], 9);
}

TEST_F(VertexShaderBuilderTest, FogConstantReachesTheShader) {
    Fog fog;
    fog.init();
    BuiltShader* s = flush(1, 0x20);
    ASSERT_NE(s, nullptr);
    ASSERT_EQ(Fog::supported_kinds() & Fog::DISTANCE, int(Fog::DISTANCE));
    fog.set_distance(0x808080, 10, 50);
    fog.apply(Fog::DISTANCE, 1, 0, 0, 0);
    EXPECT_EQ(named(s, VertexShaderBuilder::FOG_CONSTANT, 0), (F4{10, 50, 1 / 40.0f, 0}));
    EXPECT_EQ(builder()->get_named_constant(VertexShaderBuilder::FOG_CONSTANT)[1], 50);
    // A shader built later gets the value at its first draw.
    BuiltShader* other = flush(1, 0x40);
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(named(other, VertexShaderBuilder::FOG_CONSTANT, 0), (F4{10, 50, 1 / 40.0f, 0}));
    fog.release();
}

TEST_F(VertexShaderBuilderTest, ResetDropsShadersWithoutDeletingThem) {
    BuiltShader* s = flush(1, 0x20);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(builder()->get_shader_count(), 1);
    dev->script.cooperative_level = ERR_DEVICE_NOT_RESET;
    device_manager.restore_device();
    dev->script.cooperative_level = OK;
    EXPECT_EQ(builder()->get_shader_count(), 0);
    EXPECT_EQ(dev->count("delete_vertex_shader"), 0u);
    dev->clear_log();
    ASSERT_NE(flush(1, 0x20), nullptr);
    EXPECT_EQ(dev->count("create_vertex_shader"), 1u);
    EXPECT_EQ(builder()->get_shader_count(), 1);
}

TEST_F(VertexShaderBuilderTest, FailedLinkFallsBackAndTriesAgain) {
    dev->script.create_shader_result = ERR_INVALID_CALL;
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(flush(1, 0x20), nullptr);
    EXPECT_EQ(dev->get_vertex_shader(), vertex_kind_info(1)->fvf);
    reflush_next();
    EXPECT_EQ(flush(1, 0x20), nullptr);
    std::string out = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(dev->count("create_vertex_shader failed"), 2u);
    size_t first = out.find("Cannot link the vertex shader transform_and_write_position");
    EXPECT_NE(first, std::string::npos) << out;
    EXPECT_EQ(out.find("Cannot link", first + 1), std::string::npos) << "one warning only";
    dev->script.create_shader_result = OK;
    reflush_next();
    EXPECT_NE(flush(1, 0x20), nullptr);
}

TEST_F(VertexShaderBuilderTest, BadFragmentFilesGiveNoShaderAndOneWarning) {
    struct Case {
        const char* what;
        const char* file;
        std::string text;  // empty: the file is removed
        const char* warning;
    };
    const Case cases[] = {
        {"missing file", "lighting.nvo", "", "Cannot open the shader fragment file lighting.nvo"},
        {"malformed file", "fog.nvo", "@fragment ok\n@nonsense\n", "Shader fragment file fog.nvo is damaged"},
        {"binary bytes", "transform.nvo", std::string("@fragment a\n\x01\x02", 14),
         "Shader fragment file transform.nvo is damaged"},
        {"fragment missing from the files", "fog.nvo", "@constant c_fog_constant\n",
         "Shader fragment calculate_linear_normal_fog_factor is not in the fragment files"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const auto& f : writers::shader_fragment_files()) write_file(f.name, f.text);
        if (c.text.empty())
            std::filesystem::remove(c.file);
        else
            write_file(c.file, c.text);
        ::testing::internal::CaptureStderr();
        device_manager.deinit();
        pending_d3d = d3d = new RecordingDirect3D();
        d3d->caps.vertex_shader_version = vs_version(1, 1);
        start();
        EXPECT_EQ(flush(1, 0x20), nullptr);
        EXPECT_EQ(dev->get_vertex_shader(), vertex_kind_info(1)->fvf);
        reflush_next();
        EXPECT_EQ(flush(1, 0x20), nullptr);
        std::string out = ::testing::internal::GetCapturedStderr();
        size_t at = out.find(c.warning);
        EXPECT_NE(at, std::string::npos) << out;
        EXPECT_EQ(out.find(c.warning, at + 1), std::string::npos) << out;
        EXPECT_EQ(dev->count("create_vertex_shader"), 0u);
    }
}
