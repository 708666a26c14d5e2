// The numbered modes, the flush rules and the states each sends.
#include "shell/window/Settings.h"
#include "support/RecordingManager.h"

using namespace gfx;
using namespace test_support;

namespace {

constexpr uint32_t S = 0xEEEE;  // a value no mode writes: "untouched"
constexpr int U = -1;           // untouched in the expectation tables

class StateCacheTest : public ManagerTest {
  protected:
    void fill_render_sentinels(std::initializer_list<RenderState> states) {
        for (RenderState s : states) dev->set_render_state(s, S);
        dev->set_texture_stage_state(0, TSS_ADDRESSU, S);
        dev->set_texture_stage_state(0, TSS_ADDRESSV, S);
    }
    void fill_stage_sentinels() {
        for (uint32_t st = 0; st < 5; ++st)
            for (StageState s : {TSS_COLOROP, TSS_COLORARG1, TSS_COLORARG2, TSS_ALPHAOP, TSS_ALPHAARG1,
                                 TSS_ALPHAARG2, TSS_MIPFILTER, TSS_ADDRESSU, TSS_ADDRESSV})
                dev->set_texture_stage_state(st, s, S);
    }
    static uint32_t want(int v) { return v == U ? S : uint32_t(v); }
};

}  // namespace

TEST_F(StateCacheTest, RenderModesSetTheirStates) {
    struct Row {
        int mode, lighting, z, z_write, address, blend, src, dst, alpha_test, ref, local_viewer, specular,
            z_bias, stencil;
    } rows[] = {
        {0, 1, 1, 1, 1, 0, U, U, 0, U, 0, 0, 0, U},   {1, 1, 1, 1, 1, 1, 5, 6, 1, 4, 0, 0, 0, U},
        {2, 1, 1, 1, 1, 1, 5, 6, 1, 128, 0, 0, 0, U}, {3, 0, 0, 0, 3, 0, U, U, 0, U, 0, 0, 0, U},
        {4, 0, 0, 0, 3, 1, 5, 6, 0, U, 0, 0, 0, U},   {5, 0, 1, 1, 1, 0, U, U, 0, U, 0, 0, 0, U},
        {6, 0, 1, 1, 1, 1, 5, 6, 1, 4, 0, 0, 0, U},   {7, 0, 1, 0, 1, 1, 5, 6, 1, 4, 0, 0, 0, U},
        {8, 0, 1, 1, 1, 1, 5, 6, 1, 128, 0, 0, 0, U}, {9, 0, 1, 0, 1, 1, 5, 6, 1, 4, 0, 0, 1, U},
        {10, 0, 1, 1, U, U, U, U, 0, U, 0, 0, 0, 0},  {11, 0, 1, 0, U, 1, 5, 6, 0, U, 0, 0, 0, U},
        {12, 0, 1, 0, U, 1, 1, 2, 0, U, 0, 0, 0, U},  {13, 0, 0, 0, U, 1, 5, 6, 0, U, 0, 0, 0, U},
        {14, 1, 1, 1, 1, 1, 3, 1, 0, U, 0, 0, 0, U},  {15, 1, 1, 1, 1, 0, U, U, 0, U, 1, 1, 0, U},
        {16, U, U, U, U, U, U, U, U, U, U, U, U, U},
    };
    start();
    for (const Row& r : rows) {
        fill_render_sentinels({RS_LIGHTING, RS_ZENABLE, RS_ZWRITEENABLE, RS_ALPHABLENDENABLE, RS_SRCBLEND,
                               RS_DESTBLEND, RS_ALPHATESTENABLE, RS_ALPHAREF, RS_LOCALVIEWER,
                               RS_SPECULARENABLE, RS_ZBIAS, RS_STENCILENABLE});
        device_manager.apply_material_states(17);
        device_manager.apply_material_states(r.mode);
        EXPECT_EQ(device_manager.get_render_mode(), r.mode);
        SCOPED_TRACE("render mode " + std::to_string(r.mode));
        EXPECT_EQ(dev->render_state(RS_LIGHTING), want(r.lighting));
        EXPECT_EQ(dev->render_state(RS_ZENABLE), want(r.z));
        EXPECT_EQ(dev->render_state(RS_ZWRITEENABLE), want(r.z_write));
        EXPECT_EQ(dev->stage_state(0, TSS_ADDRESSU), want(r.address));
        EXPECT_EQ(dev->stage_state(0, TSS_ADDRESSV), want(r.address));
        EXPECT_EQ(dev->render_state(RS_ALPHABLENDENABLE), want(r.blend));
        EXPECT_EQ(dev->render_state(RS_SRCBLEND), want(r.src));
        EXPECT_EQ(dev->render_state(RS_DESTBLEND), want(r.dst));
        EXPECT_EQ(dev->render_state(RS_ALPHATESTENABLE), want(r.alpha_test));
        EXPECT_EQ(dev->render_state(RS_ALPHAREF), want(r.ref));
        EXPECT_EQ(dev->render_state(RS_LOCALVIEWER), want(r.local_viewer));
        EXPECT_EQ(dev->render_state(RS_SPECULARENABLE), want(r.specular));
        EXPECT_EQ(dev->render_state(RS_ZBIAS), want(r.z_bias));
        EXPECT_EQ(dev->render_state(RS_STENCILENABLE), want(r.stencil));
    }
}

