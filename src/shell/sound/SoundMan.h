// The sound manager: effects asked for by name, the sounds of animated
// actors, the city's and the cooking contest's ambience, the tutorial voice
// stream, the listener at the camera of the shown view, and the music events
// and volume passed on to the music player.
#pragma once
#include <cstdint>

#include "shell/sound/SoundManHooks.h"

class SoundSource;
class SoundBuffer;
class SoundRecord;

class SoundMan {
  public:
    static constexpr int channel_count = 11;
    static constexpr int ambient_count = 4;
    enum : int { ambient_car = 2, ambient_contest = 3 };

    struct Channel {
        SoundSource* source;
        const Actor* owner;
    };

    SoundMan() = default;
    ~SoundMan() { deinit(); }
    SoundMan(const SoundMan&) = delete;
    SoundMan& operator=(const SoundMan&) = delete;

    void init();
    void deinit();
    void read_params();
    void set_hooks(SoundManHooks* h);

    void play_sound(const char* name);
    void play_unit_sound(const Actor* actor);
    void stop_unit_sound(const Actor* actor);
    void stop_channel(int channel);
    void stop_all(int only_owned, int with_stream);
    void update_sound_cityview(const SoundView& view);
    void update_sound_placeview(const SoundView& view);

    void play_stream(const char* path);
    void play_stream_file(const char* archive_path, const char* entry_name, int kind);
    void stop_stream();
    bool is_stream_playing() const;

    void set_effects_volume(int percent);
    void set_music_volume(int percent);
    int play_music_event(int n);
    bool sounds_allowed() const;

    int find_free_channel() const;
    int find_owner_channel(const Actor* actor) const;
    int choose_actor_sound(const Actor* actor) const;
    void start_actor_sound(int record, int channel, const Actor* actor);
    static char owner_sound_kind(int owner_kind);

    // Channels 1 to 11.
    const Channel& get_channel(int n) const { return channels[n - 1]; }
    SoundSource* get_ambient(int i) const { return ambient[i]; }
    SoundSource* get_stream_source() const { return stream_source; }

    float ambi_min_z = 0;
    float ambi_max_z = 0;
    uint8_t horn_rand = 0;
    uint8_t horn_min_c = 0;
    uint8_t horn_max_c = 0;
    int16_t unit_tm_rg = 0;

  private:
    void update_view(const SoundView& view, bool city);
    void release_finished();
    void update_ambient_city(const SoundView& view);
    void update_ambient_cc(const SoundView& view);
    bool find_ambience_car(const SoundView& view) const;
    void start_ambient(SoundSource* s, SoundRecord* r, bool with_pitch);
    static void stop_source(SoundSource* s);

    SoundSource* ambient[ambient_count] = {};
    SoundSource* stream_source = nullptr;
    SoundBuffer* stream_buffer = nullptr;
    Channel channels[channel_count] = {};
    SoundManHooks* hooks = nullptr;
};

extern SoundMan sound_man;
