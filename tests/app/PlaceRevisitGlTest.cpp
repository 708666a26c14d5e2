// A kit place entered twice in the running game, on the real GL device: the
// intro hall, given its visit script as the first scenario's script gives
// it, is visited from the city, returns to the city by its own script and is
// entered again. The second visit stays its three seconds and shows what
// the first showed: the same camera, the same lit pixels within a small
// tolerance. PNG copies go to ZM_SHOT_DIR when it is set.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "KitGameGl.h"
#include "interior/PNameRes.h"
#include "interior/Place.h"
#include "interior/placeview/PlaceView.h"
#include "screens/frontend/FrontEnd.h"
#include "shell/input/Mouse.h"
#include "support/ShotCopy.h"

namespace {

using kit_game::KitGame;

// Frames of a visit before its picture is kept: the presents the view
// holds, and the script's first frame that furnishes the hall.
constexpr int settle_frames = 4;

struct Visit {
    std::vector<uint32_t> shot;
    CameraSetting camera;
    int frames = 0;
};

int lit(const std::vector<uint32_t>& px) {
    int n = 0;
    for (uint32_t p : px) n += (p & 0xFFFFFF) != 0;
    return n;
}

int differing(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b) {
    int n = 0;
    for (size_t i = 0; i < a.size() && i < b.size(); ++i) n += (a[i] & 0xFFFFFF) != (b[i] & 0xFFFFFF);
    return n;
}

// Into the intro hall from the city, as the game script's view switch does.
void enter_the_hall() {
    place_view.open_place_by_name("Intro");
    sys.set_view_mode(view_modes::place, true);
}

TEST(PlaceRevisitGl, ASecondVisitShowsTheSceneOfTheFirst) {
    if (!test_support::sample_data_folder()) GTEST_SKIP() << "ZM_SAMPLE_DATA is not set";
    Visit visits[2];
    int visit = -1;  // the visit on show or last shown
    int city_frames = 0;
    bool left_at_once = false;
    KitGame kit;
    // The intro plays first, as at start-up; the harness's own way out of it
    // would close the visits too.
    kit.leave_intro = false;
    const bool ran = kit.run(
        [&] {
            // The mouse in the middle: at an edge it would scroll the camera.
            mouse.x = display_mode.width / 2;
            mouse.y = display_mode.height / 2;
            if (visit < 0 && sys.view_mode != view_modes::city) return true;
            if (sys.view_mode == view_modes::place) {
                Visit& v = visits[visit];
                if (++v.frames == settle_frames) {
                    v.shot = KitGame::back_buffer();
                    v.camera = place_view.get_camera_setting();
                }
                return true;
            }
            if (visit >= 0 && visits[visit].frames < settle_frames) left_at_once = true;
            if (left_at_once || ++city_frames < 10) return !left_at_once;
            if (visit == 1) return false;
            if (visit < 0) {
                main_menu.hide();
                // The hall emptied and given the visit script, as
                // set_place_script does.
                Place* hall = Place::find_by_name_record(int16_t(place_name_res.find_name("Intro")));
                if (!hall) return false;
                hall->clear();
                hall->set_script_name("SCRIPT\\RPG\\PLACE\\Visit.txt");
            }
            ++visit;
            city_frames = 0;
            place_view.input_enabled = 0;
            enter_the_hall();
            return true;
        },
        6000);
    ASSERT_TRUE(ran) << "both visits within the frames";
    ASSERT_FALSE(left_at_once) << "a visit ended before its picture, after " << visits[visit].frames
                               << " frames";
    ASSERT_EQ(visit, 1);
    const int w = display_mode.width, h = display_mode.height;
    const Visit &first = visits[0], &second = visits[1];
    ASSERT_EQ(first.shot.size(), size_t(w) * size_t(h));
    ASSERT_EQ(second.shot.size(), first.shot.size());
    test_support::save_shot_copy("place-revisit-first", first.shot, w, h);
    test_support::save_shot_copy("place-revisit-second", second.shot, w, h);

    EXPECT_NEAR(second.camera.target.x, first.camera.target.x, 0.5f);
    EXPECT_NEAR(second.camera.target.y, first.camera.target.y, 0.5f);
    EXPECT_NEAR(second.camera.distance, first.camera.distance, 0.5f);
    EXPECT_NEAR(second.camera.heading, first.camera.heading, 1e-3f);
    EXPECT_NEAR(second.camera.pitch, first.camera.pitch, 1e-3f);
    // The furnished hall, not a black screen.
    const int lit_first = lit(first.shot), lit_second = lit(second.shot);
    EXPECT_GT(lit_first, w * h / 120);
    EXPECT_GT(lit_second, lit_first * 9 / 10);
    EXPECT_LT(differing(first.shot, second.shot), lit_first / 10) << "the same view";
}

}  // namespace
