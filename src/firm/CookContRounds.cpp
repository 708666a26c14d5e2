// The contest's rounds up to their scoring: the cooks screen shown while
// the camera rests, the cooking started by Go, the wait for every person
// to be idle again, the round's points, and the end of the contest.
#include <algorithm>
#include <cstring>
#include <string>

#include "core/values/Misc.h"
#include "engine/view/CameraSetting.h"
#include "firm/ContestHooks.h"
#include "firm/CookCont.h"
#include "firm/CookContDef.h"
#include "firm/FirmTables.h"
#include "firm/food/Recipe.h"
#include "firm/food/RecipeArray.h"
#include "game/Tutorial.h"
#include "game/tables/GamePlayValue.h"
#include "game/world/SupplRes.h"
#include "interior/InteriorTables.h"
#include "interior/Place.h"
#include "interior/goods/InventoryArray.h"
#include "interior/goods/InventoryItem.h"
#include "interior/items/Item.h"
#include "interior/items/ItemArray.h"
#include "interior/placeview/PlaceView.h"
#include "system/Sys.h"
#include "unit/Unit.h"
#include "unit/UnitArray.h"
#include "unit/people/UnitChef.h"
#include "unit/people/UnitPlayer.h"

namespace {

constexpr int music_cooking = 7, music_judged = 8;
constexpr int16_t player_team = -1;

int32_t clamp_points(int32_t v, int32_t high) {
    return std::clamp(v, int32_t(0), high);
}

float minigame_effect() {
    static const float effect = game_play_value::real("MINIGAME", "EFFECT");
    return effect;
}

}  // namespace

template <typename F>
void CookCont::for_each_person(F f) const {
    const Place* hall = get_place();
    if (!hall) return;
    for (int n = 1; n <= hall->get_unit_count(); ++n) {
        const int16_t id = hall->get_unit_id(n);
        Unit* u = unit_array.get(id);
        if (UnitPlayer* p = u && id != hall->player_unit ? u->as_player() : nullptr) f(*p);
    }
}

void CookCont::move_camera_to_overview() {
    CameraSetting to = place_view.get_camera_setting();
    to.target = {overview_x, overview_y, overview_z};
    to.heading = overview_heading;
    to.pitch = overview_pitch;
    to.distance = overview_distance;
    place_view.camera.start_transition(place_view.get_camera_setting(), to);
}

bool CookCont::are_persons_idle() const {
    bool idle = true;
    for_each_person([&](const UnitPlayer& p) {
        const int32_t s = p.get_contest_step();
        if ((s != 0 && s != person_idle_step) || p.next_contest_step) idle = false;
    });
    return idle;
}

void CookCont::process_round() {
    switch (step) {
        case 13:
            move_camera_to_overview();
            step = 14;
            break;
        case 14:
            if (!place_view.is_camera_moving() && !contest_hooks::get().is_cooks_screen_shown())
                contest_hooks::get().show_cooks_screen();
            break;
        case 15:
            if (sys.now - uint32_t(step_time) > step_wait_ms) step = 18;
            break;
        case 18:
            if (!are_persons_idle() || tutorial.get_lesson()) break;
            if (contest_hooks::get().hide_minigames()) {
                contest_hooks::get().show_time_up_box();
                step = 19;
            } else {
                finish_round();
            }
            break;
        default:
            // 19: the box's OK finishes the round.
            break;
    }
}

bool CookCont::has_required_ingredients() {
    const CookContDef* d = get_def();
    const CookContDef::Round* task = d ? d->get_round(round) : nullptr;
    if (!task || chosen_recipe < 1 || chosen_recipe > recipe_array.size() ||
        recipe_array.is_deleted(chosen_recipe))
        return false;
    const Recipe& recipe = *recipe_array.get(chosen_recipe);
    int hits = 0;
    for (int16_t ingredient : task->ingredients)
        if (recipe.has_chosen(ingredient)) ++hits;
    return hits >= task->min_ingredients;
}

int16_t CookCont::get_team_cook(int8_t team) {
    const CookContDef* d = get_def();
    if (!d || team < 0 || size_t(team) >= d->rivals.size() || is_final()) return 0;
    const auto& members = d->rivals[size_t(team)].members;
    for (size_t m = 0; m < members.size(); ++m)
        for (const CookContDef::Entry& e : members[m].entries)
            if (e.round == round) return int16_t(m);
    return 0;
}

int16_t CookCont::get_rival_dish(int8_t team, int16_t member) {
    const CookContDef* d = get_def();
    if (!d || team < 0 || size_t(team) >= d->rivals.size()) return 0;
    const auto& members = d->rivals[size_t(team)].members;
    if (member < 0 || size_t(member) >= members.size()) return 0;
    const CookContDef::Member& m = members[size_t(member)];
    int16_t record = 0;
    if (is_final()) {
        if (m.current_entry >= 0 && size_t(m.current_entry) < m.entries.size())
            record = m.entries[size_t(m.current_entry)].recipe;
    } else {
        record = get_entry_recipe(team, member);
    }
    return record >= 1 && record <= recipe_res.get_recipe_count() ? record : 0;
}

