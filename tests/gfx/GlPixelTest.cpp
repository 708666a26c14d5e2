// Pixels drawn by the GL back end, read back from the frame.
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "gfx/GlFixture.h"
#include "platform/gfx/GlResources.h"
#include "platform/gfx/PresentPacer.h"

using namespace gfx;
using namespace gfxtest;

TEST_F(GlTest, ClearFillsTheFrameAndOnlyTheViewport) {
    dev->clear(0, nullptr, CLEAR_TARGET | CLEAR_ZBUFFER, 0xFF336699, 1.0f, 0);
    auto px = read_frame();
    for (uint32_t p : px) ASSERT_EQ(rgb(p), 0x336699u);

    Viewport vp{8, 4, 16, 10, 0, 1};
    ASSERT_EQ(dev->set_viewport(&vp), OK);
    dev->clear(0, nullptr, CLEAR_TARGET, 0xFF00FF00, 1.0f, 0);
    px = read_frame();
    EXPECT_EQ(rgb(px[4 * W + 8]), 0x00FF00u);
    EXPECT_EQ(rgb(px[13 * W + 23]), 0x00FF00u);
    EXPECT_EQ(rgb(px[3 * W + 8]), 0x336699u);
    EXPECT_EQ(rgb(px[14 * W + 23]), 0x336699u);
    EXPECT_EQ(rgb(px[4 * W + 24]), 0x336699u);
}

TEST_F(GlTest, OnePixelQuadCoversExactlyThatPixel) {
    dev->clear(0, nullptr, CLEAR_TARGET, 0xFF000000, 1.0f, 0);
    // Screen-space corners half a pixel off the centre of pixel (10, 7).
    quad(9.5f, 6.5f, 10.5f, 7.5f, 0xFFFFFFFF);
    auto px = read_frame();
    for (uint32_t y = 0; y < H; ++y)
        for (uint32_t x = 0; x < W; ++x)
            ASSERT_EQ(rgb(px[y * W + x]), (x == 10 && y == 7) ? 0xFFFFFFu : 0u) << x << "," << y;
}

TEST_F(GlTest, EdgesThroughPixelCentresKeepTheTopLeft) {
    // Corners on pixel centres: the top and left rows are in, bottom and right out.
    dev->clear(0, nullptr, CLEAR_TARGET, 0xFF000000, 1.0f, 0);
    quad(4, 4, 8, 8, 0xFFFFFFFF);
    auto px = read_frame();
    for (uint32_t y = 0; y < 12; ++y)
        for (uint32_t x = 0; x < 12; ++x)
            ASSERT_EQ(rgb(px[y * W + x]), (x >= 4 && x < 8 && y >= 4 && y < 8) ? 0xFFFFFFu : 0u)
                << x << "," << y;
}

TEST_F(GlTest, VertexColoursAreBlueFirstInMemory) {
    dev->clear(0, nullptr, CLEAR_TARGET, 0xFF000000, 1.0f, 0);
    quad(0, 0, 8, 8, 0xFFFF0000);   // red as 0xAARRGGBB
    quad(8, 0, 16, 8, 0xFF0000FF);  // blue
    auto px = read_frame();
    EXPECT_EQ(rgb(px[2 * W + 2]), 0xFF0000u);
    EXPECT_EQ(rgb(px[2 * W + 10]), 0x0000FFu);
}

TEST_F(GlTest, AlphaTestWithReference128DropsAlpha127) {
    dev->clear(0, nullptr, CLEAR_TARGET, 0xFF000000, 1.0f, 0);
    dev->set_render_state(RS_ALPHATESTENABLE, 1);
    dev->set_render_state(RS_ALPHAFUNC, CMP_GREATEREQUAL);
    dev->set_render_state(RS_ALPHAREF, 128);
    dev->set_texture_stage_state(0, TSS_ALPHAOP, TOP_SELECTARG2);
    dev->set_texture_stage_state(0, TSS_ALPHAARG2, TA_DIFFUSE);
    quad(0, 0, 8, 8, 0x7FFFFFFF);
    quad(8, 0, 16, 8, 0x80FFFFFF);
    auto px = read_frame();
    EXPECT_EQ(rgb(px[2 * W + 2]), 0u);
    EXPECT_EQ(rgb(px[2 * W + 10]), 0xFFFFFFu);
}

TEST_F(GlTest, Modulate2xMatchesCpuReference) {
    Texture* tex = nullptr;
    ASSERT_EQ(dev->create_texture(2, 2, 1, 0, FMT_A8R8G8B8, POOL_MANAGED, &tex), OK);
    LockedRect lr;
    ASSERT_EQ(tex->lock_rect(0, &lr, nullptr, 0), OK);
    const uint32_t texel = 0xFF40A0F0;
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 2; ++x)
            reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(lr.bits) + y * lr.pitch)[x] = texel;
    tex->unlock_rect(0);
    dev->set_texture(0, tex);
    dev->set_texture_stage_state(0, TSS_COLOROP, TOP_MODULATE2X);
    dev->set_texture_stage_state(0, TSS_COLORARG1, TA_TEXTURE);
    dev->set_texture_stage_state(0, TSS_COLORARG2, TA_DIFFUSE);
    const uint32_t diffuse = 0xFF8060A0;
    dev->clear(0, nullptr, CLEAR_TARGET, 0xFF000000, 1.0f, 0);
    quad(0, 0, 16, 16, diffuse);
    auto px = read_frame();
    for (int shift : {16, 8, 0}) {
        float t = float((texel >> shift) & 0xFF) / 255.0f, d = float((diffuse >> shift) & 0xFF) / 255.0f;
        int want = int(std::lround(std::min(1.0f, 2.0f * t * d) * 255.0f));
        int got = int((px[8 * W + 8] >> shift) & 0xFF);
        EXPECT_NEAR(got, want, 1) << "channel shift " << shift;
    }
    dev->set_texture(0, nullptr);
    tex->release();
}

