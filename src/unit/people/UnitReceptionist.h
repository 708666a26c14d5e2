// A receptionist at the reception desk; tasks 18 and 19.
#pragma once
#include "unit/people/UnitStaff.h"

class UnitReceptionist : public UnitStaff {
  public:
    UnitReceptionist* as_receptionist() override { return this; }
    int can_work() const override { return 1; }
    void select_default_task() override;

  protected:
    const TaskTable* task_table() const override;
};
