// A loaded music script: named routines, each a short list of statements
// that play, loop, fade or stop a WAV track of the music folder.
//
//   # comment
//   routine MusicTitleTrack
//     loop Title.wav          start a track that repeats
//   routine FadeOutTitleTrack
//     fade 2000               fade what plays out over 2000 ms, then stop
//   routine WinScenario
//     fade 500
//     play Win.wav            after a fade: starts once the fade is over
//   routine StopMusic
//     stop
#pragma once
#include <cstdint>

class MusicPlayer;

class MusicScript {
  public:
    static constexpr int routine_max = 64;
    static constexpr int statement_max = 8;
    static constexpr int name_size = 48;
    static constexpr int file_size = 64;
    static constexpr int text_max = 65536;

    enum class Op : uint8_t { play, loop, fade, stop };
    struct Statement {
        Op op;
        int32_t ms;
        char file[file_size];
    };
    struct Routine {
        char name[name_size];
        int count;
        Statement statements[statement_max];
    };

    // Lines that do not read are skipped; the rest of the script loads.
    void parse(const char* text, uint32_t length);
    // 0 when the routine ran, else music_no_routine.
    int32_t call_routine(const char* name);
    const Routine* find(const char* name) const;
    int get_routine_count() const { return routine_count; }

  private:
    void parse_line(char* line);

    Routine routines[routine_max] = {};
    int routine_count = 0;
};

extern MusicScript* music_script;
