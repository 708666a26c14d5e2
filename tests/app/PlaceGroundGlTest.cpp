// The intro hall in the running game on the kit, on the real GL device,
// entered from the city with the visit script the first scenario's script
// gives it: its furniture stands on lit ground, and walls stand around the
// ground where, seen past their tops, nothing but the black beyond the grid
// would be. A PNG copy goes to ZM_SHOT_DIR when it is set.
#include <gtest/gtest.h>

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

constexpr int settle_frames = 4;  // the presents held, then the script's first frame
constexpr float cell = 16, wall_top = 64;

struct Sample {
    int x, y;
    bool beyond_the_grid = false;  // a wall point whose ground lies outside the grid
};

// The screen point of a world point in the place view; false off the screen.
bool screen_point(const Vector3& p, Sample* out) {
    View3D* v = place_view.get_view();
    return v->world_to_screen(p, &out->x, &out->y) && out->x >= 0 && out->y >= 0 &&
           out->x < display_mode.width && out->y < display_mode.height;
}

TEST(PlaceGroundGl, TheIntroHallShowsGroundAndWallsAroundItsFurniture) {
    if (!test_support::sample_data_folder()) GTEST_SKIP() << "ZM_SAMPLE_DATA is not set";
    std::vector<uint32_t> shot;
    std::vector<Sample> ground, walls;
    int place_frames = 0, city_frames = 0;
    bool entered = false;
    KitGame kit;
    kit.leave_intro = false;
    const bool ran = kit.run(
        [&] {
            mouse.x = display_mode.width / 2;
            mouse.y = display_mode.height / 2;
            if (!entered) {
                if (sys.view_mode != view_modes::city || ++city_frames < 10) return true;
                main_menu.hide();
                Place* hall = Place::find_by_name_record(int16_t(place_name_res.find_name("Intro")));
                if (!hall) return false;
                hall->clear();
                hall->set_script_name("SCRIPT\\RPG\\PLACE\\Visit.txt");
                place_view.input_enabled = 0;
                place_view.open_place_by_name("Intro");
                sys.set_view_mode(view_modes::place, true);
                entered = true;
                return true;
            }
            if (sys.view_mode != view_modes::place) return false;
            if (++place_frames < settle_frames) return true;
            shot = KitGame::back_buffer();
            // Open cells around the table (24, 24), the set and the plants.
            for (int c = 14; c <= 36; c += 4)
                for (const auto& [x, y] :
                     {std::pair{c, 14}, std::pair{c, 36}, std::pair{14, c}, std::pair{36, c}})
                    if (Sample s; screen_point({(x + 0.5f) * cell, (y + 0.5f) * cell, 0}, &s))
                        ground.push_back(s);
            // The inner faces of the four walls near their tops (the south
            // wall's gap at cells 23 to 26 left out).
            for (int c = 3; c <= 46; c += 4) {
                const float along = (c + 0.5f) * cell, z = wall_top - 8;
                for (const Vector3& p : {Vector3{cell, along, z}, Vector3{49 * cell, along, z},
                                         Vector3{along, 49 * cell, z}, Vector3{along, cell, z}}) {
                    Sample s;
                    if ((p.y == cell && c >= 22 && c <= 27) || !screen_point(p, &s)) continue;
                    float gx = 0, gy = 0;
                    s.beyond_the_grid = place_view.screen_to_ground(s.x, s.y, &gx, &gy, 0) &&
                                        (gx < 0 || gy < 0 || gx > 50 * cell || gy > 50 * cell);
                    walls.push_back(s);
                }
            }
            return false;
        },
        3000);
    ASSERT_TRUE(ran) << "the hall was entered and shown";
    const int w = display_mode.width, h = display_mode.height;
    ASSERT_EQ(shot.size(), size_t(w) * size_t(h));
    test_support::save_shot_copy("place-ground-walls", shot, w, h);
    const auto at = [&](const Sample& s) { return shot[size_t(s.y) * size_t(w) + size_t(s.x)] & 0xFFFFFF; };

    ASSERT_GE(ground.size(), 16u) << "the cells around the furniture are in the picture";
    int dark_ground = 0;
    for (const Sample& s : ground) dark_ground += at(s) == 0;
    EXPECT_EQ(dark_ground, 0) << "of " << ground.size() << " ground points around the furniture";

    int beyond = 0, dark_walls = 0;
    for (const Sample& s : walls) {
        beyond += s.beyond_the_grid;
        dark_walls += at(s) == 0;
    }
    EXPECT_GE(beyond, 3) << "wall points seen against the black past the grid";
    EXPECT_EQ(dark_walls, 0) << "of " << walls.size() << " wall points";
}

}  // namespace
