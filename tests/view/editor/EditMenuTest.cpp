// The editor's pop-up menu and hosts: a click opens an item and closes its
// siblings, runs its command (none for a null command) and is taken; a
// press from outside released inside runs nothing but is taken; the hidden
// root; the game's inert host; the file dialog's folder and cursor rules.
#include <gtest/gtest.h>
#include <unistd.h>

#include <climits>
#include <string>

#include "platform/system/CursorCount.h"
#include "shell/input/Mouse.h"
#include "view/editor/CityEditMenu.h"

namespace {

int runs = 0;
EditMenuItem* last_run = nullptr;
void count_run(EditMenuItem* item) {
    ++runs;
    last_run = item;
}

class EditMenuTest : public ::testing::Test {
  protected:
    void SetUp() override {
        runs = 0;
        last_run = nullptr;
        release();
        // root -> a (children a1, a2), b (null command)
        a1 = new EditMenuItem("a1", "", "", 11, "", count_run, nullptr);
        a2 = new EditMenuItem("a2", "", "", 12, "", count_run, nullptr);
        a = new EditMenuItem("a", "", "", 1, "", count_run, a1, a2, nullptr);
        b = new EditMenuItem("b", "", "", 2, "", nullptr, nullptr);
        menu.set_root(new EditMenuItem("root", "", "", 0, "", nullptr, a, b, nullptr));
        menu.draw_menu(7);  // lays the items out
    }
    void TearDown() override {
        menu.set_root(nullptr);
        release();
    }
    static void release() {
        mouse.is_mouse_event = 0;
        mouse.held[0] = mouse.held[1] = 0;
        mouse.left_held = mouse.right_held = 0;
        mouse.tracks[0] = mouse.tracks[1] = ButtonTrack{};
        mouse.x = mouse.y = -1000;
    }
    // The event of a left release at (x, y) whose press was at (px, py).
    static void release_at(int px, int py, int x, int y) {
        mouse.tracks[0].press_x = px, mouse.tracks[0].press_y = py;
        mouse.tracks[0].release_x = x, mouse.tracks[0].release_y = y;
        mouse.x = x, mouse.y = y;
        mouse.is_mouse_event = 1;
        mouse.event_type = int32_t(InputEventType::LeftRelease);
    }
    static void click(const EditMenuItem* item) {
        const int x = item->button.x1 + 10, y = item->button.y1 + 10;
        release_at(x, y, x, y);
    }

