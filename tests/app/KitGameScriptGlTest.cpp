// The kit's game script in the running game, on the real GL device: once
// the intro has handed over to the city, the first scenario's script is
// named; after its wait it visits the intro hall, whose visit script brings
// the player back to the city. Frames of the city before, of the hall and
// of the city after are kept; PNG copies go to ZM_SHOT_DIR when it is set.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "KitGameGl.h"
#include "interior/Place.h"
#include "interior/placeview/PlaceView.h"
#include "shell/input/Mouse.h"
#include "support/ShotCopy.h"

namespace {

using kit_game::KitGame;

// Pixels that differ between two frames of one size.
int differing(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b) {
    int n = 0;
    for (size_t i = 0; i < a.size() && i < b.size(); ++i) n += (a[i] & 0xFFFFFF) != (b[i] & 0xFFFFFF);
    return n;
}

TEST(KitGameScriptGl, TheGameScriptVisitsAPlaceAndComesBack) {
    if (!test_support::sample_data_folder()) GTEST_SKIP() << "ZM_SAMPLE_DATA is not set";
    std::vector<uint32_t> city_before, hall, city_after;
    // The hall seen, read while the game still holds it.
    int16_t visited_name = -1;
    std::string visited_script;
    int city_frames = 0, hall_frames = 0;
    int hall_speed = -1, city_speed = -1;
    KitGame kit;
    kit.leave_intro = false;
    const bool ran = kit.run(
        [&] {
            // The mouse in the middle: at an edge it would scroll the view.
            mouse.x = display_mode.width / 2;
            mouse.y = display_mode.height / 2;
            if (city_before.empty()) {
                // The intro's scene first; then a few frames of the city.
                if (sys.view_mode != view_modes::city || ++city_frames < 10) return true;
                city_before = KitGame::back_buffer();
                game.set_script_name("SCENE1.TXT");
                return true;
            }
            // The visit lasts three seconds of the clock, however few frames
            // a slow machine draws in them: the hall's last frame is kept.
            if (sys.view_mode == view_modes::place) {
                if (++hall_frames < 3) return true;
                hall = KitGame::back_buffer();
                hall_speed = sys.speed;
                if (const Place* p = place_view.get_place()) {
                    visited_name = p->name_record;
                    visited_script = p->get_script_name();
                }
                city_frames = 0;
                return true;
            }
            if (hall.empty() || sys.view_mode != view_modes::city || ++city_frames < 10) return true;
            city_after = KitGame::back_buffer();
            city_speed = sys.speed;
            return false;
        },
        5000);
    ASSERT_TRUE(ran) << "into the hall and back within the frames";
    const int w = display_mode.width, h = display_mode.height;
    ASSERT_EQ(city_before.size(), size_t(w) * size_t(h));
    test_support::save_shot_copy("kit-game-script-city-before", city_before, w, h);
    test_support::save_shot_copy("kit-game-script-hall", hall, w, h);
    test_support::save_shot_copy("kit-game-script-city-after", city_after, w, h);
    EXPECT_NE(visited_name, 0);
    EXPECT_EQ(visited_script, "SCRIPT\\RPG\\PLACE\\Visit.txt") << "the intro hall with its visit script";
    EXPECT_GT(differing(city_before, hall), w * h / 10) << "the hall is another view";
    EXPECT_GT(differing(hall, city_after), w * h / 10);
    EXPECT_EQ(hall_speed, 1) << "the script's faster speed restored";
    EXPECT_EQ(city_speed, 1) << "started over, the script does not speed up again";
}

}  // namespace
