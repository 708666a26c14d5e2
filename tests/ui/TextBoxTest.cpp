// Text boxes on scripted keys and clicks: the one focus of the program,
// editing keys with Shift selections, limits, key repeat and the mouse.
#include <gtest/gtest.h>

#include <string>

#include "WidgetFixture.h"
#include "ui/TextBox.h"

using namespace widgettest;

namespace {

class TextBoxTest : public WidgetTest {
  protected:
    void SetUp() override {
        WidgetTest::SetUp();
        box.init(100, 100, 299, nullptr, 8, &font, Color(), 1, 2, 0, TextBox::align_left, 0);
        box.set_focus();
    }
    // Types one key and lets the box take it; the box's answer.
    int32_t type(SDL_Scancode code, uint8_t esc_clears = 0) {
        tap(code);
        return box.detect(esc_clears);
    }
    void hold_shift(bool down) {
        key(SDL_SCANCODE_LSHIFT, down);
        box.detect(0);
    }
    TextBox box;
};

TEST_F(TextBoxTest, ShiftExtendsTheSelectionThatTypingReplaces) {
    EXPECT_EQ(type(SDL_SCANCODE_A), 'a');
    EXPECT_EQ(type(SDL_SCANCODE_B), 'b');
    hold_shift(true);
    EXPECT_EQ(type(SDL_SCANCODE_LEFT), TextBox::key_left);
    type(SDL_SCANCODE_LEFT);
    hold_shift(false);
    EXPECT_EQ(box.get_caret(), 0);
    EXPECT_EQ(box.get_anchor(), 2);
    EXPECT_EQ(type(SDL_SCANCODE_X), 'x');
    EXPECT_STREQ(box.get_text(), "x");
    EXPECT_EQ(box.get_caret(), 1);
    EXPECT_EQ(box.get_anchor(), 1);
}

TEST_F(TextBoxTest, EditingKeys) {
    box.set_text("abcd");
    struct Step {
        SDL_Scancode key;
        const char* text;
        int caret;
    } steps[] = {
        {SDL_SCANCODE_END, "abcd", 4},   {SDL_SCANCODE_RIGHT, "abcd", 4},   {SDL_SCANCODE_LEFT, "abcd", 3},
        {SDL_SCANCODE_DELETE, "abc", 3}, {SDL_SCANCODE_DELETE, "abc", 3},   {SDL_SCANCODE_BACKSPACE, "ab", 2},
        {SDL_SCANCODE_HOME, "ab", 0},    {SDL_SCANCODE_BACKSPACE, "ab", 0}, {SDL_SCANCODE_LEFT, "ab", 0},
        {SDL_SCANCODE_DELETE, "b", 0},   {SDL_SCANCODE_SPACE, " b", 1},
    };
    for (const Step& s : steps) {
        const int32_t r = type(s.key);
        EXPECT_NE(r, 0) << s.key;
        EXPECT_STREQ(box.get_text(), s.text) << s.key;
        EXPECT_EQ(box.get_caret(), s.caret) << s.key;
        EXPECT_EQ(box.get_anchor(), s.caret) << s.key << ": no Shift, no selection";
    }
    EXPECT_EQ(type(SDL_SCANCODE_F1), 0) << "other keys are not the box's";
    hold_shift(true);
    type(SDL_SCANCODE_END);
    hold_shift(false);
    EXPECT_EQ(type(SDL_SCANCODE_DELETE), TextBox::key_delete);
    EXPECT_STREQ(box.get_text(), " ") << "Delete takes the selection";
}

TEST_F(TextBoxTest, EscapeClearsOnlyWithItsFlagAndEnterDropsTheFocus) {
    box.set_text("abc");
    EXPECT_EQ(type(SDL_SCANCODE_ESCAPE), 0);
    EXPECT_STREQ(box.get_text(), "abc");
    EXPECT_EQ(type(SDL_SCANCODE_ESCAPE, 1), 27);
    EXPECT_STREQ(box.get_text(), "");

    EXPECT_EQ(type(SDL_SCANCODE_RETURN), 13);
    EXPECT_FALSE(box.has_focus());
    EXPECT_EQ(focused_text_box, nullptr);
    EXPECT_EQ(type(SDL_SCANCODE_A), 0) << "keys wait for the next click";
    EXPECT_STREQ(box.get_text(), "");
    frame();
    left_at(150, 100, true);
    EXPECT_EQ(box.detect(0), 1);
    EXPECT_EQ(focused_text_box, &box);
    EXPECT_EQ(type(SDL_SCANCODE_A), 'a');
}

TEST_F(TextBoxTest, TheLengthLimitCountsWhatTheSelectionFrees) {
    box.set_text("abcdefghijk");
    EXPECT_STREQ(box.get_text(), "abcdefgh") << "cut to the max length";
    box.select_all();
    type(SDL_SCANCODE_END);
    EXPECT_EQ(type(SDL_SCANCODE_Z), 'z');
    EXPECT_STREQ(box.get_text(), "abcdefgh") << "full: nothing changes";
    EXPECT_EQ(box.get_caret(), 8);
    hold_shift(true);
    type(SDL_SCANCODE_LEFT);
    hold_shift(false);
    type(SDL_SCANCODE_Z);
    EXPECT_STREQ(box.get_text(), "abcdefgz") << "a selected character makes room";
}

TEST_F(TextBoxTest, TheTextStaysNarrowerThanTheBox) {
    // 80 pixels: nine 8-pixel characters fit, ten do not.
    TextBox narrow;
    narrow.init(100, 100, 179, "abcdefghijkl", 20, &font, Color(), 1, 2, 0, TextBox::align_left, 0);
    EXPECT_STREQ(narrow.get_text(), "abcdefghi") << "set_text keeps what fits";
    narrow.set_focus();
    type(SDL_SCANCODE_END);
    EXPECT_EQ(narrow.detect(0), TextBox::key_end);
    tap(SDL_SCANCODE_Z);
    EXPECT_EQ(narrow.detect(0), 'z');
    EXPECT_STREQ(narrow.get_text(), "abcdefghi") << "a character that would not fit changes nothing";
    EXPECT_EQ(narrow.get_caret(), 9);
}

TEST_F(TextBoxTest, AlignedBoxesSitInTheirBand) {
    struct Case {
        uint8_t alignment;
        int16_t y;
    } cases[] = {{0x11, 100}, {0x21, 114}, {0x31, 128}, {0x01, 0}};
    for (const Case& c : cases) {
        TextBox aligned;
        aligned.init_aligned(100, 100, 299, 139, "x", 8, &font, Color(), 1, 2, 0, c.alignment, 0);
        EXPECT_EQ(aligned.y1, c.y) << int(c.alignment);
        EXPECT_EQ(aligned.get_bottom(), c.y + 11) << int(c.alignment);
    }
}

TEST_F(TextBoxTest, TheCaretXFollowsTheAlignment) {
    box.set_text("abcd");  // 32 pixels in a box of 200
    struct Case {
        uint8_t alignment;
        int16_t at_0, at_2;
    } cases[] = {
        {TextBox::align_left, 100, 116}, {TextBox::align_centre, 183, 199}, {TextBox::align_right, 267, 283}};
    for (const Case& c : cases) {
        TextBox aligned;
        aligned.init(100, 100, 299, "abcd", 8, &font, Color(), 1, 2, 0, c.alignment, 0);
        EXPECT_EQ(aligned.get_caret_x(0), c.at_0) << int(c.alignment);
        EXPECT_EQ(aligned.get_caret_x(2), c.at_2) << int(c.alignment);
        aligned.set_caret_from_x(int16_t(c.at_2 + 3));
        EXPECT_EQ(aligned.get_caret(), 2) << int(c.alignment);
        aligned.set_caret_from_x(int16_t(c.at_0 - 1));
        EXPECT_EQ(aligned.get_caret(), 0) << int(c.alignment);
    }
}

TEST_F(TextBoxTest, AHeldKeyInsertsOnceThenRepeatsAfter250ms) {
    key(SDL_SCANCODE_K, true);
    box.detect(0);
    EXPECT_STREQ(box.get_text(), "k");
    struct Step {
        uint32_t after_press;
        const char* text;
    } steps[] = {{100, "k"},
                 {249, "k"},
                 {250, "kk"},
                 {260, "kk"},
                 {300, "kkk"},
                 // one key a frame, catching up on the repeats counted since
                 {400, "kkkk"},
                 {400, "kkkkk"},
                 {400, "kkkkk"}};
    const uint32_t pressed = fake_now;
    for (const Step& s : steps) {
        fake_now = pressed + s.after_press;
        frame();
        box.detect(0);
        EXPECT_STREQ(box.get_text(), s.text) << s.after_press << " ms";
    }
    key(SDL_SCANCODE_K, false);
    fake_now += 500;
    frame();
    box.detect(0);
    EXPECT_STREQ(box.get_text(), "kkkkk") << "released";
}

TEST_F(TextBoxTest, ADoubleClickSelectsAllForBackspace) {
    box.set_text("hello");
    left_at(120, 101, true);
    EXPECT_EQ(box.detect(0), 1);
    EXPECT_TRUE(box.is_mouse_selecting());
    left(false);
    EXPECT_EQ(box.detect(0), 1);
    EXPECT_FALSE(box.is_mouse_selecting());
    advance(50);
    left(true);
    box.detect(0);
    EXPECT_EQ(box.get_caret(), 5);
    EXPECT_EQ(box.get_anchor(), 0);
    left(false);
    box.detect(0);
    EXPECT_EQ(type(SDL_SCANCODE_BACKSPACE), 8);
    EXPECT_STREQ(box.get_text(), "");

    left_at(99, 101, true);
    EXPECT_EQ(box.detect(0), 0) << "left of the box";
}

TEST_F(TextBoxTest, OneFocusInTheProgram) {
    TextBox other;
    other.init(0, 0, 50, "x", 4, &font, Color(), 0, 0, 0, TextBox::align_left, 0);
    other.set_focus();
    EXPECT_FALSE(box.has_focus());
    EXPECT_EQ(focused_text_box, &other);
    EXPECT_EQ(type(SDL_SCANCODE_A), 0) << "the unfocused box ignores keys";
    other.deinit();
    EXPECT_EQ(focused_text_box, nullptr) << "a freed box lets go of the focus";

    box.set_focus();
    box.hide();
    EXPECT_EQ(type(SDL_SCANCODE_A), 0) << "hidden";
    EXPECT_EQ(box.draw(1, 1, 7), 0);
    box.show();
    box.disable();
    EXPECT_EQ(type(SDL_SCANCODE_A), 0) << "disabled";
}

TEST_F(TextBoxTest, TheTextIsDrawnInLayer4AtItsAlignment) {
    struct Case {
        uint8_t alignment;
        int first_x;
    } cases[] = {{TextBox::align_left, 100},
                 {TextBox::align_centre, 100 + (200 - 24) / 2},
                 {TextBox::align_right, 300 - 24}};
    for (const Case& c : cases) {
        TextBox aligned;
        aligned.init(100, 100, 299, "abc", 8, &font, Color(), 1, 2, 0, c.alignment, 0);
        view_2d.reset_quads();
        aligned.draw(1, 1, 4);
        ASSERT_EQ(quad_count(), 3) << int(c.alignment);
        EXPECT_EQ(quad_x(0), c.first_x) << int(c.alignment);
        EXPECT_EQ(quad_y(0), 100) << int(c.alignment);
        view_2d.reset_quads();
        aligned.draw(0, 1, 4);
        EXPECT_EQ(quad_count(), 0) << "no text without the text flag";
    }
}

TEST_F(TextBoxTest, DrawSkipsThePictureLayerAndBlinksTheCaret) {
    box.set_text("ab");
    EXPECT_EQ(box.draw(1, 1, 1), 0);
    EXPECT_EQ(box.draw(1, 1, 3), 0);
    EXPECT_EQ(type(SDL_SCANCODE_END), TextBox::key_end);  // the blink restarts 200 ms in
    view_2d.reset_quads();
    box.draw(1, 1, 2);
    EXPECT_EQ(vertex_count(), 3) << "visible at once after a key (a line is an end point and a segment)";
    advance(200);
    view_2d.reset_quads();
    box.draw(1, 1, 2);
    EXPECT_EQ(vertex_count(), 0) << "off for the first half of the period";
    advance(200);
    view_2d.reset_quads();
    box.draw(1, 0, 2);
    EXPECT_EQ(vertex_count(), 0) << "no caret without the caret flag";
    advance(200);
    hold_shift(true);
    type(SDL_SCANCODE_HOME);
    hold_shift(false);
    view_2d.reset_quads();
    box.draw(1, 1, 2);
    EXPECT_EQ(vertex_count(), 6) << "the caret and the selection's underline";
}

}  // namespace
