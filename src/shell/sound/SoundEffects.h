// Sound-effect requests collected during a frame; once a frame the most
// important are played on the audio object's effect slots.
#pragma once
#include <cstdint>

#include "core/data/ResourceLx.h"
#include "shell/sound/VolumePan.h"

class SoundEffects {
  public:
    static constexpr int request_max = 4;
    static constexpr int list_max = 32;
    static constexpr int min_priority = 10;

    struct Request {
        int priority;
        PercentPan value;
    };
    struct Effect {
        int entry;             // within its archive
        const uint8_t* image;  // in the first archive's copy; null for the second's
        uint32_t size;
        int request_count;
        Request requests[request_max];
    };

    SoundEffects() = default;
    ~SoundEffects() { deinit(); }
    SoundEffects(const SoundEffects&) = delete;
    SoundEffects& operator=(const SoundEffects&) = delete;

    void init();
    void deinit();
    int find(const char* name) const;
    // A fixed-width name, blanks cut.
    int find_field(const char* field, int width) const;
    void request(int number, int priority, PercentPan value);
    void request_by_name(const char* name, int priority, PercentPan value);
    void process();
    int play(const char* name, PercentPan value);

    const Effect* get_effect(int number) const;
    int get_count() const { return total; }
    int get_last_served() const { return last_served; }

    uint8_t effects_on = 1;

  private:
    int play_request(int number, const Request& r);
    int best_request(const Effect& e) const;
    void clear_requests();

    int last_served = 0;
    Effect* table = nullptr;
    int list_count = 0;
    int list[list_max] = {};
    uint8_t enabled = 0;
    int first_count = 0;
    int second_count = 0;
    int total = 0;
    ResourceLx first;
};

extern SoundEffects sound_effects;

inline constexpr const char* effects_wave_archive = "RESOURCE\\A_WAVE1.RES";
