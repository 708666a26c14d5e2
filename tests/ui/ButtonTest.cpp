// Buttons on scripted input and the fake clock: click and press-and-release
// modes, repeat, keys, joystick, double clicks, state pictures and moves.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "WidgetFixture.h"
#include "ui/Button.h"
#include "ui/Help.h"

using namespace widgettest;

namespace {

constexpr int up_column = 0, down_column = 32, over_column = 64, grey_column = 192;

class ButtonTest : public WidgetTest {
  protected:
    // A 30 x 20 button at (100, 100), drawn once so that it takes input.
    void make(uint8_t press_mode, uint8_t initial_down = 0) {
        ASSERT_EQ(button.create(100, 100, &popup_win_res, "OKU", "okD", "OKH", "GREY", press_mode,
                                initial_down, 0, 1, 1, 0, 0, 0),
                  1);
        redraw();
    }
    // Draws the pictures afresh; the column of the picture drawn, or -1.
    int redraw() {
        view_2d.reset_quads();
        if (!button.draw(7) || quad_count() == 0) return -1;
        return picture_column(quad_count() - 1);
    }
    int click_at(int x, int y, uint8_t stay_down = 0) {
        left_at(x, y, true);
        int r = button.detect(0, 0, -1, 0, stay_down, 0);
        left(false);
        button.detect(0, 0, -1, 0, stay_down, 0);
        return r;
    }
    Button button;
};

TEST_F(ButtonTest, CreateTakesTheFirstPictureSizeOrTheFrameSize) {
    EXPECT_EQ(button.x2, -1) << "nothing before creation";
    Button none;
    EXPECT_EQ(none.create(0, 0, nullptr, "OKU", nullptr, nullptr, nullptr, 0, 0, 0, 1, 1, 0, 0, 0), 0);
    EXPECT_EQ(none.create(0, 0, &popup_win_res, "NOPE", "okD", nullptr, nullptr, 0, 0, 0, 1, 1, 0, 0, 0), 0)
        << "the first named picture must exist";
    EXPECT_EQ(none.create(0, 0, &popup_win_res, nullptr, nullptr, nullptr, nullptr, 0, 0, 0, 1, 1, 0, 0, 0),
              0);
    EXPECT_FALSE(none.is_created());

    ASSERT_EQ(
        button.create(10, 20, &popup_win_res, nullptr, "okD", nullptr, nullptr, 0, 0, 0, 1, 1, 0, 99, 99), 1);
    EXPECT_EQ(button.x2, 39);
    EXPECT_EQ(button.y2, 39);
    EXPECT_EQ(button.hit_x2, 39);
    EXPECT_STREQ(button.get_click_sound(), "I_BUTTON");

    Button framed;
    ASSERT_EQ(
        framed.create(10, 20, &popup_win_res, "top", "NOPE", nullptr, nullptr, 0, 0, 0, 1, 1, 1, 60, 40), 1);
    EXPECT_EQ(framed.x2, 69);
    EXPECT_EQ(framed.y2, 59);
    view_2d.reset_quads();
    EXPECT_EQ(framed.draw(1), 1);
    EXPECT_EQ(quad_count(), 4) << "the up stem's nine-part frame (four corners in this set)";

    Button too_long;
    too_long.create(0, 0, &popup_win_res, "OKU", "NINECHARS", nullptr, nullptr, 0, 1, 0, 1, 1, 0, 0, 0);
    too_long.draw(7);
    EXPECT_EQ(quad_count(), 4) << "a name over 8 characters is not kept, so the down state draws nothing";
    EXPECT_FALSE(too_long.is_drawn()) << "and such a button takes no input";
}

TEST_F(ButtonTest, AClickButtonTogglesOnEachPressUnlessItStaysDown) {
    make(0);
    EXPECT_EQ(click_at(110, 110), 1);
    EXPECT_EQ(redraw(), down_column);
    EXPECT_EQ(click_at(110, 110), 1);
    EXPECT_EQ(redraw(), over_column) << "up again, with the cursor over it";
    move_to(0, 0);
    EXPECT_EQ(redraw(), up_column);

    EXPECT_EQ(click_at(110, 110, 1), 1);
    EXPECT_EQ(click_at(110, 110, 1), 1);
    EXPECT_TRUE(button.is_down()) << "the stay-down flag keeps it down";
    EXPECT_EQ(click_at(131, 110), 0) << "outside";
}

TEST_F(ButtonTest, APressAndReleaseButtonReportsOnTheReleaseInside) {
    make(1);
    left_at(110, 110, true);
    EXPECT_EQ(button.detect(0, 0, -1, 0, 0, 0), 0) << "not on the press";
    EXPECT_TRUE(button.is_down());
    EXPECT_EQ(redraw(), down_column);
    left(false);
    EXPECT_EQ(button.detect(0, 0, -1, 0, 0, 0), 1);
    EXPECT_FALSE(button.is_down());

    left_at(110, 110, true);
    button.detect(0, 0, -1, 0, 0, 0);
    left_at(200, 200, false);
    EXPECT_EQ(button.detect(0, 0, -1, 0, 0, 0), 0) << "released outside: cancelled";
    EXPECT_FALSE(button.is_down());

    // The right button only with its flag; it then reports 2.
    move_to(110, 110);
    right(true);
    EXPECT_EQ(button.detect(0, 0, -1, 0, 0, 0), 0);
    EXPECT_FALSE(button.is_down());
    EXPECT_EQ(button.detect(0, 0, -1, 1, 0, 0), 0);
    EXPECT_EQ(button.get_trigger(), Button::trigger_right);
    right(false);
    EXPECT_EQ(button.detect(0, 0, -1, 1, 0, 0), 2);
}

TEST_F(ButtonTest, AHeldButtonRepeatsAt500msThenEvery100ms) {
    make(1);
    left_at(110, 110, true);
    button.detect(0, 0, -1, 0, 0, 1);
    struct Step {
        uint32_t after_press;
        int want;
    } steps[] = {{1, 0},   {499, 0},  {500, -1},  {599, 0}, {600, -1},
                 {650, 0}, {700, -1}, {1000, -1}, {1001, 0}};
    const uint32_t pressed = fake_now;
    for (const Step& s : steps) {
        fake_now = pressed + s.after_press;
        frame();
        EXPECT_EQ(button.detect(0, 0, -1, 0, 0, 1), s.want) << s.after_press << " ms";
    }
    move_to(0, 0);
    fake_now += 500;
    frame();
    EXPECT_EQ(button.detect(0, 0, -1, 0, 0, 1), 0) << "outside the area it does not repeat";
    EXPECT_TRUE(button.is_down());
    left(false);
    EXPECT_EQ(button.detect(0, 0, -1, 0, 0, 1), 0) << "released elsewhere";
    EXPECT_FALSE(button.is_down());

    // Without the repeat flag holding gives nothing.
    left_at(110, 110, true);
    button.detect(0, 0, -1, 0, 0, 0);
    fake_now += 2000;
    frame();
    EXPECT_EQ(button.detect(0, 0, -1, 0, 0, 0), 0);
}

TEST_F(ButtonTest, KeysPressItUpperCasedAgainstKey1Key2AndTheShortcut) {
    make(0);
    struct Case {
        SDL_Scancode typed;
        int32_t key1, key2;
        uint16_t shortcut;
        int want;
    } cases[] = {
        {SDL_SCANCODE_Q, 81, 0, 0, 3},       {SDL_SCANCODE_Q, 'q', 0, 0, 0},
        {SDL_SCANCODE_W, 81, 'W', 0, 3},     {SDL_SCANCODE_E, 0, 0, 'E', 3},
        {SDL_SCANCODE_RETURN, 13, 0, 0, 3},  {SDL_SCANCODE_1, 0, 0, 0, 0},
        {SDL_SCANCODE_ESCAPE, 13, 27, 0, 3},
    };
    for (const Case& c : cases) {
        button.set_shortcut_key(c.shortcut);
        tap(c.typed);
        EXPECT_EQ(button.detect(c.key1, c.key2, -1, 0, 0, 0), c.want) << c.typed;
        frame();
    }

    Button held;
    held.create(0, 0, &popup_win_res, "OKU", "okD", "OKH", nullptr, 1, 0, 0, 1, 1, 0, 0, 0);
    held.draw(7);
    key(SDL_SCANCODE_Q, true);
    EXPECT_EQ(held.detect(81, 0, -1, 0, 0, 0), 0);
    EXPECT_EQ(held.get_trigger(), 'q') << "the character as typed";
    frame();
    EXPECT_EQ(held.detect(81, 0, -1, 0, 0, 0), 0) << "still held";
    key(SDL_SCANCODE_Q, false);
    EXPECT_EQ(held.detect(81, 0, -1, 0, 0, 0), 3);
}

TEST_F(ButtonTest, AJoystickButtonPressesItAndReleasesIt) {
    make(0);
    joystick(4, true);
    frame();
    EXPECT_EQ(button.detect(0, 0, -1, 0, 0, 0), 0) << "no joystick button asked for";
    EXPECT_EQ(button.detect(0, 0, 4, 0, 0, 0), 4);

    Button held;
    held.create(0, 0, &popup_win_res, "OKU", "okD", "OKH", nullptr, 1, 0, 0, 1, 1, 0, 0, 0);
    held.draw(7);
    EXPECT_EQ(held.detect(0, 0, 4, 0, 0, 0), 0);
    EXPECT_EQ(held.get_trigger(), Button::trigger_joystick);
    EXPECT_EQ(held.detect(0, 0, 4, 0, 0, 0), 0);
    joystick(4, false);
    EXPECT_EQ(held.detect(0, 0, 4, 0, 0, 0), 4);
    EXPECT_FALSE(held.is_down());
}

TEST_F(ButtonTest, ADoubleClickIsReportedOnTheSecondPress) {
    make(0);
    left_at(110, 110, true);
    EXPECT_EQ(button.detect_double_click(0), 0);
    left(false);
    advance(100);
    left(true);
    EXPECT_EQ(button.detect_double_click(0), 1);
    EXPECT_TRUE(button.is_down());
    left(false);
    advance(1000);
    move_to(110, 110);
    right(true);
    right(false);
    advance(100);
    right(true);
    EXPECT_EQ(button.detect_double_click(0), 0);
    EXPECT_EQ(button.detect_double_click(1), 2);
}

TEST_F(ButtonTest, ADisabledOrUndrawnButtonTakesNoInput) {
    make(0);
    button.disable();
    EXPECT_EQ(redraw(), grey_column);
    EXPECT_EQ(click_at(110, 110), 0);
    button.enable();
    button.hide();
    EXPECT_EQ(button.draw(7), 0);
    button.show();
    EXPECT_EQ(click_at(110, 110), 0) << "shown again but not yet drawn";
    redraw();
    EXPECT_EQ(click_at(110, 110), 1);

    EXPECT_EQ(button.draw(2), 0) << "a picture button has nothing in layer 2";
    EXPECT_EQ(button.draw(3), 0);
    view_2d.reset_quads();
    EXPECT_EQ(button.draw(4), 1);
    EXPECT_EQ(quad_count(), 0) << "layer 4 holds only the caption";
    button.deinit();
    EXPECT_EQ(button.draw(7), 0);
    EXPECT_EQ(click_at(110, 110), 0);
}

TEST_F(ButtonTest, TheHitAreaCanBeARectangleApartOrATriangle) {
    make(0);
    button.set_hit_rect(0, 0, 9, 9, 1);
    EXPECT_EQ(click_at(115, 115), 0) << "inside the picture, outside the hit rectangle";
    EXPECT_EQ(click_at(105, 105), 1);

    button.set_hit_triangle(0, 0, 29, 0, 0, 19, 1);
    EXPECT_EQ(click_at(102, 102), 1);
    EXPECT_EQ(click_at(128, 118), 0) << "in the rectangle, beyond the diagonal";
    move_to(128, 118);
    button.set_up();
    EXPECT_EQ(redraw(), up_column) << "over means over the triangle";
    move_to(101, 101);
    EXPECT_EQ(redraw(), over_column);
}

TEST_F(ButtonTest, MoveKeepsOrSetsTheSizeAndCarriesTheHitArea) {
    make(0);
    button.set_hit_rect(5, 5, 14, 14, 1);
    button.move(10, 0, -1, -1, 1);
    EXPECT_EQ(button.x1, 110);
    EXPECT_EQ(button.x2, 139);
    EXPECT_EQ(button.hit_x1, 115);
    EXPECT_EQ(button.hit_x2, 144) << "the hit rectangle takes the drawn width";
    EXPECT_EQ(click_at(142, 110), 1);

    button.move(0, 0, 5, 10, 1);
    EXPECT_EQ(button.x2, 144);
    EXPECT_EQ(button.y2, 129);

    button.move(300, 200, -1, 250, 0);
    EXPECT_EQ(button.x1, 300);
    EXPECT_EQ(button.x2, 334);
    EXPECT_EQ(button.hit_x1, 300) << "an absolute move lays the hit rectangle over the button";
    EXPECT_EQ(button.y2, 250);
    EXPECT_EQ(button.hit_y2, 250);

    button.set_hit_triangle(0, 0, 10, 0, 0, 10, 1);
    button.move(310, 220, -1, -1, 0);
    EXPECT_EQ(button.triangle[0], 310);
    EXPECT_EQ(button.triangle[5], 230);
}

TEST_F(ButtonTest, SettingsKeepTheirBounds) {
    button.set_click_sound("X");
    make(0);
    EXPECT_STREQ(button.get_click_sound(), "I_BUTTON") << "settings wait for creation";
    const std::string long_name(33, 'S');
    button.set_click_sound(long_name.c_str());
    EXPECT_STREQ(button.get_click_sound(), "I_BUTTON");
    button.set_click_sound(long_name.substr(1).c_str());
    EXPECT_EQ(std::strlen(button.get_click_sound()), 32u);
    button.set_click_sound(nullptr);
    EXPECT_EQ(std::strlen(button.get_click_sound()), 32u);

    button.set_label(std::string(257, 'c').c_str(), nullptr, Color(), 0, 0, 0, 0, 0);
    EXPECT_STREQ(button.get_caption(), "");
    button.set_label("Go", nullptr, Color(), 0, 0, 0, 0, 0);
    EXPECT_STREQ(button.get_caption(), "Go");

    Color red;
    red.set(255, 0, 0, 255);
    button.set_state_image(Button::state_up, "cancelU", red, 1, 2, 0);
    move_to(0, 0);
    EXPECT_EQ(redraw(), 96);
    EXPECT_EQ(quad_vertex(0, 0)->colour & 0xFFFFFF, 0xFF0000u) << "the state's own colour";
}

TEST_F(ButtonTest, TheCaptionIsCentredAndShiftedWhileDown) {
    make(0);
    button.set_label("OK", &font, Color().set(0, 0, 0, 255), 1, 2, 0, 4, 6);
    move_to(0, 0);
    view_2d.reset_quads();
    ASSERT_EQ(button.draw(7), 1);
    ASSERT_EQ(quad_count(), 3) << "the picture, then a quad a glyph";
    EXPECT_EQ(picture_column(0), up_column);
    EXPECT_EQ(quad_x(1), 100 + (129 - 116) / 2) << "two 8-pixel glyphs centred in the button";
    EXPECT_EQ(quad_x(2), quad_x(1) + 8);
    const int up_x = quad_x(1), up_y = quad_y(1);

    button.set_down();
    view_2d.reset_quads();
    button.draw(4);
    ASSERT_EQ(quad_count(), 2) << "layer 4: the caption only";
    // The box's top-left corner moves by (4, 6); centred in what is left,
    // the caption moves by half that.
    EXPECT_EQ(quad_x(0), up_x + 2);
    EXPECT_EQ(quad_y(0), up_y + 3);

    Button drawn_by_owner;
    drawn_by_owner.create_rect(
        0, 0, 9, 9, [](Button*, uint8_t layer) { return layer == 2 ? 1 : 0; }, 0, 0, 0, 1, 1);
    EXPECT_EQ(drawn_by_owner.draw(7), 0) << "the owner's answer";
    EXPECT_FALSE(drawn_by_owner.is_drawn());
    EXPECT_EQ(drawn_by_owner.draw(2), 1);
    EXPECT_TRUE(drawn_by_owner.is_drawn());
}

TEST_F(ButtonTest, HelpIsOfferedForTheStateTheButtonIsIn) {
    make(0);
    move_to(110, 110);
    button.draw(1);
    EXPECT_STREQ(help.get_key(), "okD") << "the down picture's name is the first help key";
    button.set_help_key("SAVE");
    button.set_disabled_help_key("NOSAVE");
    button.draw(1);
    EXPECT_STREQ(help.get_key(), "SAVE");
    button.disable();
    button.draw(1);
    EXPECT_STREQ(help.get_key(), "NOSAVE");
    button.set_disabled_tooltip("Closed", "Open a restaurant first.");
    button.draw(1);
    EXPECT_STREQ(help.get_title(), "Closed");
    button.enable();
    const std::string long_title(100, 't');
    button.set_tooltip(long_title.c_str(), nullptr);
    button.draw(1);
    EXPECT_EQ(std::string(help.get_title()), long_title.substr(0, 80)) << "cut to 80 characters";
    EXPECT_STREQ(help.get_key(), "");
}

}  // namespace
