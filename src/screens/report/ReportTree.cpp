#include "screens/report/ReportTree.h"

#include "city/City.h"
#include "city/CityArray.h"
#include "firm/Firm.h"
#include "firm/money/Group.h"
#include "screens/report/ReportScope.h"

namespace {

constexpr int16_t row_x = 432, first_row_y = 80, row_height = 16, toggle_x = 547;

void make_toggles(ReportTreeGroup& g, int16_t x0, int16_t y, const ImageSet* set) {
    g.expand_button.create(int16_t(x0 + toggle_x), y, set, "expU", "expD", "expO", nullptr, 1, 0, 0, 1, 1, 0,
                           0, 0);
    g.collapse_button.create(int16_t(x0 + toggle_x), y, set, "closU", "closD", "closO", nullptr, 1, 0, 0, 1,
                             1, 0, 0, 0);
}

void add_row(ReportTreeGroup& g, int32_t value, const ImageSet* set, int16_t x0, int16_t y0) {
    const int k = g.count();
    auto b = std::make_unique<Button>();
    b->create(int16_t(x0 + row_x), int16_t(y0 + first_row_y + row_height * k), set,
              k % 2 == 0 ? "listbDa" : "listbLi", "listbD", "listbO", nullptr, 0, 0, 0, 1, 1, 0, 0, 0);
    b->set_user_value(value);
    g.rows.push_back(std::move(b));
}

}  // namespace

std::vector<int16_t> ReportTree::live_franchises(const Group* player) {
    return player_franchises(player);
}

std::vector<int> ReportTree::restaurants_by_city(const Group* player) {
    std::vector<int> counts(size_t(city_array.size()) + 1, 0);
    if (!player) return counts;
    for (int i = 1; i <= city_array.size(); ++i) {
        const City* city = city_array.get(i);
        if (!city) continue;
        for (int n = 1; n <= city->get_firm_count(); ++n) {
            const Firm* f = city->get_firm(n);
            if (f && f->get_group_id() == player->get_id()) ++counts[size_t(i)];
        }
    }
    return counts;
}

void ReportTree::build(const Group* player, const ImageSet* set, int16_t x0, int16_t y0) {
    clear();
    const std::vector<int16_t> franchises = live_franchises(player);
    if (!franchises.empty()) {
        franchise_group = std::make_unique<ReportTreeGroup>();
        make_toggles(*franchise_group, x0, int16_t(y0 + 64), set);
        for (int16_t id : franchises) add_row(*franchise_group, id, set, x0, y0);
    }
    const std::vector<int> counts = restaurants_by_city(player);
    for (int i = 1; i < int(counts.size()); ++i) {
        if (counts[size_t(i)] == 0) continue;
        auto g = std::make_unique<ReportTreeGroup>();
        g->city = int16_t(i);
        make_toggles(*g, x0, int16_t(y0 + 68 + 16 * (i - 1)), set);
        // A row per restaurant of the city, holding the company's ones in
        // the company's order.
        for (int k = 0; k < counts[size_t(i)]; ++k) add_row(*g, 0, set, x0, y0);
        int j = 0;
        for (int n = 1; player && n <= player->get_firm_count() && j < g->count(); ++n) {
            const Firm* f = player->get_firm(n);
            if (f && f->city_id == i) g->rows[size_t(j++)]->set_user_value(n);
        }
        city_groups.push_back(std::move(g));
    }
    chain();
    built = true;
}

void ReportTree::clear() {
    franchise_group.reset();
    city_groups.clear();
    row_total = 1;
    built = false;
}

void ReportTree::chain() {
    int16_t row = 1;
    auto place = [&row](ReportTreeGroup& g) {
        g.row = row;
        row = int16_t(row + 1 + (g.expanded ? g.count() : 0));
    };
    if (franchise_group) place(*franchise_group);
    for (auto& g : city_groups) place(*g);
    row_total = row;
}

void ReportTree::set_expanded(ReportTreeGroup& g, bool on) {
    g.expanded = on ? 1 : 0;
    chain();
}

bool ReportTree::matches(const Group* player) const {
    const size_t franchise_count = franchise_group ? size_t(franchise_group->count()) : 0;
    if (live_franchises(player).size() != franchise_count) return false;
    const std::vector<int> counts = restaurants_by_city(player);
    size_t built_cities = 0;
    for (int i = 1; i < int(counts.size()); ++i) {
        if (counts[size_t(i)] == 0) continue;
        if (built_cities >= city_groups.size()) return false;
        const ReportTreeGroup& g = *city_groups[built_cities++];
        if (g.city != i || g.count() != counts[size_t(i)]) return false;
    }
    return built_cities == city_groups.size();
}
