// The report frame's drop-down tree of what it can report on: row 0 for all
// the restaurants, then the player's franchises under one group row, then
// each city where the player has restaurants with them under its city row.
// Groups collapse and expand; rows count from 0 at the top. The rows are
// kept in containers sized by need, so any number of franchises, cities and
// restaurants fits.
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "ui/Button.h"

class Group;
class ImageSet;

struct ReportTreeGroup {
    int16_t city = 0;  // the city's number; 0 for the franchise group
    int16_t row = 0;   // the group row's number
    uint8_t expanded = 1;
    Button expand_button, collapse_button;
    // Franchise rows hold the franchise record, restaurant rows the
    // restaurant's 1-based place in the player's company (user values).
    std::vector<std::unique_ptr<Button>> rows;

    int count() const { return int(rows.size()); }
};

class ReportTree {
  public:
    static constexpr int visible_rows = 18;

    // The player's live franchises first, then its restaurants city by city
    // (every group expanded); row buttons made from the set's pictures,
    // placed for the frame's origin (x0, y0).
    void build(const Group* player, const ImageSet* set, int16_t x0, int16_t y0);
    // Every row and button freed; the row total 1 (row 0 alone).
    void clear();
    bool is_built() const { return built; }

    // The rows of the groups from their counts and expanded states.
    void chain();
    void set_expanded(ReportTreeGroup& g, bool on);
    int16_t total() const { return row_total; }
    // The largest first row of the view for `total` rows (0 when all fit).
    static int32_t last_position(int total) { return total > visible_rows ? total - (visible_rows - 1) : 0; }

    // Whether the player's franchises and its restaurants per city are
    // still the ones the tree was built from.
    bool matches(const Group* player) const;

    // The number of the player's live franchises, and its restaurants per
    // city (index: city number) as the tree counts them.
    static std::vector<int16_t> live_franchises(const Group* player);
    static std::vector<int> restaurants_by_city(const Group* player);

    ReportTreeGroup* franchises() const { return franchise_group.get(); }
    const std::vector<std::unique_ptr<ReportTreeGroup>>& cities() const { return city_groups; }
    // Every row button, franchises first.
    template <class F>
    void for_each_row(F f) const {
        if (franchise_group)
            for (auto& b : franchise_group->rows) f(*b);
        for (auto& g : city_groups)
            for (auto& b : g->rows) f(*b);
    }

  private:
    std::unique_ptr<ReportTreeGroup> franchise_group;
    std::vector<std::unique_ptr<ReportTreeGroup>> city_groups;
    int16_t row_total = 1;
    bool built = false;
};
