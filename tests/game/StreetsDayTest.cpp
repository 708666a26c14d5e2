// A game day of the kit city's streets, headless: a new game on a copy of
// the sample data, the city table's people waiting at the map's emitters by
// their shares, the player's restaurant's menu filled and five of its staff
// hired, and the city view's processing step frame by frame on a game
// clock of 100 ms frames.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "city/City.h"
#include "core/data/GameSet.h"
#include "engine/texture/TextureArray.h"
#include "firm/Firm.h"
#include "firm/FirmArray.h"
#include "firm/FirmTables.h"
#include "firm/food/FoodMenu.h"
#include "firm/food/RecipeArray.h"
#include "game/Game.h"
#include "game/KitGameSuite.h"
#include "game/calendar/GameClock.h"
#include "game/characters/CityRes.h"
#include "interior/Floor.h"
#include "interior/FloorArray.h"
#include "platform/system/Path.h"
#include "screens/frontend/FrontEnd.h"
#include "support/RecordingManager.h"
#include "support/SampleData.h"
#include "support/ScratchFolder.h"
#include "system/Sys.h"
#include "unit/Unit.h"
#include "unit/UnitArray.h"
#include "unit/people/UnitCustomer.h"
#include "unit/streets/VisitorArray.h"
#include "unit/streets/WalkerArray.h"
#include "unit/streets/WalkerEmitter.h"
#include "view/city/CityView.h"

namespace {

class StreetsDayTest : public game_test::KitGameSuite {
  protected:
    void SetUp() override {
        if (!folder) GTEST_SKIP() << "ZM_SAMPLE_DATA is not set";
        start_new_game();
        main_menu.Panel::hide();
        sys.view_mode = view_modes::city;
        sys.speed = 1;
        city = city_view.get_city();
        ASSERT_NE(city, nullptr);
        for (int n = 1; n <= firm_array.size(); ++n)
            if (Firm* f = firm_array.get(n); f && !f->is_ai_firm()) mine = f;
        ASSERT_NE(mine, nullptr);
    }
    void TearDown() override {
        if (!folder) return;
        end_game();
        ManagerTest::TearDown();
    }
    // Every recipe of the restaurant's cuisine and two drinks.
    void fill_menu() const {
        FoodMenu* menu = mine->get_food_menu();
        ASSERT_NE(menu, nullptr);
        for (int32_t r = 1; r <= recipe_res.get_recipe_count(); ++r)
            if (recipe_res.get_recipe(r)->classes[0] == mine->get_cuisine())
                menu->add_dish(recipe_array.add_recipe(int(r), 1, 0), 6.0f, 0, nullptr, 0);
        menu->add_drink(1, 2.0f);
        menu->add_drink(2, 3.0f);
    }
    // Two chefs at the two stoves, a captain, two servers, a kitchen porter
    // and a receptionist.
    void hire_staff() const {
        for (const int16_t type : {Unit::type_chef, Unit::type_chef, Unit::type_captain, Unit::type_server,
                                   Unit::type_server, Unit::type_kitchen_porter, Unit::type_receptionist}) {
            int16_t x = 0, y = 0, f = 0, room = 0;
            ASSERT_TRUE(mine->find_unit_location(type, x, y, f, room)) << type;
            ASSERT_NE(floor_array.get(f)->add_unit(type, x, y, {}, 0, 0), 0) << type;
        }
    }
    int waiting() const {
        int n = 0;
        for (int e = 1; e <= city->get_walker_emitter_count(); ++e)
            n += city->get_walker_emitter(e)->get_visitor_count();
        return n;
    }
    // A frame of 100 ms at speed 1.
    static void frame() {
        sys.frame_ms = 100;
        sys.now += 100;
        sys.game_step = 100;
        sys.game_time += 100;
        game_clock.advance();
        city_view.process();
    }

