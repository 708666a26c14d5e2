// The sounds that animated actors make while a matching animation runs.
#include <cmath>

#include "shell/sound/Sound3d.h"
#include "shell/sound/SoundMan.h"
#include "shell/sound/SoundRes.h"

namespace {
SoundManHooks no_actors;
}

char SoundMan::owner_sound_kind(int owner_kind) {
    switch (owner_kind) {
        case 2:
        case 8:
        case 9:
            return 'I';
        case 6:
            return 'U';
        case 26:
            return 'W';
    }
    return 0;
}

int SoundMan::choose_actor_sound(const Actor* actor) const {
    SoundManHooks* h = hooks ? hooks : &no_actors;
    int speed = h->game_speed();
    if (h->owner_kind(actor) == 3) {
        if (!sounds_allowed() || !h->has_owner(actor)) return 0;
        const char* name = h->owner_item_sound(actor);
        SoundRecord* r = name ? sound_res.find(name) : nullptr;
        if (!r || (speed > 1 && !r->is_fast())) return 0;
        return r->number;
    }
    int action = h->current_action(actor);
    if (action <= 0 || !h->has_anim_def(actor) || !sounds_allowed()) return 0;
    char kind = owner_sound_kind(h->owner_kind(actor));
    if (!kind) return 0;
    for (int n = 1; n <= sound_res.get_count(); ++n) {
        SoundRecord* r = sound_res.get(n);
        if (r->action != action || r->kind != kind || (speed > 1 && !r->is_fast())) continue;
        int length = int(h->action_clip_length(actor, action));
        // A clip without length has no position to match.
        if (length <= 0) continue;
        uint32_t elapsed = h->game_clock() - h->anim_start_time(actor);
        int t = int(std::fmod(double(elapsed), double(length)));
        if (r->time_from <= t && t <= r->time_to) return n;
    }
    return 0;
}

void SoundMan::start_actor_sound(int record, int channel, const Actor* actor) {
    SoundManHooks* h = hooks ? hooks : &no_actors;
    if (record < 1 || record > sound_res.get_count() || channel < 1 || channel > channel_count) return;
    SoundRecord* r = sound_res.get(record);
    SoundBuffer* b = nullptr;
    switch (int kind = h->owner_kind(actor)) {
        case 2:
        case 3:
        case 8:
        case 9:
            b = r->get_buffer(1, 1);
            break;
        case 6:
            b = r->random_buffer_for_unit(h->unit_gender(actor));
            break;
        case 26:
            b = r->random_buffer_for_body(h->body_gender(actor));
            break;
        default:
            (void)kind;
    }
    Channel& c = channels[channel - 1];
    if (!b || !c.source) return;
    float centre[3];
    h->bounding_centre(actor, centre);
    c.source->queue_buffer(b);
    c.source->set_looping(r->loops());
    c.source->set_gain(r->gain);
    c.source->set_max_distance(r->max_distance);
    c.source->set_reference_distance(r->reference_distance);
    c.source->set_position(centre);
    c.source->set_rolloff(r->rolloff);
    c.source->play();
    c.owner = actor;
}

void SoundMan::play_unit_sound(const Actor* actor) {
    SoundManHooks* h = hooks ? hooks : &no_actors;
    // While every channel is busy an actor's sound is neither started nor
    // followed nor stopped.
    int free = find_free_channel();
    if (!free) return;
    int s = choose_actor_sound(actor);
    int c = find_owner_channel(actor);
    if (s >= 1 && c == 0) {
        start_actor_sound(s, free, actor);
    } else if (s >= 1) {
        float centre[3];
        h->bounding_centre(actor, centre);
        channels[c - 1].source->set_position(centre);
    } else if (c >= 1 && channels[c - 1].source->looping) {
        stop_unit_sound(actor);
    }
}

void SoundMan::stop_unit_sound(const Actor* actor) {
    if (!actor) return;
    int c = find_owner_channel(actor);
    if (c) stop_channel(c);
}
