#include "engine/particle/ParticleEmitter.h"

#include <cstring>
#include <new>

#include "core/memory/Err.h"
#include "core/values/Misc.h"
#include "engine/mesh/Plane.h"

namespace {

// A quoted text without its first and last character.
String unquoted(const char* text) {
    String s;
    size_t n = std::strlen(text);
    if (n >= 2) {
        s = text + 1;
        s[int(n - 2)] = '\0';
    }
    return s;
}

}  // namespace

void ParticleEmitter::init() {
    if (created) return;
    plane = new (std::nothrow) Plane(4, 0);
    if (!plane) err.mem();
    plane->create(0, 0, 0, 1);
    plane->render_category = Plane::particles;
    sequences = new DynArray(sizeof(ParticleEventSequence*), 30);
    created = 1;
}

void ParticleEmitter::deinit(uint8_t keep_plane) {
    clear_sequences();
    delete sequences;
    sequences = nullptr;
    if (!created) return;
    if (plane && !keep_plane) {
        plane->free_arrays();
        delete plane;
    }
    plane = nullptr;
    created = 0;
}

ParticleEventSequence* ParticleEmitter::get_sequence(int n) const {
    return sequences ? static_cast<ParticleEventSequence*>(sequences->get_ptr(n)) : nullptr;
}

void ParticleEmitter::clear_sequences() {
    if (!sequences) return;
    for (int n = sequences->size(); n >= 1; --n) {
        ParticleEventSequence* s = get_sequence(n);
        if (!s) continue;
        s->deinit();
        delete s;
    }
    sequences->clear();
}

int ParticleEmitter::get_particle_count() const {
    int total = 0;
    for (int n = 1; n <= get_sequence_count(); ++n)
        if (ParticleEventSequence* s = get_sequence(n)) total += s->get_live_count();
    return total;
}

void ParticleEmitter::update(float dt, View3D* view) {
    if (!active || !plane) return;
    plane->clear();
    for (int n = get_sequence_count(); n >= 1; --n) {
        ParticleEventSequence* s = get_sequence(n);
        if (!s) continue;
        s->update_particles(dt, position);
        s->append_particles_to_plane(plane, view);
    }
}

void ParticleEmitter::reset() {
    if (plane) plane->clear();
    for (int n = get_sequence_count(); n >= 1; --n)
        if (ParticleEventSequence* s = get_sequence(n)) s->kill_all_particles();
}

// ---- compiling -----------------------------------------------------------------

bool ParticleEmitter::compile(const char* text) {
    if (!sequences) sequences = new DynArray(sizeof(ParticleEventSequence*), 30);
    clear_sequences();
    message = success_message;
    // A failed compile keeps the position range it found.
    const VectorRange kept_range = position_range;
    ParticleScriptLexer lexer;
    try {
        lexer.scan(text);
        lexer.go_first();
        parse_script(lexer);
    } catch (const ParseError& e) {
        message = e.message ? e.message : "Unhandled exception in ParticleEmitter::compile.";
        clear_sequences();
        position_range = kept_range;
        return false;
    } catch (...) {
        message = "Unhandled exception in ParticleEmitter::compile.";
        clear_sequences();
        position_range = kept_range;
        return false;
    }
    position = draw_vector(position_range);
    return true;
}

void ParticleEmitter::parse_script(ParticleScriptLexer& lexer) {
    if (lexer.count() < 2) lexer.fail("This script is too small to be valid.");
    if (lexer.current().kind != token_particle_system) lexer.fail("First word must be ParticleSystem.");
    if (lexer.next().kind != token_quoted) lexer.fail("Must name particle system.");
    name = unquoted(lexer.current().text);
    const ParticleToken& version = lexer.next();
    if (version.kind != token_number) lexer.fail("Must have version number.");
    if (!std::strstr(version.text, "1.00"))
        lexer.fail("Version number mismatched.  The program currently supports version ", "1.00", ".");
    if (lexer.next().kind != token_open_brace) lexer.fail("Missing opening brace for ParticleSystem block.");
    lexer.next();
    bool sequences_begun = false;
    for (;;) {
        const ParticleToken& t = lexer.current();
        if (t.kind == token_close_brace) return;
        if (t.kind == token_event_sequence) {
            sequences_begun = true;
            auto* seq = new ParticleEventSequence;
            seq->init();
            sequences->add(&seq);
            parse_sequence(lexer, seq);
        } else if (t.kind == token_system_property) {
            if (sequences_begun)
                lexer.fail("Cannot specify any particle system properties after specifying sequences.");
            if (lexer.next().kind != token_equals) lexer.fail("Expected equals sign!");
            lexer.next();
            lexer.read_vector(&position_range);
        } else {
            lexer.fail("Unexpected \"", t.text, "\" in Particle System Block!");
        }
    }
}

