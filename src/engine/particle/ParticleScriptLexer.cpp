#include "engine/particle/ParticleScriptLexer.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

namespace {

bool contains(const char* text, const char* word) {
    return std::strstr(text, word) != nullptr;
}

bool contains_any(const char* text, std::initializer_list<const char*> words) {
    for (const char* w : words)
        if (contains(text, w)) return true;
    return false;
}

const ParticleToken empty_token{};

}  // namespace

int32_t classify_particle_token(char* text) {
    switch (text[0]) {
        case '=':
            return token_equals;
        case ',':
            return token_comma;
        case '(':
            return token_open_paren;
        case ')':
            return token_close_paren;
        case '{':
            return token_open_brace;
        case '}':
            return token_close_brace;
        case '"':
            return token_quoted;
        case '-':
            return token_number;
        default:
            break;
    }
    if (text[0] >= '0' && text[0] <= '9') return token_number;
    for (char* p = text; *p; ++p) *p = char(std::toupper(static_cast<unsigned char>(*p)));
    const size_t n = std::strlen(text);
    if (contains(text, "PARTICLESYSTEM")) return token_particle_system;
    if (contains(text, "EVENTSEQUENCE")) return token_event_sequence;
    if (contains(text, "RANDOM")) return token_random;
    if (contains(text, "XYZ")) return token_xyz;
    if (contains(text, "RGBA")) return token_rgba;
    if (contains(text, "TEXTURE") && n == 7) return token_texture;
    if (contains(text, "FADE")) return token_fade;
    if (contains(text, "INITIAL")) return token_initial;
    if (contains(text, "FINAL")) return token_final;
    if (std::strcmp(text, "SO") == 0) return token_so;
    if (std::strcmp(text, "AT") == 0) return token_at;
    if (contains(text, "COLOR_")) return token_color_op_value;
    if (contains(text, "ALPHA_")) return token_alpha_op_value;
    if (contains(text, "POSITION")) return token_system_property;
    if (contains_any(text, {"LIFETIME", "EMITRATE", "NUMPARTICLES"})) return token_number_property;
    if (contains_any(text, {"SPAWNDIR", "EMITRADIUS", "GRAVITY", "OFFSET"})) return token_vector_property;
    if (contains(text, "COLOROP")) return token_color_op;
    if (contains(text, "ALPHAOP")) return token_alpha_op;
    if (contains_any(text, {"EVENTTIMER", "SIZE", "COLORRED", "COLORGREEN", "COLORBLUE", "COLORALPHA",
                            "VELOCITYX", "VELOCITYY", "VELOCITYZ"}))
        return token_number_event;
    if (contains(text, "VELOCITY") && n == 8) return token_vector_event;
    if (contains(text, "COLOR") && n == 5) return token_color_event;
    return token_unknown;
}

uint8_t float_to_byte(float v) {
    // Out-of-range float to integer conversions are undefined: wrap through
    // fmod, which keeps the low eight bits of every integer value.
    if (!std::isfinite(v)) return 0;
    double t = std::fmod(std::trunc(double(v)), 256.0);
    if (t < 0) t += 256.0;
    return uint8_t(int(t));
}

ParticleScriptLexer::ParticleScriptLexer() : tokens(sizeof(ParticleToken), 30) {}

void ParticleScriptLexer::add_token(const char* text) {
    if (!text || !text[0] || std::isspace(static_cast<unsigned char>(text[0]))) return;
    ParticleToken t;
    t.text = text;
    t.kind = classify_particle_token(t.text);
    // Long scripts would copy the list once every 30 tokens.
    if (tokens.size() >= tokens.get_capacity()) tokens.resize_buffer(tokens.get_capacity() * 2 + 30);
    tokens.add(&t);
}

const ParticleToken& ParticleScriptLexer::token(int n) const {
    const void* p = tokens.get(n);
    return p ? *static_cast<const ParticleToken*>(p) : empty_token;
}

const ParticleToken& ParticleScriptLexer::current() const {
    return token(read_position);
}

const ParticleToken& ParticleScriptLexer::next() {
    if (read_position >= tokens.size()) fail("Unexpected end-of-file.");
    ++read_position;
    return current();
}

void ParticleScriptLexer::fail(const char* a, const char* b, const char* c) {
    message = a;
    if (b) message.append(b);
    if (c) message.append(c);
    throw ParseError{message};
}

