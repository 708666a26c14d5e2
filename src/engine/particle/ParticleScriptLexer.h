// The particle script lexer: tokens classified by their first character and
// then by the keywords they contain, and the readers of the script's values
// (numbers, RANDOM ranges, XYZ vectors, RGBA colours, time specifiers and the
// colour and alpha operations). Errors are raised as ParseError.
#pragma once
#include <cstdint>

#include "core/memory/DynArray.h"
#include "core/values/Color.h"
#include "core/values/String.h"
#include "engine/math/Math3D.h"
#include "engine/particle/TextScanner.h"

struct FloatRange {
    float min = 0, max = 0;
};
struct VectorRange {
    Vector3 min{0, 0, 0}, max{0, 0, 0};
};
struct ColorRange {
    Color min, max;
};

// Colour and alpha operations; or-ed into one stage mode when drawing.
enum : int32_t { COLOR_MODULATE = 0, COLOR_VERTEX = 1, COLOR_TEXTURE = 2 };
enum : int32_t { ALPHA_MODULATE = 0, ALPHA_VERTEX = 16, ALPHA_TEXTURE = 32 };

// A parse error: only the message text.
struct ParseError {
    const char* message;
};

enum TokenKind : int32_t {
    token_number = 1,
    token_equals = 2,
    token_comma = 3,
    token_open_paren = 4,
    token_close_paren = 5,
    token_open_brace = 6,
    token_close_brace = 7,
    token_quoted = 8,
    token_particle_system = 9,
    token_event_sequence = 10,
    token_random = 11,
    token_xyz = 12,
    token_rgba = 13,
    token_texture = 14,
    token_fade = 15,
    token_so = 16,
    token_at = 17,
    token_initial = 18,
    token_final = 19,
    token_color_op_value = 20,
    token_alpha_op_value = 21,
    token_system_property = 22,
    token_number_property = 23,
    token_vector_property = 24,
    token_color_op = 25,
    token_alpha_op = 26,
    token_number_event = 27,
    token_vector_event = 28,
    token_color_event = 29,
    token_unknown = 30,
};

struct ParticleToken {
    String text;
    int32_t kind;
};

// The kind of a word, upper-casing it in place when it is not a number,
// punctuation or a quoted text.
int32_t classify_particle_token(char* text);

// A float truncated towards zero, its low eight bits; 0 for values no
// integer holds (NaN, infinities).
uint8_t float_to_byte(float v);

class ParticleScriptLexer : public TextScanner {
  public:
    ParticleScriptLexer();
    ~ParticleScriptLexer() override = default;

    void add_token(const char* text) override;

    int count() const { return tokens.size(); }
    int position() const { return read_position; }
    void go_first() { read_position = tokens.size() > 0 ? 1 : 0; }
    const ParticleToken& current() const;
    const ParticleToken& token(int n) const;
    const ParticleToken& next();

    void read_number(FloatRange* out);
    void read_vector(VectorRange* out);
    void read_color(ColorRange* out);
    void read_time(FloatRange* out, uint8_t* fade, float initial, float final);
    void read_color_op(int32_t* out);
    void read_alpha_op(int32_t* out);

    // Raises an error whose text is made of up to three parts.
    [[noreturn]] void fail(const char* a, const char* b = nullptr, const char* c = nullptr);

  private:
    DynArray tokens;
    int read_position = 0;
    String message;
};
