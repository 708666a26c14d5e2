#include "platform/window/FileChooser.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/window/Window.h"

namespace {

namespace fs = std::filesystem;

const plat::FileFilter filters[] = {{"SMO (*.SMO)", "*.SMO"}, {"Building Mesh (*.BDM)", "*.BDM"}};

void press(SDL_Keycode key) {
    SDL_Event e = {};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = key;
    SDL_PushEvent(&e);
}

class FileChooserTest : public ::testing::Test {
  protected:
    void SetUp() override {
        folder = fs::temp_directory_path() / ("zm_file_chooser_" + std::to_string(::getpid()));
        fs::create_directories(folder / "SUB");
        for (const char* name : {"B.SMO", "a.smo", "Y.BDM", "NOTES.TXT"}) std::ofstream(folder / name) << "x";
        request.title = "Pick a model";
        request.folder = folder.string();
        request.filters = filters;
        request.filter_count = 2;
    }
    void TearDown() override { fs::remove_all(folder); }

    fs::path folder;
    plat::OpenFileRequest request;
    std::string chosen;
};

TEST_F(FileChooserTest, WithoutADisplayItSaysItsTitleAndCancels) {
    setenv("ZM_MSGBOX", "stderr", 1);
    testing::internal::CaptureStderr();
    EXPECT_EQ(plat::choose_open_file(nullptr, request, chosen), 0);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("Pick a model"), std::string::npos) << said;
    EXPECT_EQ(chosen, "");
}

// The window itself, driven by keys: the files of the first filter sorted
// without case (the proposed name selected), the second filter's files, a
// cancel.
TEST_F(FileChooserTest, FiltersAndTheProposedName) {
    ASSERT_TRUE(plat::init_video());
    struct Case {
        const char* name;
        std::vector<SDL_Keycode> keys;
        int result;
        const char* file;
    } cases[] = {
        {"", {SDLK_RETURN}, 1, "a.smo"},
        {"B", {SDLK_RETURN}, 1, "B.SMO"},
        {"", {SDLK_DOWN, SDLK_RETURN}, 1, "Y.BDM"},
        {"", {SDLK_TAB, SDLK_DOWN, SDLK_RETURN}, 1, "B.SMO"},
        {"", {SDLK_ESCAPE}, 0, ""},
    };
    for (const Case& c : cases) {
        request.name = c.name;
        for (SDL_Keycode k : c.keys) press(k);
        EXPECT_EQ(plat::run_open_file_chooser(nullptr, request, chosen), c.result) << c.name;
        EXPECT_EQ(chosen, c.result ? (folder / c.file).string() : std::string()) << c.name;
    }
}

// Answers the save form from scripts: names typed (an empty queue
// cancels) and Yes/No answers, the questions kept.
struct ScriptedSaveInput : plat::SaveFormInput {
    std::vector<std::string> names;
    std::vector<bool> answers;
    std::vector<std::string> questions, folders;
    size_t next_name = 0, next_answer = 0;
    int type_name(const plat::SaveFileRequest& r, std::string& folder, std::string& name) override {
        folders.push_back(r.folder);
        if (next_name >= names.size()) return 0;
        folder = r.folder;
        name = names[next_name++];
        return 1;
    }
    bool confirm(const char*, const char* question) override {
        questions.push_back(question);
        return next_answer < answers.size() && answers[next_answer++];
    }
};

TEST_F(FileChooserTest, TheSaveFormAddsTheExtensionAndAsksBeforeCreatingOrReplacing) {
    setenv("ZM_MSGBOX", "stderr", 1);
    std::ofstream(folder / "OLD.MAP") << "x";
    struct Case {
        const char* what;
        std::vector<std::string> names;
        std::vector<bool> answers;
        bool overwrite_prompt;
        int result;
        const char* file;
        std::vector<std::string> questions;
    } cases[] = {
        {"a new name",
         {"NEW"},
         {true},
         true,
         1,
         "NEW.MAP",
         {"NEW.MAP does not exist.\nDo you want to create it?"}},
        {"its own extension kept",
         {"NEW.TXT"},
         {true},
         true,
         1,
         "NEW.TXT",
         {"NEW.TXT does not exist.\nDo you want to create it?"}},
        {"replacing refused, then another name",
         {"OLD", "SUB/NEXT"},
         {false, true},
         true,
         1,
         "SUB/NEXT.MAP",
         {"OLD.MAP already exists.\nDo you want to replace it?",
          "NEXT.MAP does not exist.\nDo you want to create it?"}},
        {"creating refused, then cancelled",
         {"NEW"},
         {false},
         true,
         0,
         "",
         {"NEW.MAP does not exist.\nDo you want to create it?"}},
        {"a missing folder, a folder's name, then cancelled", {"NOPE/X", "SUB.MAP"}, {}, true, 0, "", {}},
        {"cancelled", {}, {}, true, 0, "", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::create_directories(folder / "SUB.MAP");
        plat::SaveFileRequest r;
        r.title = "Save";
        r.folder = folder.string();
        r.default_extension = "MAP";
        r.overwrite_prompt = c.overwrite_prompt;
        ScriptedSaveInput input;
        input.names = c.names;
        input.answers = c.answers;
        EXPECT_EQ(plat::run_save_form(r, input, chosen), c.result);
        EXPECT_EQ(chosen, c.result ? (folder / c.file).string() : std::string());
        EXPECT_EQ(input.questions, c.questions);
    }
    // Without the overwrite prompt an existing file is taken at once.
    ScriptedSaveInput input;
    input.names = {"OLD.MAP"};
    plat::SaveFileRequest r;
    r.folder = folder.string();
    r.overwrite_prompt = false;
    EXPECT_EQ(plat::run_save_form(r, input, chosen), 1);
    EXPECT_TRUE(input.questions.empty()) << "an existing file replaced without a question";
}

// The save form's window: a typed name with the default extension.
TEST_F(FileChooserTest, TheSaveWindowTakesATypedName) {
    ASSERT_TRUE(plat::init_video());
    plat::SaveFileRequest r;
    r.title = "Save a map";
    r.folder = folder.string();
    r.filters = filters;
    r.filter_count = 1;
    r.default_extension = "MAP";
    r.create_prompt = false;
    SDL_Event e = {};
    e.type = SDL_TEXTINPUT;
    std::snprintf(e.text.text, sizeof e.text.text, "%s", "NEWX");
    SDL_PushEvent(&e);
    press(SDLK_BACKSPACE);
    press(SDLK_RETURN);
    EXPECT_EQ(plat::run_save_file_chooser(nullptr, r, chosen), 1);
    EXPECT_EQ(chosen, (folder / "NEW.MAP").string());
}

}  // namespace
