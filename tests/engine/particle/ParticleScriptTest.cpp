#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/values/Misc.h"
#include "engine/particle/ParticleEmitter.h"
#include "engine/particle/ParticleScriptLexer.h"
#include "engine/particle/TextScanner.h"

namespace {

class RecordingScanner : public TextScanner {
  public:
    void add_token(const char* text) override { words.push_back(text); }
    std::vector<std::string> words;
};

std::string scan_words(const std::string& text) {
    RecordingScanner s;
    s.scan(text.c_str());
    std::string out;
    for (const std::string& w : s.words) out += (w == "\n" ? std::string("<lf>") : w) + "|";
    return out;
}

std::string in_sequence(const std::string& body) {
    return "ParticleSystem \"s\" 1.00 { EventSequence \"a\" { " + body + " } }";
}

std::string compile_message(const std::string& script) {
    ParticleEmitter e;
    e.compile(script.c_str());
    std::string m = e.get_message();
    e.deinit(0);
    return m;
}

}  // namespace

TEST(TextScannerTest, WordsQuotesCommentsAndLineFeeds) {
    struct Case {
        const char* text;
        const char* words;
    } cases[] = {
        {"a b", "a|b|"},
        {"a\nb", "a|<lf>|b|"},
        {"xyz(1,2)", "xyz|(|1|,|2|)||"},
        {" (1,2", "(1|,|2|"},
        {"\"a b\nc\" d", "\"a b\nc\"|d|"},
        {"word// comment\nnext", "<lf>|next|"},
        {"word //comment\nnext", "word|<lf>|next|"},
        {"word// to the end", "word|"},
        {"// to the end", "/|"},
        {"\"open", "\"open|"},
        {"a:b", "a|:|b|"},
        {"Size=1", "Size=1|"},
        {"}", "}|"},
        {"", "|"},
    };
    for (const Case& c : cases) EXPECT_EQ(scan_words(c.text), c.words) << c.text;
}

TEST(TextScannerTest, AWordKeepsItsFirst400Characters) {
    RecordingScanner s;
    std::string long_word(450, 'q');
    s.scan((long_word + " x").c_str());
    ASSERT_EQ(s.words.size(), 2u);
    EXPECT_EQ(s.words[0], std::string(400, 'q'));
}

TEST(ParticleScriptLexerTest, KindsByFirstCharacterThenByKeyword) {
    struct Case {
        const char* word;
        int32_t kind;
        const char* stored;
    } cases[] = {
        {"12", token_number, "12"},
        {"-x", token_number, "-x"},
        {"=foo", token_equals, "=foo"},
        {"\"q\"", token_quoted, "\"q\""},
        {"(1", token_open_paren, "(1"},
        {"particlesystem", token_particle_system, "PARTICLESYSTEM"},
        {"Texture", token_texture, "TEXTURE"},
        {"Textures", token_unknown, "TEXTURES"},
        {"so", token_so, "SO"},
        {"also", token_unknown, "ALSO"},
        {"Resize", token_number_event, "RESIZE"},
        {"Spawndirection", token_vector_property, "SPAWNDIRECTION"},
        {"Color", token_color_event, "COLOR"},
        {"Velocity", token_vector_event, "VELOCITY"},
        {"ColorOp", token_color_op, "COLOROP"},
        {"color_vertex", token_color_op_value, "COLOR_VERTEX"},
        {"EventTimer", token_number_event, "EVENTTIMER"},
        {"Fadeaway", token_fade, "FADEAWAY"},
        {"Position", token_system_property, "POSITION"},
        {".5", token_unknown, ".5"},
    };
    for (const Case& c : cases) {
        char text[64];
        std::snprintf(text, sizeof text, "%s", c.word);
        EXPECT_EQ(classify_particle_token(text), c.kind) << c.word;
        EXPECT_STREQ(text, c.stored);
    }
}

