// Lesson 5, the cooking contest in the place view: registering, the cooks
// screen, "MIXEDCAS" chosen in the recipe book, the start of the cooking
// and a mini-game. Outside the place view the lesson stands aside, so that
// the player can travel to the contest.
#include "firm/CookCont.h"
#include "firm/FirmTables.h"
#include "firm/food/Recipe.h"
#include "firm/food/RecipeArray.h"
#include "game/Tutorial.h"
#include "interior/Place.h"
#include "interior/placeview/PlaceView.h"
#include "screens/contest/Contest.h"
#include "screens/food/Food.h"
#include "screens/ingame/TutorIn.h"
#include "screens/ingame/TutorLessons.h"
#include "shell/input/MouseCursor.h"
#include "shell/window/DisplayMode.h"
#include "system/Sys.h"

CookCont* TutorIn::get_contest_place() const {
    Place* place = place_view.get_place();
    return place ? &place->cook_cont : nullptr;
}

namespace tutor_lessons {

namespace {

constexpr int main_course_tab = 3;
constexpr int arrow_shape = 1, view_shape = 7;

bool in_place_view() {
    return sys.view_mode == view_modes::place;
}

CCRegIn& reg() {
    return cook_cont_reg_panel;
}

const CCcksIn& cooks() {
    return cook_cont_cs_panel;
}

bool reg_on_step(int step) {
    return reg().is_visible() && reg().step == step;
}

bool cooks_shown() {
    return cooks().is_visible() != 0;
}

bool recipe_shown() {
    return recipe_menu_interface.is_shown();
}

// The contest of the shown place is ready for its entrants.
bool contest_ready(const TutorIn& w) {
    const CookCont* contest = w.get_contest_place();
    return contest && contest->get_state() == CookCont::state_ready;
}

bool contest_cooking(const TutorIn& w) {
    const CookCont* contest = w.get_contest_place();
    return contest && contest->get_stage() == CookCont::stage_cooking;
}

int casserole_record() {
    return recipe_res.find_recipe("MIXEDCAS");
}

bool is_casserole(int32_t recipe_id) {
    const Recipe* r = recipe_id > 0 ? recipe_array.get(recipe_id) : nullptr;
    const int record = casserole_record();
    return record > 0 && r && r->record == record;
}

bool shows_casserole() {
    return recipe_shown() && is_casserole(recipe_menu_interface.selected_recipe);
}

bool casserole_chosen(const TutorIn& w) {
    const CookCont* contest = w.get_contest_place();
    return contest && is_casserole(contest->get_contest_recipe());
}

struct Area {
    int16_t x1, y1, x2, y2;
};

// The registration screen's turntable of the entrant chefs.
Area chef_view_area() {
    const int x = (display_mode.width - 632) / 2, y = (display_mode.height - 408) / 2;
    return {int16_t(x + 295), int16_t(y + 80), int16_t(x + 425), int16_t(y + 300)};
}

bool in_chef_view() {
    const Area a = chef_view_area();
    return inside(a.x1, a.y1, a.x2, a.y2);
}

// The list beside its scroll bar.
Area entrant_list_area() {
    const VScrollBar& bar = reg().skill_bar;
    return {int16_t(bar.x1 - 130), bar.y1, bar.x2, bar.y2};
}

bool over_mini_game() {
    for (const Screen* game : std::initializer_list<const Screen*>{&cc_mini_game1_panel, &cc_mini_game2_panel,
                                                                   &cc_mini_game3_panel, &cc_mini_game4_panel,
                                                                   &cc_mini_game5_panel})
        if (game->is_visible() && inside(game->x1, game->y1, game->x2, game->y2)) return true;
    return false;
}

// A swallowed event keeps the registration's cameras going.
int swallow_turning() {
    reg().update_camera();
    return 1;
}

int swallow_flying() {
    CCRegIn& r = reg();
    if (r.chef_camera.update_transition()) r.chef_view.set_camera(r.chef_camera.current);
    return 1;
}

int input(TutorIn& w) {
    if (w.is_input_permitted() || !in_place_view()) return 0;
    const int step = tutorial.get_step_no();
    const RecipeIn& r = recipe_menu_interface;
    const CCcksIn& c = cooks();
    switch (step) {
        case 0:
            return swallow_turning();
        case 1:
            if (reg_on_step(1) && over(reg().join_button)) return 0;
            return swallow_turning();
        case 2:
            if (contest_ready(w)) mouse_cursor.set_shape(in_chef_view() ? view_shape : arrow_shape);
            if (reg_on_step(2) && in_chef_view()) return 0;
            return swallow_flying();
        case 3: {
            const Area a = entrant_list_area();
            return reg_on_step(2) && inside(reg().skill_bar.x1, a.y1, a.x2, a.y2) ? 0 : 1;
        }
        case 4:
            return reg_on_step(2) && over(reg().enter_button) ? 0 : 1;
        case 5:
            return 0;
        case 6:
            return cooks_shown() && over(c.recipe_button) ? 0 : 1;
        case 7:
            if (over(c.recipe_button)) return 0;
            if (over(r.contest_button)) return shows_casserole() ? 0 : 1;
            return recipe_shown() && inside(r.x1, r.y1, r.x2, r.y2) ? 0 : 1;
        case 8:
            return cooks_shown() && over(c.go_button) ? 0 : 1;
        case 9:
            return over(c.recipe_button) || over(c.ingredient_button) || over(c.minigame_button) ||
                           over(c.quit_button)
                       ? 1
                       : 0;
        case 10:
            return over(c.minigame_button) || over_mini_game() ? 0 : 1;
        default:
            return step > 11 ? 0 : 1;
    }
}

void hide_next(TutorIn& w, int step) {
    switch (step) {
        case 1:
        case 2:
        case 4:
        case 5:
        case 6:
        case 7:
        case 8:
        case 10:
            w.next_button.hide();
            break;
        default:
            break;
    }
}

void point_at_recipe(TutorIn& w) {
    const RecipeIn& r = recipe_menu_interface;
    if (!recipe_shown()) {
        if (cooks_shown()) mark_button(w, cooks().recipe_button);
    } else if (r.course_tab != main_course_tab) {
        mark_button(w, r.course_tabs[main_course_tab].tab_button);
    } else if (shows_casserole()) {
        mark_button(w, r.contest_button);
    } else {
        w.mark_rect(r.previous_recipe_button.x1, int16_t(r.y1 + 42), r.next_recipe_button.x2,
                    int16_t(r.y1 + 88));
    }
}

void pointer(TutorIn& w, uint8_t layer) {
    if (!in_place_view()) return;
    const int step = tutorial.get_step_no();
    hide_next(w, step);
    if (!(layer & 1)) return;
    const CCcksIn& c = cooks();
    switch (step) {
        case 1:
            if (reg_on_step(1)) mark_button(w, reg().join_button);
            break;
        case 2:
            if (contest_ready(w) && reg_on_step(2)) {
                const Area a = chef_view_area();
                w.mark_rect(a.x1, a.y1, a.x2, a.y2);
            }
            break;
        case 3:
            if (reg_on_step(2)) {
                const Area a = entrant_list_area();
                w.mark_rect(a.x1, a.y1, a.x2, a.y2);
            }
            break;
        case 4:
            if (contest_ready(w) && reg_on_step(2)) mark_button(w, reg().enter_button);
            break;
        case 6:
            if (cooks_shown()) mark_button(w, c.recipe_button);
            break;
        case 7:
            point_at_recipe(w);
            break;
        case 8:
            if (cooks_shown()) mark_button(w, c.go_button);
            break;
        case 10:
            if (cooks_shown()) mark_button(w, c.minigame_button);
            break;
        case 11:
            if (cooks_shown()) mark_button(w, c.quit_button);
            break;
        default:
            break;
    }
}

// Arrows at the window's own Next, over the window.
void mark(TutorIn& w, uint8_t layer) {
    if ((layer & 1) && in_place_view() && w.is_expanded() && tutorial.get_step_no() == 0)
        mark_button(w, w.next_button);
}

void frame(TutorIn& w) {
    if (!in_place_view()) return;
    bool advance = false;
    switch (tutorial.get_step_no()) {
        case 1:
            advance = reg_on_step(2);
            break;
        case 2:
            advance = reg_on_step(2) && reg().current_entrant >= 1 && !reg().chef_camera.is_moving();
            if (advance) mouse_cursor.set_shape(arrow_shape);
            break;
        case 4:
            advance = place_view.mode.is_contest();
            break;
        case 5:
            advance = cooks_shown();
            break;
        case 6:
            advance = recipe_shown();
            break;
        case 7:
            advance = casserole_chosen(w);
            break;
        case 8:
            advance = contest_cooking(w);
            if (advance) sys.pause();
            break;
        case 9:
            advance = next_pressed(w);
            if (advance) w.mini_game_closed = 0;
            break;
        case 10:
            advance = w.mini_game_closed != 0;
            break;
        case 0:
        case 3:
        case 11:
            advance = next_pressed(w);
            break;
        default:
            break;
    }
    if (advance) tutorial.next_step();
}

}  // namespace

const Routines lesson_5 = {input, pointer, mark, frame};

}  // namespace tutor_lessons
