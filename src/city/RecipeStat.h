// What a city's customers thought of one recipe: the best and the running
// average of their scores and of score per amount. The averages run over at
// most `counter_limit` ratings, after which each new one weighs 1/limit.
#pragma once
#include <cstdint>

struct RecipeStat {
    // The saved record: its fields at these offsets.
    static constexpr int block_size = 17;
    static constexpr int recipe_at = 0, best_score_at = 2, average_score_at = 3, score_count_at = 4,
                         best_ratio_at = 5, average_ratio_at = 9, ratio_count_at = 13;
    static_assert(ratio_count_at + 4 == block_size);

    // "GAMEPLAY" "MCOUNTER", read once with the game parameters.
    static inline int16_t counter_limit = 0;
    static void load_counter_limit();

    // The new average score.
    int8_t add_score(int8_t score);
    // The new average score per amount.
    float add_ratio(int8_t score, float amount);

    void pack(uint8_t* out) const;
    void unpack(const uint8_t* in);

    int16_t recipe_id = 0;
    int8_t best_score = 0;
    int8_t average_score = 0;
    int8_t score_count = 0;
    float best_ratio = 0;
    float average_ratio = 0;
    int32_t ratio_count = 0;
};