TEST_F(GlTest, StageWithoutTextureReadsWhite) {
    dev->clear(0, nullptr, CLEAR_TARGET, 0xFF000000, 1.0f, 0);
    dev->set_texture_stage_state(0, TSS_COLOROP, TOP_SELECTARG1);
    dev->set_texture_stage_state(0, TSS_COLORARG1, TA_TEXTURE);
    quad(0, 0, 8, 8, 0xFF102030);
    EXPECT_EQ(rgb(read_frame()[4 * W + 4]), 0xFFFFFFu);
}

TEST_F(GlTest, CullClockwiseDropsClockwiseTrianglesOnScreen) {
    dev->clear(0, nullptr, CLEAR_TARGET, 0xFF000000, 1.0f, 0);
    dev->set_render_state(RS_CULLMODE, CULL_CW);
    // Screen y grows downwards: (0,0) (16,0) (0,16) turns clockwise.
    ScreenVertex cw[3] = {{0, 0, 0.5f, 1, 0xFFFFFFFF, 0, 0},
                          {16, 0, 0.5f, 1, 0xFFFFFFFF, 0, 0},
                          {0, 16, 0.5f, 1, 0xFFFFFFFF, 0, 0}};
    ScreenVertex ccw[3] = {{32, 0, 0.5f, 1, 0xFFFFFFFF, 0, 0},
                           {32, 16, 0.5f, 1, 0xFFFFFFFF, 0, 0},
                           {48, 0, 0.5f, 1, 0xFFFFFFFF, 0, 0}};
    dev->draw_primitive_up(PT_TRIANGLELIST, 1, cw, sizeof(ScreenVertex));
    dev->draw_primitive_up(PT_TRIANGLELIST, 1, ccw, sizeof(ScreenVertex));
    auto px = read_frame();
    EXPECT_EQ(rgb(px[2 * W + 2]), 0u);
    EXPECT_EQ(rgb(px[2 * W + 34]), 0xFFFFFFu);
}

TEST_F(GlTest, DepthRunsFromZeroToOne) {
    struct V {
        float x, y, z;
        uint32_t c;
    };
    dev->set_vertex_shader(FVF_XYZ | FVF_DIFFUSE);
    dev->set_render_state(RS_ZENABLE, 1);
    dev->set_render_state(RS_ZFUNC, CMP_LESSEQUAL);
    dev->clear(0, nullptr, CLEAR_TARGET | CLEAR_ZBUFFER, 0xFF000000, 0.3f, 0);
    // Identity transforms: clip z is the depth itself, and below 0 is clipped.
    auto strip = [&](float x0, float x1, float z) {
        V v[4] = {
            {x0, -1, z, 0xFFFFFFFF}, {x1, -1, z, 0xFFFFFFFF}, {x0, 1, z, 0xFFFFFFFF}, {x1, 1, z, 0xFFFFFFFF}};
        dev->draw_primitive_up(PT_TRIANGLESTRIP, 2, v, sizeof(V));
    };
    strip(-1.0f, -0.5f, 0.25f);  // nearer than the cleared 0.3
    strip(-0.5f, 0.0f, 0.35f);   // farther
    strip(0.0f, 0.5f, -0.1f);    // in front of the near plane
    auto px = read_frame();
    uint32_t row = H / 2 * W;
    EXPECT_EQ(rgb(px[row + W / 8]), 0xFFFFFFu);
    EXPECT_EQ(rgb(px[row + 3 * W / 8]), 0u);
    EXPECT_EQ(rgb(px[row + 5 * W / 8]), 0u);
}

TEST_F(GlTest, IndexedDrawUsesBaseVertex) {
    VertexBuffer* vb = nullptr;
    IndexBuffer* ib = nullptr;
    ASSERT_EQ(dev->create_vertex_buffer(8 * sizeof(ScreenVertex), USAGE_WRITEONLY | USAGE_DYNAMIC, SCREEN_FVF,
                                        POOL_DEFAULT, &vb),
              OK);
    ASSERT_EQ(dev->create_index_buffer(12, USAGE_WRITEONLY | USAGE_DYNAMIC, FMT_INDEX16, POOL_DEFAULT, &ib),
              OK);
    uint8_t* p;
    ASSERT_EQ(vb->lock(0, 0, &p, LOCK_DISCARD), OK);
    auto* v = reinterpret_cast<ScreenVertex*>(p);
    for (int i = 0; i < 4; ++i) v[i] = {0, 0, 0.5f, 1, 0xFFFF0000, 0, 0};  // unused red corner
    v[4] = {20, 20, 0.5f, 1, 0xFF00FF00, 0, 0};
    v[5] = {30, 20, 0.5f, 1, 0xFF00FF00, 0, 0};
    v[6] = {20, 30, 0.5f, 1, 0xFF00FF00, 0, 0};
    v[7] = {30, 30, 0.5f, 1, 0xFF00FF00, 0, 0};
    vb->unlock();
    ASSERT_EQ(ib->lock(0, 0, &p, LOCK_DISCARD), OK);
    const uint16_t idx[6] = {0, 1, 2, 2, 1, 3};
    std::memcpy(p, idx, sizeof idx);
    ib->unlock();
    dev->set_stream_source(0, vb, sizeof(ScreenVertex));
    dev->set_indices(ib, 4);
    dev->clear(0, nullptr, CLEAR_TARGET, 0xFF000000, 1.0f, 0);
    ASSERT_EQ(dev->draw_indexed_primitive(PT_TRIANGLELIST, 0, 4, 0, 2), OK);
    auto px = read_frame();
    EXPECT_EQ(rgb(px[25 * W + 25]), 0x00FF00u);
    EXPECT_EQ(rgb(px[0]), 0u);
    dev->set_stream_source(0, nullptr, 0);
    dev->set_indices(nullptr, 0);
    vb->release();
    ib->release();
}

