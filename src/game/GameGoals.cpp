// The goals of the game in progress: the two condition lists, the goal
// score and the monthly win and loss check.
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/values/CLocale.h"
#include "firm/Firm.h"
#include "firm/money/Group.h"
#include "firm/money/GroupArray.h"
#include "game/EndCond.h"
#include "game/Game.h"
#include "game/PopRank.h"
#include "game/Tutorial.h"
#include "game/calendar/GameClock.h"
#include "game/characters/StaffRes.h"
#include "game/tables/GamePlayValue.h"
#include "screens/frontend/FrontEnd.h"
#include "unit/people/UnitStaff.h"
#include "unit/streets/RandCust.h"

namespace {

// The report goals' weights, then the difficulty's reduction.
struct GoalConstants {
    static constexpr int weighted_goals = 4;
    char op[weighted_goals] = {};
    float factor[weighted_goals] = {};
    float diff_reduction = 0;
    uint8_t loaded = 0;
};
GoalConstants constants;

const GoalConstants& goal_constants() {
    if (!constants.loaded) Game::load_goal_constants();
    return constants;
}

// Two significant digits, as "%.2g" prints them in the C locale.
float two_digits(float v) {
    CLocaleScope c;
    char text[32];
    std::snprintf(text, sizeof text, "%.2g", double(v));
    return float(std::strtod(text, nullptr));
}

bool is_whole_number_type(int type) {
    for (int t : {1, 2, 9, 10, 11, 15, 16, 18, 20, 22})
        if (t == type) return true;
    return false;
}

// Staff of the company's restaurants who are no unique characters and rank
// 1 to 30 among the chefs.
int count_star_chefs(const Group& g) {
    int n = 0;
    for (int i = 1; i <= g.get_firm_count(); ++i) {
        const Firm* f = g.get_firm(i);
        if (!f) continue;
        for (int s = 1; s <= f->get_staff_count(); ++s) {
            Unit* u = f->get_staff(s);
            if (!u || !u->as_staff() || u->staff_record < 1 || u->staff_record > staff_res.get_record_count())
                continue;
            if (staff_res.get_staff_info(u->staff_record)->head == 0) continue;
            const int rank = pop_rank.find_rank(u->unit_number);
            if (rank >= 1 && rank <= 30) ++n;
        }
    }
    return n;
}

float average_rating(const Group& g, int months_back) {
    int count = 0;
    float sum = 0;
    for (int i = 1; i <= g.get_firm_count(); ++i)
        if (const Firm* f = g.get_firm(i)) {
            sum += f->money().get_history(1, MoneyBook::current - months_back) / 20.0f;
            ++count;
        }
    return count ? sum / float(count) : 0.0f;
}

// Set while the bonus of met conditions is summed: a condition on the goal
// score itself then reads the score without the conditions' bonuses.
bool summing_bonus = false;

}  // namespace

void Game::load_goal_constants() {
    static const char* const keys[GoalConstants::weighted_goals][2] = {{"FRATIMU_", "FRATIMUL"},
                                                                       {"STARCHE_", "STARCHEF"},
                                                                       {"MAXREVE_", "MAXREVEN"},
                                                                       {"MAXPROF_", "MAXPROFI"}};
    for (int g = 0; g < GoalConstants::weighted_goals; ++g) {
        constants.op[g] = game_play_res.get_value("REPOGOAL", keys[g][0])[0];
        constants.factor[g] = game_play_value::real("REPOGOAL", keys[g][1]);
    }
    constants.diff_reduction = game_play_value::real("GAME", "DIFFREDU");
    constants.loaded = 1;
}

int Game::get_goal_class(int type) {
    if (type == 21) return 2;
    return type >= 1 && type <= 22 ? 1 : 0;
}

bool Game::add_end_condition(int type, int list, float threshold, int32_t value, float bonus,
                             int16_t restaurant) {
    if (list != 0 && list != 1) return false;
    EndCond*& conds = list == 0 ? goal_list : goal_list2;
    int8_t& count = list == 0 ? goal_count : goal_count2;
    if (count >= max_goals) return false;
    const int goal_class = get_goal_class(type);
    if (goal_class != 0) {
        const float reduction = goal_constants().diff_reduction;
        const float f = std::pow(goal_class == 1 ? reduction : 2.0f - reduction, float(difficulty));
        threshold = two_digits(threshold * f);
        if (goal_class == 2 || is_whole_number_type(type)) threshold = std::trunc(threshold);
        value = int32_t(std::clamp(double(float(value) * f), double(INT32_MIN), double(INT32_MAX)));
    }
    EndCond* grown = new EndCond[size_t(count) + 1];
    if (count) std::memcpy(grown, conds, sizeof(EndCond) * size_t(count));
    delete[] conds;
    conds = grown;
    conds[count].clear();
    conds[count].set(type, threshold, value, bonus, restaurant);
    ++count;
    return true;
}

void Game::free_lists() {
    delete[] goal_list;
    goal_list = nullptr;
    goal_count = 0;
    delete[] goal_list2;
    goal_list2 = nullptr;
    goal_count2 = 0;
}

float Game::get_goal_score(int goal, int weighted, int months_back) {
    if (goal == 0) {
        float sum = 0;
        for (int g = 1; g <= 5; ++g) sum += get_goal_score(g, 1, months_back);
        return sum;
    }
    if (goal == 5) {
        float sum = bonus_base;
        if (summing_bonus) return sum;
        summing_bonus = true;
        for (int list = 0; list < 2; ++list) {
            const EndCond* conds = list == 0 ? goal_list : goal_list2;
            const int count = list == 0 ? goal_count : goal_count2;
            for (int n = 0; n < count; ++n)
                if (conds[n].get_bonus() != 0 && conds[n].is_met(EndCond::this_month))
                    sum += conds[n].get_bonus();
        }
        summing_bonus = false;
        return sum;
    }
    if (goal < 1 || goal > 4) return 0;
    if (weighted) {
        const GoalConstants& c = goal_constants();
        const char op = c.op[goal - 1];
        const float raw = get_goal_score(goal, 0, months_back);
        if (op == 'X' || op == 'x' || op == '*') return raw * c.factor[goal - 1];
        if (op == '/') return raw / c.factor[goal - 1];
        return raw;
    }
    const Group* player = group_array.get(1);
    if (!player) return 0;
    switch (goal) {
        case 1:
            return average_rating(*player, months_back);
        case 2:
            return float(count_star_chefs(*player));
        case 3:
            return player->get_last_month_income();
        default:
            return player->get_last_month_result();
    }
}

void Game::month_step() {
    goal_month_step.mark();
    std::memmove(goal_score_history, goal_score_history + 1, sizeof(float) * (goal_history_months - 1));
    goal_score_history[goal_history_months - 1] = get_goal_score(0, 1, 0);
    const bool front_end = main_menu.is_shown() || sand_box_panel.is_shown() || credits_screen.is_shown() ||
                           demo_screen.is_shown();
    if (!front_end && tutorial.get_lesson() == 0) update_goals(0);
    if (scenario == 0) rand_cust.init();
}

void Game::update_goals(int mode) {
    if ((result == 0 && mode == 0) || mode > 0) {
        int n = 0;
        while (n < goal_count && goal_list[n].is_met(EndCond::this_month)) ++n;
        if (n == goal_count || mode > 0) {
            if (scenario != 0) win_lose_screen.show(1, 1);
            return;
        }
    }
    const bool lost = mode == -1 || (result == 0 && mode == 0 && game_clock.today >= deadline);
    if (!lost) return;
    if (scenario != 0) win_lose_screen.show(-1, 1);
    result = -1;
}
