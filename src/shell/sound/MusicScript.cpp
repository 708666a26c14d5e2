#include "shell/sound/MusicScript.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/values/Misc.h"
#include "shell/sound/MusicPlayer.h"

namespace {

bool same_without_case(const char* a, const char* b) {
    for (;; ++a, ++b) {
        if (Misc::lower_char(*a) != Misc::lower_char(*b)) return false;
        if (!*a) return true;
    }
}

// The next blank-separated word of `p`, cut out in place.
char* next_word(char*& p) {
    while (*p == ' ' || *p == '\t') ++p;
    if (!*p) return nullptr;
    char* word = p;
    while (*p && *p != ' ' && *p != '\t') ++p;
    if (*p) *p++ = 0;
    return word;
}

}  // namespace

void MusicScript::parse(const char* text, uint32_t length) {
    routine_count = 0;
    char line[256];
    uint32_t i = 0;
    while (i < length) {
        int n = 0;
        while (i < length && text[i] != '\n' && text[i] != '\r') {
            if (n < int(sizeof line) - 1) line[n++] = text[i];
            ++i;
        }
        while (i < length && (text[i] == '\n' || text[i] == '\r')) ++i;
        line[n] = 0;
        parse_line(line);
    }
}

void MusicScript::parse_line(char* line) {
    char* p = line;
    char* word = next_word(p);
    if (!word || word[0] == '#' || word[0] == ';') return;
    char* arg = next_word(p);
    if (same_without_case(word, "routine")) {
        if (!arg || std::strlen(arg) >= name_size || routine_count >= routine_max) return;
        Routine& r = routines[routine_count++];
        std::snprintf(r.name, sizeof r.name, "%s", arg);
        r.count = 0;
        return;
    }
    if (routine_count == 0) return;
    Routine& r = routines[routine_count - 1];
    if (r.count >= statement_max) return;
    Statement s{};
    if (same_without_case(word, "play") || same_without_case(word, "loop")) {
        if (!arg || std::strlen(arg) >= file_size) return;
        s.op = same_without_case(word, "play") ? Op::play : Op::loop;
        std::snprintf(s.file, sizeof s.file, "%s", arg);
    } else if (same_without_case(word, "fade")) {
        long ms = arg ? std::strtol(arg, nullptr, 10) : 0;
        s.op = Op::fade;
        s.ms = int32_t(ms < 0 ? 0 : ms > 600000 ? 600000 : ms);
    } else if (same_without_case(word, "stop")) {
        s.op = Op::stop;
    } else {
        return;
    }
    r.statements[r.count++] = s;
}

const MusicScript::Routine* MusicScript::find(const char* name) const {
    for (int i = 0; i < routine_count; ++i)
        if (same_without_case(routines[i].name, name)) return &routines[i];
    return nullptr;
}

int32_t MusicScript::call_routine(const char* name) {
    const Routine* r = find(name);
    if (!r) return music_no_routine;
    for (int i = 0; i < r->count; ++i) {
        const Statement& s = r->statements[i];
        switch (s.op) {
            case Op::play:
                music_player.play_track(s.file, false);
                break;
            case Op::loop:
                music_player.play_track(s.file, true);
                break;
            case Op::fade:
                music_player.fade_out(s.ms);
                break;
            case Op::stop:
                music_player.stop_track();
                break;
        }
    }
    return music_ok;
}
