// The sound built-ins on the null audio device: a streamed sound from an
// archive of the data folders plays until stopped and holds a WAIT while
// it plays; an archive named outside the data folders plays nothing and
// leaves the playing sound alone.
#include <gtest/gtest.h>

#include <string>

#include "builtins/BuiltinIndex.h"
#include "builtins/GameScriptHooks.h"
#include "script/ScriptCalls.h"
#include "script/ScriptSimple.h"
#include "script/ScriptStatementCompile.h"
#include "shell/sound/SoundFixture.h"

namespace {

class SoundBuiltins : public sound_test::SoundFixture {
  protected:
    void SetUp() override {
        SoundFixture::SetUp();
        load({}, {});
        sound_man.init();
        builtin_index::register_standard();
        set_script_hooks(&game_script_hooks);
        put("RESOURCE/STORY.RES", writers::make_reslx({{"VOICE", sound_test::wav(5000)}}));
    }
    void TearDown() override {
        set_script_hooks(nullptr);
        SoundFixture::TearDown();
    }
    // Runs the statements once; the value of "r" when the script sets it.
    int32_t run(const std::string& body) {
        script = std::make_unique<ScriptStatementCompile>();
        EXPECT_TRUE(script->compile(("\"t\" {\nINT r r = -1\n" + body + "\n}").c_str()))
            << script->get_result_message();
        last = script->run(4, nullptr);
        return script->find_variable("r")->get_value().integer;
    }
    bool playing() { return run("r = FUNC(\"is_sound_playing\")") == 1; }

    std::unique_ptr<ScriptStatementCompile> script;
    int32_t last = 0;
};

TEST_F(SoundBuiltins, AStreamFromAnArchiveOfTheDataFolders) {
    run("FUNC(\"play_sound\", \"resource\\STORY.RES\", \"VOICE\", 1)");
    EXPECT_TRUE(playing());
    run("FUNC(\"stop_sound\")");
    EXPECT_FALSE(playing());

    // A WAIT holds while the sound plays.
    script = std::make_unique<ScriptStatementCompile>();
    ASSERT_TRUE(
        script->compile("\"w\" { WAIT { FUNC(\"play_sound\", \"RESOURCE\\STORY.RES\", \"VOICE\", 1) } }"));
    EXPECT_EQ(script->run(4, nullptr), 0);
    EXPECT_EQ(script->run(4, nullptr), 0);
    sound_man.stop_stream();
    EXPECT_EQ(script->run(4, nullptr), 1);
}

TEST_F(SoundBuiltins, AnArchiveOutsideTheDataFoldersPlaysNothing) {
    const std::string absolute = (root / "RESOURCE" / "STORY.RES").string();
    for (const std::string& archive :
         {absolute, std::string("..\\RESOURCE\\STORY.RES"), std::string("RESOURCE\\..\\..\\STORY.RES"),
          std::string("C:STORY.RES")}) {
        run("FUNC(\"stop_sound\")");
        run("FUNC(\"play_sound\", \"" + archive + "\", \"VOICE\", 1)");
        EXPECT_FALSE(playing()) << archive;
        // One that plays keeps playing.
        run("FUNC(\"play_sound\", \"RESOURCE\\STORY.RES\", \"VOICE\", 1)");
        run("FUNC(\"play_sound\", \"" + archive + "\", \"VOICE\", 1)");
        EXPECT_TRUE(playing()) << archive;
    }
}

}  // namespace
