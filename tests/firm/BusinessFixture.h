// A game world for the restaurant's business: the clock's parameters with the
// rating, light and satisfaction keys, one restaurant of the player's company
// and ways to give it people.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "firm/money/FranchiseArray.h"
#include "game/GameWorld.h"
#include "unit/people/UnitCustomer.h"
#include "unit/people/UnitStaff.h"

namespace firm_test {

inline const std::string business_parameters =
    "{LIGHT}\n[AMBBRIGO]0.9\n[AMBBRIGC]0.25\n"
    "{FIRMRATI}\n[FOOD]0.4\n[SERVICE]0.3\n[ENVIR]0.2\n[FRANCONS]0.1\n"
    "{ENVIRATI}\n[DECORATE]1\n[COMFORT]1\n[MUSIC]1\n[VIEW]1\n"
    "{VIEWRATI}\n[VIEWATTR]0.5\n[UPGRADEI]0.7\n"
    "{DEMAND}\n[MINDADE]2\n[RESTCONS]100\n[MARKCONS]100\n{BEERWINE}\n[ALCLICEN]2500\n"
    "{FIRMMISC}\n[MaxTrSpn]5000\n[MaxAdSpn]8000\n"
    "{CUSTSAT}\n[MINSCORE]60\n[POINTS1]10\n[POINTS2]20\n[POINTS3]100\n"
    "[CABONUS1]5\n[CABONUS2]7\n[DEMBON1]1.5\n[DEMBON2]2.5\n";

class Business : public game_test::GameWorld {
  public:
    void SetUp() override {
        GameWorld::SetUp();
        reload("");
        game_clock.minute = 600;
        firm_id = add_firm(1, player, Firm::state_closed, 600, 1320);
        shop = firm(firm_id);
        shop->set_open_state(1);
    }
    void TearDown() override {
        franchise_array.delete_all();
        GameWorld::TearDown();
    }
    // The world's parameters, the business keys and these.
    static void reload(const std::string& extra) {
        const std::string text = game_test::clock_parameters + business_parameters + extra;
        game_play_res.deinit();
        game_play_res.parse_text(text.data(), uint32_t(text.size()));
        Firm::load_rating_constants();
    }
    // A customer or staff member inside the restaurant.
    UnitCustomer* add_customer(Firm* f, bool seated = false) {
        auto* c = static_cast<UnitCustomer*>(unit_array.add(std::make_unique<UnitCustomer>()));
        c->table_item_id = seated ? 1 : 0;
        f->add_staff_id(int16_t(c->unit_number));
        return c;
    }
    UnitStaff* add_staff(Firm* f, int32_t salary = 0) {
        auto* s = static_cast<UnitStaff*>(unit_array.add(std::make_unique<UnitStaff>()));
        s->salary = salary;
        f->add_staff_id(int16_t(s->unit_number));
        return s;
    }

    int firm_id = 0;
    Firm* shop = nullptr;
};

}  // namespace firm_test
