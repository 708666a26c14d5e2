// The pop-up window and the input box: sizes and button places, results by
// key and click, the frame's pieces, the tutorial rule, the texture's life.
#include <gtest/gtest.h>

#include <string>

#include "WidgetFixture.h"
#include "core/data/GameSet.h"
#include "engine/texture/TextureArray.h"
#include "support/SampleData.h"
#include "ui/InputBox.h"
#include "ui/PopUpWin.h"

using namespace widgettest;

namespace {

bool tutorial_rule = false;
bool tutorial_holds() {
    return tutorial_rule;
}

class PopUpWinTest : public WidgetTest {
  protected:
    void SetUp() override {
        WidgetTest::SetUp();
        tutorial_rule = false;
        PopUpWin::set_tutorial_test(tutorial_holds);
        win.init(100, 100, 300, 150, 1, &font, 1, 200);
        win.set_message("Saved.");
        win.open();
        win.draw(7);
    }
    void TearDown() override {
        win.deinit();
        PopUpWin::set_tutorial_test(nullptr);
        WidgetTest::TearDown();
    }
    PopUpWin win;
};

TEST_F(PopUpWinTest, SizesAndButtonPlaces) {
    EXPECT_EQ(win.x2, 399);
    EXPECT_EQ(win.get_ok_button().x1, 399 - 75);
    EXPECT_EQ(win.get_cancel_button().x1, 399 - 45);
    EXPECT_EQ(win.get_ok_button().y1, 249 - 45);

    PopUpWin small;
    small.init(10, 10, 100, 20, 0, &font, 1, 10);
    EXPECT_EQ(small.width, 269);
    EXPECT_EQ(small.height, 127);
    EXPECT_EQ(small.x2, 278);
    EXPECT_EQ(small.get_ok_button().x1, 278 - 45) << "without Cancel, OK sits in its place";
    EXPECT_FALSE(small.get_cancel_button().is_visible());
    EXPECT_FALSE(small.is_open());
    small.set_message("a message longer than ten");
    EXPECT_STREQ(small.get_message(), "a message ");

    small.center_horizontally(300);
    small.center_vertically(200);
    EXPECT_EQ(small.x1, 170);
    EXPECT_EQ(small.y2, 339);
    EXPECT_EQ(small.get_ok_button().x1, 469 - 45) << "the buttons follow";
    EXPECT_EQ(small.get_ok_button().y1, 339 - 45);
    small.deinit();
}

TEST_F(PopUpWinTest, FitToMessageSizesByTheWrappedLines) {
    struct Case {
        const char* message;
        int16_t height;
    } cases[] = {{"Saved.", 1 * 14 + 80}, {"one\ntwo\nthree", 3 * 14 + 80}, {"", 80}};
    for (const Case& c : cases) {
        win.set_message(c.message);
        win.fit_to_message();
        EXPECT_EQ(win.height, c.height) << c.message;
        EXPECT_EQ(win.y1, (480 - c.height) / 2) << c.message;
        EXPECT_EQ(win.get_ok_button().y1, win.y2 - 45) << c.message;
    }
    // 40 characters of 8 pixels do not fit in the 259 pixels of a 300-wide window.
    win.set_message("aaaaaaaaa bbbbbbbbb ccccccccc ddddddddd");
    win.fit_to_message();
    EXPECT_EQ(win.height, 2 * 14 + 80);
}

TEST_F(PopUpWinTest, TheMessageIsDrawnInLayer4InsideTheFrame) {
    win.set_message("OK");
    view_2d.reset_quads();
    win.draw(4);
    ASSERT_EQ(quad_count(), 2);
    EXPECT_EQ(quad_x(0), 120 + (379 - 136) / 2) << "centred between x1 + 20 and x2 - 20";
    EXPECT_GE(quad_y(0), 120);
    EXPECT_LE(quad_y(0) + 11, 249 - 60);
}

TEST_F(PopUpWinTest, EnterGivesThreeOnThePressThenOneAndCloses) {
    key(SDL_SCANCODE_RETURN, true);
    EXPECT_EQ(win.detect(), PopUpWin::enter);
    EXPECT_TRUE(win.is_open());
    frame();
    EXPECT_EQ(win.detect(), PopUpWin::nothing) << "held";
    key(SDL_SCANCODE_RETURN, false);
    EXPECT_EQ(win.detect(), PopUpWin::ok_clicked);
    EXPECT_FALSE(win.is_open());
    EXPECT_EQ(win.detect(), PopUpWin::nothing);
    EXPECT_EQ(win.draw(7), 0);

    win.open();
    key(SDL_SCANCODE_ESCAPE, true);
    EXPECT_EQ(win.detect(), PopUpWin::escape);
    key(SDL_SCANCODE_ESCAPE, false);
    EXPECT_EQ(win.detect(), PopUpWin::cancel_clicked);
    EXPECT_FALSE(win.is_open());
}

TEST_F(PopUpWinTest, ClicksAreSwallowedAndTheButtonsReportOnRelease) {
    left_at(110, 110, true);
    EXPECT_EQ(win.detect(), PopUpWin::press_inside) << "a click on the frame";
    left(false);
    EXPECT_EQ(win.detect(), PopUpWin::press_inside);
    left_at(90, 110, true);
    EXPECT_EQ(win.detect(), PopUpWin::nothing) << "outside";
    left(false);

    advance(1000);
    const Button& ok = win.get_ok_button();
    left_at(ok.x1 + 5, ok.y1 + 5, true);
    EXPECT_EQ(win.detect(), PopUpWin::press_inside) << "OK goes down";
    left(false);
    EXPECT_EQ(win.detect(), PopUpWin::ok_clicked);
    EXPECT_FALSE(win.is_open());

    win.open();
    win.draw(7);
    advance(1000);
    const Button& cancel = win.get_cancel_button();
    left_at(cancel.x1 + 5, cancel.y1 + 5, true);
    win.detect();
    left(false);
    EXPECT_EQ(win.detect(), PopUpWin::cancel_clicked);
}

TEST_F(PopUpWinTest, TheFrameIsNinePartsAboveABandOfSix) {
    view_2d.reset_quads();
    ASSERT_EQ(win.draw(1), 1);
    // Four corners of "top", six band pieces, then OK and Cancel.
    ASSERT_EQ(quad_count(), 12);
    struct Piece {
        int quad, column, x, y;
    } pieces[] = {
        {0, 0, 100, 100},  {3, 24, 392, 192},  {4, 32, 100, 200},  {5, 48, 116, 200}, {6, 64, 376, 200},
        {7, 88, 100, 225}, {8, 104, 116, 225}, {9, 120, 376, 225}, {10, 0, 324, 204}, {11, 96, 354, 204},
    };
    for (const Piece& p : pieces) {
        EXPECT_EQ(picture_column(p.quad), p.column) << p.quad;
        EXPECT_EQ(quad_x(p.quad), p.x) << p.quad;
        EXPECT_EQ(quad_y(p.quad), p.y) << p.quad;
    }
    EXPECT_EQ(int(std::lround(quad_vertex(5, 2)->x + 320)), 376) << "panel_11 stretched to x2 - 24";
    EXPECT_EQ(quad_vertex(0, 0)->colour, 0xFFFFFFFFu) << "all white";
}

TEST_F(PopUpWinTest, TheTutorialRuleHidesAWindowNotMadeForIt) {
    tutorial_rule = true;
    EXPECT_EQ(win.draw(7), 0);
    tap(SDL_SCANCODE_RETURN);
    EXPECT_EQ(win.detect(), PopUpWin::nothing);
    win.over_tutorial = 1;
    EXPECT_EQ(win.draw(7), 1);
    tap(SDL_SCANCODE_ESCAPE);
    EXPECT_EQ(win.detect(), PopUpWin::escape);
}

TEST_F(PopUpWinTest, TheWindowHoldsItsTextureUntilDeinit) {
    EXPECT_TRUE(win.holds_texture());
    const int refs = texture->ref_count;
    PopUpWin second;
    second.init(0, 0, 300, 150, 0, &font, 1, 20);
    EXPECT_EQ(texture->ref_count, refs + 1);
    second.deinit();
    EXPECT_EQ(texture->ref_count, refs);
    EXPECT_FALSE(second.holds_texture());
}

// ---- Input box ----

class InputBoxTest : public WidgetTest {
  protected:
    void SetUp() override {
        WidgetTest::SetUp();
        box.init(100, 100, 300, 150, 100, &font, 1);
        box.open();
        box.draw(7);
    }
    void TearDown() override {
        box.deinit();
        WidgetTest::TearDown();
    }
    InputBox box;
};

TEST_F(InputBoxTest, KeysGoToTheTextBoxUntilEnterOrEscape) {
    EXPECT_EQ(focused_text_box, &box.get_text_box());
    EXPECT_EQ(box.get_ok_button().x1, 399 - 75);
    tap(SDL_SCANCODE_N);
    EXPECT_EQ(box.detect(), 'n');
    tap(SDL_SCANCODE_O);
    EXPECT_EQ(box.detect(), 'o');
    EXPECT_STREQ(box.get_text(), "no");

    key(SDL_SCANCODE_RETURN, true);
    EXPECT_EQ(box.detect(), InputBox::cancel_or_key);
    key(SDL_SCANCODE_RETURN, false);
    EXPECT_EQ(box.detect(), InputBox::ok_clicked);
    EXPECT_FALSE(box.is_open());
    EXPECT_EQ(focused_text_box, nullptr);
    EXPECT_FALSE(box.get_text_box().is_visible());
    EXPECT_STREQ(box.get_text(), "no") << "the entered text stays for the caller";

    box.open();
    box.draw(7);
    key(SDL_SCANCODE_ESCAPE, true);
    EXPECT_EQ(box.detect(), InputBox::cancel_or_key);
    key(SDL_SCANCODE_ESCAPE, false);
    EXPECT_EQ(box.detect(), InputBox::cancel_or_key);
    EXPECT_FALSE(box.is_open());
}

TEST_F(InputBoxTest, APromptWiderThanTheWindowIsCut) {
    box.set_prompt(std::string(40, 'p').c_str());
    EXPECT_EQ(std::string(box.get_prompt()).size(), 37u) << "37 cells of 8 are narrower than the 300 pixels";
    box.set_prompt("Name?");
    EXPECT_STREQ(box.get_prompt(), "Name?");
}

TEST_F(InputBoxTest, TheTextureGoesBackTenSecondsAfterClosing) {
    EXPECT_TRUE(box.holds_texture());
    advance(20000);
    box.release_idle_texture();
    EXPECT_TRUE(box.holds_texture()) << "open";
    box.close();
    advance(10000);
    box.release_idle_texture();
    EXPECT_TRUE(box.holds_texture()) << "10000 ms is not more than 10000";
    advance(1);
    const int refs = texture->ref_count;
    box.release_idle_texture();
    EXPECT_FALSE(box.holds_texture());
    EXPECT_EQ(texture->ref_count, refs - 1);
    box.open();
    EXPECT_TRUE(box.holds_texture()) << "taken again to draw";
}

// The kit's "POPUPWIN" set holds every picture the windows name, on the
// "POPUPWIN" texture.
class KitPopUpPictures : public test_support::SampleDataTest {};

TEST_F(KitPopUpPictures, EveryNamedPictureIsInTheSet) {
    if (IsSkipped()) return;
    game_set.init();
    ImageSet set;
    set.load("POPUPWIN");
    std::vector<std::string> names = {"OKU", "okD", "OKH", "cancelU", "cancelD", "cancelH"};
    for (int i = 0; i < 9; ++i) names.push_back("top" + std::to_string(i));
    for (int i = 10; i <= 15; ++i) names.push_back("panel_" + std::to_string(i));
    for (const std::string& n : names) {
        const ImageEntry* e = set.find(n.c_str());
        ASSERT_NE(e, nullptr) << n;
        EXPECT_STREQ(e->texture_file, "POPUPWIN") << n;
    }
    EXPECT_LE(set.find("OKU")->width, 30) << "OK fits between x2 - 75 and Cancel at x2 - 45";
    set.free();
    game_set.deinit();
}

}  // namespace
