// A credits frame on the real GL device with the kit's game loaded: the
// character window clears only depth, so the background picture drawn in
// the first pass stays around the character, and the black screen around
// the window.
#include <gtest/gtest.h>

#include <vector>

#include "core/data/GameSet.h"
#include "engine/device/DeviceManager.h"
#include "engine/model/ActorHooks.h"
#include "game/Game.h"
#include "game/characters/AnimationRes.h"
#include "platform/gfx/Device.h"
#include "platform/system/Path.h"
#include "screens/frontend/FrontEnd.h"
#include "support/FakeClock.h"
#include "support/SampleData.h"
#include "support/ScratchFolder.h"
#include "system/Sys.h"
#include "ui/Gl2DFixture.h"
#include "ui/View2D.h"
#include "writers/CreditImages.h"

namespace {

using test_support::FakeClock;

// The animation table and the frame clock, as the program's hooks answer them.
struct AnimationHooks : ActorHooks {
    uint32_t real_clock() override { return sys.now; }
    int find_anim_set(const char* name) override { return animation_res.find_set(name); }
    AnimDef* get_first_anim(int set) override {
        return set >= 1 && set <= animation_res.count() ? animation_res.get_set(set)->definition : nullptr;
    }
} animation_hooks;

class CreditsGlTest : public enginegl::Gl2DTest {
  protected:
    void SetUp() override {
        const char* sample = test_support::sample_data_folder();
        if (!sample) GTEST_SKIP() << "ZM_SAMPLE_DATA is not set";
        EngineGlTest::SetUp();
        if (HasFatalFailure()) return;
        dir.copy_from(sample);
        plat::forget_path_cache();
        start_2d_layer();
        if (HasFatalFailure()) return;
        set_actor_hooks(&animation_hooks);
        game_set.init();
        game_set.open_set(game_set.find_set("STD"));
        game.init();
        testing::internal::CaptureStderr();
        game.load_resources();
        testing::internal::GetCapturedStderr();
        ASSERT_TRUE(credits_screen.is_active());
    }
    void TearDown() override {
        if (IsSkipped()) return;
        if (credits_screen.is_shown()) credits_screen.hide();
        game.free_resources();
        game.deinit();
        game_set.deinit();
        stop_2d_layer();
        set_actor_hooks(nullptr);
        EngineGlTest::TearDown();
        plat::forget_path_cache();
    }
    // One frame as the city view draws the screen: the first 2D pass, the
    // screens' 3D views, the later pass.
    void draw_frame() {
        sys.now = FakeClock::now;
        credits_screen.process();
        gfx::Device* device = device_manager.get_device();
        device->clear(0, nullptr, gfx::CLEAR_TARGET | gfx::CLEAR_ZBUFFER, 0xFFFF00FF, 1.0f, 0);
        for (uint8_t layer : {1, 2, 4}) credits_screen.draw(layer);
        view_2d.render();
        credits_screen.render_view();
        for (uint8_t layer : {1, 2, 4}) credits_screen.draw_top(layer);
        view_2d.render();
    }

    test_support::ScratchFolder dir{test_support::ScratchFolder::entered};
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

}  // namespace
