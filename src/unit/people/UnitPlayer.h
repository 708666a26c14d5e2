// The player's character or a story character (unit types 12 and 13): so
// far the chef it stands for; tasks 20 to 23.
#pragma once
#include "unit/Unit.h"

class UnitPlayer : public Unit {
  public:
    UnitPlayer* as_player() override { return this; }

    int16_t partner_chef_id = 0;  // the chef unit it was made from, 0 none

  protected:
    const TaskTable* task_table() const override;
};
