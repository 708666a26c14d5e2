#include "firm/FirmArray.h"

#include <algorithm>

FirmArray firm_array;

void FirmArray::remove(Firm* f) {
    firms.erase(std::remove(firms.begin(), firms.end(), f), firms.end());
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
