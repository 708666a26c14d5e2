#include "shell/sound/MusicTracks.h"

#include <cstdio>

#include "core/values/Misc.h"
#include "shell/sound/Audio.h"
#include "shell/window/Settings.h"

MusicTracks music_tracks;

const char* MusicTracks::track_file(int index) {
    return index >= 1 && index <= track_count ? "DEMO.WAV" : nullptr;
}

bool MusicTracks::play(int index, int play_flags) {
    stop();
    if (!audio.is_initialised()) return false;
    if (play_flags & flag_cd_first)
        return play(index, (play_flags & ~flag_cd_first) | flag_cd) ||
               play(index, play_flags & ~(flag_cd_first | flag_cd));
    if (play_flags & flag_cd) {
        if (!audio.is_cd_open()) return false;
        audio.play_cd_track(index + 1);
        handle = 1;
    } else {
        const char* file = track_file(index);
        char path[64];
        if (!file || !audio.is_wave_open()) return false;
        std::snprintf(path, sizeof path, "MUSIC\\%s", file);
        if (!Misc::file_exists(path)) return false;
        int32_t volume = audio.percent_to_volume(settings.music_volume);
        handle = (play_flags & flag_loop) ? audio.play_music_stream(path, 0, volume, 0)
                                          : audio.play_stream(path, volume, 0);
    }
    if (!handle) return false;
    current = index;
    flags = play_flags;
    return true;
}

void MusicTracks::stop() {
    if (handle) {
        if (flags & flag_cd)
            audio.stop_cd();
        else if (flags & flag_loop)
            audio.stop_music_stream(handle);
        else
            audio.stop_stream(handle);
    }
    handle = 0;
}

bool MusicTracks::is_playing(int index) const {
    if (!handle || (index && index != current)) return false;
    if (flags & flag_cd) return audio.is_cd_playing();
    // A looping music stream never ends by itself.
    return (flags & flag_loop) || audio.is_stream_playing(handle);
}

void MusicTracks::set_volume(int32_t volume) {
    if (!handle) return;
    if (flags & flag_cd)
        audio.set_cd_volume(volume);
    else if (flags & flag_loop)
        audio.set_music_volume_pan(handle, volume, 0);
    else
        audio.set_stream_volume(handle, volume);
}

void MusicTracks::next() {
    if (!music_on) {
        stop();
        return;
    }
    if (is_playing()) return;
    play(1, prefer_cd ? flag_cd_first : 0);
}