namespace {
// Expected colour and alpha settings of one stage: op, arg1, arg2 (U untouched).
struct StageWant {
    int cop, c1, c2, aop, a1, a2;
};
constexpr StageWant UNTOUCHED{U, U, U, U, U, U};
constexpr StageWant OFF{TOP_DISABLE, U, U, TOP_DISABLE, U, U};
constexpr int T = TA_TEXTURE, D = TA_DIFFUSE, C = TA_CURRENT;
}  // namespace

TEST_F(StateCacheTest, TextureModesSetTheirStages) {
    const StageWant layer0{TOP_MODULATE, T, D, TOP_SELECTARG1, T, U};
    const StageWant layer{TOP_BLENDTEXTUREALPHA, T, C, TOP_ADDSMOOTH, T, C};
    struct Row {
        int mode;
        StageWant st[4];
    } rows[] = {
        {0, {{TOP_SELECTARG2, U, D, TOP_SELECTARG2, U, D}, OFF, UNTOUCHED, UNTOUCHED}},
        {1, {layer0, OFF, UNTOUCHED, UNTOUCHED}},
        {2, {layer0, layer, OFF, UNTOUCHED}},
        {3, {layer0, layer, layer, OFF}},
        {4, {layer0, layer, layer, layer}},
        {5,
         {{TOP_MODULATE, T, D, TOP_SELECTARG1, D, U},
          {TOP_MODULATE, T, C, TOP_SELECTARG1, D, U},
          OFF,
          UNTOUCHED}},
        {6,
         {{TOP_MODULATE, T, D, TOP_SELECTARG1, D, U},
          {TOP_SELECTARG1, C, U, TOP_MODULATE, T, D},
          {TOP_DISABLE, U, U, U, U, U},
          UNTOUCHED}},
        {7,
         {{TOP_MODULATE2X, T, D, TOP_SELECTARG1, D, U},
          {TOP_MODULATE4X, T, C, TOP_SELECTARG1, C, U},
          OFF,
          UNTOUCHED}},
        {8,
         {{TOP_MODULATE, T, D, TOP_SELECTARG1, D, U},
          {TOP_BLENDDIFFUSEALPHA, T, C, TOP_SELECTARG1, T, U},
          OFF,
          UNTOUCHED}},
        {9,
         {{TOP_DOTPRODUCT3, T, TA_SPECULAR, U, U, U},
          {TOP_MODULATE, T, C, U, U, U},
          {TOP_ADDSMOOTH, C, D, U, U, U},
          UNTOUCHED}},
        {10,
         {{TOP_MODULATE, T, D, TOP_SELECTARG1, T, U},
          {TOP_BLENDTEXTUREALPHA, C, T, TOP_SELECTARG1, D, U},
          OFF,
          UNTOUCHED}},
        {0x10000 + 3 + 16 * 2, {{TOP_MODULATE2X, T, D, TOP_SELECTARG1, T, U}, OFF, UNTOUCHED, UNTOUCHED}},
        {0x10000 + 5 + 16 * 1, {{U, U, U, TOP_SELECTARG2, U, D}, OFF, UNTOUCHED, UNTOUCHED}},
        {0x10000 + 0 + 16 * 4, {{TOP_MODULATE, T, D, TOP_MODULATE4X, T, D}, OFF, UNTOUCHED, UNTOUCHED}},
        {0x20000 + 2 + 16 * 3, {{TOP_SELECTARG1, T, U, U, U, U}, OFF, UNTOUCHED, UNTOUCHED}},
        {0x30000, {UNTOUCHED, UNTOUCHED, UNTOUCHED, UNTOUCHED}},
        // Not of the form base + c + 16 a.
        {0x10000 + 0x100, {UNTOUCHED, UNTOUCHED, UNTOUCHED, UNTOUCHED}},
        {0x1FFFF, {UNTOUCHED, UNTOUCHED, UNTOUCHED, UNTOUCHED}},
        {0x20000 + 4, {UNTOUCHED, UNTOUCHED, UNTOUCHED, UNTOUCHED}},
        {0x20000 + 16 * 4, {UNTOUCHED, UNTOUCHED, UNTOUCHED, UNTOUCHED}},
        {0x2FFFF, {UNTOUCHED, UNTOUCHED, UNTOUCHED, UNTOUCHED}},
        {int(0xFF000002), {UNTOUCHED, UNTOUCHED, UNTOUCHED, UNTOUCHED}},
        {11, {UNTOUCHED, UNTOUCHED, UNTOUCHED, UNTOUCHED}},
    };
    start();
    for (const Row& r : rows) {
        fill_stage_sentinels();
        device_manager.apply_texture_stages(int(0xFF000002), 7);
        fill_stage_sentinels();
        device_manager.apply_texture_stages(r.mode, -1);
        for (uint32_t s = 0; s < 4; ++s) {
            SCOPED_TRACE("texture mode " + std::to_string(r.mode) + " stage " + std::to_string(s));
            const StageWant& w = r.st[s];
            EXPECT_EQ(dev->stage_state(s, TSS_COLOROP), want(w.cop));
            EXPECT_EQ(dev->stage_state(s, TSS_COLORARG1), want(w.c1));
            EXPECT_EQ(dev->stage_state(s, TSS_COLORARG2), want(w.c2));
            EXPECT_EQ(dev->stage_state(s, TSS_ALPHAOP), want(w.aop));
            EXPECT_EQ(dev->stage_state(s, TSS_ALPHAARG1), want(w.a1));
            EXPECT_EQ(dev->stage_state(s, TSS_ALPHAARG2), want(w.a2));
        }
    }
}

