#include "shell/sound/MusicPlayer.h"

#include <cmath>
#include <cstdio>
#include <new>

#include "core/memory/Err.h"
#include "core/memory/File.h"
#include "core/memory/Mem.h"
#include "core/values/Misc.h"
#include "platform/audio/AudioDevice.h"
#include "platform/system/Clock.h"
#include "platform/system/Path.h"
#include "shell/sound/MusicScript.h"

namespace al = plat::audio;

MusicPlayer music_player;
MusicScript* music_script = nullptr;

namespace {

// Makes the music's context current for the length of a call.
struct InMusic {
    explicit InMusic(int context) : context(context) { al::select_context(context); }
    ~InMusic() { al::select_context(0); }
    int context;
};

}  // namespace

void MusicPlayer::start(const char* music_dir) {
    if (!Misc::dir_exists(music_dir)) return;
    init();
    collect_garbage();
    set_search_dir(music_dir);
    load_audio_path("audiopath1.aud");
    load_script(&music_script, "script1.spt");
}

int32_t MusicPlayer::init() {
    if (initialised) return music_ok;
    if (!al::open()) {
        al::close();
        return music_fail;
    }
    device = 1;
    context = al::open_context();
    if (!context) return music_fail;
    InMusic in(context);
    source = al::new_source();
    if (!source) return music_fail;
    al::set_source(source, al::SourceFlag::relative, true);
    const float origin[3] = {0, 0, 0};
    al::set_source(source, al::SourceVector::position, origin);
    al::set_source(source, al::SourceFloat::rolloff, 0.0f);
    initialised = 1;
    apply_gain();
    return music_ok;
}

void MusicPlayer::deinit() {
    if (music_script) {
        music_script->~MusicScript();
        mem_del(music_script);
        music_script = nullptr;
    }
    if (context) {
        {
            InMusic in(context);
            stream.close();
            al::delete_source(source);
        }
        al::close_context(context);
    }
    if (device) al::close();
    source = 0;
    context = 0;
    device = 0;
    initialised = 0;
    fade_ms = 0;
    pending[0] = 0;
}

int32_t MusicPlayer::set_search_dir(const char* folder) {
    if (!initialised) return music_unexpected;
    std::snprintf(search_dir, sizeof search_dir, "%s", folder);
    return music_ok;
}

bool MusicPlayer::resolve(const char* file, char* out, int size) const {
    // Names come from the script: they stay inside the music folder.
    if (!file[0] || !plat::is_confined_path(file)) return false;
    const char* dir = search_dir;
    size_t n = 0;
    while (dir[n]) ++n;
    const char* sep = n && dir[n - 1] != '\\' && dir[n - 1] != '/' ? "\\" : "";
    int wrote = std::snprintf(out, size_t(size), "%s%s%s", dir, sep, file);
    return wrote > 0 && wrote < size;
}

int32_t MusicPlayer::load_audio_path(const char* file_name) {
    if (!initialised) return music_unexpected;
    // The default path is the music's own source; the file only has to be there.
    char path[dir_size];
    return resolve(file_name, path, sizeof path) && Misc::file_exists(path) ? music_ok : music_fail;
}

int32_t MusicPlayer::load_script(MusicScript** out, const char* file_name) {
    if (!initialised) return music_unexpected;
    char path[dir_size];
    if (!resolve(file_name, path, sizeof path) || !Misc::file_exists(path)) return music_fail;
    File f;
    f.open(path);
    int32_t size = f.size();
    if (size <= 0 || size > MusicScript::text_max) {
        // Named, as other damaged start-up files are; the game plays on silent.
        if (size <= 0)
            err.msg("The music script %s is empty; the game plays no music.", path);
        else
            err.msg("The music script %s is larger than %d bytes; the game plays no music.", path,
                    MusicScript::text_max);
        return music_fail;
    }
    auto* text = static_cast<char*>(mem.add(uint32_t(size), "MusicPlayer", __LINE__));
    bool read = f.read(text, uint32_t(size)) != 0;
    f.close();
    void* block = read ? mem.add_zeroed(sizeof(MusicScript), "MusicPlayer", __LINE__) : nullptr;
    if (block) {
        auto* script = new (block) MusicScript();
        script->parse(text, uint32_t(size));
        *out = script;
    }
    mem_del(text);
    return block ? music_ok : music_fail;
}

int32_t MusicPlayer::set_volume(int32_t v, int32_t duration) {
    (void)duration;  // every caller changes the volume at once
    if (!initialised) return music_unexpected;
    volume = v;
    apply_gain();
    return music_ok;
}

float MusicPlayer::get_gain() const {
    float gain = std::pow(10.0f, float(volume) / 2000.0f);
    if (fade_ms > 0) {
        uint32_t elapsed = plat::ticks_ms() - fade_start;
        float left = elapsed >= uint32_t(fade_ms) ? 0.0f : 1.0f - float(elapsed) / float(fade_ms);
        gain *= left;
    }
    return gain;
}

void MusicPlayer::apply_gain() {
    if (!initialised) return;
    InMusic in(context);
    al::set_source(source, al::SourceFloat::gain, get_gain());
}

void MusicPlayer::play_track(const char* file, bool loop) {
    if (!initialised) return;
    if (fade_ms > 0) {
        std::snprintf(pending, sizeof pending, "%s", file);
        pending_loop = loop;
        return;
    }
    char path[dir_size];
    InMusic in(context);
    stream.close();
    if (resolve(file, path, sizeof path)) stream.open(source, path, loop);
    al::set_source(source, al::SourceFloat::gain, get_gain());
}

void MusicPlayer::fade_out(int32_t ms) {
    if (!initialised || !stream.is_open()) return;
    if (ms <= 0) {
        stop_track();
        return;
    }
    fade_ms = ms;
    fade_start = plat::ticks_ms();
    pending[0] = 0;
}

void MusicPlayer::stop_track() {
    if (!initialised) return;
    fade_ms = 0;
    pending[0] = 0;
    InMusic in(context);
    stream.close();
}

void MusicPlayer::start_pending() {
    if (!pending[0]) return;
    char file[dir_size];
    std::snprintf(file, sizeof file, "%s", pending);
    pending[0] = 0;
    play_track(file, pending_loop);
}

void MusicPlayer::update() {
    if (!initialised) return;
    if (fade_ms > 0 && plat::ticks_ms() - fade_start >= uint32_t(fade_ms)) {
        fade_ms = 0;
        {
            InMusic in(context);
            stream.close();
        }
        start_pending();
    }
    InMusic in(context);
    if (stream.is_open() && !stream.update()) stream.close();
    al::set_source(source, al::SourceFloat::gain, get_gain());
}
