// A restaurant's customer, as its restaurant sees it: whether it is seated.
#pragma once
#include <cstdint>

#include "unit/Unit.h"

class UnitCustomer : public Unit {
  public:
    UnitCustomer* as_customer() override { return this; }

    bool is_seated() const { return table != 0; }

    int32_t table = 0;  // item id of the table it sits at, 0 while not seated
};
