// The head waiter who takes the orders; tasks 10 and 11.
#pragma once
#include "unit/people/UnitStaff.h"

class UnitCaptain : public UnitStaff {
  public:
    UnitCaptain* as_captain() override { return this; }
    int can_work() const override { return 1; }
    void select_default_task() override;

  protected:
    const TaskTable* task_table() const override;
};
