// The registration's entrant list on a new kit game: the company's chefs
// drawn as characters of their own in the contest's city, those with the
// main-character flag from any city, hidden chefs left out, a final open
// only to main characters, the preferred chef first in and sorted with the
// rest; and a chef whose character has no model leaving a gap on the
// turntable while the camera still turns to his place.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "city/City.h"
#include "city/buildings/PlaceBui.h"
#include "engine/model/Actor.h"
#include "firm/CookCont.h"
#include "firm/Firm.h"
#include "firm/FirmArray.h"
#include "firm/money/Group.h"
#include "firm/money/GroupArray.h"
#include "game/Game.h"
#include "game/KitGameSuite.h"
#include "game/characters/ModelRes.h"
#include "interior/Place.h"
#include "platform/system/Path.h"
#include "screens/contest/Contest.h"
#include "unit/Unit.h"
#include "unit/UnitArray.h"
#include "unit/people/UnitChef.h"
#include "view/Camera.h"
#include "view/city/CityView.h"

namespace {

constexpr float pi = 3.1415927f;

// The kit's staff records by their shown names (the kit's text is in the
// game's code page).
enum Record : int { armand = 1, mario = 2, pierre = 3, amelie = 4, jack = 5, giulia = 7 };

enum Where : uint8_t { home, other_city, no_restaurant };

struct ChefRow {
    int record;
    Where where = home;
    bool own_model = true, main = false, hidden = false;
};

class CCRegEntrants : public game_test::KitGameSuite {
  protected:
    void SetUp() override {
        if (!folder) GTEST_SKIP() << "ZM_SAMPLE_DATA is not set";
        start_new_game();
        folder->write_text("SCRIPT/RPG/TESTFIN.TXT",
                           "[NAME]CC_FINAL\r\n[TEAMSIZE]2\r\n[ROUND]FRENCH, SOUP, F3_1, 1, TOMATO\r\n");
        plat::forget_path_cache();
        const City* city = city_view.get_city();
        ASSERT_NE(city, nullptr);
        for (int n = 1; n <= city->get_place_building_count() && !hall; ++n)
            if (Place* p = city->get_place_building(n)->get_place(); p && Place::is_contest_active(p))
                hall = p;
        ASSERT_NE(hall, nullptr);
        ASSERT_NE(hall->get_building(), nullptr);
        contest_city = hall->get_building()->city_id;
        // The company's restaurants: its own in the hall's city, and a rival's
        // taken over in another city; both without staff.
        Group& company = *group_array.get(1);
        for (int n = 1; n <= firm_array.size(); ++n) {
            Firm* f = firm_array.get(n);
            if (!f) continue;
            if (!f->is_ai_firm() && !mine)
                mine = f;
            else if (f->is_ai_firm() && !away)
                away = f;
        }
        ASSERT_NE(mine, nullptr);
        ASSERT_NE(away, nullptr);
        ASSERT_EQ(mine->city_id, contest_city);
        while (company.get_firm_count()) company.remove_firm_at(1);
        company.add_firm_id(mine->id);
        company.add_firm_id(away->id);
        away->city_id = int16_t(contest_city + 1);
        for (Firm* f : {mine, away}) {
            while (Unit* u = f->get_staff(1)) f->remove_staff_id(int16_t(u->unit_number));
            ASSERT_EQ(f->get_staff_count(), 0);
        }
        game.stage = 5;  // no lesson
        own_model = int16_t(model_res.find_unique_model("ARMAND", 0));
        ASSERT_NE(own_model, 0);
    }
    void TearDown() override {
        if (!folder) return;
        cook_cont_reg_panel.hide();
        end_game();
        city_view.city_id = 0;
        ManagerTest::TearDown();
    }
    int16_t add_chef(const ChefRow& c) {
        const int16_t id = unit_array.add_unit(Unit::type_chef);
        Unit* u = unit_array.get(id);
        UnitChef* chef = u->as_chef();
        chef->setup_from_record(c.record, 0);
        u->look.unique_model = c.own_model ? own_model : 0;
        chef->set_main_character(c.main ? 1 : 0);
        if (c.hidden) u->control_flags |= Unit::flag_hidden_staff;
        if (c.where != no_restaurant) (c.where == home ? mine : away)->add_staff_id(id);
        return id;
    }
    static std::vector<std::string> entrant_names() {
        std::vector<std::string> out;
        CCRegIn& s = cook_cont_reg_panel;
        for (int n = 1; n <= s.get_entrant_count(); ++n)
            out.push_back(s.get_entrant_chef(n)->get_staff_name());
        return out;
    }

