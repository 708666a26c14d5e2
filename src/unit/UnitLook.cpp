// How a person's missing look is completed: a head and a body among the
// character model records that fit the body type and the unit kind, their
// textures by group name, or a unique model.
#include <cstring>

#include "core/memory/DynArray.h"
#include "core/values/Misc.h"
#include "engine/model/NameCompare.h"
#include "game/characters/ModelRes.h"
#include "game/tables/UnitConstants.h"
#include "unit/Unit.h"
#include "unit/UnitArray.h"
#include "unit/people/UnitCustomer.h"
#include "unit/streets/VisitorArray.h"

namespace {

constexpr int16_t no_head_body_type = 12;

// What the choice asks of a head or a body record.
struct Candidate {
    int16_t body_type, unit_kind, style;
    bool special;
};

Candidate head_candidate(int n) {
    const HeadModel* h = model_res.get_head(n);
    return {h->model_class, h->unit_kind, h->detail, h->source == source_player_made};
}

Candidate body_candidate(int n) {
    const BodyModel* b = model_res.get_body(n);
    return {b->model_class, b->unit_kind, b->detail, b->source == source_player_made};
}

bool is_excluded(int16_t n, const int16_t* exclude, int16_t count) {
    for (int i = 0; exclude && i < count; ++i)
        if (exclude[i] == n) return true;
    return false;
}

// A style's weight for a visitor class, taken or not by a draw of 0..99;
// styles and classes outside the table are always taken.
bool passes_weight(int16_t style, int16_t visitor_class) {
    if (style < 1 || visitor_class < 1 || style > model_chance_row_count || style > model_chance_rows ||
        visitor_class > model_chance_column_count || visitor_class > model_chance_columns)
        return true;
    return misc.random(100) < model_chance[style - 1][visitor_class - 1];
}

// The first record of the table whose class is the look's; 1 when none
// is, 0 for an empty table.
template <class Get>
int16_t first_of_class(int32_t count, int16_t model_class, Get get) {
    if (count < 1) return 0;
    for (int32_t n = 1; n <= count; ++n)
        if (get(n)->model_class == model_class) return int16_t(n);
    return 1;
}

int16_t scratch_id(int n) {
    int16_t id = 0;
    std::memcpy(&id, unit_array.scratch_ids.get(n), sizeof id);
    return id;
}

// Up to two passes over the records from the last to the first; one of the
// candidates at random, 0 for none. The scratch list is left empty.
int16_t choose_record(int count, Candidate (*candidate)(int), int16_t kind, int16_t body_type,
                      const int16_t* exclude, int16_t exclude_count, int16_t visitor_class,
                      bool allow_special) {
    DynArray& list = unit_array.scratch_ids;
    int16_t chosen = 0;
    for (int pass = 1; pass <= 2 && !chosen; ++pass) {
        list.clear();
        for (int n = count; n >= 1; --n) {
            const Candidate c = candidate(n);
            if (c.unit_kind != kind || c.body_type != body_type || (c.special && !allow_special) ||
                is_excluded(int16_t(n), exclude, exclude_count))
                continue;
            if (pass == 1 && c.style != 0 && visitor_class != 0 && !passes_weight(c.style, visitor_class))
                continue;
            const int16_t id = int16_t(n);
            list.add(&id);
        }
        if (list.size()) chosen = scratch_id(1 + misc.random(list.size()));
    }
    list.clear();
    return chosen;
}

// A random texture record named like the group (case ignored), from the
// last record down; 0 for none.
int16_t random_texture_of(const char* group) {
    if (!group || !group[0]) return 0;
    DynArray& list = unit_array.scratch_ids;
    list.clear();
    for (int n = model_res.texture_count(); n >= 1; --n)
        if (compare_names_no_case(model_res.get_texture(n)->group, group) == 0) {
            const int16_t id = int16_t(n);
            list.add(&id);
        }
    const int16_t chosen = list.size() ? scratch_id(1 + misc.random(list.size())) : 0;
    list.clear();
    return chosen;
}

}  // namespace

uint8_t body_type_to_gender(int16_t body_type) {
    return body_type >= 6 && body_type <= 9 ? 2 : 1;
}

void UnitLook::choose_unique_model(int16_t kind) {
    if (unique_model || !body_type) return;
    DynArray& list = unit_array.scratch_ids;
    list.clear();
    for (int n = model_res.unique_count(); n >= 1; --n) {
        const UniqueModel* m = model_res.get_unique_model(n);
        if (m->model_class == body_type && m->unit_kind == kind) {
            const int16_t id = int16_t(n);
            list.add(&id);
        }
    }
    if (list.size()) unique_model = scratch_id(1 + misc.random(list.size()));
    list.clear();
}

int UnitLook::choose_head(int16_t kind, const int16_t* exclude, int16_t exclude_count, int16_t visitor_class,
                          bool allow_special) {
    if (!kind || !body_type || body_type == no_head_body_type) return 0;
    if (!head) {
        head = choose_record(model_res.head_count(), head_candidate, kind, body_type, exclude, exclude_count,
                             visitor_class, allow_special);
        if (!head) return 0;
    }
    choose_head_texture();
    return 1;
}

int UnitLook::choose_body(int16_t kind, const int16_t* exclude, int16_t exclude_count, int16_t visitor_class,
                          bool allow_special) {
    if (!kind || !body_type) return 0;
    if (!body) {
        body = choose_record(model_res.body_count(), body_candidate, kind, body_type, exclude, exclude_count,
                             visitor_class, allow_special);
        if (!body) return 0;
    }
    choose_body_textures();
    return 1;
}

void UnitLook::choose_head_texture() {
    if (head < 1 || head > model_res.head_count()) return;
    const HeadModel* h = model_res.get_head(head);
    if (h->has_texture_group && !head_texture) head_texture = random_texture_of(h->texture_group);
}

void UnitLook::choose_body_textures() {
    if (body < 1 || body > model_res.body_count()) return;
    const BodyModel* b = model_res.get_body(body);
    if (!b->has_texture_groups) return;
    for (int n = model_res.texture_count(); n >= 1 && !extra_texture && b->texture_group[0][0]; --n)
        if (compare_names_no_case(model_res.get_texture(n)->group, b->texture_group[0]) == 0)
            extra_texture = int16_t(n);
    if (!body_texture) body_texture = random_texture_of(b->texture_group[1]);
    if (!body_texture2) body_texture2 = random_texture_of(b->texture_group[2]);
}

void Unit::complete_look() {
    if (UnitCustomer* c = as_customer()) {
        const Visitor* v = visitor_array.get(c->visitor_id);
        if (v && (v->look.head || v->look.body)) {
            look = v->look;
            return;
        }
    }
    if (look.body_type == 0) look.body_type = 2;
    if (look.unique_model) return;
    look.choose_head(type, nullptr, 0, 0, true);
    look.choose_body(type, nullptr, 0, 0, true);
}

int UnitLook::animation_set() const {
    const BodyModel* b = body >= 1 && body <= model_res.body_count() ? model_res.get_body(body) : nullptr;
    return ModelRes::get_animation_set(body_type, b && b->source == ModelSource::source_player_made);
}

void UnitLook::repair_models() {
    if (unique_model < 0 || unique_model > model_res.unique_count()) unique_model = 0;
    const int32_t bodies = model_res.body_count(), heads = model_res.head_count();
    if (body < 0 || body > bodies)
        body = first_of_class(bodies, body_type, [](int32_t n) { return model_res.get_body(n); });
    if (head < 0 || head > heads)
        head = first_of_class(heads, body_type, [](int32_t n) { return model_res.get_head(n); });
}
