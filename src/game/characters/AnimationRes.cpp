#include "game/characters/AnimationRes.h"

#include <strings.h>

#include <vector>

#include "engine/model/AnimDef.h"
#include "game/characters/ModelHeadBodyRes.h"
#include "system/Sys.h"
#include "view/city/CityView.h"

AnimationRes animation_res;

namespace {

constexpr const char* folder = "ANIM\\";

int16_t kind_of(const char* text) {
    static const char* const kinds[] = {"GENERAL", "ITEM", "UNIT"};
    for (int i = 0; i < 3; ++i)
        if (strcasecmp(text, kinds[i]) == 0) return int16_t(i + 1);
    return 0;
}

}  // namespace

AnimDef* AnimationSet::get_animation(int entry) const {
    return entry == 0 ? definition : definition->get_linked_def(entry);
}

void AnimationSet::touch(int entry) {
    if (entry < 0 || entry > linked_count) return;
    stamps[entry] = sys.now;
    ++ReleaseWatch::taken;
}

void AnimationRes::read_record(const TableRow& row, AnimationRow& out, int32_t) {
    char kind[9];
    row.text(kind, 0, 8);
    out.kind = kind_of(kind);
    row.text(out.file_name, 8, 20);
    out.needs_head_body = row.flag(28);
    out.resident = row.flag(29);
    row.text(out.base_name, 30, 20);
    for (int i = 0; i < max_linked; ++i) row.text(out.linked[i], 50 + 20 * i, 20);
}

void AnimationRes::load() {
    ResRecords<AnimationRow> rows("ANIMATE");
    rows.load_from_set("ANIMATE", record_chars, read_record);
    const bool with_head_body = ModelHeadBodyRes::has_file();
    auto kept = [&](int32_t n) { return with_head_body || !rows.get(n)->needs_head_body; };
    // Set numbers count the kept rows only.
    std::vector<int16_t> number(size_t(rows.count()) + 1, 0);
    int16_t next = 0;
    for (int32_t n = 1; n <= rows.count(); ++n)
        if (kept(n)) number[size_t(n)] = ++next;
    for (int32_t n = 1; n <= rows.count(); ++n) {
        if (!kept(n)) continue;
        const AnimationRow& row = *rows.get(n);
        add_set(row, number[size_t(n)]);
        AnimationSet& set = *sets.get(sets.count());
        if (row.base_name[0])
            for (int32_t m = 1; m <= rows.count(); ++m)
                if (m != n && kept(m) && strcasecmp(rows.get(m)->file_name, row.base_name) == 0) {
                    set.base_set = number[size_t(m)];
                    break;
                }
        set.definition->partner_set = set.base_set;
    }
    // Without a "WALKER" definition the walkers keep the clips as their file has them.
    if (AnimDef* walker = find_animation("WALKER", nullptr, nullptr)) {
        walker->set_clip_params(1, 1, 2);
        walker->set_clip_params(2, 1, 12);
    }
}

void AnimationRes::add_set(const AnimationRow& row, int16_t number) {
    AnimationSet* set = sets.add();
    set->kind = row.kind;
    set->number = number;
    set->resident = row.resident;
    set->definition = new AnimDef;
    AnimDef& def = *set->definition;
    def.load(folder, row.file_name, !row.resident);
    def.kind = row.kind;
    def.set_number = number;
    for (int i = 0; i < max_linked; ++i)
        if (row.linked[i][0]) def.add_linked_def(folder, row.linked[i], true);
    set->linked_count = int16_t(def.get_linked_count());
    set->stamps = new uint32_t[size_t(set->linked_count) + 1]();
}

void AnimationRes::free_records() {
    for (int32_t n = 1; n <= sets.count(); ++n) {
        AnimationSet& set = *sets.get(n);
        delete[] set.stamps;
        delete set.definition;
    }
    sets.free();
}

int AnimationRes::find_set(const char* name) const {
    for (int32_t n = 1; n <= sets.count(); ++n)
        if (strcasecmp(sets.get(n)->definition->get_name(), name) == 0) return int(n);
    return 0;
}

AnimDef* AnimationRes::find_animation(const char* name, int* set, int* entry) const {
    for (int32_t n = 1; n <= sets.count(); ++n) {
        const AnimationSet& s = *sets.get(n);
        for (int j = 0; j <= s.linked_count; ++j) {
            AnimDef* def = s.get_animation(j);
            if (!def || strcasecmp(def->get_name(), name) != 0) continue;
            if (set) *set = int(n);
            if (entry) *entry = j;
            return def;
        }
    }
    return nullptr;
}

void AnimationRes::process() {
    mark();
    if (sys.view_mode != view_modes::city || city_view.get_firm()) return;
    const uint32_t now = sys.now;
    cursor.step(
        sets.count(), sets_per_step,
        [&](int32_t n) {
            release_check(*sets.get(n), now);
            return 0;
        },
        [&](int32_t n) {
            const AnimationSet& set = *sets.get(n);
            for (int j = 0; j <= set.linked_count; ++j)
                if (set.stamps[j]) return true;
            return false;
        });
}

void AnimationRes::release_check(AnimationSet& set, uint32_t now) {
    for (int j = 0; j <= set.linked_count; ++j) {
        if (!set.stamps[j] || now - set.stamps[j] < hold_time) continue;
        set.stamps[j] = 0;
        AnimDef* def = set.get_animation(j);
        if (!def || def->get_state() != AnimDef::state_loaded) continue;
        if (j == 0 && set.resident && strcasecmp(def->get_name(), "INTRO") != 0) continue;
        def->deinit(true);
    }
}
