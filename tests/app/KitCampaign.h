// A whole-game suite on the kit's campaign as the title's New game starts
// it, headless, frame by frame through the system object's processing step
// as the main loop runs it; the program's millisecond clock follows the
// frames, as in zmsim, so the scripts' waits take their frames whatever the
// machine's speed.
#pragma once
#include <gtest/gtest.h>

#include "app/ProgramEntry.h"
#include "firm/Firm.h"
#include "firm/FirmArray.h"
#include "game/Game.h"
#include "game/KitGameSuite.h"
#include "platform/system/Clock.h"
#include "screens/frontend/FrontEnd.h"
#include "screens/frontend/WinLosIn.h"
#include "screens/ingame/InGame.h"
#include "system/Sys.h"
#include "view/city/CityView.h"

namespace kit_campaign {

inline uint32_t frame_clock() {
    return sys.now;
}

class KitCampaignSuite : public game_test::KitGameSuite {
  protected:
    // The campaign's first scenario begun, the city view shown and the
    // system running; `mine` the player's restaurant.
    void SetUp() override {
        if (!folder) GTEST_SKIP() << "ZM_SAMPLE_DATA is not set";
        ManagerTest::SetUp();
        install_program_hooks();
        plat::set_clock_source(frame_clock);
        start();
        texture_array.init();
        game.init();
        game.load_resources();
        testing::internal::CaptureStderr();
        main_menu.start_campaign(0);
        testing::internal::GetCapturedStderr();
        main_menu.Panel::hide();
        if (sys.view_mode != view_modes::city) sys.set_view_mode(view_modes::city, false);
        sys.running = 1;
        for (int n = 1; n <= firm_array.size(); ++n)
            if (Firm* f = firm_array.get(n); f && !f->is_ai_firm()) mine = f;
        ASSERT_NE(mine, nullptr);
    }
    void TearDown() override {
        if (!folder) return;
        end_of_month_report.Panel::hide();
        win_lose_screen.Panel::hide();
        end_game();
        plat::set_clock_source(nullptr);
        ManagerTest::TearDown();
    }
    // A main-loop frame of 20 ms; the month's report is read and closed.
    static void frame() {
        sys.frame_ms = 20;
        sys.game_step = int32_t(sys.speed) * 20;
        sys.game_time += uint32_t(sys.game_step);
        sys.now += 20;
        sys.process();
        if (end_of_month_report.is_shown()) end_of_month_report.hide();
    }

    Firm* mine = nullptr;
};

}  // namespace kit_campaign
