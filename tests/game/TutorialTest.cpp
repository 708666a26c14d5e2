// The tutorial's lessons: the step files' tags, numbers and texts, the
// window placed for each step from 800 x 600 design coordinates, and the
// lesson's life from start to stop.
#include <string>

#include "core/memory/Err.h"
#include "game/Tutorial.h"
#include "screens/frontend/FrontEnd.h"
#include "screens/ingame/InGame.h"
#include "system/Sys.h"
#include "ui/FontFixture.h"
#include "view/city/CityView.h"

using namespace fonttest;

namespace {

class TutorialTest : public FontTest {
  protected:
    void SetUp() override {
        FontTest::SetUp();
        ASSERT_EQ(font_verdana.init("testfont", cell_w, cell_h, per_row, first, last, gap, 1, 0), 1);
        tutorial.clear();
        sys.running = 1;
        sys.speed = 1;
    }
    void TearDown() override {
        tutorial.stop();
        tutorial.clear();
        err.set_exit_hook(nullptr);
        city_view.bottom_bar_page = 0;
        font_verdana.deinit();
        FontTest::TearDown();
    }
    void lesson_file(int lesson, const std::string& text) {
        char name[32];
        Tutorial::make_file_name(name, int(sizeof name), lesson);
        std::string host = name;
        for (char& c : host)
            if (c == '\\') c = '/';
        dir.write_text(host, text);
    }
    // The lesson of that text started, its steps read.
    void start(const std::string& text, int lesson = 5) {
        lesson_file(lesson, text);
        tutorial.start(lesson);
    }
    static const TutorialStep& step() { return *tutorial.get_step(); }
    // The height of a text of that many lines in the fixture font.
    static int height_of_lines(int lines) { return lines * (font_verdana.line_height + 2) + 55; }
};

TEST_F(TutorialTest, TheLessonNumberGivesTheFilesTwoDigits) {
    const struct {
        int lesson;
        const char* name;
    } cases[] = {{1, "TUTORIAL\\tut01.res"}, {6, "TUTORIAL\\tut06.res"}, {12, "TUTORIAL\\tut12.res"}};
    for (const auto& c : cases) {
        char name[32];
        Tutorial::make_file_name(name, int(sizeof name), c.lesson);
        EXPECT_STREQ(name, c.name);
    }
    // Lesson 12 reads its own file and has no set-up.
    start("[MESSAGE]TWELVE\r\n", 12);
    EXPECT_EQ(tutorial.get_lesson(), 12);
    EXPECT_STREQ(step().text, "TWELVE");
}

TEST_F(TutorialTest, TagsTextsAndNumbersOfAStepFile) {
    start(
        "[POSITION]7,7\r\n[HINT]1,1,1,1\r\n"  // no step yet: ignored
        "[message]A   B  C\r\n"
        "[DIMENSION]300,999\r\n"
        "AFTER DIMENSION\r\n"
        "[hint]1,2,3,4\r\n"
        "[MESSAGES]AFTER HINT\r\n"
        "[Position]40,30\r\n"
        "AFTER POSITION\r\n"
        "[MESSAGE]SECOND\r\n"
        "[DIMENSIONS]200,5\r\n"
        "[POSITION] 10,20\r\n"
        "[HINT]1A,2,,4\r\n");
    ASSERT_EQ(tutorial.get_step_count(), 2);
    const TutorialStep& first = step();
    EXPECT_STREQ(first.text, "A B C\n\nAFTER DIMENSION\n\n[MESSAGES]AFTER HINT")
        << "blanks squeezed; lines after DIMENSION and HINT are text, MESSAGES is no tag";
    EXPECT_EQ(first.x, 40);
    EXPECT_EQ(first.y, 30);
    EXPECT_EQ(first.width, 300);
    EXPECT_EQ(first.height, height_of_lines(1)) << "measured when DIMENSION is read, not the file's 999";
    EXPECT_EQ(first.hint[0], 1);
    EXPECT_EQ(first.hint[3], 4);

    tutorial.next_step();
    const TutorialStep& second = step();
    EXPECT_STREQ(second.text, "SECOND") << "the line after POSITION is not";
    EXPECT_EQ(second.width, 200) << "DIMENSIONS is cut to DIMENSION";
    EXPECT_EQ(second.height, height_of_lines(1));
    EXPECT_EQ(second.x, 0) << "a blank before the first number: every number 0";
    EXPECT_EQ(second.y, 0);
    // "1A" ends above a digit: 0, and the next number reads it again.
    EXPECT_EQ(second.hint[0], 0);
    EXPECT_EQ(second.hint[1], 0);
    EXPECT_EQ(second.hint[2], 0);
    EXPECT_EQ(second.hint[3], 0);
}

TEST_F(TutorialTest, TheHeightFollowsTheWrappedText) {
    // Ten words of five glyphs (up to 4 texels wide plus spacing) in a box
    // 100 - 41 = 59 pixels wide: two words a line.
    std::string words;
    for (int n = 0; n < 10; ++n) words += "AAAAA ";
    start("[MESSAGE]" + words + "\r\n[DIMENSION]100,1\r\n");
    int lines = 0, per_page = 0;
    font_verdana.measure_text_wrapped(0, 0, 100 - 41, 479, step().text, 2, &lines, &per_page);
    ASSERT_GT(lines, 1);
    EXPECT_EQ(step().height, height_of_lines(lines));
}

TEST_F(TutorialTest, ALessonRunsFromStartToItsLastStep) {
    option_menu.allow_save();
    start(
        "[MESSAGE]ONE\r\n[DIMENSION]200,1\r\n[POSITION]100,50\r\n"
        "[MESSAGE]TWO\r\n[DIMENSION]300,1\r\n[POSITION]400,300\r\n"
        "[MESSAGE]THREE\r\n[DIMENSION]300,1\r\n[POSITION]0,0\r\n");
    EXPECT_TRUE(tutorial.is_active());
    EXPECT_EQ(sys.running, 0) << "paused";
    EXPECT_EQ(option_menu.save_allowed, 0);
    EXPECT_FALSE(tutorial.is_finished());
    EXPECT_EQ(tutorial_panel.voice_played, 0);
    // 800 x 600 design coordinates on a 640 x 480 screen; the size unscaled.
    EXPECT_EQ(tutorial_panel.x1, 80);
    EXPECT_EQ(tutorial_panel.y1, 40);
    EXPECT_EQ(tutorial_panel.width, 200);
    EXPECT_EQ(tutorial_panel.height, height_of_lines(1));
    EXPECT_FALSE(tutorial_panel.is_minimised());

    tutorial_panel.voice_played = 1;
    tutorial.next_step();
    EXPECT_EQ(tutorial.get_step_no(), 1);
    EXPECT_EQ(tutorial_panel.x1, 320);
    EXPECT_EQ(tutorial_panel.y1, 240);
    EXPECT_EQ(tutorial_panel.voice_played, 0) << "the next draw plays the step's clip";
    EXPECT_FALSE(tutorial.is_finished());

    tutorial.next_step();
    EXPECT_EQ(tutorial.get_step_no(), 2);
    EXPECT_TRUE(tutorial.is_finished()) << "the last step reached";
    tutorial_panel.voice_played = 1;
    tutorial.next_step();
    EXPECT_EQ(tutorial.get_step_no(), 2) << "nothing after the last step";
    EXPECT_EQ(tutorial_panel.voice_played, 1);
    EXPECT_STREQ(step().text, "THREE");

    tutorial.set_finished();
    tutorial.clean_up_lesson();
    tutorial.stop();
    EXPECT_FALSE(tutorial.is_active());
    EXPECT_EQ(tutorial.get_step(), nullptr);
    EXPECT_EQ(option_menu.save_allowed, 1);
}

TEST_F(TutorialTest, AFileWithoutMessagesGivesOneZeroedStepThatStays) {
    start("[POSITION]10,10\r\nTEXT\r\n");
    EXPECT_EQ(tutorial.get_step_count(), 0);
    ASSERT_NE(tutorial.get_step(), nullptr);
    EXPECT_STREQ(step().text, "");
    EXPECT_EQ(tutorial_panel.x1, 0);
    EXPECT_EQ(tutorial_panel.width, 0);
    tutorial.next_step();
    EXPECT_EQ(tutorial.get_step_no(), 0);
}

TEST_F(TutorialTest, LongTextsAreCutAndStepsBeyond127Refused) {
    std::string text = "[MESSAGE]" + std::string(1000, 'A') + "\r\n" + std::string(1000, 'B') + "\r\n";
    for (int n = 1; n < 130; ++n) text += "[MESSAGE]S" + std::to_string(n) + "\r\n[POSITION]5,5\r\n";
    start(text);
    ASSERT_EQ(tutorial.get_step_count(), Tutorial::max_steps);
    const std::string first = step().text;
    EXPECT_EQ(first.size(), size_t(TutorialStep::text_size - 1));
    EXPECT_EQ(first.find_first_not_of('A'), 991u) << "the line cut at 1000 characters";
    EXPECT_EQ(first.substr(991, 3), "\n\nB");
    for (int n = 1; n < Tutorial::max_steps; ++n) tutorial.next_step();
    EXPECT_STREQ(step().text, "S126");
    EXPECT_EQ(step().x, 5);
}

TEST_F(TutorialTest, HugeNumbersPlaceTheWindowWithinTheScreensRange) {
    start("[MESSAGE]ONE\r\n[DIMENSION]99999999999,1\r\n[POSITION]480,2147483647\r\n");
    EXPECT_EQ(step().width, INT32_MAX) << "a number stops at the largest";
    EXPECT_EQ(step().y, INT32_MAX);
    EXPECT_EQ(tutorial_panel.width, INT16_MAX);
    EXPECT_EQ(tutorial_panel.x1, 0) << "a window wider than the screen is pinned to its left edge";
}

TEST_F(TutorialTest, AMissingLessonFileEndsTheProgramNamingIt) {
    err.set_exit_hook([](const char* text) { throw FatalReport{text}; });
    try {
        tutorial.start(3);
        ADD_FAILURE() << "started";
    } catch (const FatalReport& r) {
        EXPECT_EQ(std::string(r.text), "Error opening file TUTORIAL\\tut03.res.");
    }
}

TEST_F(TutorialTest, LessonOneTurnsTheBottomBarPage) {
    start("[MESSAGE]ONE\r\n", 1);
    EXPECT_EQ(city_view.bottom_bar_page, 2);
}

}  // namespace
