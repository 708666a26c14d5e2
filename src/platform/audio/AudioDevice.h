// The one door to OpenAL and ALUT. Sources and buffers are OpenAL names
// (0 is none); every call is harmless while the device is closed. Opening
// counts its callers, so the sound layers of the program share one device.
#pragma once
#include <cstddef>
#include <cstdint>

#include "platform/audio/AudioRiff.h"

namespace plat::audio {

// False when no device could be opened (the program then runs silent).
bool open();
void close();
bool is_open();
bool has_extension(const char* name);

// A second context on the open device, with a listener of its own (the
// music plays there, untouched by the effects' listener). Calls go to the
// selected context; 0 selects the main one. Both live in one OpenAL
// context: a listener's gain is carried by its sources' gains.
int open_context();
void close_context(int id);
void select_context(int id);

uint32_t new_source();
void delete_source(uint32_t source);
uint32_t new_buffer();
void delete_buffer(uint32_t buffer);

enum class SourceFloat {
    pitch,
    gain,
    min_gain,
    max_gain,
    cone_outer_gain,
    cone_inner_angle,  // degrees
    cone_outer_angle,  // degrees
    max_distance,
    reference_distance,
    rolloff,
};
enum class SourceVector { position, velocity, direction };
enum class SourceFlag { looping, relative };

void set_source(uint32_t source, SourceFloat what, float value);
void set_source(uint32_t source, SourceVector what, const float value[3]);
void set_source(uint32_t source, SourceFlag what, bool on);
float get_source(uint32_t source, SourceFloat what);
void get_source(uint32_t source, SourceVector what, float out[3]);
bool get_source(uint32_t source, SourceFlag what);

void queue_buffers(uint32_t source, const uint32_t* buffers, int count);
// The number of names written to `out` (0 when fewer than `count` were done).
int unqueue_buffers(uint32_t source, uint32_t* out, int count);
void play(uint32_t source);
void pause(uint32_t source);
void stop(uint32_t source);
void rewind(uint32_t source);
enum State { state_other = 0, state_initial = 1, state_playing = 2, state_paused = 3, state_stopped = 4 };
int get_state(uint32_t source);
int get_buffers_queued(uint32_t source);
int get_buffers_processed(uint32_t source);

void set_listener_gain(float gain);
void set_listener_position(const float position[3]);
void set_listener_velocity(const float velocity[3]);
void set_listener_orientation(const float at_up[6]);
float get_listener_gain();
void get_listener_position(float out[3]);
void get_listener_orientation(float out[6]);

enum DistanceModel { model_none = 0, model_inverse = 1, model_inverse_clamped = 2 };
void set_distance_model(int model);
int get_distance_model();
void set_doppler_factor(float f);
void set_doppler_velocity(float v);

// PCM samples into a buffer; false when OpenAL refused them.
bool fill_buffer(uint32_t buffer, int channels, int bits, const void* samples, uint32_t size, int rate);
// A whole WAV file image into a buffer; false (buffer untouched) when the
// image is damaged or not playable.
bool load_wav_image(uint32_t buffer, const uint8_t* image, size_t size, riff::WavInfo* info);
int get_buffer_size(uint32_t buffer);

}  // namespace plat::audio
