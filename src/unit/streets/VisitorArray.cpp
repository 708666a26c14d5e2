#include "unit/streets/VisitorArray.h"

#include "unit/streets/WalkerEmitter.h"
#include "unit/streets/WalkerEmitterArray.h"

VisitorArray visitor_array;

void Visitor::drop_special() {
    if (in_party || !special_id) return;
    special_id = 0;
    script.clear();
}

void Visitor::return_to_emitter(int16_t emitter_id) {
    current_emitter = emitter_id;
    if (WalkerEmitter* e = walker_emitter_array.get(emitter_id)) e->add_visitor(id);
    if (in_party && !party_member) {
        for (int k = 0; k < party.count && k < VisitorParty::max_members; ++k)
            if (Visitor* m = visitor_array.get(party.members[k]); m && m != this) {
                m->in_party = m->party_member = 0;
                m->party = VisitorParty{};
            }
        party = VisitorParty{};
        in_party = 0;
    }
    walker = 0;
}

void VisitorArray::send_home(int32_t visitor_id) {
    Visitor* v = get(visitor_id);
    if (!v) return;
    v->drop_special();
    if (walker_emitter_array.get(v->home_emitter))
        v->return_to_emitter(v->home_emitter);
    else
        remove_visitor(visitor_id);
}
