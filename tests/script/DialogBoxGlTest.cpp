// The dialogue box on the real GL device over a copy of the sample data: a
// dialogue with a speaker and two answers drawn through the 2D layer in the
// kit's "DLGSYS" pictures and "font_verdana_10"; the frame's corners, the
// cyan name and the first row of the first glyph read back as expected.
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/display/Vga.h"
#include "engine/display/VgaBuf.h"
#include "engine/texture/Texture2D.h"
#include "script/DialogSystem.h"
#include "script/ScriptHooks.h"
#include "shell/window/Settings.h"
#include "support/FakeClock.h"
#include "ui/Font.h"
#include "ui/KitGl2DFixture.h"
#include "ui/View2D.h"

namespace {

// The kit's flat colours (0xRRGGBB): the frame's border pieces and the
// text area.
constexpr uint32_t frame_piece = 0x6E8CB4, text_area = 0xFFFFF0;

class NamingHooks : public ScriptHooks {
  public:
    void execute(ScriptFunctionCall&, uint8_t, void*) override {}
    bool is_done(ScriptFunctionCall&, void*) override { return true; }
    int32_t find_unit_kind(const char*) override { return 0; }
    int32_t find_item(const char*) override { return 0; }
    std::string get_unit_name(int32_t) override { return "Ann"; }
};

class DialogBoxGlTest : public enginegl::KitGl2DTest {
  protected:
    void SetUp() override {
        KitGl2DTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        dialog_system_res.load("DLGSYS");
        ASSERT_TRUE(dialog_system_res.is_loaded());
        ASSERT_NO_FATAL_FAILURE(load_verdana());
        start_mouse();
        set_script_hooks(&hooks);
        dialog_system.font = &font_verdana;
        dialog_system.init();
    }
    void TearDown() override {
        if (IsSkipped()) return;
        dialog_system.deinit();
        dialog_system.font = nullptr;
        set_script_hooks(nullptr);
        dialog_system_res.free();
        KitGl2DTest::TearDown();
    }
    std::vector<uint32_t> draw_frame() {
        clear_frame();
        draw_2d([](uint8_t pass) { dialog_system.draw(pass); });
        return frame();
    }

    test_support::FakeClock clock{100000};
    NamingHooks hooks;
};

TEST_F(DialogBoxGlTest, SpeakerQuestionAndAnswers) {
    const int d = dialog_system.add_dialog(1, "Would you like the menu?");
    dialog_system.add_choice(d, "Yes, please.");
    dialog_system.add_choice(d, "Not yet.");
    draw_frame();
    const std::vector<uint32_t> px = draw_frame();
    const int x = dialog_system.get_x(), y = dialog_system.get_y();
    const int right = x + dialog_system.get_width() - 1, bottom = y + dialog_system.get_height() - 1;
    for (auto [cx, cy] :
         {std::pair{x, y}, std::pair{right, y}, std::pair{x, bottom}, std::pair{right, bottom}})
        EXPECT_EQ(at(px, cx, cy), frame_piece) << cx << "," << cy;
    EXPECT_EQ(at(px, x - 1, y), 0u) << "nothing left of the box";
    EXPECT_EQ(at(px, x + 20, y + 40), text_area);

    // The name "Ann:" in cyan over the top edge, from (x + 15, y + 6).
    int cyan = 0;
    for (int j = y + 6; j < y + 6 + font_verdana.line_height; ++j)
        for (int i = x + 15; i < x + 15 + 40; ++i) cyan += at(px, i, j) == 0x00FFFF;
    EXPECT_GT(cyan, 10);

    // The first glyph of the question, black on the text area: each texel of
    // its first inked row darkens the pixel by its alpha.
    const FontGlyph* g = font_verdana.find_glyph('W');
    ASSERT_NE(g, nullptr);
    gfx::Texture* t = static_cast<Texture2D*>(font_verdana.texture)->texture;
    gfx::LockedRect lr;
    ASSERT_EQ(t->lock_rect(0, &lr, nullptr, gfx::LOCK_READONLY), gfx::OK);
    int row = -1, inked = 0, bad = 0;
    for (int j = 0; j < g->height && row < 0; ++j)
        for (int i = 0; i < g->width; ++i) {
            const uint8_t* texel = static_cast<uint8_t*>(lr.bits) + (g->y1 + j) * lr.pitch + (g->x1 + i) * 2;
            if (texel[1] >> 4) row = j;
        }
    ASSERT_GE(row, 0);
    for (int i = 0; i < g->width; ++i) {
        const uint8_t* texel = static_cast<uint8_t*>(lr.bits) + (g->y1 + row) * lr.pitch + (g->x1 + i) * 2;
        const int alpha = (texel[1] >> 4) * 17;
        const uint32_t p = at(px, x + 15 + i, y + 30 + g->top + row);
        const int expected = 0xF0 * (255 - alpha) / 255;  // the blue channel of the text area
        inked += alpha > 0;
        if (std::abs(int(p & 0xFF) - expected) > 3) ++bad;
    }
    t->unlock_rect(0);
    EXPECT_GT(inked, 0);
    EXPECT_EQ(bad, 0);
}

}  // namespace
