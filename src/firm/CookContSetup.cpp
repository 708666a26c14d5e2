// Registration and the start of a contest: the chef and company tests, the
// fee, the entrant table, the contest persons, and the hall's introduction
// that leads from the registration (state 1) to the ready hall (state 4).
#include <algorithm>
#include <cmath>

#include "firm/ContestHooks.h"
#include "firm/CookCont.h"
#include "firm/CookContDef.h"
#include "firm/FirmTables.h"
#include "firm/food/RecipeArray.h"
#include "firm/money/Group.h"
#include "firm/money/GroupArray.h"
#include "game/Tutorial.h"
#include "game/calendar/AwardArray.h"
#include "interior/Place.h"
#include "interior/placeview/PlaceView.h"
#include "system/Sys.h"
#include "unit/Unit.h"
#include "unit/UnitArray.h"
#include "unit/UnitTaskTable.h"
#include "unit/people/UnitChef.h"
#include "unit/people/UnitPlayer.h"
#include "view/Camera.h"

namespace {

constexpr int grade_master = 2;
const char* const national_awards[] = {"Italian National Cooking Contest 11",
                                       "French National Cooking Contest 11",
                                       "American National Cooking Contest 11"};
// The hall's introduction: the camera swings round to the stations from
// this pitch and distance.
constexpr float intro_pitch = 0.6f, intro_distance = 420.0f, intro_turn = 1.5707964f;

Group* player_company() {
    Group* g = group_array.get(1);
    return g && g->as_player_group() ? g : nullptr;
}

UnitChef* chef_of(int16_t unit_id) {
    Unit* u = unit_id ? unit_array.get(unit_id) : nullptr;
    return u ? u->as_chef() : nullptr;
}

}  // namespace

bool CookCont::is_valid_recipe(int n) {
    return n >= 1 && n <= recipe_res.get_recipe_count();
}

bool CookCont::is_valid_class(int n) {
    return n >= 1 && n <= recipe_res.get_recipe_class_count();
}

bool CookCont::is_valid_type(int n) {
    return n >= 1 && n <= recipe_res.get_recipe_type_count();
}

bool CookCont::is_valid_ingredient(int n) {
    return n >= 1 && n <= ingred_res.count();
}

int CookCont::get_team_size() {
    const CookContDef* d = get_def();
    return d ? std::min(int(d->team_size), max_team_size) : 0;
}

UnitChef* CookCont::get_competitor_staff(int n) const {
    return n >= 1 && n <= competitors.size() ? chef_of(competitors.get(n)) : nullptr;
}

int CookCont::check_chef(int16_t unit_id) {
    if (competitors.size() >= get_team_size()) return chef_team_full;
    const CookContDef* d = get_def();
    UnitChef* chef = chef_of(unit_id);
    if (!d || !chef) return chef_unfit;
    for (const CookContDef::Skill& s : d->skills) {
        if (is_valid_recipe(s.recipe)) {
            const int16_t n = chef->find_recipe_experience(s.recipe);
            const RecipeExperience* e = n ? chef->get_recipe_experience(n) : nullptr;
            if (!e || e->experience < float(s.value)) return chef_unfit;
        } else if (is_valid_class(s.recipe_class) && is_valid_type(s.recipe_type)) {
            if (chef->get_category_skill(s.recipe_class, s.recipe_type) < float(s.value)) return chef_unfit;
        }
    }
    return chef_fits;
}

bool CookCont::can_register(const std::vector<int16_t>& entrants) {
    const CookContDef* d = get_def();
    Group* company = player_company();
    if (!d || !company) return false;
    if (d->grade == grade_master)
        for (const char* award : national_awards)
            if (!award_array.find_award(award)) return false;
    if (tutorial.get_lesson() == 0 && company->get_cash() < d->fee) return false;
    for (const CookContDef::Round& r : d->rounds) {
        if (!is_valid_recipe(r.recipe)) continue;
        if (!recipe_array.find_recipe(r.recipe)) return false;
        const auto known = std::count_if(r.ingredients.begin(), r.ingredients.end(), [&](int16_t i) {
            return is_valid_ingredient(i) && company->knows_ingredient(i);
        });
        if (known < r.min_ingredients) return false;
    }
    const bool final = is_final();
    // A chef that fails a requirement still counts: only a full team refuses.
    return std::any_of(entrants.begin(), entrants.end(), [&](int16_t id) {
        const UnitChef* chef = chef_of(id);
        return chef && (!final || chef->get_main_character()) && check_chef(id) != chef_team_full;
    });
}

void CookCont::start() {
    const CookContDef* d = get_def();
    if (!d) return;
    state = state_started;
    if (Group* company = player_company()) company->book_income(contest_account, -d->fee);
    round = 1;
    stage = stage_choosing;
    chosen_recipe = 0;
    selected_entrant = 1;
    score = 0;
    std::fill(std::begin(round_recipes), std::end(round_recipes), int16_t(0));
    chosen_ingredients.clear();
    const int rounds = int(d->rounds.size());
    entrants.clear();
    add_entrant(-1, rounds);
    for (size_t t = 0; t < d->rivals.size(); ++t) add_entrant(int8_t(t), rounds);
    contest_hooks::get().reset_play_counts(5);
    waiting = 1;
    done = 0;
    closing_step = 0;
    current_contestant = 0;
    add_contest_persons();
    step = 13;
    step_time = int32_t(sys.now);
}

// One avatar per competitor, then one unit per rival member, each made at
// the hall's centre and put on its station once it counts among the
// persons.
void CookCont::add_contest_persons() {
    Place* hall = get_place();
    const CookContDef* d = get_def();
    if (!hall || !d) return;
    const int16_t cx = int16_t(hall->get_width() / 2), cy = int16_t(hall->get_height() / 2);
    auto place = [&](int16_t unit_id, int16_t team, int16_t member) {
        Unit* u = unit_array.get(unit_id);
        UnitPlayer* person = u ? u->as_player() : nullptr;
        if (!person) return;
        person->contest_entry = team;
        person->member_index = member;
        int16_t x = cx, y = cy;
        int direction = -1;
        get_station_point(unit_id, x, y, direction);
        u->set_position(hall->id, x, y);
        if (direction >= 0) u->direction = uint8_t((direction & 7) * 32);
        u->start_task(unit_task::player_cook_cont, 0);
    };
    for (int n = 1; n <= competitors.size(); ++n)
        place(hall->add_avatar_for_chef(competitors.get(n), cx, cy, 0), -1, int16_t(n));
    for (size_t t = 0; t < d->rivals.size(); ++t)
        for (size_t m = 0; m < d->rivals[t].members.size(); ++m)
            place(hall->add_unit(Unit::type_avatar, cx, cy, UnitLook(), 0, 0), int16_t(t), int16_t(m));
}

void CookCont::process_setup() {
    switch (state) {
        case state_set_up: {
            // The camera swings round to the hall's stations.
            const Place* hall = get_place();
            CameraSetting to = place_view.get_camera_setting();
            if (hall) to.target = {float(hall->get_width()) * 8, float(hall->get_height()) * 8, 0};
            to.heading = wrap_angle(to.heading + intro_turn);
            to.pitch = intro_pitch;
            to.distance = intro_distance;
            place_view.limit_camera_setting(to);
            place_view.camera.reset_transition();
            place_view.camera.start_transition(place_view.get_camera_setting(), to);
            state = state_intro;
            break;
        }
        case state_intro:
            state = state_intro_over;
            break;
        case state_intro_over:
            if (!place_view.is_camera_moving()) state = state_ready;
            break;
        default:
            break;
    }
}
