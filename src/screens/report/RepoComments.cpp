#include <algorithm>
#include <string>
#include <unordered_map>

#include "firm/Firm.h"
#include "firm/money/Franchise.h"
#include "firm/money/FranchiseArray.h"
#include "firm/money/Group.h"
#include "screens/report/Report.h"
#include "screens/report/ReportCompany.h"
#include "unit/opinions/OpinionArray.h"
#include "unit/opinions/OpinionRes.h"

namespace {

// Opinions merge when their definition, sub-opinion and text are the same.
std::string merge_key(const Opinion& o) {
    std::string key(3, '\0');
    key[0] = char(uint16_t(o.definition) & 0xFF);
    key[1] = char(uint16_t(o.definition) >> 8);
    key[2] = char(o.sub);
    key += o.get_text();
    return key;
}

}  // namespace

std::vector<const Firm*> RepoRepo::selected_firms() {
    std::vector<const Firm*> out;
    const Group* group = report_player_group();
    if (!group) return out;
    switch (report_panel.scope) {
        case ReportScope::company:
            for (int n = 1; n <= group->get_firm_count(); ++n)
                if (const Firm* f = group->get_firm(n)) out.push_back(f);
            break;
        case ReportScope::franchise:
            if (const Franchise* fr = franchise_array.get(report_panel.franchise_index))
                for (int n = 1; n <= fr->get_firm_count(); ++n)
                    if (const Firm* f = fr->get_firm(n)) out.push_back(f);
            break;
        default:
            if (const Firm* f = group->get_firm(report_panel.firm_index)) out.push_back(f);
            break;
    }
    return out;
}

void RepoRepo::build_opinion_list() {
    build_opinion_list_of(selected_firms());
}

void RepoRepo::build_opinion_list_of(const std::vector<const Firm*>& firms) {
    int count = 0;
    for (const Firm* f : firms) count += f->get_opinion_count();
    opinion_count = int16_t(std::min(count, 32767));
    opinion_list.clear();
    std::unordered_map<std::string, size_t> entry_of;
    entry_of.reserve(size_t(count));
    for (const Firm* f : firms) {
        for (int n = 1; n <= f->get_opinion_count(); ++n) {
            const int16_t id = f->get_opinion_id(n);
            const Opinion* o = opinion_array.get(id);
            if (!o) continue;
            auto [it, added] = entry_of.try_emplace(merge_key(*o), opinion_list.size());
            if (added) {
                opinion_list.push_back(CommentEntry{id, 1, 0});
            } else if (opinion_list[it->second].count < 32767) {
                ++opinion_list[it->second].count;
            }
        }
    }
    for (CommentEntry& e : opinion_list) {
        const Opinion* o = opinion_array.get(e.opinion_id);
        const OpinionDef* def = o ? o->get_definition() : nullptr;
        if (def) e.weight = int16_t(std::min(100, int(def->weight) * e.count));
    }
    std::stable_sort(opinion_list.begin(), opinion_list.end(),
                     [](const CommentEntry& a, const CommentEntry& b) { return a.weight > b.weight; });
    const int n = int(opinion_list.size());
    comments_bar.set_max(n > comment_rows ? n - (comment_rows - 1) : 0);
}
