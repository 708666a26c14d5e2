// The multi-line text box: word wrap, Enter within the line limit, Up and
// Down at the same x, Home and End within a line, edits that would need
// too many lines undone.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WidgetFixture.h"
#include "ui/MultiLineTextBox.h"

using namespace widgettest;

namespace {

class MultiLineTextBoxTest : public WidgetTest {
  protected:
    void SetUp() override {
        WidgetTest::SetUp();
        // 80 pixels wide: nine 8-pixel cells fit; lines of 12 + 2 give five lines.
        box.init(100, 100, 179, 171, nullptr, 60, &font, Color(), 1, 2, 0, 0x10 | TextBox::align_left, 0);
        box.set_focus();
    }
    int32_t type(SDL_Scancode code) {
        tap(code);
        return box.detect(0);
    }
    std::vector<int> starts() const {
        std::vector<int> v;
        for (int i = 0; i < box.get_line_count(); ++i) v.push_back(box.get_line_start(i));
        return v;
    }
    MultiLineTextBox box;
};

TEST_F(MultiLineTextBoxTest, LinesBreakAtBlanksLineFeedsOrInsideLongWords) {
    EXPECT_EQ(box.get_max_line_count(), 5);
    struct Case {
        const char* text;
        std::vector<int> starts;
    } cases[] = {
        {"", {0}},
        {"hello world again", {0, 6, 12}},
        {"abcdefghijklm", {0, 9}},
        {"ab\ncd\n", {0, 3, 6}},
        {"one two three four", {0, 8, 14}},
    };
    for (const Case& c : cases) {
        box.set_text(c.text);
        EXPECT_EQ(starts(), c.starts) << c.text;
    }
    box.set_text("a\nb\nc\nd\ne\nf");
    EXPECT_STREQ(box.get_text(), "a\nb\nc\nd") << "cut to fewer lines than the maximum";
    EXPECT_EQ(box.get_line_y(2), 128);
}

TEST_F(MultiLineTextBoxTest, EnterUpDownHomeAndEnd) {
    box.set_text("hello world");
    type(SDL_SCANCODE_END);
    EXPECT_EQ(box.get_caret(), 5) << "the end of the first line, before the blank it broke at";
    type(SDL_SCANCODE_DOWN);
    EXPECT_EQ(box.get_caret(), 11);
    type(SDL_SCANCODE_HOME);
    EXPECT_EQ(box.get_caret(), 6) << "the start of the caret's line";
    type(SDL_SCANCODE_RIGHT);
    type(SDL_SCANCODE_RIGHT);
    EXPECT_EQ(type(SDL_SCANCODE_UP), MultiLineTextBox::key_up);
    EXPECT_EQ(box.get_caret(), 2) << "the same x a line up";
    type(SDL_SCANCODE_DOWN);
    EXPECT_EQ(box.get_caret(), 8);
    type(SDL_SCANCODE_END);
    EXPECT_EQ(type(SDL_SCANCODE_RETURN), 13);
    EXPECT_TRUE(box.has_focus()) << "Enter is a new line here";
    EXPECT_EQ(box.get_line_count(), 3);
    type(SDL_SCANCODE_RETURN);
    EXPECT_EQ(box.get_line_count(), 4);
    EXPECT_EQ(type(SDL_SCANCODE_RETURN), 0) << "no line past the maximum less one";
    EXPECT_EQ(box.get_line_count(), 4);
    for (int i = 0; i < 9; ++i) type(SDL_SCANCODE_X);
    EXPECT_EQ(std::string(box.get_text()), "hello world\n\nxxxxxxxxx");
    type(SDL_SCANCODE_X);
    EXPECT_EQ(std::string(box.get_text()), "hello world\n\nxxxxxxxxx")
        << "an edit needing a fifth line is undone";
}

TEST_F(MultiLineTextBoxTest, TheMousePlacesTheCaretByLineAndX) {
    box.kill_focus();
    box.set_text("hello world again");
    left_at(117, 116, true);  // line 1 (y 114..127), two cells in
    EXPECT_EQ(box.detect(0), 1);
    EXPECT_EQ(box.get_caret(), 8);
    left(false);
    box.detect(0);
    advance(1000);
    left_at(150, 130, true);
    box.detect(0);
    EXPECT_EQ(box.get_caret(), 17) << "right of the last line's end";
    left(false);
    box.detect(0);
    advance(100);
    left(true);
    box.detect(0);
    EXPECT_EQ(box.get_caret(), 17) << "a double click selects all";
    EXPECT_EQ(box.get_anchor(), 0);
}

}  // namespace
