#include "firm/FirmArray.h"

#include "city/OccupierArray.h"
#include "firm/Firm.h"

FirmArray firm_array;

Firm* FirmArray::get(int n) const {
    return occupier_array.get_firm(get_id(n));
}

void FirmArray::process() {
    if (size() == 0) return;
    for (int n = 1; n <= size(); ++n)
        if (Firm* f = get(n)) f->process_units();
    if (cursor < 1 || cursor > size()) cursor = 1;
    if (Firm* f = get(cursor)) f->process_state();
    cursor = cursor >= size() ? 1 : cursor + 1;
}

void FirmArray::process_new_day(int days) {
    day_step.mark();
    for (int n = 1; n <= size(); ++n)
        if (Firm* f = get(n)) f->process_new_day(days);
}

void FirmArray::process_new_month() {
    month_step.mark();
    for (int n = 1; n <= size(); ++n)
        if (Firm* f = get(n)) f->process_new_month();
}

void FirmArray::process_new_year() {
    year_step.mark();
    for (int n = 1; n <= size(); ++n)
        if (Firm* f = get(n)) f->process_new_year();
}
