// The program's positional sound: the OpenAL device, every source and buffer
// of the program in name-sorted arrays, and the one listener. Nothing works,
// and nothing complains, while the layer is not ready.
#pragma once
#include <cstdint>

#include "shell/sound/SoundBuffer.h"
#include "shell/sound/SoundListener.h"
#include "shell/sound/SoundSource.h"

class Sound3d {
  public:
    // The arrays grow and shrink in steps of this many slots.
    static constexpr int array_step = 32;

    Sound3d() = default;
    ~Sound3d() { deinit(); }
    Sound3d(const Sound3d&) = delete;
    Sound3d& operator=(const Sound3d&) = delete;

    void init();
    void deinit();
    bool is_ready() const { return ready != nullptr; }

    // 0 none, 1 inverse distance, 2 inverse distance clamped.
    void set_distance_model(int model);
    void set_doppler_factor(float f);
    void set_doppler_velocity(float v);

    SoundSource* new_source();
    void delete_source(SoundSource* source);
    SoundBuffer* new_buffer();
    void delete_buffer(SoundBuffer* buffer);
    SoundBuffer* find_buffer(uint32_t name) const;
    SoundListener* get_listener() const { return listener; }

    int get_source_count() const { return source_count; }
    int get_buffer_count() const { return buffer_count; }
    int get_source_capacity() const { return source_capacity; }

    uint8_t distance_model = 0;
    // EAX exists only in some OpenAL builds; the level stays 0 without it.
    uint8_t eax_level = 0;
    float doppler_factor = 0;
    float doppler_velocity = 0;

  private:
    void* ready = nullptr;
    SoundBuffer** buffers = nullptr;
    int16_t buffer_count = 0;
    int16_t buffer_capacity = 0;
    SoundSource** sources = nullptr;
    int16_t source_count = 0;
    int16_t source_capacity = 0;
    SoundListener* listener = nullptr;
};

extern Sound3d sound3d;
