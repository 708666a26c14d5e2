#include "screens/report/ReportScope.h"

#include <algorithm>

#include "firm/money/Franchise.h"
#include "firm/money/FranchiseArray.h"
#include "firm/money/Group.h"
#include "firm/money/GroupArray.h"
#include "screens/report/ReportCompany.h"

namespace {

// The franchise record after or before `from` in the list; 0 for none.
int16_t franchise_after(const std::vector<int16_t>& f, int16_t from) {
    auto it = std::upper_bound(f.begin(), f.end(), from);
    return it == f.end() ? 0 : *it;
}

int16_t franchise_before(const std::vector<int16_t>& f, int16_t from) {
    auto it = std::lower_bound(f.begin(), f.end(), from);
    return it == f.begin() ? 0 : *(it - 1);
}

ReportScope to_last_franchise(ReportScope s, const std::vector<int16_t>& f) {
    if (f.empty()) {
        s.scope = ReportScope::company;
    } else {
        s.scope = ReportScope::franchise;
        s.franchise_index = f.back();
    }
    return s;
}

}  // namespace

ReportScope scope_next(ReportScope s, const std::vector<int16_t>& franchises, int restaurants) {
    switch (s.scope) {
        case ReportScope::company:
        case ReportScope::franchise: {
            const int16_t next = s.scope == ReportScope::company
                                     ? (franchises.empty() ? 0 : franchises.front())
                                     : franchise_after(franchises, s.franchise_index);
            if (next) {
                s.scope = ReportScope::franchise;
                s.franchise_index = next;
            } else {
                s.scope = ReportScope::restaurant;
                s.firm_index = 1;
            }
            if (restaurants <= 0) s.scope = ReportScope::company;
            return s;
        }
        default:
            if (s.firm_index < restaurants) {
                s.firm_index = int16_t(s.firm_index + 1);
            } else {
                s.scope = ReportScope::company;
            }
            return s;
    }
}

ReportScope scope_back(ReportScope s, const std::vector<int16_t>& franchises, int restaurants) {
    switch (s.scope) {
        case ReportScope::company:
            if (restaurants > 0) {
                s.scope = ReportScope::restaurant;
                s.firm_index = int16_t(restaurants);
                return s;
            }
            return to_last_franchise(s, franchises);
        case ReportScope::franchise:
            if (const int16_t before = franchise_before(franchises, s.franchise_index)) {
                s.franchise_index = before;
            } else {
                s.scope = ReportScope::company;
            }
            return s;
        default:
            if (restaurants > 0 && s.firm_index > 1) {
                s.firm_index = int16_t(std::min<int>(s.firm_index, restaurants + 1) - 1);
                return s;
            }
            return to_last_franchise(s, franchises);
    }
}

std::vector<int16_t> player_franchises(const Group* group) {
    std::vector<int16_t> out;
    if (!group) return out;
    const int16_t owner = group->get_id();
    for (int id = 1; id <= franchise_array.size(); ++id) {
        const Franchise* f = franchise_array.get(id);
        if (f && f->get_group_id() == owner) out.push_back(int16_t(id));
    }
    return out;
}

Group* report_player_group() {
    Group* g = group_array.get(1);
    return g && g->as_player_group() ? g : nullptr;
}
