#include "firm/money/GroupArray.h"

GroupArray group_array;

std::unique_ptr<Group> GroupArray::create_group(int16_t type) {
    if (type == Group::type_player) return std::make_unique<PlayerGroup>();
    if (type == Group::type_ai) return std::make_unique<AiGroup>();
    return nullptr;
}

int GroupArray::add_group(int16_t type, const char* name, const char* short_name, int32_t colour) {
    std::unique_ptr<Group> g = create_group(type);
    if (!g) return 0;
    groups.push_back(std::move(g));
    groups.back()->init(int16_t(size()), name, short_name, colour);
    return size();
}

void GroupArray::process_new_day(int days) {
    day_step.mark();
    for (const auto& g : groups)
        if (g) g->process_new_day(days);
}

void GroupArray::process_new_month() {
    month_step.mark();
    for (const auto& g : groups)
        if (g) g->process_new_month();
}

void GroupArray::process_new_year() {
    year_step.mark();
    for (const auto& g : groups)
        if (g) g->process_new_year();
}
