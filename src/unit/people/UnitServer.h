// A waiter; tasks 12 and 13, serving by default.
#pragma once
#include "unit/people/UnitStaff.h"

class UnitServer : public UnitStaff {
  public:
    UnitServer* as_server() override { return this; }
    int get_task_count() const override { return 2; }
    int can_work() const override { return 1; }
    void select_default_task() override;
    void set_default_task() override;

  protected:
    const TaskTable* task_table() const override;
};
