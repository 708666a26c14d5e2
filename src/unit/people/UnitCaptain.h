// The head waiter: it walks to seated customers who wait to order or to
// pay, takes their orders (order 45 while they place them, 46) and their
// bills (47 while they pay, 48); tasks 10 and 11. Its 2-byte block (unit
// offset 686) follows the staff block: the storey it is assigned to.
#pragma once
#include "unit/people/UnitStaff.h"

class UnitCustomer;

class UnitCaptain : public UnitStaff {
  public:
    static constexpr int block_at = 686, block_size = 2;

    UnitCaptain() = default;
    // Gives up the table it attends.
    ~UnitCaptain() override;

    UnitCaptain* as_captain() override { return this; }
    // The class's record after its base's (Unit.h).
    bool write_file(File& file) const override;
    bool read_file(File& file) override;
    int can_work() const override { return 1; }
    void select_default_task() override;

    void pack_captain(uint8_t out[block_size]) const;
    void unpack_captain(const uint8_t in[block_size]);

    // 0 automatic, else the storey it works on.
    int16_t get_assigned_storey() const { return assigned_storey; }
    void set_assigned_storey(int16_t storey) { assigned_storey = storey; }

    // Of the restaurant's customers seated idle waiting to order or to pay
    // at a table no captain attends (on the assigned storey when one is
    // set), the nearest: cells, and 256 a storey, counted to the staircase
    // of the customer's storey when it is another. Null when none.
    UnitCustomer* find_customer() const;
    // Lets go of the customer and the table it attends.
    void release_customer();

  protected:
    const TaskTable* task_table() const override;

  private:
    friend struct CaptainSteps;
    int16_t assigned_storey = 0;
};
