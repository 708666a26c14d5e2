// A new kit game whose contest hall the place view shows, holding a contest
// of its own (SCRIPT\RPG\TESTCC.TXT: two rounds, two rival teams, prizes for
// two places) with the player's first two chefs as its team, the score
// board's and result screen's calls recorded, and a fake clock.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "city/City.h"
#include "city/buildings/PlaceBui.h"
#include "firm/ContestHooks.h"
#include "firm/CookCont.h"
#include "firm/CookContDef.h"
#include "firm/Firm.h"
#include "firm/FirmArray.h"
#include "game/KitGameSuite.h"
#include "game/calendar/AwardArray.h"
#include "interior/Place.h"
#include "interior/placeview/PlaceView.h"
#include "shell/input/Mouse.h"
#include "support/FakeClock.h"
#include "system/Sys.h"
#include "unit/Unit.h"
#include "unit/UnitArray.h"
#include "unit/people/UnitChef.h"
#include "view/city/CityView.h"

namespace contest_test {

inline const char* const contest_text =
    "[NAME]CC_LOCAL\r\n"
    "[AWARD]American Local Cooking Contest 1\r\n"
    "[TEAMSIZE]2\r\n"
    "[ROUND]FRENCH, SOUP, F3_1, 1, TOMATO\r\n"
    "[ROUND]ITALIAN, MAIN, , 1, BEEF\r\n"
    "[RIVAL]GUIDO\r\n"
    "[MEMBER]GUIDO, 50, 80, 0, 1:F3_1, 2:I4_1\r\n"
    "[RIVAL]CHEF003\r\n"
    "[MEMBER]CHEF003, 40, 70, 0, 2:I4_1\r\n"
    "[PRIZE]12500\r\n"
    "[PRIZERECIPE]I3_2\r\n"
    "[PRIZEINGR]CAPER\r\n"
    "[PRIZESKILL]10, 5, 10, 2, 3, F3_1\r\n"
    "[PRIZE]500\r\n"
    "[PRIZESKILL]5, 2, 0, 2, 3\r\n";

// What the contest asked of its screens.
struct RecordingHooks : ContestHooks {
    bool board_shown = false;
    int board_shows = 0, result_shows = 0;
    bool is_score_board_shown() override { return board_shown; }
    void show_score_board() override {
        board_shown = true;
        ++board_shows;
    }
    void show_result() override { ++result_shows; }
};

class ContestResultWorld : public game_test::KitGameSuite {
  protected:
    void SetUp() override {
        if (!folder) GTEST_SKIP() << "ZM_SAMPLE_DATA is not set";
        hall = nullptr;
        chefs.clear();
        start_new_game();
        folder->write_text("SCRIPT/RPG/TESTCC.TXT", contest_text);
        plat::forget_path_cache();
        const City* city = city_view.get_city();
        ASSERT_NE(city, nullptr);
        for (int n = 1; n <= city->get_place_building_count() && !hall; ++n)
            if (Place* p = city->get_place_building(n)->get_place(); p && Place::is_contest_active(p))
                hall = p;
        ASSERT_NE(hall, nullptr);
        place_view.open_place(hall->id);
        cc = &hall->cook_cont;
        cc->set_script_name("TESTCC.TXT");
        ASSERT_NE(cc->get_def(), nullptr);
        // Two chefs hired by the player's first restaurant.
        Firm* mine = nullptr;
        for (int n = 1; n <= firm_array.size() && !mine; ++n)
            if (Firm* f = firm_array.get(n); f && !f->is_ai_firm()) mine = f;
        ASSERT_NE(mine, nullptr);
        for (int k = 0; k < 2; ++k) {
            const int16_t id = unit_array.add_unit(Unit::type_chef);
            mine->add_staff_id(id);
            chefs.push_back(unit_array.get(id)->as_chef());
        }
        for (UnitChef* c : chefs) cc->add_competitor(int16_t(c->unit_number));
        start_contest();
        cc->round = 1;
        cc->selected_entrant = 1;
        contest_hooks::install(&hooks);
    }
    void TearDown() override {
        if (!folder) return;
        contest_hooks::install(nullptr);
        place_view.open_place(0);
        end_game();
        // The later tests of the program start with no city shown and no
        // award won.
        city_view.city_id = 0;
        award_array.deinit();
        ManagerTest::TearDown();
    }
    // The contest started, as its registration's Enter leaves it.
    void start_contest() {
        uint8_t bytes[CookCont::block_size];
        cc->pack(bytes);
        bytes[CookCont::state_at] = CookCont::state_started;
        cc->unpack(bytes);
        ASSERT_NE(cc->get_def(), nullptr);
    }
    // The entrant table with the player's row at `row` (0 first) of four.
    void place_player(int row, std::vector<int32_t> points = {60, 40}) {
        std::vector<CookCont::Entrant> rows;
        int8_t rival = 0;
        for (int r = 0; r < 4; ++r)
            rows.push_back(r == row ? CookCont::Entrant{-1, {points[0], points[1]}}
                                    : CookCont::Entrant{rival++, {50 - 10 * r, 30}});
        cc->set_entrants(rows);
    }
    // A left click at (x, y): its press, then its release, each offered.
    template <typename Offer>
    static void click(int16_t x, int16_t y, Offer offer) {
        mouse.is_mouse_event = 1;
        mouse.x = x;
        mouse.y = y;
        mouse.event_type = int32_t(InputEventType::LeftPress);
        mouse.held[0] = 1;
        mouse.tracks[0] = {x, y, 0, 0, 1, 4990, 0};
        offer();
        mouse.event_type = int32_t(InputEventType::LeftRelease);
        mouse.held[0] = 0;
        mouse.tracks[0].release_x = x;
        mouse.tracks[0].release_y = y;
        mouse.tracks[0].release_time = 5000;
        offer();
    }
    CookContDef& def() { return const_cast<CookContDef&>(*cc->get_def()); }

    test_support::FakeClock clock{100000};
    Place* hall = nullptr;
    CookCont* cc = nullptr;
    std::vector<UnitChef*> chefs;
    RecordingHooks hooks;
};

}  // namespace contest_test
