// The music player: the music's own OpenAL context and streamed source, the
// loaded music script, the music volume and the fades. Without a music
// folder or an audio device every call does nothing.
#pragma once
#include <cstdint>

#include "shell/sound/MusicStream.h"

class MusicScript;

// Results of the music calls (0 is success).
inline constexpr int32_t music_ok = 0;
inline constexpr int32_t music_unexpected = int32_t(0x8000FFFF);
inline constexpr int32_t music_fail = int32_t(0x80004005);
inline constexpr int32_t music_out_of_memory = int32_t(0x8007000E);
inline constexpr int32_t music_no_routine = int32_t(0x80070057);

class MusicPlayer {
  public:
    static constexpr int dir_size = 261;

    MusicPlayer() = default;
    ~MusicPlayer() { deinit(); }
    MusicPlayer(const MusicPlayer&) = delete;
    MusicPlayer& operator=(const MusicPlayer&) = delete;

    // The start of the music: when `music_dir` exists, opens the player,
    // loads "audiopath1.aud" and the script "script1.spt" from it.
    void start(const char* music_dir = "MUSIC\\");
    int32_t init();
    void deinit();
    bool is_initialised() const { return initialised != 0; }
    int32_t set_search_dir(const char* folder);
    void collect_garbage() {}
    int32_t load_audio_path(const char* file_name);
    int32_t load_script(MusicScript** out, const char* file_name);
    // Hundredths of a decibel: 0 full, -9,600 for a volume of 0 %.
    int32_t set_volume(int32_t volume, int32_t duration);
    int32_t get_volume() const { return volume; }
    float get_gain() const;

    // The tick: refills the stream, runs fades, starts what waits for one.
    void update();

    // What a script's statements do.
    void play_track(const char* file, bool loop);
    void fade_out(int32_t ms);
    void stop_track();
    // The track now playing ("" when none), as its game path.
    const char* get_track() const { return stream.get_path(); }
    bool is_fading() const { return fade_ms > 0; }

  private:
    void apply_gain();
    void start_pending();
    bool resolve(const char* file, char* out, int size) const;

    uint8_t initialised = 0;
    uint8_t device = 0;
    int context = 0;
    uint32_t source = 0;
    int32_t volume = 0;
    MusicStream stream;
    int32_t fade_ms = 0;
    uint32_t fade_start = 0;
    char pending[dir_size] = {};
    bool pending_loop = false;
    char search_dir[dir_size] = {};
};

extern MusicPlayer music_player;
