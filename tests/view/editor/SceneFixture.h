// The scene editor's tests: the place view fixture's shown place of 50 x 50
// cells with its item tables and sets, the scripted host answering for
// `place_edit_menu`, and a scripted file chooser that picks a file of the
// scratch folder (or cancels) and keeps the dialogs it was shown.
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <climits>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "interior/placeview/PlaceViewFixture.h"
#include "view/editor/CityEditMenu.h"
#include "view/editor/ScriptedHost.h"

namespace scene_test {

struct ShownDialog {
    std::string title, folder, label, pattern, extension;
    uint32_t flags;
};

// The chooser's next answer: a path below the current folder ("" cancels),
// and the dialogs it was shown.
inline std::string chooser_answer;
inline bool answer_is_absolute = false;
inline std::vector<ShownDialog> shown_dialogs;

inline int scripted_chooser(const EditorFileDialog& d, std::string& chosen) {
    shown_dialogs.push_back(
        {d.title, d.folder, d.filter_label, d.filter_pattern, d.default_extension, d.flags});
    if (chooser_answer.empty()) return 0;
    if (answer_is_absolute) {
        chosen = chooser_answer;
        return 1;
    }
    char here[PATH_MAX];
    chosen = std::string(getcwd(here, sizeof here) ? here : "") + "/" + chooser_answer;
    return 1;
}

// The whole file as bytes; empty when missing.
inline std::string read_file(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

inline bool file_exists(const std::string& path) {
    return ::access(path.c_str(), F_OK) == 0;
}

class SceneTest : public placeview_test::PlaceViewTest {
  protected:
    void SetUp() override {
        PlaceViewTest::SetUp();
        place_edit_menu.set_host(&host);
        EditorFileDialog::set_chooser(scripted_chooser);
        chooser_answer.clear();
        answer_is_absolute = false;
        shown_dialogs.clear();
    }
    void TearDown() override {
        EditorFileDialog::set_chooser(nullptr);
        place_edit_menu.set_host(nullptr);
        PlaceViewTest::TearDown();
    }
    // The chooser picks that file (a path below the scratch folder) next.
    static void choose(const std::string& path) { chooser_answer = path; }
    static void cancel_dialogs() { chooser_answer.clear(); }

    editor_test::ScriptedHost host;
};

}  // namespace scene_test
