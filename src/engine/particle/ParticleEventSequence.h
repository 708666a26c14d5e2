// One EVENTSEQUENCE block of a particle script: emits particles at a rate,
// applies its time-sorted events to them and writes them into the emitter's
// plane as camera-facing quads. Owns its events and its particles.
#pragma once
#include <cstdint>

#include "core/memory/DynArray.h"
#include "core/values/String.h"
#include "engine/particle/ParticleEvent.h"
#include "engine/particle/ParticleList.h"
#include "engine/particle/ParticleScriptLexer.h"

class Plane;
class View3D;

class ParticleEventSequence {
  public:
    // Event indices are 16-bit.
    static constexpr int max_events = 32767;
    // One plane holds this many quads with 16-bit vertex indices.
    static constexpr int max_particles = 16384;
    // Render mode, stage mode and pass of the particles' material.
    static constexpr int32_t render_mode = 11;
    static constexpr int32_t stage_mode = 0x20000;
    static constexpr int32_t pass = 2;

    ParticleEventSequence() = default;
    ~ParticleEventSequence() { deinit(); }
    ParticleEventSequence(const ParticleEventSequence&) = delete;
    ParticleEventSequence& operator=(const ParticleEventSequence&) = delete;

    void init();
    void deinit();

    void set_lifetime(const FloatRange& r) { lifetime = r; }
    void set_emit_rate(const FloatRange& r) { emit_rate = r; }
    void set_spawn_dir(const VectorRange& r) { spawn_dir = r; }
    void set_emit_radius(const VectorRange& r) { emit_radius = r; }
    void set_gravity(const VectorRange& r) { gravity = r; }
    void set_offset(const VectorRange& r) { offset = r.min; }
    void set_name(const char* n) { name = n; }
    void set_texture(const char* t) { texture = t; }
    void set_color_op(int32_t op) { color_op = op; }
    void set_alpha_op(int32_t op) { alpha_op = op; }
    // Capped at max_particles.
    void set_most_particles(int32_t n);

    const FloatRange& get_lifetime() const { return lifetime; }
    const char* get_name() const { return name; }
    const char* get_texture() const { return texture; }
    int32_t get_color_op() const { return color_op; }
    int32_t get_alpha_op() const { return alpha_op; }
    int32_t get_most_particles() const { return most_particles; }
    const Vector3& get_offset() const { return offset; }
    int get_live_count() const { return particles ? particles->get_live_count() : 0; }
    const ParticleList* get_particles() const { return particles; }
    void kill_all_particles();

    // Events, 1-based.
    int get_event_count() const { return events ? events->size() : 0; }
    ParticleEvent* get_event(int n) const;
    // False (and the event not taken) when the list is full.
    bool add_event(ParticleEvent* e);

    // Finishing a block.
    void resolve_event_times();
    void sort_events();
    void link_fades();

    void update_particles(float dt, const Vector3& emitter_position);
    void spawn_particle(const Vector3& emitter_position);
    void apply_events(Particle* p);
    void append_particles_to_plane(Plane* plane, View3D* view);

  private:
    uint8_t created = 0;
    FloatRange lifetime;
    FloatRange emit_rate;
    VectorRange spawn_dir;
    VectorRange emit_radius;
    VectorRange gravity;
    Vector3 offset{0, 0, 0};
    String name;
    String texture;
    int32_t color_op = COLOR_MODULATE;
    int32_t alpha_op = ALPHA_MODULATE;
    int32_t most_particles = 0;
    float emission_remainder = 0;
    ParticleList* particles = nullptr;
    DynArray* events = nullptr;
};
