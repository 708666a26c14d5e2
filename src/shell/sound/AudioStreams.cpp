// The audio object's streams: wave files read a quarter at a time into the
// four buffers queued on a source, refilled by the periodic update.
#include <cstdio>
#include <new>

#include "core/memory/Err.h"
#include "core/memory/Mem.h"
#include "core/values/Misc.h"
#include "platform/audio/AudioDevice.h"
#include "shell/sound/Audio.h"

namespace al = plat::audio;

namespace {

bool read_at(void* context, uint32_t offset, void* out, uint32_t size) {
    auto* f = static_cast<File*>(context);
    if (uint32_t(f->size()) < offset || uint32_t(f->size()) - offset < size) return false;
    f->seek(int32_t(offset), -1);
    return f->read(out, size) != 0;
}

void free_file(File*& f) {
    if (!f) return;
    f->~File();
    mem_del(f);
    f = nullptr;
}

}  // namespace

uint32_t Audio::choose_quarter(uint32_t data_size) {
    uint32_t best = 4096;
    uint32_t best_rest = data_size % (4 * best);
    for (uint32_t q = 4096 - 32; q >= 3584; q -= 32) {
        uint32_t rest = data_size % (4 * q);
        if (rest < best_rest) {
            best = q;
            best_rest = rest;
        }
    }
    return best;
}

bool Audio::open_wave_file(const char* file_name, File** file, plat::riff::WavInfo* info) {
    if (!Misc::file_exists(file_name)) {
        char text[300];
        std::snprintf(text, sizeof text, "Cannot open %s", file_name);
        MsgBox::tell(text);
        return false;
    }
    File* f = new (mem.add(sizeof(File), "Audio", __LINE__)) File();
    f->open(file_name);
    int32_t size = f->size();
    if (size <= 0 || !plat::riff::parse_wav(read_at, f, uint32_t(size), info) || info->format_offset != 20 ||
        info->data_offset > header_window || info->data_size == 0) {
        free_file(f);
        return false;
    }
    *file = f;
    return true;
}

// Reads the next `size` bytes (or what is left) into a buffer and queues it;
// a looping file starts again at its loop offset. False when nothing is left.
bool Audio::fill_quarter(File* file, const plat::riff::WavInfo& info, uint32_t* read, uint32_t size,
                         uint32_t loop_offset, bool loop, uint32_t buffer) {
    if (*read >= info.data_size) {
        if (!loop || loop_offset >= info.data_size) return false;
        *read = loop_offset - loop_offset % uint32_t(info.block_align);
    }
    uint32_t n = info.data_size - *read;
    if (n > size) n = size;
    if (n > scratch_size) n = scratch_size;
    if (!scratch || !read_at(file, info.data_offset + *read, scratch, n)) return false;
    *read += n;
    return al::fill_buffer(buffer, info.channels, info.bits, scratch, n, info.rate);
}

int Audio::play_stream(const char* file_name, int32_t volume, int32_t pan) {
    if (!wave_ready()) return 0;
    Stream* slot = nullptr;
    for (auto& s : streams)
        if (!s.voice.source || al::get_state(s.voice.source) == al::state_stopped) {
            slot = &s;
            break;
        }
    if (!slot) return 0;
    close_stream(*slot);
    File* f = nullptr;
    plat::riff::WavInfo info;
    if (!open_wave_file(file_name, &f, &info)) return 0;
    uint32_t q = choose_quarter(info.data_size);
    if (!start_voice(slot->voice, q, quarters, volume, pan)) {
        free_file(f);
        return 0;
    }
    slot->file = f;
    slot->info = info;
    slot->read = 0;
    slot->quarter_size = q;
    slot->once = info.data_size <= 4 * q;
    for (int i = 0; i < quarters; ++i)
        if (fill_quarter(f, info, &slot->read, q, 0, false, slot->voice.buffers[i]))
            al::queue_buffers(slot->voice.source, &slot->voice.buffers[i], 1);
    al::play(slot->voice.source);
    slot->handle = next_handle();
    streams_running = 1;
    return slot->handle;
}

void Audio::close_stream(Stream& s) {
    release(s.voice);
    free_file(s.file);
    s = Stream{};
}

void Audio::stop_stream(int handle) {
    for (auto& s : streams)
        if (s.voice.source && s.handle == handle) close_stream(s);
}

bool Audio::is_stream_playing(int handle) const {
    for (const auto& s : streams)
        if (s.voice.source && s.handle == handle) return is_playing(s.voice);
    return false;
}

