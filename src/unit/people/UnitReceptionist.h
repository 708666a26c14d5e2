// A receptionist at the reception desk; tasks 18 and 19: taking the staff
// side of a desk and greeting the customers who wait on its other side.
#pragma once
#include "unit/people/UnitStaff.h"

class Item;

class UnitReceptionist : public UnitStaff {
  public:
    // A desk's user slots: the customer's, then the receptionist's.
    static constexpr int customer_slot = 1, receptionist_slot = 2;

    UnitReceptionist* as_receptionist() override { return this; }
    // The class's record after its base's (Unit.h).
    bool write_file(File& file) const override;
    bool read_file(File& file) override;
    int can_work() const override { return 1; }
    void select_default_task() override;

    // A desk to work at, with the slot to take in `use_point` (the
    // receptionist's); null with -1 when it already stands at a desk with
    // nobody waiting, null with 0 when no desk is usable.
    Item* find_desk(int& use_point) const;

    // The length of the greeting (ms of the first clip of action 195), the
    // same for every receptionist once one has an animation set.
    static int16_t get_greeting_length() { return greeting_length; }
    static void reset_greeting_length() { greeting_length = 0; }

  protected:
    const TaskTable* task_table() const override;

  private:
    friend struct ReceptionSteps;
    static inline int16_t greeting_length = 0;
};
