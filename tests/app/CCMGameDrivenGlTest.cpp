// The contest mini-games played in the running game over the kit's contest
// hall, on the real GL device, with the mouse driven through the window's
// event queue (SDL_PushEvent): each game's help page closed with OK, game 1
// stopped near the centre, game 3's tiles in order and in a wrong order left
// to time out, game 2's marker braked to rest near the middle, game 4's
// tiles in the strip's order; each win raises the round's mini-game points
// by the points the box shows, halved in the final.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "DrivenScript.h"
#include "KitGameGl.h"
#include "core/data/GamePlayRes.h"
#include "firm/CookContDef.h"
#include "game/characters/CookContNameRes.h"
#include "interior/PNameRes.h"
#include "interior/Place.h"
#include "interior/placeview/PlaceView.h"
#include "screens/contest/CCMGame.h"
#include "screens/contest/CCcksIn.h"
#include "shell/input/Mouse.h"
#include "support/SdlEvents.h"
#include "support/ShotCopy.h"
#include "system/Sys.h"

namespace {

using driven::click;
using driven::Script;
using driven::Step;
using kit_game::KitGame;

void set_param(const char* category, const char* key, const char* value) {
    if (GamePlayEntry* e = game_play_res.find_key(category, key))
        std::snprintf(e->value, sizeof e->value, "%s", value);
}

TEST(CCMGameDrivenGl, TheGamesArePlayedWithTheMouseOverTheHall) {
    if (!test_support::sample_data_folder()) GTEST_SKIP() << "ZM_SAMPLE_DATA is not set";
    Script run;
    std::vector<uint32_t> shot;
    int wait = 0;
    CCMGame1& g1 = cc_mini_game1_panel;
    CCMGame2& g2 = cc_mini_game2_panel;
    CCMGame3& g3 = cc_mini_game3_panel;
    CCMGame4& g4 = cc_mini_game4_panel;
    auto total = [] { return cook_cont_cs_panel.minigame_points; };
    int32_t before = 0;
    double stop_distance = 0;
    float last_marker = 0;

    // OK on the help page the game opened with.
    auto close_help = [&](CCMGameFrame& g) -> Step {
        return [&g, &run] {
            if (g.get_state() == CCMGameFrame::playing) return true;
            if (g.get_state() != CCMGameFrame::help_page)
                run.fail(std::string(g.name) + " without its help page");
            if (g.ok_button.is_drawn()) click(g.ok_button);
            return false;
        };
    };
    // OK on the result box: the game goes and counts the play.
    auto close_result = [&](CCMGameFrame& g) -> Step {
        return [&g, &run] {
            if (!g.is_shown()) return true;
            if (g.get_state() == CCMGameFrame::playing)
                run.fail(std::string(g.name) + " closed while playing");
            if (g.ok_button.is_drawn()) click(g.ok_button);
            return false;
        };
    };
    auto open = [&](CCMGameFrame& g) -> Step {
        return [&g, &before, &total] {
            before = total();
            g.show();
            return true;
        };
    };
    auto expect_win = [&](CCMGameFrame& g, const char* what) -> Step {
        return [&g, &run, &before, &total, what] {
            if (g.get_state() == CCMGameFrame::playing) return false;
            if (g.get_state() != CCMGameFrame::won) run.fail(std::string(what) + ": not won");
            if (g.get_score() <= 0 || total() != before + g.get_score())
                run.fail(std::string(what) + ": the points do not add up");
            return true;
        };
    };

    run.steps = {
        // Into the hall and its contest.
        [&] {
            if (!driven::enter_contest_hall()) return false;
            mouse.x = display_mode.width / 2;
            mouse.y = display_mode.height / 2;
            // A short time limit for the play left to time out.
            for (int n = 0; n <= 9; ++n) set_param("ORGANIZA", ("TIMER" + std::to_string(n)).c_str(), "4000");
            settings.minigame_help = 0x0F;
            cook_cont_cs_panel.minigame_points = 0;
            return ++wait > 10;
        },
        // Game 1: help, then the stop button when the point comes near the centre.
        open(g1),
        close_help(g1),
        [&] {
            if (g1.get_state() != CCMGameFrame::playing) return true;
            if (g1.get_distance() < 12) click(g1.stop_button);
            return false;
        },
        [&] {
            if (!expect_win(g1, "game 1")()) return false;
            stop_distance = g1.get_distance();
            const int a = game_play_res.get_int("CONCENT", "CONSTA"),
                      b = game_play_res.get_int("CONCENT", "CONSTB");
            if (g1.get_score() != int16_t(b - stop_distance * b / a))
                run.fail("game 1: not the points of its distance");
            shot = KitGame::back_buffer();
            return true;
        },
        close_result(g1),
        // Game 3: the six tiles in order.
        open(g3),
        close_help(g3),
        [&] {
            if (g3.get_state() != CCMGameFrame::playing) return true;
            for (int i = 0; i < CCMGameTiles::tile_count; ++i)
                if (g3.tile_number(i) == g3.next && !g3.tiles[i].is_down()) click(g3.tiles[i]);
            return false;
        },
        expect_win(g3, "game 3"),
        close_result(g3),
        // Game 3 again: a wrong tile first, then the time runs out.
        open(g3),
        close_help(g3),
        [&] {
            for (int i = 0; i < CCMGameTiles::tile_count; ++i)
                if (g3.tile_number(i) == 2) click(g3.tiles[i]);
            return true;
        },
        [&] {
            if (g3.get_state() == CCMGameFrame::playing) return false;
            if (g3.get_state() != CCMGameFrame::lost || total() != before)
                run.fail("game 3: the wait did not lose");
            return true;
        },
        close_result(g3),
        // Game 2: stopped where the braking brings it to rest near the middle.
        open(g2),
        close_help(g2),
        [&] {
            if (g2.get_state() != CCMGameFrame::playing || !g2.running) return true;
            const float middle = float(g2.x1 + CCMGame2::rail_middle);
            const float rest = g2.speed * g2.speed / (2 * -game_play_res.get_float("PRECISIO", "ACCEL0"));
            // The stop comes two frames after the click is pushed.
            const float lead = 2 * std::fabs(g2.marker_x - last_marker);
            last_marker = g2.marker_x;
            const float judged = g2.marker_x + lead + rest - middle;
            if (!g2.moving_left && lead > 0 && judged > -15 && judged < 15) click(g2.stop_button);
            return false;
        },
        expect_win(g2, "game 2"),
        close_result(g2),
        // Game 4: the tiles in the strip's order.
        open(g4),
        close_help(g4),
        [&] {
            if (g4.get_state() != CCMGameFrame::playing) return true;
            for (int i = 0; i < CCMGameTiles::tile_count; ++i)
                if (g4.step < CCMGameTiles::tile_count && g4.tile_number(i) == g4.sequence[g4.step] &&
                    !g4.tiles[i].is_down()) {
                    click(g4.tiles[i]);
                    break;
                }
            return false;
        },
        expect_win(g4, "game 4"),
        close_result(g4),
        // The final halves a win: 7 adds 3, 1 adds 0 and still wins.
        [&] {
            Place* hall = place_view.get_place();
            const CookContDef* def = hall ? hall->cook_cont.get_def() : nullptr;
            CookContNameRecord* r = def ? cook_cont_name_res.get(def->contest_name) : nullptr;
            if (!r) {
                run.fail("no contest name to make the final");
                return true;
            }
            std::snprintf(r->name, sizeof r->name, "FINAL");
            if (!hall->cook_cont.is_final()) run.fail("the contest is not the final");
            settings.minigame_help = 0;
            for (const auto& [b, added] : {std::pair{"7", 3}, std::pair{"1", 0}}) {
                set_param("CONCENT", "CONSTB", b);
                before = total();
                g1.show();
                g1.point_x = g1.point_y = 0;
                g1.stop();
                if (g1.get_state() != CCMGameFrame::won || g1.get_score() != added ||
                    total() != before + added)
                    run.fail(std::string("the final with B = ") + b);
                g1.hide();
            }
            return true;
        },
    };
    KitGame kit;
    // The harness would close the hall as it closes the intro's place.
    kit.leave_intro = false;
    const bool ran = kit.run([&] { return run.frame(); }, 6000);
    EXPECT_TRUE(run.failure.empty()) << run.failure;
    EXPECT_EQ(run.at, run.steps.size()) << run.stopped();
    EXPECT_TRUE(ran);
    if (!shot.empty())
        test_support::save_shot_copy("mini-game-1-won", shot, display_mode.width, display_mode.height);
}

}  // namespace
