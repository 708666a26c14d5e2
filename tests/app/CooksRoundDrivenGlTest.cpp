// A round of the kit's contest played in the running game on the real GL
// device, with the mouse driven through the window's event queue
// (SDL_PushEvent): New game on the title menu, the company's two chefs
// entered, the cooks screen's second and first entrant buttons, the recipe
// button and the recipe book's confirm, the ingredient button with every
// listed item and the panel's OK, then Go; the persons cook at the hall's
// stoves and counters until every one is still, and the round is scored as
// the chef page predicted, each rival within its range, with a plate on
// each cook's presentation point.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "DrivenScript.h"
#include "KitGameGl.h"
#include "engine/mesh/Plane.h"
#include "engine/model/Actor.h"
#include "engine/view/View3D.h"
#include "firm/CookCont.h"
#include "firm/CookContDef.h"
#include "firm/Firm.h"
#include "firm/FirmArray.h"
#include "firm/food/RecipeArray.h"
#include "game/Tutorial.h"
#include "interior/InteriorTables.h"
#include "interior/Place.h"
#include "interior/items/Item.h"
#include "interior/items/ItemArray.h"
#include "interior/placeview/PlaceView.h"
#include "screens/contest/CCcksIn.h"
#include "screens/food/Food.h"
#include "screens/frontend/MainMenu.h"
#include "screens/ingame/InGame.h"
#include "screens/staff/Staff.h"
#include "support/ShotCopy.h"
#include "unit/Unit.h"
#include "unit/UnitArray.h"
#include "unit/people/UnitChef.h"
#include "unit/people/UnitPlayer.h"
#include "view/BaseView.h"

