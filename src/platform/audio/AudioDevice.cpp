#include "platform/audio/AudioDevice.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alut.h>

#include <algorithm>
#include <unordered_map>

namespace plat::audio {

namespace {

int open_count = 0;
bool device_open = false;

// The second context lives in OpenAL's one context (one of OpenAL Soft's
// own holds some 10 MB of voices and a thread): its listener is kept here,
// and each listener's gain is carried by the gains of its own sources, the
// listener of OpenAL's context staying at gain 1. The second listener's
// place, the distance model and the Doppler settings are kept for it but
// reach no source (the music's source is relative and does not roll off).
struct Listener {
    float gain = 1;
    float position[3] = {0, 0, 0};
    float velocity[3] = {0, 0, 0};
    float at_up[6] = {0, 0, -1, 0, 1, 0};
    int distance_model = AL_INVERSE_DISTANCE_CLAMPED;
    float doppler_factor = 1, doppler_velocity = 1;
};
Listener second_listener;
bool second_open = false;
int current_context = 0;  // 0 the main context, 1 the second one
float main_gain = 1;

// The gains a source was given; OpenAL holds them times its listener's gain.
struct SourceGains {
    int context = 0;
    float gain = 1, min_gain = 0, max_gain = 1;
};
// Never destroyed: the sound objects close the device from their own static
// destructors.
std::unordered_map<uint32_t, SourceGains>& kept_sources() {
    static auto* sources = new std::unordered_map<uint32_t, SourceGains>;
    return *sources;
}

float listener_gain_of(int context) {
    return context == 1 ? second_listener.gain : main_gain;
}

void apply_gains(uint32_t source, const SourceGains& g) {
    const float l = listener_gain_of(g.context);
    alSourcef(source, AL_MIN_GAIN, g.min_gain * l);
    alSourcef(source, AL_MAX_GAIN, g.max_gain * l);
    alSourcef(source, AL_GAIN, g.gain * l);
}

float* kept_gain(SourceGains& g, SourceFloat what) {
    switch (what) {
        case SourceFloat::gain:
            return &g.gain;
        case SourceFloat::min_gain:
            return &g.min_gain;
        case SourceFloat::max_gain:
            return &g.max_gain;
        default:
            return nullptr;
    }
}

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
    current_context = 0;
    main_gain = 1;
    return true;
}

int open_context() {
    if (!device_open || second_open) return 0;
    second_open = true;
    second_listener = Listener{};
    return 1;
}

void close_context(int id) {
    if (id != 1 || !second_open) return;
    // Its sources go with it.
    auto& sources = kept_sources();
    for (auto it = sources.begin(); it != sources.end();) {
        if (it->second.context == 1) {
            ALuint s = it->first;
            alDeleteSources(1, &s);
            it = sources.erase(it);
        } else {
            ++it;
        }
    }
    alGetError();
    second_open = false;
    current_context = 0;
}

void select_context(int id) {
    if (!device_open) return;
    current_context = id == 1 && second_open ? 1 : 0;
}

void close() {
    if (open_count == 0) return;
    if (--open_count > 0) return;
    close_context(1);
    if (device_open) alutExit();
    alutGetError();
    kept_sources().clear();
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
    const SourceGains& g = kept_sources()[s] = SourceGains{current_context};
    if (listener_gain_of(g.context) != 1) apply_gains(s, g);
    return s;
}

void delete_source(uint32_t source) {
    if (!device_open || !source) return;
    ALuint s = source;
    alDeleteSources(1, &s);
    alGetError();
    kept_sources().erase(source);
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
    if (!device_open || !source) return;
    auto& sources = kept_sources();
    auto it = sources.find(source);
    float* kept = it != sources.end() ? kept_gain(it->second, what) : nullptr;
    if (!kept) {
        alSourcef(source, float_param(what), value);
        return;
    }
    *kept = value;
    alSourcef(source, float_param(what), value * listener_gain_of(it->second.context));
}

void set_source(uint32_t source, SourceVector what, const float value[3]) {
    if (device_open && source) alSourcefv(source, vector_param(what), value);
}

void set_source(uint32_t source, SourceFlag what, bool on) {
    if (device_open && source) alSourcei(source, flag_param(what), on ? AL_TRUE : AL_FALSE);
}

float get_source(uint32_t source, SourceFloat what) {
    ALfloat v = 0;
    if (!device_open || !source) return v;
    auto& sources = kept_sources();
    auto it = sources.find(source);
    if (const float* kept = it != sources.end() ? kept_gain(it->second, what) : nullptr) return *kept;
    alGetSourcef(source, float_param(what), &v);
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
    float& kept = current_context == 1 ? second_listener.gain : main_gain;
    // The game sets it every frame, mostly to the value it has.
    if (kept == gain) return;
    kept = gain;
    for (const auto& [source, gains] : kept_sources())
        if (gains.context == current_context) apply_gains(source, gains);
}
void set_listener_position(const float position[3]) {
    if (!device_open) return;
    if (current_context == 1)
        std::copy(position, position + 3, second_listener.position);
    else
        alListenerfv(AL_POSITION, position);
}
void set_listener_velocity(const float velocity[3]) {
    if (!device_open) return;
    if (current_context == 1)
        std::copy(velocity, velocity + 3, second_listener.velocity);
    else
        alListenerfv(AL_VELOCITY, velocity);
}
void set_listener_orientation(const float at_up[6]) {
    if (!device_open) return;
    if (current_context == 1)
        std::copy(at_up, at_up + 6, second_listener.at_up);
    else
        alListenerfv(AL_ORIENTATION, at_up);
}

float get_listener_gain() {
    return device_open ? listener_gain_of(current_context) : 0.0f;
}

void get_listener_position(float out[3]) {
    out[0] = out[1] = out[2] = 0;
    if (!device_open) return;
    if (current_context == 1)
        std::copy(second_listener.position, second_listener.position + 3, out);
    else
        alGetListenerfv(AL_POSITION, out);
}

void get_listener_orientation(float out[6]) {
    for (int i = 0; i < 6; ++i) out[i] = 0;
    if (!device_open) return;
    if (current_context == 1)
        std::copy(second_listener.at_up, second_listener.at_up + 6, out);
    else
        alGetListenerfv(AL_ORIENTATION, out);
}

void set_distance_model(int model) {
    if (!device_open) return;
    const ALenum m = model == model_none      ? AL_NONE
                     : model == model_inverse ? AL_INVERSE_DISTANCE
                                              : AL_INVERSE_DISTANCE_CLAMPED;
    if (current_context == 1)
        second_listener.distance_model = m;
    else
        alDistanceModel(m);
}

int get_distance_model() {
    if (!device_open) return -1;
    switch (current_context == 1 ? second_listener.distance_model : alGetInteger(AL_DISTANCE_MODEL)) {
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
    if (!device_open) return;
    if (current_context == 1)
        second_listener.doppler_factor = f;
    else
        alDopplerFactor(f);
}

void set_doppler_velocity(float v) {
    if (!device_open) return;
    if (current_context == 1)
        second_listener.doppler_velocity = v;
    else
        alDopplerVelocity(v);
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
