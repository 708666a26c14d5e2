// The looping ambience of the city's traffic and of a cooking contest.
#include "core/values/Misc.h"
#include "shell/sound/Sound3d.h"
#include "shell/sound/SoundMan.h"
#include "shell/sound/SoundRes.h"

namespace {
SoundManHooks no_game;
}

bool SoundMan::find_ambience_car(const SoundView& view) const {
    uint32_t now = (hooks ? hooks : &no_game)->frame_time();
    for (int n = view.get_car_count(); n >= 1; --n) {
        SoundCar car = view.get_car(n);
        if (car.speed > 20 && now - car.last_animated <= 500 && car.actor_in_view) return true;
    }
    return false;
}

void SoundMan::start_ambient(SoundSource* s, SoundRecord* r, bool with_pitch) {
    SoundBuffer* b = r->get_buffer(1, 1);
    if (!b) return;
    s->queue_buffer(b);
    s->set_looping(r->loops());
    s->set_gain(r->gain);
    if (with_pitch) s->set_pitch(misc.random_float(r->pitch_min, r->pitch_max));
    s->set_rolloff(r->rolloff);
    s->play();
}

void SoundMan::update_ambient_city(const SoundView& view) {
    SoundListener* l = sound3d.get_listener();
    SoundSource* s = ambient[ambient_car];
    if (!l || !s) return;
    float h = l->position[2];
    if (h < ambi_min_z) h = ambi_min_z;
    if (h > ambi_max_z) h = ambi_max_z;
    // Equal bounds would divide by zero: full ambience at or below them.
    float range = ambi_max_z - ambi_min_z;
    float factor = range > 0 ? 1.0f - (h - ambi_min_z) / range : (l->position[2] <= ambi_min_z ? 1.0f : 0.0f);
    SoundRecord* r = sound_res.find("AMB_CAR");
    if (!r) return;
    int queued = s->get_buffers_queued();
    if (queued == 0) {
        if (misc.random_range(0, 20) == 0 && find_ambience_car(view)) start_ambient(s, r, true);
    } else if (s->get_state() == SoundSource::state_stopped) {
        s->unqueue_buffers(queued);
    } else if (s->get_state() == SoundSource::state_playing) {
        s->set_gain(factor * r->gain);
    }
}

void SoundMan::update_ambient_cc(const SoundView& view) {
    SoundSource* s = ambient[ambient_contest];
    if (!view.is_contest_active() || !s || s->get_buffers_queued() != 0) return;
    SoundRecord* r = sound_res.find("AMB_CC");
    if (r) start_ambient(s, r, false);
}
