// The loading screen's frames on the recording 2D layer. The back buffer is
// let go after the layer is made, so presenting does nothing and each
// frame's quads stay in the layer's mesh.
#include "screens/frontend/Progress.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/data/GameSet.h"
#include "engine/display/Vga.h"
#include "engine/display/VgaBuf.h"
#include "engine/mesh/Material.h"
#include "engine/mesh/Plane.h"
#include "engine/texture/Texture2D.h"
#include "engine/texture/TextureArray.h"
#include "game/GameInterface.h"
#include "platform/system/Clock.h"
#include "shell/window/DisplayMode.h"
#include "shell/window/Settings.h"
#include "support/RecordingManager.h"
#include "support/ScratchFolder.h"
#include "ui/ImageSet.h"
#include "ui/View2D.h"
#include "writers/DataWriters.h"
#include "writers/ProgressImages.h"

namespace {

uint32_t fake_now = 0;
uint32_t fake_clock() {
    return fake_now;
}

struct Quad {
    float x1, y1, x2, y2;
    const Texture* texture;
    uint32_t colour;
};

class ProgressTest : public test_support::ManagerTest {
  protected:
    void SetUp() override {
        ManagerTest::SetUp();
        plat::set_clock_source(fake_clock);
        fake_now = 100000;
        dir.write(
            "RESOURCE/INTERFAC.SET",
            writers::make_data_set("INTERFAC", "Interface",
                                   {{"PROGRESS", writers::make_image_table(writers::progress_rows())}}));
        game_set.init();
        progress_res.load("PROGRESS");
        ASSERT_TRUE(progress_res.is_loaded());
    }
    void TearDown() override {
        progress.deinit();
        progress.start(0);
        view_2d.deinit();
        for (Texture2D* t : textures) t->release();
        textures.clear();
        texture_array.deinit();
        vga.deinit();
        progress_res.free();
        game_set.deinit();
        set_display_mode(0);
        plat::set_clock_source(nullptr);
        ManagerTest::TearDown();
    }
    // The device, a layer of the mode's size and the pictures in the cache.
    void start_mode(int mode) {
        start();
        set_display_mode(mode);
        const int w = display_mode.width, h = display_mode.height;
        settings.screen_width = w;
        settings.screen_height = h;
        vga.init(device_manager.get_device());
        target_buf.create(w, h, 0, 7);
        depth_buf.create(w, h, 0, 7);
        texture_array.init();
        ASSERT_EQ(view_2d.init(), 1);
        target_buf.release();
        depth_buf.release();
        sheet = make("Progress", writers::progress_sheet_width, writers::progress_sheet_height);
        for (const std::string& n : writers::progress_picture_names()) make(n.c_str(), 16, 16);
    }
    Texture2D* make(const char* name, int w, int h) {
        Texture2D* t = texture_array.new_texture_2d();
        t->create(w, h, 1, 7);
        t->set_name(name);
        textures.push_back(t);
        return t;
    }
    const Texture* texture(const char* name) const { return texture_array.find_texture(name); }
    // The quads in screen pixels (inclusive corners).
    std::vector<Quad> quads() const {
        Plane& m = *view_2d.get_mesh();
        const auto* v = static_cast<const Vertex2D*>(m.get_vertices());
        const float hw = float(display_mode.width) / 2, hh = float(display_mode.height) / 2;
        std::vector<Quad> out;
        for (int q = 0; q * 4 < m.get_vertex_count(); ++q) {
            const Vertex2D* c = v + q * 4;
            const Material* mat = m.get_material(m.get_primitive_materials()[q * 2]);
            out.push_back({c[0].x + hw + 0.5f, c[0].y + hh + 0.5f, c[2].x + hw - 0.5f, c[2].y + hh - 0.5f,
                           mat->textures[0], c[0].colour});
        }
        return out;
    }
    // The source rectangle's left texel of a quad on the sheet.
    float sheet_x(const Quad&, int q) const {
        const auto* v = static_cast<const Vertex2D*>(view_2d.get_mesh()->get_vertices());
        return v[q * 4].u * float(writers::progress_sheet_width);
    }
    int image_x(const char* name) const { return progress_res.find(name)->x1; }