TEST_F(GlTest, BackBufferWritesShowInTheFrame) {
    dev->clear(0, nullptr, CLEAR_TARGET, 0xFF000000, 1.0f, 0);
    Surface* bb = nullptr;
    ASSERT_EQ(dev->get_back_buffer(0, &bb), OK);
    LockedRect lr;
    ASSERT_EQ(bb->lock_rect(&lr, nullptr, LOCK_NOSYSLOCK), OK);
    reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(lr.bits) + 3 * lr.pitch)[5] =
        0xFF123456;  // row 3 from the top
    bb->unlock_rect();
    bb->release();
    // Drawing goes on over what was written.
    quad(20, 20, 24, 24, 0xFFFFFFFF);
    auto px = read_frame();
    EXPECT_EQ(rgb(px[3 * W + 5]), 0x123456u);
    EXPECT_EQ(rgb(px[22 * W + 22]), 0xFFFFFFu);
    EXPECT_EQ(rgb(px[4 * W + 5]), 0u);
}

TEST_F(GlTest, FrontBufferHoldsThePresentedFrameWithoutTheCursor) {
    Surface* cursor = nullptr;
    ASSERT_EQ(dev->create_image_surface(32, 32, FMT_A8R8G8B8, &cursor), OK);
    LockedRect lr;
    cursor->lock_rect(&lr, nullptr, 0);
    for (int i = 0; i < 32 * 32; ++i) static_cast<uint32_t*>(lr.bits)[i] = 0xFFFF00FF;
    cursor->unlock_rect();
    ASSERT_EQ(dev->set_cursor_properties(0, 0, cursor), OK);
    cursor->release();
    dev->set_cursor_position(0, 0, 0);
    dev->show_cursor(1);
    dev->keep_front_buffer(true);
    dev->clear(0, nullptr, CLEAR_TARGET, 0xFF00FF00, 1.0f, 0);
    ASSERT_EQ(dev->present(), OK);
    dev->keep_front_buffer(false);
    dev->clear(0, nullptr, CLEAR_TARGET, 0xFF0000FF, 1.0f, 0);
    EXPECT_EQ(front_pixel(0, 0), 0x00FF00u);
    EXPECT_EQ(front_pixel(W - 1, H - 1), 0x00FF00u);
    dev->show_cursor(0);
}

// While asked to keep it, the front buffer follows every present, through
// every way of drawing.
TEST_F(GlTest, FrontBufferFollowsEveryPresent) {
    dev->keep_front_buffer(true);
    const uint32_t colours[] = {0xFF00FF00, 0xFF0000FF, 0xFFFF0000};
    for (uint32_t c : colours) {
        dev->clear(0, nullptr, CLEAR_TARGET, c, 1.0f, 0);
        quad(2, 2, 6, 6, 0xFF123456);
        ASSERT_EQ(dev->present(), OK);
        EXPECT_EQ(front_pixel(0, 0), c & 0xFFFFFF);
        EXPECT_EQ(front_pixel(3, 3), 0x123456u);
    }
    // A frame written through a lock of the back buffer.
    dev->clear(0, nullptr, CLEAR_TARGET, 0xFF000000, 1.0f, 0);
    Surface* bb = nullptr;
    ASSERT_EQ(dev->get_back_buffer(0, &bb), OK);
    LockedRect lr;
    ASSERT_EQ(bb->lock_rect(&lr, nullptr, 0), OK);
    static_cast<uint32_t*>(lr.bits)[W + 1] = 0xFFABCDEF;
    bb->unlock_rect();
    bb->release();
    ASSERT_EQ(dev->present(), OK);
    EXPECT_EQ(front_pixel(1, 1), 0xABCDEFu);
    EXPECT_EQ(front_pixel(0, 0), 0u);
}

// Drawn into the window (an X window of the frame's size), a frame is kept
// only by a present made while asked, and a later present leaves none rather
// than the old one; the off-screen chain keeps every frame without a copy.
TEST_F(GlTest, WindowKeepsTheFrontBufferOnlyWhileAsked) {
    const bool window = gl_draws_into_window(dev);
    if (std::string(SDL_GetCurrentVideoDriver()) == "x11") {
        EXPECT_TRUE(window);
    }
    dev->keep_front_buffer(true);
    dev->clear(0, nullptr, CLEAR_TARGET, 0xFF00FF00, 1.0f, 0);
    ASSERT_EQ(dev->present(), OK);
    dev->keep_front_buffer(false);
    EXPECT_EQ(front_pixel(5, 5), 0x00FF00u);  // until the next present
    dev->clear(0, nullptr, CLEAR_TARGET, 0xFF0000FF, 1.0f, 0);
    ASSERT_EQ(dev->present(), OK);
    Result r = OK;
    const uint32_t px = front_pixel(5, 5, &r);
    if (window) {
        EXPECT_EQ(r, ERR_NOT_AVAILABLE);
        EXPECT_EQ(px, 0x010203u);  // untouched
    } else {
        EXPECT_EQ(r, OK);
        EXPECT_EQ(px, 0x0000FFu);
    }
}

// The offscreen driver has no retrace: presents that ask to wait for it
// are held one refresh period apart on the monotonic clock; immediate ones
// are not held.
TEST_F(GlTest, PresentsThatWaitForTheRetraceKeepTheRefreshPeriod) {
    PresentParameters pp;
    pp.back_buffer_width = W;
    pp.back_buffer_height = H;
    pp.back_buffer_format = FMT_X8R8G8B8;
    pp.back_buffer_count = 1;
    pp.swap_effect = SWAP_DISCARD;
    pp.full_screen_refresh_rate = 25;
    pp.full_screen_presentation_interval = PRESENT_INTERVAL_ONE;
    ASSERT_EQ(dev->reset(&pp), OK);
    // The period runs from the moment a present goes to the driver, before
    // its swap returns: counted from before the first present.
    const uint64_t start = PresentPacer::now_us();
    ASSERT_EQ(dev->present(), OK);
    for (int i = 0; i < 3; ++i) ASSERT_EQ(dev->present(), OK);
    EXPECT_GE(PresentPacer::now_us() - start, 3u * 40000u - 1000u);
}

