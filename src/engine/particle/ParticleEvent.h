// The events of a particle sequence: at a scripted time on the particle's
// event clock an event sets a value of the particle, and a later fading event
// of the same kind gives the rate at which it changes until then.
#pragma once
#include <cstdint>

#include "engine/particle/Particle.h"
#include "engine/particle/ParticleScriptLexer.h"

class ParticleEventSequence;

// Draws from the script's ranges through the shared random stream.
float draw_float(const FloatRange& r);
Vector3 draw_vector(const VectorRange& r);
Color draw_color(const ColorRange& r);

class ParticleEvent {
  public:
    enum : int32_t {
        size = 0,
        color = 1,
        color_red = 2,
        color_green = 3,
        color_blue = 4,
        color_alpha = 5,
        velocity = 6,
        velocity_x = 7,
        velocity_y = 8,
        velocity_z = 9,
        event_timer = 10,
    };

    virtual ~ParticleEvent() = default;
    virtual void apply(Particle* p) = 0;
    virtual bool can_fade() const { return true; }
    // The event's keyword is the current token; reads "=" and the value.
    virtual void parse(ParticleScriptLexer* lexer) = 0;

    int32_t kind = -1;
    FloatRange time_range;
    float time = 0;
    uint8_t fade = 0;
    ParticleEventSequence* sequence = nullptr;
    int16_t next_fade = 0;

  protected:
    // The next fading event of this kind and the time to it (0 counts as 1),
    // or null.
    ParticleEvent* fade_target(float* span) const;
    void expect_equals(ParticleScriptLexer* lexer, const char* message);
};

// The events with a number value: size, the single colour channels and the
// velocity components.
class ParticleEventNumber : public ParticleEvent {
  public:
    void apply(Particle* p) override;
    void parse(ParticleScriptLexer* lexer) override;
    FloatRange value;

  protected:
    virtual float get(const Particle& p) const = 0;
    virtual void set(Particle* p, float v) const = 0;
    virtual void set_rate(Particle* p, float r) const = 0;
    virtual const char* missing_equals() const = 0;
};

class ParticleEventSize : public ParticleEventNumber {
  public:
    ParticleEventSize() { kind = size; }

  protected:
    float get(const Particle& p) const override { return p.size; }
    void set(Particle* p, float v) const override { p->size = v; }
    void set_rate(Particle* p, float r) const override { p->size_rate = r; }
    const char* missing_equals() const override { return "Expecting = after Size."; }
};

// A single colour channel (0 red to 3 alpha).
class ParticleEventChannel : public ParticleEventNumber {
  protected:
    ParticleEventChannel(int32_t k, int c) : channel(c) { kind = k; }
    float get(const Particle& p) const override;
    void set(Particle* p, float v) const override;
    void set_rate(Particle* p, float r) const override { p->color_rate[channel] = r; }
    int channel;
};

class ParticleEventColorRed : public ParticleEventChannel {
  public:
    ParticleEventColorRed() : ParticleEventChannel(color_red, 0) {}
    const char* missing_equals() const override { return "Expecting = after ColorRed."; }
};
class ParticleEventColorGreen : public ParticleEventChannel {
  public:
    ParticleEventColorGreen() : ParticleEventChannel(color_green, 1) {}
    const char* missing_equals() const override { return "Expecting = after ColorGreen."; }
};
class ParticleEventColorBlue : public ParticleEventChannel {
  public:
    ParticleEventColorBlue() : ParticleEventChannel(color_blue, 2) {}
    const char* missing_equals() const override { return "Expecting = after ColorBlue."; }
};
class ParticleEventColorAlpha : public ParticleEventChannel {
  public:
    ParticleEventColorAlpha() : ParticleEventChannel(color_alpha, 3) {}
    const char* missing_equals() const override { return "Expecting = after ColorAlpha."; }
};

// A velocity component (0 x to 2 z).
class ParticleEventAxis : public ParticleEventNumber {
  protected:
    ParticleEventAxis(int32_t k, int a) : axis(a) { kind = k; }
    float get(const Particle& p) const override;
    void set(Particle* p, float v) const override;
    void set_rate(Particle* p, float r) const override;
    int axis;
};

class ParticleEventVelocityX : public ParticleEventAxis {
  public:
    ParticleEventVelocityX() : ParticleEventAxis(velocity_x, 0) {}
    const char* missing_equals() const override { return "Expecting = after VelocityX."; }
};
class ParticleEventVelocityY : public ParticleEventAxis {
  public:
    ParticleEventVelocityY() : ParticleEventAxis(velocity_y, 1) {}
    const char* missing_equals() const override { return "Expecting = after VelocityY."; }
};
class ParticleEventVelocityZ : public ParticleEventAxis {
  public:
    ParticleEventVelocityZ() : ParticleEventAxis(velocity_z, 2) {}
    const char* missing_equals() const override { return "Expecting = after VelocityZ."; }
};

class ParticleEventColor : public ParticleEvent {
  public:
    ParticleEventColor() { kind = color; }
    void apply(Particle* p) override;
    void parse(ParticleScriptLexer* lexer) override;
    ColorRange value;
};

class ParticleEventVelocity : public ParticleEvent {
  public:
    ParticleEventVelocity() { kind = velocity; }
    void apply(Particle* p) override;
    void parse(ParticleScriptLexer* lexer) override;
    VectorRange value;
};

// Sets the particle's event clock back, so that its schedule repeats.
class ParticleEventTimer : public ParticleEvent {
  public:
    ParticleEventTimer() { kind = event_timer; }
    void apply(Particle* p) override;
    bool can_fade() const override { return false; }
    void parse(ParticleScriptLexer* lexer) override;
    FloatRange value;
};

// The event named by an (upper-case) keyword, or null.
ParticleEvent* create_particle_event(const char* keyword);
