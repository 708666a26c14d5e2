#include "city/RecipeStat.h"

#include <cstdint>

#include "game/tables/GamePlayValue.h"
#include "platform/system/ByteOrder.h"

void RecipeStat::load_counter_limit() {
    counter_limit = int16_t(game_play_value::integer("GAMEPLAY", "MCOUNTER"));
}

int8_t RecipeStat::add_score(int8_t score) {
    if (score > best_score) best_score = score;
    if (score_count < counter_limit && score_count < INT8_MAX) ++score_count;
    // A limit of 0 keeps no count: the score stands alone.
    const int count = score_count > 0 ? score_count : 1;
    average_score = int8_t((average_score * (count - 1) + score) / count);
    return average_score;
}

float RecipeStat::add_ratio(int8_t score, float amount) {
    // No amount gives no ratio; an infinite one would stay the best for good.
    if (!(amount > 0)) return average_ratio;
    const float r = float(score) / amount;
    if (r > best_ratio) best_ratio = r;
    if (ratio_count < counter_limit) ++ratio_count;
    const int32_t count = ratio_count > 0 ? ratio_count : 1;
    average_ratio = (float(count - 1) * average_ratio + r) / float(count);
    return average_ratio;
}

void RecipeStat::pack(uint8_t* out) const {
    le::put_u16(out + recipe_at, uint16_t(recipe_id));
    out[best_score_at] = uint8_t(best_score);
    out[average_score_at] = uint8_t(average_score);
    out[score_count_at] = uint8_t(score_count);
    le::put_f32(out + best_ratio_at, best_ratio);
    le::put_f32(out + average_ratio_at, average_ratio);
    le::put_u32(out + ratio_count_at, uint32_t(ratio_count));
}

void RecipeStat::unpack(const uint8_t* in) {
    recipe_id = le::get_i16(in + recipe_at);
    best_score = int8_t(in[best_score_at]);
    average_score = int8_t(in[average_score_at]);
    score_count = int8_t(in[score_count_at]);
    best_ratio = le::get_f32(in + best_ratio_at);
    average_ratio = le::get_f32(in + average_ratio_at);
    ratio_count = le::get_i32(in + ratio_count_at);
}
