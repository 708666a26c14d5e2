// The per-frame model steps of the recipe, ingredient and firm-upgrade tables.
#pragma once
#include "game/TickStep.h"

class RecipRes : public TickStep {
  public:
    void process() { mark(); }
};

class IngreRes : public TickStep {
  public:
    void process() { mark(); }
};

class FUpgrRes : public TickStep {
  public:
    static constexpr int records_per_tick = 30;
    void process() { mark(); }
};

extern RecipRes recipe_res;
extern IngreRes ingred_res;
extern FUpgrRes firm_upgrade_item_res;
