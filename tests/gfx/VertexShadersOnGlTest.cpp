// Vertex shaders built from the project's fragment files on the real GL
// device: every fragment compiles and links, the two texture fogs and the
// dot3 light against CPU references, and a lit mesh drawn both ways.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <vector>

#include "engine/device/DeviceManager.h"
#include "engine/device/Fog.h"
#include "engine/device/VertexShaderBuilder.h"
#include "gfx/ManagerGlFixture.h"
#include "platform/gfx/FragmentLinker.h"
#include "platform/gfx/GlDevice.h"
#include "support/ScratchFolder.h"
#include "writers/ShaderFragments.h"

using namespace gfx;

namespace {

struct Lit {
    float x, y, z, nx, ny, nz;
    uint32_t colour;
    float u, v;
};
static_assert(sizeof(Lit) == 36);

struct Bump {
    float x, y, z, nx, ny, nz;
    uint32_t colour;
    float u, v;
    float t[3], b[3], n[3];
};
static_assert(sizeof(Bump) == 72);

struct Rgb {
    float r, g, b;
};

class ShadersOnGl : public gfxtest::ManagerGlTest {
  protected:
    void SetUp() override {
        folder = std::make_unique<test_support::ScratchFolder>(test_support::ScratchFolder::entered);
        for (const auto& f : writers::shader_fragment_files())
            std::ofstream(f.name, std::ios::binary) << f.text;
        start_manager();
        if (HasFatalFailure()) return;
        ASSERT_EQ(device_manager.uses_vertex_shaders(), 1);
        ASSERT_EQ(device_manager.is_dot3_available(), 1);
        // The builder exists from the first flush.
        device_manager.set_vertex_kind(1);
        device_manager.flush_state_cache();
        builder = device_manager.get_vertex_shader_builder();
        ASSERT_NE(builder, nullptr);
    }
    void TearDown() override {
        for (Texture* t : made) t->release();
        device_manager.deinit();
        folder.reset();
    }

    Texture* solid_texture(uint32_t argb) {
        Texture* t = nullptr;
        EXPECT_EQ(dev->create_texture(2, 2, 1, 0, FMT_A8R8G8B8, POOL_MANAGED, &t), OK);
        LockedRect lr;
        EXPECT_EQ(t->lock_rect(0, &lr, nullptr, 0), OK);
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 2; ++x)
                reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(lr.bits) + y * lr.pitch)[x] = argb;
        t->unlock_rect(0);
        made.push_back(t);
        return t;
    }
    int add_light(const Light8& l) {
        int slot = device_manager.alloc_light_slot();
        dev->set_light(uint32_t(slot), &l);
        dev->light_enable(uint32_t(slot), 1);
        return slot;
    }
    void states(int kind, int render, int texture, int flags) {
        device_manager.set_vertex_kind(kind);
        device_manager.set_render_mode(render);
        device_manager.set_texture_mode(texture);
        device_manager.set_filter_mode(0);
        device_manager.set_flags(flags);
    }
    uint32_t pixel(int x, int y) {
        Surface* bb = device_manager.get_back_buffer();
        LockedRect lr;
        EXPECT_EQ(bb->lock_rect(&lr, nullptr, LOCK_READONLY), OK);
        uint32_t v;
        std::memcpy(&v, static_cast<uint8_t*>(lr.bits) + y * lr.pitch + x * 4, 4);
        bb->unlock_rect();
        return v & 0xFFFFFF;
    }
    static void expect_near(uint32_t got, Rgb want, int tolerance, const std::string& where) {
        const int g[3] = {int(got >> 16) & 255, int(got >> 8) & 255, int(got) & 255};
        const float w[3] = {want.r, want.g, want.b};
        for (int c = 0; c < 3; ++c)
            EXPECT_NEAR(g[c], w[c] * 255.0f, float(tolerance)) << where << " channel " << c;
    }
    // A quad of kind 1 from x0 to x1, y -0.5 to 0.5 at depth z, facing the
    // eye, turning so that the default culling keeps it.
    static void lit_quad(float x0, float x1, float z, uint32_t colour) {
        Lit v[4] = {{x0, -0.5f, z, 0, 0, -1, colour, 0, 0},
                    {x1, -0.5f, z, 0, 0, -1, colour, 1, 0},
                    {x0, 0.5f, z, 0, 0, -1, colour, 0, 1},
                    {x1, 0.5f, z, 0, 0, -1, colour, 1, 1}};
        device_manager.write_vertices_1(v, 4);
    }
    // Screen x of a pixel as a fraction of the way from clip x0 to x1.
    static float along(int px, float x0, float x1) { return ((float(px) / 400.0f - 1.0f) - x0) / (x1 - x0); }
    // Bilinear sample of a texture's alpha (clamped addressing).
    static float alpha_at(Texture* t, float u, float v) {
        const Image& img = t->level_image(0);
        auto texel = [&](int x, int y) {
            x = std::clamp(x, 0, int(img.width) - 1);
            y = std::clamp(y, 0, int(img.height) - 1);
            uint32_t a;
            std::memcpy(&a, &img.bits[size_t(y) * img.pitch + size_t(x) * 4], 4);
            return float(a >> 24) / 255.0f;
        };
        float fx = u * float(img.width) - 0.5f, fy = v * float(img.height) - 0.5f;
        int x = int(std::floor(fx)), y = int(std::floor(fy));
        float ax = fx - float(x), ay = fy - float(y);
        return (texel(x, y) * (1 - ax) + texel(x + 1, y) * ax) * (1 - ay) +
               (texel(x, y + 1) * (1 - ax) + texel(x + 1, y + 1) * ax) * ay;
    }

    VertexShaderBuilder* builder = nullptr;
    std::vector<Texture*> made;
    std::unique_ptr<test_support::ScratchFolder> folder;
};