void ParticleEmitter::parse_sequence(ParticleScriptLexer& lexer, ParticleEventSequence* seq) {
    if (lexer.next().kind != token_quoted) lexer.fail("Must name particle sequence block!");
    seq->set_name(unquoted(lexer.current().text));
    if (lexer.next().kind != token_open_brace)
        lexer.fail("Expected opening brace for particle sequence block!");
    lexer.next();
    bool events_begun = false;
    for (;;) {
        const ParticleToken& t = lexer.current();
        switch (t.kind) {
            case token_close_brace:
                seq->resolve_event_times();
                seq->sort_events();
                seq->link_fades();
                lexer.next();
                return;
            case token_texture:
            case token_number_property:
            case token_vector_property:
            case token_color_op:
            case token_alpha_op:
                if (events_begun)
                    lexer.fail("Cannot specify any sequence properties after specifying events.");
                parse_property(lexer, seq);
                break;
            case token_fade:
            case token_at:
            case token_initial:
            case token_final:
                events_begun = true;
                parse_event(lexer, seq);
                break;
            default:
                lexer.fail("Unexpected \"", t.text, "\" in Sequence Block!");
        }
    }
}

void ParticleEmitter::parse_property(ParticleScriptLexer& lexer, ParticleEventSequence* seq) {
    const ParticleToken& key = lexer.current();
    const int32_t kind = key.kind;
    String word = key.text;
    if (lexer.next().kind != token_equals) lexer.fail("Expected equals sign!");
    lexer.next();
    auto has = [&](const char* w) { return std::strstr(word, w) != nullptr; };
    switch (kind) {
        case token_texture:
            if (lexer.current().kind != token_quoted)
                lexer.fail("Expected filename after texture sequence property.");
            seq->set_texture(unquoted(lexer.current().text));
            lexer.next();
            break;
        case token_number_property: {
            FloatRange r;
            lexer.read_number(&r);
            if (has("LIFETIME")) {
                seq->set_lifetime(r);
            } else if (has("EMITRATE")) {
                seq->set_emit_rate(r);
            } else {
                // The max truncated; beyond what an int holds is the cap.
                float m = r.max;
                int32_t n = !(m > 0) ? 0
                            : m >= float(ParticleEventSequence::max_particles)
                                ? ParticleEventSequence::max_particles
                                : int32_t(m);
                seq->set_most_particles(n);
            }
            break;
        }
        case token_vector_property: {
            VectorRange r;
            lexer.read_vector(&r);
            if (has("SPAWNDIR"))
                seq->set_spawn_dir(r);
            else if (has("EMITRADIUS"))
                seq->set_emit_radius(r);
            else if (has("GRAVITY"))
                seq->set_gravity(r);
            else
                seq->set_offset(r);
            break;
        }
        case token_color_op: {
            int32_t op;
            lexer.read_color_op(&op);
            seq->set_color_op(op);
            break;
        }
        default: {
            int32_t op;
            lexer.read_alpha_op(&op);
            seq->set_alpha_op(op);
            break;
        }
    }
}

void ParticleEmitter::parse_event(ParticleScriptLexer& lexer, ParticleEventSequence* seq) {
    FloatRange time;
    uint8_t fade = 0;
    lexer.read_time(&time, &fade, 0, seq->get_lifetime().max);
    const ParticleToken& key = lexer.current();
    if (key.kind < token_number_event || key.kind > token_color_event)
        lexer.fail("Expecting particle property after time specifier!");
    ParticleEvent* e = create_particle_event(key.text);
    if (!e) lexer.fail("Unknown event type, or there was an error creating this event.");
    try {
        if (fade && !e->can_fade()) lexer.fail("Fading is not supported on this event.");
        e->parse(&lexer);
        e->sequence = seq;
        e->time_range = time;
        e->fade = fade;
        if (!seq->add_event(e)) lexer.fail("Too many events in one particle sequence block.");
    } catch (const ParseError&) {
        delete e;
        throw;
    } catch (...) {
        delete e;
        throw ParseError{"Unhandled exception creating event!"};
    }
}
