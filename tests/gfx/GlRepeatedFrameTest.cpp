// Frames that repeat the frame before: kept on the screen without drawing or
// swapping, and drawn after all whenever anything they show or read changed.
#include <SDL.h>

#include <functional>
#include <string>

#include "gfx/GlFixture.h"

using namespace gfx;
using namespace gfxtest;

namespace {

// What a frame may change against the steady one.
struct Change {
    const char* what;
    uint32_t buffer_quad = 0xFF0000FF;  // colour written to the vertex buffer
    uint32_t memory_quad = 0xFFFFFFFF;  // colour of the quad drawn from memory
    uint32_t texture = 0xFF00FF00;      // the texture's one texel
    uint32_t factor = 0;                // texture factor (read by no stage)
    bool extra_draw = false, one_draw_fewer = false;
    int cursor_x = 40;
};

class GlRepeatTest : public GlTest {
  protected:
    void SetUp() override {
        GlTest::SetUp();
        ASSERT_EQ(dev->create_vertex_buffer(8 * sizeof(ScreenVertex), USAGE_WRITEONLY | USAGE_DYNAMIC,
                                            SCREEN_FVF, POOL_DEFAULT, &vb),
                  OK);
        ASSERT_EQ(dev->create_texture(1, 1, 1, 0, FMT_A8R8G8B8, POOL_MANAGED, &tex), OK);
        Surface* cursor = nullptr;
        ASSERT_EQ(dev->create_image_surface(4, 4, FMT_A8R8G8B8, &cursor), OK);
        LockedRect lr;
        cursor->lock_rect(&lr, nullptr, 0);
        for (int i = 0; i < 16; ++i) static_cast<uint32_t*>(lr.bits)[i] = 0xFFFF00FF;
        cursor->unlock_rect();
        ASSERT_EQ(dev->set_cursor_properties(0, 0, cursor), OK);
        cursor->release();
        dev->show_cursor(1);
    }
    void TearDown() override {
        dev->set_stream_source(0, nullptr, 0);
        dev->set_texture(0, nullptr);
        dev->show_cursor(0);
        safe_release(vb);
        safe_release(tex);
    }

    // The four corners of a quad into vertices `first`..`first + 3`.
    void fill(uint32_t first, float x0, float y0, float x1, float y1, uint32_t colour) {
        uint8_t* p = nullptr;
        ASSERT_EQ(vb->lock(first * sizeof(ScreenVertex), 4 * sizeof(ScreenVertex), &p, 0), OK);
        auto* v = reinterpret_cast<ScreenVertex*>(p);
        v[0] = {x0, y0, 0.5f, 1, colour, 0, 0};
        v[1] = {x1, y0, 0.5f, 1, colour, 1, 0};
        v[2] = {x0, y1, 0.5f, 1, colour, 0, 1};
        v[3] = {x1, y1, 0.5f, 1, colour, 1, 1};
        vb->unlock();
    }
    void draw_from_buffer(uint32_t first) {
        dev->set_stream_source(0, vb, sizeof(ScreenVertex));
        ASSERT_EQ(dev->draw_primitive(PT_TRIANGLESTRIP, first, 2), OK);
    }
    // A texture written anew counts as changed, whatever it holds.
    void texel(uint32_t argb) {
        if (argb == current_texel) return;
        current_texel = argb;
        LockedRect lr;
        ASSERT_EQ(tex->lock_rect(0, &lr, nullptr, 0), OK);
        *static_cast<uint32_t*>(lr.bits) = argb;
        tex->unlock_rect(0);
    }
    static void untextured() {
        dev->set_texture(0, nullptr);
        dev->set_texture_stage_state(0, TSS_COLOROP, TOP_SELECTARG1);
        dev->set_texture_stage_state(0, TSS_COLORARG1, TA_DIFFUSE);
    }
    void textured() {
        dev->set_texture(0, tex);
        dev->set_texture_stage_state(0, TSS_COLOROP, TOP_SELECTARG1);
        dev->set_texture_stage_state(0, TSS_COLORARG1, TA_TEXTURE);
    }
    static void whole_clear() { dev->clear(0, nullptr, CLEAR_TARGET | CLEAR_ZBUFFER, 0xFF000000, 1.0f, 0); }

