// The kit city in the running game on the real GL device, at noon and at
// 22:00 under the same camera: the night is the night key's ambient light
// alone, so the city reads at about three eighths of its noon brightness,
// dark but not black. PNG copies go to ZM_SHOT_DIR when it is set.
#include <gtest/gtest.h>

#include <vector>

#include "KitGameGl.h"
#include "game/calendar/GameClock.h"
#include "shell/input/Mouse.h"
#include "support/ShotCopy.h"
#include "view/city/DayLight.h"

namespace {

using kit_game::KitGame;

double mean_luminance(const std::vector<uint32_t>& px) {
    double sum = 0;
    for (uint32_t p : px)
        sum += 0.299 * double((p >> 16) & 0xFF) + 0.587 * double((p >> 8) & 0xFF) + 0.114 * double(p & 0xFF);
    return px.empty() ? 0 : sum / double(px.size());
}

TEST(KitDayLightGl, TheNightCityIsDarkButNotBlack) {
    if (!test_support::sample_data_folder()) GTEST_SKIP() << "ZM_SAMPLE_DATA is not set";
    std::vector<uint32_t> noon, night;
    int frames = 0;
    // At the minute, lit at once.
    auto light_at = [](float minute) {
        game_clock.minute = minute;
        day_light.update_daylight(city_view.get_city(), 1);
    };
    KitGame kit;
    const bool ran = kit.run(
        [&] {
            // The mouse in the middle: at an edge it would scroll the view.
            mouse.x = display_mode.width / 2;
            mouse.y = display_mode.height / 2;
            if (frames == 0) {
                // Held still: no cars move and the clock keeps the minute.
                sys.pause();
                city_view.apply_camera_setting(true);
                light_at(12 * 60);
            }
            if (++frames == 6) {
                noon = KitGame::back_buffer();
                light_at(22 * 60);
            }
            if (frames < 12) return true;
            night = KitGame::back_buffer();
            return false;
        },
        3000);
    ASSERT_TRUE(ran);
    const int w = display_mode.width, h = display_mode.height;
    ASSERT_EQ(noon.size(), size_t(w) * size_t(h));
    ASSERT_EQ(night.size(), noon.size());
    test_support::save_shot_copy("kit-day-light-noon", noon, w, h);
    test_support::save_shot_copy("kit-day-light-night", night, w, h);
    const double day = mean_luminance(noon), dark = mean_luminance(night);
    ASSERT_GT(day, 60.0) << "the city by day";
    EXPECT_GT(dark / day, 0.3) << "night " << dark << ", noon " << day;
    EXPECT_LT(dark / day, 0.6) << "night " << dark << ", noon " << day;
}

}  // namespace
