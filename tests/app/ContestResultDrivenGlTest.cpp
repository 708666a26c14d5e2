// The kit's two-round contest played through in the running game on the
// real GL device, the mouse and keys driven through the window's event
// queue (SDL_PushEvent): New game from the title, Madame Gourmet answered,
// M into the city, the flight to the hall as the adventure panel leaves it,
// the registration (Join, both chefs registered, Enter), each round's
// recipe chosen with the cooks screen's arrows or its recipe book and
// cooked by Go (the cooking's animations shortened), each round's board
// revealed and left by Next, then the result pages clicked through until
// the contest ends: the hall emptied and the city shown, and the place's
// award, prize money and fame given once.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "DrivenScript.h"
#include "KitGameGl.h"
#include "PushedInput.h"
#include "core/data/GamePlayRes.h"
#include "firm/CookCont.h"
#include "firm/CookContDef.h"
#include "firm/Firm.h"
#include "firm/FirmArray.h"
#include "firm/FirmTables.h"
#include "firm/food/Recipe.h"
#include "firm/food/RecipeArray.h"
#include "firm/money/Group.h"
#include "firm/money/GroupArray.h"
#include "game/calendar/AwardArray.h"
#include "interior/Floor.h"
#include "interior/PNameRes.h"
#include "interior/Place.h"
#include "interior/placeview/PlaceView.h"
#include "screens/contest/Contest.h"
#include "screens/food/Food.h"
#include "screens/frontend/MainMenu.h"
#include "script/DialogSystem.h"
#include "shell/input/Mouse.h"
#include "support/SdlEvents.h"
#include "support/ShotCopy.h"
#include "system/Sys.h"
#include "unit/Unit.h"
#include "unit/UnitArray.h"
#include "unit/people/UnitChef.h"
#include "unit/people/UnitPlayer.h"
#include "view/city/CityView.h"

