#include "shell/sound/SoundMan.h"

#include "core/data/GamePlayRes.h"
#include "shell/sound/MusicPlayer.h"
#include "shell/sound/Sound3d.h"
#include "shell/sound/SoundRes.h"

SoundMan sound_man;

namespace {
SoundManHooks no_game;
}

void SoundMan::set_hooks(SoundManHooks* h) {
    hooks = h;
}

void SoundMan::init() {
    for (auto& s : ambient) s = sound3d.new_source();
    stream_source = sound3d.new_source();
    for (auto& c : channels) c.source = sound3d.new_source();
    read_params();
}

void SoundMan::read_params() {
    ambi_min_z = game_play_res.get_float("SOUND", "ambiMinZ");
    ambi_max_z = game_play_res.get_float("SOUND", "ambiMaxZ");
    horn_rand = uint8_t(game_play_res.get_int("SOUND", "hornRand"));
    horn_min_c = uint8_t(game_play_res.get_int("SOUND", "hornMinC"));
    horn_max_c = uint8_t(game_play_res.get_int("SOUND", "hornMaxC"));
    unit_tm_rg = int16_t(game_play_res.get_int("SOUND", "unitTmRg"));
}

void SoundMan::deinit() {
    for (auto& s : ambient) {
        sound3d.delete_source(s);
        s = nullptr;
    }
    sound3d.delete_source(stream_source);
    stream_source = nullptr;
    sound3d.delete_buffer(stream_buffer);
    stream_buffer = nullptr;
    for (auto& c : channels) {
        sound3d.delete_source(c.source);
        c = Channel{};
    }
}

bool SoundMan::sounds_allowed() const {
    SoundManHooks* h = hooks ? hooks : &no_game;
    return h->game_running() && !h->front_screen_shown() && sound3d.get_listener() != nullptr;
}

int SoundMan::find_free_channel() const {
    for (int i = 0; i < channel_count; ++i)
        if (channels[i].source && channels[i].source->get_buffers_queued() == 0) return i + 1;
    return 0;
}

int SoundMan::find_owner_channel(const Actor* actor) const {
    for (int i = 0; i < channel_count; ++i)
        if (channels[i].owner == actor) return i + 1;
    return 0;
}

void SoundMan::stop_source(SoundSource* s) {
    if (!s) return;
    s->stop();
    s->unqueue_buffers(s->get_buffers_queued());
}

void SoundMan::stop_channel(int channel) {
    if (channel < 1 || channel > channel_count) return;
    Channel& c = channels[channel - 1];
    stop_source(c.source);
    c.owner = nullptr;
}

void SoundMan::stop_all(int only_owned, int with_stream) {
    for (auto* s : ambient) stop_source(s);
    if (with_stream) stop_stream();
    for (int i = 1; i <= channel_count; ++i)
        if (!only_owned || channels[i - 1].owner) stop_channel(i);
}

void SoundMan::play_sound(const char* name) {
    SoundRecord* r = sound_res.find(name);
    if (!r) return;
    int c = find_free_channel();
    if (!c) return;
    SoundBuffer* b = r->get_buffer(1, 1);
    if (!b) return;
    SoundSource* s = channels[c - 1].source;
    s->queue_buffer(b);
    s->set_looping(r->loops());
    s->set_gain(r->gain);
    s->play();
    channels[c - 1].owner = nullptr;
}

void SoundMan::set_effects_volume(int percent) {
    if (SoundListener* l = sound3d.get_listener()) l->set_gain(float(percent) * 0.01f);
}

void SoundMan::set_music_volume(int percent) {
    music_player.set_volume((percent - 100) * 96, 0);
    // The system object calls this every processing step: the music stream
    // is refilled from here.
    music_player.update();
}

void SoundMan::update_sound_cityview(const SoundView& view) {
    update_view(view, true);
}
void SoundMan::update_sound_placeview(const SoundView& view) {
    update_view(view, false);
}

void SoundMan::release_finished() {
    for (int i = 1; i <= channel_count; ++i) {
        SoundSource* s = channels[i - 1].source;
        if (s && !s->looping && s->get_buffers_queued() > 0 && s->get_state() == SoundSource::state_stopped)
            stop_channel(i);
    }
    if (stream_source && stream_source->get_buffers_queued() > 0 &&
        stream_source->get_state() == SoundSource::state_stopped)
        stop_stream();
}

void SoundMan::update_view(const SoundView& view, bool city) {
    release_finished();
    if (!view.has_world() || !sounds_allowed()) return;
    SoundCamera camera;
    float near_distance = 0;
    if (view.get_camera(&camera, &near_distance)) {
        camera.distance -= near_distance;
        sound3d.get_listener()->set_from_camera(camera);
    }
    if (city)
        update_ambient_city(view);
    else
        update_ambient_cc(view);
}
