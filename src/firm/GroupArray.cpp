#include "firm/GroupArray.h"

#include <algorithm>

GroupArray group_array;

void Group::remove_firm(Firm* f) {
    firms.erase(std::remove(firms.begin(), firms.end(), f), firms.end());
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
