// The audio object's one-shot effects.
#include "core/values/Misc.h"
#include "platform/audio/AudioDevice.h"
#include "shell/sound/Audio.h"

namespace al = plat::audio;

int Audio::play_effect_by_name(const char* name, int32_t volume, int32_t pan) {
    if (!wave_ready() || !wave_archive.is_loaded()) return 0;
    int n = wave_archive.find(name);
    return n ? play_effect(n, volume, pan) : 0;
}

int Audio::play_effect(int number, int32_t volume, int32_t pan) {
    if (!wave_ready() || !wave_archive.is_loaded()) return 0;
    const uint8_t* image = wave_archive.read_by_number(number);
    return image ? play_effect_memory(image, uint32_t(wave_archive.get_size(number)), volume, pan) : 0;
}

int Audio::play_effect_memory(const uint8_t* image, uint32_t size, int32_t volume, int32_t pan) {
    if (!wave_ready()) return 0;
    plat::riff::WavInfo info;
    // The format chunk comes first, and the data starts within the first 128 bytes.
    if (!plat::riff::parse_wav(image, size, &info) || info.format_offset != 20 ||
        info.data_offset > header_window)
        return 0;
    uint32_t now = Misc::get_time();
    Effect* slot = nullptr;
    for (auto& e : effects) {
        if (!e.voice.source || (now - e.start >= e.duration && !is_playing(e.voice))) {
            slot = &e;
            break;
        }
    }
    if (!slot) return 0;
    release(slot->voice);
    if (!start_voice(slot->voice, 0, 1, volume, pan)) return 0;
    uint32_t buffer = slot->voice.buffers[0];
    if (!al::fill_buffer(buffer, info.channels, info.bits, image + info.data_offset, info.data_size,
                         info.rate)) {
        release(slot->voice);
        return 0;
    }
    al::queue_buffers(slot->voice.source, &buffer, 1);
    al::play(slot->voice.source);
    uint32_t rate = uint32_t(info.avg_bytes_per_second);
    if (rate == 0) rate = uint32_t(info.bits * info.rate / 8);
    slot->start = now;
    slot->duration = rate ? uint32_t(uint64_t(info.data_size) * 1000 / rate) + 1 : 1;
    slot->handle = next_handle();
    return slot->handle;
}

void Audio::stop_effect(int handle) {
    for (auto& e : effects)
        if (e.voice.source && e.handle == handle) al::stop(e.voice.source);
}

bool Audio::is_effect_playing(int handle) const {
    for (const auto& e : effects)
        if (e.voice.source && e.handle == handle) return is_playing(e.voice);
    return false;
}

int Audio::count_free_effects() {
    uint32_t now = Misc::get_time();
    int n = 0;
    for (auto& e : effects) {
        if (e.voice.source && now - e.start >= e.duration && !is_playing(e.voice)) release(e.voice);
        if (!e.voice.source) ++n;
    }
    return n;
}

bool Audio::is_any_effect_playing() const {
    for (const auto& e : effects)
        if (is_playing(e.voice)) return true;
    return false;
}