    // The game's idle frame in small: a whole clear, a quad from a vertex
    // buffer rewritten every frame (4, 4)-(12, 12), a textured one from
    // memory (20, 4)-(28, 12), and the cursor over (40, 40).
    void frame(const Change& c) {
        fill(0, 4, 4, 12, 12, c.buffer_quad);
        texel(c.texture);
        dev->set_cursor_position(c.cursor_x, 40, 0);
        dev->set_render_state(RS_TEXTUREFACTOR, c.factor);
        whole_clear();
        untextured();
        draw_from_buffer(0);
        if (!c.one_draw_fewer) {
            textured();
            quad(20, 4, 28, 12, c.memory_quad);
        }
        if (c.extra_draw) {
            untextured();
            quad(40, 20, 44, 24, 0xFFFF0000);
        }
    }
    void present() { ASSERT_EQ(dev->present(), OK); }

    static uint64_t swaps() { return gl_present_counts(dev).swaps; }
    static uint64_t presents() { return gl_present_counts(dev).presents; }
    // Off screen the shown frame reads back without asking for it first.
    static bool front_readable() { return !gl_draws_into_window(dev); }

    // Frames alike until one is kept (the fourth at the latest: the first
    // starts from other states).
    void settle_on(const Change& c) {
        for (int i = 0; i < 4; ++i) {
            const uint64_t before = swaps();
            frame(c);
            present();
            if (swaps() == before) return;
        }
        FAIL() << "no frame kept";
    }

