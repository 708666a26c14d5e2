#include "unit/streets/VisitorArray.h"

#include <strings.h>

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <vector>

#include "city/City.h"
#include "city/CityArray.h"
#include "city/OccupierArray.h"
#include "core/data/GamePlayRes.h"
#include "core/values/Misc.h"
#include "firm/Firm.h"
#include "game/Game.h"
#include "game/ScenarioRes.h"
#include "game/Tutorial.h"
#include "game/characters/CityRes.h"
#include "game/characters/ModelHeadBodyRes.h"
#include "game/characters/ModelRes.h"
#include "game/characters/StaffRes.h"
#include "game/characters/UnitNameRes.h"
#include "game/tables/UnitConstants.h"
#include "unit/Unit.h"
#include "unit/streets/RandCust.h"
#include "unit/streets/WalkerArray.h"

#include "unit/streets/WalkerEmitter.h"
#include "unit/streets/WalkerEmitterArray.h"

VisitorArray visitor_array;

void Visitor::drop_special(bool keep_type6) {
    if (in_party || !special_id) return;
    const RandCustEntry* e = rand_cust.get_entry(special_id);
    if (keep_type6 && e && e->type == chef_join_type) return;
    rand_cust.return_entry(special_id);
    special_id = 0;
    script.clear();
}

// The special customer's name and look when its entry names a person of
// the staff table.
void Visitor::take_special_person(const RandCustEntry& e) {
    const int names = int(unit_name_res.count());
    if (e.first_name < 1 || e.first_name > names || e.last_name < 1 || e.last_name > names) return;
    set_name(std::string(unit_name_res.get_record(e.first_name)->display_name) + " " +
             unit_name_res.get_record(e.last_name)->display_name);
    const int n = staff_res.find_by_names(e.first_name, e.last_name);
    if (n < 1 || n > staff_res.get_record_count()) return;
    const StaffRecord& staff = *staff_res.get_staff_info(n);
    look.body_type = 1;
    if (staff.head) {
        look.head = staff.head;
        look.body = staff.model;
        look.unique_model = 0;
    } else {
        look.unique_model = staff.model;
        look.head = look.body = 0;
    }
}

