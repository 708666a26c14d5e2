// The self-contained wave, CD and MIDI layer: wave effects in eight one-shot
// slots, wave files streamed from disk in four slots, looping music streams
// with fades in four more, and a master volume. The wave side plays through
// OpenAL; no CD, MIDI or mixer device is opened here, so every operation of
// those sides does nothing. Volumes are hundredths of a decibel, -10,000
// (silent) to 0 (full); pans -10,000 (left) to 10,000 (right).
#pragma once
#include <cstdint>

#include "core/data/ResourceLx.h"
#include "core/memory/File.h"
#include "platform/audio/AudioRiff.h"
#include "shell/sound/VolumePan.h"

class Audio {
  public:
    static constexpr int effect_slots = 8;
    static constexpr int stream_slots = 4;
    static constexpr int music_slots = 4;
    static constexpr int quarters = 4;
    static constexpr uint32_t scratch_size = 32768;
    static constexpr uint32_t header_window = 128;

    Audio() = default;
    ~Audio() { deinit(); }
    Audio(const Audio&) = delete;
    Audio& operator=(const Audio&) = delete;

    int init();
    void deinit();

    // Effects; each returns its handle, 0 when nothing plays.
    int play_effect_by_name(const char* name, int32_t volume, int32_t pan);
    int play_effect(int number, int32_t volume, int32_t pan);
    int play_effect_memory(const uint8_t* image, uint32_t size, int32_t volume, int32_t pan);
    void stop_effect(int handle);
    bool is_effect_playing(int handle) const;
    int count_free_effects();
    bool is_any_effect_playing() const;

    // Streams from disk.
    int play_stream(const char* file_name, int32_t volume, int32_t pan);
    void stop_stream(int handle);
    bool is_stream_playing(int handle) const;
    void set_stream_volume(int handle, int32_t volume);
    // The quarter size that leaves the least of `data_size` over.
    static uint32_t choose_quarter(uint32_t data_size);

    // Endless music streams; slot numbers 1 to 4.
    int play_music_stream(const char* file_name, uint32_t loop_offset, int32_t volume, int32_t pan);
    void set_music_volume_pan(int slot, int32_t volume, int32_t pan);
    void fade_music(int slot, int32_t rate);
    VolumePan get_music_volume_pan(int slot) const;
    bool is_music_fading(int slot) const;
    void stop_music_stream(int slot);

    void update_streams();

    // CD audio and its mixer line: no device is opened.
    bool open_cd();
    void play_cd_track(int track);
    bool is_cd_playing() const { return false; }
    void stop_cd() {}
    void close_cd() { cd_open = 0; }
    int32_t get_cd_volume() const { return -1; }
    void set_cd_volume(int32_t raw) { (void)raw; }
    void set_cd_volume_percent(int p) { (void)p; }

    void set_master_volume(int percent);
    int32_t percent_to_volume(int percent) const;
    int volume_to_percent(int32_t volume) const;

    void enable_wave(int on);
    void enable_cd(int on);
    void enable_midi(int on);
    int load_midi(const char* name);

    bool is_initialised() const { return initialised != 0; }
    bool is_wave_open() const { return wave_open != 0; }
    bool is_cd_open() const { return cd_open != 0; }
    int get_master_volume() const { return master_volume; }
    ResourceLx* get_wave_archive() { return wave_archive.is_loaded() ? &wave_archive : nullptr; }

  private:
    struct Voice {
        uint32_t source;
        uint32_t buffers[quarters];
        int buffer_count;
        int32_t volume;
        int32_t pan;
    };
    struct Effect {
        Voice voice;
        int handle;
        uint32_t start;
        uint32_t duration;
    };
    struct Stream {
        Voice voice;
        int handle;
        File* file;
        plat::riff::WavInfo info;
        uint32_t read;  // bytes of the data read so far
        uint32_t quarter_size;
        bool once;
    };
    struct Music {
        Voice voice;
        File* file;
        plat::riff::WavInfo info;
        uint32_t read;
        uint32_t loop_offset;
        uint32_t fade_start;
        int32_t fade_rate;
    };

    bool wave_ready() const { return wave_open && wave_enabled; }
    int next_handle();
    static bool is_playing(const Voice& v);
    static void release(Voice& v);
    static void apply(const Voice& v);
    bool start_voice(Voice& v, uint32_t quarter, int count, int32_t volume, int32_t pan);
    bool open_wave_file(const char* file_name, File** file, plat::riff::WavInfo* info);
    bool fill_quarter(File* file, const plat::riff::WavInfo& info, uint32_t* read, uint32_t size,
                      uint32_t loop_offset, bool loop, uint32_t buffer);
    void close_stream(Stream& s);
    void close_music(Music& m);
    void refill_stream(Stream& s);
    void refill_music(Music& m);
    void stop_wave_side();

    uint8_t initialised = 0;
    uint8_t midi_open = 0;
    uint8_t wave_open = 0;
    uint8_t cd_open = 0;
    uint8_t midi_enabled = 1;
    uint8_t wave_enabled = 1;
    uint8_t cd_enabled = 1;
    uint8_t* scratch = nullptr;
    ResourceLx wave_archive;
    int32_t cd_mixer_volume = -1;
    Effect effects[effect_slots] = {};
    int handle_counter = 0;
    Stream streams[stream_slots] = {};
    uint8_t streams_running = 0;
    uint8_t updating = 0;
    int master_volume = 100;
    Music music[music_slots] = {};
};

extern Audio audio;

// The archive of the audio object's own effects.
inline constexpr const char* audio_wave_archive = "RESOURCE\\A_WAVE2.RES";