TEST_F(StateCacheTest, ExtraStageFollowsTheMode) {
    start();
    fill_stage_sentinels();
    device_manager.apply_texture_stages(5, 2);
    EXPECT_EQ(dev->stage_state(2, TSS_COLOROP), uint32_t(TOP_BLENDTEXTUREALPHA));
    EXPECT_EQ(dev->stage_state(2, TSS_COLORARG1), uint32_t(TA_TEXTURE));
    EXPECT_EQ(dev->stage_state(2, TSS_COLORARG2), uint32_t(TA_CURRENT));
    EXPECT_EQ(dev->stage_state(2, TSS_ALPHAOP), uint32_t(TOP_SELECTARG1));
    EXPECT_EQ(dev->stage_state(2, TSS_ALPHAARG1), uint32_t(TA_TEXTURE));
    EXPECT_EQ(dev->stage_state(2, TSS_MIPFILTER), uint32_t(TEXF_NONE));
    EXPECT_EQ(dev->stage_state(2, TSS_ADDRESSU), uint32_t(TADDRESS_CLAMP));
    EXPECT_EQ(dev->stage_state(2, TSS_ADDRESSV), uint32_t(TADDRESS_CLAMP));
    EXPECT_EQ(dev->stage_state(3, TSS_COLOROP), uint32_t(TOP_DISABLE));
    EXPECT_EQ(dev->stage_state(3, TSS_ALPHAOP), uint32_t(TOP_DISABLE));
    EXPECT_EQ(device_manager.get_extra_stage(), 2);

    fill_stage_sentinels();
    device_manager.apply_texture_stages(9, 2);
    EXPECT_EQ(dev->stage_state(2, TSS_COLOROP), uint32_t(TOP_BLENDTEXTUREALPHA));
    EXPECT_EQ(dev->stage_state(3, TSS_COLOROP), uint32_t(TOP_ADDSMOOTH));
    EXPECT_EQ(dev->stage_state(3, TSS_ALPHAOP), S);
    EXPECT_EQ(dev->stage_state(4, TSS_COLOROP), uint32_t(TOP_DISABLE));
    EXPECT_EQ(dev->stage_state(4, TSS_ALPHAOP), uint32_t(TOP_DISABLE));
}

