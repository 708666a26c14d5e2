// A restaurant's customer: the table it sits at, its visitor and its state;
// tasks 1 to 7. Its tasks' behaviour comes with the guests.
#pragma once
#include <cstdint>

#include "unit/Unit.h"

class UnitCustomer : public Unit {
  public:
    // The state byte: 0 starting, 1 waiting, 2 eating, 4 eaten, 8 leaving.
    static constexpr uint8_t state_leaving = 8;

    UnitCustomer* as_customer() override { return this; }
    int get_task_count() const override { return 7; }
    // Unless led by a script or busy: a meal while the restaurant admits
    // guests, else leaving.
    void select_default_task() override;
    // Only while the customer stands idle, and not while a script leads it
    // without a task.
    void process_task() override;

    bool is_seated() const { return table != 0; }

    int32_t table = 0;       // item id of the table it sits at, 0 while not seated
    int32_t visitor_id = 0;  // its visitor in visitor_array, 0 none
    uint8_t state = 0;

  protected:
    const TaskTable* task_table() const override;
};
