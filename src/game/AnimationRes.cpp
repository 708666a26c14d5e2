#include "game/AnimationRes.h"

AnimationRes animation_res;

// The table holds no sets until its rows are read.
AnimDef* AnimationRes::find_animation(const char*, int*, int*) const {
    return nullptr;
}

void AnimationRes::stamp_use(int, int, uint32_t) {}
