// One OpenAL source. Every setter keeps its value here and passes it on, so
// the source remembers what its last use set.
#pragma once
#include <cstdint>

class SoundBuffer;

class SoundSource {
  public:
    // Angles are radians here; OpenAL takes degrees.
    static constexpr float degree = 0.017453292f;
    static constexpr float full_circle = 6.2831855f;
    enum : int { state_initial = 1, state_playing = 2, state_paused = 3, state_stopped = 4 };

    // The defaults a new source gets.
    void set_defaults();

    void queue_buffer(SoundBuffer* buffer);
    void unqueue_buffers(int n);
    void play();
    void pause();
    void stop();
    void rewind();
    // Stops and unqueues every buffer, even from a source never played.
    void release();

    void set_pitch(float v);
    void set_gain(float v);
    void set_min_gain(float v);
    void set_max_gain(float v);
    void set_cone_outer_gain(float v);
    void set_cone_inner_angle(float radians);
    void set_cone_outer_angle(float radians);
    void set_max_distance(float v);
    void set_reference_distance(float v);
    void set_rolloff(float v);
    void set_muted(int on);
    void set_looping(int on);
    void set_relative(int on);
    void set_position(const float v[3]);
    void set_position(float x, float y, float z);
    void set_velocity(const float v[3]);
    void set_direction(const float v[3]);

    // 1 initial, 2 playing, 3 paused, 4 stopped, 0 anything else.
    int get_state() const;
    int get_buffers_queued() const;
    int get_buffers_processed() const;

    uint32_t name;
    float pitch;
    float gain;
    float min_gain;
    float max_gain;
    float cone_outer_gain;
    float cone_inner_angle;
    float cone_outer_angle;
    float max_distance;
    float reference_distance;
    float rolloff;
    uint8_t muted;
    uint8_t looping;
    uint8_t relative;
    float position[3];
    float velocity[3];
    float direction[3];
};
