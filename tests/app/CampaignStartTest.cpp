// The kit's campaign as the title's New game starts it, headless, frame by
// frame through the system object's processing step as the main loop runs
// it: the first scenario's game script sets the company up, hires the
// player's team (two chefs among them) into Chez Armand and sends Madame
// Gourmet there; she walks in, stops under her script's control and waits
// on her greeting in the dialogue box; the staff goal of the scenario is met on the first night.
// Her question answered, the camera ends back over the restaurant.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <tuple>

#include "KitCampaign.h"
#include "firm/Firm.h"
#include "firm/FirmArray.h"
#include "firm/money/Group.h"
#include "firm/money/GroupArray.h"
#include "game/Game.h"
#include "game/KitGameSuite.h"
#include "game/calendar/GameClock.h"
#include "interior/Floor.h"
#include "interior/goods/InventoryItem.h"
#include "interior/items/Item.h"
#include "interior/items/ItemArray.h"
#include "screens/frontend/FrontEnd.h"
#include "screens/frontend/WinLosIn.h"
#include "screens/ingame/InGame.h"
#include "script/DialogSystem.h"
#include "support/ScreenInput.h"
#include "system/Sys.h"
#include "unit/Unit.h"
#include "unit/UnitArray.h"
#include "unit/people/UnitChef.h"
#include "unit/people/UnitCustomer.h"
#include "unit/streets/VisitorArray.h"
#include "view/city/CityView.h"

namespace {

class CampaignStartTest : public kit_campaign::KitCampaignSuite {
  protected:
    static const Visitor* guest() {
        for (int n = 1; n <= visitor_array.size(); ++n)
            if (const Visitor* v = visitor_array.get(n); v && v->name == "Madame Gourmet") return v;
        return nullptr;
    }
};

TEST_F(CampaignStartTest, TheTeamIsHiredTheGuestAsksAndTheFirstNightWins) {
    EXPECT_EQ(game.scenario, 1);
    EXPECT_TRUE(mine->is_open_for_customers()) << "open for business from the start";
    const int32_t first_day = game_clock.today;

    // The game script's first steps hire the team and send the guest.
    for (int frames = 0; frames < 2000 && !guest(); ++frames) frame();
    EXPECT_EQ(mine->count_staff(), 5) << "two chefs, a captain, a waiter and a porter";
    const Group* company = group_array.get(mine->get_group_id());
    ASSERT_NE(company, nullptr);
    EXPECT_EQ(company->get_supplier_count(), 3) << "FARM, MEATCO and ZZSUPER";
    Unit* chef = nullptr;
    for (int n = 1; n <= unit_array.size(); ++n)
        if (Unit* u = unit_array.get(n);
            u && u->get_firm() == mine && u->as_chef() && u->as_chef()->get_main_character() == 1)
            chef = u;
    ASSERT_NE(chef, nullptr) << "Armand LeBoeuf, the main chef";
    ASSERT_EQ(chef->get_inventory_count(), 3) << "the contest rounds' tomatoes, herbs and beef";
    EXPECT_FLOAT_EQ(chef->get_inventory_item(1)->quantity, 6) << "his tomatoes";
    const Visitor* v = guest();
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->restaurant, mine->id);
    EXPECT_EQ(v->script, "STAFF\\Gourmet.txt");

    // She walks in and waits, under her script's control, on the greeting.
    const UnitCustomer* inside = nullptr;
    for (int frames = 0; frames < 20000 && !inside; ++frames) {
        frame();
        v = guest();
        ASSERT_NE(v, nullptr) << "sent home on the way";
        Unit* u = unit_array.get(v->customer_unit);
        inside = u ? u->as_customer() : nullptr;
    }
    ASSERT_NE(inside, nullptr) << "she reaches Chez Armand the first day";
    for (int frames = 0; frames < 3000; ++frames) frame();
    v = guest();
    ASSERT_NE(v, nullptr);
    Unit* u = unit_array.get(v->customer_unit);
    ASSERT_NE(u, nullptr) << "she stays while her question waits";
    EXPECT_TRUE(u->is_script_controlled());
    EXPECT_GT(dialog_system.get_dialog_count(), 0) << "her greeting in the dialogue box";
    EXPECT_EQ(game_clock.today, first_day);

