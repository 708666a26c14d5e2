// What the report frame reports on, and the Back and Next steps through it:
// the whole company, then the player's franchises, then its restaurants.
#pragma once
#include <cstdint>
#include <vector>

class Group;

struct ReportScope {
    static constexpr int16_t company = 0, franchise = 1, restaurant = 2;

    int16_t scope = company;
    int16_t firm_index = 1;       // 1-based in the company's restaurant list
    int16_t franchise_index = 0;  // franchise record number

    bool operator==(const ReportScope&) const = default;
};

// `franchises`: the record numbers of the player's franchises, ascending;
// `restaurants`: the number of the company's restaurants.
ReportScope scope_next(ReportScope s, const std::vector<int16_t>& franchises, int restaurants);
ReportScope scope_back(ReportScope s, const std::vector<int16_t>& franchises, int restaurants);

// The record numbers of the franchises that exist and belong to the group.
std::vector<int16_t> player_franchises(const Group* group);