TEST(ParticleScriptLexerTest, ValueReaders) {
    ParticleScriptLexer lx;
    lx.scan("RANDOM(5, 2) XYZ(1, random(2,3), -4) RGBA(300, 255, 0, -1) 7");
    lx.go_first();
    FloatRange f;
    lx.read_number(&f);
    EXPECT_EQ(f.min, 5);
    EXPECT_EQ(f.max, 2);
    VectorRange v;
    lx.read_vector(&v);
    EXPECT_EQ(v.min.x, 1);
    EXPECT_EQ(v.min.y, 2);
    EXPECT_EQ(v.max.y, 3);
    EXPECT_EQ(v.max.z, -4);
    ColorRange c;
    lx.read_color(&c);
    EXPECT_EQ(c.min.red, 44);
    EXPECT_EQ(c.min.green, 255);
    EXPECT_EQ(c.min.alpha, 255);
    EXPECT_STREQ(lx.current().text, "7");
    // The last token cannot be read past.
    try {
        lx.read_number(&f);
        FAIL();
    } catch (const ParseError& e) {
        EXPECT_STREQ(e.message, "Unexpected end-of-file.");
    }
}

TEST(ParticleScriptLexerTest, BytesOfAnyFloat) {
    EXPECT_EQ(float_to_byte(300.9f), 44);
    EXPECT_EQ(float_to_byte(-1.5f), 255);
    EXPECT_EQ(float_to_byte(1e20f), 0);
    EXPECT_EQ(float_to_byte(__builtin_nanf("")), 0);
}

