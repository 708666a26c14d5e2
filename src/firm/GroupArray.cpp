#include "firm/GroupArray.h"

#include "city/OccupierArray.h"

GroupArray group_array;

Firm* Group::get_firm(int n) const {
    Occupier* o = occupier_array.get(get_firm_id(n));
    return o ? o->as_firm() : nullptr;
}

int GroupArray::add_group(int16_t type, const char* name) {
    auto g = std::make_unique<Group>();
    g->type = type;
    g->name = name ? name : "";
    groups.push_back(std::move(g));
    return size();
}

void GroupArray::process_new_day(int) {
    day_step.mark();
}

void GroupArray::process_new_month() {
    month_step.mark();
}

void GroupArray::process_new_year() {
    year_step.mark();
}
