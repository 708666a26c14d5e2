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
    int n = size() + 1;
    if (!free_ids.empty()) {
        n = free_ids.back();
        free_ids.pop_back();
        groups[size_t(n) - 1] = std::move(g);
    } else {
        groups.push_back(std::move(g));
    }
    groups[size_t(n) - 1]->init(int16_t(n), name, short_name, colour);
    return n;
}

int GroupArray::add_loaded(std::unique_ptr<Group> group) {
    groups.push_back(std::move(group));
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