void Visitor::choose_special() {
    Occupier* target = occupier_array.get(restaurant);
    if (script_visitor || !target || !target->as_firm() || tutorial.get_lesson() != 0) return;
    int32_t chance = 0, most = 0;
    if (const GamePlayEntry* e = game_play_res.find_key("GVISITOR", "script"))
        chance = int32_t(std::strtol(e->value, nullptr, 10));
    if (const Scenario* s = game.scenario ? scenario_res.get_scenario(game.scenario) : nullptr;
        s && s->visitor_script_chance != 0)
        chance = s->visitor_script_chance;
    if (const GamePlayEntry* e = game_play_res.find_key("GVISITOR", "script/f"))
        most = int32_t(std::strtol(e->value, nullptr, 10));
    if (misc.random(100) > chance) return;
    int seated = 0;
    for (int n = 1; n <= visitor_array.size(); ++n)
        if (const Visitor* v = visitor_array.get(n);
            v && v->customer_unit && v->special_id && v->restaurant == restaurant)
            ++seated;
    if (seated >= most) return;
    special_id = rand_cust.take_entry();
    const RandCustEntry* e = rand_cust.get_entry(special_id);
    if (!e) {
        special_id = 0;
        return;
    }
    if (e->type == chef_join_type && in_party) {
        rand_cust.return_entry(special_id);
        special_id = 0;
        return;
    }
    const int32_t scripts = rand_cust.get_type_script_count(e->type);
    const int number = e->script ? e->script : 1 + misc.random(std::max(1, int(scripts)));
    set_script(std::string(RandCust::get_type_name(e->type)) + "_" + std::to_string(number) + ".TXT");
    take_special_person(*e);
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

void VisitorArray::remove_visitor(int n) {
    const Visitor* v = get(n);
    if (!v) return;
    // The number goes to a later visitor, maybe of another city.
    if (City* c = city_array.get(v->city))
        if (const int at = c->find_visitor(n)) c->remove_visitor(at);
    store.destroy(n);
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

namespace {

const char* const local_classes[] = {"LOCAL_PREMIUM",      "LOCAL_UPPER_PREMIUM", "LOCAL_UPPER",
                                     "LOCAL_UPPER_MIDDLE", "LOCAL_MIDDLE",        "LOCAL_LOWER_MIDDLE",
                                     "LOCAL_LOWER"};
const char* const tourist_classes[] = {"TOURIST_PREMIUM", "TOURIST_UPPER", "TOURIST_MIDDLE", "TOURIST_LOWER"};

void read_percent(const char* key, int32_t* out) {
    if (const GamePlayEntry* e = game_play_res.find_key("GVISITOR", key))
        *out = int32_t(std::strtol(e->value, nullptr, 10));
}

// Companions taken by a draw of 0 to 4.
int companions_for(int draw) {
    static constexpr int counts[5] = {3, 2, 1, 1, 0};
    return counts[draw];
}

}  // namespace

int get_visitor_class_id(const char* text) {
    for (int n = 0; n < int(std::size(local_classes)); ++n)
        if (strcasecmp(text, local_classes[n]) == 0) return n;
    for (int n = 0; n < int(std::size(tourist_classes)); ++n)
        if (strcasecmp(text, tourist_classes[n]) == 0) return n;
    return -1;
}

int get_visitor_origin_id(const char* text) {
    if (strcasecmp(text, "LOCAL") == 0) return Visitor::origin_local;
    if (strcasecmp(text, "TOURIST") == 0) return Visitor::origin_tourist;
    return -1;
}

const VisitorParams& VisitorArray::get_params() {
    if (!params.loaded) {
        read_percent("will/go", &params.will_go);
        read_percent("single/a", &params.single_adult);
        read_percent("2fri/a", &params.friends_adult);
        read_percent("2fri/s", &params.friends_senior);
        params.loaded = true;
    }
    return params;
}

void Visitor::set_name(const std::string& text) {
    if (text.size() <= max_name) name = text;
}

void Visitor::set_script(const std::string& text) {
    if (text.size() > max_script) return;
    script = text;
    scripted = 1;
}

void Visitor::init(int16_t city_id) {
    city = city_id;
    will_go = visitor_array.get_params().will_go >= misc.random(100) ? 1 : 0;
    in_party = party_member = 0;
    party = VisitorParty{};
    set_age_gender(33, 33);
}

void Visitor::set_age_gender(int child_percent, int adult_percent, uint8_t fixed_gender) {
    gender = fixed_gender ? fixed_gender : uint8_t(1 + misc.random(2));
    const int roll = 1 + misc.random(100);
    if (roll <= child_percent)
        age = int16_t(misc.random(16));
    else if (roll > child_percent + adult_percent)
        age = int16_t(50 + misc.random(50));
    else
        age = int16_t(16 + misc.random(34));
}

int Visitor::get_age_group() const {
    return age < 16 ? 1 : age < 50 ? 2 : 3;
}

void Visitor::choose_class() {
    const City* c = city_array.get(city);
    const CityRecord* rec = c ? c->get_city_record() : nullptr;
    if (!rec) return;
    const uint8_t* weights = origin == origin_tourist ? rec->values_i : rec->values_f;
    const int count = origin == origin_tourist ? 4 : 7;
    int roll = misc.random(100);
    for (int n = 0; n < count; ++n) {
        const int w = int8_t(weights[n]);
        if (w > roll) {
            visitor_class = uint8_t(n);
            return;
        }
        roll -= w;
    }
}

Visitor* Visitor::get_leader() {
    if (!in_party) return nullptr;
    for (int k = 0; k < party.count && k < VisitorParty::max_members; ++k)
        if (Visitor* m = visitor_array.get(party.members[k]); m && !m->party_member) return m;
    return nullptr;
}

void Visitor::choose_look(bool reset) {
    if (reset) look.clear();
    look.body_type = gender == 1 ? 2 : 6;
    if (is_player_made_look()) return;
    const int combinations = model_head_body_res.count();
    const int draw =
        1 + misc.random(combinations + (model_res.head_count() + model_res.body_count()) / 4 + 1);
    if (draw <= combinations) {
        std::vector<const HeadBodyRecord*> list;
        for (int n = 1; n <= combinations; ++n) {
            const HeadBodyRecord* r = model_head_body_res.get_record(n);
            const bool allowed = game.scenario != 0 ? r->scenario_use != 0 : r->free_play_use != 0;
            if (r->unit_type == Unit::type_customer && (r->gender == 'M') == (gender == 1) && allowed)
                list.push_back(r);
        }
        look.head = look.body = 0;
        if (!list.empty()) {
            const HeadBodyRecord* r = list[size_t(misc.random(int(list.size())))];
            look.head = r->head_number;
            look.body = r->body_number;
            return;
        }
    }
    const int16_t level = int16_t(std::clamp(expectation1 / 20, 1, 5));
    int16_t heads[VisitorParty::max_members] = {}, bodies[VisitorParty::max_members] = {};
    int16_t others = 0;
    for (int k = 0; in_party && k < party.count && k < VisitorParty::max_members; ++k)
        if (const Visitor* m = visitor_array.get(party.members[k]); m && m != this) {
            heads[others] = m->look.head;
            bodies[others++] = m->look.body;
        }
    auto taken = [others](const int16_t* list, int16_t n) {
        return std::find(list, list + others, n) != list + others;
    };
    if (reset || !look.head || taken(heads, look.head)) {
        look.head = look.head_texture = 0;
        look.choose_head(Unit::type_customer, heads, others, level, false);
    }
    if (reset || !look.body || taken(bodies, look.body)) {
        look.body = look.body_texture = look.body_texture2 = look.extra_texture = 0;
        look.choose_body(Unit::type_customer, bodies, others, level, false);
    }
}

bool Visitor::is_player_made_look() const {
    const HeadModel* h =
        look.head >= 1 && look.head <= model_res.head_count() ? model_res.get_head(look.head) : nullptr;
    const BodyModel* b =
        look.body >= 1 && look.body <= model_res.body_count() ? model_res.get_body(look.body) : nullptr;
    return h && b && h->source == source_player_made && b->source == source_player_made;
}

void Visitor::set_expectations(int16_t firm_id) {
    expectation1 = expectation2 = expectation3 = 0;
    Occupier* o = firm_id ? occupier_array.get(firm_id) : nullptr;
    Firm* firm = o ? o->as_firm() : nullptr;
    if (!firm) return;
    firm->update_menu_rating();
    const int m = firm->get_price_rating() / 2, f = firm->get_rating();
    auto wander = [](int value) {
        return std::clamp(value + misc.random(quality_rand_range) - quality_rand_offset, 0, 100);
    };
    switch (misc.random(3)) {
        case 0:
            expectation1 = int16_t(m);
            expectation2 = uint8_t(wander(m));
            break;
        case 1:
            expectation2 = uint8_t(f);
            expectation1 = int16_t(wander(f));
            break;
        default:
            expectation1 = int16_t(std::clamp((m + f) / 2, 0, 100));
            expectation2 = uint8_t(expectation1);
    }
}

void Visitor::add_companions(int n) {
    WalkerEmitter* e = walker_emitter_array.get(current_emitter);
    if (!e) return;
    for (int i = e->get_visitor_count(); i >= 1 && n > 0 && party.count < VisitorParty::max_members; --i) {
        Visitor* other = visitor_array.get(e->get_visitor(i));
        if (!other || other == this) continue;
        if (!in_party) {
            party = VisitorParty{};
            party.count = 1;
            party.roles[0] = VisitorParty::role_leader;
            party.members[0] = id;
            in_party = 1;
        }
        party.roles[party.count] = VisitorParty::role_companion;
        party.members[party.count] = other->id;
        ++party.count;
        party.relation = uint8_t(n + 1);
        other->party_member = other->in_party = 1;
        other->send_out(false);
        --n;
        // Each member holds its own copy of the party.
        for (int k = 1; k < party.count; ++k)
            if (Visitor* m = visitor_array.get(party.members[k])) m->party = party;
    }
}

int32_t Visitor::send_out(bool form_party) {
    const int16_t emitter_id = current_emitter;
    WalkerEmitter* e = walker_emitter_array.get(emitter_id);
    if (e)
        for (int n = e->get_visitor_count(); n >= 1; --n)
            if (e->get_visitor(n) == id) {
                e->remove_visitor(n);
                break;
            }
    if (!form_party) {
        current_emitter = 0;
        return walker;
    }
    const VisitorParams& p = visitor_array.get_params();
    if (e && e->kind == WalkerEmitter::kind_residential) {
        const bool adult = misc.random(100) <= p.single_adult;
        set_age_gender(0, adult ? 100 : 0);
        if (adult)
            add_companions(companions_for(misc.random(5)));
        else if (misc.random(2) == 0)
            add_companions(1);
    } else {
        const int g = misc.random(5);
        const int roll = misc.random(100);
        if (roll <= p.friends_adult)
            set_age_gender(0, 100);
        else if (roll <= p.friends_adult + p.friends_senior)
            set_age_gender(0, 0);
        add_companions(companions_for(g));
    }
    for (int k = 0; k < (in_party ? party.count : 1) && k < VisitorParty::max_members; ++k)
        if (Visitor* m = in_party ? visitor_array.get(party.members[k]) : this) {
            m->set_expectations(0);
            m->choose_look(false);
        }
    const int32_t w = walker_array.start_for_visitor(emitter_id, id);
    if (w) {
        walker = w;
        current_emitter = 0;
        return w;
    }
    // No walker: everyone back on the list, the party undone.
    const VisitorParty members = party;
    const bool had_party = in_party;
    for (int k = 0; had_party && k < members.count && k < VisitorParty::max_members; ++k)
        if (Visitor* m = visitor_array.get(members.members[k])) {
            m->current_emitter = emitter_id;
            m->in_party = m->party_member = 0;
            m->party = VisitorParty{};
            if (e) e->add_visitor(m->id);
        }
    if (!had_party) {
        current_emitter = emitter_id;
        if (e) e->add_visitor(id);
    }
    return 0;
}
