// The hint bar's rating picture on the real GL device with the kit's data:
// the interior panel's "good", "so-so" or "bad" at the bar's corner (0, 24)
// by the hint's rating, and only the bar and the text while the panel's
// image set is missing or lacks the pictures. PNG copies of the bars go to
// ZM_SHOT_DIR when it is set.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "core/data/GameSet.h"
#include "game/GameInterface.h"
#include "platform/system/Path.h"
#include "support/SampleData.h"
#include "support/ShotCopy.h"
#include "ui/Font.h"
#include "ui/Gl2DFixture.h"
#include "view/city/CityView.h"
#include "writers/InteriorImages.h"

namespace {

using enginegl::height;
using enginegl::width;

constexpr uint32_t grey = 0x808080;
// Grey under the bar's black of alpha 128.
constexpr int bar_grey = 0x80 * 127 / 255;

int channel(uint32_t p, int shift) {
    return int(p >> shift & 0xFF);
}

// Each channel of `p` within `tolerance` of `want`'s.
bool near(uint32_t p, uint32_t want, int tolerance) {
    for (int shift : {0, 8, 16})
        if (std::abs(channel(p, shift) - channel(want, shift)) > tolerance) return false;
    return true;
}

class HintPictureGlTest : public enginegl::Gl2DTest {
  protected:
    void SetUp() override {
        const char* sample = test_support::sample_data_folder();
        if (!sample || !std::filesystem::exists(sample)) GTEST_SKIP() << "no sample data (ZM_SAMPLE_DATA)";
        previous = std::filesystem::current_path();
        std::filesystem::current_path(sample);
        plat::forget_path_cache();
        EngineGlTest::SetUp();
        if (HasFatalFailure()) return;
        start_2d_layer();
        if (HasFatalFailure()) return;
        game_set.init();
        interior_panel_res.load("INTERIN");
        ASSERT_EQ(font_verdana.init("font_verdana_10", 12, 12, 39, 33, 255, 1, 1, 0), 1);
    }
    void TearDown() override {
        if (previous.empty()) return;
        font_verdana.deinit();
        interior_panel_res.free();
        game_set.deinit();
        stop_2d_layer();
        EngineGlTest::TearDown();
        std::filesystem::current_path(previous);
        plat::forget_path_cache();
    }
    // One frame of the hint bar over a grey screen, as the view's input
    // step sets it.
    std::vector<uint32_t> draw_hint(int8_t rating) {
        device_manager.get_device()->clear(0, nullptr, gfx::CLEAR_TARGET | gfx::CLEAR_ZBUFFER,
                                           0xFF000000u | grey, 1.0f, 0);
        view.hint_open = 1;
        view.set_hint("Place the table here.", rating);
        view.hint_open = 0;
        view.draw_hint(7);
        view_2d.render();
        return frame();
    }
    static uint32_t at(const std::vector<uint32_t>& px, int x, int y) { return px[size_t(y) * width + x]; }
    // The bar, and white text in its text box's first line.
    void expect_bar_and_text(const std::vector<uint32_t>& px) {
        EXPECT_TRUE(near(at(px, 400, 25), bar_grey * 0x010101u, 3)) << std::hex << at(px, 400, 25);
        int white = 0;
        for (int y = 32; y < 32 + font_verdana.line_height; ++y)
            for (int x = 35; x < 300; ++x) white += near(at(px, x, y), 0xFFFFFF, 40);
        EXPECT_GT(white, 10) << "text pixels";
    }

    std::filesystem::path previous;
    CityView view;
};

TEST_F(HintPictureGlTest, TheRatingPicksThePictureAtTheBarsCorner) {
    ASSERT_TRUE(interior_panel_res.is_loaded());
    const struct {
        int8_t rating;
        const char* picture;
    } cases[] = {{1, "good"}, {0, "so-so"}, {-1, "bad"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.picture);
        const std::vector<uint32_t> px = draw_hint(c.rating);
        test_support::save_shot_copy(std::string("hint-") + c.picture, px, width, height);
        const uint32_t corner = at(px, 0, 24);
        for (const char* other : {"good", "so-so", "bad"})
            EXPECT_EQ(near(corner, writers::rating_colour(other), 12), other == std::string(c.picture))
                << other << std::hex << " corner " << corner;
        // 24 x 24: its far corner is the picture's, the next pixel the bar's.
        EXPECT_TRUE(near(at(px, 23, 47), writers::rating_colour(c.picture), 12))
            << std::hex << at(px, 23, 47);
        EXPECT_TRUE(near(at(px, 24, 24), bar_grey * 0x010101u, 3)) << std::hex << at(px, 24, 24);
        expect_bar_and_text(px);
    }
}

TEST_F(HintPictureGlTest, WithoutThePicturesOnlyTheBarAndTextAreDrawn) {
    // A set without the three names, then no set at all.
    interior_panel_res.free();
    interior_panel_res.load("ENDMONTH");
    ASSERT_TRUE(interior_panel_res.is_loaded());
    for (bool loaded : {true, false}) {
        SCOPED_TRACE(loaded ? "set without the pictures" : "no set");
        if (!loaded) interior_panel_res.free();
        for (int8_t rating : {1, 0, -1}) {
            const std::vector<uint32_t> px = draw_hint(rating);
            EXPECT_TRUE(near(at(px, 0, 24), bar_grey * 0x010101u, 3)) << std::hex << at(px, 0, 24);
            expect_bar_and_text(px);
        }
    }
}

}  // namespace
