// A screen of widgets on the real GL device, on a copy of the sample data:
// a test panel draws a text in the kit's "font_verdana_10", a picture of the
// kit's "POPUPWIN" set and an OK button through the 2D layer; SDL events
// pushed through the window pump press and release the button; the pixels
// read back show each glyph's ink and each picture. The global pop-up
// window, opened with a message, closes on Enter.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/display/Vga.h"
#include "engine/display/VgaBuf.h"
#include "engine/texture/Texture2D.h"
#include "platform/window/Window.h"
#include "shell/input/Mouse.h"
#include "support/SdlEvents.h"
#include "ui/Button.h"
#include "ui/Font.h"
#include "ui/KitGl2DFixture.h"
#include "ui/Panel.h"
#include "ui/PopUpWin.h"
#include "ui/View2D.h"

namespace {

// The kit's flat colours of the pictures used here (0xRRGGBB).
constexpr uint32_t ok_up = 0x30A030, ok_down = 0x106010, frame_centre = 0xF4ECD8;
constexpr int button_x = 300, button_y = 200, picture_x = 100, picture_y = 80, text_x = 40, text_y = 400;
constexpr const char* text = "Zelmora";

class TestScreen : public Panel {
  public:
    // Screens take their textures from the cache while they are open.
    int init() override {
        texture = acquire_popup_texture();
        return ok.create(button_x, button_y, &popup_win_res, "OKU", "okD", "OKH", nullptr, 1, 0, 0, 1, 1, 0,
                         0, 0);
    }
    int deinit() override {
        if (texture) texture_array.release_texture(texture);
        texture = nullptr;
        return ok.deinit();
    }
    int on_detect(uint8_t) override {
        result = ok.detect(13, 0, -1, 0, 0, 0);
        return result != 0;
    }
    int on_draw(uint8_t layer) override {
        const Color white = Color().set(255, 255, 255, 255);
        if (layer & 1) view_2d.draw_image(picture_x, picture_y, "top4", &popup_win_res, white);
        if (layer & 4) font_verdana.draw_text(text_x, text_y, text, white, -1, 0, 1, 2, 0, 1.0f, 1.0f);
        ok.draw(layer);
        return 1;
    }
    Button ok;
    Texture* texture = nullptr;
    int result = 0;
};

class WidgetGlTest : public enginegl::KitGl2DTest {
  protected:
    void SetUp() override {
        KitGl2DTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        popup_win_res.load("POPUPWIN");
        ASSERT_TRUE(popup_win_res.is_loaded());
        ASSERT_NO_FATAL_FAILURE(load_verdana());
        start_mouse();
        pump();
        mouse.flush();
        ASSERT_EQ(screen.open(0, 0, 800, 600, 0, 1, 1), 1);
    }
    void TearDown() override {
        if (IsSkipped()) return;
        screen.close();
        rt_popup_window.deinit();
        popup_win_res.free();
        KitGl2DTest::TearDown();
    }
    static void pump() {
        plat::Message m;
        while (plat::peek_message(m)) {
        }
    }
    // Pushes the events through SDL's queue and the window pump, then runs
    // one frame step: the next event becomes current.
    static void push(std::vector<SDL_Event> events) {
        for (SDL_Event& e : events) ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
        pump();
        mouse.poll();
        mouse.next_event();
    }
    // One drawn frame of the screen (and the pop-up window over it).
    std::vector<uint32_t> draw_frame() {
        clear_frame();
        draw_2d([this](uint8_t layer) {
            screen.draw(layer);
            rt_popup_window.draw(layer);
        });
        return frame();
    }
    // Compares each glyph's quad with the ink of its texels (16-bit A4R4G4B4,
    // white ink): white text on black shows the texel's alpha in every channel.
    static int glyph_mismatches(const std::vector<uint32_t>& px) {
        gfx::Texture* t = static_cast<Texture2D*>(font_verdana.texture)->texture;
        gfx::LockedRect lr;
        EXPECT_EQ(t->lock_rect(0, &lr, nullptr, gfx::LOCK_READONLY), gfx::OK);
        int bad = 0, lit = 0, x = text_x;
        for (const char* c = text; *c; ++c) {
            const FontGlyph* g = font_verdana.find_glyph(uint8_t(*c));
            EXPECT_NE(g, nullptr) << *c;
            if (!g) break;
            for (int j = 0; j < g->height; ++j)
                for (int i = 0; i < g->width; ++i) {
                    const uint8_t* texel =
                        static_cast<uint8_t*>(lr.bits) + (g->y1 + j) * lr.pitch + (g->x1 + i) * 2;
                    const int alpha = (texel[1] >> 4) * 17;
                    const uint32_t p = at(px, x + i, text_y + g->top + j);
                    lit += p != 0;
                    const int got[3] = {int(p >> 16), int(p >> 8 & 0xFF), int(p & 0xFF)};
                    for (int v : got)
                        if (std::abs(v - alpha) > 2) {
                            if (bad < 5)
                                ADD_FAILURE() << *c << " at " << i << "," << j << std::hex << " got " << p;
                            ++bad;
                            break;
                        }
                }
            x += g->width + font_verdana.letter_spacing;
        }
        t->unlock_rect(0);
        EXPECT_GT(lit, 20) << "the text has ink";
        return bad;
    }

