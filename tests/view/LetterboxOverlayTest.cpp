// The cinematics overlay without a device: its bars by screen size, the
// fades' schedule from the first draw, and what init keeps.
#include <gtest/gtest.h>

#include "shell/window/Settings.h"
#include "support/FakeClock.h"
#include "view/LetterboxOverlay.h"

namespace {

using test_support::FakeClock;

class LetterboxOverlayTest : public ::testing::Test {
  protected:
    void SetUp() override { open(800, 600); }
    void TearDown() override { panel.close(); }
    void open(int w, int h) {
        settings.screen_width = w;
        settings.screen_height = h;
        ASSERT_EQ(panel.open(0, 0, int16_t(w), int16_t(h), 0, 1, 1), 1);
    }

    FakeClock clock{10000};
    LetterboxOverlay panel;
};

TEST_F(LetterboxOverlayTest, BarsLeaveASixteenByNinePicture) {
    struct Case {
        int w, h, bar;
    } cases[] = {{800, 600, 75}, {640, 480, 60}, {1024, 768, 96}};
    for (const Case& c : cases) {
        open(c.w, c.h);
        const Rect& top = panel.get_top_bar();
        const Rect& bottom = panel.get_bottom_bar();
        EXPECT_EQ(top.x1, 0) << c.w;
        EXPECT_EQ(top.y1, 0) << c.w;
        EXPECT_EQ(top.x2, c.w - 1) << c.w;
        EXPECT_EQ(top.y2, c.bar - 1) << c.w;
        EXPECT_EQ(bottom.x1, 0) << c.w;
        EXPECT_EQ(bottom.y1, c.h - c.bar) << c.w;
        EXPECT_EQ(bottom.x2, c.w - 1) << c.w;
        EXPECT_EQ(bottom.y2, c.h - 1) << c.w;
    }
}

TEST_F(LetterboxOverlayTest, FadeRunsFromTheFirstDrawPlusItsDelay) {
    // (mode, duration, delay): done exactly duration + delay after the draw.
    struct Case {
        int8_t mode;
        int32_t duration, delay;
    } cases[] = {{1, 1000, 500}, {-1, 1000, 500}, {1, 0, 0}, {-1, 200, 0}};
    for (const Case& c : cases) {
        FakeClock::now = 10000;
        panel.set_background_fade(c.mode, c.duration, c.delay);
        panel.set_picture_fade(c.mode, c.duration, c.delay);
        FakeClock::now = 20000;  // time before the first draw does not count
        EXPECT_FALSE(panel.is_background_fade_done()) << int(c.mode);
        EXPECT_FALSE(panel.is_picture_fade_done()) << int(c.mode);
        panel.draw(7);
        const uint32_t end = 20000 + uint32_t(c.duration + c.delay);
        if (end > 20000) {
            FakeClock::now = end - 1;
            EXPECT_FALSE(panel.is_background_fade_done()) << int(c.mode) << " " << c.duration;
            EXPECT_FALSE(panel.is_picture_fade_done()) << int(c.mode) << " " << c.duration;
        }
        // Later draws do not move the start.
        panel.draw(7);
        FakeClock::now = end;
        EXPECT_TRUE(panel.is_background_fade_done()) << int(c.mode) << " " << c.duration;
        EXPECT_TRUE(panel.is_picture_fade_done()) << int(c.mode) << " " << c.duration;
    }
}

TEST_F(LetterboxOverlayTest, NoFadeIsDoneAtOnceAndASetterArmsAgain) {
    panel.set_background_fade(0, 1000, 500);
    EXPECT_TRUE(panel.is_background_fade_done());
    panel.set_background_fade(1, 100, 0);
    panel.draw(2);
    FakeClock::now += 100;
    EXPECT_TRUE(panel.is_background_fade_done());
    panel.set_background_fade(-1, 100, 0);
    EXPECT_FALSE(panel.is_background_fade_done());
}

TEST_F(LetterboxOverlayTest, InitClearsTheFadesAndKeepsTheTexts) {
    panel.set_dialog("Welcome");
    panel.set_bars_shown(true);
    panel.set_picture("NO_SUCH_PICTURE");
    panel.set_background_fade(1, 1000, 0);
    panel.close();
    open(800, 600);
    EXPECT_STREQ(panel.get_dialog(), "Welcome");
    EXPECT_TRUE(panel.are_bars_shown());
    EXPECT_STREQ(panel.get_picture_name(), "NO_SUCH_PICTURE");
    EXPECT_TRUE(panel.is_background_fade_done());
}

TEST_F(LetterboxOverlayTest, PictureNamesOverThirtyTwoCharactersAreIgnored) {
    const std::string longest(32, 'P'), too_long(33, 'Q');
    panel.set_picture(longest.c_str());
    EXPECT_EQ(panel.get_picture_name(), longest);
    panel.set_picture(too_long.c_str());
    panel.set_picture(nullptr);
    EXPECT_EQ(panel.get_picture_name(), longest);
    panel.set_picture("");
    EXPECT_STREQ(panel.get_picture_name(), "");
}

TEST_F(LetterboxOverlayTest, StartAndStopShowAndHideThePanel) {
    panel.hide();
    panel.start();
    EXPECT_TRUE(panel.is_visible());
    panel.set_background_fade(1, 10, 0);
    panel.draw(2);
    panel.stop();
    EXPECT_FALSE(panel.is_visible());
    // A completed fade to black stays for the next start.
    FakeClock::now += 10;
    EXPECT_TRUE(panel.is_background_fade_done());
    panel.start();
    EXPECT_TRUE(panel.is_background_fade_done());
}

}  // namespace