    test_support::ScratchFolder dir{test_support::ScratchFolder::entered};
    std::vector<Texture2D*> textures;
    Texture2D* sheet = nullptr;
};

TEST_F(ProgressTest, FirstStartUpFrameAt800x600) {
    start_mode(1);
    progress.init();
    progress.step("Loading one");
    const std::vector<Quad> q = quads();
    ASSERT_EQ(q.size(), 3u) << "picture, caption and the empty bar's background";
    EXPECT_EQ(q[0].texture, texture("load8x6"));
    EXPECT_EQ(q[0].x1, 0);
    EXPECT_EQ(q[0].y1, 0);
    EXPECT_EQ(q[0].x2, 799);
    EXPECT_EQ(q[0].y2, 599);
    EXPECT_EQ(q[1].texture, sheet);
    EXPECT_EQ(q[1].x1, 304);
    EXPECT_EQ(q[1].y1, 581);
    EXPECT_EQ(sheet_x(q[1], 1), image_x("lre8x6"));
    EXPECT_EQ(q[2].x1, 643);
    EXPECT_EQ(q[2].y1, 582);
    EXPECT_EQ(q[2].x2, 643 + 152 - 1);
    EXPECT_EQ(progress.done, 1);
    view_2d.reset_quads();
    EXPECT_EQ(sheet->ref_count, 1) << "no texture is held between steps";
}

TEST_F(ProgressTest, BarFillsByStepsDone) {
    start_mode(2);
    struct Case {
        int type, steps_before;
        float right;  // -1: no fill
    };
    // 815 + trunc(200 x done / full count).
    for (const Case& c : {Case{3, 199, 1013}, Case{3, 0, -1}, Case{1, 400, 1015}, Case{4, 1, 817}}) {
        SCOPED_TRACE(c.type * 1000 + c.steps_before);
        progress.init();
        progress.start(c.type);
        for (int i = 0; i < c.steps_before; ++i) progress.step("work");
        fake_now += Progress::redraw_interval_ms;
        view_2d.reset_quads();
        progress.step("work");
        const std::vector<Quad> q = quads();
        ASSERT_EQ(q.size(), c.right < 0 ? 3u : 4u);
        if (c.right >= 0) {
            EXPECT_EQ(q[3].x1, 816);
            EXPECT_EQ(q[3].y1, 744);
            EXPECT_EQ(q[3].x2, c.right);
            EXPECT_EQ(q[3].y2, 744 + 9);
        }
    }
}

TEST_F(ProgressTest, ExitFramesDimmedUntilANewStart) {
    start_mode(0);
    progress.init();
    progress.start(6);
    progress.dim_exit_picture();
    progress.step("QuitMain");
    std::vector<Quad> q = quads();
    ASSERT_EQ(q.size(), 3u) << "picture, veil and caption; no bar";
    EXPECT_EQ(q[0].texture, texture("exit6x41"));
    EXPECT_EQ(q[1].texture, nullptr);
    EXPECT_EQ(q[1].colour >> 24, 128u);
    EXPECT_EQ(q[1].x2, 639);
    EXPECT_EQ(q[2].x1, (640 - 341) / 2 - 10);
    EXPECT_EQ(q[2].y1, 465);

    progress.start(7);
    view_2d.reset_quads();
    progress.step("QuitWin");
    q = quads();
    ASSERT_EQ(q.size(), 2u) << "undimmed again";
    EXPECT_EQ(q[1].x1, (640 - 219) / 2 - 10);
    EXPECT_EQ(sheet_x(q[1], 1), image_x("leavg6x4"));
}

TEST_F(ProgressTest, IdleStepsDrawNothingAndFinishPresentsTwice) {
    start_mode(0);
    progress.init();
    progress.start(0);
    progress.step("city file");
    EXPECT_EQ(quads().size(), 0u);
    EXPECT_EQ(progress.done, 0);

    progress.start(7);
    progress.step("one");
    view_2d.reset_quads();
    // Within the redraw interval, yet finish draws both of its frames.
    progress.finish();
    EXPECT_EQ(quads().size(), 4u) << "two frames of picture and caption";
    EXPECT_EQ(progress.type, 0);
    EXPECT_STREQ(progress.get_text(), "final");
}

TEST_F(ProgressTest, StepsWithinTheRedrawIntervalCountWithoutDrawing) {
    start_mode(0);
    progress.init();
    progress.start(2);
    for (int i = 0; i < 5; ++i) progress.step("LoadGame");
    EXPECT_EQ(quads().size(), 3u) << "only the first step drew";
    EXPECT_EQ(progress.done, 5);
}

}  // namespace
