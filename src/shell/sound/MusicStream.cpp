#include "shell/sound/MusicStream.h"

#include <cstdio>

#include "core/memory/Mem.h"
#include "core/values/Misc.h"
#include "platform/audio/AudioDevice.h"

namespace al = plat::audio;

namespace {
// The one chunk buffer of every music stream (one plays at a time).
uint8_t chunk[MusicStream::chunk_size];
}  // namespace

bool MusicStream::read_at(void* context, uint32_t offset, void* out, uint32_t size) {
    auto* f = static_cast<File*>(context);
    if (uint32_t(f->size()) < offset || uint32_t(f->size()) - offset < size) return false;
    f->seek(int32_t(offset), -1);
    return f->read(out, size) != 0;
}

bool MusicStream::open(uint32_t src, const char* file_path, bool loop) {
    close();
    if (!src || !Misc::file_exists(file_path)) return false;
    file.open(file_path);
    int32_t size = file.size();
    if (size <= 0 || !plat::riff::parse_wav(read_at, &file, uint32_t(size), &info) || info.data_size == 0) {
        file.close();
        return false;
    }
    std::snprintf(path, sizeof path, "%s", file_path);
    source = src;
    looping = loop;
    played = 0;
    for (auto& b : buffers) {
        b = al::new_buffer();
        if (b && fill(b)) al::queue_buffers(source, &b, 1);
    }
    al::play(source);
    return true;
}

void MusicStream::close() {
    if (source) {
        al::stop(source);
        uint32_t names[buffer_count];
        al::unqueue_buffers(source, names, al::get_buffers_queued(source));
    }
    for (auto& b : buffers) {
        al::delete_buffer(b);
        b = 0;
    }
    source = 0;
    path[0] = 0;
    file.close();
}

bool MusicStream::fill(uint32_t buffer) {
    if (played >= info.data_size) {
        if (!looping) return false;
        played = 0;
    }
    uint32_t n = info.data_size - played;
    if (n > chunk_size) n = chunk_size;
    n -= n % uint32_t(info.block_align);
    if (n == 0 || !read_at(&file, info.data_offset + played, chunk, n)) return false;
    played += n;
    return al::fill_buffer(buffer, info.channels, info.bits, chunk, n, info.rate);
}

bool MusicStream::update() {
    if (!source) return false;
    int done = al::get_buffers_processed(source);
    bool more = false;
    for (int i = 0; i < done; ++i) {
        uint32_t b = 0;
        if (!al::unqueue_buffers(source, &b, 1)) break;
        if (fill(b)) {
            al::queue_buffers(source, &b, 1);
            more = true;
        }
    }
    int queued = al::get_buffers_queued(source);
    if (queued == 0) return false;
    // A tick that came late lets the source run dry: start it again.
    if (al::get_state(source) != al::state_playing && (more || queued > 0)) al::play(source);
    return true;
}