    VertexBuffer* vb = nullptr;
    Texture* tex = nullptr;
    uint32_t current_texel = 0;
};

TEST_F(GlRepeatTest, ARepeatedFrameIsKeptOnTheScreenAndStillCountsAsAPresent) {
    const Change steady{"steady"};
    const uint64_t p0 = presents(), s0 = swaps();
    for (int i = 0; i < 6; ++i) {
        frame(steady);
        present();
    }
    EXPECT_EQ(presents() - p0, 6u);
    EXPECT_EQ(swaps() - s0, 3u) << "the first three frames are drawn (the first starts from other states)";
    if (front_readable()) {
        EXPECT_EQ(front_pixel(8, 8), 0x0000FFu);
        EXPECT_EQ(front_pixel(24, 8), 0x00FF00u);
        EXPECT_EQ(front_pixel(40, 40), 0u) << "the front buffer holds no cursor";
    }
    // A screen dump asks for the shown frame: that present draws it again.
    dev->keep_front_buffer(true);
    frame(steady);
    present();
    dev->keep_front_buffer(false);
    EXPECT_EQ(swaps() - s0, 4u);
    EXPECT_EQ(front_pixel(8, 8), 0x0000FFu);
    EXPECT_EQ(front_pixel(24, 8), 0x00FF00u);
    EXPECT_EQ(front_pixel(0, 0), 0u);
}

// After a kept frame, any change of what is drawn, of the bytes a draw reads
// or of the cursor is drawn and swapped; the picture is the changed one.
TEST_F(GlRepeatTest, AnyChangeAfterKeptFramesIsDrawn) {
    const Change cases[] = {
        {"vertex buffer bytes", 0xFFFFFF00},
        {"memory vertex colour", 0xFF0000FF, 0xFF00FFFF},
        {"texel", 0xFF0000FF, 0xFFFFFFFF, 0xFFFF0000},
        {"a render state", 0xFF0000FF, 0xFFFFFFFF, 0xFF00FF00, 0x12345678},
        {"one draw more", 0xFF0000FF, 0xFFFFFFFF, 0xFF00FF00, 0, true},
        {"one draw fewer", 0xFF0000FF, 0xFFFFFFFF, 0xFF00FF00, 0, false, true},
        {"the cursor", 0xFF0000FF, 0xFFFFFFFF, 0xFF00FF00, 0, false, false, 41},
    };
    for (const Change& c : cases) {
        SCOPED_TRACE(c.what);
        settle_on(Change{"steady"});
        const uint64_t before = swaps();
        frame(c);
        present();
        EXPECT_EQ(swaps(), before + 1);
        if (front_readable()) {
            EXPECT_EQ(front_pixel(8, 8), c.buffer_quad & 0xFFFFFF);
            EXPECT_EQ(front_pixel(24, 8), c.one_draw_fewer ? 0u : c.texture & 0xFFFFFF);
            EXPECT_EQ(front_pixel(42, 22), c.extra_draw ? 0xFF0000u : 0u);
        }
        // Back to the steady frame: drawn again, then kept again.
        frame(Change{"steady"});
        present();
        EXPECT_EQ(swaps(), before + 2);
    }
}

// Waiting draws see what they would have seen when they were made: a range
// rewritten or a buffer freed after a draw leaves that draw as it was. Read
// from the back buffer before each present (a read draws what waits).
TEST_F(GlRepeatTest, WaitingDrawsReadWhatTheyReadWhenMade) {
    const struct {
        const char* what;
        std::function<void()> draw;
    } cases[] = {
        {"a range rewritten after its draw",
         [&] {
             fill(0, 4, 4, 12, 12, 0xFF0000FF);
             draw_from_buffer(0);
             fill(0, 20, 4, 28, 12, 0xFF00FF00);
             draw_from_buffer(0);
         }},
        {"a buffer freed after its draw",
         [&] {
             VertexBuffer* own = nullptr;
             ASSERT_EQ(dev->create_vertex_buffer(4 * sizeof(ScreenVertex), USAGE_WRITEONLY, SCREEN_FVF,
                                                 POOL_DEFAULT, &own),
                       OK);
             std::swap(own, vb);
             fill(0, 4, 4, 12, 12, 0xFF0000FF);
             draw_from_buffer(0);
             std::swap(own, vb);
             dev->set_stream_source(0, nullptr, 0);
             own->release();
             quad(20, 4, 28, 12, 0xFF00FF00);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        for (int i = 0; i < 4; ++i) {
            SCOPED_TRACE(i);
            whole_clear();
            untextured();
            c.draw();
            auto px = read_frame();
            EXPECT_EQ(rgb(px[8 * W + 8]), 0x0000FFu);
            EXPECT_EQ(rgb(px[8 * W + 24]), 0x00FF00u);
            EXPECT_EQ(rgb(px[30 * W + 30]), 0u);
            present();
        }
    }
}

// Frames whose picture depends on what an earlier frame left are drawn
// every time, however often they repeat.
TEST_F(GlRepeatTest, FramesNotStartingFromAWholeClearAreAlwaysDrawn) {
    const Rect part{0, 0, 32, 48};
    const struct {
        const char* what;
        std::function<void()> draw;
    } cases[] = {
        {"a clear of part of the frame",
         [&] {
             dev->clear(1, &part, CLEAR_TARGET | CLEAR_ZBUFFER, 0xFF000000, 1.0f, 0);
             quad(4, 4, 8, 8, 0xFF00FF00);
         }},
        {"a clear of the colours only",
         [&] {
             dev->clear(0, nullptr, CLEAR_TARGET, 0xFF000000, 1.0f, 0);
             quad(4, 4, 8, 8, 0xFF00FF00);
         }},
        {"a draw before the clear",
         [&] {
             quad(4, 4, 8, 8, 0xFF00FF00);
             whole_clear();
         }},
        {"a stencil test on the stencil of the frame before",
         [&] {
             whole_clear();
             dev->set_render_state(RS_STENCILENABLE, 1);
             quad(4, 4, 8, 8, 0xFF00FF00);
             dev->set_render_state(RS_STENCILENABLE, 0);
         }},
        {"a write through the back buffer",
         [&] {
             whole_clear();
             Surface* bb = nullptr;
             ASSERT_EQ(dev->get_back_buffer(0, &bb), OK);
             LockedRect lr;
             ASSERT_EQ(bb->lock_rect(&lr, nullptr, 0), OK);
             static_cast<uint32_t*>(lr.bits)[0] = 0xFFABCDEF;
             bb->unlock_rect();
             bb->release();
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const uint64_t before = swaps();
        for (int i = 0; i < 4; ++i) {
            c.draw();
            present();
        }
        EXPECT_EQ(swaps(), before + 4);
    }
    // With the stencil cleared in the frame, the stencil test repeats too.
    const uint64_t before = swaps();
    for (int i = 0; i < 4; ++i) {
        dev->clear(0, nullptr, CLEAR_TARGET | CLEAR_ZBUFFER | CLEAR_STENCIL, 0xFF000000, 1.0f, 0);
        dev->set_render_state(RS_STENCILENABLE, 1);
        quad(4, 4, 8, 8, 0xFF00FF00);
        dev->set_render_state(RS_STENCILENABLE, 0);
        present();
    }
    EXPECT_LT(swaps() - before, 4u) << "kept once it repeats";
}

// The window shown anew (exposed, restored, resized) lost what it showed:
// the next present draws the frame even when it repeats.
TEST_F(GlRepeatTest, AWindowShownAnewGetsTheFrameAgain) {
    const uint32_t events[] = {SDL_WINDOWEVENT_EXPOSED, SDL_WINDOWEVENT_RESTORED, SDL_WINDOWEVENT_SIZE_CHANGED};
    const Change steady{"steady"};
    for (uint32_t event : events) {
        SCOPED_TRACE(event);
        settle_on(steady);
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = uint8_t(event);
        e.window.windowID = SDL_GetWindowID(window);
        SDL_PushEvent(&e);
        SDL_FlushEvent(SDL_WINDOWEVENT);
        const uint64_t before = swaps();
        frame(steady);
        present();
        EXPECT_EQ(swaps(), before + 1);
        frame(steady);
        present();
        EXPECT_EQ(swaps(), before + 1) << "and is kept again after";
    }
}

// A mesh that stays in its buffers is read once and then known by its
// range; a rewrite of the vertices it reads, or of its indices (here the
// same shape moved to other vertices), is still seen and drawn.
TEST_F(GlRepeatTest, AStaticMeshRewrittenAfterKeptFramesIsDrawn) {
    VertexBuffer* mesh = nullptr;
    IndexBuffer* ib = nullptr;
    ASSERT_EQ(
        dev->create_vertex_buffer(8 * sizeof(ScreenVertex), USAGE_WRITEONLY, SCREEN_FVF, POOL_MANAGED, &mesh),
        OK);
    ASSERT_EQ(dev->create_index_buffer(6 * sizeof(uint16_t), USAGE_WRITEONLY, FMT_INDEX16, POOL_MANAGED, &ib),
              OK);
    std::swap(mesh, vb);
    fill(0, 4, 4, 12, 12, 0xFF0000FF);
    fill(4, 20, 4, 28, 12, 0xFF00FF00);
    std::swap(mesh, vb);
    auto set_indices = [&](uint16_t first) {
        uint8_t* p = nullptr;
        ASSERT_EQ(ib->lock(0, 0, &p, 0), OK);
        const uint16_t quad[6] = {0, 1, 2, 2, 1, 3};
        for (int i = 0; i < 6; ++i) reinterpret_cast<uint16_t*>(p)[i] = uint16_t(first + quad[i]);
        ib->unlock();
    };
    set_indices(0);
    auto draw_mesh = [&] {
        whole_clear();
        untextured();
        dev->set_stream_source(0, mesh, sizeof(ScreenVertex));
        dev->set_indices(ib, 0);
        ASSERT_EQ(dev->draw_indexed_primitive(PT_TRIANGLELIST, 0, 8, 0, 2), OK);
    };
    auto settle = [&] {
        for (int i = 0; i < 4; ++i) {
            const uint64_t before = swaps();
            draw_mesh();
            present();
            if (swaps() == before) return;
        }
        FAIL() << "no frame kept";
    };
    const struct {
        const char* what;
        std::function<void()> rewrite;
        uint32_t at_8, at_24;  // the colours expected at (8, 8) and (24, 8)
    } cases[] = {
        {"its vertices",
         [&] {
             std::swap(mesh, vb);
             fill(0, 4, 4, 12, 12, 0xFFFFFF00);
             std::swap(mesh, vb);
         },
         0xFFFF00, 0},
        {"its indices", [&] { set_indices(4); }, 0, 0x00FF00},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        settle();
        c.rewrite();
        const uint64_t before = swaps();
        draw_mesh();
        present();
        EXPECT_EQ(swaps(), before + 1);
        if (front_readable()) {
            EXPECT_EQ(front_pixel(8, 8), c.at_8);
            EXPECT_EQ(front_pixel(24, 8), c.at_24);
        }
    }
    dev->set_indices(nullptr, 0);
    dev->set_stream_source(0, nullptr, 0);
    mesh->release();
    ib->release();
}

}  // namespace
