#include "shell/sound/Audio.h"

#include <climits>
#include <cmath>
#include <new>

#include "core/memory/Mem.h"
#include "core/values/Misc.h"
#include "platform/audio/AudioDevice.h"

namespace al = plat::audio;

Audio audio;

namespace {

int32_t clamp_volume(int32_t v) {
    return v < -10000 ? -10000 : v > 0 ? 0 : v;
}

}  // namespace

int Audio::init() {
    deinit();
    master_volume = 100;
    midi_enabled = wave_enabled = cd_enabled = 1;
    if (al::open()) {
        wave_open = 1;
        if (Misc::file_exists(audio_wave_archive)) wave_archive.open(audio_wave_archive);
        scratch = static_cast<uint8_t*>(mem.add_zeroed(scratch_size, "Audio", __LINE__));
    } else {
        al::close();
    }
    open_cd();
    cd_mixer_volume = get_cd_volume();
    initialised = wave_open || cd_open ? 1 : 0;
    return 1;
}

void Audio::deinit() {
    if (!initialised) return;
    if (cd_mixer_volume >= 0) set_cd_volume(cd_mixer_volume);
    stop_wave_side();
    for (auto& e : effects) e = Effect{};
    if (scratch) mem_del(scratch);
    scratch = nullptr;
    wave_archive.close();
    if (wave_open) al::close();
    wave_open = 0;
    midi_open = 0;
    close_cd();
    initialised = 0;
    streams_running = 0;
}

bool Audio::open_cd() {
    // No CD device exists here: the CD side stays closed.
    cd_open = 0;
    return false;
}

void Audio::play_cd_track(int track) {
    (void)track;
}

int Audio::next_handle() {
    handle_counter = handle_counter == INT_MAX ? 1 : handle_counter + 1;
    return handle_counter;
}

bool Audio::is_playing(const Voice& v) {
    return v.source && al::get_state(v.source) == al::state_playing;
}

void Audio::release(Voice& v) {
    if (v.source) {
        al::stop(v.source);
        uint32_t names[quarters];
        al::unqueue_buffers(v.source, names, al::get_buffers_queued(v.source));
        al::delete_source(v.source);
    }
    for (int i = 0; i < v.buffer_count; ++i) al::delete_buffer(v.buffers[i]);
    v = Voice{};
}

void Audio::apply(const Voice& v) {
    if (!v.source) return;
    al::set_source(v.source, al::SourceFloat::gain, std::pow(10.0f, float(clamp_volume(v.volume)) / 2000.0f));
    // The pan places the sound on a half circle in front of the listener.
    float x = float(v.pan < -10000 ? -10000 : v.pan > 10000 ? 10000 : v.pan) / 10000.0f;
    const float at[3] = {x, 0, -std::sqrt(1.0f - x * x)};
    al::set_source(v.source, al::SourceVector::position, at);
}

bool Audio::start_voice(Voice& v, uint32_t quarter, int count, int32_t volume, int32_t pan) {
    (void)quarter;
    v = Voice{};
    v.source = al::new_source();
    if (!v.source) return false;
    al::set_source(v.source, al::SourceFlag::relative, true);
    al::set_source(v.source, al::SourceFloat::rolloff, 0.0f);
    for (int i = 0; i < count; ++i) {
        v.buffers[i] = al::new_buffer();
        if (!v.buffers[i]) {
            release(v);
            return false;
        }
        v.buffer_count = i + 1;
    }
    v.volume = volume;
    v.pan = pan;
    apply(v);
    return true;
}

void Audio::set_master_volume(int percent) {
    int32_t change = int32_t(percent - master_volume) * 100;
    auto shift = [change](Voice& v) {
        if (!v.source) return;
        v.volume = clamp_volume(v.volume + change);
        apply(v);
    };
    for (auto& e : effects) shift(e.voice);
    for (auto& s : streams) shift(s.voice);
    for (auto& m : music) shift(m.voice);
    master_volume = percent;
}

int32_t Audio::percent_to_volume(int percent) const {
    return clamp_volume(int32_t(percent) * master_volume - 10000);
}

int Audio::volume_to_percent(int32_t volume) const {
    if (master_volume == 0) return 0;
    int p = (volume + 10000) / master_volume;
    return p < 0 ? 0 : p > 100 ? 100 : p;
}

void Audio::stop_wave_side() {
    for (auto& e : effects) release(e.voice);
    for (auto& s : streams) close_stream(s);
    for (auto& m : music) close_music(m);
}

void Audio::enable_wave(int on) {
    wave_enabled = on ? 1 : 0;
    if (!on) stop_wave_side();
}

void Audio::enable_cd(int on) {
    cd_enabled = on ? 1 : 0;
    if (!on) stop_cd();
}

void Audio::enable_midi(int on) {
    midi_enabled = on ? 1 : 0;
}

int Audio::load_midi(const char* name) {
    // The MIDI archive is never opened, so there is nothing to load.
    (void)name;
    return 0;
}