    // The staff goal is met at the first month step, on the first night.
    for (int frames = 0; frames < 60000 && !win_lose_screen.is_shown(); ++frames) frame();
    ASSERT_TRUE(win_lose_screen.is_shown());
    EXPECT_EQ(win_lose_screen.form, 1) << "the end screen, not the monthly box";
    EXPECT_EQ(win_lose_screen.result, 1) << "won";
    EXPECT_EQ(game_clock.month, 2) << "the kit's calendar steps a month each night";
    EXPECT_EQ(game_clock.day, 1);
}

// The city map furnishes Chez Armand from its template and the scenario
// names no second one: every item stands once. Twice furnished, two
// customers went for the two benches of one cell and each kept the other
// from sitting down.
TEST_F(CampaignStartTest, ChezArmandIsFurnishedOnce) {
    ASSERT_GT(mine->get_floor_count(), 0);
    std::set<std::tuple<int, int, int, int>> placed;
    int items = 0;
    for (int s = 1; s <= mine->get_floor_count(); ++s) {
        const Floor* floor = mine->get_floor(s);
        for (int k = 1; floor && k <= floor->get_item_count(); ++k)
            if (const Item* i = item_array.get(floor->get_item(k))) {
                ++items;
                EXPECT_TRUE(placed.insert({s, i->item_number, i->x1, i->y1}).second)
                    << "item record " << i->item_number << " twice at " << i->x1 << "," << i->y1;
            }
    }
    EXPECT_GT(items, 0);
}

// Her question answered, the camera flies close to her and then back over
// the restaurant, where the player's camera limits hold it.
TEST_F(CampaignStartTest, AfterHerCloseUpTheCameraIsBackOverTheRestaurant) {
    const UnitCustomer* inside = nullptr;
    for (int frames = 0; frames < 40000 && !inside; ++frames) {
        frame();
        const Visitor* v = guest();
        Unit* u = v ? unit_array.get(v->customer_unit) : nullptr;
        inside = u ? u->as_customer() : nullptr;
    }
    ASSERT_NE(inside, nullptr) << "she reaches Chez Armand the first day";
    const int32_t her = inside->unit_number;
    // Her actors, as the city view's actor pass makes them for a shown floor.
    city_view.create_unit_actors(unit_array.get(int16_t(her)));
    ASSERT_NE(unit_array.get(int16_t(her))->get_body_actor(), nullptr);
    // Each dialogue read out and clicked on, the question on its first answer;
    // the camera steps as the city view's input step runs it.
    float closest = 1e9f;
    bool released = false;
    for (int frames = 0; frames < 6000 && !(released && !city_view.is_camera_moving()); ++frames) {
        if (DialogLine* d = dialog_system.get_dialog_count() ? dialog_system.get_dialog(1) : nullptr) {
            d->done = 1;
            for (auto& a : d->answers) a->done = 1;
            dialog_system.layout();
            int16_t x = 400, y = 300;
            if (!d->answers.empty()) {
                // Without the kit's font headless the lines have no size of their own.
                DialogLine& yes = *d->answers[0];
                yes.width = std::max<int16_t>(yes.width, 40);
                yes.height = std::max<int16_t>(yes.height, 10);
                x = int16_t(dialog_system.get_x() + yes.x + 10);
                y = int16_t(dialog_system.get_y() + yes.y + yes.height / 2);
            }
            screen_input::left_press(x, y);
            dialog_system.detect(false);
        }
        frame();
        screen_input::reset_input();
        if (city_view.is_camera_moving()) closest = std::min(closest, city_view.camera.to.distance);
        city_view.update_camera();
        const Unit* u = unit_array.get(int16_t(her));
        released = !u || !u->is_script_controlled();
    }
    ASSERT_TRUE(released) << "her script went on";
    EXPECT_FALSE(city_view.is_camera_moving());
    EXPECT_FLOAT_EQ(closest, 80.0f) << "the close-up on her";
    ASSERT_EQ(city_view.get_firm(), mine);
    const CameraSetting s = city_view.get_camera_setting();
    CameraSetting limited = s;
    city_view.limit_camera_setting(limited);
    EXPECT_FALSE(camera_settings_differ(s, limited)) << "within the camera limits, distance " << s.distance;
    EXPECT_FLOAT_EQ(s.distance, 600.0f) << "over the restaurant";
    EXPECT_FLOAT_EQ(s.pitch, 0.7853982f);
}

}  // namespace
