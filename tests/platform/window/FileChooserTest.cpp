#include "platform/window/FileChooser.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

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

}  // namespace