TEST(PresentPacer, WaitsOutTheRestOfThePeriod) {
    PresentPacer p;
    p.set_mode(0, true);
    EXPECT_EQ(p.period_us(), 16666u) << "no refresh given: 60 Hz";
    EXPECT_EQ(p.wait_before(1000), 0u) << "the first present";
    p.presented(1000);
    const struct { uint64_t now, wait; } rows[] = {{1000, 16666}, {11000, 6666}, {17666, 0}, {90000, 0}};
    for (const auto& r : rows) EXPECT_EQ(p.wait_before(r.now), r.wait) << r.now;
    p.set_mode(75, false);
    p.presented(1000);
    EXPECT_EQ(p.wait_before(1001), 0u) << "immediate presents never wait";
    p.set_mode(75, true);
    EXPECT_EQ(p.wait_before(1001), 0u) << "a new mode starts afresh";
    p.presented(1000);
    EXPECT_EQ(p.wait_before(1001), 13332u);
}

TEST_F(GlTest, SixteenBitTexturesKeepTheirChannels) {
    struct Case {
        Format format;
        uint16_t texel;
        uint32_t rgb;
    } cases[] = {
        {FMT_R5G6B5, 0xF800, 0xFF0000},   {FMT_R5G6B5, 0x07E0, 0x00FF00},   {FMT_X1R5G5B5, 0x001F, 0x0000FF},
        {FMT_A1R5G5B5, 0xFC00, 0xFF0000}, {FMT_A4R4G4B4, 0xF0F0, 0x00FF00}, {FMT_A4R4G4B4, 0xF00F, 0x0000FF},
    };
    dev->set_texture_stage_state(0, TSS_COLOROP, TOP_SELECTARG1);
    dev->set_texture_stage_state(0, TSS_COLORARG1, TA_TEXTURE);
    for (const Case& c : cases) {
        Texture* tex = nullptr;
        ASSERT_EQ(dev->create_texture(1, 1, 1, 0, c.format, POOL_MANAGED, &tex), OK);
        LockedRect lr;
        tex->lock_rect(0, &lr, nullptr, 0);
        std::memcpy(lr.bits, &c.texel, 2);
        tex->unlock_rect(0);
        dev->set_texture(0, tex);
        dev->clear(0, nullptr, CLEAR_TARGET, 0xFF000000, 1.0f, 0);
        quad(0, 0, 8, 8, 0xFFFFFFFF);
        EXPECT_EQ(rgb(read_frame()[4 * W + 4]), c.rgb) << c.format << " " << c.texel;
        dev->set_texture(0, nullptr);
        tex->release();
    }
}

TEST_F(GlTest, StencilCountsThenMasks) {
    dev->set_render_state(RS_STENCILENABLE, 1);
    dev->clear(0, nullptr, CLEAR_TARGET | CLEAR_ZBUFFER | CLEAR_STENCIL, 0xFF000000, 1.0f, 0);
    // Pass 1: count into the stencil buffer without touching the colours.
    dev->set_render_state(RS_STENCILFUNC, CMP_ALWAYS);
    dev->set_render_state(RS_STENCILPASS, STENCILOP_INCRSAT);
    dev->set_render_state(RS_COLORWRITEENABLE, 0);
    quad(0, 0, 16, 16, 0xFFFFFFFF);
    quad(8, 0, 24, 16, 0xFFFFFFFF);
    // Pass 2: draw where the count is 2.
    dev->set_render_state(RS_COLORWRITEENABLE, 15);
    dev->set_render_state(RS_STENCILFUNC, CMP_EQUAL);
    dev->set_render_state(RS_STENCILREF, 2);
    dev->set_render_state(RS_STENCILPASS, STENCILOP_KEEP);
    quad(0, 0, 32, 16, 0xFFFF0000);
    auto px = read_frame();
    EXPECT_EQ(rgb(px[8 * W + 4]), 0u);
    EXPECT_EQ(rgb(px[8 * W + 12]), 0xFF0000u);
    EXPECT_EQ(rgb(px[8 * W + 20]), 0u);
}

