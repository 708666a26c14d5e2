#include "game/characters/StaffRes.h"

#include <cstddef>
#include <cstdio>
#include <cstring>
#include <vector>

#include "city/CityArray.h"
#include "core/values/Misc.h"
#include "firm/Firm.h"
#include "firm/FirmTables.h"
#include "game/Game.h"
#include "game/calendar/GameClock.h"
#include "game/characters/CharacterPeople.h"
#include "game/tables/GamePlayValue.h"
#include "game/tables/StaffConstants.h"
#include "unit/UnitRes.h"

StaffRes staff_res;

namespace {

using game_play_value::integer;
using game_play_value::real;

int16_t wanted_candidates(int kind) {
    switch (kind) {
        case StaffRes::chef:
            return candidates_chef;
        case StaffRes::captain:
            return candidates_captain;
        case StaffRes::waiter:
            return candidates_waiter;
        case StaffRes::porter:
            return candidates_porter;
        default:
            return candidates_receptionist;
    }
}

// A random integer below `range` with a random sign (even chances): the
// magnitude is drawn first. A range of 0 or less gives 0.
int random_offset(int range) {
    const int r = misc.random(range > 0 ? range : 0);
    return misc.random(2) ? r : -r;
}

int clamp_int(int v, int low, int high) {
    return v < low ? low : v > high ? high : v;
}

float clamp_float(float v, float low, float high) {
    return v < low ? low : v > high ? high : v;
}

// The generation parameters of a staff kind's category.
struct KindParameters {
    int min_age, max_age;
    float salary_per_year;
    int salary_range;
    float skill_per_year;
    int skill_range;

    explicit KindParameters(const char* category)
        : min_age(integer(category, "MINAGE")),
          max_age(integer(category, "MAXAGE")),
          salary_per_year(real(category, "AGESALAM")),
          salary_range(integer(category, "SALARAND")),
          skill_per_year(real(category, "AGESKILM")),
          skill_range(integer(category, "SKILRAND")) {}
};

// Those of category "CHEF" beyond the kind's.
struct ChefParameters : KindParameters {
    float inst_per_year;
    int inst_range;
    int one_course, two_courses, more_courses, most_courses, min_courses;
    float main_class_factor, shown_skill, reputation_per_skill;

    ChefParameters()
        : KindParameters("CHEF"),
          inst_per_year(real("CHEF", "AGEINSTM")),
          inst_range(integer("CHEF", "INSTRAND")),
          one_course(integer("CHEF", "1COURPRO")),
          two_courses(integer("CHEF", "2COURPRO")),
          more_courses(integer("CHEF", "MCOURPRO")),
          most_courses(integer("CHEF", "MCOURNUM")),
          min_courses(integer("CHEF", "MINCOURS")),
          main_class_factor(real("CHEF", "RECLASMU")),
          shown_skill(real("CHEF", "DISPSKIL")),
          reputation_per_skill(real("CHEF", "AGEREPUM")) {}
};

// Takes one element at random out of the list.
template <class T>
T take_random(std::vector<T>& list) {
    const size_t i = size_t(misc.random(int(list.size())));
    const T v = list[i];
    list.erase(list.begin() + std::ptrdiff_t(i));
    return v;
}

}  // namespace

int StaffPeople::find_head(const char*) {
    return 0;
}
int StaffPeople::find_body(const char*) {
    return 0;
}
int StaffPeople::find_unique_model(const char*) {
    return 0;
}
int StaffPeople::find_name(const char*) {
    return 0;
}
const char* StaffPeople::get_name_text(int) {
    return "";
}
int StaffPeople::get_story_character(int) {
    return 0;
}
bool StaffPeople::draw_person(StaffRecord&) {
    return false;
}

StaffRes::StaffRes()
    : records("staff_res"), reserved("staff_res reserved names"), people(&character_people) {}

void StaffRes::set_people(StaffPeople* p) {
    people = p ? p : &character_people;
}

void StaffRes::load() {
    records.load_from_set("STAFF", record_chars, [this](const TableRow& row, StaffRecord& rec, int32_t n) {
        read_record(row, rec, n);
    });
    table_count = records.count();
    build_reserved_names();
}

void StaffRes::free_records() {
    reserved.free();
    records.free();
    table_count = 0;
}