    CityEditMenu menu;
    EditMenuItem *a = nullptr, *a1 = nullptr, *a2 = nullptr, *b = nullptr;
};

TEST_F(EditMenuTest, TheHiddenRootOpensItsChildrenInAColumnAtTwenty) {
    const EditMenuItem* root = menu.get_root();
    EXPECT_FALSE(root->button.is_visible());
    EXPECT_TRUE(root->is_opened());
    EXPECT_EQ(root->button.x1, -65);
    EXPECT_EQ(root->button.y1, 30);
    EXPECT_EQ(a->button.x1, 20);
    EXPECT_EQ(a->button.y1, 30);
    EXPECT_EQ(a->button.x2, 20 + 84);
    EXPECT_EQ(a->button.y2, 30 + 26);
    EXPECT_EQ(b->button.y1, 30 + 27);
    EXPECT_EQ(a->get_parent(), root);
    EXPECT_EQ(a->get_child_count(), 2);
}

TEST_F(EditMenuTest, AClickOpensTheItemClosesItsSiblingsAndRunsItsCommandEachTime) {
    click(a);
    EXPECT_EQ(menu.detect_menu(), 1);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(last_run, a);
    EXPECT_TRUE(a->is_opened());
    EXPECT_TRUE(a->button.is_down());
    menu.draw_menu(7);
    EXPECT_EQ(a1->button.x1, 20 + 85) << "the children column at x + 85";
    EXPECT_EQ(a2->button.y1, 30 + 27);

    click(a);
    EXPECT_EQ(menu.detect_menu(), 1);
    EXPECT_EQ(runs, 2) << "again on a second click";
    EXPECT_TRUE(a->is_opened());

    // b has a null command: the click only opens it, and a closes.
    click(b);
    EXPECT_EQ(menu.detect_menu(), 1);
    EXPECT_EQ(runs, 2);
    EXPECT_TRUE(b->is_opened());
    EXPECT_FALSE(a->is_opened());
    EXPECT_FALSE(a->button.is_down());
}

TEST_F(EditMenuTest, AChildOfAnOpenItemTakesItsClick) {
    click(a);
    menu.detect_menu();
    menu.draw_menu(7);
    click(a2);
    EXPECT_EQ(menu.detect_menu(), 1);
    EXPECT_EQ(last_run, a2);
    EXPECT_EQ(last_run->get_selector(), 12);
    // Closed again, its children take nothing.
    click(b);
    menu.detect_menu();
    click(a2);
    EXPECT_EQ(menu.detect_menu(), 0);
}

TEST_F(EditMenuTest, APressFromOutsideReleasedInsideIsTakenWithoutACommand) {
    release_at(400, 400, a->button.x1 + 5, a->button.y1 + 5);
    EXPECT_EQ(menu.detect_menu(), 1);
    EXPECT_EQ(runs, 0);
    EXPECT_FALSE(a->is_opened());
    // Nothing over the menu: not taken.
    release_at(400, 400, 400, 400);
    EXPECT_EQ(menu.detect_menu(), 0);
    // The button held over an item is taken too.
    mouse.is_mouse_event = 0;
    mouse.x = a->button.x1 + 1, mouse.y = a->button.y1 + 1;
    mouse.left_held = 1;
    EXPECT_EQ(menu.detect_menu(), 1);
    EXPECT_EQ(runs, 0);
}

TEST(EditMenuHost, WithoutARootNothingIsDrawnOrTakenAndTheGameHostAnswersNothing) {
    CityEditMenu menu;
    EXPECT_EQ(menu.detect_menu(), 0);
    menu.draw_menu(7);
    EXPECT_EQ(menu.get_root(), nullptr);

    EXPECT_EQ(city_edit_menu.detect(), 0) << "input always passes on to the view";
    EXPECT_EQ(place_edit_menu.detect(), 0);
    char buffer[EditorHost::text_size] = "5.0";
    EXPECT_EQ(city_edit_menu.ask_text(buffer, EditorHost::text_size, "Enter"), nullptr);
    EXPECT_STREQ(buffer, "5.0");
    const char* list[] = {"one", "two", nullptr};
    EXPECT_EQ(city_edit_menu.choose_name("t", list), 0);
    EXPECT_EQ(city_edit_menu.choose_entry("t", list), 0);
    uint32_t colour = 0x11223344u;
    EXPECT_EQ(city_edit_menu.pick_colour(&colour), 0);
    EXPECT_EQ(colour, 0x11223344u);
    city_edit_menu.message("No object selected.");
    city_edit_menu.set_palette("PAL", nullptr, 1.0f);
}

// A chooser that records what it was asked and answers a path.
std::string answer;
std::string asked_folder;
uint32_t asked_flags = 0;
int cursor_during = 0;
int scripted_chooser(const EditorFileDialog& d, std::string& chosen) {
    asked_folder = d.folder;
    asked_flags = d.flags;
    cursor_during = plat::show_cursor(true);
    plat::show_cursor(false);
    // The chooser may wander off; the folder comes back.
    [[maybe_unused]] const int moved = chdir("/");
    chosen = answer;
    return answer.empty() ? 0 : 1;
}

TEST(EditorFileDialogTest, TheFolderAndCursorComeBackAndOnlyAPathBelowTheCurrentFolderIsTaken) {
    char here[PATH_MAX];
    ASSERT_NE(getcwd(here, sizeof here), nullptr);
    const std::string cwd = here;
    EditorFileDialog::set_chooser(scripted_chooser);
    const int cursor_before = plat::show_cursor(true);
    plat::show_cursor(false);

    struct Case {
        std::string answer;
        int result;
        std::string chosen;
    } cases[] = {
        {cwd + "/MODEL/A.SMO", 1, "MODEL/A.SMO"},
        // Outside the current folder: refused like a cancel.
        {cwd + "x/B.SMO", 0, "unchanged"},  // a sibling folder that only starts alike
        {"/elsewhere/C.SMO", 0, "unchanged"},
        {cwd + "/MODEL/../../C.SMO", 0, "unchanged"},
        {"", 0, "unchanged"},
        {"/" + std::string(300, 'd'), 0, "unchanged"},  // longer than the 261-byte buffer
    };
    for (const Case& c : cases) {
        answer = c.answer;
        EditorFileDialog d;
        d.folder = "MODEL\\EXTERIOR";
        d.flags = EditorFileDialog::save_flags;
        std::string chosen = "unchanged";
        EXPECT_EQ(run_file_dialog(d, chosen), c.result) << c.answer;
        EXPECT_EQ(chosen, c.chosen);
        EXPECT_EQ(asked_folder, "MODEL\\EXTERIOR");
        EXPECT_EQ(asked_flags, EditorFileDialog::save_flags);
        EXPECT_EQ(cursor_during, cursor_before + 1) << "shown while the chooser runs";
        char now[PATH_MAX];
        ASSERT_NE(getcwd(now, sizeof now), nullptr);
        EXPECT_EQ(std::string(now), cwd);
    }
    const int cursor_after = plat::show_cursor(true);
    plat::show_cursor(false);
    EXPECT_EQ(cursor_after, cursor_before);
    EditorFileDialog::set_chooser(nullptr);
}

}  // namespace
