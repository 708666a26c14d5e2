#include "engine/particle/ParticleEvent.h"

#include <cstring>
#include <new>

#include "core/values/Misc.h"
#include "engine/particle/ParticleEventSequence.h"

float draw_float(const FloatRange& r) {
    return misc.random_float(r.min, r.max);
}

Vector3 draw_vector(const VectorRange& r) {
    Vector3 v;
    v.x = misc.random_float(r.min.x, r.max.x);
    v.y = misc.random_float(r.min.y, r.max.y);
    v.z = misc.random_float(r.min.z, r.max.z);
    return v;
}

Color draw_color(const ColorRange& r) {
    Color c;
    c.red = uint8_t(misc.random_range(r.min.red, r.max.red));
    c.green = uint8_t(misc.random_range(r.min.green, r.max.green));
    c.blue = uint8_t(misc.random_range(r.min.blue, r.max.blue));
    c.alpha = uint8_t(misc.random_range(r.min.alpha, r.max.alpha));
    return c;
}

ParticleEvent* ParticleEvent::fade_target(float* span) const {
    if (next_fade == 0 || !sequence) return nullptr;
    ParticleEvent* n = sequence->get_event(next_fade);
    if (!n) return nullptr;
    *span = n->time - time;
    if (*span == 0) *span = 1;
    return n;
}

void ParticleEvent::expect_equals(ParticleScriptLexer* lexer, const char* message) {
    if (lexer->next().kind != token_equals) lexer->fail(message);
    lexer->next();
}

void ParticleEventNumber::apply(Particle* p) {
    if (!fade) set(p, draw_float(value));
    float span;
    if (auto* n = static_cast<ParticleEventNumber*>(fade_target(&span))) {
        float target = draw_float(n->value);
        set_rate(p, (target - get(*p)) / span);
    }
}

void ParticleEventNumber::parse(ParticleScriptLexer* lexer) {
    expect_equals(lexer, missing_equals());
    lexer->read_number(&value);
}

float ParticleEventChannel::get(const Particle& p) const {
    const uint8_t c[4] = {p.color.red, p.color.green, p.color.blue, p.color.alpha};
    return float(c[channel]);
}

void ParticleEventChannel::set(Particle* p, float v) const {
    uint8_t* c[4] = {&p->color.red, &p->color.green, &p->color.blue, &p->color.alpha};
    *c[channel] = float_to_byte(v);
}

float ParticleEventAxis::get(const Particle& p) const {
    return axis == 0 ? p.velocity.x : axis == 1 ? p.velocity.y : p.velocity.z;
}

void ParticleEventAxis::set(Particle* p, float v) const {
    (axis == 0 ? p->velocity.x : axis == 1 ? p->velocity.y : p->velocity.z) = v;
}

void ParticleEventAxis::set_rate(Particle* p, float r) const {
    (axis == 0 ? p->velocity_rate.x : axis == 1 ? p->velocity_rate.y : p->velocity_rate.z) = r;
}

void ParticleEventColor::apply(Particle* p) {
    if (!fade) p->color = draw_color(value);
    float span;
    if (auto* n = static_cast<ParticleEventColor*>(fade_target(&span))) {
        Color t = draw_color(n->value);
        p->color_rate[0] = (float(t.red) - float(p->color.red)) / span;
        p->color_rate[1] = (float(t.green) - float(p->color.green)) / span;
        p->color_rate[2] = (float(t.blue) - float(p->color.blue)) / span;
        p->color_rate[3] = (float(t.alpha) - float(p->color.alpha)) / span;
    }
}

void ParticleEventColor::parse(ParticleScriptLexer* lexer) {
    expect_equals(lexer, "Expecting = after Color.");
    lexer->read_color(&value);
}

void ParticleEventVelocity::apply(Particle* p) {
    if (!fade) p->velocity = draw_vector(value);
    float span;
    if (auto* n = static_cast<ParticleEventVelocity*>(fade_target(&span))) {
        Vector3 t = draw_vector(n->value);
        p->velocity_rate.x = (t.x - p->velocity.x) / span;
        p->velocity_rate.y = (t.y - p->velocity.y) / span;
        p->velocity_rate.z = (t.z - p->velocity.z) / span;
    }
}

void ParticleEventVelocity::parse(ParticleScriptLexer* lexer) {
    expect_equals(lexer, "Expecting = after Velocity.");
    lexer->read_vector(&value);
}

void ParticleEventTimer::apply(Particle* p) {
    p->event_clock = draw_float(value);
}

void ParticleEventTimer::parse(ParticleScriptLexer* lexer) {
    expect_equals(lexer, "Expecting = after EventTimer.");
    lexer->read_number(&value);
}

ParticleEvent* create_particle_event(const char* keyword) {
    auto has = [&](const char* w) { return std::strstr(keyword, w) != nullptr; };
    const size_t n = std::strlen(keyword);
    if (has("SIZE")) return new (std::nothrow) ParticleEventSize;
    if (has("COLOR") && n == 5) return new (std::nothrow) ParticleEventColor;
    if (has("COLORRED")) return new (std::nothrow) ParticleEventColorRed;
    if (has("COLORGREEN")) return new (std::nothrow) ParticleEventColorGreen;
    if (has("COLORBLUE")) return new (std::nothrow) ParticleEventColorBlue;
    if (has("COLORALPHA")) return new (std::nothrow) ParticleEventColorAlpha;
    if (has("VELOCITY") && n == 8) return new (std::nothrow) ParticleEventVelocity;
    if (has("VELOCITYX")) return new (std::nothrow) ParticleEventVelocityX;
    if (has("VELOCITYY")) return new (std::nothrow) ParticleEventVelocityY;
    if (has("VELOCITYZ")) return new (std::nothrow) ParticleEventVelocityZ;
    if (has("EVENTTIMER")) return new (std::nothrow) ParticleEventTimer;
    return nullptr;
}
