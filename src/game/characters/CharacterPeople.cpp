#include "game/characters/CharacterPeople.h"

#include <cstdio>
#include <cstring>
#include <vector>

#include "core/values/Misc.h"
#include "game/characters/CityRes.h"
#include "game/Game.h"
#include "game/characters/ModelHeadBodyRes.h"
#include "game/characters/ModelRes.h"
#include "game/characters/StaffRes.h"
#include "game/characters/UnitNameRes.h"
#include "unit/StoryCharacters.h"

CharacterPeople character_people;

namespace {

// Draws of a body that end on a barred player combination before a body
// of the tables is taken instead; and draws of a name pair.
constexpr int body_attempts = 100;
constexpr int name_attempts = 100;

template <class T>
T pick(const std::vector<T>& list) {
    return list[size_t(misc.random(int(list.size())))];
}

char class_gender(int model_class) {
    return model_class >= 1 && model_class <= model_res.class_count() ? model_res.get_class(model_class)->gender : 0;
}

bool may_offer(const HeadBodyRecord& combo) {
    return game.scenario != 0 ? combo.scenario_use != 0 : combo.free_play_use != 0;
}

bool same_start(const char* a, const char* b, int n) {
    for (int i = 0; i < n; ++i) {
        if (Misc::upper_char(a[i]) != Misc::upper_char(b[i])) return false;
        if (!a[i]) return true;
    }
    return true;
}

// The person's head for a body of the tables: a chef's is the first head
// named like the body (first 9 characters), anyone else's a random head
// of the kind and gender.
int16_t table_head(const BodyModel& body, int kind, bool chef) {
    if (chef) {
        for (int32_t h = 1; h <= model_res.head_count(); ++h)
            if (same_start(model_res.get_head(h)->model_name, body.model_name, 9)) return int16_t(h);
        return 0;
    }
    const char gender = class_gender(body.model_class);
    std::vector<int16_t> heads;
    for (int32_t h = 1; h <= model_res.head_count(); ++h) {
        const HeadModel* head = model_res.get_head(h);
        if (head->unit_kind == kind && head->source != source_player_made &&
            class_gender(head->model_class) == gender)
            heads.push_back(int16_t(h));
    }
    return heads.empty() ? int16_t(0) : pick(heads);
}

}  // namespace

int CharacterPeople::find_head(const char* name) {
    return model_res.find_head(name, 0);
}

int CharacterPeople::find_body(const char* name) {
    return model_res.find_body(name, 0);
}

int CharacterPeople::find_unique_model(const char* name) {
    return model_res.find_unique_model(name, 0);
}

int CharacterPeople::find_name(const char* key) {
    return unit_name_res.find_name(key);
}

const char* CharacterPeople::get_name_text(int n) {
    return n >= 1 && n <= unit_name_res.count() ? unit_name_res.get_record(n)->display_name : "";
}

int CharacterPeople::get_story_character(int u) {
    return u >= 1 && u <= model_res.unique_count() ? find_story_character(model_res.get_unique_model(u)->model_name)
                                                   : 0;
}

bool CharacterPeople::draw_person(StaffRecord& rec) {
    const bool chef = rec.kind == StaffRes::chef;
    std::vector<int16_t> bodies, table_bodies;
    for (int32_t b = 1; b <= model_res.body_count(); ++b) {
        const BodyModel* body = model_res.get_body(b);
        if (body->unit_kind != rec.kind) continue;
        bodies.push_back(int16_t(b));
        if (body->source != source_player_made) table_bodies.push_back(int16_t(b));
    }
    if (bodies.empty()) return false;

    int16_t body = 0, head = 0;
    const HeadBodyRecord* combo = nullptr;
    bool barred = true;
    for (int attempt = 0; attempt < body_attempts && barred; ++attempt) {
        body = pick(bodies);
        combo = nullptr;
        const BodyModel& b = *model_res.get_body(body);
        if (b.source == source_player_made) {
            std::vector<int16_t> combos;
            for (int32_t c = 1; c <= model_head_body_res.count(); ++c)
                if (model_head_body_res.get_record(c)->body_number == body) combos.push_back(int16_t(c));
            head = 0;
            if (!combos.empty()) {
                combo = model_head_body_res.get_record(pick(combos));
                head = combo->head_number;
            }
        } else {
            head = table_head(b, rec.kind, chef);
        }
        barred = combo && !may_offer(*combo);
    }
    if (barred) {
        // Every draw met a combination this kind of game may not offer.
        if (table_bodies.empty()) return false;
        body = pick(table_bodies);
        combo = nullptr;
        head = table_head(*model_res.get_body(body), rec.kind, chef);
    }
    rec.model = body;
    rec.head = head;
    const char body_gender = class_gender(model_res.get_body(body)->model_class);
    rec.gender = chef ? (combo ? combo->gender : 0) : body_gender;

    rec.first_name = rec.last_name = 0;
    rec.name[0] = 0;
    if (combo && combo->display_name[0]) {
        std::snprintf(rec.name, sizeof rec.name, "%s", combo->display_name);
        return true;
    }
    draw_name(rec, chef || body_gender == 'M' ? 1 : 2);
    return true;
}

void CharacterPeople::draw_name(StaffRecord& rec, int gender) {
    const int country = rec.city >= 1 && rec.city <= city_res.count() ? city_res.get(rec.city)->country : 0;
    std::vector<int16_t> firsts, lasts;
    for (int32_t n = 1; n <= unit_name_res.count(); ++n) {
        const UnitNameRecord* name = unit_name_res.get_record(n);
        if (name->reserved || (name->usage != 'S' && name->usage != 's') || name->country != country) continue;
        if (!name->first_name)
            lasts.push_back(int16_t(n));
        else if (name->gender == gender)
            firsts.push_back(int16_t(n));
    }
    // No name to give: the person stays without one.
    if (firsts.empty() || lasts.empty()) return;
    for (int attempt = 0; attempt < name_attempts; ++attempt) {
        rec.first_name = pick(firsts);
        rec.last_name = pick(lasts);
        if (staff_res.is_name_free(rec.first_name, rec.last_name)) break;
    }
    std::snprintf(rec.name, sizeof rec.name, "%s %s", get_name_text(rec.first_name), get_name_text(rec.last_name));
}
