#include "firm/FirmArray.h"

#include "city/OccupierArray.h"

FirmArray firm_array;

Firm* FirmArray::get(int n) const {
    Occupier* o = occupier_array.get(get_id(n));
    return o ? o->as_firm() : nullptr;
}

void FirmArray::process_new_day(int) {
    day_step.mark();
}

void FirmArray::process_new_month() {
    month_step.mark();
}

void FirmArray::process_new_year() {
    year_step.mark();
}
