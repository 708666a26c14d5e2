// The end of each round (the presentation and the score board), the next
// round, and the contest's closing: the award camera, the team's win or
// lose poses, the result screen and what the result gives.
#include <algorithm>
#include <string>
#include <vector>

#include "firm/ContestHooks.h"
#include "firm/CookCont.h"
#include "firm/CookContDef.h"
#include "firm/FirmTables.h"
#include "firm/food/Recipe.h"
#include "firm/food/RecipeArray.h"
#include "firm/money/Group.h"
#include "firm/money/GroupArray.h"
#include "game/PopRank.h"
#include "game/calendar/AwardArray.h"
#include "interior/InteriorTables.h"
#include "interior/Place.h"
#include "interior/items/Item.h"
#include "interior/items/ItemArray.h"
#include "interior/placeview/PlaceView.h"
#include "system/Sys.h"
#include "unit/Unit.h"
#include "unit/UnitArray.h"
#include "unit/UnitTaskTable.h"
#include "unit/people/UnitChef.h"
#include "unit/people/UnitPlayer.h"

namespace {

// The contest steps the avatars take from the contest.
constexpr int32_t person_stand_by = 94, person_win = 95, person_present = 96;
constexpr int music_win = 24, music_lose = 25;
// The held poses that follow the win and lose actions.
constexpr int32_t held_poses[] = {207, 209, 211, 213};
constexpr int camera_ms = 2500;
constexpr float camera_pitch = 0.55f, round_end_distance = 700.0f, award_distance = 520.0f;

// The contest persons of the hall floor (the place's own unit left out).
std::vector<UnitPlayer*> persons_of(const Place* hall) {
    std::vector<UnitPlayer*> out;
    for (int n = 1; hall && n <= hall->get_unit_count(); ++n) {
        Unit* u = hall->get_unit(n);
        UnitPlayer* p = u ? u->as_player() : nullptr;
        if (p && hall->get_unit_id(n) != hall->player_unit) out.push_back(p);
    }
    return out;
}

// A presentation, like the win and lose poses, ends in a pose that only a
// forced interrupt ends: the person is stood free and back at its idle
// contest step, where it takes the next step the contest writes.
void stand_free(UnitPlayer& p) {
    if (p.task.task_id != unit_task::player_cook_cont) return;
    p.set_action(UnitAction{});
    p.destination = p.idle_destination();
    p.task.task_step = CookCont::person_idle_step;
    p.next_contest_step = 0;
}

Vector3 cell_centre(int16_t x, int16_t y) {
    return {float(x) * 16 + 8, float(y) * 16 + 8, 0};
}

// The camera flies to look down at the middle of the points.
void camera_to(const std::vector<Vector3>& points, float distance) {
    if (points.empty()) return;
    Vector3 mid{0, 0, 0};
    for (const Vector3& p : points) mid = {mid.x + p.x, mid.y + p.y, 0};
    mid = {mid.x / float(points.size()), mid.y / float(points.size()), 0};
    place_view.camera_follow_unit(0, 0, 0);
    place_view.camera_go_to(mid, place_view.get_camera_setting().heading, camera_pitch, distance, camera_ms,
                            0.3f, 0.3f);
}

}  // namespace

int CookCont::get_player_row() const {
    int i = 0;
    while (size_t(i) < entrants.size() && entrants[size_t(i)].team != -1) ++i;
    return i;
}

std::string CookCont::get_award_name(int place) {
    const CookContDef* d = get_def();
    return (d ? std::string(d->award) : std::string()) + std::to_string(place);
}

// ---- Steps 20 to 22 ----

void CookCont::process_closing() {
    switch (step) {
        case step_round_end:
            end_round_camera();
            step = step_board;
            break;
        case step_board:
            if (!place_view.is_camera_moving() && !contest_hooks::get().is_score_board_shown())
                contest_hooks::get().show_score_board();
            break;
        case step_closing:
            switch (closing_step) {
                case closing_camera: {
                    std::vector<Vector3> points;
                    for (UnitPlayer* p : persons_of(get_place())) {
                        if (p->contest_entry != -1) continue;
                        int16_t x = 0, y = 0;
                        int direction = 0;
                        if (get_player_row() == 0)
                            get_third_point(int16_t(p->unit_number), x, y);
                        else
                            get_presentation_point(int16_t(p->unit_number), x, y, direction);
                        points.push_back(cell_centre(x, y));
                    }
                    camera_to(points, award_distance);
                    closing_step = closing_poses;
                    break;
                }
                case closing_poses:
                    if (place_view.is_camera_moving()) break;
                    sys.get_hooks()->play_music_event(get_player_row() == 0 ? music_win : music_lose);
                    start_closing_poses();
                    closing_step = closing_wait;
                    break;
                case closing_wait:
                    if (!closing_poses_played()) break;
                    closing_step = closing_shown;
                    contest_hooks::get().show_result();
                    break;
                default:
                    break;
            }
            break;
        default:
            break;
    }
}

