#include "game/AnimationRes.h"

AnimationRes animation_res;
