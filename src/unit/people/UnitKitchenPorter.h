// A kitchen porter; tasks 14 to 17.
#pragma once
#include "unit/people/UnitStaff.h"

class UnitKitchenPorter : public UnitStaff {
  public:
    UnitKitchenPorter* as_kitchen_porter() override { return this; }
    int can_work() const override { return 1; }
    void select_default_task() override;

  protected:
    const TaskTable* task_table() const override;
};