void StaffRes::read_record(const TableRow& row, StaffRecord& rec, int32_t n) const {
    rec.number = int16_t(n);
    rec.kind = int16_t(row.reference(0, 8, [](const char* code) { return unit_res.find_by_code(code); }));
    rec.unit_id = 0;
    rec.head = int16_t(row.reference(8, 20, [this](const char* name) { return people->find_head(name); }));
    // Without a head the person is one unique model.
    rec.model = int16_t(row.reference(28, 20, [this, &rec](const char* name) {
        return rec.head ? people->find_body(name) : people->find_unique_model(name);
    }));
    rec.first_name =
        int16_t(row.reference(48, 15, [this](const char* key) { return people->find_name(key); }));
    rec.last_name =
        int16_t(row.reference(63, 15, [this](const char* key) { return people->find_name(key); }));
    std::snprintf(rec.name, sizeof rec.name, "%s %s", people->get_name_text(rec.first_name),
                  people->get_name_text(rec.last_name));
    rec.listed = row.flag(78);
    rec.age = int8_t(row.integer(79, 3));
    rec.gender = row.letter(82);
    rec.salary = row.integer(83, 6);
    rec.skill = int16_t(row.integer(89, 3));
    rec.special = int16_t(row.digit(92));
    rec.reputation = int16_t(row.integer(93, 3));
    rec.inst = int16_t(row.integer(96, 3));
    for (int j = 0; j < StaffRecord::speciality_slots; ++j) {
        const int at = speciality_at + speciality_width * j;
        StaffSpeciality& s = rec.specialities[j];
        s.recipe =
            int16_t(row.reference(at, 8, [](const char* code) { return recipe_res.find_recipe(code); }));
        s.level = row.real(at + 8, 3);
    }
    rec.listing_time = 0;
    rec.offered = 1;
    rec.city = 0;
}

void StaffRes::build_reserved_names() {
    reserved.free();
    for (int32_t n = 1; n <= table_count; ++n) {
        const StaffRecord* rec = records.get(n);
        if (rec->kind != chef || rec->head != 0) continue;
        ReservedName* pair = reserved.add();
        pair->first = rec->first_name;
        pair->last = rec->last_name;
    }
}

int StaffRes::find_by_names(int first, int last) const {
    for (int32_t n = 1; n <= records.count(); ++n) {
        const StaffRecord* rec = records.get(n);
        if (rec->first_name == first && rec->last_name == last) return n;
    }
    return 0;
}

int StaffRes::is_name_free(int first, int last) const {
    for (int32_t n = 1; n <= reserved.count(); ++n) {
        const ReservedName* pair = reserved.get(n);
        if (pair->first == first && pair->last == last) return 0;
    }
    return 1;
}

bool StaffRes::is_recipe_of(int16_t r, int c, int t) {
    if (r <= 0 || r > recipe_res.get_recipe_count()) return false;
    const RecipeRecord* recipe = recipe_res.get_recipe(r);
    if (recipe->type != t) return false;
    for (int16_t k : recipe->classes)
        if (k == c) return true;
    return false;
}

float StaffRes::category_skill_of(int n, float sum) {
    if (n == 0) return 0;
    const float average = sum / float(n);
    return clamp_float(float(n) * chef_skill_count_weight + average * chef_skill_level_weight, 0, 100);
}

float StaffRes::get_category_skill(const StaffRecord& rec, int c, int t) const {
    int n = 0;
    float sum = 0;
    for (const StaffSpeciality& s : rec.specialities)
        if (is_recipe_of(s.recipe, c, t)) ++n, sum += s.level;
    return category_skill_of(n, sum);
}

// ---- Refresh ----

bool StaffRes::offers_candidates(int city_number) const {
    const City* city = city_array.get(city_number);
    if (!city) return false;
    for (int i = 1; i <= city->get_firm_count(); ++i)
        if (!city->get_firm(i)->is_ai_firm()) return true;
    return false;
}

int StaffRes::count_offered(int kind, int city) const {
    int count = 0;
    for (int32_t n = 1; n <= records.count(); ++n) {
        const StaffRecord* rec = records.get(n);
        if (rec->kind == kind && rec->city == city && rec->listed && rec->is_available()) ++count;
    }
    return count;
}