TEST(ParticleCompileTest, EveryMessage) {
    struct Case {
        std::string script;
        const char* message;
    } cases[] = {
        {"ParticleSystem \"s\" 1.00 { }", "0 error(s), you're good to go!"},
        {"ParticleSystem", "This script is too small to be valid."},
        {"Foo \"x\" 1.00 { }", "First word must be ParticleSystem."},
        {"ParticleSystem x 1.00 { }", "Must name particle system."},
        {"ParticleSystem \"x\" { }", "Must have version number."},
        {"ParticleSystem \"x\" 1.0 { }",
         "Version number mismatched.  The program currently supports version 1.00."},
        {"ParticleSystem \"x\" 1.00 Position", "Missing opening brace for ParticleSystem block."},
        {"ParticleSystem \"x\" 1.00 { what }", "Unexpected \"WHAT\" in Particle System Block!"},
        {"ParticleSystem \"x\" 1.00 { EventSequence \"a\" { } Position = XYZ(0,0,0) }",
         "Cannot specify any particle system properties after specifying sequences."},
        {"ParticleSystem \"x\" 1.00 { Position XYZ(0,0,0) }", "Expected equals sign!"},
        {"ParticleSystem \"x\" 1.00 { EventSequence a { } }", "Must name particle sequence block!"},
        {"ParticleSystem \"x\" 1.00 { EventSequence \"a\" Lifetime }",
         "Expected opening brace for particle sequence block!"},
        {"ParticleSystem \"x\" 1.00 { EventSequence \"a\" { }", "Unexpected end-of-file."},
        {"ParticleSystem \"x\" 1.00 { EventSequence \"a\" { lifetime = 1", "Unexpected end-of-file."},
        {in_sequence("initial size = 1 lifetime = 2"),
         "Cannot specify any sequence properties after specifying events."},
        {in_sequence("lifetime 2"), "Expected equals sign!"},
        {in_sequence("texture = smoke"), "Expected filename after texture sequence property."},
        {in_sequence("initial lifetime = 2"), "Expecting particle property after time specifier!"},
        {in_sequence("fade so at 1 eventtimer = 1"), "Fading is not supported on this event."},
        {in_sequence("foo"), "Unexpected \"FOO\" in Sequence Block!"},
        {in_sequence("initial Size=1"), "Expecting = after Size."},
        {in_sequence("initial size 1"), "Expecting = after Size."},
        {in_sequence("initial color 1"), "Expecting = after Color."},
        {in_sequence("initial colorred 1"), "Expecting = after ColorRed."},
        {in_sequence("initial colorgreen 1"), "Expecting = after ColorGreen."},
        {in_sequence("initial colorblue 1"), "Expecting = after ColorBlue."},
        {in_sequence("initial coloralpha 1"), "Expecting = after ColorAlpha."},
        {in_sequence("initial velocity 1"), "Expecting = after Velocity."},
        {in_sequence("initial velocityx 1"), "Expecting = after VelocityX."},
        {in_sequence("initial velocityy 1"), "Expecting = after VelocityY."},
        {in_sequence("initial velocityz 1"), "Expecting = after VelocityZ."},
        {in_sequence("initial eventtimer 1"), "Expecting = after EventTimer."},
        {in_sequence("lifetime = random 1"), "Expecting opening paren after Random keyword."},
        {in_sequence("lifetime = random ( , 2 )"), "Expecting first number within Random(...)."},
        {in_sequence("lifetime = random ( 1 2 )"), "Expecting comma within Random(...)."},
        {in_sequence("lifetime = random ( 1 , )"), "Expecting second number within Random(...)."},
        {in_sequence("lifetime = random ( 1 , 2"), "Missing close paren on Random(...)."},
        {in_sequence("lifetime = xyz"), "Expecting either Random(...) or a number value."},
        {in_sequence("lifetime = .5"), "Expecting either Random(...) or a number value."},
        {in_sequence("gravity = 1"), "Expecting XYZ(...)!"},
        {in_sequence("gravity = xyz 1"), "Expecting ( after XYZ!"},
        {in_sequence("gravity = xyz(1 2 3)"), "Vector components must be seperated by a comma."},
        {in_sequence("gravity = xyz(1,2,3"), "Expecting ) to close vector."},
        {in_sequence("gravity = XYZ (1, 0, 0)"), "Expecting either Random(...) or a number value."},
        {in_sequence("initial color = 1"), "Expecting RGBA(...)!"},
        {in_sequence("initial color = rgba 1"), "Expecting ( after RGBA!"},
        {in_sequence("initial color = rgba(1,2 3,4)"), "Color components must be seperated by a comma."},
        {in_sequence("initial color = rgba(1,2,3,4"), "Expecting ) to close vector."},
        {in_sequence("fade at 1 size = 1"), "Expecting \"so\" after \"fade\"."},
        {in_sequence("fade so initial size = 1"), "Cannot use \"fade so\" modifier on \"initial\" times."},
        {in_sequence("fade so size = 1"),
         "Expected time specifier: \"[fade so] at\", \"initial\", or \"[fade so] final\""},
        {in_sequence("colorop = 1"),
         "Expecting color op mode (COLOR_MODULATE, COLOR_VERTEX or COLOR_TEXTURE)."},
        {in_sequence("colorop = color_foo"), "Invalid color op mode!"},
        {in_sequence("alphaop = 1"),
         "Expecting alpha op mode (ALPHA_MODULATE, ALPHA_VERTEX or ALPHA_TEXTURE)."},
        {in_sequence("alphaop = alpha_foo"), "Invalid alpha op mode!"},
    };
    for (const Case& c : cases) EXPECT_EQ(compile_message(c.script), c.message) << c.script;
}

TEST(ParticleCompileTest, AcceptedForms) {
    struct Case {
        const char* script;
        int sequences;
    } cases[] = {
        {"particlesystem \"s\" 1.00 { }", 0},
        {"ParticleSystem \"s\" 11.005 { } anything after", 0},
        {"ParticleSystem \"s\" 1.00 { EventSequence \"a\" { } EventSequence \"b\" { } }", 2},
        // A word written directly before "//" goes with the comment.
        {"ParticleSystem \"s\" 1.00 { EventSequence \"a\" { lifetime = 1 bogus// note\n } }", 1},
    };
    for (const Case& c : cases) {
        ParticleEmitter e;
        EXPECT_TRUE(e.compile(c.script)) << c.script << ": " << e.get_message();
        EXPECT_EQ(e.get_sequence_count(), c.sequences) << c.script;
        e.deinit(0);
    }
}

