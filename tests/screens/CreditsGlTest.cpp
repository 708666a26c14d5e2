// A credits frame on the real GL device with the kit's game loaded: the
// character window clears only depth, so the background picture drawn in
// the first pass stays around the character, and the black screen around
// the window; the record's name and role label are rows of letters.
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "KitGameGlFixture.h"
#include "engine/device/DeviceManager.h"
#include "engine/model/ActorHooks.h"
#include "game/Game.h"
#include "platform/gfx/Device.h"
#include "screens/frontend/FrontEnd.h"
#include "support/FakeClock.h"
#include "system/Sys.h"
#include "ui/View2D.h"
#include "writers/CreditImages.h"

namespace {

using test_support::FakeClock;

class CreditsGlTest : public screens_gl::KitGameGlTest {
  protected:
    void before_load() override { set_actor_hooks(&screens_gl::animation_hooks); }
    void SetUp() override {
        KitGameGlTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        ASSERT_TRUE(credits_screen.is_active());
    }
    void TearDown() override {
        if (IsSkipped()) return;
        if (credits_screen.is_shown()) credits_screen.hide();
        KitGameGlTest::TearDown();
        set_actor_hooks(nullptr);
    }
    // One frame as the city view draws the screen: the first 2D pass, the
    // screens' 3D views, the later pass.
    void draw_frame() {
        sys.now = FakeClock::now;
        credits_screen.process();
        clear_frame(0xFFFF00FF);
        draw_2d([&](uint8_t layer) { credits_screen.draw(layer); });
        credits_screen.render_view();
        for (uint8_t layer : {1, 2, 4}) credits_screen.draw_top(layer);
        view_2d.render();
    }

    FakeClock clock{50000};
};

TEST_F(CreditsGlTest, TheCharacterWindowKeepsTheBackgroundAroundTheCharacter) {
    credits_screen.show();
    draw_frame();
    ASSERT_EQ(credits_screen.get_record(), 1);
    // The middle of record 1: the character stands in its window.
    for (uint32_t step : {3001u, 2501u, 1000u}) {
        FakeClock::now += step;
        draw_frame();
    }
    ASSERT_EQ(credits_screen.get_phase(), 3);
    const std::vector<uint32_t> px = frame();
    auto at = [&](int x, int y) { return px[size_t(y) * enginegl::width + size_t(x)]; };
    const uint32_t background = writers::credit_background_colour(1) & 0xFFFFFF;
    // Window (50, 178)-(417, 481); the name picture lies over its top rows.
    EXPECT_EQ(at(52, 479), background);
    EXPECT_EQ(at(415, 479), background);
    EXPECT_EQ(at(52, 300), background);
    EXPECT_EQ(at(415, 300), background);
    EXPECT_EQ(at(49, 300), 0u) << "black beside the window";
    EXPECT_EQ(at(418, 300), 0u);
    EXPECT_EQ(at(200, 483), 0u) << "black below it";
    int character = 0;
    for (int y = 200; y <= 481; ++y)
        for (int x = 50; x <= 417; ++x) character += at(x, y) != background;
    EXPECT_GT(character, 100) << "the character is drawn in front of the background";
    EXPECT_LT(character, 282 * 368 / 4) << "and the background stays around it";
}

// The name picture shows the record's part of the program in letters, and
// the role label rising up its column between the faders shows rows of them.
TEST_F(CreditsGlTest, TheNameAndTheRoleLabelAreRowsOfLetters) {
    credits_screen.show();
    draw_frame();
    for (uint32_t step : {3001u, 2501u, 1000u}) {
        FakeClock::now += step;
        draw_frame();
    }
    ASSERT_EQ(credits_screen.get_phase(), 3);
    const std::vector<uint32_t> px = frame();
    auto at = [&](int x, int y) { return px[size_t(y) * enginegl::width + size_t(x)] & 0xFFFFFF; };
    auto near = [](uint32_t a, uint32_t b) {
        for (int shift : {0, 8, 16})
            if (std::abs(int(a >> shift & 0xFF) - int(b >> shift & 0xFF)) > 24) return false;
        return true;
    };
    const uint32_t ink = writers::credit_text_ink & 0xFFFFFF;

    // "name1" at (32, 160), texel for texel as the kit wrote it.
    const std::vector<uint32_t> page = writers::credit_page_texels(0);
    ASSERT_FALSE(page.empty());
    writers::ImageRow name;
    for (const writers::ImageRow& r : writers::credit_page_rows(0))
        if (r.name == "name1") name = r;
    ASSERT_EQ(name.width, 320);
    int opaque = 0, differ = 0, name_ink = 0;
    for (int y = 0; y < name.height; ++y)
        for (int x = 0; x < name.width; ++x) {
            const uint32_t texel =
                page[size_t(name.y1 + y) * size_t(writers::credit_page_width(0)) + size_t(name.x1 + x)];
            if (texel >> 24 != 0xFF) continue;
            ++opaque;
            differ += !near(at(32 + x, 160 + y), texel & 0xFFFFFF);
            name_ink += near(at(32 + x, 160 + y), ink);
        }
    EXPECT_LT(differ, opaque / 100) << "the name picture as the kit wrote it";
    EXPECT_GT(name_ink, 300) << "the name in dark letters";

    // Rows of letters in the label's column (x 500 to 749): lines holding
    // ink, each row apart from the next by lines without.
    int rows = 0;
    bool in_row = false;
    for (int y = 0; y < enginegl::height; ++y) {
        int line_ink = 0;
        for (int x = 500; x < 750; ++x) line_ink += near(at(x, y), ink);
        rows += line_ink > 0 && !in_row;
        in_row = line_ink > 0;
    }
    EXPECT_GE(rows, 4) << "the label's rows";
}

}  // namespace
