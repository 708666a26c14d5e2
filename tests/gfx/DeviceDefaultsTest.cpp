// A new device holds the states the engine's modes take for granted (the
// modes leave some states untouched).
#include <gtest/gtest.h>

#include <cstring>

#include "platform/gfx/RecordingDevice.h"

using namespace gfx;

namespace {
uint32_t bits(float f) {
    uint32_t u;
    std::memcpy(&u, &f, 4);
    return u;
}
}  // namespace

TEST(DeviceDefaults, RenderAndStageStates) {
    PresentParameters pp;
    pp.back_buffer_width = 64;
    pp.back_buffer_height = 32;
    pp.back_buffer_format = FMT_X8R8G8B8;
    pp.enable_auto_depth_stencil = 1;
    pp.auto_depth_stencil_format = FMT_D24S8;
    RecordingDevice dev(pp, standard_caps(), FMT_X8R8G8B8);
    struct {
        RenderState state;
        uint32_t value;
    } render[] = {
        {RS_ZENABLE, 1},
        {RS_ZWRITEENABLE, 1},
        {RS_ZFUNC, CMP_LESSEQUAL},
        {RS_CULLMODE, CULL_CCW},
        {RS_ALPHAFUNC, CMP_ALWAYS},
        {RS_ALPHAREF, 0},
        {RS_SRCBLEND, BLEND_ONE},
        {RS_DESTBLEND, BLEND_ZERO},
        {RS_LIGHTING, 1},
        {RS_COLORVERTEX, 1},
        {RS_DIFFUSEMATERIALSOURCE, MCS_COLOR1},
        {RS_SPECULARMATERIALSOURCE, MCS_COLOR2},
        {RS_AMBIENTMATERIALSOURCE, MCS_MATERIAL},
        {RS_LOCALVIEWER, 1},
        {RS_SPECULARENABLE, 0},
        {RS_FOGENABLE, 0},
        {RS_FOGEND, bits(1.0f)},
        {RS_FOGDENSITY, bits(1.0f)},
        {RS_STENCILMASK, 0xFFFFFFFF},
        {RS_STENCILFUNC, CMP_ALWAYS},
        {RS_TEXTUREFACTOR, 0xFFFFFFFF},
        {RS_COLORWRITEENABLE, 0xF},
        {RS_AMBIENT, 0},
    };
    for (auto& r : render) EXPECT_EQ(dev.render_state(r.state), r.value) << r.state;
    EXPECT_EQ(dev.stage_state(0, TSS_COLOROP), uint32_t(TOP_MODULATE));
    EXPECT_EQ(dev.stage_state(0, TSS_ALPHAOP), uint32_t(TOP_SELECTARG1));
    for (uint32_t s = 0; s < 4; ++s) {
        SCOPED_TRACE(s);
        if (s) {
            EXPECT_EQ(dev.stage_state(s, TSS_COLOROP), uint32_t(TOP_DISABLE));
            EXPECT_EQ(dev.stage_state(s, TSS_ALPHAOP), uint32_t(TOP_DISABLE));
        }
        EXPECT_EQ(dev.stage_state(s, TSS_COLORARG1), uint32_t(TA_TEXTURE));
        EXPECT_EQ(dev.stage_state(s, TSS_COLORARG2), uint32_t(TA_CURRENT));
        EXPECT_EQ(dev.stage_state(s, TSS_ALPHAARG1), uint32_t(TA_TEXTURE));
        EXPECT_EQ(dev.stage_state(s, TSS_TEXCOORDINDEX), s);
        EXPECT_EQ(dev.stage_state(s, TSS_MAGFILTER), uint32_t(TEXF_POINT));
        EXPECT_EQ(dev.stage_state(s, TSS_MIPFILTER), uint32_t(TEXF_NONE));
        EXPECT_EQ(dev.stage_state(s, TSS_ADDRESSU), uint32_t(TADDRESS_WRAP));
    }
    Viewport vp;
    dev.get_viewport(&vp);
    EXPECT_EQ(vp.width, 64u);
    EXPECT_EQ(vp.height, 32u);
    Matrix m;
    dev.get_transform(TS_WORLD, &m);
    EXPECT_EQ(m.m[0][0], 1.0f);
    EXPECT_EQ(m.m[3][0], 0.0f);
    // Without a depth buffer z is off.
    pp.enable_auto_depth_stencil = 0;
    RecordingDevice flat(pp, standard_caps(), FMT_X8R8G8B8);
    EXPECT_EQ(flat.render_state(RS_ZENABLE), 0u);
}