TEST_F(GlTest, CombinerOperationsMatchACpuReference) {
    const uint32_t texel = 0xC0408020, diffuse = 0x60A05030;
    auto ch = [](uint32_t c, int shift) { return float((c >> shift) & 0xFF) / 255.0f; };
    struct Case {
        uint32_t op;
        float (*f)(float t, float d, float ta, float da);
    } cases[] = {
        {TOP_SELECTARG1, [](float t, float, float, float) { return t; }},
        {TOP_SELECTARG2, [](float, float d, float, float) { return d; }},
        {TOP_MODULATE, [](float t, float d, float, float) { return t * d; }},
        {TOP_MODULATE2X, [](float t, float d, float, float) { return 2 * t * d; }},
        {TOP_MODULATE4X, [](float t, float d, float, float) { return 4 * t * d; }},
        {TOP_ADD, [](float t, float d, float, float) { return t + d; }},
        {TOP_SUBTRACT, [](float t, float d, float, float) { return t - d; }},
        {TOP_ADDSMOOTH, [](float t, float d, float, float) { return t + d - t * d; }},
        {TOP_BLENDDIFFUSEALPHA, [](float t, float d, float, float da) { return t * da + d * (1 - da); }},
        {TOP_BLENDTEXTUREALPHA, [](float t, float d, float ta, float) { return t * ta + d * (1 - ta); }},
    };
    Texture* tex = nullptr;
    ASSERT_EQ(dev->create_texture(1, 1, 1, 0, FMT_A8R8G8B8, POOL_MANAGED, &tex), OK);
    LockedRect lr;
    tex->lock_rect(0, &lr, nullptr, 0);
    std::memcpy(lr.bits, &texel, 4);
    tex->unlock_rect(0);
    dev->set_texture(0, tex);
    dev->set_texture_stage_state(0, TSS_COLORARG1, TA_TEXTURE);
    dev->set_texture_stage_state(0, TSS_COLORARG2, TA_DIFFUSE);
    for (const Case& c : cases) {
        dev->set_texture_stage_state(0, TSS_COLOROP, c.op);
        dev->clear(0, nullptr, CLEAR_TARGET, 0xFF000000, 1.0f, 0);
        quad(0, 0, 8, 8, diffuse);
        uint32_t got = read_frame()[4 * W + 4];
        for (int shift : {16, 8, 0}) {
            float v = c.f(ch(texel, shift), ch(diffuse, shift), ch(texel, 24), ch(diffuse, 24));
            int want = int(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
            EXPECT_NEAR(int((got >> shift) & 0xFF), want, 1) << "op " << c.op << " shift " << shift;
        }
    }
    // Dot3 puts the same value in every channel.
    dev->set_texture_stage_state(0, TSS_COLOROP, TOP_DOTPRODUCT3);
    dev->clear(0, nullptr, CLEAR_TARGET, 0xFF000000, 1.0f, 0);
    quad(0, 0, 8, 8, diffuse);
    uint32_t got = read_frame()[4 * W + 4];
    float dot = 0;
    for (int shift : {16, 8, 0}) dot += (ch(texel, shift) - 0.5f) * 2 * (ch(diffuse, shift) - 0.5f) * 2;
    int want = int(std::lround(std::clamp(dot, 0.0f, 1.0f) * 255.0f));
    for (int shift : {16, 8, 0}) EXPECT_NEAR(int((got >> shift) & 0xFF), want, 1);
    dev->set_texture(0, nullptr);
    tex->release();
}

TEST_F(GlTest, PointSpritesTakeTheirSizeFromTheVertex) {
    struct P {
        float x, y, z, size;
        uint32_t c;
    } p = {0, 0, 0.5f, 4.0f, 0xFFFFFFFF};  // the centre of the frame in clip space
    dev->set_vertex_shader(FVF_XYZ | FVF_PSIZE | FVF_DIFFUSE);
    dev->clear(0, nullptr, CLEAR_TARGET, 0xFF000000, 1.0f, 0);
    ASSERT_EQ(dev->draw_primitive_up(PT_POINTLIST, 1, &p, sizeof p), OK);
    auto px = read_frame();
    int lit = 0;
    for (uint32_t v : px) lit += rgb(v) == 0xFFFFFFu;
    EXPECT_EQ(lit, 16);
}

// A point sprite shows its texture's first row at the top, in the off-screen
// frame and in the window alike.
TEST_F(GlTest, PointSpriteTexturesStandUpright) {
    Texture* tex = nullptr;
    ASSERT_EQ(dev->create_texture(2, 2, 1, 0, FMT_A8R8G8B8, POOL_MANAGED, &tex), OK);
    LockedRect lr;
    ASSERT_EQ(tex->lock_rect(0, &lr, nullptr, 0), OK);
    const uint32_t rows[2] = {0xFFFF0000, 0xFF00FF00};  // red over green
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 2; ++x)
            reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(lr.bits) + y * lr.pitch)[x] = rows[y];
    tex->unlock_rect(0);
    dev->set_texture(0, tex);
    dev->set_texture_stage_state(0, TSS_COLOROP, TOP_SELECTARG1);
    dev->set_texture_stage_state(0, TSS_COLORARG1, TA_TEXTURE);
    dev->set_render_state(RS_POINTSPRITEENABLE, 1);
    struct P {
        float x, y, z, size;
        uint32_t c;
    } p = {0, 0, 0.5f, 8.0f, 0xFFFFFFFF};
    dev->set_vertex_shader(FVF_XYZ | FVF_PSIZE | FVF_DIFFUSE);
    dev->clear(0, nullptr, CLEAR_TARGET, 0xFF000000, 1.0f, 0);
    ASSERT_EQ(dev->draw_primitive_up(PT_POINTLIST, 1, &p, sizeof p), OK);
    auto px = read_frame();
    int top = -1, bottom = -1;
    for (uint32_t y = 0; y < H; ++y)
        for (uint32_t x = 0; x < W; ++x)
            if (rgb(px[y * W + x])) {
                if (top < 0) top = int(y);
                bottom = int(y);
            }
    ASSERT_GE(top, 0) << "nothing drawn";
    EXPECT_EQ(rgb(px[top * W + W / 2]), 0xFF0000u) << "top row";
    EXPECT_EQ(rgb(px[bottom * W + W / 2]), 0x00FF00u) << "bottom row";
    dev->set_texture(0, nullptr);
    tex->release();
}

TEST_F(GlTest, CopyRectsFromTheFrameIntoASurfaceAndATexture) {
    dev->clear(0, nullptr, CLEAR_TARGET, 0xFF000000, 1.0f, 0);
    quad(4, 4, 8, 8, 0xFF00C0FF);
    Surface* bb = nullptr;
    ASSERT_EQ(dev->get_back_buffer(0, &bb), OK);
    Surface* copy = nullptr;
    ASSERT_EQ(dev->create_image_surface(8, 8, FMT_X8R8G8B8, &copy), OK);
    Rect r{4, 4, 8, 8};
    Point at{2, 1};
    ASSERT_EQ(dev->copy_rects(bb, &r, 1, copy, &at), OK);
    LockedRect lr;
    copy->lock_rect(&lr, nullptr, LOCK_READONLY);
    auto texel = [&](int x, int y) {
        return static_cast<uint32_t*>(static_cast<void*>(static_cast<uint8_t*>(lr.bits) + y * lr.pitch))[x] &
               0xFFFFFF;
    };
    EXPECT_EQ(texel(2, 1), 0x00C0FFu);
    EXPECT_EQ(texel(5, 4), 0x00C0FFu);
    EXPECT_EQ(texel(1, 1), 0u);
    copy->unlock_rect();
    Rect outside{6, 6, 12, 12};
    EXPECT_EQ(dev->copy_rects(bb, &outside, 1, copy, nullptr), ERR_INVALID_CALL);  // past the copy's edge
    copy->release();

    // Into a texture's top level, then drawn: the texture sees the new texels.
    Texture* tex = nullptr;
    ASSERT_EQ(dev->create_texture(4, 4, 1, 0, FMT_X8R8G8B8, POOL_MANAGED, &tex), OK);
    Surface* level = nullptr;
    ASSERT_EQ(tex->get_surface_level(0, &level), OK);
    Rect src{4, 4, 8, 8};
    Point origin{0, 0};
    ASSERT_EQ(dev->copy_rects(bb, &src, 1, level, &origin), OK);
    level->release();
    bb->release();
    dev->set_texture(0, tex);
    dev->set_texture_stage_state(0, TSS_COLOROP, TOP_SELECTARG1);
    dev->set_texture_stage_state(0, TSS_COLORARG1, TA_TEXTURE);
    quad(20, 20, 28, 28, 0xFFFFFFFF);
    EXPECT_EQ(rgb(read_frame()[24 * W + 24]), 0x00C0FFu);
    dev->set_texture(0, nullptr);
    tex->release();
}

