// Widgets on the recording device: the global 2D layer, a small "POPUPWIN"
// image set on a cached texture, the input object fed with SDL events on
// the fake clock, one event made current per frame as the frame step does.
#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "Layer2DFixture.h"
#include "core/data/GameSet.h"
#include "platform/input/Input.h"
#include "shell/input/Mouse.h"
#include "support/SdlEvents.h"
#include "ui/Font.h"
#include "ui/PopUpWin.h"
#include "ui/TextBox.h"
#include "writers/DataWriters.h"
#include "writers/FontWriters.h"
#include "writers/ImageSetWriter.h"

namespace widgettest {

using layertest::fake_now;

// Pictures 30 x 20 in a row on a 256 x 64 texture; each is known by its
// left texel column.
inline const std::vector<writers::ImageRow> picture_rows = {
    {"OKU", "POPUPWIN", 0, 0, 29, 19, 0, 30, 20},
    {"okD", "POPUPWIN", 32, 0, 61, 19, 0, 30, 20},
    {"OKH", "POPUPWIN", 64, 0, 93, 19, 0, 30, 20},
    {"cancelU", "POPUPWIN", 96, 0, 125, 19, 0, 30, 20},
    {"cancelD", "POPUPWIN", 128, 0, 157, 19, 0, 30, 20},
    {"cancelH", "POPUPWIN", 160, 0, 189, 19, 0, 30, 20},
    {"GREY", "POPUPWIN", 192, 0, 221, 19, 0, 30, 20},
    {"top0", "POPUPWIN", 0, 32, 7, 39, 0, 8, 8},
    {"top2", "POPUPWIN", 8, 32, 15, 39, 0, 8, 8},
    {"top6", "POPUPWIN", 16, 32, 23, 39, 0, 8, 8},
    {"top8", "POPUPWIN", 24, 32, 31, 39, 0, 8, 8},
    {"panel_10", "POPUPWIN", 32, 32, 47, 47, 0, 16, 16},
    {"panel_11", "POPUPWIN", 48, 32, 63, 47, 0, 16, 16},
    {"panel_12", "POPUPWIN", 64, 32, 87, 47, 0, 24, 16},
    {"panel_13", "POPUPWIN", 88, 32, 103, 55, 0, 16, 24},
    {"panel_14", "POPUPWIN", 104, 32, 119, 55, 0, 16, 24},
    {"panel_15", "POPUPWIN", 120, 32, 143, 55, 0, 24, 24},
};

// A font whose every glyph is a full 8 x 12 cell, with no letter spacing:
// a text of n characters is 8 n pixels wide, blanks included.
constexpr int glyph_w = 8, glyph_h = 12, glyphs_per_row = 16;
inline writers::FontTexels mono_font_texels() {
    writers::FontTexels t;
    t.width = t.height = 256;
    t.texels.assign(size_t(t.width * t.height), 0);
    for (int code = 33; code <= 255; ++code) {
        const int cx = 1 + ((code - 33) % glyphs_per_row) * (glyph_w + 1);
        const int cy = 1 + ((code - 33) / glyphs_per_row) * (glyph_h + 1);
        for (int y = 0; y < glyph_h; ++y)
            for (int x = 0; x < glyph_w; ++x) t.texels[size_t(cy + y) * 256 + size_t(cx + x)] = 0xFFFF;
    }
    return t;
}

class WidgetTest : public layertest::Layer2DTest {
  protected:
    void SetUp() override {
        Layer2DTest::SetUp();
        fake_now = 100000;
        ASSERT_EQ(view_2d.init(), 1);
        dir.write("RESOURCE/INTERFAC.SET",
                  writers::make_data_set("INTERFAC", "Interface",
                                         {{"POPUPWIN", writers::make_image_table(picture_rows)}}));
        game_set.init();
        popup_win_res.load("POPUPWIN");
        ASSERT_TRUE(popup_win_res.is_loaded());
        texture = make_texture("POPUPWIN", 256, 64);
        mouse.init();
        mouse.set_position(0, 0, 50);
        mouse.flush();
        // Nothing held over from an earlier test.
        mouse.dz = mouse.previous_dz = 0;
        mouse.held_key_code = mouse.held_key_char = 0;
        mouse.held[0] = mouse.held[1] = 0;
        focused_text_box = nullptr;
        dir.write("INT6X4/TESTFONT.dds", writers::make_font_dds(mono_font_texels()));
        ASSERT_EQ(font.init("TESTFONT", glyph_w, glyph_h, glyphs_per_row, 33, 255, 1, 0, 0), 1);
    }
    void TearDown() override {
        font.deinit();
        mouse.deinit();
        focused_text_box = nullptr;
        popup_win_res.free();
        game_set.deinit();
        view_2d.deinit();
        Layer2DTest::TearDown();
    }

    // ---- Input: each call is one frame with at most one current event ----
    void frame() {
        mouse.poll();
        mouse.next_event();
    }
    void feed(const SDL_Event& e) { plat::handle_input_event(e); }
    void move_to(int x, int y) { mouse.set_position(x, y, mouse.z); }
    void left(bool down) {
        feed(sdl_events::button(SDL_BUTTON_LEFT, down));
        frame();
    }
    void right(bool down) {
        feed(sdl_events::button(SDL_BUTTON_RIGHT, down));
        frame();
    }
    void left_at(int x, int y, bool down) {
        move_to(x, y);
        left(down);
    }
    void key(SDL_Scancode code, bool down) {
        feed(sdl_events::key(code, down));
        frame();
    }
    // A press and its release in one frame: the press is current, the
    // release waits in the queue for the next frame.
    void tap(SDL_Scancode code) {
        feed(sdl_events::key(code, true));
        feed(sdl_events::key(code, false));
        frame();
    }
    void wheel(int notches) {
        mouse.previous_dz = mouse.dz;
        mouse.dz = 0;
        feed(sdl_events::wheel(notches));
        frame();
    }
    // Logical joystick button k of the first controller, held or not.
    void joystick(int k, bool down) {
        mouse.joystick_devices[0].control_map[6 + k] = int8_t(-(k % 10) - 1);
        mouse.joystick_states[0].buttons[k % 10] = down ? 1 : 0;
    }
    void advance(uint32_t ms) { fake_now += ms; }

    // ---- The 2D layer's mesh ----
    int vertex_count() { return view_2d.get_mesh()->get_vertex_count(); }
    int quad_count() { return vertex_count() / 4; }
    const Vertex2D* quad_vertex(int quad, int corner) {
        return static_cast<const Vertex2D*>(view_2d.get_mesh()->get_vertices()) + quad * 4 + corner;
    }
    // The left texel column of the picture a quad shows.
    int picture_column(int quad) { return int(std::lround(quad_vertex(quad, 0)->u * 256)); }
    // Screen x and y of a quad's top-left corner.
    int quad_x(int quad) { return int(std::lround(quad_vertex(quad, 0)->x + 320)); }
    int quad_y(int quad) { return int(std::lround(quad_vertex(quad, 0)->y + 240)); }

    test_support::ScratchFolder dir{test_support::ScratchFolder::entered};
    Texture2D* texture = nullptr;
    // 8 x 12 pixels a character.
    Font font;
};

}  // namespace widgettest
