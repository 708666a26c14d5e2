#include "shell/sound/SoundSource.h"

#include "platform/audio/AudioDevice.h"
#include "shell/sound/Sound3d.h"
#include "shell/sound/SoundBuffer.h"

namespace al = plat::audio;
using al::SourceFloat;

void SoundSource::set_defaults() {
    set_pitch(1.0f);
    set_gain(1.0f);
    set_min_gain(0.0f);
    set_max_gain(1.0f);
    set_cone_outer_gain(1.0f);
    set_cone_inner_angle(full_circle);
    set_cone_outer_angle(full_circle);
    set_max_distance(10000000.0f);
    set_reference_distance(1000.0f);
    set_rolloff(1.0f);
}

void SoundSource::queue_buffer(SoundBuffer* buffer) {
    if (!buffer) return;
    al::queue_buffers(name, &buffer->name, 1);
    ++buffer->use_count;
}

void SoundSource::unqueue_buffers(int n) {
    // In steps of a small array on the stack: unqueueing never allocates.
    uint32_t names[16];
    while (n > 0) {
        int step = n < 16 ? n : 16;
        int done = al::unqueue_buffers(name, names, step);
        for (int i = 0; i < done; ++i) {
            SoundBuffer* b = sound3d.find_buffer(names[i]);
            if (b) --b->use_count;
        }
        if (done < step) return;
        n -= step;
    }
}

void SoundSource::play() {
    al::play(name);
}
void SoundSource::pause() {
    al::pause(name);
}
void SoundSource::stop() {
    al::stop(name);
}
void SoundSource::rewind() {
    al::rewind(name);
}

void SoundSource::release() {
    stop();
    // A source that never played keeps its queue unprocessed until it has.
    if (get_state() == al::state_initial) {
        play();
        stop();
    }
    unqueue_buffers(get_buffers_queued());
}

void SoundSource::set_pitch(float v) {
    al::set_source(name, SourceFloat::pitch, pitch = v);
}
void SoundSource::set_gain(float v) {
    gain = v;
    al::set_source(name, SourceFloat::gain, muted ? 0.0f : v);
}
void SoundSource::set_min_gain(float v) {
    al::set_source(name, SourceFloat::min_gain, min_gain = v);
}
void SoundSource::set_max_gain(float v) {
    al::set_source(name, SourceFloat::max_gain, max_gain = v);
}
void SoundSource::set_cone_outer_gain(float v) {
    al::set_source(name, SourceFloat::cone_outer_gain, cone_outer_gain = v);
}
void SoundSource::set_cone_inner_angle(float radians) {
    cone_inner_angle = radians;
    al::set_source(name, SourceFloat::cone_inner_angle, radians / degree);
}
void SoundSource::set_cone_outer_angle(float radians) {
    cone_outer_angle = radians;
    al::set_source(name, SourceFloat::cone_outer_angle, radians / degree);
}
void SoundSource::set_max_distance(float v) {
    al::set_source(name, SourceFloat::max_distance, max_distance = v);
}
void SoundSource::set_reference_distance(float v) {
    al::set_source(name, SourceFloat::reference_distance, reference_distance = v);
}
void SoundSource::set_rolloff(float v) {
    al::set_source(name, SourceFloat::rolloff, rolloff = v);
}

void SoundSource::set_muted(int on) {
    muted = on ? 1 : 0;
    al::set_source(name, SourceFloat::gain, muted ? 0.0f : gain);
}

void SoundSource::set_looping(int on) {
    looping = uint8_t(on);
    al::set_source(name, al::SourceFlag::looping, on != 0);
}

void SoundSource::set_relative(int on) {
    relative = uint8_t(on);
    al::set_source(name, al::SourceFlag::relative, on != 0);
}

namespace {
void copy3(float* to, const float* from) {
    for (int i = 0; i < 3; ++i) to[i] = from[i];
}
}  // namespace

void SoundSource::set_position(const float v[3]) {
    copy3(position, v);
    al::set_source(name, al::SourceVector::position, position);
}
void SoundSource::set_position(float x, float y, float z) {
    const float v[3] = {x, y, z};
    set_position(v);
}
void SoundSource::set_velocity(const float v[3]) {
    copy3(velocity, v);
    al::set_source(name, al::SourceVector::velocity, velocity);
}
void SoundSource::set_direction(const float v[3]) {
    copy3(direction, v);
    al::set_source(name, al::SourceVector::direction, direction);
}

int SoundSource::get_state() const {
    return al::get_state(name);
}
int SoundSource::get_buffers_queued() const {
    return al::get_buffers_queued(name);
}
int SoundSource::get_buffers_processed() const {
    return al::get_buffers_processed(name);
}