TEST_F(GlTest, SourceAlphaBlendMatchesACpuReference) {
    dev->clear(0, nullptr, CLEAR_TARGET, 0xFF2040C0, 1.0f, 0);
    dev->set_render_state(RS_ALPHABLENDENABLE, 1);
    dev->set_render_state(RS_SRCBLEND, BLEND_SRCALPHA);
    dev->set_render_state(RS_DESTBLEND, BLEND_INVSRCALPHA);
    dev->set_texture_stage_state(0, TSS_ALPHAOP, TOP_SELECTARG2);
    dev->set_texture_stage_state(0, TSS_ALPHAARG2, TA_DIFFUSE);
    quad(0, 0, 8, 8, 0x40F0A010);
    uint32_t got = read_frame()[4 * W + 4];
    const uint32_t src = 0xF0A010, dst = 0x2040C0;
    const float a = float(0x40) / 255.0f;
    for (int shift : {16, 8, 0}) {
        float want = float((src >> shift) & 0xFF) * a + float((dst >> shift) & 0xFF) * (1 - a);
        EXPECT_NEAR(int((got >> shift) & 0xFF), int(std::lround(want)), 1) << shift;
    }
}

TEST_F(GlTest, CompressedAndCubeTextures) {
    dev->set_texture_stage_state(0, TSS_COLOROP, TOP_SELECTARG1);
    dev->set_texture_stage_state(0, TSS_COLORARG1, TA_TEXTURE);
    // One DXT1 block: both end colours pure red, every texel index 0.
    Texture* dxt = nullptr;
    ASSERT_EQ(dev->create_texture(4, 4, 1, 0, FMT_DXT1, POOL_MANAGED, &dxt), OK);
    LockedRect lr;
    ASSERT_EQ(dxt->lock_rect(0, &lr, nullptr, 0), OK);
    const uint8_t block[8] = {0x00, 0xF8, 0x00, 0xF8, 0, 0, 0, 0};
    std::memcpy(lr.bits, block, 8);
    dxt->unlock_rect(0);
    dev->set_texture(0, dxt);
    dev->clear(0, nullptr, CLEAR_TARGET, 0xFF000000, 1.0f, 0);
    quad(0, 0, 8, 8, 0xFFFFFFFF);
    EXPECT_EQ(rgb(read_frame()[4 * W + 4]), 0xFF0000u);
    dev->set_texture(0, nullptr);
    dxt->release();

    // A cube of three-byte texels, one colour a face, read with a direction.
    CubeTexture* cube = nullptr;
    ASSERT_EQ(dev->create_cube_texture(1, 1, 0, FMT_R8G8B8, POOL_MANAGED, &cube), OK);
    const uint8_t faces[6][3] = {{0, 0, 255},   {0, 255, 0},   {255, 0, 0},
                                 {255, 255, 0}, {0, 255, 255}, {255, 0, 255}};
    for (uint32_t f = 0; f < 6; ++f) {
        ASSERT_EQ(cube->lock_rect(CubeFace(f), 0, &lr, nullptr, 0), OK);
        std::memcpy(lr.bits, faces[f], 3);  // blue, green, red in memory
        cube->unlock_rect(CubeFace(f), 0);
    }
    struct V {
        float x, y, z, rhw;
        uint32_t c;
        float s, t, r;
    };
    dev->set_vertex_shader(FVF_XYZRHW | FVF_DIFFUSE | (1 << FVF_TEXCOUNT_SHIFT) | fvf_texcoord_size3(0));
    dev->set_texture(0, cube);
    struct {
        float s, t, r;
        uint32_t want;
    } dirs[] = {{1, 0, 0, 0xFF0000}, {-1, 0, 0, 0x00FF00}, {0, 0, -1, 0xFF00FF}};
    for (auto& d : dirs) {
        V v[4] = {{0, 0, 0.5f, 1, 0xFFFFFFFF, d.s, d.t, d.r},
                  {0, 8, 0.5f, 1, 0xFFFFFFFF, d.s, d.t, d.r},
                  {8, 0, 0.5f, 1, 0xFFFFFFFF, d.s, d.t, d.r},
                  {8, 8, 0.5f, 1, 0xFFFFFFFF, d.s, d.t, d.r}};
        dev->clear(0, nullptr, CLEAR_TARGET, 0xFF000000, 1.0f, 0);
        ASSERT_EQ(dev->draw_primitive_up(PT_TRIANGLESTRIP, 2, v, sizeof(V)), OK);
        EXPECT_EQ(rgb(read_frame()[4 * W + 4]), d.want) << d.s << " " << d.t << " " << d.r;
    }
    dev->set_texture(0, nullptr);
    cube->release();
}

