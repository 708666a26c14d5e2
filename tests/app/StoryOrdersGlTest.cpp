// The kit's errand script (PLACE\Errand.txt) in the running game, on the
// real GL device: once the intro has handed over to the city, a game
// script gives it to the "Intro" square and shows the square. The camera
// flies along its curve first; then the story character Delia walks to
// her cell, to Guido (who looks at her while she faces him), to the table,
// and sits down on its chair, Guido looking ahead again; the camera then
// flies to her. Every frame of the square is noted and checked after; a
// PNG copy of the last, with Delia seated, goes to ZM_SHOT_DIR when set.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <utility>
#include <vector>

#include "KitGameGl.h"
#include "core/values/Misc.h"
#include "interior/Place.h"
#include "interior/items/Item.h"
#include "interior/items/ItemArray.h"
#include "interior/placeview/PlaceView.h"
#include "script/ScriptStatementCompile.h"
#include "shell/input/Mouse.h"
#include "support/ShotCopy.h"
#include "unit/Unit.h"
#include "unit/UnitArray.h"
#include "unit/UnitOrders.h"
#include "unit/people/UnitPlayer.h"

namespace {

using kit_game::KitGame;

constexpr uint32_t time_limit_ms = 90000;

// What a frame of the square shows of the two characters.
struct Frame {
    uint32_t ms = 0;  // of the game's clock since the first frame of the square
    bool camera_moving = false;
    int16_t cook_x = 0, cook_y = 0, host_x = 0, host_y = 0;
    uint8_t cook_direction = 0;
    int32_t cook_order = 0;  // the running or pending order, -1 none
    bool cook_seated = false;
    int32_t cook_target = 0;  // the order's target
    float host_look = 0;      // the head's turn
};

Unit* unit_named(const Floor& floor, const char* name) {
    for (int n = 1; n <= floor.get_unit_count(); ++n)
        if (UnitPlayer* p = floor.get_unit(n) ? floor.get_unit(n)->as_player() : nullptr)
            if (std::strcmp(p->get_name(), name) == 0) return p;
    return nullptr;
}

int32_t order_of(const Unit& u) {
    if (u.has_pending_destination()) return u.pending_destination.order;
    return u.destination.holds_order() ? u.destination.order : -1;
}

Frame note(const Unit& cook, const Unit& host, uint32_t ms) {
    Frame f;
    f.ms = ms;
    f.camera_moving = place_view.is_camera_moving();
    f.cook_x = cook.get_loc_x();
    f.cook_y = cook.get_loc_y();
    f.host_x = host.get_loc_x();
    f.host_y = host.get_loc_y();
    f.cook_direction = cook.direction;
    f.cook_order = order_of(cook);
    f.cook_seated = (cook.control_flags & Unit::flag_seated) != 0;
    f.cook_target =
        cook.has_pending_destination() ? cook.pending_destination.target : cook.destination.target;
    f.host_look = host.head_target[0];
    return f;
}

int cell_distance(int x1, int y1, int x2, int y2) {
    return std::max(std::abs(x1 - x2), std::abs(y1 - y2));
}

// The byte angle from one cell towards another, as units face.
int bearing(int x1, int y1, int x2, int y2) {
    const double a = std::atan2(double(x2 - x1), double(y1 - y2));
    return int(std::lround(a * 128 / M_PI)) & 0xFF;
}

int angle_apart(int a, int b) {
    const int d = std::abs(a - b) & 0xFF;
    return std::min(d, 256 - d);
}

TEST(StoryOrdersGl, TheErrandScriptsCharacterCarriesOutItsOrders) {
    if (!test_support::sample_data_folder()) GTEST_SKIP() << "ZM_SAMPLE_DATA is not set";
    std::vector<Frame> frames;
    std::vector<uint32_t> seated;
    bool flew_to_her = false;
    int32_t chair = 0;
    std::pair<int, int> table_cell{-100, -100};
    uint32_t start = 0, game_start = 0;
    bool asked = false;
    int city_frames = 0;
    ScriptStatementCompile game_script;
    KitGame kit;
    kit.leave_intro = false;
    const bool ran = kit.run(
        [&] {
            if (!asked) {
                // The intro's scene hands over to the city first.
                if (sys.view_mode != view_modes::city || ++city_frames < 10) return true;
                // What a game script does to send the player there.
                asked = true;
                EXPECT_TRUE(game_script.compile(
                    "\"Go\" {\n"
                    "FUNC(\"set_place_script\", \"Intro\", \"PLACE\\\\Errand.txt\", \"\")\n"
                    "FUNC(\"set_view_mode\", \"PLACE_VIEW\", \"Intro\")\n"
                    "}"))
                    << game_script.get_result_message();
                game_script.run(4, nullptr);
                return true;
            }
            const Place* place = place_view.get_place();
            if (sys.view_mode != view_modes::place || !place) return frames.empty();
            // The camera is the script's: no scrolling at the screen's edges.
            place_view.input_enabled = 0;
            mouse.x = display_mode.width / 2;
            mouse.y = display_mode.height / 2;
            if (!start) {
                start = Misc::get_time();
                game_start = sys.now;
            }
            Unit* cook = unit_named(*place, "Delia");
            Unit* host = unit_named(*place, "Guido");
            if (!cook || !host) return Misc::get_time() - start < time_limit_ms;
            for (int n = 1; n <= place->get_item_count() && frames.empty(); ++n)
                if (const Item* item = item_array.get(place->get_item(n))) {
                    if (item->item_type == 7) chair = item->id;
                    if (item->item_type == 1) table_cell = {item->x1, item->y1};
                }
            const Frame f = note(*cook, *host, sys.now - game_start);
            frames.push_back(f);
            // Seated, the script flies the camera to her.
            const bool sat = f.cook_seated && f.cook_order == -1 && f.host_look == 0;
            flew_to_her = flew_to_her || (sat && f.camera_moving);
            const bool done = flew_to_her && !f.camera_moving;
            if (done) seated = KitGame::back_buffer();
            return !done && Misc::get_time() - start < time_limit_ms;
        },
        20000);
    ASSERT_TRUE(ran) << "the game started and the step ended it";
    ASSERT_FALSE(frames.empty()) << "the square was shown with both characters";
    ASSERT_NE(chair, 0);
    test_support::save_shot_copy("story-orders-seated", seated, display_mode.width, display_mode.height);

    // The flight comes first: the cook takes no order while the camera moves.
    size_t k = 0;
    EXPECT_TRUE(frames[0].camera_moving) << "the camera flies from the first frame";
    while (k < frames.size() && frames[k].cook_order == -1) ++k;
    ASSERT_LT(k, frames.size()) << "the cook was given an order";
    EXPECT_GE(frames[k].ms, 1500u) << "after the 1.5 s flight";
    EXPECT_FALSE(frames[k].camera_moving);
    EXPECT_EQ(frames[k].cook_order, ORDER_MOVE);

    // Each order runs to its end before the next: the cook stands idle at
    // the end of each walk.
    const auto idle_where = [&](auto&& matches) {
        for (; k < frames.size(); ++k)
            if (frames[k].cook_order == -1 && matches(frames[k])) return true;
        return false;
    };
    EXPECT_TRUE(idle_where([](const Frame& f) { return f.cook_x == 20 && f.cook_y == 30; }))
        << "the move to its cell";
    ASSERT_TRUE(idle_where([](const Frame& f) { return f.host_look != 0; })) << "Guido looks at her";
    const Frame& met = frames[k];
    EXPECT_LE(cell_distance(met.cook_x, met.cook_y, met.host_x, met.host_y), 2) << "she walked up to him";
    EXPECT_LE(angle_apart(met.cook_direction, bearing(met.cook_x, met.cook_y, met.host_x, met.host_y)), 24)
        << "and turned to face him";
    // She stands there for the second of his look.
    size_t stood = k;
    while (stood < frames.size() && frames[stood].cook_order == -1) ++stood;
    ASSERT_LT(stood, frames.size());
    EXPECT_GE(frames[stood].ms - met.ms, 900u);

    EXPECT_TRUE(idle_where([&](const Frame& f) {
        return cell_distance(f.cook_x, f.cook_y, table_cell.first, table_cell.second) <= 2;
    })) << "the walk to the table";
    ASSERT_LT(k + 1, frames.size());
    EXPECT_EQ(frames[k + 1].host_look, 0) << "Guido looks ahead again";
    const Frame& last = frames.back();
    EXPECT_TRUE(last.cook_seated) << "she sits down at the end";
    EXPECT_TRUE(flew_to_her) << "and the camera flies to her";
    EXPECT_EQ(frames[k + 1].cook_order, ORDER_SIT_FRONT);
    EXPECT_EQ(frames[k + 1].cook_target, chair) << "on the table's chair";
}

}  // namespace