namespace {

using driven::click;
using driven::Script;
using kit_game::KitGame;

// The player's company's chefs drawn as characters of their own.
std::vector<int16_t> own_model_chefs() {
    std::vector<int16_t> out;
    for (int n = 1; n <= firm_array.size(); ++n) {
        const Firm* f = firm_array.get(n);
        if (!f || f->is_ai_firm()) continue;
        for (int s = 1; s <= f->get_staff_count(); ++s)
            if (Unit* u = f->get_staff(s); u && u->is_chef_with_own_model())
                out.push_back(int16_t(u->unit_number));
    }
    return out;
}

// The contest persons on the hall floor: the avatars but the player's own.
std::vector<UnitPlayer*> persons(const Place& hall) {
    std::vector<UnitPlayer*> out;
    for (int n = 1; n <= hall.get_unit_count(); ++n)
        if (Unit* u = unit_array.get(hall.get_unit_id(n));
            u && u->as_player() && hall.get_unit_id(n) != hall.player_unit)
            out.push_back(u->as_player());
    return out;
}

Button* entrant_button(int n) {
    for (auto& b : cook_cont_cs_panel.entrant_buttons)
        if (b->get_user_value() == n) return b.get();
    return nullptr;
}

TEST(CooksRoundDrivenGl, ARoundIsChosenCookedAndScoredWithTheMouse) {
    if (!test_support::sample_data_folder()) GTEST_SKIP() << "ZM_SAMPLE_DATA is not set";
    Script run;
    Place* hall = nullptr;
    CCcksIn& screen = cook_cont_cs_panel;
    RecipeIn& book = recipe_menu_interface;
    ChefAss& panel = chef_assignment_panel;
    const auto cc = [&]() -> CookCont& { return hall->cook_cont; };
    std::vector<int16_t> team;
    int32_t predicted = -1;
    int16_t entrant_chef = 0;
    std::vector<uint32_t> cooking_shot;
    int waited = 0;
    uint32_t settle_from = 0;
    int go_presses = 0;
    int hall_clicks = 0;
    // A click on the button once the frame has drawn it.
    const auto press = [](const Button& b) {
        if (b.is_drawn()) click(b);
        return false;
    };

    run.steps = {
        // New game on the title menu, once its title has come to rest.
        [&] {
            if (!main_menu.is_shown()) return own_model_chefs().size() >= 2;
            if (sys.view_mode == view_modes::city && main_menu.get_title_stage() == 0)
                press(main_menu.get_button(MainMenu::new_game_button));
            return false;
        },
        // The first scenario's opening: the team hired, the intro hall's visit
        // come and gone.
        [&] {
            if (!settle_from) settle_from = sys.now;
            if (sys.view_mode != view_modes::city) settle_from = sys.now;
            return sys.now - settle_from > 8000;
        },
        // Into the hall, its contest ready once the hall's introduction is over.
        [&] {
            hall = driven::enter_contest_hall();
            if (!hall) return false;
            mouse.x = display_mode.width / 2;
            mouse.y = display_mode.height / 2;
            return cc().get_state() == CookCont::state_ready;
        },
        // Both chefs registered and the contest started, as the registration's Enter does.
        [&] {
            team = own_model_chefs();
            if (team.size() < 2 && ++waited > 600)
                run.fail("the company has " + std::to_string(team.size()) + " chefs of their own look");
            if (team.size() < 2) return false;
            tutorial.stop();
            for (int16_t chef : team) cc().add_competitor(chef);
            cc().start();
            if (cc().get_competitor_count() != 2) run.fail("the two chefs are not the team");
            return true;
        },
        // The cooks screen once the camera rests over the hall.
        [&] {
            if (!screen.is_shown()) return false;
            if (cc().get_stage() != CookCont::stage_choosing) run.fail("not choosing");
            return true;
        },
        // A click on the second chef in the hall: the camera follows it and it
        // is the entrant.
        [&] {
            UnitPlayer* second = nullptr;
            for (UnitPlayer* p : persons(*hall))
                if (p->contest_entry == -1 && p->member_index == 2) second = p;
            if (!second) run.fail("no person for the second entrant");
            if (place_view.followed_unit_id == second->unit_number) {
                if (cc().selected_entrant != 2) run.fail("the click on the chef chose no entrant");
                return true;
            }
            // A point on the chef's figure, below its middle on the screen.
            Actor* body = BaseView::actor_list.get(second->actor_id);
            Sphere sphere{};
            if (body) body->get_bounding_sphere(&sphere, true);
            int sx = 0, sy = 0;
            bool on = false;
            if (body && place_view.get_view()->world_to_screen(sphere.centre, &sx, &sy)) {
                const uint64_t chef_kinds =
                    uint64_t(1) << BaseView::kind_unit_body | uint64_t(1) << BaseView::kind_unit_head;
                for (int dy = 0; dy <= 40 && !on; dy += 4) {
                    const Plane* m =
                        place_view.pick_actor(sx, sy + dy, nullptr, 1u << Plane::actor_mesh, chef_kinds);
                    if (m && m->get_actor() == body) {
                        sy += dy;
                        on = true;
                    }
                }
            }
            if (++hall_clicks > 100)
                run.fail("the click on the chef in the hall was not followed: at (" + std::to_string(sx) +
                         ", " + std::to_string(sy) + "), the figure " + (on ? "picked" : "never picked") +
                         ", followed " + std::to_string(place_view.followed_unit_id));
            if (on) driven::click_at(sx, sy);
            return false;
        },
        // The second entrant, then the first.
        [&] {
            Button* b = entrant_button(2);
            if (!b) run.fail("no button for the second entrant");
            return cc().selected_entrant == 2 || press(*b);
        },
        [&] {
            Button* b = entrant_button(1);
            if (!b) run.fail("no button for the first entrant");
            if (cc().selected_entrant != 1) return press(*b);
            entrant_chef = int16_t(cc().get_competitor_staff(1)->unit_number);
            return true;
        },
        // The recipe book in its contest step, and its confirm.
        [&] { return book.get_flag() != 0 || press(screen.recipe_button); },
        [&] {
            if (book.get_flag()) {
                if (!book.contest_button.is_visible()) run.fail("the book shows no confirm button");
                return press(book.contest_button);
            }
            if (!CCcksIn::live_recipe()) run.fail("the confirm chose no recipe");
            return true;
        },
        // The ingredients: every item the entrant carries for the dish.
        [&] { return panel.is_shown() || press(screen.ingredient_button); },
        [&] {
            if (!panel.is_contest_mode()) run.fail("the chef panel is not in its contest mode");
            if (panel.get_item_count() == 0) run.fail("the entrant carries nothing for the dish");
            for (int n = 1; n <= panel.get_item_count(); ++n)
                if (Button* b = panel.get_item_button(n); !b->is_down()) return press(*b);
            return true;
        },
        [&] {
            if (!panel.is_shown()) return true;
            return press(panel.get_ok_button());
        },
        // Go, with the round's ingredients chosen.
        [&] {
            if (cc().get_stage() == CookCont::stage_cooking) return true;
            if (!cc().has_required_ingredients()) run.fail("Go without the round's ingredients");
            predicted = cc().rate_player_dish(screen.minigame_points);
            if (++go_presses > 200)
                run.fail("Go taken no click: shown " + std::to_string(screen.go_button.is_visible()) +
                         ", drawn " + std::to_string(screen.go_button.is_drawn()) + " at (" +
                         std::to_string(screen.go_button.x1) + ", " + std::to_string(screen.go_button.y1) +
                         "), speed " + std::to_string(sys.speed) + ", step " + std::to_string(cc().step) +
                         ", book " + std::to_string(book.get_flag()) + ", panel " +
                         std::to_string(panel.is_shown()));
            return press(screen.go_button);
        },
        // The cooking, until every person is still and the round is judged.
        [&] {
            if (cooking_shot.empty() && screen.get_progress() > 0.3f) cooking_shot = KitGame::back_buffer();
            return cc().get_stage() == CookCont::stage_judged;
        },
        // The round's points and plates.
        [&] {
            if (screen.is_shown()) run.fail("the cooks screen stays after the round");
            const CookContDef* def = cc().get_def();
            for (const CookCont::Entrant& e : cc().get_entrants()) {
                const int32_t points = e.points.empty() ? -1 : e.points[0];
                if (e.team == -1) {
                    if (points != predicted)
                        run.fail("the team has " + std::to_string(points) + " points, the page predicted " +
                                 std::to_string(predicted));
                    continue;
                }
                const CookContDef::Member& m = def->rivals[size_t(e.team)].members[0];
                if (points < m.points_low || points > m.points_high)
                    run.fail("a rival's points outside its range: " + std::to_string(points));
            }
            const int plate_type = item_res.find_item_type("Food Plate");
            std::set<std::pair<int, int>> plates, presented;
            for (int n = 1; n <= hall->get_item_count(); ++n)
                if (const Item* item = item_array.get(hall->get_item(n));
                    item && item->item_type == plate_type)
                    plates.insert({item->x1, item->y1});
            for (UnitPlayer* p : persons(*hall)) {
                const bool cooked = p->contest_entry == -1
                                        ? p->partner_chef_id == entrant_chef
                                        : p->member_index == cc().get_team_cook(int8_t(p->contest_entry));
                if (!cooked) continue;
                int16_t x = 0, y = 0;
                int direction = 0;
                cc().get_presentation_point(int16_t(p->unit_number), x, y, direction);
                presented.insert({x, y});
            }
            if (presented.size() != 3) run.fail("not three cooks: the entrant and each rival team's");
            if (plates != presented) run.fail("the plates are not on the cooks' presentation points");
            return true;
        },
    };
    KitGame kit;
    // The harness would close the hall as it closes the intro's place.
    kit.leave_intro = false;
    const bool ran = kit.run([&] { return run.frame(); }, 20000);
    EXPECT_TRUE(run.failure.empty()) << run.failure;
    ASSERT_EQ(run.at, run.steps.size()) << run.stopped();
    EXPECT_TRUE(ran);
    if (!cooking_shot.empty())
        test_support::save_shot_copy("contest-round-cooking", cooking_shot, display_mode.width,
                                     display_mode.height);
}

}  // namespace
