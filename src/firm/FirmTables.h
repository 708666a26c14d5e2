// The recipe, ingredient and firm-upgrade tables, with their per-frame
// model steps.
#pragma once
#include "game/ResTable.h"
#include "game/TickStep.h"

class RecipRes : public ResTable, public TickStep {
  public:
    void process() { mark(); }

  protected:
    void load() override {}
    void free_records() override {}
};

class IngreRes : public ResTable, public TickStep {
  public:
    void process() { mark(); }

  protected:
    void load() override {}
    void free_records() override {}
};

class FUpgrRes : public ResTable, public TickStep {
  public:
    static constexpr int records_per_tick = 30;
    void process() { mark(); }

  protected:
    void load() override {}
    void free_records() override {}
};

extern RecipRes recipe_res;
extern IngreRes ingred_res;
extern FUpgrRes firm_upgrade_item_res;
