#include "unit/Unit.h"

#include "city/OccupierArray.h"

Firm* Unit::get_firm() const {
    Occupier* o = occupier_array.get(firm_occupier);
    return o ? o->as_firm() : nullptr;
}
