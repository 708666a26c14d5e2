#include "game/calendar/MessageArray.h"

#include <cstring>

#include "city/OccupierArray.h"
#include "firm/Firm.h"
#include "game/calendar/GameClock.h"
#include "system/Sys.h"

MessageArray message_array;

namespace {

bool about_player_firm(const GameMessage& m) {
    const Firm* f = occupier_array.get_firm(m.occupier);
    return f && !f->is_ai_firm();
}

}  // namespace

MessageArray::MessageArray() : list(int(sizeof(GameMessage*)), growth_step, 0) {}

MessageArray::~MessageArray() {
    deinit();
}

int MessageArray::add_message(int definition, const char* text, int occupier) {
    auto* m = new GameMessage;
    m->message = int16_t(definition);
    m->occupier = int16_t(occupier);
    m->game_time = sys.game_time;
    m->date = game_clock.today;
    m->minute = int32_t(game_clock.minute);
    if (text) {
        const size_t n = std::strlen(text);
        m->text = std::make_unique<char[]>(n + 1);
        std::memcpy(m->text.get(), text, n + 1);
    }
    list.add(&m);
    m->id = int16_t(list.get_cur_pos());
    return m->id;
}

GameMessage* MessageArray::get(int id) const {
    return static_cast<GameMessage*>(list.get_ptr(id));
}

void MessageArray::remove_message(int id) {
    GameMessage* m = get(id);
    if (!m) return;
    delete m;
    list.remove(id);
}

void MessageArray::deinit() {
    for (int id = list.size(); id >= 1; --id) delete get(id);
    list.clear();
}

int32_t MessageArray::get_earliest_date() const {
    int32_t earliest = 0;
    for (int id = 1; id <= list.size(); ++id) {
        const GameMessage* m = get(id);
        if (!m || !about_player_firm(*m)) continue;
        if (earliest == 0 || m->date < earliest) earliest = m->date;
    }
    return earliest;
}

int MessageArray::count_for(int occupier, int* unread, int32_t date) const {
    int count = 0;
    for (int id = 1; id <= list.size(); ++id) {
        const GameMessage* m = get(id);
        if (!m || !about_player_firm(*m)) continue;
        if (occupier && m->occupier != occupier) continue;
        if (date && m->date != date) continue;
        ++count;
        if (unread && m->state == GameMessage::state_unread) ++*unread;
    }
    return count;
}