Light8 directional(float x, float y, float z, ColorValue colour) {
    Light8 l{};
    l.type = LIGHT_DIRECTIONAL;
    float n = std::sqrt(x * x + y * y + z * z);
    l.direction = {x / n, y / n, z / n};
    l.diffuse = colour;
    return l;
}

Light8 point_light() {
    Light8 l{};
    l.type = LIGHT_POINT;
    l.position = {0, 0, -1};
    l.diffuse = {0.5f, 0.5f, 0.5f, 1};
    l.range = 10;
    l.attenuation0 = 1;
    return l;
}

Light8 spot_light() {
    Light8 l = point_light();
    l.type = LIGHT_SPOT;
    l.direction = {0, 0, 1};
    l.theta = 0.5f;
    l.phi = 1.0f;
    l.falloff = 1;
    return l;
}

}  // namespace

TEST_F(ShadersOnGl, EveryFragmentCompilesAndLinks) {
    struct Case {
        int kind, flags, extra;
        uint32_t lighting, diffuse_source, specular_source;
        std::vector<Light8> lights;
    };
    const std::vector<Light8> all = {directional(0, 0, 1, {1, 1, 1, 1}), point_light(), spot_light(),
                                     directional(1, 0, 0, {1, 1, 1, 1})};
    const Case cases[] = {
        {1, 0x20, 1, 1, MCS_MATERIAL, MCS_MATERIAL, all}, {1, 0x40, 2, 1, MCS_COLOR1, MCS_COLOR2, all},
        {1, 0x40, 2, 0, MCS_COLOR1, MCS_COLOR2, {}},      {5, 0x11, -1, 1, MCS_COLOR1, MCS_COLOR2, all},
        {5, 0x21, 2, 1, MCS_COLOR1, MCS_COLOR2, {}},      {0, 0x20, 1, 0, MCS_COLOR1, MCS_COLOR2, {}},
        {6, 0x20, 1, 0, MCS_COLOR1, MCS_COLOR2, {}},      {2, 0x40, 1, 0, MCS_COLOR1, MCS_COLOR2, {}},
    };
    std::set<std::string> used;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " flags " << c.flags);
        for (uint32_t i = 0; i < Device::MAX_LIGHT_SLOTS; ++i) dev->light_enable(i, 0);
        for (const Light8& l : c.lights) add_light(l);
        dev->set_render_state(RS_LIGHTING, c.lighting);
        dev->set_render_state(RS_COLORVERTEX, 1);
        dev->set_render_state(RS_DIFFUSEMATERIALSOURCE, c.diffuse_source);
        dev->set_render_state(RS_SPECULARMATERIALSOURCE, c.specular_source);
        VertexShaderBuilder::Key key{vertex_kind_info(c.kind), c.flags, c.extra};
        BuiltShader counts;
        for (const std::string& n : builder->select_fragments(key, &counts)) used.insert(n);
        EXPECT_NE(builder->build_shader(key), nullptr);
    }
    // No vertex kind has a specular colour: that fragment is linked alone.
    FragmentLinker linker;
    for (const auto& f : writers::shader_fragment_files())
        ASSERT_TRUE(linker.add_fragments(f.text.data(), f.text.size()));
    const char* names[] = {"transform_and_write_position", "set_default_specular_color",
                           "write_specular_color_with_vertex_specular"};
    std::vector<uint32_t> list;
    for (const char* n : names) {
        list.push_back(linker.get_fragment_id(n));
        used.insert(n);
    }
    list.push_back(0);
    const uint32_t decl[] = {vsd_stream(0), vsd_reg(0, VSDT_FLOAT3), vsd_reg(6, VSDT_D3DCOLOR), VSD_END};
    uint32_t handle = 0;
    linker.reserve_registers(0, 25);
    ASSERT_EQ(linker.link(dev, list.data(), decl, &handle, 0, 0), OK);
    EXPECT_EQ(linker.delete_shader(dev, handle), OK);

    for (const auto& f : writers::shader_fragment_files()) {
        std::istringstream in(f.text);
        std::string line;
        while (std::getline(in, line))
            if (line.rfind("@fragment ", 0) == 0) {
                std::string name = line.substr(10, line.find(' ', 10) - 10);
                EXPECT_TRUE(used.count(name)) << name << " was not linked";
            }
    }
    // A program that does not compile gives no shader.
    const char* bad = "#version 450 core\nvoid main() { nonsense; }\n";
    ::testing::internal::CaptureStderr();
    EXPECT_NE(dev->create_vertex_shader(decl, bad, 0, &handle), OK);
    EXPECT_NE(::testing::internal::GetCapturedStderr().find("GL vertex shader"), std::string::npos);
}

