// Numbered music tracks from CD or from wave files under MUSIC\, played
// through the audio object.
#pragma once
#include <cstdint>

class MusicTracks {
  public:
    enum : int { flag_loop = 1, flag_cd = 2, flag_cd_first = 4 };
    static constexpr int track_count = 10;

    bool play(int index, int flags);
    void stop();
    bool is_playing(int index = 0) const;
    void set_volume(int32_t volume);
    void next();
    // The file of a track under MUSIC\ (every track names the same one).
    static const char* track_file(int index);

    // The switches this controller reads: music on, and the system's
    // preference for the CD.
    uint8_t music_on = 1;
    uint8_t prefer_cd = 0;
    int current = 0;
    int handle = 0;
    int flags = 0;
};

extern MusicTracks music_tracks;
