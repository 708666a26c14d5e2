// What a city's customers thought of one recipe: the best and the running
// average of their scores and of score per amount. The averages run over at
// most `counter_limit` ratings, after which each new one weighs 1/limit.
#pragma once
#include <cstdint>

struct RecipeStat {
    // "GAMEPLAY" "MCOUNTER", read once with the game parameters.
    static inline int16_t counter_limit = 0;
    static void load_counter_limit();

    // The new average score.
    int8_t add_score(int8_t score);
    // The new average score per amount.
    float add_ratio(int8_t score, float amount);

    int16_t recipe_id = 0;
    int8_t best_score = 0;
    int8_t average_score = 0;
    int8_t score_count = 0;
    float best_ratio = 0;
    float average_ratio = 0;
    int32_t ratio_count = 0;
};
