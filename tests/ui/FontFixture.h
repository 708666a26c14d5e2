// Fonts on the recording device: the global 2D layer over a 640 x 480 back
// buffer, the texture cache over a scratch folder, and a small font texture
// written there. Helpers read the drawn glyph quads back from the layer.
#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/display/Vga.h"
#include "engine/display/VgaBuf.h"
#include "engine/mesh/Plane.h"
#include "engine/texture/TextureArray.h"
#include "platform/system/Clock.h"
#include "shell/input/Mouse.h"
#include "shell/window/DisplayMode.h"
#include "shell/window/Settings.h"
#include "support/RecordingManager.h"
#include "support/ScratchFolder.h"
#include "ui/Font.h"
#include "ui/Help.h"
#include "ui/View2D.h"
#include "writers/FontWriters.h"

namespace fonttest {

// The fixture font: cells of 6 x 8 texels, 16 a row, gap 1, codes 33 to 90
// ('!' to 'Z'). The ink of a code is (1 + code % 4) texels wide from the
// cell's left + 1 and rows 1 to 6, except '.' (rows 5 and 6 only) and '#'
// (an empty cell). The texture is 128 x 64, 16 bits a texel.
constexpr int cell_w = 6, cell_h = 8, per_row = 16, gap = 1, first = 33, last = 90;
constexpr int tex_w = 128, tex_h = 64;

inline int ink_width(int code) {
    return 1 + code % 4;
}
inline int ink_top(int code) {
    return code == '.' ? 5 : 1;
}
inline int cell_x(int code) {
    return gap + ((code - first) % per_row) * (cell_w + gap);
}
inline int cell_y(int code) {
    return gap + ((code - first) / per_row) * (cell_h + gap);
}

inline writers::FontTexels fixture_texels(uint16_t ink = 0xFFFF) {
    writers::FontTexels t;
    t.width = tex_w;
    t.height = tex_h;
    t.texels.assign(size_t(tex_w * tex_h), 0);
    for (int code = first; code <= last; ++code) {
        if (code == '#') continue;
        for (int y = ink_top(code); y <= 6; ++y)
            for (int x = 1; x <= ink_width(code); ++x)
                t.texels[size_t(cell_y(code) + y) * tex_w + size_t(cell_x(code) + x)] = ink;
    }
    return t;
}

inline uint32_t fake_now = 0;
inline uint32_t fake_clock() {
    return fake_now;
}

// One drawn quad: its pixel rectangle, the texel rectangle it shows, its colour.
struct Quad {
    int x1, y1, x2, y2;
    int u1, v1;
    Color colour;
};

class FontTest : public test_support::ManagerTest {
  protected:
    void SetUp() override {
        ManagerTest::SetUp();
        start();
        vga.init(device_manager.get_device());
        target_buf.create(640, 480, 0, 7);
        depth_buf.create(640, 480, 0, 7);
        set_display_mode(0);
        settings.screen_width = 640;
        settings.screen_height = 480;
        texture_array.init();
        ASSERT_EQ(view_2d.init(), 1);
        plat::set_clock_source(fake_clock);
        dir.write("INT6X4/testfont.dds", writers::make_font_dds(fixture_texels()));
    }
    void TearDown() override {
        font.deinit();
        help.free();
        plat::set_clock_source(nullptr);
        view_2d.deinit();
        texture_array.deinit();
        target_buf.release();
        depth_buf.release();
        vga.deinit();
        set_display_mode(0);
        ManagerTest::TearDown();
    }
    void load(int reduction = 0, const char* name = "testfont") {
        ASSERT_EQ(font.init(name, cell_w, cell_h, per_row, first, last, gap, 1, reduction), 1);
    }
    // The quads drawn since the last call, in drawing order.
    std::vector<Quad> quads() {
        std::vector<Quad> out;
        Plane* mesh = view_2d.get_mesh();
        const auto* v = static_cast<const Vertex2D*>(mesh->get_vertices());
        for (int i = 0; i + 3 < mesh->get_vertex_count(); i += 4) {
            Quad q;
            q.x1 = int(std::lround(v[i].x + 320 + 0.5f));
            q.y1 = int(std::lround(v[i].y + 240 + 0.5f));
            q.x2 = int(std::lround(v[i + 2].x + 320 - 0.5f));
            q.y2 = int(std::lround(v[i + 2].y + 240 - 0.5f));
            q.u1 = int(std::lround(v[i].u * tex_w));
            q.v1 = int(std::lround(v[i].v * tex_h));
            const uint32_t c = v[i].colour;
            q.colour = Color().set(uint8_t(c >> 16), uint8_t(c >> 8), uint8_t(c), uint8_t(c >> 24));
            out.push_back(q);
        }
        view_2d.reset_quads();
        return out;
    }
    // The code a quad shows, from its texel corner.
    static int code_of(const Quad& q) {
        for (int code = first; code <= last; ++code)
            if (q.u1 == cell_x(code) + 1 && (q.v1 == cell_y(code) + ink_top(code))) return code;
        return -1;
    }
    static std::string codes_of(const std::vector<Quad>& qs) {
        std::string s;
        for (const Quad& q : qs) s += char(code_of(q));
        return s;
    }
    void point_mouse(int x, int y) {
        mouse.x = x;
        mouse.y = y;
    }

    test_support::ScratchFolder dir{test_support::ScratchFolder::entered};
    Font font;
};

}  // namespace fonttest