void StaffRes::refresh(bool) {
    last_refresh = game_clock.minute;
    for (int c = 1; c <= city_array.size(); ++c) {
        if (!offers_candidates(c)) continue;
        const int city = city_array.get(c)->city_res_id;
        for (int kind : candidate_kinds) {
            const int offered = count_offered(kind, city);
            const int wanted = wanted_candidates(kind);
            if (offered < wanted)
                add_candidates(kind, city, wanted - offered);
            else if (offered > wanted)
                withdraw_candidates(kind, city, offered - wanted);
        }
    }
    // Scenarios offer no generated chefs.
    if (game.scenario != 0)
        for (int32_t n = table_count + 1; n <= records.count(); ++n)
            if (records.get(n)->kind == chef) records.get(n)->offered = 0;
    for (int32_t n = records.count(); n > table_count; --n) {
        const StaffRecord* rec = records.get(n);
        if (rec->offered && rec->unit_id == 0 &&
            game_clock.minute - rec->listing_time > candidate_listed_minutes)
            renew(n);
    }
}

void StaffRes::add_candidates(int kind, int city, int n) {
    std::vector<int32_t> withdrawn;
    for (int32_t i = table_count + 1; i <= records.count(); ++i) {
        const StaffRecord* rec = records.get(i);
        if (rec->kind == kind && rec->city == city && !rec->offered) withdrawn.push_back(i);
    }
    for (; n > 0 && !withdrawn.empty(); --n) records.get(take_random(withdrawn))->offered = 1;
    for (; n > 0; --n) {
        StaffRecord* rec = records.add();
        rec->number = int16_t(records.count());
        rec->kind = int16_t(kind);
        rec->city = int16_t(city);
        rec->offered = 1;
        if (!renew(records.count())) {
            // No body of the kind: no candidate now, nor for the rest.
            records.shrink(records.count() - 1);
            return;
        }
    }
}

void StaffRes::withdraw_candidates(int kind, int city, int n) {
    std::vector<int32_t> offered;
    for (int32_t i = table_count + 1; i <= records.count(); ++i) {
        const StaffRecord* rec = records.get(i);
        if (rec->kind == kind && rec->city == city && rec->is_available()) offered.push_back(i);
    }
    for (; n > 0 && !offered.empty(); --n) records.get(take_random(offered))->offered = 0;
}

bool StaffRes::renew(int32_t n) {
    StaffRecord* slot = records.get(n);
    StaffRecord rec{};
    rec.number = slot->number;
    rec.kind = slot->kind;
    rec.city = slot->city;
    rec.offered = slot->offered;
    const bool made = rec.kind == chef ? generate_chef(rec) : generate_staff(rec);
    if (made) *slot = rec;
    return made;
}

// ---- Generation ----

float StaffRes::listing_time(float listed_minutes) const {
    const float t = game_clock.minute - float(misc.random(int(listed_minutes / 6)));
    return t > 0 ? t : 0;
}

bool StaffRes::generate_staff(StaffRecord& rec) {
    if (!people->draw_person(rec)) return false;
    const char* category = rec.kind >= 1 && rec.kind <= unit_res.count() ? unit_res.get(rec.kind)->code : "";
    const KindParameters p(category);
    rec.listed = 1;
    rec.age = int8_t(misc.random_range(p.min_age, p.max_age));
    float salary = float(rec.age) * p.salary_per_year + float(random_offset(p.salary_range));
    float skill = float(rec.age) * p.skill_per_year + float(random_offset(p.skill_range));
    if (game.scenario != 0) {
        const float effect = real("STAFFRES", "SCENAEFF");
        if (effect != 0) {
            const float scale = (float(game.scenario) + effect) / effect;
            salary *= scale;
            skill *= scale;
        }
    }
    rec.skill = int16_t(clamp_int(int(skill), 0, 100));
    rec.salary = int32_t(salary);
    rec.listing_time = listing_time(candidate_listed_minutes);
    return true;
}

bool StaffRes::generate_chef(StaffRecord& rec) {
    if (!people->draw_person(rec)) return false;
    make_chef_attributes(rec, 0, false);
    rec.listing_time = listing_time(candidate_listed_minutes);
    return true;
}