TEST_F(StateCacheTest, FlushChoosesTheExtraStage) {
    struct Row {
        int texture, render, flags, extra;
    } rows[] = {
        {5, 0, 0x20, 2},        {5, 0, 0x40, 2},        {5, 0, 0, -1},     {5, 0, 0x10, -1},
        {3, 0, 0x40, 3},        {4, 0, 0x20, -1},       {7, 0, 0x20, -1},  {0x20011, 0, 0x20, 1},
        {0x10011, 0, 0x20, -1}, {0x20011, 4, 0x20, -1}, {11, 0, 0x20, -1}, {0, 0, 0x60, 0},
    };
    start();
    for (const Row& r : rows) {
        device_manager.set_vertex_kind(1);
        device_manager.set_texture_mode(r.texture);
        device_manager.set_render_mode(r.render);
        device_manager.set_flags(r.flags);
        device_manager.flush_state_cache();
        EXPECT_EQ(device_manager.get_extra_stage(), r.extra)
            << r.texture << " " << r.render << " " << r.flags;
    }
}

TEST_F(StateCacheTest, FlushRules) {
    start();
    device_manager.set_vertex_kind(1);
    // Mode 14 needs the view's permission flag; the flag alone is dropped.
    device_manager.set_render_mode(14);
    device_manager.flush_state_cache();
    EXPECT_EQ(device_manager.get_render_mode(), 0);
    device_manager.set_flags(0x1000);
    device_manager.flush_state_cache();
    EXPECT_EQ(device_manager.get_render_mode(), 14);
    EXPECT_EQ(device_manager.get_flags(), 0x1000);
    device_manager.set_render_mode(1);
    device_manager.flush_state_cache();
    EXPECT_EQ(device_manager.get_flags(), 0);
    // Dot3 modes outside the dot3 case apply as 0.
    device_manager.set_render_mode(10);
    device_manager.set_texture_mode(9);
    device_manager.set_flags(1);
    device_manager.flush_state_cache();
    EXPECT_EQ(device_manager.get_render_mode(), 0);
    EXPECT_EQ(device_manager.get_texture_mode(), 0);
    EXPECT_EQ(device_manager.get_flags(), 0);
    // Kinds without normals get no fog bits.
    device_manager.set_flags(0x10);
    device_manager.set_vertex_kind(4);
    device_manager.flush_state_cache();
    EXPECT_EQ(device_manager.get_flags(), 0);
    device_manager.set_vertex_kind(1);
    device_manager.flush_state_cache();
    EXPECT_EQ(device_manager.get_flags(), 0x10);
}

TEST_F(StateCacheTest, Dot3CaseKeepsItsModes) {
    d3d->caps.vertex_shader_version = vs_version(1, 1);
    start();
    EXPECT_EQ(device_manager.is_dot3_available(), 1);
    device_manager.set_vertex_kind(5);
    device_manager.set_render_mode(10);
    device_manager.set_texture_mode(9);
    device_manager.set_flags(0x21);
    device_manager.flush_state_cache();
    EXPECT_EQ(device_manager.get_render_mode(), 10);
    EXPECT_EQ(device_manager.get_texture_mode(), 9);
    EXPECT_EQ(device_manager.get_flags(), 0x21);
    EXPECT_EQ(device_manager.get_extra_stage(), 2);
    device_manager.set_flags(0x1);
    device_manager.flush_state_cache();
    EXPECT_EQ(device_manager.get_extra_stage(), -1);
    // A kind other than 5 leaves the dot3 case.
    device_manager.set_vertex_kind(1);
    device_manager.flush_state_cache();
    EXPECT_EQ(device_manager.get_render_mode(), 0);
}

TEST_F(StateCacheTest, RepeatedModesSendNothing) {
    start();
    device_manager.set_vertex_kind(1);
    device_manager.set_render_mode(2);
    device_manager.set_texture_mode(5);
    device_manager.flush_state_cache();
    EXPECT_GT(dev->state_calls(), 0u);
    dev->clear_log();
    for (int i = 0; i < 10; ++i) {
        device_manager.set_vertex_kind(1);
        device_manager.set_render_mode(2);
        device_manager.set_texture_mode(5);
        device_manager.set_filter_mode(0);
        device_manager.set_flags(0);
        device_manager.flush_state_cache();
    }
    EXPECT_EQ(dev->log.size(), 0u);
    // Back to the applied value while another request is pending: that mode
    // is left alone.
    device_manager.set_render_mode(3);
    device_manager.set_render_mode(2);
    device_manager.set_texture_mode(6);
    device_manager.flush_state_cache();
    EXPECT_EQ(dev->count("set_render_state"), 0u);
    EXPECT_GT(dev->count("set_texture_stage_state"), 0u);
    EXPECT_EQ(device_manager.get_texture_mode(), 6);
}

