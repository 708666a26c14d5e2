#include "shell/sound/SoundRes.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "core/data/GameSet.h"
#include "core/memory/Err.h"
#include "core/memory/Mem.h"
#include "core/values/Misc.h"
#include "shell/sound/ActionNames.h"
#include "shell/sound/Sound3d.h"

SoundRes sound_res;

namespace {

constexpr const char* tag = "SoundRes";

// Field positions within a record's field bytes.
enum : int {
    at_name = 0,
    at_pattern = 10,
    at_variants = 58,
    at_gain = 60,
    at_pitch_min = 66,
    at_pitch_max = 71,
    at_reference = 76,
    at_max_distance = 84,
    at_rolloff = 92,
    at_loop = 99,
    at_fast = 100,
    at_kind = 101,
    at_action = 102,
    at_time_from = 118,
    at_time_to = 123,
};

int compare_without_case(const char* a, const char* b) {
    for (;; ++a, ++b) {
        int x = Misc::lower_char(*a), y = Misc::lower_char(*b);
        if (x != y || !x) return x - y;
    }
}

int16_t to_int16(int32_t v) {
    return int16_t(std::clamp(v, int32_t(-32768), int32_t(32767)));
}

int16_t find_action(char kind, const char* name) {
    action_names::Table table;
    switch (kind) {
        case 'I':
            table = action_names::item;
            break;
        case 'U':
            table = action_names::unit;
            break;
        case 'W':
            table = action_names::walker;
            break;
        default:
            return 0;
    }
    int i = action_names::find(table, name);
    return int16_t(i > 0 ? i : 0);
}

}  // namespace

void SoundRes::read_record(SoundRecord* r, const uint8_t* bytes) {
    const char* f = reinterpret_cast<const char*>(bytes);
    static_assert(sizeof r->name == 11 && sizeof r->pattern == 49);
    Misc::get_field_trimmed(r->name, f + at_name, 10);
    Misc::get_field_trimmed(r->pattern, f + at_pattern, 48);
    int variants = misc.get_field_int(f + at_variants, 2);
    r->variant_count = uint8_t(std::clamp(variants, 1, 99));
    r->has_sets = std::strstr(r->pattern, "%2") ? 1 : 0;
    r->gain = float(misc.get_field_float(f + at_gain, 6));
    r->pitch_min = float(misc.get_field_float(f + at_pitch_min, 5));
    r->pitch_max = float(misc.get_field_float(f + at_pitch_max, 5));
    r->reference_distance = float(misc.get_field_float(f + at_reference, 8));
    r->max_distance = float(misc.get_field_float(f + at_max_distance, 8));
    r->rolloff = float(misc.get_field_float(f + at_rolloff, 7));
    r->flags = uint8_t((f[at_loop] == 'Y' ? SoundRecord::flag_loop : 0) |
                       (f[at_fast] == 'Y' ? SoundRecord::flag_fast : 0));
    r->kind = f[at_kind];
    if (f[at_action] != 0 && f[at_action] != ' ') {
        char action[17];
        Misc::get_field_trimmed(action, f + at_action, 16);
        r->action = find_action(r->kind, action);
    }
    r->time_from = to_int16(misc.get_field_int(f + at_time_from, 5));
    r->time_to = to_int16(misc.get_field_int(f + at_time_to, 5));
    int slots = r->variant_count * (1 + r->has_sets);
    r->slots =
        static_cast<SoundBuffer**>(mem.add_zeroed(uint32_t(slots) * sizeof(SoundBuffer*), tag, __LINE__));
}

void SoundRes::load() {
    deinit();
    Database* table = game_set.open_table("SOUND");
    int32_t n = table->get_rec_count();
    if (n <= 0) return;
    if (table->get_rec_length() < record_length) {
        err.msg("The sound table's records are too short (%d bytes); no sounds are loaded.",
                int(table->get_rec_length()));
        return;
    }
    if (n > 32767) {
        err.msg("The sound table holds %d records; the first 32767 are loaded.", int(n));
        n = 32767;
    }
    records = static_cast<SoundRecord*>(mem.add_zeroed(uint32_t(n) * sizeof(SoundRecord), tag, __LINE__));
    for (int32_t i = 1; i <= n; ++i) {
        const uint8_t* fields = table->read(i);
        if (fields) read_record(&records[count++], fields);
    }
    std::stable_sort(records, records + count, [](const SoundRecord& a, const SoundRecord& b) {
        return compare_without_case(a.name, b.name) < 0;
    });
    for (int i = 0; i < count; ++i) records[i].number = int16_t(i + 1);
}

void SoundRes::deinit() {
    for (int i = 0; i < count; ++i) {
        SoundRecord& r = records[i];
        for (int set = 0; set <= r.has_sets; ++set)
            for (int v = 1; v <= r.variant_count; ++v) r.release_buffer(v, set);
        mem_del(r.slots);
    }
    if (records) mem_del(records);
    records = nullptr;
    count = 0;
    sweep_counter = 0;
}

SoundRecord* SoundRes::find(const char* name) const {
    int lo = 0, hi = count - 1;
    while (lo <= hi) {
        int mid = (lo + hi) / 2;
        int c = compare_without_case(records[mid].name, name);
        if (c == 0) return &records[mid];
        if (c < 0)
            lo = mid + 1;
        else
            hi = mid - 1;
    }
    return nullptr;
}

void SoundRes::release_idle() {
    if (++sweep_counter <= sweep_interval) return;
    sweep_counter = 0;
    for (int i = count - 1; i >= 0; --i) {
        SoundRecord& r = records[i];
        for (int set = 0; set <= 1; ++set)
            for (int v = 1; v <= r.variant_count; ++v) {
                int slot = v - 1 + (set == 1 && r.has_sets ? r.variant_count : 0);
                SoundBuffer* b = r.slots[slot];
                if (b && b->use_count <= 0) r.release_buffer(v, set);
            }
    }
}