// The round's cooks present their dishes (a rival team's is the one
// `start_cooking` set cooking), the others stand by; the camera looks at
// the presentation.
void CookCont::end_round_camera() {
    const int16_t player_cook = get_competitor(selected_entrant);
    std::vector<Vector3> points;
    for (UnitPlayer* p : persons_of(get_place())) {
        bool cook = false;
        if (p->contest_entry == -1) {
            cook = player_cook && p->partner_chef_id == player_cook;
        } else if (p->contest_entry >= 0) {
            cook = p->member_index == get_team_cook(int8_t(p->contest_entry));
        }
        p->next_contest_step = cook ? person_present : person_stand_by;
        if (cook) {
            int16_t x = 0, y = 0;
            int direction = 0;
            get_presentation_point(int16_t(p->unit_number), x, y, direction);
            points.push_back(cell_centre(x, y));
        }
    }
    camera_to(points, round_end_distance);
}

// The winners cheer at their third points, the others sulk where they
// presented.
void CookCont::start_closing_poses() {
    const bool won = get_player_row() == 0;
    for (UnitPlayer* p : persons_of(get_place()))
        if (p->contest_entry == -1) {
            stand_free(*p);
            p->next_contest_step = won ? person_win : person_present;
        }
}

// Every pose of the player's team has played its action once: the person
// holds the pose that follows it (the pose itself never ends). A person
// that is gone or left its contest task waits for nothing.
bool CookCont::closing_poses_played() const {
    for (UnitPlayer* p : persons_of(get_place())) {
        if (p->contest_entry != -1 || p->task.task_id != unit_task::player_cook_cont) continue;
        if (std::find(std::begin(held_poses), std::end(held_poses), p->action.id) == std::end(held_poses))
            return false;
    }
    return true;
}

// ---- Rounds ----

void CookCont::next_round() {
    if (Place* hall = get_place()) {
        const int plate_type = item_res.find_item_type("Food Plate");
        std::vector<int32_t> plates;
        for (int n = 1; plate_type && n <= hall->get_item_count(); ++n)
            if (const Item* item = item_array.get(hall->get_item(n)); item && item->item_type == plate_type)
                plates.push_back(item->id);
        for (int32_t id : plates) hall->remove_item_by_id(id, 0, 0);
        // The round's presenters stand free for the next round's cooking.
        for (UnitPlayer* p : persons_of(hall)) stand_free(*p);
    }
    chosen_recipe = 0;
    selected_entrant = 0;
    chosen_ingredients.clear();
    score = 0;
    step = step_next_round;
    round = int8_t(round + 1);
    stage = stage_choosing;
}

// ---- The result ----

void CookCont::apply_result() {
    const CookContDef* d = get_def();
    if (!d) return;
    const int i = get_player_row();
    if (i < 3) award_array.add_award_by_name(get_award_name(i + 1).c_str());
    if (size_t(i) >= d->prizes.size()) return;
    const CookContDef::Prize& prize = d->prizes[size_t(i)];
    if (Group* company = group_array.get(1)) {
        if (prize.money != 0.0f) company->book_income(10, prize.money);
        for (int16_t ingredient : prize.ingredients)
            if (ingredient >= 1 && ingredient <= ingred_res.count())
                company->make_ingredient_available(ingredient);
    }
    for (int16_t record : prize.recipes)
        if (record >= 1 && record <= recipe_res.get_recipe_count() && !recipe_array.find_recipe(record))
            recipe_array.add_recipe(record, 1, 0);
    const bool skill_recipe = prize.skill_recipe >= 1 && prize.skill_recipe <= recipe_res.get_recipe_count();
    for (int n = 1; n <= get_competitor_count(); ++n) {
        Unit* u = unit_array.get(get_competitor(n));
        UnitChef* chef = u ? u->as_chef() : nullptr;
        if (!chef) continue;
        chef->apply_contest_result(prize.fame, float(prize.experience));
        // A cuisine-and-course subject gives nothing.
        if (skill_recipe) chef->add_recipe_experience(prize.skill_recipe, float(prize.skill_gain));
        if (i == 0) chef->add_title(d->award);
    }
    if (i != 0) return;
    for (int16_t id : round_recipes) {
        Recipe* recipe = id >= 1 && id <= recipe_array.size() && !recipe_array.is_deleted(id)
                             ? recipe_array.get(id)
                             : nullptr;
        if (!recipe) continue;
        if (!pop_rank.find_recipe_rank(id)) pop_rank.add_recipe(id);
        recipe->set_popularity(std::max(recipe->get_popularity(), float(prize.fame)));
    }
}
