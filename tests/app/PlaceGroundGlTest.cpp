// The kit's halls in the running game on the kit, on the real GL device,
// each entered from the city: the intro hall with the visit script the first
// scenario's script gives it, the contest hall with its own. Their furniture
// stands on lit ground, and walls stand around the ground where, seen past
// their tops, nothing but the black beyond the grid would be. PNG copies go
// to ZM_SHOT_DIR when it is set.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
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

constexpr int settle_frames = 4;           // the presents held, then the script's first frame
constexpr float cell = 16, wall_top = 64;  // the lower of the halls' walls

struct Hall {
    const char* name;          // its place-name key
    const char* visit_script;  // given before the visit; null: its own
    const char* shot;
    int x0, y0, side;  // the hall's walls: its corner cell and its side
};
void PrintTo(const Hall& hall, std::ostream* out) {
    *out << hall.name;
}

struct Sample {
    int x, y;
    bool beyond_the_hall = false;  // a wall point whose ground lies outside the hall
};

// The screen point of a world point in the place view; false off the screen.
bool screen_point(const Vector3& p, Sample* out) {
    View3D* v = place_view.get_view();
    return v->world_to_screen(p, &out->x, &out->y) && out->x >= 0 && out->y >= 0 &&
           out->x < display_mode.width && out->y < display_mode.height;
}

class PlaceGroundGl : public testing::TestWithParam<Hall> {};

TEST_P(PlaceGroundGl, ShowsGroundAndWallsAroundItsFurniture) {
    if (!test_support::sample_data_folder()) GTEST_SKIP() << "ZM_SAMPLE_DATA is not set";
    const Hall& tested = GetParam();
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
                Place* hall = Place::find_by_name_record(int16_t(place_name_res.find_name(tested.name)));
                if (!hall) return false;
                if (tested.visit_script) {
                    hall->clear();
                    hall->set_script_name(tested.visit_script);
                }
                place_view.input_enabled = 0;
                place_view.open_place_by_name(tested.name);
                sys.set_view_mode(view_modes::place, true);
                entered = true;
                return true;
            }
            if (sys.view_mode != view_modes::place) return false;
            if (++place_frames < settle_frames) return true;
            shot = KitGame::back_buffer();
            // Open cells around the hall's middle.
            const int cx = tested.x0 + tested.side / 2, cy = tested.y0 + tested.side / 2;
            for (int n = -11; n <= 11; n += 4)
                for (const auto& [x, y] :
                     {std::pair{cx + n, cy - 11}, std::pair{cx + n, cy + 11}, std::pair{cx - 11, cy + n},
                      std::pair{cx + 11, cy + n}})
                    if (Sample s; screen_point({(x + 0.5f) * cell, (y + 0.5f) * cell, 0}, &s))
                        ground.push_back(s);
            // The inner faces of the four walls near their tops (the intro
            // hall's gap in the south wall, cells 23 to 26, left out).
            const float x1 = float(tested.x0 + 1) * cell, y1 = float(tested.y0 + 1) * cell;
            const float x2 = float(tested.x0 + tested.side - 1) * cell,
                        y2 = float(tested.y0 + tested.side - 1) * cell;
            for (int n = 3; n <= tested.side - 4; n += 4) {
                const float z = wall_top - 8, ax = (tested.x0 + n + 0.5f) * cell,
                            ay = (tested.y0 + n + 0.5f) * cell;
                for (const Vector3& p :
                     {Vector3{x1, ay, z}, Vector3{x2, ay, z}, Vector3{ax, y2, z}, Vector3{ax, y1, z}}) {
                    Sample s;
                    if ((p.y == y1 && tested.side == 50 && n >= 22 && n <= 27) || !screen_point(p, &s))
                        continue;
                    float gx = 0, gy = 0;
                    s.beyond_the_hall = place_view.screen_to_ground(s.x, s.y, &gx, &gy, 0) &&
                                        (gx < x1 - cell || gy < y1 - cell || gx > x2 + cell || gy > y2 + cell);
                    walls.push_back(s);
                }
            }
            return false;
        },
        3000);
    ASSERT_TRUE(ran) << "the hall was entered and shown";
    const int w = display_mode.width, h = display_mode.height;
    ASSERT_EQ(shot.size(), size_t(w) * size_t(h));
    test_support::save_shot_copy(tested.shot, shot, w, h);
    const auto at = [&](const Sample& s) { return shot[size_t(s.y) * size_t(w) + size_t(s.x)] & 0xFFFFFF; };

    ASSERT_GE(ground.size(), 16u) << "the cells around the furniture are in the picture";
    int dark_ground = 0;
    for (const Sample& s : ground) dark_ground += at(s) == 0;
    EXPECT_EQ(dark_ground, 0) << "of " << ground.size() << " ground points around the furniture";

    int beyond = 0, dark_walls = 0;
    for (const Sample& s : walls) {
        beyond += s.beyond_the_hall;
        dark_walls += at(s) == 0;
    }
    EXPECT_GE(beyond, 3) << "wall points seen against the black past the hall";
    EXPECT_EQ(dark_walls, 0) << "of " << walls.size() << " wall points";
}

INSTANTIATE_TEST_SUITE_P(KitHalls, PlaceGroundGl,
                         testing::Values(Hall{"Intro", "SCRIPT\\RPG\\PLACE\\Visit.txt", "place-intro-hall", 0, 0, 50},
                                         Hall{"ContestHall", nullptr, "place-contest-hall", 38, 40, 100}),
                         [](const testing::TestParamInfo<Hall>& i) { return std::string(i.param.name); });

}  // namespace
