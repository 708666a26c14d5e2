// One OpenAL buffer and what its WAV loader reported.
#pragma once
#include <cstdint>

class SoundBuffer {
  public:
    static constexpr int file_name_size = 261;

    // Each fills the buffer from a WAV file; a damaged or unplayable file is
    // refused and leaves the buffer as it was (not loaded).
    bool load_file(const char* path);
    bool load_memory(const uint8_t* data, uint32_t size);
    // kind 0: an archive of 8-character names, else one of 33-character names.
    bool load_from_archive(const char* archive_path, const char* entry_name, int kind);

    uint32_t name;
    int16_t use_count;  // how many times it is queued on sources
    uint8_t loaded;
    char file_name[file_name_size];
    int32_t format;  // bits per sample * channels
    int32_t size;
    int32_t frequency;
    uint8_t loop;
};
