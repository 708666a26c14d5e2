// One WAV track streamed from disk onto an OpenAL source through a few
// buffers that the tick refills.
#pragma once
#include <cstdint>

#include "core/memory/File.h"
#include "platform/audio/AudioRiff.h"

class MusicStream {
  public:
    static constexpr int buffer_count = 4;
    static constexpr uint32_t chunk_size = 32768;

    MusicStream() = default;
    ~MusicStream() { close(); }
    MusicStream(const MusicStream&) = delete;
    MusicStream& operator=(const MusicStream&) = delete;

    // Takes the source; the buffers are its own. False (nothing plays) when
    // the file is missing or not a playable WAV.
    bool open(uint32_t source, const char* path, bool loop);
    void close();
    // Refills what the source has played; false once a track without loop
    // has played to its end.
    bool update();
    bool is_open() const { return file.is_open(); }
    const char* get_path() const { return path; }
    bool loops() const { return looping; }

  private:
    bool fill(uint32_t buffer);
    static bool read_at(void* context, uint32_t offset, void* out, uint32_t size);

    File file;
    plat::riff::WavInfo info;
    uint32_t source = 0;
    uint32_t buffers[buffer_count] = {};
    uint32_t played = 0;  // bytes of the data read so far
    bool looping = false;
    char path[File::max_name + 1] = {};
};
