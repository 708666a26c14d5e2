// The customer dialogue screen on the real GL device over a copy of the
// sample data: both boxes drawn through the 2D layer in the kit's
// "CUST4DLG" pictures and "font_verdana_10", their face views rendered
// between the passes (clearing only depth, so the frames under them stay),
// and the first inked row of each text's first glyph read back.
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/display/Vga.h"
#include "engine/display/VgaBuf.h"
#include "engine/texture/Texture2D.h"
#include "game/GameInterface.h"
#include "screens/staff/Staff.h"
#include "support/FakeClock.h"
#include "system/Sys.h"
#include "ui/Font.h"
#include "ui/KitGl2DFixture.h"
#include "ui/View2D.h"
#include "view/city/CityView.h"

namespace {

using enginegl::height;
using enginegl::width;

// The kit's flat colours (0xRRGGBB): the frame's edge pieces, the text area.
constexpr uint32_t edge = 0x6E4A2A, text_area = 0xF4ECD8;

class Cust4DlgGlTest : public enginegl::KitGl2DTest {
  protected:
    void SetUp() override {
        KitGl2DTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        use_window_mode();
        customer_dialog_res.load("CUST4DLG");
        ASSERT_TRUE(customer_dialog_res.is_loaded());
        ASSERT_NO_FATAL_FAILURE(load_verdana());
        start_mouse();
        city_view.firm_under_selection = nullptr;
        box.font = &font_verdana;
        ASSERT_EQ(box.open(0, 0, int16_t(width), int16_t(height), 0, 1, 0), 1);
        box.show();
        sys.frame_ms = 20;
    }
    void TearDown() override {
        if (IsSkipped()) return;
        box.close();
        customer_dialog_res.free();
        KitGl2DTest::TearDown();
    }
    // Pass 1, the face views, passes 2 and 4, as the city view draws them.
    std::vector<uint32_t> draw_frame() {
        clear_frame();
        box.draw(1);
        view_2d.render();
        box.render_view();
        for (uint8_t layer : {2, 4}) box.draw(layer);
        view_2d.render();
        return frame();
    }
    // Every texel of the glyph's first inked row darkens the text area by
    // its alpha at (x, y) + the glyph's top; the count of pixels that do not.
    int off_pixels_of_first_row(const std::vector<uint32_t>& px, char c, int x, int y, int* inked) {
        const FontGlyph* g = font_verdana.find_glyph(uint8_t(c));
        if (!g) return -1;
        gfx::Texture* t = static_cast<Texture2D*>(font_verdana.texture)->texture;
        gfx::LockedRect lr;
        if (t->lock_rect(0, &lr, nullptr, gfx::LOCK_READONLY) != gfx::OK) return -1;
        auto texel = [&](int i, int j) {
            return static_cast<uint8_t*>(lr.bits) + (g->y1 + j) * lr.pitch + (g->x1 + i) * 2;
        };
        int row = -1;
        for (int j = 0; j < g->height && row < 0; ++j)
            for (int i = 0; i < g->width; ++i)
                if (texel(i, j)[1] >> 4) row = j;
        int bad = 0;
        *inked = 0;
        for (int i = 0; row >= 0 && i < g->width; ++i) {
            const int alpha = (texel(i, row)[1] >> 4) * 17;
            const uint32_t p = at(px, x + i, y + g->top + row);
            const int expected = 0xD8 * (255 - alpha) / 255;  // the blue channel of the text area
            *inked += alpha > 0;
            if (std::abs(int(p & 0xFF) - expected) > 3) ++bad;
        }
        t->unlock_rect(0);
        return row < 0 ? -1 : bad;
    }

    test_support::FakeClock clock{100000};
    Cust4Dlg box{"gl box"};
};

TEST_F(Cust4DlgGlTest, BothBoxesTheirViewsAndTheFirstGlyphRowOfEachText) {
    box.add_text(0, 0, "Will you keep me a table?");
    box.add_text(1, 0, "We shall be ready for you.");
    for (int f = 0; f < 200; ++f) draw_frame();
    ASSERT_TRUE(box.get_record(0)->done);
    ASSERT_TRUE(box.get_record(1)->done);
    const std::vector<uint32_t> px = draw_frame();
    for (int side : {0, 1}) {
        const Cust4Dlg::Box& b = box.get_box(side);
        SCOPED_TRACE(side);
        EXPECT_EQ(at(px, b.x, b.y), edge);
        EXPECT_EQ(at(px, b.right(), b.y + 40), edge);
        EXPECT_EQ(at(px, b.x + 200, b.y + 40), text_area);
        // The face view cleared only depth: the frame of its picture stays.
        EXPECT_NE(at(px, b.x + 14, b.y + 30), 0u);
        const DialogLine* r = box.get_record(side);
        int inked = 0;
        EXPECT_EQ(off_pixels_of_first_row(px, r->text[0], r->x, r->y, &inked), 0);
        EXPECT_GT(inked, 0);
    }
    EXPECT_EQ(at(px, box.x1 - 1, box.y1 + 40), 0u) << "nothing left of the boxes";
}

}  // namespace
