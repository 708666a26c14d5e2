#include "app/GameActorHooks.h"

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