// A clear of the depth alone leaves the stencil as it was, whether the
// stencil was cleared whole or in part, or drawn into, before; and clears
// the depth.
TEST_F(GlTest, DepthClearsKeepTheStencil) {
    const Rect left_half{0, 0, int32_t(W / 2), int32_t(H)};
    const struct {
        const char* what;
        std::function<void()> stencil;
        uint32_t ref;
        uint32_t left, right;  // the colours at the end, left and right
    } cases[] = {
        {"a whole stencil clear",
         [] { dev->clear(0, nullptr, CLEAR_TARGET | CLEAR_ZBUFFER | CLEAR_STENCIL, 0xFF000000, 1.0f, 3); }, 3,
         0x00FF00, 0x00FF00},
        {"a stencil clear of the left half",
         [&] {
             dev->clear(0, nullptr, CLEAR_TARGET | CLEAR_ZBUFFER | CLEAR_STENCIL, 0xFF000000, 1.0f, 0);
             dev->clear(1, &left_half, CLEAR_STENCIL, 0xFF000000, 1.0f, 5);
         },
         5, 0x00FF00, 0},
        {"a draw writing the stencil on the right half",
         [] {
             dev->clear(0, nullptr, CLEAR_TARGET | CLEAR_ZBUFFER | CLEAR_STENCIL, 0xFF000000, 1.0f, 0);
             dev->set_render_state(RS_STENCILENABLE, 1);
             dev->set_render_state(RS_STENCILFUNC, CMP_ALWAYS);
             dev->set_render_state(RS_STENCILREF, 7);
             dev->set_render_state(RS_STENCILPASS, STENCILOP_REPLACE);
             dev->set_render_state(RS_COLORWRITEENABLE, 0);
             quad(float(W / 2), 0, float(W), float(H), 0xFFFFFFFF);
             dev->set_render_state(RS_COLORWRITEENABLE, 15);
             dev->set_render_state(RS_STENCILPASS, STENCILOP_KEEP);
             dev->set_render_state(RS_STENCILENABLE, 0);
         },
         7, 0, 0x00FF00},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.stencil();
        // A quad nearer than the depth left by the first: it passes only
        // once the depth is cleared again.
        dev->set_render_state(RS_ZENABLE, 1);
        dev->set_render_state(RS_ZFUNC, CMP_LESS);
        quad(0, 0, float(W), float(H), 0xFF000000, 0.2f);
        dev->clear(0, nullptr, CLEAR_ZBUFFER, 0xFF000000, 1.0f, 0);
        dev->set_render_state(RS_STENCILENABLE, 1);
        dev->set_render_state(RS_STENCILFUNC, CMP_EQUAL);
        dev->set_render_state(RS_STENCILREF, c.ref);
        quad(0, 0, float(W), float(H), 0xFF00FF00, 0.5f);
        dev->set_render_state(RS_STENCILENABLE, 0);
        dev->set_render_state(RS_ZENABLE, 0);
        auto px = read_frame();
        EXPECT_EQ(rgb(px[10 * W + 4]), c.left);
        EXPECT_EQ(rgb(px[10 * W + W - 4]), c.right);
    }
}

