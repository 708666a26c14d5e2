// One particle system: compiled from a particle script, it owns the event
// sequences of the script and the plane they write their particles into
// every frame.
#pragma once
#include <cstdint>

#include "core/memory/DynArray.h"
#include "core/values/String.h"
#include "engine/particle/ParticleEventSequence.h"
#include "engine/particle/ParticleScriptLexer.h"

class Plane;
class View3D;

class ParticleEmitter {
  public:
    static constexpr const char* success_message = "0 error(s), you're good to go!";

    ParticleEmitter() = default;
    // deinit frees the plane; a compile without init made the list itself.
    ~ParticleEmitter() {
        clear_sequences();
        delete sequences;
    }
    ParticleEmitter(const ParticleEmitter&) = delete;
    ParticleEmitter& operator=(const ParticleEmitter&) = delete;

    void init();
    void deinit(uint8_t keep_plane);
    // Compiles a zero-terminated script; the message tells the result.
    bool compile(const char* text);
    void clear_sequences();
    void update(float dt, View3D* view);
    void reset();

    int get_particle_count() const;
    void set_active() { active = 1; }
    bool is_active() const { return active != 0; }
    bool is_created() const { return created != 0; }
    const Vector3& get_position() const { return position; }
    // Where new particles start (the owner moves it with what carries it).
    void set_position(const Vector3& p) { position = p; }
    const VectorRange& get_position_range() const { return position_range; }
    Plane* get_plane() const { return plane; }
    void set_plane(Plane* p) { plane = p; }
    const char* get_name() const { return name; }
    const char* get_message() const { return message; }
    int get_sequence_count() const { return sequences ? sequences->size() : 0; }
    ParticleEventSequence* get_sequence(int n) const;

  private:
    void parse_script(ParticleScriptLexer& lexer);
    void parse_sequence(ParticleScriptLexer& lexer, ParticleEventSequence* seq);
    void parse_property(ParticleScriptLexer& lexer, ParticleEventSequence* seq);
    void parse_event(ParticleScriptLexer& lexer, ParticleEventSequence* seq);

    uint8_t created = 0;
    Plane* plane = nullptr;
    VectorRange position_range;
    Vector3 position{0, 0, 0};
    String name;
    String message;
    uint8_t active = 0;
    DynArray* sequences = nullptr;
};
