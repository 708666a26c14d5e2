// A small game world for the game-core tests: the clock's game parameters,
// cities with restaurants of the player's and an AI company, and the global
// state the clock and the scheduler read, put back for each test.
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "city/CityArray.h"
#include "city/OccupierArray.h"
#include "core/data/GamePlayRes.h"
#include "firm/Firm.h"
#include "firm/FirmArray.h"
#include "firm/money/GroupArray.h"
#include "game/Game.h"
#include "game/Tutorial.h"
#include "game/calendar/GameClock.h"
#include "game/calendar/GameEventSys.h"
#include "game/calendar/MessageArray.h"
#include "game/calendar/MessageSys.h"
#include "screens/frontend/FrontEnd.h"
#include "screens/ingame/InGame.h"
#include "shell/window/Settings.h"
#include "system/Sys.h"
#include "unit/UnitArray.h"
#include "unit/opinions/OpinionArray.h"
#include "unit/streets/VisitorArray.h"

namespace game_test {

// PROSPEED 1: a game step of 1000 ms is one game minute (four before 6:00).
inline const std::string clock_parameters =
    "{PROGAME}\n[PROSPEED]1\n[OPENMAR]30\n[CLOSEMAR]30\n"
    "{INITGAME}\n[INITTIME]8\n"
    "{EATTIME}\n[BFBEGIN]7\n[BFEND]10\n[PBFBEGIN]8\n[PBFEND]9\n[LUBEGIN]11.5\n[LUEND]14\n"
    "[PLUBEGIN]12\n[PLUEND]13\n[ATBEGIN]15\n[ATEND]17\n[PATBEGIN]16\n[PATEND]16.5\n"
    "[DIBEGIN]18\n[DIEND]23\n[PDIBEGIN]19\n[PDIEND]21\n"
    "{RESTATT}\n[EOPEN]6\n[LCLOSE]26\n"
    // Every restaurant's building reads its land-value parameters.
    "{BUILDING}\n[LACOCON1]1\n[LACOCON2]1\n[AVLACORG]2\n[ACLACOCO]1\n"
    // The month step's goals and the economy's drift.
    "{ECONOMY}\n[DEFLI]6\n[MAXDI]2\n"
    "{GAME}\n[DIFFREDU]0.9\n"
    "{REPOGOAL}\n[FRATIMU_]x\n[FRATIMUL]10\n[STARCHE_] \n[STARCHEF]7\n"
    "[MAXREVE_]/\n[MAXREVEN]100\n[MAXPROF_]*\n[MAXPROFI]0.5\n";

inline int32_t fake_seconds = 0;
inline int32_t read_fake_seconds() {
    return fake_seconds;
}

class GameWorld : public ::testing::Test {
  public:
    void SetUp() override {
        game_play_res.deinit();
        game_play_res.parse_text(clock_parameters.data(), uint32_t(clock_parameters.size()));
        Firm::load_rating_constants();
        fake_seconds = 1000;
        GameClock::set_seconds_source(read_fake_seconds);
        sys.speed = 1;
        sys.game_step = 0;
        sys.game_time = 0;
        sys.view_mode = view_modes::city;
        settings.calendar_period = 0;
        game.result = 0;
        game.scenario = 0;
        tutorial.lesson = 0;
        for (Screen* s : {static_cast<Screen*>(&end_of_month_report), static_cast<Screen*>(&win_lose_screen),
                          static_cast<Screen*>(&main_menu), &sand_box_panel, &credits_screen, &demo_screen})
            s->Panel::hide();
        player = group_array.add_group(Group::type_player, "You");
        rival = group_array.add_group(3, "Rival");
        game_clock.init(2002, 1, 1);
    }
    void TearDown() override {
        opinion_array.clear();
        occupier_array.deinit();
        firm_array.clear();
        city_array.deinit();
        group_array.delete_all();
        visitor_array.clear();
        unit_array.clear();
        game_event_sys.enable();
        game_event_sys.clear();
        message_array.deinit();
        message_sys.process();  // drops any flag a test left raised
        GameClock::set_seconds_source(nullptr);
        game_play_res.deinit();
    }

    // A restaurant of the company in the city; its occupier number.
    int add_firm(int city, int company, int8_t state = 0, float open = 600, float close = 1320) {
        while (city_array.size() < city) city_array.add_city();
        const int id =
            occupier_array.add_firm(int16_t(city), 0, 0, 0, 0, 1, 1, int16_t(company), 1, 0, 0, "", 0, 0, 0);
        Firm* f = firm(id);
        f->set_closing_state(state);
        f->set_times(open, close, close - 60);
        f->set_name(("Firm " + std::to_string(id)).c_str());
        return id;
    }
    static Firm* firm(int occupier) { return occupier_array.get(occupier)->as_firm(); }

    // One processed frame of the clock with this game-time step.
    static void frame(int32_t step_ms) {
        sys.game_step = step_ms;
        game_clock.advance();
    }

    int player = 0, rival = 0;
};

}  // namespace game_test
