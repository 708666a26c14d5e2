// The kit's intro script as the game plays it at start-up, on the real GL
// device: from its first statement to the hand-over to the city view after
// five seconds. Every call in its conditions is answered by a built-in, so
// no step stops it unresolved.
#include <gtest/gtest.h>

#include <string>

#include "KitGameGl.h"

namespace {

using kit_game::KitGame;

TEST(IntroScriptGl, TheKitsIntroRunsToItsEndWithoutAnUnresolvedStep) {
    if (!test_support::sample_data_folder()) GTEST_SKIP() << "ZM_SAMPLE_DATA is not set";
    bool in_place = false, left = false;
    KitGame game;
    game.leave_intro = false;
    testing::internal::CaptureStderr();
    const bool ran = game.run(
        [&] {
            if (sys.view_mode == view_modes::place) in_place = true;
            left = in_place && sys.view_mode != view_modes::place;
            return !left;
        },
        1500);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(in_place) << "the intro's place opened";
    EXPECT_TRUE(ran && left) << "the intro's script handed over to the city view";
    EXPECT_EQ(err.find("\" stopped:"), std::string::npos) << err;
}

}  // namespace
