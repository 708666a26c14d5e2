// The cinematics overlay on the real GL device: the bars' rows on an
// 800 x 600 screen, the background fade half way, and a picture that fades
// out, is released and is taken again by name.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/texture/Texture.h"
#include "engine/texture/TextureArray.h"
#include "support/FakeClock.h"
#include "support/ScratchFolder.h"
#include "ui/Gl2DFixture.h"
#include "view/LetterboxOverlay.h"
#include "writers/ImageWriters.h"

namespace {

using enginegl::height;
using enginegl::width;
using test_support::FakeClock;

constexpr uint32_t grey = 0x808080;
constexpr int picture_w = 8, picture_h = 4;
// Where an 8 x 4 picture lies on 800 x 600.
constexpr int picture_x = (width - picture_w) / 2 + 1, picture_y = (height - picture_h) / 2 - 29;

class LetterboxGlTest : public enginegl::Gl2DTest {
  protected:
    void SetUp() override {
        EngineGlTest::SetUp();
        if (HasFatalFailure()) return;
        start_2d_layer();
        if (HasFatalFailure()) return;
        dir.write("TEXTUREL/CAPTION.TGA",
                  plat::make_tga(picture_w, picture_h,
                                 std::vector<uint32_t>(size_t(picture_w * picture_h), 0xFFFFFFFFu), true));
        ASSERT_EQ(panel.open(0, 0, int16_t(width), int16_t(height), 0, 1, 1), 1);
    }
    void TearDown() override {
        panel.close();
        stop_2d_layer();
        EngineGlTest::TearDown();
    }
    // One frame of the overlay's three layers over a grey screen.
    std::vector<uint32_t> draw_frame() {
        device_manager.get_device()->clear(0, nullptr, gfx::CLEAR_TARGET | gfx::CLEAR_ZBUFFER,
                                           0xFF000000u | grey, 1.0f, 0);
        for (uint8_t layer : {1, 2, 4}) panel.draw(layer);
        view_2d.render();
        return frame();
    }
    static uint32_t at(const std::vector<uint32_t>& px, int x, int y) { return px[size_t(y) * width + x]; }
    static int red(uint32_t p) { return int(p >> 16 & 0xFF); }

    test_support::ScratchFolder dir{test_support::ScratchFolder::entered};
    FakeClock clock{5000};
    LetterboxOverlay panel;
};

TEST_F(LetterboxGlTest, BarsCoverRowsZeroToSeventyFourAndFiveTwentyFiveOn) {
    panel.set_bars_shown(true);
    const std::vector<uint32_t> px = draw_frame();
    struct Row {
        int y;
        uint32_t want;
    } rows[] = {{0, 0}, {74, 0}, {75, grey}, {300, grey}, {524, grey}, {525, 0}, {599, 0}};
    for (const Row& r : rows)
        for (int x : {0, 400, 799}) EXPECT_EQ(at(px, x, r.y), r.want) << x << "," << r.y;
    panel.set_bars_shown(false);
    EXPECT_EQ(at(draw_frame(), 400, 10), grey);
}

TEST_F(LetterboxGlTest, BackgroundFadeDarkensHalfWayAndStaysBlack) {
    panel.set_background_fade(1, 1000, 0);
    EXPECT_EQ(at(draw_frame(), 400, 300), grey);  // scheduled by this draw, alpha 0
    FakeClock::now += 500;
    // Alpha 127 of black over 128 grey.
    EXPECT_NEAR(red(at(draw_frame(), 400, 300)), 128 * (255 - 127) / 255, 2);
    FakeClock::now += 500;
    EXPECT_EQ(at(draw_frame(), 400, 300), 0u);
    FakeClock::now += 5000;
    EXPECT_EQ(at(draw_frame(), 10, 10), 0u);
}

TEST_F(LetterboxGlTest, PictureFadesOutIsReleasedAndReturns) {
    panel.set_picture("CAPTION");
    ASSERT_NE(panel.get_picture(), nullptr);
    // A name too long leaves the picture as it was.
    panel.set_picture(std::string(33, 'C').c_str());
    ASSERT_NE(panel.get_picture(), nullptr);
    EXPECT_STREQ(panel.get_picture_name(), "CAPTION");

    std::vector<uint32_t> px = draw_frame();
    EXPECT_EQ(at(px, picture_x, picture_y), 0xFFFFFFu);
    EXPECT_EQ(at(px, picture_x + picture_w - 1, picture_y + picture_h - 1), 0xFFFFFFu);
    EXPECT_EQ(at(px, picture_x - 1, picture_y), grey);
    EXPECT_EQ(at(px, picture_x + picture_w, picture_y), grey);
    EXPECT_EQ(at(px, picture_x, picture_y - 1), grey);

    panel.set_picture_fade(-1, 1000, 0);
    draw_frame();
    FakeClock::now += 500;
    // Alpha 127 of white over grey.
    px = draw_frame();
    EXPECT_NEAR(red(at(px, picture_x, picture_y)), 128 + (255 - 128) * 127 / 255, 2);
    FakeClock::now += 500;
    px = draw_frame();
    EXPECT_EQ(at(px, picture_x, picture_y), grey);
    EXPECT_EQ(panel.get_picture(), nullptr);

    panel.set_picture_fade(1, 0, 0);
    px = draw_frame();
    EXPECT_NE(panel.get_picture(), nullptr);
    EXPECT_EQ(at(px, picture_x, picture_y), 0xFFFFFFu);
}

}  // namespace
