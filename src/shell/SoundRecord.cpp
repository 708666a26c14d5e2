#include <cstdio>

#include "core/Misc.h"
#include "shell/Sound3d.h"
#include "shell/SoundRes.h"

int SoundRecord::slot_index(int variant, int set) const {
    if (variant < 1 || variant > variant_count) return -1;
    // Without sets, set 1 falls back on the set 0 slots.
    return variant - 1 + (set == 1 && has_sets ? variant_count : 0);
}

void SoundRecord::format_entry_name(char* out, int size, int variant, int set) const {
    int n = 0;
    for (const char* p = pattern; *p && n < size - 1; ++p) {
        if (p[0] == '%' && (p[1] == '1' || p[1] == '2')) {
            int wrote = std::snprintf(out + n, size_t(size - n), "%d", p[1] == '1' ? variant : set);
            n += wrote < size - n ? wrote : size - n - 1;
            ++p;
        } else {
            out[n++] = *p;
        }
    }
    out[n] = 0;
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