// Vertices at (0, +-0.5, 0.5) and (0.8, +-0.5, 0.5) with identity
// transforms: eye distances sqrt(0.5) and sqrt(1.14) give the fog
// coordinate at each end, interpolated across the quad.
TEST_F(ShadersOnGl, DistanceFogOnATexturedQuad) {
    const float x0 = 0, x1 = 0.8f, start = 0.5f, end = 1.5f;
    const uint32_t base = 0xFF20C040, fog_colour = 0xFF0000;
    Fog fog;
    fog.init();
    fog.set_distance(fog_colour, start, end);
    states(1, 3, 1, 0x20);
    dev->set_texture(0, solid_texture(base));
    dev->clear(0, nullptr, CLEAR_TARGET | CLEAR_ZBUFFER, 0xFF000000, 1.0f, 0);
    lit_quad(x0, x1, 0.5f, 0xFFFFFFFF);
    device_manager.flush_state_cache();
    ASSERT_EQ(device_manager.get_extra_stage(), 1);
    ASSERT_TRUE(dev->get_vertex_shader() & 1) << "no shader";
    fog.apply(Fog::DISTANCE, 1, 0, 0, 0);
    dev->begin_scene();
    device_manager.draw_primitive(5, 0, 2);
    dev->end_scene();

    const float u0 = (std::sqrt(0.5f) - start) / (end - start),
                u1 = (std::sqrt(0.64f + 0.5f) - start) / (end - start);
    for (int px : {410, 480, 560, 640, 710}) {
        float s = along(px, x0, x1), u = u0 + (u1 - u0) * s;
        float a = alpha_at(fog.get_distance_texture(), u, 0.5f);
        Rgb want{0x20 / 255.0f * (1 - a) + a, 0xC0 / 255.0f * (1 - a), 0x40 / 255.0f * (1 - a)};
        expect_near(pixel(px, 300), want, 3, "x " + std::to_string(px));
    }
    fog.release();
}

