// The tutorial's voice: one WAV at a time on the stream source, at the
// listener.
#include "core/values/Misc.h"
#include "shell/sound/Sound3d.h"
#include "shell/sound/SoundMan.h"

namespace {

void start_at_listener(SoundSource* s, SoundBuffer* b) {
    s->queue_buffer(b);
    s->set_relative(1);
    s->set_position(0, 0, 0);
    s->play();
}

}  // namespace

void SoundMan::play_stream(const char* path) {
    stop_stream();
    if (!stream_source) return;
    stream_buffer = sound3d.new_buffer();
    if (stream_buffer && stream_buffer->load_file(path)) start_at_listener(stream_source, stream_buffer);
}

void SoundMan::play_stream_file(const char* archive_path, const char* entry_name, int kind) {
    stop_stream();
    // A voice archive that is not installed leaves the tutorial silent.
    if (!stream_source || !Misc::file_exists(archive_path)) return;
    stream_buffer = sound3d.new_buffer();
    if (stream_buffer && stream_buffer->load_from_archive(archive_path, entry_name, kind))
        start_at_listener(stream_source, stream_buffer);
}

void SoundMan::stop_stream() {
    if (stream_source) {
        stream_source->stop();
        stream_source->unqueue_buffers(stream_source->get_buffers_queued());
    }
    sound3d.delete_buffer(stream_buffer);
    stream_buffer = nullptr;
}

bool SoundMan::is_stream_playing() const {
    return stream_source && stream_source->get_state() == SoundSource::state_playing;
}
