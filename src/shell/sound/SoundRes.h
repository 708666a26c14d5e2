// The sound table: every sound effect by name, with its variants in
// RESOURCE\WAVE.RES, loudness, pitch range, distances and, for sounds made by
// animations, the kind of actor, the action and the time window. Wave data
// is loaded on first use and freed by a periodic sweep once idle.
#pragma once
#include <cstdint>

class SoundBuffer;

class SoundRecord {
  public:
    enum : uint8_t { flag_loop = 0x1, flag_fast = 0x4 };
    static constexpr int name_size = 11;
    static constexpr int pattern_size = 49;

    // The slot's buffer, loaded first when the slot is empty; null when it
    // cannot be had or its wave data was refused.
    SoundBuffer* get_buffer(int variant, int set);
    // A random variant; set 1 for gender 1, else set 0.
    SoundBuffer* random_buffer_for_unit(int unit_gender);
    SoundBuffer* random_buffer_for_body(int body_gender);
    void release_buffer(int variant, int set);
    bool loops() const { return flags & flag_loop; }
    bool is_fast() const { return flags & flag_fast; }
    // The archive entry name of a variant of a set.
    void format_entry_name(char* out, int size, int variant, int set) const;

    int16_t number;
    char name[name_size];
    char pattern[pattern_size];
    uint8_t variant_count;
    uint8_t has_sets;
    float gain;
    float pitch_min;
    float pitch_max;
    float reference_distance;
    float max_distance;
    float rolloff;
    uint8_t flags;
    char kind;
    int16_t action;
    int16_t time_from;
    int16_t time_to;
    SoundBuffer** slots;

  private:
    int slot_index(int variant, int set) const;
};

class SoundRes {
  public:
    // The sweep frees idle buffers on every 401st call.
    static constexpr int sweep_interval = 400;
    static constexpr int record_length = 128;

    SoundRes() = default;
    ~SoundRes() { deinit(); }
    SoundRes(const SoundRes&) = delete;
    SoundRes& operator=(const SoundRes&) = delete;

    void init() { load(); }
    void deinit();
    void load();

    // Case-insensitive; null when absent.
    SoundRecord* find(const char* name) const;
    // Record n, 1-based.
    SoundRecord* get(int n) const { return records + (n - 1); }
    int get_count() const { return count; }
    // Once per processing step.
    void release_idle();

  private:
    void read_record(SoundRecord* r, const uint8_t* fields);

    SoundRecord* records = nullptr;
    int16_t count = 0;
    int16_t sweep_counter = 0;
};

extern SoundRes sound_res;

// The archive that holds the sound table's wave data.
inline constexpr const char* sound_wave_archive = "RESOURCE\\WAVE.RES";