// The layer fog's table read at (eye distance / reach, height above the
// lowest point / height range).
TEST_F(ShadersOnGl, LayerFogOnATexturedQuad) {
    const float x0 = 0, x1 = 0.8f, z = 0.2f, eye = 2.0f;
    Fog fog;
    fog.init();
    fog.set_layer(0x0000FF, 4.0f, -1.0f, 0.5f, -1, -1, -1, 1, 1, 1);
    states(1, 3, 1, 0x40);
    dev->set_texture(0, solid_texture(0xFFC0C000));
    dev->clear(0, nullptr, CLEAR_TARGET | CLEAR_ZBUFFER, 0xFF000000, 1.0f, 0);
    lit_quad(x0, x1, z, 0xFFFFFFFF);
    device_manager.flush_state_cache();
    ASSERT_TRUE(dev->get_vertex_shader() & 1) << "no shader";
    fog.apply(Fog::LAYER, 1, 0, 0, eye);
    ASSERT_TRUE(fog.is_layer_valid());
    dev->begin_scene();
    device_manager.draw_primitive(5, 0, 2);
    dev->end_scene();

    const float lowest = fog.get_lowest(), range = fog.get_highest() - fog.get_lowest(),
                reach = fog.get_reach();
    const float d0 = std::sqrt(0.25f + z * z), d1 = std::sqrt(0.64f + 0.25f + z * z);
    const float v = (z - lowest) / range;
    float seen = 0;
    for (int px : {410, 480, 560, 640, 710}) {
        float s = along(px, x0, x1), u = (d0 + (d1 - d0) * s) / reach;
        float a = alpha_at(fog.get_layer_texture(), u, v);
        seen = std::max(seen, a);
        Rgb want{0xC0 / 255.0f * (1 - a), 0xC0 / 255.0f * (1 - a), a};
        expect_near(pixel(px, 300), want, 4, "x " + std::to_string(px));
    }
    EXPECT_GT(seen, 0.2f) << "the layer should show";
    fog.release();
}

// Texture mode 9: the normal map's texel dotted with the light direction in
// tangent space (packed into the specular colour), times the base texture.
TEST_F(ShadersOnGl, Dot3LitBumpQuad) {
    const float d[3] = {0.3f, -0.4f, 0.866f};
    int slot = add_light(directional(d[0], d[1], d[2], {1, 1, 1, 1}));
    builder->set_dot3_light(slot);
    Material m{};
    dev->set_material(&m);
    dev->set_render_state(RS_AMBIENT, 0);
    const uint32_t normal_texel = 0xFF9970F8;  // tangent-space normal (0.2, -0.12, 0.95) packed
    const uint32_t base = 0xFFE0A060;
    states(5, 10, 9, 0x1);
    dev->set_texture(0, solid_texture(normal_texel));
    dev->set_texture(1, solid_texture(base));
    dev->clear(0, nullptr, CLEAR_TARGET | CLEAR_ZBUFFER, 0xFF000000, 1.0f, 0);
    Bump v[4];
    const float xy[4][2] = {{-0.5f, -0.5f}, {0.5f, -0.5f}, {-0.5f, 0.5f}, {0.5f, 0.5f}};
    for (int i = 0; i < 4; ++i)
        v[i] = {xy[i][0], xy[i][1], 0.5f, 0, 0, -1, 0xFFFFFFFF, 0, 0, {1, 0, 0}, {0, 1, 0}, {0, 0, -1}};
    device_manager.write_vertices_5(v, 4);
    device_manager.flush_state_cache();
    ASSERT_EQ(device_manager.get_render_mode(), 10);
    ASSERT_TRUE(dev->get_vertex_shader() & 1) << "no shader";
    dev->begin_scene();
    device_manager.draw_primitive(5, 0, 2);
    dev->end_scene();

    // CPU reference: light towards (-d) in tangent space, packed to 0..1 and
    // unpacked by the dot3 stage, against the unpacked texel.
    float n = std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
    float l[3] = {-d[0] / n, -d[1] / n, d[2] / n};  // tangent (1,0,0), binormal (0,1,0), normal (0,0,-1)
    float dot = 0;
    for (int c = 0; c < 3; ++c) {
        float texel = float((normal_texel >> (16 - 8 * c)) & 255) / 255.0f;
        dot += ((l[c] * 0.5f + 0.5f) - 0.5f) * 2 * (texel - 0.5f) * 2;
    }
    dot = std::clamp(dot, 0.0f, 1.0f);
    Rgb want{dot * 0xE0 / 255.0f, dot * 0xA0 / 255.0f, dot * 0x60 / 255.0f};
    EXPECT_GT(dot, 0.5f);
    for (auto [x, y] : {std::pair{400, 300}, {250, 200}, {550, 400}})
        expect_near(pixel(x, y), want, 3, std::to_string(x) + "," + std::to_string(y));
}

