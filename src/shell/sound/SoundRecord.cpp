#include <cstdio>

#include "core/text/TxtRes.h"
#include "core/values/Misc.h"
#include "shell/sound/Sound3d.h"
#include "shell/sound/SoundRes.h"

int SoundRecord::slot_index(int variant, int set) const {
    if (variant < 1 || variant > variant_count) return -1;
    // Without sets, set 1 falls back on the set 0 slots.
    return variant - 1 + (set == 1 && has_sets ? variant_count : 0);
}

// The pattern is a template of the text formatter: argument 1 the variant,
// argument 2 the set (for example "STEP%1d_%2d").
void SoundRecord::format_entry_name(char* out, int size, int variant, int set) const {
    if (size <= 0) return;
    const char* name = TxtRes::format_text(pattern, int32_t(variant), int32_t(set));
    std::snprintf(out, size_t(size), "%s", name);
}

SoundBuffer* SoundRecord::get_buffer(int variant, int set) {
    int i = slot_index(variant, set);
    if (i < 0 || !slots) return nullptr;
    if (!slots[i]) {
        slots[i] = sound3d.new_buffer();
        if (slots[i]) {
            char entry[64];
            format_entry_name(entry, sizeof entry, variant, set);
            slots[i]->load_from_archive(sound_wave_archive, entry, 1);
        }
    }
    // A refused wave stays in its slot unloaded, so it is not read again
    // until the sweep frees it.
    return slots[i] && slots[i]->loaded ? slots[i] : nullptr;
}

SoundBuffer* SoundRecord::random_buffer_for_unit(int unit_gender) {
    int variant = misc.random_range(1, variant_count);
    return get_buffer(variant, unit_gender == 1 ? 1 : 0);
}

SoundBuffer* SoundRecord::random_buffer_for_body(int body_gender) {
    return random_buffer_for_unit(body_gender);
}

void SoundRecord::release_buffer(int variant, int set) {
    int i = slot_index(variant, set);
    if (i < 0 || !slots || !slots[i]) return;
    sound3d.delete_buffer(slots[i]);
    slots[i] = nullptr;
}