TEST(ParticleCompileTest, PropertiesAndEventsAsStored) {
    misc.set_seed(1234);
    ParticleEmitter e;
    ASSERT_TRUE(
        e.compile("ParticleSystem \"Smoke\" 1.00 {\n"
                  " Position = XYZ(1, 2, 3)\n"
                  " EventSequence \"puff\" {\n"
                  "  Texture = \"smoke.bmp\"\n"
                  "  Lifetime = Random(2, 4)\n"
                  "  NumParticles = Random(10, 20.7)\n"
                  "  Offset = XYZ(random(1, 5), 0, 0)\n"
                  "  ColorOp = COLOR_VERTEX\n"
                  "  AlphaOp = ALPHA_TEXTURE\n"
                  "  initial ColorAlpha = 10\n"
                  "  final Size = 3\n"
                  "  at 1 Color = RGBA(300, 0, 0, 255)\n"
                  " }\n"
                  " EventSequence \"none\" { final size = 1 }\n"
                  "}"))
        << e.get_message();
    EXPECT_STREQ(e.get_name(), "Smoke");
    EXPECT_EQ(e.get_position().x, 1);
    EXPECT_EQ(e.get_position().z, 3);
    ASSERT_EQ(e.get_sequence_count(), 2);
    ParticleEventSequence* s = e.get_sequence(1);
    EXPECT_STREQ(s->get_name(), "puff");
    EXPECT_STREQ(s->get_texture(), "smoke.bmp");
    EXPECT_EQ(s->get_most_particles(), 20);
    EXPECT_EQ(s->get_offset().x, 1);
    EXPECT_EQ(s->get_color_op(), COLOR_VERTEX);
    EXPECT_EQ(s->get_alpha_op(), ALPHA_TEXTURE);
    ASSERT_EQ(s->get_event_count(), 3);
    EXPECT_EQ(s->get_event(1)->kind, ParticleEvent::color_alpha);
    EXPECT_EQ(s->get_event(1)->time, 0);
    EXPECT_EQ(s->get_event(2)->kind, ParticleEvent::color);
    EXPECT_EQ(static_cast<ParticleEventColor*>(s->get_event(2))->value.min.red, 44);
    EXPECT_EQ(s->get_event(3)->kind, ParticleEvent::size);
    EXPECT_EQ(s->get_event(3)->time, 4);                  // FINAL: the max of the lifetime
    EXPECT_EQ(e.get_sequence(2)->get_event(1)->time, 0);  // no lifetime given
    e.deinit(0);
}

TEST(ParticleCompileTest, AFailedCompileKeepsNothingAndTheFirstError) {
    ParticleEmitter e;
    e.init();
    ASSERT_TRUE(e.compile("ParticleSystem \"s\" 1.00 { Position = XYZ(5, 5, 5) EventSequence \"a\" { } }"));
    ASSERT_EQ(e.get_sequence_count(), 1);
    EXPECT_FALSE(
        e.compile("ParticleSystem \"s\" 1.00 { Position = XYZ(9, 9, 9) EventSequence \"a\" { } EventSequence "
                  "\"b\" { foo bar } }"));
    EXPECT_EQ(e.get_sequence_count(), 0);
    EXPECT_STREQ(e.get_message(), "Unexpected \"FOO\" in Sequence Block!");
    EXPECT_EQ(e.get_position().x, 5);
    EXPECT_EQ(e.get_position_range().max.x, 5);
    e.update(0.1f, nullptr);  // stays valid
    e.deinit(0);
}

TEST(ParticleCompileTest, LimitsOfNumParticlesAndEvents) {
    ParticleEmitter e;
    ASSERT_TRUE(e.compile(in_sequence("NumParticles = 1e12").c_str()));
    EXPECT_EQ(e.get_sequence(1)->get_most_particles(), ParticleEventSequence::max_particles);
    std::string many;
    for (int i = 0; i <= ParticleEventSequence::max_events; ++i) many += "at 1 size = 1\n";
    EXPECT_FALSE(e.compile(in_sequence(many).c_str()));
    EXPECT_STREQ(e.get_message(), "Too many events in one particle sequence block.");
    e.deinit(0);
}