// Whole depth clears may wait for the first draw that tests depth; what such
// a draw sees is the same as if each clear had been made at once.
TEST_F(GlTest, DepthClearsTakeEffectInTheirOrder) {
    const Rect left_half{0, 0, int32_t(W / 2), int32_t(H)};
    const struct {
        const char* what;
        std::function<void()> clears;
        uint32_t left, right;  // the colours of a quad at depth 0.5 after them
    } cases[] = {
        {"a whole depth clear, then a present",
         [] {
             dev->clear(0, nullptr, CLEAR_TARGET | CLEAR_ZBUFFER, 0xFF000000, 1.0f, 0);
             quad(0, 0, 4, 4, 0xFFFF0000);  // a draw that tests no depth
             ASSERT_EQ(dev->present(), OK);
             dev->clear(0, nullptr, CLEAR_TARGET, 0xFF000000, 1.0f, 0);
         },
         0x00FF00, 0x00FF00},
        {"a whole depth clear, then one of the left half",
         [&] {
             dev->clear(0, nullptr, CLEAR_ZBUFFER, 0xFF000000, 1.0f, 0);
             dev->clear(1, &left_half, CLEAR_ZBUFFER, 0xFF000000, 0.1f, 0);
         },
         0, 0x00FF00},
        {"two whole depth clears",
         [] {
             dev->clear(0, nullptr, CLEAR_ZBUFFER, 0xFF000000, 0.1f, 0);
             dev->clear(0, nullptr, CLEAR_ZBUFFER, 0xFF000000, 1.0f, 0);
         },
         0x00FF00, 0x00FF00},
        {"a whole depth clear, then a stencil clear of the left half",
         [&] {
             dev->clear(0, nullptr, CLEAR_ZBUFFER, 0xFF000000, 1.0f, 0);
             dev->clear(1, &left_half, CLEAR_STENCIL, 0xFF000000, 0.1f, 9);
         },
         0x00FF00, 0x00FF00},
        {"a clear of the left half only",
         [&] { dev->clear(1, &left_half, CLEAR_ZBUFFER, 0xFF000000, 1.0f, 0); }, 0x00FF00, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Depth 0.2 everywhere first.
        dev->clear(0, nullptr, CLEAR_TARGET | CLEAR_ZBUFFER, 0xFF000000, 1.0f, 0);
        dev->set_render_state(RS_ZENABLE, 1);
        dev->set_render_state(RS_ZFUNC, CMP_LESS);
        quad(0, 0, float(W), float(H), 0xFF000000, 0.2f);
        dev->set_render_state(RS_ZENABLE, 0);
        c.clears();
        dev->set_render_state(RS_ZENABLE, 1);
        quad(0, 0, float(W), float(H), 0xFF00FF00, 0.5f);
        dev->set_render_state(RS_ZENABLE, 0);
        auto px = read_frame();
        EXPECT_EQ(rgb(px[10 * W + 4]), c.left);
        EXPECT_EQ(rgb(px[10 * W + W - 4]), c.right);
    }
}

// Programs with the fragment settings built in draw what the one program
// reading them from uniforms draws, whichever paths the settings take.
TEST_F(GlTest, BuiltInFragmentSettingsDrawAsTheUniformProgram) {
    Texture* tex = nullptr;
    ASSERT_EQ(dev->create_texture(2, 2, 1, 0, FMT_A8R8G8B8, POOL_MANAGED, &tex), OK);
    const uint32_t texels[4] = {0xC0408020, 0x20F0A010, 0x80FFFFFF, 0x00102030};
    LockedRect lr;
    tex->lock_rect(0, &lr, nullptr, 0);
    for (int y = 0; y < 2; ++y) std::memcpy(static_cast<uint8_t*>(lr.bits) + y * lr.pitch, &texels[y * 2], 8);
    tex->unlock_rect(0);
    auto as_bits = [](float f) {
        uint32_t u;
        std::memcpy(&u, &f, 4);
        return u;
    };
    struct Case {
        const char* name;
        std::function<void()> set;
    } cases[] = {
        {"defaults", [] {}},
        {"no stage", [] { dev->set_texture_stage_state(0, TSS_COLOROP, TOP_DISABLE); }},
        {"texture factor",
         [] {
             dev->set_render_state(RS_TEXTUREFACTOR, 0x8040C020);
             dev->set_texture_stage_state(0, TSS_COLORARG2, TA_TFACTOR);
             dev->set_texture_stage_state(0, TSS_ALPHAOP, TOP_MODULATE);
             dev->set_texture_stage_state(0, TSS_ALPHAARG2, TA_TFACTOR | TA_COMPLEMENT);
         }},
        {"two stages through temp",
         [] {
             dev->set_texture_stage_state(0, TSS_RESULTARG, TA_TEMP);
             dev->set_texture_stage_state(1, TSS_COLOROP, TOP_LERP);
             dev->set_texture_stage_state(1, TSS_COLORARG0, TA_DIFFUSE | TA_ALPHAREPLICATE);
             dev->set_texture_stage_state(1, TSS_COLORARG1, TA_TEMP);
             dev->set_texture_stage_state(1, TSS_COLORARG2, TA_CURRENT);
         }},
        {"alpha test",
         [] {
             dev->set_render_state(RS_ALPHATESTENABLE, 1);
             dev->set_render_state(RS_ALPHAREF, 0x50);
             dev->set_render_state(RS_ALPHAFUNC, CMP_GREATER);
         }},
        {"specular and table fog",
         [&] {
             dev->set_render_state(RS_SPECULARENABLE, 1);
             dev->set_render_state(RS_FOGENABLE, 1);
             dev->set_render_state(RS_FOGTABLEMODE, FOG_LINEAR);
             dev->set_render_state(RS_FOGCOLOR, 0x00208040);
             dev->set_render_state(RS_FOGSTART, as_bits(0.0f));
             dev->set_render_state(RS_FOGEND, as_bits(1.0f));
         }},
        {"vertex fog", [] { dev->set_render_state(RS_FOGENABLE, 1); }},
    };
    dev->set_texture(0, tex);
    for (const Case& c : cases) {
        SetUp();  // default states
        dev->set_texture(0, tex);
        c.set();
        std::vector<uint32_t> frames[2];
        for (int built_in = 0; built_in < 2; ++built_in) {
            gl_specialize_fragments(dev, built_in == 1);
            dev->clear(0, nullptr, CLEAR_TARGET, 0xFF302010, 1.0f, 0);
            quad(2, 2, 40, 30, 0x9060A0F0, 0.25f);
            quad(20, 10, 60, 44, 0x30F04020, 0.75f);
            frames[built_in] = read_frame();
        }
        EXPECT_EQ(frames[0], frames[1]) << c.name;
    }
    gl_specialize_fragments(dev, true);
    dev->set_texture(0, nullptr);
    tex->release();
}

// A texture written once keeps its texels in GL only after its first draw;
// a lock reads them back, and one written again keeps its copy and draws
// what was written. A mip level too, and a block-compressed texture.
TEST_F(GlTest, ALoadedTextureKeepsItsTexelsInGlOnlyAndReadsThemBackOnALock) {
    const struct {
        Format format;
        uint32_t levels;
    } cases[] = {{FMT_A8R8G8B8, 2}, {FMT_DXT1, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.format);
        Texture* tex = nullptr;
        ASSERT_EQ(dev->create_texture(8, 8, c.levels, 0, c.format, POOL_MANAGED, &tex), OK);
        std::vector<std::vector<uint8_t>> written;
        for (uint32_t l = 0; l < c.levels; ++l) {
            LockedRect lr;
            ASSERT_EQ(tex->lock_rect(l, &lr, nullptr, 0), OK);
            const Image& img = tex->level_image(l);
            for (size_t i = 0; i < img.bits.size(); ++i)
                static_cast<uint8_t*>(lr.bits)[i] = uint8_t(i * 7 + l);
            // Opaque texels, so that a read of an alpha-less store gives them back alike.
            if (c.format == FMT_A8R8G8B8)
                for (size_t i = 3; i < img.bits.size(); i += 4) static_cast<uint8_t*>(lr.bits)[i] = 0xFF;
            written.emplace_back(static_cast<uint8_t*>(lr.bits),
                                 static_cast<uint8_t*>(lr.bits) + img.bits.size());
            tex->unlock_rect(l);
        }
        auto* gl = static_cast<GlTexture*>(tex);
        dev->set_texture(0, tex);
        dev->set_texture_stage_state(0, TSS_COLOROP, TOP_SELECTARG1);
        dev->set_texture_stage_state(0, TSS_COLORARG1, TA_TEXTURE);
        dev->clear(0, nullptr, CLEAR_TARGET, 0xFF000000, 1.0f, 0);
        quad(0, 0, 16, 16, 0xFFFFFFFF);
        EXPECT_TRUE(gl->texels_in_gl_only());
        for (uint32_t l = 0; l < c.levels; ++l) {
            LockedRect lr;
            ASSERT_EQ(tex->lock_rect(l, &lr, nullptr, LOCK_READONLY), OK);
            const std::vector<uint8_t> read(static_cast<uint8_t*>(lr.bits),
                                            static_cast<uint8_t*>(lr.bits) + written[l].size());
            EXPECT_EQ(read, written[l]) << "level " << l;
            tex->unlock_rect(l);
        }
        EXPECT_FALSE(gl->texels_in_gl_only());
        if (c.format == FMT_A8R8G8B8) {
            LockedRect lr;
            ASSERT_EQ(tex->lock_rect(0, &lr, nullptr, 0), OK);
            for (int y = 0; y < 8; ++y)
                for (int x = 0; x < 8; ++x)
                    reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(lr.bits) + y * lr.pitch)[x] =
                        0xFF00FF00;
            tex->unlock_rect(0);
            dev->clear(0, nullptr, CLEAR_TARGET, 0xFF000000, 1.0f, 0);
            quad(0, 0, 16, 16, 0xFFFFFFFF);
            EXPECT_FALSE(gl->texels_in_gl_only()) << "written again: the copy stays";
            EXPECT_EQ(rgb(read_frame()[4 * W + 4]), 0x00FF00u);
        }
        dev->set_texture(0, nullptr);
        tex->release();
    }
}