TEST_F(StateCacheTest, FilterModes) {
    struct Row {
        int mode, linear_mip;
        uint32_t st0[3], st1[3], st2[3];
    } rows[] = {
        {0, 0, {2, 2, 1}, {2, 2, 1}, {2, 2, 1}}, {0, 1, {2, 2, 2}, {2, 2, 2}, {2, 2, 2}},
        {1, 0, {1, 1, 1}, {2, 2, 1}, {2, 2, 1}}, {2, 1, {2, 2, 2}, {2, 2, 0}, {2, 2, 2}},
        {3, 0, {S, S, S}, {S, S, S}, {S, S, S}},
    };
    start();
    for (const Row& r : rows) {
        device_manager.set_linear_mip_filter(r.linear_mip);
        for (uint32_t s = 0; s < 4; ++s)
            for (StageState st : {TSS_MAGFILTER, TSS_MINFILTER, TSS_MIPFILTER})
                dev->set_texture_stage_state(s, st, S);
        device_manager.apply_filter_mode(4);
        device_manager.apply_filter_mode(r.mode);
        EXPECT_EQ(device_manager.get_filter_mode(), r.mode);
        const uint32_t* want[3] = {r.st0, r.st1, r.st2};
        for (uint32_t s = 0; s < 3; ++s) {
            SCOPED_TRACE("filter " + std::to_string(r.mode) + " stage " + std::to_string(s));
            EXPECT_EQ(dev->stage_state(s, TSS_MAGFILTER), want[s][0]);
            EXPECT_EQ(dev->stage_state(s, TSS_MINFILTER), want[s][1]);
            EXPECT_EQ(dev->stage_state(s, TSS_MIPFILTER), want[s][2]);
        }
    }
}

TEST_F(StateCacheTest, MipFilterFollowsTheTextureFilteringSetting) {
    start();
    device_manager.set_linear_mip_filter(-1);
    const uint8_t kept = settings.texture_filter;
    for (uint8_t on : {uint8_t(0), uint8_t(1)}) {
        settings.texture_filter = on;
        device_manager.apply_filter_mode(4);
        device_manager.apply_filter_mode(0);
        EXPECT_EQ(dev->stage_state(0, TSS_MIPFILTER), uint32_t(on ? TEXF_LINEAR : TEXF_POINT)) << int(on);
    }
    settings.texture_filter = kept;
}

TEST_F(StateCacheTest, CreationSetsDefaultsAndTheFirstFlushAppliesAll) {
    ASSERT_EQ(device_manager.init(), 1);
    dev = d3d->last_device;
    EXPECT_EQ(dev->render_state(RS_CULLMODE), uint32_t(CULL_CW));
    EXPECT_EQ(dev->render_state(RS_ALPHAFUNC), uint32_t(CMP_GREATEREQUAL));
    for (uint32_t s = 0; s < 4; ++s) {
        EXPECT_EQ(dev->stage_state(s, TSS_MAGFILTER), uint32_t(TEXF_LINEAR));
        EXPECT_EQ(dev->stage_state(s, TSS_MIPFILTER), uint32_t(TEXF_LINEAR));
    }
    EXPECT_EQ(dev->stage_state(4, TSS_MAGFILTER), uint32_t(TEXF_POINT));
    dev->clear_log();
    device_manager.set_vertex_kind(0);
    device_manager.flush_state_cache();
    EXPECT_EQ(device_manager.get_render_mode(), 0);
    EXPECT_EQ(device_manager.get_texture_mode(), 1);
    EXPECT_EQ(device_manager.get_filter_mode(), 0);
    EXPECT_EQ(dev->count("set_render_state 137 1"), 1u);  // lighting of mode 0
    EXPECT_EQ(dev->count("set_vertex_shader 324"), 1u);   // kind 0's format
}

TEST_F(StateCacheTest, RestoreResendsEverything) {
    start();
    device_manager.set_vertex_kind(1);
    device_manager.set_render_mode(6);
    device_manager.set_texture_mode(5);
    device_manager.set_filter_mode(1);
    device_manager.flush_state_cache();
    dev->script.cooperative_level = ERR_DEVICE_NOT_RESET;
    device_manager.restore_device();
    EXPECT_EQ(dev->render_state(RS_ALPHATESTENABLE), 0u);  // the reset dropped mode 6
    dev->clear_log();
    device_manager.flush_state_cache();
    EXPECT_EQ(device_manager.get_render_mode(), 6);
    EXPECT_EQ(dev->render_state(RS_ALPHATESTENABLE), 1u);
    EXPECT_EQ(dev->render_state(RS_ALPHAREF), 4u);
    EXPECT_EQ(dev->stage_state(1, TSS_COLOROP), uint32_t(TOP_MODULATE));
    EXPECT_EQ(dev->stage_state(0, TSS_MAGFILTER), uint32_t(TEXF_POINT));
}
