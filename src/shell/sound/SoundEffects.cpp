#include "shell/sound/SoundEffects.h"

#include <cstring>

#include "core/memory/Mem.h"
#include "core/values/Misc.h"
#include "shell/sound/Audio.h"

SoundEffects sound_effects;

void SoundEffects::init() {
    deinit();
    enabled = audio.is_wave_open() ? 1 : 0;
    if (!enabled) return;
    if (Misc::file_exists(effects_wave_archive)) first.open(effects_wave_archive, 1, 0);
    first_count = first.is_loaded() ? int(first.get_count()) : 0;
    ResourceLx* second = audio.get_wave_archive();
    second_count = second ? int(second->get_count()) : 0;
    total = first_count + second_count;
    if (total <= 0) return;
    table = static_cast<Effect*>(mem.add_zeroed(uint32_t(total) * sizeof(Effect), "SoundEffects", __LINE__));
    for (int i = 0; i < total; ++i) {
        Effect& e = table[i];
        e.entry = i < first_count ? i + 1 : i + 1 - first_count;
        if (i < first_count) {
            e.image = first.read_by_number(e.entry);
            e.size = uint32_t(first.get_size(e.entry));
        }
    }
}

void SoundEffects::deinit() {
    if (table) mem_del(table);
    table = nullptr;
    first.close();
    total = first_count = second_count = 0;
    list_count = 0;
    last_served = 0;
    enabled = 0;
}

int SoundEffects::find(const char* name) const {
    if (first.is_loaded())
        if (int n = first.find(name)) return n;
    ResourceLx* second = audio.get_wave_archive();
    int n = second ? second->find(name) : 0;
    return n && n <= second_count ? n + first_count : 0;
}

int SoundEffects::find_field(const char* field, int width) const {
    char name[ResourceLx::name_size];
    int n = width < int(sizeof name) - 1 ? width : int(sizeof name) - 1;
    std::memcpy(name, field, size_t(n > 0 ? n : 0));
    name[n > 0 ? n : 0] = 0;
    Misc::rtrim(name);
    return find(Misc::ltrim(name));
}

const SoundEffects::Effect* SoundEffects::get_effect(int number) const {
    return table && number >= 1 && number <= total ? &table[number - 1] : nullptr;
}

void SoundEffects::request(int number, int priority, PercentPan value) {
    if (!enabled || !effects_on || priority < min_priority || !table || number < 1 || number > total) return;
    Effect& e = table[number - 1];
    if (e.request_count < request_max) {
        e.requests[e.request_count++] = Request{priority, value};
        return;
    }
    // Full: the lowest of the five goes.
    int low = 0;
    for (int i = 1; i < request_max; ++i)
        if (e.requests[i].priority < e.requests[low].priority) low = i;
    if (priority > e.requests[low].priority) e.requests[low] = Request{priority, value};
}

void SoundEffects::request_by_name(const char* name, int priority, PercentPan value) {
    request(find(name), priority, value);
}

int SoundEffects::best_request(const Effect& e) const {
    int best = 0;
    for (int i = 1; i < e.request_count; ++i)
        if (e.requests[i].priority > e.requests[best].priority) best = i;
    return best;
}

int SoundEffects::play_request(int number, const Request& r) {
    const Effect& e = table[number - 1];
    int32_t volume = audio.percent_to_volume(r.value.percent);
    if (e.image) return audio.play_effect_memory(e.image, e.size, volume, r.value.pan);
    return audio.play_effect(e.entry, volume, r.value.pan);
}

void SoundEffects::clear_requests() {
    for (int i = 0; i < total; ++i) table[i].request_count = 0;
    list_count = 0;
}

void SoundEffects::process() {
    if (!table) return;
    if (!enabled || !effects_on) {
        clear_requests();
        return;
    }
    int free = audio.count_free_effects();
    int requests = 0;
    list_count = 0;
    for (int i = 0; i < total && list_count < list_max; ++i)
        if (table[i].request_count) {
            list[list_count++] = i + 1;
            requests += table[i].request_count;
        }
    if (free >= requests) {
        for (int k = 0; k < list_count; ++k) {
            const Effect& e = table[list[k] - 1];
            for (int r = 0; r < e.request_count; ++r) play_request(list[k], e.requests[r]);
        }
    } else if (free >= list_count) {
        for (int k = 0; k < list_count; ++k)
            play_request(list[k], table[list[k] - 1].requests[best_request(table[list[k] - 1])]);
    } else if (list_count > 0) {
        int at = 0;
        while (at < list_count && list[at] < last_served) ++at;
        if (at == list_count) at = 0;
        for (int served = 0; served < free; ++served) {
            at = (at + 1) % list_count;
            const Effect& e = table[list[at] - 1];
            play_request(list[at], e.requests[best_request(e)]);
            last_served = list[at];
        }
    }
    clear_requests();
}

int SoundEffects::play(const char* name, PercentPan value) {
    int n = enabled && table ? find(name) : 0;
    return n ? play_request(n, Request{min_priority, value}) : 0;
}