void ParticleScriptLexer::read_number(FloatRange* out) {
    const ParticleToken& t = current();
    if (t.kind == token_number) {
        out->min = out->max = float(std::atof(t.text));
        next();
        return;
    }
    if (t.kind != token_random) fail("Expecting either Random(...) or a number value.");
    if (next().kind != token_open_paren) fail("Expecting opening paren after Random keyword.");
    if (next().kind != token_number) fail("Expecting first number within Random(...).");
    float a = float(std::atof(current().text));
    if (next().kind != token_comma) fail("Expecting comma within Random(...).");
    if (next().kind != token_number) fail("Expecting second number within Random(...).");
    float b = float(std::atof(current().text));
    if (next().kind != token_close_paren) fail("Missing close paren on Random(...).");
    next();
    out->min = a;
    out->max = b;
}

void ParticleScriptLexer::read_vector(VectorRange* out) {
    if (current().kind != token_xyz) fail("Expecting XYZ(...)!");
    if (next().kind != token_open_paren) fail("Expecting ( after XYZ!");
    next();
    FloatRange x, y, z;
    read_number(&x);
    if (current().kind != token_comma) fail("Vector components must be seperated by a comma.");
    next();
    read_number(&y);
    if (current().kind != token_comma) fail("Vector components must be seperated by a comma.");
    next();
    read_number(&z);
    if (current().kind != token_close_paren) fail("Expecting ) to close vector.");
    next();
    out->min = Vector3{x.min, y.min, z.min};
    out->max = Vector3{x.max, y.max, z.max};
}

void ParticleScriptLexer::read_color(ColorRange* out) {
    if (current().kind != token_rgba) fail("Expecting RGBA(...)!");
    if (next().kind != token_open_paren) fail("Expecting ( after RGBA!");
    next();
    FloatRange c[4];
    for (int i = 0; i < 4; ++i) {
        read_number(&c[i]);
        if (i < 3) {
            if (current().kind != token_comma) fail("Color components must be seperated by a comma.");
            next();
        }
    }
    if (current().kind != token_close_paren) fail("Expecting ) to close vector.");
    next();
    out->min.set(float_to_byte(c[0].min), float_to_byte(c[1].min), float_to_byte(c[2].min),
                 float_to_byte(c[3].min));
    out->max.set(float_to_byte(c[0].max), float_to_byte(c[1].max), float_to_byte(c[2].max),
                 float_to_byte(c[3].max));
}

void ParticleScriptLexer::read_time(FloatRange* out, uint8_t* fade, float initial, float final) {
    *fade = 0;
    if (current().kind == token_fade) {
        if (next().kind != token_so) fail("Expecting \"so\" after \"fade\".");
        *fade = 1;
        next();
    }
    switch (current().kind) {
        case token_at:
            next();
            read_number(out);
            return;
        case token_initial:
            if (*fade) fail("Cannot use \"fade so\" modifier on \"initial\" times.");
            out->min = out->max = initial;
            next();
            return;
        case token_final:
            out->min = out->max = final;
            next();
            return;
        default:
            fail("Expected time specifier: \"[fade so] at\", \"initial\", or \"[fade so] final\"");
    }
}

void ParticleScriptLexer::read_color_op(int32_t* out) {
    const ParticleToken& t = current();
    if (t.kind != token_color_op_value)
        fail("Expecting color op mode (COLOR_MODULATE, COLOR_VERTEX or COLOR_TEXTURE).");
    if (contains(t.text, "COLOR_MODULATE"))
        *out = COLOR_MODULATE;
    else if (contains(t.text, "COLOR_VERTEX"))
        *out = COLOR_VERTEX;
    else if (contains(t.text, "COLOR_TEXTURE"))
        *out = COLOR_TEXTURE;
    else
        fail("Invalid color op mode!");
    next();
}

void ParticleScriptLexer::read_alpha_op(int32_t* out) {
    const ParticleToken& t = current();
    if (t.kind != token_alpha_op_value)
        fail("Expecting alpha op mode (ALPHA_MODULATE, ALPHA_VERTEX or ALPHA_TEXTURE).");
    if (contains(t.text, "ALPHA_MODULATE"))
        *out = ALPHA_MODULATE;
    else if (contains(t.text, "ALPHA_VERTEX"))
        *out = ALPHA_VERTEX;
    else if (contains(t.text, "ALPHA_TEXTURE"))
        *out = ALPHA_TEXTURE;
    else
        fail("Invalid alpha op mode!");
    next();
}