void Audio::set_stream_volume(int handle, int32_t volume) {
    for (auto& s : streams)
        if (s.voice.source && s.handle == handle) {
            s.voice.volume = volume;
            apply(s.voice);
        }
}

int Audio::play_music_stream(const char* file_name, uint32_t loop_offset, int32_t volume, int32_t pan) {
    if (!wave_ready()) return 0;
    int n = 0;
    for (int i = 0; i < music_slots && !n; ++i)
        if (!music[i].voice.source || al::get_state(music[i].voice.source) == al::state_stopped) n = i + 1;
    if (!n) return 0;
    Music& m = music[n - 1];
    close_music(m);
    File* f = nullptr;
    plat::riff::WavInfo info;
    if (!open_wave_file(file_name, &f, &info)) return 0;
    if (!start_voice(m.voice, 4096, quarters, volume, pan)) {
        free_file(f);
        return 0;
    }
    m.file = f;
    m.info = info;
    m.read = 0;
    m.loop_offset = loop_offset;
    for (int i = 0; i < quarters; ++i)
        if (fill_quarter(f, info, &m.read, 4096, loop_offset, true, m.voice.buffers[i]))
            al::queue_buffers(m.voice.source, &m.voice.buffers[i], 1);
    al::play(m.voice.source);
    streams_running = 1;
    return n;
}

void Audio::close_music(Music& m) {
    release(m.voice);
    free_file(m.file);
    m = Music{};
}

void Audio::set_music_volume_pan(int slot, int32_t volume, int32_t pan) {
    if (slot < 1 || slot > music_slots || !music[slot - 1].voice.source) return;
    Music& m = music[slot - 1];
    m.fade_rate = 0;
    m.voice.volume = volume;
    m.voice.pan = pan;
    apply(m.voice);
}

void Audio::fade_music(int slot, int32_t rate) {
    if (slot < 1 || slot > music_slots || !music[slot - 1].voice.source) return;
    music[slot - 1].fade_rate = rate;
    music[slot - 1].fade_start = Misc::get_time();
}

VolumePan Audio::get_music_volume_pan(int slot) const {
    if (slot < 1 || slot > music_slots) return VolumePan(-10000, 0);
    return VolumePan(music[slot - 1].voice.volume, music[slot - 1].voice.pan);
}

bool Audio::is_music_fading(int slot) const {
    return slot >= 1 && slot <= music_slots && music[slot - 1].voice.source && music[slot - 1].fade_rate != 0;
}

void Audio::stop_music_stream(int slot) {
    if (slot >= 1 && slot <= music_slots) close_music(music[slot - 1]);
}

void Audio::refill_stream(Stream& s) {
    int done = al::get_buffers_processed(s.voice.source);
    for (int i = 0; i < done; ++i) {
        uint32_t b = 0;
        if (!al::unqueue_buffers(s.voice.source, &b, 1)) break;
        // A file that ran out plays what is queued to its end.
        if (fill_quarter(s.file, s.info, &s.read, s.quarter_size, 0, false, b))
            al::queue_buffers(s.voice.source, &b, 1);
    }
}

void Audio::refill_music(Music& m) {
    int done = al::get_buffers_processed(m.voice.source);
    for (int i = 0; i < done; ++i) {
        uint32_t b = 0;
        if (!al::unqueue_buffers(m.voice.source, &b, 1)) break;
        if (m.fade_rate) {
            uint32_t now = Misc::get_time();
            int64_t v = int64_t(m.voice.volume) - int64_t(now - m.fade_start) * m.fade_rate;
            m.voice.volume = int32_t(v < -10000 ? -10000 : v > 0 ? 0 : v);
            m.fade_start = now;
            apply(m.voice);
        }
        if (fill_quarter(m.file, m.info, &m.read, 4096, m.loop_offset, true, b))
            al::queue_buffers(m.voice.source, &b, 1);
    }
}

void Audio::update_streams() {
    if (!streams_running || updating) return;
    updating = 1;
    for (auto& s : streams) {
        if (!s.voice.source) continue;
        if (al::get_state(s.voice.source) == al::state_stopped)
            close_stream(s);
        else
            refill_stream(s);
    }
    for (auto& m : music) {
        if (!m.voice.source) continue;
        if (al::get_state(m.voice.source) == al::state_stopped)
            close_music(m);
        else
            refill_music(m);
    }
    updating = 0;
}