    TestScreen screen;
};

TEST_F(WidgetGlTest, AButtonPressedAndReleasedThroughTheWindowPump) {
    std::vector<uint32_t> px = draw_frame();
    EXPECT_EQ(at(px, picture_x + 8, picture_y + 8), frame_centre) << "the picture's texels";
    EXPECT_EQ(at(px, picture_x + 16, picture_y + 8), 0u) << "and nothing beside its 16 pixels";
    EXPECT_EQ(at(px, button_x + 14, button_y + 14), ok_up);
    EXPECT_EQ(at(px, button_x, button_y), (ok_up >> 1) & 0x7F7F7Fu) << "the picture's border";
    EXPECT_EQ(glyph_mismatches(px), 0);

    mouse.set_position(button_x + 10, button_y + 10, 50);
    push({sdl_events::button(SDL_BUTTON_LEFT, true)});
    EXPECT_EQ(screen.detect(0), 1) << "the panel takes the press inside it";
    EXPECT_EQ(screen.result, 0) << "a press-and-release button reports on the release";
    px = draw_frame();
    EXPECT_EQ(at(px, button_x + 14, button_y + 14), ok_down);

    push({sdl_events::button(SDL_BUTTON_LEFT, false)});
    screen.detect(0);
    EXPECT_EQ(screen.result, 1);
    mouse.set_position(0, 0, 50);
    px = draw_frame();
    EXPECT_EQ(at(px, button_x + 14, button_y + 14), ok_up);
}

TEST_F(WidgetGlTest, TheGlobalPopUpWindowClosesOnEnter) {
    rt_popup_window.init(200, 150, 300, 150, 0, &font_verdana, 1, 200);
    rt_popup_window.set_message("The restaurant opens.");
    rt_popup_window.open();
    std::vector<uint32_t> px = draw_frame();
    EXPECT_EQ(at(px, 200 + 100, 150 + 40), frame_centre) << "the frame's middle";
    const Button& ok = rt_popup_window.get_ok_button();
    EXPECT_EQ(at(px, ok.x1 + 14, ok.y1 + 14), ok_up);

    push({sdl_events::key(SDL_SCANCODE_RETURN, true)});
    EXPECT_EQ(rt_popup_window.detect(), PopUpWin::enter);
    px = draw_frame();
    EXPECT_EQ(at(px, ok.x1 + 14, ok.y1 + 14), ok_down) << "OK goes down with the key";
    push({sdl_events::key(SDL_SCANCODE_RETURN, false)});
    EXPECT_EQ(rt_popup_window.detect(), PopUpWin::ok_clicked);
    EXPECT_FALSE(rt_popup_window.is_open());
    px = draw_frame();
    EXPECT_EQ(at(px, 200 + 100, 150 + 40), 0u);
}

}  // namespace