namespace {

using driven::click_at;
using driven::Script;
using driven::Step;
using kit_game::KitGame;
using pushed_input::tap;

// The chefs of the player's restaurant with characters of their own.
int team_chefs() {
    int chefs = 0;
    for (int n = 1; n <= firm_array.size(); ++n)
        if (Firm* f = firm_array.get(n); f && !f->is_ai_firm())
            for (int k = 1; k <= f->get_staff_count(); ++k)
                if (Unit* u = f->get_staff(k); u && u->is_chef_with_own_model()) ++chefs;
    return chefs;
}

// The restaurant the city view shows inside; null in the city.
const Firm* shown_firm() {
    const Floor* f = city_view.city_mode == 1 ? city_view.get_floor() : nullptr;
    return f ? f->get_firm() : nullptr;
}

// A click on the button when it shows.
bool click(const Button& b) {
    return b.is_visible() && driven::click(b);
}

struct Chef {
    int16_t id;
    int fame;
};

TEST(ContestResultDrivenGl, TheKitContestIsPlayedThroughToItsResult) {
    if (!test_support::sample_data_folder()) GTEST_SKIP() << "ZM_SAMPLE_DATA is not set";
    Script run;
    Place* hall = nullptr;
    CookCont* cc = nullptr;
    std::vector<Chef> team;
    float other_income_before = 0, cash_before = 0;
    int awards_before = 0, boards = 0, wait = 0;
    int16_t place = -1;
    CookContDef::Prize prize{};
    bool has_prize = false;
    std::string award;
    std::vector<int16_t> pages;
    std::vector<uint32_t> board_shot, page_shot;
    Group* company = nullptr;

    // A round: a recipe of the round's task by the right arrow or the recipe
    // book, then Go.
    auto cook_round = [&](int round) -> Step {
        return [&, round] {
            CCcksIn& cs = cook_cont_cs_panel;
            if (cc->round == round && cc->stage != CookCont::stage_choosing) return true;
            if (!cs.is_shown() || cc->round != round) return false;
            if (!CCcksIn::live_recipe() || !cc->has_required_ingredients()) {
                if (cs.get_recipe_count() == 0) {
                    run.fail("round " + std::to_string(round) + ": no recipe of the task to choose");
                    return true;
                }
                if (!CCcksIn::live_recipe()) {
                    // The arrows show with two recipes or more; else the
                    // recipe book's contest button takes its open recipe.
                    if (cs.right_arrow.is_visible())
                        click(cs.right_arrow);
                    else if (!recipe_menu_interface.is_shown())
                        click(cs.recipe_button);
                    else
                        click(recipe_menu_interface.contest_button);
                    return false;
                }
                run.fail("round " + std::to_string(round) + ": the recipe lacks the round's ingredients");
                return true;
            }
            click(cs.go_button);
            return false;
        };
    };
    // The board after a round: shown once the camera rests, the rows
    // revealed, then Next.
    auto leave_board = [&](int round) -> Step {
        return [&, round] {
            CCScore& b = cook_cont_score_broad;
            if (!b.is_shown()) return false;
            if (cc->step != CookCont::step_board || cc->round != round) {
                run.fail("the board shows outside its round's step");
                return true;
            }
            const int rows = int(cc->get_entrants().size());
            if (!b.is_started() || b.get_last_reveal() < rows - 1 || !b.next_button.is_visible())
                return false;
            if (board_shot.empty()) board_shot = KitGame::back_buffer();
            if (!click(b.next_button)) return false;
            ++boards;
            return true;
        };
    };

    int dialogue_frames = 0;
    bool dialogue_seen = false;
    run.steps = {
        // The title menu's New game.
        [&] {
            const Button& b = main_menu.get_button(MainMenu::new_game_button);
            if (!main_menu.is_shown() || !b.is_drawn()) return false;
            return click(b);
        },
        // Inside Chez Armand the scenario hires the team; Madame Gourmet's
        // questions are answered (continue, "Yes", continue).
        [&] {
            if (main_menu.is_shown()) return false;
            if (dialog_system.get_dialog_count() > 0) {
                dialogue_seen = true;
                if (++dialogue_frames % 40 == 0)
                    click_at(dialogue_frames % 80 == 0 ? 55 : 370, dialogue_frames % 80 == 0 ? 455 : 520);
                return false;
            }
            return team_chefs() >= 2 && (dialogue_seen || ++wait > 1500);
        },
        // M twice: out of the restaurant into the city.
        [&] {
            if (sys.view_mode == view_modes::city && city_view.get_city() && !shown_firm()) return true;
            if (++wait % 30 == 0) tap(SDL_SCANCODE_M);
            return false;
        },
        // The city with the kit's hall open for its contest; the flight to it
        // as the adventure panel leaves it opens the registration.
        [&] {
            hall = Place::find_by_name_record(int16_t(place_name_res.find_name("ContestHall")));
            company = group_array.get(1);
            if (!hall || !company || !Place::is_contest_active(hall)) return false;
            cc = &hall->cook_cont;
            if (++wait < 20) return false;
            // The cooking's animations short, so that a round ends soon.
            if (GamePlayEntry* e = game_play_res.find_key("COOKMETH", "MAXANIM"))
                std::snprintf(e->value, sizeof e->value, "%s", "300");
            UnitPlayer::reset_max_anim();
            if (company->get_cash() < 10000) company->add_cash(10000);
            // The contest's lesson counted as played: its steps wait for
            // clicks of their own (the lesson tests play them).
            game.stage = std::max<int16_t>(game.stage, 5);
            city_view.flight.target = hall;
            city_view.flight.registration_pending = 1;
            return true;
        },
        // Step 1: Join.
        [&] {
            CCRegIn& reg = cook_cont_reg_panel;
            if (!reg.is_shown() || reg.step != 1 || !reg.join_button.is_visible()) return false;
            return click(reg.join_button);
        },
        // Step 2 in the ready hall: every listed chef registered, then Enter.
        [&] {
            CCRegIn& reg = cook_cont_reg_panel;
            if (reg.refusal_shown) {
                std::string why;
                for (const std::string& part : reg.refusal_parts()) why += part;
                run.fail("the registration refused the company: " + why);
                return true;
            }
            if (!reg.is_shown() || reg.step != 2 || reg.chef_camera.is_moving()) return false;
            const int size = std::min(reg.get_entrant_count(), cc->get_team_size());
            if (cc->get_competitor_count() < size) {
                if (reg.is_entrant_registered(reg.current_entrant))
                    click(reg.left_button);
                else
                    click(reg.join_button);
                return false;
            }
            for (int n = 1; n <= cc->get_competitor_count(); ++n)
                if (Unit* u = unit_array.get(cc->get_competitor(n)); u && u->as_chef())
                    team.push_back({cc->get_competitor(n), u->as_chef()->get_reputation()});
            cash_before = company->get_cash();
            return click(reg.enter_button);
        },
        [&] {
            if (cook_cont_reg_panel.is_shown()) return false;
            if (cc->get_state() != CookCont::state_started) {
                run.fail("Enter did not start the contest");
                return true;
            }
            if (company->get_cash() >= cash_before) run.fail("no fee paid");
            other_income_before = company->get_month_sum(CookCont::contest_account);
            awards_before = award_array.size();
            return true;
        },
        cook_round(1),
        leave_board(1),
        cook_round(2),
        leave_board(2),
        // The result pages, clicked through once each is drawn; the title
        // page turns by itself.
        [&] {
            CCWinLos& r = cook_cont_win_lose_panel;
            if (!r.is_shown()) {
                if (pages.empty()) return false;
                return true;
            }
            if (pages.empty()) {
                place = r.get_place();
                if (const CookContDef::Prize* p = r.get_prize()) prize = *p, has_prize = true;
                award = cc->get_award_name(place);
            }
            if (pages.empty() || pages.back() != r.get_page()) {
                pages.push_back(r.get_page());
                wait = 0;
            }
            if (r.get_page() == CCWinLos::page_title) return false;
            ++wait;
            if (page_shot.empty() && wait > 20) page_shot = KitGame::back_buffer();
            if (wait > 25) click_at(400, 300);
            return false;
        },
        // Back in the city, with what the place earned.
        [&] {
            if (sys.view_mode != view_modes::city) return false;
            for (int n = 1; n <= hall->get_unit_count(); ++n)
                if (Unit* u = hall->get_unit(n);
                    u && u->as_player() && hall->get_unit_id(n) != hall->player_unit)
                    run.fail("a contest person is still in the hall");
            if (cc->is_waiting()) run.fail("the contest still waits for its end");
            const float money = company->get_month_sum(CookCont::contest_account) - other_income_before;
            EXPECT_FLOAT_EQ(money, has_prize ? prize.money : 0.0f) << "place " << place;
            EXPECT_EQ(award_array.size() - awards_before, place >= 1 && place <= 3 ? 1 : 0);
            if (place >= 1 && place <= 3) {
                EXPECT_TRUE(award_array.find_award(award.c_str())) << award;
            }
            for (const Chef& c : team) {
                Unit* u = unit_array.get(c.id);
                if (!u || !u->as_chef()) {
                    run.fail("a team chef is gone");
                    continue;
                }
                EXPECT_EQ(int(u->as_chef()->get_reputation()),
                          std::min(100, c.fame + (has_prize ? int(prize.fame) : 0)));
            }
            return true;
        },
    };
    KitGame kit;
    std::string last_state;
    auto watch = [&] {
        if (cc)
            last_state = "contest step " + std::to_string(cc->step) + ", stage " + std::to_string(cc->stage) +
                         ", round " + std::to_string(cc->round) + ", recipe " +
                         std::to_string(CCcksIn::live_recipe()) + ", cooks screen " +
                         std::to_string(cook_cont_cs_panel.is_shown()) + ", book " +
                         std::to_string(recipe_menu_interface.is_shown()) + ", board " +
                         std::to_string(cook_cont_score_broad.is_shown()) + ", result " +
                         std::to_string(cook_cont_win_lose_panel.is_shown());
        return run.frame();
    };
    // The title menu first, as the program starts.
    kit.leave_intro = false;
    const bool ran = kit.run(watch, 9000);
    EXPECT_TRUE(run.failure.empty()) << run.failure;
    ASSERT_EQ(run.at, run.steps.size()) << run.stopped() << "; " << last_state;
    EXPECT_TRUE(ran);
    EXPECT_EQ(boards, 2);
    ASSERT_NE(cc, nullptr);
    // The pages the place shows, each once, in order.
    ASSERT_FALSE(pages.empty());
    EXPECT_EQ(pages.front(), CCWinLos::page_title);
    EXPECT_TRUE(std::is_sorted(pages.begin(), pages.end()) || place == 0) << "pages turn forwards";
    EXPECT_EQ(pages.back(), CCWinLos::page_end);
    if (!board_shot.empty())
        test_support::save_shot_copy("contest-first-board", board_shot, display_mode.width,
                                     display_mode.height);
    if (!page_shot.empty())
        test_support::save_shot_copy("contest-first-result-page", page_shot, display_mode.width,
                                     display_mode.height);
}

}  // namespace
