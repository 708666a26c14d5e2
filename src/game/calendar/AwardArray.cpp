#include "game/calendar/AwardArray.h"

#include <cstring>

#include "game/calendar/AwardRes.h"
#include "game/calendar/GameClock.h"

AwardArray award_array;

int AwardArray::add_award(int definition) {
    auto e = std::make_unique<AwardEntry>();
    e->award = int16_t(definition);
    e->date = game_clock.today;
    entries.push_back(std::move(e));
    entries.back()->id = int16_t(entries.size());
    return entries.back()->id;
}

int AwardArray::add_award_by_name(const char* name) {
    const int definition = award_res.find_award(name);
    return definition ? add_award(definition) : 0;
}

int AwardArray::find_award(const char* name) const {
    for (int n = size(); n >= 1; --n) {
        const int definition = entries[size_t(n) - 1]->award;
        if (definition >= 1 && definition <= award_res.get_count() &&
            std::strcmp(award_res.get(definition)->name, name) == 0)
            return n;
    }
    return 0;
}

const AwardEntry* AwardArray::get(int n) const {
    return n >= 1 && n <= size() ? entries[size_t(n) - 1].get() : nullptr;
}

void AwardArray::deinit() {
    while (!entries.empty()) entries.pop_back();
    entries.shrink_to_fit();
}
