#include "platform/audio/AudioDevice.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alut.h>

namespace plat::audio {

namespace {

int open_count = 0;
bool device_open = false;
ALCcontext* main_context = nullptr;
ALCcontext* extra_context = nullptr;
int current_context = 0;  // 0 the main context, 1 the extra one

// The listener gain last given to each context: the game sets it every
// frame, mostly to the value it has.
struct ListenerGain {
    bool known = false;
    float value = 0;
};
ListenerGain listener_gains[2];

ALenum float_param(SourceFloat what) {
    switch (what) {
        case SourceFloat::pitch:
            return AL_PITCH;
        case SourceFloat::gain:
            return AL_GAIN;
        case SourceFloat::min_gain:
            return AL_MIN_GAIN;
        case SourceFloat::max_gain:
            return AL_MAX_GAIN;
        case SourceFloat::cone_outer_gain:
            return AL_CONE_OUTER_GAIN;
        case SourceFloat::cone_inner_angle:
            return AL_CONE_INNER_ANGLE;
        case SourceFloat::cone_outer_angle:
            return AL_CONE_OUTER_ANGLE;
        case SourceFloat::max_distance:
            return AL_MAX_DISTANCE;
        case SourceFloat::reference_distance:
            return AL_REFERENCE_DISTANCE;
        case SourceFloat::rolloff:
            return AL_ROLLOFF_FACTOR;
    }
    return AL_GAIN;
}

ALenum vector_param(SourceVector what) {
    switch (what) {
        case SourceVector::position:
            return AL_POSITION;
        case SourceVector::velocity:
            return AL_VELOCITY;
        case SourceVector::direction:
            return AL_DIRECTION;
    }
    return AL_POSITION;
}

ALenum flag_param(SourceFlag what) {
    return what == SourceFlag::looping ? AL_LOOPING : AL_SOURCE_RELATIVE;
}

ALenum pcm_format(int channels, int bits) {
    if (channels == 1) return bits == 8 ? AL_FORMAT_MONO8 : AL_FORMAT_MONO16;
    return bits == 8 ? AL_FORMAT_STEREO8 : AL_FORMAT_STEREO16;
}

}  // namespace

bool open() {
    if (open_count > 0) {
        ++open_count;
        return device_open;
    }
    // Without a device alutInit answers AL_FALSE; any error leaves sound off.
    if (alutInit(nullptr, nullptr) != AL_TRUE) {
        alutGetError();
        return false;
    }
    if (alGetError() != AL_NO_ERROR) {
        alutExit();
        return false;
    }
    device_open = true;
    open_count = 1;
    main_context = alcGetCurrentContext();
    current_context = 0;
    listener_gains[0] = listener_gains[1] = ListenerGain{};
    return true;
}

int open_context() {
    if (!device_open || extra_context) return 0;
    extra_context = alcCreateContext(alcGetContextsDevice(main_context), nullptr);
    listener_gains[1] = ListenerGain{};
    return extra_context ? 1 : 0;
}

void close_context(int id) {
    if (id != 1 || !extra_context) return;
    alcMakeContextCurrent(main_context);
    alcDestroyContext(extra_context);
    extra_context = nullptr;
    current_context = 0;
}

void select_context(int id) {
    if (!device_open) return;
    current_context = id == 1 && extra_context ? 1 : 0;
    alcMakeContextCurrent(current_context == 1 ? extra_context : main_context);
}

void close() {
    if (open_count == 0) return;
    if (--open_count > 0) return;
    close_context(1);
    if (device_open) alutExit();
    alutGetError();
    device_open = false;
}

bool is_open() {
    return device_open;
}

bool has_extension(const char* name) {
    return device_open && alIsExtensionPresent(name) == AL_TRUE;
}

uint32_t new_source() {
    if (!device_open) return 0;
    alGetError();
    ALuint s = 0;
    alGenSources(1, &s);
    if (alGetError() != AL_NO_ERROR || alIsSource(s) != AL_TRUE) return 0;
    return s;
}

void delete_source(uint32_t source) {
    if (!device_open || !source) return;
    ALuint s = source;
    alDeleteSources(1, &s);
    alGetError();
}

uint32_t new_buffer() {
    if (!device_open) return 0;
    alGetError();
    ALuint b = 0;
    alGenBuffers(1, &b);
    if (alGetError() != AL_NO_ERROR || alIsBuffer(b) != AL_TRUE) return 0;
    return b;
}

void delete_buffer(uint32_t buffer) {
    if (!device_open || !buffer) return;
    ALuint b = buffer;
    alDeleteBuffers(1, &b);
    alGetError();
}

void set_source(uint32_t source, SourceFloat what, float value) {
    if (device_open && source) alSourcef(source, float_param(what), value);
}

void set_source(uint32_t source, SourceVector what, const float value[3]) {
    if (device_open && source) alSourcefv(source, vector_param(what), value);
}

void set_source(uint32_t source, SourceFlag what, bool on) {
    if (device_open && source) alSourcei(source, flag_param(what), on ? AL_TRUE : AL_FALSE);
}

float get_source(uint32_t source, SourceFloat what) {
    ALfloat v = 0;
    if (device_open && source) alGetSourcef(source, float_param(what), &v);
    return v;
}

void get_source(uint32_t source, SourceVector what, float out[3]) {
    out[0] = out[1] = out[2] = 0;
    if (device_open && source) alGetSourcefv(source, vector_param(what), out);
}

bool get_source(uint32_t source, SourceFlag what) {
    ALint v = 0;
    if (device_open && source) alGetSourcei(source, flag_param(what), &v);
    return v == AL_TRUE;
}

void queue_buffers(uint32_t source, const uint32_t* buffers, int count) {
    if (!device_open || !source || count <= 0) return;
    static_assert(sizeof(ALuint) == sizeof(uint32_t));
    alSourceQueueBuffers(source, count, reinterpret_cast<const ALuint*>(buffers));
    alGetError();
}

int unqueue_buffers(uint32_t source, uint32_t* out, int count) {
    if (!device_open || !source || count <= 0) return 0;
    alGetError();
    // OpenAL Soft keeps a looping source's buffers pending for ever: looping
    // is cleared for the unqueue and set again after it.
    ALint looping = AL_FALSE;
    alGetSourcei(source, AL_LOOPING, &looping);
    if (looping) alSourcei(source, AL_LOOPING, AL_FALSE);
    alSourceUnqueueBuffers(source, count, reinterpret_cast<ALuint*>(out));
    bool done = alGetError() == AL_NO_ERROR;
    if (looping) alSourcei(source, AL_LOOPING, AL_TRUE);
    return done ? count : 0;
}

void play(uint32_t source) {
    if (device_open && source) alSourcePlay(source);
}
void pause(uint32_t source) {
    if (device_open && source) alSourcePause(source);
}
void stop(uint32_t source) {
    if (device_open && source) alSourceStop(source);
}
void rewind(uint32_t source) {
    if (device_open && source) alSourceRewind(source);
}

int get_state(uint32_t source) {
    if (!device_open || !source) return state_other;
    ALint v = 0;
    alGetSourcei(source, AL_SOURCE_STATE, &v);
    switch (v) {
        case AL_INITIAL:
            return state_initial;
        case AL_PLAYING:
            return state_playing;
        case AL_PAUSED:
            return state_paused;
        case AL_STOPPED:
            return state_stopped;
    }
    return state_other;
}

int get_buffers_queued(uint32_t source) {
    ALint v = 0;
    if (device_open && source) alGetSourcei(source, AL_BUFFERS_QUEUED, &v);
    return v;
}

int get_buffers_processed(uint32_t source) {
    ALint v = 0;
    if (device_open && source) alGetSourcei(source, AL_BUFFERS_PROCESSED, &v);
    return v;
}

void set_listener_gain(float gain) {
    if (!device_open) return;
    ListenerGain& known = listener_gains[current_context];
    if (known.known && known.value == gain) return;
    alListenerf(AL_GAIN, gain);
    known = {true, gain};
}
void set_listener_position(const float position[3]) {
    if (device_open) alListenerfv(AL_POSITION, position);
}
void set_listener_velocity(const float velocity[3]) {
    if (device_open) alListenerfv(AL_VELOCITY, velocity);
}
void set_listener_orientation(const float at_up[6]) {
    if (device_open) alListenerfv(AL_ORIENTATION, at_up);
}

float get_listener_gain() {
    ALfloat v = 0;
    if (device_open) alGetListenerf(AL_GAIN, &v);
    return v;
}

void get_listener_position(float out[3]) {
    out[0] = out[1] = out[2] = 0;
    if (device_open) alGetListenerfv(AL_POSITION, out);
}

void get_listener_orientation(float out[6]) {
    for (int i = 0; i < 6; ++i) out[i] = 0;
    if (device_open) alGetListenerfv(AL_ORIENTATION, out);
}

void set_distance_model(int model) {
    if (!device_open) return;
    alDistanceModel(model == model_none      ? AL_NONE
                    : model == model_inverse ? AL_INVERSE_DISTANCE
                                             : AL_INVERSE_DISTANCE_CLAMPED);
}

int get_distance_model() {
    if (!device_open) return -1;
    switch (alGetInteger(AL_DISTANCE_MODEL)) {
        case AL_NONE:
            return model_none;
        case AL_INVERSE_DISTANCE:
            return model_inverse;
        case AL_INVERSE_DISTANCE_CLAMPED:
            return model_inverse_clamped;
    }
    return -1;
}

void set_doppler_factor(float f) {
    if (device_open) alDopplerFactor(f);
}

void set_doppler_velocity(float v) {
    if (device_open) alDopplerVelocity(v);
}

bool fill_buffer(uint32_t buffer, int channels, int bits, const void* samples, uint32_t size, int rate) {
    if (!device_open || !buffer) return false;
    alGetError();
    alBufferData(buffer, pcm_format(channels, bits), samples, ALsizei(size), rate);
    return alGetError() == AL_NO_ERROR;
}

bool load_wav_image(uint32_t buffer, const uint8_t* image, size_t size, riff::WavInfo* info) {
    if (!riff::parse_wav(image, size, info)) return false;
    return fill_buffer(buffer, info->channels, info->bits, image + info->data_offset, info->data_size,
                       info->rate);
}

int get_buffer_size(uint32_t buffer) {
    ALint v = 0;
    if (device_open && buffer) alGetBufferi(buffer, AL_SIZE, &v);
    return v;
}

}  // namespace plat::audio
