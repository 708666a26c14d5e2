// Lesson 6 on the kit's second scenario as the player reaches it, the
// first one won: the scenario's script hires Mario Corleone into "La Cosa
// Nostra" and sends the lesson's guest there, and the lesson enters the
// player's "La Cosa Nostra". All three must be the same restaurant, the
// player's, though a rival's restaurant of the city has the name too; an
// item bought there is paid from the company's cash. At step 27 the
// customer list takes the player's clicks.
#include <gtest/gtest.h>

#include "KitCampaign.h"
#include "builtins/BuiltinIds.h"
#include "firm/Firm.h"
#include "firm/FirmArray.h"
#include "firm/money/Group.h"
#include "firm/money/GroupArray.h"
#include "game/Game.h"
#include "game/Tutorial.h"
#include "game/characters/StaffRes.h"
#include "game/characters/UnitNameRes.h"
#include "interior/Floor.h"
#include "interior/InteriorTables.h"
#include "screens/frontend/WinLosIn.h"
#include "screens/ingame/TutorIn.h"
#include "screens/staff/Staff.h"
#include "shell/input/Mouse.h"
#include "shell/window/DisplayMode.h"
#include "unit/Unit.h"
#include "unit/UnitArray.h"
#include "view/city/CityView.h"

namespace {

void no_voice(const char*, const char*) {}

class TutorLessonSixScenario : public kit_campaign::KitCampaignSuite {
  protected:
    void TearDown() override {
        if (folder) {
            tutorial_panel.hide();
            tutorial.stop();
            TutorIn::set_voice_player(nullptr);
        }
        KitCampaignSuite::TearDown();
    }
    // The unit of Mario Corleone, null before the script hires him.
    static Unit* mario() {
        const int record =
            staff_res.find_by_names(unit_name_res.find_name("Mario"), unit_name_res.find_name("Corleone"));
        for (int n = 1; record && n <= unit_array.size(); ++n)
            if (Unit* u = unit_array.get(n); u && u->staff_record == record && u->as_chef()) return u;
        return nullptr;
    }
    // The second scenario begun as the first one's end screen begins it,
    // and run until its script has hired Mario.
    void enter_second_scenario() {
        TutorIn::set_voice_player(no_voice);
        win_lose_screen.next_scenario();
        ASSERT_EQ(game.scenario, 2);
        for (int frames = 0; frames < 2000 && !mario(); ++frames) frame();
        ASSERT_NE(mario(), nullptr) << "the scenario's script hires him";
    }
};

TEST_F(TutorLessonSixScenario, MarioTheGuestAndTheLessonShareThePlayersCosaNostra) {
    enter_second_scenario();
    if (HasFatalFailure()) return;
    Unit* chef = mario();
    Firm* his = chef->get_firm();
    ASSERT_NE(his, nullptr);
    EXPECT_STREQ(his->get_name(), "La Cosa Nostra");
    EXPECT_FALSE(his->is_ai_firm()) << "Mario works for the player";

    // The guest's restaurant is looked up as the chef's was.
    const Firm* guests = builtin_ids::find_firm("La Cosa Nostra", 0, nullptr);
    EXPECT_EQ(guests, his);

    tutorial.stop();
    tutorial.start(6);
    ASSERT_EQ(tutorial.get_lesson(), 6);
    EXPECT_EQ(city_view.get_firm(), his) << "the lesson enters Mario's restaurant";
    EXPECT_EQ(chef->get_inventory_count(), 1) << "the lesson's capers";

    // What the lesson's player buys there is paid from the cash the top bar
    // shows, the company's.
    Floor* floor = city_view.get_floor();
    ASSERT_NE(floor, nullptr);
    const int flowers = item_res.find_item("FLOWER01");
    ASSERT_GT(flowers, 0);
    const float price = item_res.get_item(flowers)->price;
    ASSERT_GT(price, 0.0f);
    Group* company = group_array.get(1);
    ASSERT_NE(company, nullptr);
    const float cash = company->get_cash();
    EXPECT_GT(cash, 0.0f);
    EXPECT_NE(floor->add_item(int16_t(flowers), 0, 2, 2, 1, 0), 0);
    EXPECT_FLOAT_EQ(company->get_cash(), cash - price);
}

// At step 27 the customer list takes the click that opens a guest: the
// screen's area is the whole screen, whose bottom edge bounds the gate's
// customer area, and the step's pointer is placed from its origin.
TEST_F(TutorLessonSixScenario, TheCustomerListTakesClicksAtStepTwentySeven) {
    enter_second_scenario();
    if (HasFatalFailure()) return;
    tutorial.stop();
    tutorial.start(6);
    while (tutorial.get_lesson() == 6 && tutorial.get_step_no() < 27) tutorial.next_step();
    ASSERT_EQ(tutorial.get_step_no(), 27);
    customer_panel.load_images();
    customer_panel.set_flag(1);
    customer_panel.show_list();
    customer_panel.show();
    EXPECT_EQ(customer_panel.x1, 0);
    EXPECT_EQ(customer_panel.y1, 0);
    EXPECT_EQ(customer_panel.y2, display_mode.height - 1);
    mouse.init();
    mouse.set_position(60, 81, 0);
    EXPECT_EQ(tutorial_panel.is_input_permitted(), 1) << "a row of the list";
    mouse.set_position(400, 300, 0);
    EXPECT_EQ(tutorial_panel.is_input_permitted(), 0) << "the view beside it";
    mouse.deinit();
    customer_panel.hide();
}

}  // namespace
