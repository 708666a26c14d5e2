#include "app/GameActorHooks.h"

#include "game/AnimationRes.h"
#include "system/Sys.h"

GameActorHooks game_actor_hooks;

uint32_t GameActorHooks::game_clock() {
    return sys.game_time;
}

uint32_t GameActorHooks::real_clock() {
    return sys.now;
}

int GameActorHooks::game_speed() {
    return sys.speed;
}

int GameActorHooks::find_anim_set(const char* name) {
    return animation_res.find_set(name);
}

AnimDef* GameActorHooks::get_first_anim(int set) {
    return set >= 1 && set <= animation_res.count() ? animation_res.get_set(set)->definition : nullptr;
}

void GameActorHooks::touch_anim(int set, int linked) {
    if (set >= 1 && set <= animation_res.count()) animation_res.get_set(set)->touch(linked);
}