int32_t CookCont::rate_player_dish(int32_t minigame_points) {
    UnitChef* chef = get_competitor_staff(selected_entrant);
    if (!chef || chosen_recipe < 1 || chosen_recipe > recipe_array.size() ||
        recipe_array.is_deleted(chosen_recipe))
        return 0;
    const bool final = is_final();
    const Recipe& recipe = *recipe_array.get(chosen_recipe);
    int32_t points = clamp_points(recipe.get_food_rating(int16_t(chef->unit_number), 1, final ? 0 : 1), 100);
    if (final) {
        bool supermarket = false;
        for (int n = chosen_ingredients.size(); n >= 1 && !supermarket; --n) {
            const int16_t id = chosen_ingredients.get(n);
            if (inventory_array.is_deleted(id)) continue;
            const InventoryItem* item = inventory_array.get(id);
            supermarket = item && supplier_res.get_supermarket_item(item->ingredient, float(item->quality));
        }
        if (!supermarket) points = clamp_points(points, final_cap);
    }
    const float total = float(points) + float(score) + float(minigame_points) * minigame_effect();
    return clamp_points(int32_t(total), 100);
}

void CookCont::start_cooking() {
    if (stage != stage_choosing) return;
    UnitChef* entrant = get_competitor_staff(selected_entrant);
    const int16_t entrant_id = entrant ? int16_t(entrant->unit_number) : 0;
    current_contestant = entrant_id;
    done = 0;
    for_each_person([&](UnitPlayer& p) {
        bool cooks = false;
        if (p.contest_entry == player_team)
            cooks = p.member_index == selected_entrant;
        else
            cooks = p.member_index == get_team_cook(int8_t(p.contest_entry));
        p.next_contest_step = cooks ? person_cooking : person_standing_by;
        if (cooks && p.contest_entry == player_team)
            place_view.camera_follow_unit(int16_t(p.unit_number), follow_distance, follow_pitch);
    });
    contest_hooks::get().reset_play_counts(4);
    score = 0;
    stage = stage_cooking;
    step_time = int32_t(sys.now);
    sys.get_hooks()->play_music_event(music_cooking);
}

void CookCont::finish_round() {
    const int32_t player = rate_player_dish(contest_hooks::get().get_minigame_points());
    if (UnitChef* chef = get_competitor_staff(selected_entrant); chef && recipe_array.get(chosen_recipe))
        chef->add_recipe_experience(recipe_array.get(chosen_recipe)->record, float(player) / 10.0f);

    const CookContDef* d = get_def();
    for (size_t row = 0; row < entrants.size(); ++row) {
        const int8_t team = entrants[row].team;
        int32_t points = player;
        if (team != player_team) {
            const CookContDef::Member* m = nullptr;
            if (d && team >= 0 && size_t(team) < d->rivals.size()) {
                const auto& members = d->rivals[size_t(team)].members;
                const size_t cook = size_t(get_team_cook(team));
                if (cook < members.size()) m = &members[cook];
            }
            if (!m)
                points = 0;
            else if (m->points_offset != 0)
                points = player + m->points_offset;
            else
                points = misc.random_range(m->points_low, m->points_high);
        }
        set_points(int(row) + 1, round, points);
    }
    // Ties: in the final the rivals by falling team number and the player
    // last; in the other contests the player first and the rivals rising.
    const bool final = is_final();
    std::stable_sort(entrants.begin(), entrants.end(), [final](const Entrant& a, const Entrant& b) {
        const int32_t ta = a.total(), tb = b.total();
        if (ta != tb) return ta > tb;
        return final ? a.team > b.team : a.team < b.team;
    });

    // The plates on the presentation points of the round's cooks.
    const int plate_type = item_res.find_item_type("Food Plate");
    const int plate = plate_type ? item_res.find_item_by_type_and_name(plate_type, "plate01") : 0;
    if (Place* hall = get_place(); hall && plate)
        for_each_person([&](const UnitPlayer& p) {
            const bool cooks = p.contest_entry == player_team
                                   ? p.member_index == selected_entrant
                                   : p.member_index == get_team_cook(int8_t(p.contest_entry));
            if (!cooks) return;
            int16_t x = 0, y = 0;
            int direction = 0;
            get_presentation_point(int16_t(p.unit_number), x, y, direction);
            hall->add_item(int16_t(plate), 0, x, y, 0);
        });

    stage = stage_judged;
    if (round >= 1 && round <= max_rounds) round_recipes[round - 1] = chosen_recipe;
    contest_hooks::get().close_recipe_book();
    contest_hooks::get().hide_cooks_screen();
    step = 20;
    step_time = int32_t(sys.now);
    sys.get_hooks()->play_music_event(music_judged);
}

void CookCont::finish(int flag) {
    Place* hall = get_place();
    if (hall) {
        for (int n = hall->get_unit_count(); n >= 1; --n) {
            Unit* u = hall->get_unit(n);
            if (u && u->as_player() && hall->get_unit_id(n) != hall->player_unit) hall->remove_unit(n);
        }
        const int plate_type = item_res.find_item_type("Food Plate");
        for (int n = hall->get_item_count(); n >= 1 && plate_type; --n)
            if (const Item* item = item_array.get(hall->get_item(n)); item && item->item_type == plate_type)
                hall->remove_item_by_id(item->id, 0, 0);
    }
    const CookContDef* d = get_def();
    const bool first = !entrants.empty() && entrants.front().team == player_team;
    const bool won = flag && first;
    const bool final = is_final();
    const std::string next = d ? (won ? d->win_script : d->lose_script) : "";
    waiting = 0;
    place_view.close_place();
    if (!next.empty()) set_script_name(next.c_str());
    // No next contest: the contest ended and the place lists none.
    if (next.empty() || !get_def()) {
        set_script_name(nullptr);
        state = state_started;
    }
    if (final && won) {
        place_view.open_place_by_name("Ending");
        sys.set_view_mode(view_modes::place, true);
    } else if (final) {
        contest_hooks::get().show_title();
    }
}