// A directionally lit kind-1 quad, tilted by the world transform: the
// shader (with a texture fog that adds nothing) and the fixed-function path
// give the same colours.
TEST_F(ShadersOnGl, DirectionalLightMatchesTheFixedFunctionPath) {
    add_light(directional(0.3f, -0.4f, 0.866f, {1.0f, 0.9f, 0.8f, 1}));
    Material m{{0.8f, 0.6f, 0.4f, 1}, {0.2f, 0.2f, 0.2f, 1}, {0, 0, 0, 0}, {0.05f, 0, 0.1f, 0}, 1};
    dev->set_material(&m);
    dev->set_render_state(RS_AMBIENT, 0x00303030);
    Matrix w{};
    const float a = 0.6f;
    w._11 = std::cos(a), w._13 = -std::sin(a), w._22 = 1, w._31 = std::sin(a), w._33 = std::cos(a), w._44 = 1;
    w._43 = 0.5f;
    dev->set_transform(TS_WORLD, &w);
    Fog fog;
    fog.init();
    fog.set_distance(0xFF00FF, 100, 200);  // no fog this near
    Texture* white = solid_texture(0xFFFFFFFF);

    std::vector<uint32_t> frames[2];
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass ? "fixed function" : "shader");
        dev->set_render_state(RS_DIFFUSEMATERIALSOURCE, MCS_MATERIAL);
        states(1, 0, 1, pass ? 0 : 0x20);
        dev->set_texture(0, white);
        dev->clear(0, nullptr, CLEAR_TARGET | CLEAR_ZBUFFER, 0xFF000000, 1.0f, 0);
        // Two quads side by side with different normals.
        Lit v[8];
        const float xs[2][2] = {{-0.45f, -0.05f}, {0.05f, 0.45f}};
        const float normals[2][3] = {{0, 0, -1}, {0.6f, 0, -0.8f}};
        for (int q = 0; q < 2; ++q) {
            const float* nm = normals[q];
            float x0 = xs[q][0], x1 = xs[q][1];
            v[q * 4 + 0] = {x0, -0.4f, 0, nm[0], nm[1], nm[2], 0xFFFFFFFF, 0, 0};
            v[q * 4 + 1] = {x1, -0.4f, 0, nm[0], nm[1], nm[2], 0xFFFFFFFF, 1, 0};
            v[q * 4 + 2] = {x0, 0.4f, 0, nm[0], nm[1], nm[2], 0xFFFFFFFF, 0, 1};
            v[q * 4 + 3] = {x1, 0.4f, 0, nm[0], nm[1], nm[2], 0xFFFFFFFF, 1, 1};
        }
        device_manager.write_vertices_1(v, 8);
        device_manager.flush_state_cache();
        EXPECT_EQ(bool(dev->get_vertex_shader() & 1), pass == 0);
        if (pass == 0) fog.apply(Fog::DISTANCE, 1, 0, 0, 0);
        dev->begin_scene();
        device_manager.draw_primitive(5, 0, 2);
        device_manager.draw_primitive(5, 4, 2);
        dev->end_scene();
        for (auto [x, y] : {std::pair{300, 300}, {330, 260}, {480, 300}, {450, 340}})
            frames[pass].push_back(pixel(x, y));
    }
    for (size_t i = 0; i < frames[0].size(); ++i) {
        uint32_t s = frames[0][i], f = frames[1][i];
        EXPECT_NE(f, 0u) << i << ": the quad should cover this pixel";
        for (int c = 0; c < 3; ++c)
            EXPECT_NEAR(int(s >> (8 * c)) & 255, int(f >> (8 * c)) & 255, 2)
                << "pixel " << i << " channel " << c;
    }
    EXPECT_NE(frames[1][0], frames[1][2]) << "the two normals should light differently";
    fog.release();
}