    City* city = nullptr;
    Firm* mine = nullptr;
};

TEST_F(StreetsDayTest, PeopleGoOutByTheHourAndPartiesVisitTheRestaurantAndWalkOn) {
    fill_menu();
    hire_staff();
    // The restaurant has its demand from the start, not only from the
    // first month step: guests come on the first day.
    ASSERT_GT(mine->get_demand_value(), 1.0f);
    // A game minute a second, so that the staff keep up with the guests.
    const float kit_speed = game_clock.speed;
    game_clock.speed = 1;
    const int people = waiting();
    ASSERT_EQ(city->population, city->get_city_record()->population);
    ASSERT_GT(people, 200) << "the residential emitter's share of the kit's people";
    ASSERT_GT(mine->get_entrance_road(), 0);

    // Visitors of the restaurant by what they did, and the bills paid. A
    // number emptied and given out again is another visitor: each visitor is
    // its number and how often that number was given out before.
    std::set<int64_t> walked_in, came_out, went_home, seated, paid;
    std::map<int, int64_t> given_before;
    std::set<int> emptied;
    float bills = 0, sales = 0;
    int most_out = 0, fewest_out_later = 1 << 30;
    constexpr int customers_history = 11;  // the restaurant's customers of the month
    float customers = 0;
    bool messaged = false;  // the day's messages go at its end
    const int32_t first_day = game_clock.today;
    for (int frames = 0; game_clock.today == first_day && frames < 100000; ++frames) {
        frame();
        const int out = city->get_walker_count();
        most_out = std::max(most_out, out);
        if (most_out > 0) fewest_out_later = std::min(fewest_out_later, out);
        customers = std::max(customers, mine->money().get_history(customers_history, MoneyBook::current));
        sales = std::max(sales, mine->money().get_month_sum(0));
        messaged = messaged || mine->get_message_count() > 0;
        for (int i = 1; i <= visitor_array.size(); ++i) {
            const Visitor* v = visitor_array.get(i);
            if (!v) emptied.insert(i);
            if (v && emptied.erase(i)) ++given_before[i];
            const int64_t n = int64_t(i) << 32 | given_before[i];
            if (v && v->customer_unit) walked_in.insert(n);
            Unit* u = v ? unit_array.get(v->customer_unit) : nullptr;
            if (const UnitCustomer* c = u ? u->as_customer() : nullptr) {
                if (c->is_seated()) seated.insert(n);
                if ((c->progress & UnitCustomer::progress_paid) && paid.insert(n).second) bills += c->bill;
            }
            const Walker* w = v ? walker_array.get(v->walker) : nullptr;
            if (w && w->leaving_firm == mine->id && walked_in.count(n)) came_out.insert(n);
            if (came_out.count(n) && w && !(w->flags & (Walker::flag_leaving | Walker::flag_to_road)))
                went_home.insert(n);
        }
    }
    game_clock.speed = kit_speed;
    ASSERT_NE(game_clock.today, first_day) << "a whole day";
    EXPECT_GT(most_out, 10) << "out walking by the hour";
    EXPECT_LT(fewest_out_later, most_out / 2) << "and called back in the quiet hours";
    EXPECT_GT(waiting(), people / 2) << "back at the emitters";
    EXPECT_GT(walked_in.size(), 0u) << "parties walk in";
    EXPECT_GT(came_out.size(), 0u) << "and come out";
    EXPECT_GT(went_home.size(), 0u) << "and walk off along the lanes";
    EXPECT_GT(mine->get_arriving_parties(), 0);
    EXPECT_GE(customers, float(came_out.size())) << "the books show the visits";
    // Most of those seated are served, eat and pay, and the books show it.
    EXPECT_GE(paid.size(), 5u);
    EXPECT_GT(paid.size() * 2, seated.size()) << paid.size() << " of " << seated.size() << " seated paid";
    EXPECT_GT(bills, 0.0f);
    EXPECT_FLOAT_EQ(sales, bills) << "the sales are the bills paid";
    EXPECT_TRUE(messaged) << "the guests' opinions leave the player a message";
}

}  // namespace
