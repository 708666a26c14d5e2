// The contest cooks screen on the kit's game: its buttons and their
// layout, show and hide, the recipe lists for the round's task, the star
// rows and the progress bar, and its input: the quit box, the arrows, Go,
// the mini-game choice, the clicks in the hall and the recipe book's
// contest choice.
#include <gtest/gtest.h>

#include "CCcksWorld.h"

#include <algorithm>
#include <cstring>

#include "core/values/Misc.h"
#include "engine/model/Actor.h"
#include "engine/view/CameraSetting.h"
#include "game/Game.h"
#include "view/Camera.h"

namespace cooks_test {
namespace {

class CooksScreen : public CooksHall {
  protected:
    static CCcksIn& screen() { return cook_cont_cs_panel; }
    // The RECIPE records of the recipe list, in its order.
    static std::vector<int16_t> recipe_list_records() {
        std::vector<int16_t> out;
        for (int n = 1; n <= screen().get_recipe_count(); ++n)
            out.push_back(recipe_array.get(screen().get_recipe_entry(n))->record);
        return out;
    }
    int16_t record(const char* code) const { return int16_t(recipe_res.find_recipe(code)); }
    // "any dish" as the first round.
    void any_dish_round() {
        write_contest(
            "[NAME]CC_LOCAL\r\n[ROUND], , , 0\r\n[RIVAL]GUIDO\r\n[MEMBER]GUIDO, 50, 80, 0, 1:I3_1\r\n");
    }
};

TEST_F(CooksScreen, EntrantButtonsStandFromTheRight) {
    chefs.push_back(add_chef());
    const struct {
        int entrants;
        std::vector<int> xs;  // of entrants 1, 2, 3
    } cases[] = {{1, {760}}, {3, {680, 720, 760}}};
    for (const auto& c : cases) {
        start(c.entrants);
        screen().show();
        ASSERT_EQ(screen().entrant_buttons.size(), size_t(c.entrants));
        for (const auto& b : screen().entrant_buttons) {
            EXPECT_EQ(b->x1, c.xs[size_t(b->get_user_value() - 1)]) << c.entrants << " entrants";
            EXPECT_EQ(b->y1, 385);
            EXPECT_EQ(b->is_down(), b->get_user_value() == 1);
        }
        EXPECT_EQ(screen().entrant_buttons.front()->get_user_value(), c.entrants) << "the last entrant first";
        screen().hide();
        EXPECT_TRUE(screen().entrant_buttons.empty()) << "freed by the hide";
    }
}

TEST_F(CooksScreen, ChoosingARecipeMovesTheLowerBlockDownBy80) {
    start();
    screen().show();
    draw_layers();
    EXPECT_EQ(screen().recipe_button.y1, 204);
    EXPECT_EQ(screen().left_arrow.y1, 214);
    EXPECT_EQ(screen().ingredient_button.y1, 256);
    choose(soup, {});
    draw_layers();
    EXPECT_EQ(screen().recipe_button.y1, 284);
    EXPECT_EQ(screen().left_arrow.y1, 294);
    EXPECT_EQ(screen().right_arrow.y1, 294);
    EXPECT_EQ(screen().ingredient_button.y1, 336);
    cc().chosen_recipe = 999;
    draw_layers();
    EXPECT_EQ(screen().recipe_button.y1, 204) << "a recipe that is not there counts as none";
}

TEST_F(CooksScreen, ShowStartsTheRoundsScreenAfresh) {
    start();
    screen().minigame_points = 12;
    screen().last_minigame = 2;
    screen().box_kind = CCcksIn::box_quit;
    cc().selected_entrant = 2;
    screen().show();
    EXPECT_EQ(screen().minigame_points, 0);
    EXPECT_EQ(screen().last_minigame, 0);
    EXPECT_EQ(screen().box_kind, CCcksIn::box_none);
    EXPECT_EQ(cc().selected_entrant, 1);
    EXPECT_EQ(screen().recipe_index, 0);
    EXPECT_FALSE(screen().ok_button.is_visible());
    EXPECT_FALSE(screen().has_preview());
    choose(soup, {});
    screen().show();
    EXPECT_TRUE(screen().has_preview()) << "the chosen recipe's dish";
    const float r = screen().get_dish_actor()->get_rotation_z();
    screen().process();
    EXPECT_NEAR(screen().get_dish_actor()->get_rotation_z(), r - 0.01f, 1e-6f) << "a turn a tick";
    screen().hide();
    EXPECT_FALSE(screen().has_preview());
}

TEST_F(CooksScreen, TheTexturesGoBack10SecondsAfterTheHide) {
    start();
    screen().show();
    draw_layers();
    EXPECT_NE(screen().cook_texture, nullptr);
    screen().hide();
    sys.now += 10000;
    screen().process();
    EXPECT_NE(screen().cook_texture, nullptr);
    sys.now += 1;
    screen().process();
    EXPECT_EQ(screen().cook_texture, nullptr);
    screen().show();
    draw_layers();
    EXPECT_NE(screen().cook_texture, nullptr) << "taken again by the draw";
}

TEST_F(CooksScreen, ThePickListHoldsTheChefsRecipesOfTheTaskUnderCourseHeadings) {
    start();
    cc().round = 2;  // any Italian main
    UnitChef& chef = *chefs[0];
    for (const char* code : {"I4_1", "F3_1", "I4_2", "F4_1"})
        if (record(code)) chef.add_recipe_experience(record(code), 40);
    screen().build_pick_list(int16_t(chef.unit_number));
    std::vector<std::pair<int, int>> rows;
    for (int n = 1; n <= screen().get_pick_count(); ++n)
        rows.push_back({screen().get_pick_entry(n)->kind, screen().get_pick_entry(n)->value});
    std::vector<std::pair<int, int>> expected = {{0, 4}};
    for (int k = 1; k <= chef.get_experience_count(); ++k) {
        const RecipeRecord* r = recipe_res.get_recipe(chef.get_recipe_experience(k)->recipe);
        if (r->type == 4 && std::count(std::begin(r->classes), std::end(r->classes), 3))
            expected.push_back({1, k});
    }
    ASSERT_GE(expected.size(), 2u) << "the kit has Italian mains";
    EXPECT_EQ(rows, expected) << "one heading, the mains in the experience list's order";
    EXPECT_EQ(screen().get_pick_entry(0), nullptr);

    cc().round = 1;  // the task names the soup
    screen().build_pick_list(int16_t(chef.unit_number));
    ASSERT_EQ(screen().get_pick_count(), 2);
    EXPECT_EQ(screen().get_pick_entry(1)->value, 3) << "heading: soup";
    EXPECT_EQ(chef.get_recipe_experience(screen().get_pick_entry(2)->value)->recipe, record("F3_1"));
    screen().build_recipe_list();
    EXPECT_EQ(recipe_list_records(), std::vector<int16_t>{record("F3_1")});
}

TEST_F(CooksScreen, TheRecipeListSortsByCourseThenName) {
    any_dish_round();
    start();
    screen().build_recipe_list();
    ASSERT_EQ(screen().get_recipe_count(), int(recipes.size()));
    for (int n = 2; n <= screen().get_recipe_count(); ++n) {
        const Recipe& a = *recipe_array.get(screen().get_recipe_entry(n - 1));
        const Recipe& b = *recipe_array.get(screen().get_recipe_entry(n));
        const int ta = recipe_res.get_recipe(a.record)->type, tb = recipe_res.get_recipe(b.record)->type;
        EXPECT_TRUE(ta < tb || (ta == tb && std::strcmp(a.name, b.name) <= 0))
            << a.name << " before " << b.name;
    }
}

TEST_F(CooksScreen, TenPickRowsFitElevenScroll) {
    any_dish_round();
    start();
    screen().show();
    std::vector<int16_t> by_course[6];
    for (int r = 1; r <= recipe_res.get_recipe_count(); ++r)
        if (const int t = recipe_res.get_recipe(r)->type; t >= 1 && t <= 5)
            by_course[t].push_back(int16_t(r));
    for (const int rows : {10, 11}) {
        // A chef whose pick list has exactly `rows` rows: first one recipe
        // of each course (two rows with its heading) while they fit, then
        // more recipes of the courses begun.
        UnitChef& chef = *add_chef();
        int count = 0;
        for (int t = 1; t <= 5; ++t)
            if (!by_course[t].empty() && count + 2 <= rows) {
                chef.add_recipe_experience(by_course[t][0], 10);
                count += 2;
            }
        for (int t = 1; t <= 5; ++t)
            for (size_t k = 1; k < by_course[t].size() && count < rows; ++k)
                if (chef.find_recipe_experience(by_course[t][0])) {
                    chef.add_recipe_experience(by_course[t][k], 10);
                    ++count;
                }
        ASSERT_EQ(count, rows) << "the kit's recipes give no pick list of " << rows;
        screen().build_pick_list(int16_t(chef.unit_number));
        ASSERT_EQ(screen().get_pick_count(), rows);
        draw_layers();
        EXPECT_EQ(screen().pick_scroll_bar.is_visible() != 0, rows == 11) << rows << " rows";
    }
}

TEST_F(CooksScreen, StarRowsAndPercentages) {
    const struct {
        float stars;
        int x_after;
    } cases[] = {{0.0f, 59}, {0.5f, 70}, {2.5f, 92}, {3.0f, 92}, {5.0f, 114}};
    for (const auto& c : cases) EXPECT_EQ(CCcksIn::draw_star_row(c.stars, 220, false), c.x_after) << c.stars;
    EXPECT_EQ(CCcksIn::pct(85), "(85%)");
    EXPECT_EQ(CCcksIn::pct(0), "0%");
}

TEST_F(CooksScreen, TheProgressStopsAt95WhileCookingAndFillsOnceEveryoneIsStill) {
    start();
    screen().show();
    screen().cook_time = 0;
    cc().stage = CookCont::stage_cooking;
    for (UnitPlayer* p : persons()) p->task.task_step = CookCont::person_cooking;
    EXPECT_FLOAT_EQ(screen().get_progress(), 0.0f);
    screen().cook_time = 1.0e9f;
    EXPECT_FLOAT_EQ(screen().get_progress(), 0.95f);
    for (UnitPlayer* p : persons()) p->task.task_step = CookCont::person_standing_by;
    team[0]->task.task_step = CookCont::person_idle_step;
    EXPECT_FLOAT_EQ(screen().get_progress(), 1.0f) << "idle or standing by";
    team[0]->task.task_step = CookCont::person_cooking;
    screen().cook_time = 0;
    cc().stage = CookCont::stage_judged;
    EXPECT_FLOAT_EQ(screen().get_progress(), 1.0f) << "judged";
}

TEST_F(CooksScreen, TheQuitBoxTakesEveryClickUntilCancelOrOk) {
    start();
    screen().show();
    EXPECT_EQ(click(screen().quit_button), 1);
    EXPECT_EQ(screen().box_kind, CCcksIn::box_quit);
    EXPECT_EQ(sys.running, 0) << "paused";
    EXPECT_EQ(screen().ok_button.x1, (width - 320) / 2 + 245);
    EXPECT_EQ(click_at(400, 100), 1) << "the box takes every event";
    EXPECT_EQ(click(screen().cancel_button), 1);
    EXPECT_EQ(screen().box_kind, CCcksIn::box_none);
    EXPECT_NE(sys.running, 0) << "resumed";
    EXPECT_EQ(sys.speed, 1) << "at the speed it had";
    EXPECT_EQ(click(screen().quit_button), 1);
    EXPECT_EQ(click(screen().ok_button), 1);
    EXPECT_FALSE(screen().is_shown());
    EXPECT_NE(sys.running, 0);
    EXPECT_EQ(cc().get_script_name()[0], 0) << "the contest ended without a next one";
}

TEST_F(CooksScreen, QuitDoesNothingWhileTheBookIsOpen) {
    start();
    screen().show();
    recipe_menu_interface.show(0, 0, 0, 0, 0, 0, nullptr);
    recipe_menu_interface.set_flag(1);
    click(screen().quit_button);
    EXPECT_EQ(screen().box_kind, CCcksIn::box_none);
    EXPECT_NE(sys.running, 0);
}

TEST_F(CooksScreen, TheArrowsWrapThroughTheRecipeList) {
    any_dish_round();
    start();
    screen().show();
    const int size = screen().get_recipe_count();
    ASSERT_GE(size, 3);
    cc().get_chosen_ingredient_list().add(5);
    EXPECT_EQ(click(screen().left_arrow), 1);
    EXPECT_EQ(screen().recipe_index, size) << "the first left click after a show takes the last";
    EXPECT_EQ(cc().chosen_recipe, screen().get_recipe_entry(size));
    EXPECT_EQ(cc().get_chosen_ingredient_count(), 0) << "a new recipe empties the items";
    EXPECT_TRUE(screen().has_preview());
    click(screen().right_arrow);
    EXPECT_EQ(screen().recipe_index, 1) << "past the last comes the first";
    click(screen().left_arrow);
    EXPECT_EQ(screen().recipe_index, size) << "before the first comes the last";
}

TEST_F(CooksScreen, GoActsOnlyWhileChoosingAndWithTheIngredients) {
    start();
    screen().show();
    choose(soup, {});
    screen().process();
    draw_layers();
    screen().process();
    EXPECT_TRUE(screen().go_button.is_drawn()) << "the tick keeps the drawn Go clickable";
    EXPECT_EQ(click(screen().go_button), 1) << "taken without the ingredients";
    EXPECT_EQ(cc().step, 14);
    EXPECT_EQ(cc().stage, CookCont::stage_choosing);
    cc().stage = CookCont::stage_cooking;
    EXPECT_EQ(click(screen().go_button), 0) << "not handled while cooking";
    EXPECT_EQ(cc().step, 14);
}

TEST_F(CooksScreen, TheMiniGameButtonDrawsAnotherGameWhileOneHasPlaysLeft) {
    start();
    screen().show();
    // A seed whose first draw of 1 to 3 is 2.
    uint32_t seed = 1;
    for (;; ++seed) {
        Misc m;
        m.set_seed(seed);
        if (m.random_range(1, 3) == 2) break;
    }
    screen().last_minigame = 2;
    cc_mini_game1_panel.play_count = 2;
    cc_mini_game3_panel.play_count = 2;
    misc.set_seed(seed);
    EXPECT_EQ(screen().choose_minigame(), 2) << "no other game left: a draw of 2 stays 2";
    cc_mini_game1_panel.play_count = 1;
    misc.set_seed(seed);
    EXPECT_EQ(screen().choose_minigame(), 1) << "game 1 has a play left";
    cc().stage = CookCont::stage_cooking;
    cc_mini_game1_panel.play_count = cc_mini_game2_panel.play_count = 0;
    screen().last_minigame = 0;
    EXPECT_EQ(click(screen().minigame_button), 0) << "opened, yet not reported outside stage 2";
    EXPECT_TRUE(CCcksIn::is_minigame_shown());
    EXPECT_GE(screen().last_minigame, 1);
    EXPECT_LE(screen().last_minigame, 3);
    for (CCMGameFrame* g :
         {static_cast<CCMGameFrame*>(&cc_mini_game1_panel), static_cast<CCMGameFrame*>(&cc_mini_game2_panel),
          static_cast<CCMGameFrame*>(&cc_mini_game3_panel)})
        g->play_count = 2;
    EXPECT_TRUE(CCcksIn::are_minigames_used_up());
    game.scenario = 16;
    EXPECT_FALSE(CCcksIn::are_minigames_used_up()) << "game 4 from scenario 16";
    game.scenario = 0;
}

TEST_F(CooksScreen, ClicksInTheHall) {
    start();
    screen().show();
    choose(soup, {});
    // A team member in stage 2 becomes the entrant.
    cc().get_chosen_ingredient_list().add(5);
    screen().pick_in_hall(int16_t(team[1]->unit_number));
    EXPECT_EQ(place_view.followed_unit_id, int16_t(team[1]->unit_number));
    EXPECT_EQ(cc().selected_entrant, 2);
    EXPECT_EQ(cc().get_chosen_ingredient_count(), 0);
    EXPECT_TRUE(screen().has_preview());
    for (const auto& b : screen().entrant_buttons) EXPECT_EQ(b->is_down(), b->get_user_value() == 2);

    // A rival: its dish of this round, in the final its current entry's.
    screen().pick_in_hall(int16_t(rivals[0]->unit_number));
    ASSERT_TRUE(screen().has_preview());
    EXPECT_EQ(static_cast<const RecipeRecord*>(screen().get_dish_actor()->get_owner())->number,
              record("I3_1"));
    cc().round = 2;
    screen().pick_in_hall(int16_t(rivals[0]->unit_number));
    EXPECT_EQ(static_cast<const RecipeRecord*>(screen().get_dish_actor()->get_owner())->number,
              record("I4_1"));

    // The empty floor: back to the overview with the chosen dish.
    screen().pick_in_hall(0);
    EXPECT_EQ(place_view.followed_unit_id, 0);
    ASSERT_TRUE(place_view.is_camera_moving());
    const CameraSetting c = place_view.camera.to;
    EXPECT_NEAR(c.target.x, 1410.07f, 0.01f);
    EXPECT_NEAR(c.target.y, 1436.85f, 0.01f);
    EXPECT_NEAR(c.heading, -3.13965f, 1e-4f);
    EXPECT_NEAR(c.distance, 880.26f, 0.01f);
    EXPECT_EQ(static_cast<const RecipeRecord*>(screen().get_dish_actor()->get_owner())->number,
              record("F3_1"));

    write_contest(
        "[NAME]CC_FINAL\r\n[ROUND]FRENCH, SOUP, F3_1, 1\r\n[ROUND]ITALIAN\r\n"
        "[RIVAL]GUIDO\r\n[MEMBER]GUIDO, 50, 80, 0, 1:I3_1, 2:I4_1\r\n");
    start();
    screen().show();
    cc().round = 2;
    screen().pick_in_hall(int16_t(rivals[0]->unit_number));
    ASSERT_TRUE(screen().has_preview());
    EXPECT_EQ(static_cast<const RecipeRecord*>(screen().get_dish_actor()->get_owner())->number,
              record("I3_1"))
        << "the final shows the member's current entry";
}

TEST_F(CooksScreen, TheBooksConfirmChoosesTheRecipeAndItsArrowsWrapTheTabs) {
    any_dish_round();
    start();
    screen().show();
    choose(soup, {});
    cc().get_chosen_ingredient_list().add(5);
    EXPECT_EQ(click(screen().recipe_button), 1);
    RecipeIn& book = recipe_menu_interface;
    ASSERT_EQ(book.get_flag(), 1);
    EXPECT_TRUE(book.contest_button.is_visible());
    EXPECT_FALSE(book.duplicate_button.is_visible());
    EXPECT_EQ(book.selected_recipe, soup) << "the book opens on the chosen recipe";
    const auto press = [&](Button& b) {
        return press_and_release((b.x1 + b.x2) / 2, (b.y1 + b.y2) / 2,
                                 [&] { return book.detect_for_contest(cc(), 0); },
                                 [&] {
                                     for (uint8_t layer : {1, 2, 4}) book.draw(layer);
                                     view_2d.reset_quads();
                                 });
    };
    // Walking right through every tab comes back to the first recipe.
    std::vector<int32_t> walk;
    for (size_t i = 0; i < recipes.size(); ++i) {
        EXPECT_EQ(press(book.contest_right_button), 1);
        walk.push_back(book.selected_recipe);
    }
    EXPECT_EQ(walk.back(), soup) << "once round every tab";
    std::sort(walk.begin(), walk.end());
    EXPECT_EQ(std::unique(walk.begin(), walk.end()), walk.end()) << "each recipe once";
    press(book.contest_left_button);
    const int32_t before_soup = book.selected_recipe;
    press(book.contest_right_button);
    EXPECT_EQ(book.selected_recipe, soup) << "left and right undo each other, across the tab edge too";
    ASSERT_NE(before_soup, soup);

    // Confirming the same recipe keeps the items; another one empties them.
    EXPECT_EQ(press(book.contest_button), 1);
    EXPECT_EQ(book.get_flag(), 0);
    EXPECT_EQ(cc().chosen_recipe, soup);
    EXPECT_EQ(cc().get_chosen_ingredient_count(), 1);
    screen().process();
    click(screen().recipe_button);
    ASSERT_EQ(book.get_flag(), 1);
    press(book.contest_left_button);
    const int32_t other = book.selected_recipe;
    press(book.contest_button);
    EXPECT_EQ(cc().chosen_recipe, other);
    EXPECT_EQ(cc().get_chosen_ingredient_count(), 0);
    EXPECT_EQ(screen().get_recipe_entry(screen().recipe_index), other);
    EXPECT_TRUE(screen().has_preview());

    // While cooking the book is only looked at.
    cc().stage = CookCont::stage_cooking;
    screen().process();
    click(screen().recipe_button);
    ASSERT_EQ(book.get_flag(), 1);
    EXPECT_EQ(press(book.contest_right_button), 0);
    EXPECT_EQ(book.selected_recipe, other);
    EXPECT_EQ(press(book.contest_button), 1);
    EXPECT_EQ(book.get_flag(), 0) << "the confirm button only closes it";
    EXPECT_EQ(cc().chosen_recipe, other);
}

}  // namespace
}  // namespace cooks_test