void StaffRes::make_chef_attributes(StaffRecord& rec, int recipe_class, bool own) {
    const ChefParameters p;
    rec.listed = 1;
    rec.age = int8_t(misc.random_range(p.min_age, p.max_age));
    // A candidate drawn from a player-made combination has its letter.
    if (own || rec.gender == 0) rec.gender = 'M';
    rec.skill = int16_t(
        clamp_int(int(float(rec.age) * p.skill_per_year + float(random_offset(p.skill_range))), 0, 100));
    if (!own) rec.special = 0;
    rec.inst = int16_t(
        clamp_int(int(float(rec.age) * p.inst_per_year + float(random_offset(p.inst_range))), 0, 100));

    const int main_class = recipe_class != 0 ? recipe_class : misc.random_range(1, RecipRes::class_count);
    const float b = p.max_age > 0 ? clamp_float(float(rec.age) / float(p.max_age), 0, 1) : 1.0f;
    const int count =
        clamp_int(int(float(p.min_courses) * (1 - b) + float(StaffRecord::speciality_slots) * b), 0,
                  StaffRecord::speciality_slots);
    make_specialities(rec, main_class, count);

    float overall = 0;
    for (int c = 1; c <= RecipRes::class_count; ++c)
        for (int t = 1; t <= RecipRes::type_count; ++t) overall += get_category_skill(rec, c, t);
    overall = overall / float(RecipRes::class_count * RecipRes::type_count) * p.shown_skill;
    rec.salary = own ? -1 : int32_t(overall * p.salary_per_year);
    rec.reputation = int16_t(overall * p.reputation_per_skill);
}

void StaffRes::make_specialities(StaffRecord& rec, int main_class, int count) {
    const ChefParameters p;
    // Integer arithmetic, as the weights have always been computed.
    const int p1 = p.one_course;
    const int p2 = p.max_age > 0 ? p.two_courses * rec.age / p.max_age : 0;
    const int p3 = p.max_age > 0 ? p.more_courses * rec.age / p.max_age : 0;
    const int total = p1 + p2 + p3;

    int classes[RecipRes::class_count] = {main_class, 0, 0};
    std::vector<int> others;
    for (int c = 1; c <= RecipRes::class_count; ++c)
        if (c != main_class) others.push_back(c);
    for (int i = 1; !others.empty(); ++i) classes[i] = take_random(others);
    std::vector<int> remaining_types = {1, 2, 3, 4, 5};
    int types[RecipRes::type_count];
    for (int& t : types) t = take_random(remaining_types);

    int made = 0;
    for (int c : classes) {
        if (c == 0) continue;
        for (int t : types) {
            if (made >= count) return;
            const int x = misc.random(total);
            int k = x < p1 ? 1 : x < p1 + p2 ? 2 : misc.random_range(3, p.most_courses);
            if (c == main_class) k = int(float(k) * p.main_class_factor);
            if (k > count - made) k = count - made;
            if (k <= 0) continue;
            std::vector<int16_t> recipes;
            for (int i = 1; i <= recipe_res.get_class_type_count(c, t); ++i)
                recipes.push_back(int16_t(recipe_res.get_class_type_recipe(c, t, i)));
            for (; k > 0 && !recipes.empty(); --k) {
                StaffSpeciality& s = rec.specialities[made++];
                s.recipe = take_random(recipes);
                float level = float(rec.skill + random_offset(p.skill_range));
                if (c != main_class && p.main_class_factor != 0) level /= p.main_class_factor;
                s.level = clamp_float(level, 0, 100);
            }
        }
    }
}

int StaffRes::add_own_chef(int unique_model, int recipe_class, const char* name) {
    StaffRecord* rec = records.add();
    const int32_t n = records.count();
    rec->number = int16_t(n);
    rec->kind = chef;
    rec->model = int16_t(unique_model);
    std::snprintf(rec->name, sizeof rec->name, "%s", name ? name : "");
    StaffRecord made = *rec;
    make_chef_attributes(made, recipe_class, true);
    int age = 0;
    for (int32_t i = 1; i <= table_count && age == 0; ++i) {
        const StaffRecord* r = records.get(i);
        if (r->head == 0 && r->model == unique_model) age = r->age;
    }
    if (age == 0) {
        switch (people->get_story_character(unique_model)) {
            case 1:
                age = 42;
                break;
            case 2:
                age = 50;
                break;
            case 3:
                age = 40;
                break;
            case 4:
                age = 44;
                break;
            case 8:
                age = 38;
                break;
            case 12:
                age = 54;
                break;
            default:
                age = 30;
        }
    }
    made.age = int8_t(age);
    *records.get(n) = made;
    return n;
}

void StaffRes::reset() {
    records.shrink(table_count);
    for (int32_t n = 1; n <= records.count(); ++n) records.get(n)->unit_id = 0;
}
