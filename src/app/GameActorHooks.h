// The game's answers to the actors' questions: the clocks and the game
// speed. The animation table, the owners' models and their per-frame work
// come with the game tables, the interior, the units and the views; until
// then actors keep their own definition and do no owner work.
#pragma once
#include "engine/model/ActorHooks.h"

class GameActorHooks : public ActorHooks {
  public:
    uint32_t game_clock() override;
    uint32_t real_clock() override;
    int game_speed() override;
};

extern GameActorHooks game_actor_hooks;