    Place* hall = nullptr;
    Firm *mine = nullptr, *away = nullptr;
    int16_t contest_city = 0, own_model = 0;
};

TEST_F(CCRegEntrants, TheListFollowsCityFlagsAndTheFinal) {
    const struct {
        const char* what;
        bool final;
        std::vector<ChefRow> chefs;
        int preferred;  // index into chefs, -1 none
        std::vector<std::string> names;
    } cases[] = {
        {"the hall's city, sorted by name",
         false,
         {{mario}, {armand}, {giulia, other_city}},
         -1,
         {"Armand LeBoeuf", "Mario Corleone"}},
        {"a main character from any city",
         false,
         {{mario}, {giulia, other_city, true, true}},
         -1,
         {"Giulia Corleone", "Mario Corleone"}},
        {"chefs drawn from head and body and hidden chefs left out",
         false,
         {{jack, home, false}, {mario, home, true, false, true}, {pierre, home, true, true, true}, {amelie}},
         -1,
         {"Am\xE9lie Rossi"}},
        {"the preferred chef once, sorted in",
         false,
         {{mario}, {armand}},
         0,
         {"Armand LeBoeuf", "Mario Corleone"}},
        {"the preferred chef whatever his city, model or flags",
         false,
         {{jack, other_city, false, false, true}, {mario}},
         0,
         {"Jack Smith", "Mario Corleone"}},
        {"the preferred chef out of every restaurant",
         false,
         {{pierre, no_restaurant, false}},
         0,
         {"Pierre Dupont"}},
        {"a final: main characters of any city",
         true,
         {{armand, home, true, true},
          {mario},
          {giulia, other_city, true, true},
          {jack, home, true, true, true}},
         -1,
         {"Armand LeBoeuf", "Giulia Corleone"}},
        {"a final: a preferred chef without the flag left out",
         true,
         {{mario}, {armand, home, true, true}},
         0,
         {"Armand LeBoeuf"}},
        {"a final: a preferred main character",
         true,
         {{giulia, other_city, false, true}},
         0,
         {"Giulia Corleone"}},
        {"nobody in the city", false, {{mario, other_city}, {jack, home, false}}, -1, {}},
    };
    CCRegIn& s = cook_cont_reg_panel;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<int16_t> ids;
        for (const ChefRow& row : c.chefs) ids.push_back(add_chef(row));
        hall->cook_cont.set_script_name(c.final ? "TESTFIN.TXT" : "PLACE\\CONTEST1");
        ASSERT_NE(hall->cook_cont.get_def(), nullptr);
        ASSERT_EQ(hall->cook_cont.is_final(), c.final);
        s.chef = c.preferred >= 0 ? ids[size_t(c.preferred)] : 0;
        s.show(hall->id);
        EXPECT_EQ(entrant_names(), c.names);
        EXPECT_EQ(s.current_entrant, c.names.empty() ? -1 : 1);
        s.hide();
        for (int16_t id : ids)
            for (Firm* f : {mine, away}) f->remove_staff_id(id);
    }
}

// Three entrants, the second drawn from head and body (no character record
// of his own): he gets no actor, the other two keep their places on the
// circle, and the arrows still turn the camera to his angle.
TEST_F(CCRegEntrants, AChefWithoutAModelLeavesAGap) {
    const int16_t preferred = add_chef({jack, other_city, false});
    add_chef({amelie});
    add_chef({mario});
    CCRegIn& s = cook_cont_reg_panel;
    s.chef = preferred;
    s.show(hall->id);
    ASSERT_EQ(entrant_names(), (std::vector<std::string>{"Am\xE9lie Rossi", "Jack Smith", "Mario Corleone"}));
    ASSERT_NE(s.get_entrant(1)->actor, 0);
    EXPECT_EQ(s.get_entrant(2)->actor, 0) << "the gap";
    ASSERT_NE(s.get_entrant(3)->actor, 0);
    const auto expect_at = [&](int n, float degrees) {
        const Actor* a = s.chef_view.get_actor(s.get_entrant(n)->actor);
        ASSERT_NE(a, nullptr);
        const float angle = degrees * pi / 180;
        EXPECT_NEAR(a->get_position().x, 60 * std::cos(angle), 1e-3f) << n;
        EXPECT_NEAR(a->get_position().y, 60 * std::sin(angle), 1e-3f) << n;
    };
    expect_at(1, 120);
    expect_at(3, 360);
    s.current_entrant = 2;
    s.face_current_entrant(true);
    EXPECT_NEAR(s.chef_camera.to.heading, wrap_angle(240 * pi / 180 + pi), 1e-4f) << "turned to the gap";
}

}  // namespace
