// The running game on the kit data and the real GL device at noon in the
// player's first restaurant, with a chef, a captain, a waiter, a kitchen
// porter and a receptionist and three guests coming in at the door; the
// guests' own tasks lead them (greeted, seated, ordering through the
// captain), the chef cooks and the waiter takes a dish to a seated guest.
// The game runs fast until then, and holds still for the picture: the tray
// shows at the waiter's hand (the frame after it is put down differs
// there). A PNG copy goes to ZM_SHOT_DIR when it is set.
#include <gtest/gtest.h>

#include <string>

#include "HeldShot.h"
#include "KitGameGl.h"
#include "firm/Firm.h"
#include "support/ShotCopy.h"
#include "unit/people/UnitCustomer.h"
#include "unit/people/UnitServer.h"

namespace {

using kit_game::KitGame;
using namespace held_shot;

constexpr int guest_count = 3;

class RestaurantMidDayGl : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!test_support::sample_data_folder()) GTEST_SKIP() << "ZM_SAMPLE_DATA is not set";
    }
};

int seated_customers(const Firm& firm) {
    int n = 0;
    for (int i = 1; i <= firm.get_staff_count(); ++i)
        if (Unit* u = firm.get_staff(i); u && u->as_customer() && (u->control_flags & Unit::flag_seated)) ++n;
    return n;
}

TEST_F(RestaurantMidDayGl, SeatedGuestsAndAWaiterCarryingADishInTheGuestsOwnDay) {
    enum class Stage { set_up, waiting, carrying, done } stage = Stage::set_up;
    Firm* firm = nullptr;
    UnitServer* waiter = nullptr;
    HeldShot tray;
    int seated = 0;
    std::string why;
    const auto stop = [&why](const char* reason) {
        why = reason;
        return false;
    };

    // The restaurant at noon with two drinks, its staff hired with their
    // bodies and the guests at the door; the camera on the waiter.
    const auto set_up = [&] {
        MidDayRestaurant r;
        if (!r.open({{1, 2.0f}, {2, 3.0f}}, guest_count)) return stop(r.why.c_str());
        for (const Unit* u : r.staff)
            if (!u->get_body_model()) return stop("staff not hired with a body");
        firm = r.firm;
        waiter = r.waiter;
        city_view.camera_follow_unit(int(waiter->unit_number), 300, 0.8f);
        return true;
    };

    KitGame game;
    const bool ran = game.run(
        [&] {
            switch (stage) {
                case Stage::set_up:
                    stage = Stage::waiting;
                    return set_up();
                case Stage::waiting:
                    if (!carried_dish(*waiter) || !right_hand_actor(*waiter, type_tray)) return true;
                    seated = seated_customers(*firm);
                    sys.speed = 0;
                    stage = Stage::carrying;
                    return true;
                case Stage::carrying:
                    if (tray.step(right_hand_actor(*waiter, type_tray),
                                  [&] { waiter->release_hand('r', 10, 1); }))
                        stage = Stage::done;
                    return stage != Stage::done;
                case Stage::done:
                    return false;
            }
            return false;
        },
        4000);
    ASSERT_TRUE(ran && why.empty()) << why << "; stopped at stage " << int(stage);
    test_support::save_shot_copy("restaurant-mid-day", tray.with, display_mode.width, display_mode.height);
    EXPECT_GE(seated, 1) << "guests seated while the dish is carried";
    tray.expect_shown("the waiter's tray with the dish");
}

}  // namespace
