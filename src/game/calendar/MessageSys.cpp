#include "game/calendar/MessageSys.h"

#include <cstring>
#include <string>

#include "city/CityArray.h"
#include "city/OccupierArray.h"
#include "firm/Firm.h"
#include "game/calendar/MessageArray.h"
#include "game/calendar/MessageRes.h"

MessageSys message_sys;

namespace {

constexpr int opinions_message = 5;

const MessageDef* definition(int id) {
    return id >= 1 && id <= message_res.get_count() ? message_res.get_message(id) : nullptr;
}

bool holds_text(const Firm& f, const char* text) {
    for (int n = 1; n <= f.get_message_count(); ++n) {
        const GameMessage* m = message_array.get(f.get_message(n));
        if (m && m->get_text() && std::strcmp(m->get_text(), text) == 0) return true;
    }
    return false;
}

// Posts the formatted text unless the definition is unique and the
// restaurant already holds it; the id or 0.
int post_to(Firm& f, const MessageDef& def, const char* text) {
    if (def.is_unique() && holds_text(f, text)) return 0;
    return f.add_message(def.id, text);
}

template <class F>
void each_firm(F&& visit) {
    for (int c = 1; c <= city_array.size(); ++c) {
        const City* city = city_array.get(c);
        if (!city) continue;
        // A step may remove restaurants' messages but never restaurants.
        for (int n = 1; n <= city->get_firm_count(); ++n) visit(*city->get_firm(n));
    }
}

}  // namespace

int MessageSys::post_firm_message_with(int id, int occupier, std::span<const TxtArg> args) {
    const MessageDef* def = definition(id);
    Firm* f = occupier_array.get_firm(occupier);
    if (!def || !f) return 0;
    return post_to(*f, *def, TxtRes::format(def->text, args));
}

void MessageSys::post_message_with(int id, std::span<const TxtArg> args) {
    const MessageDef* def = definition(id);
    if (!def) return;
    // The formatter's ring buffer is reused by later formatting; keep a copy.
    const char* formatted = TxtRes::format(def->text, args);
    const std::string text = formatted ? formatted : "";
    each_firm([&](Firm& f) { post_to(f, *def, text.c_str()); });
}

void MessageSys::mark_period(int kind) {
    if (kind >= 1 && kind <= 3) post_flags[kind - 1] = 1;
}

void MessageSys::mark_expiry(int kind) {
    if (kind >= 1 && kind <= 3) expiry_flags[kind - 1] = 1;
}

void MessageSys::process() {
    expire();
    post_periodic();
}

void MessageSys::expire() {
    each_firm([&](Firm& f) {
        for (int n = f.get_message_count(); n >= 1; --n) {
            const GameMessage* m = message_array.get(f.get_message(n));
            const MessageDef* def = m ? definition(m->message) : nullptr;
            const bool by_flag =
                def && (def->expiry == 1 || def->expiry == 2) && expiry_flags[def->expiry - 1];
            if (!m || m->state == GameMessage::state_removed || by_flag) f.remove_message(n);
        }
    });
    std::memset(expiry_flags, 0, sizeof expiry_flags);
}

void MessageSys::post_periodic() {
    for (int id = 1; id <= message_res.get_count(); ++id) {
        const MessageDef* def = message_res.get_message(id);
        if ((def->post_period != 1 && def->post_period != 2) || !post_flags[def->post_period - 1]) continue;
        if (def->scope == MessageDef::scope_global) {
            run_rule(id, nullptr);
        } else if (def->scope == MessageDef::scope_firm) {
            each_firm([&](Firm& f) {
                if (!f.is_ai_firm()) run_rule(id, &f);
            });
        }
    }
    std::memset(post_flags, 0, sizeof post_flags);
}

void MessageSys::run_rule(int id, Firm* firm) {
    if (id != opinions_message || !firm) return;
    const MessageDef* def = definition(id);
    if (firm->get_opinion_count() >= def->value1) post_firm_message(id, firm->id, firm->get_name());
}
