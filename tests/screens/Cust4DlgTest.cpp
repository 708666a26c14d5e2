// The customer dialogue screen on the recording device at 640 x 480 with the
// 8 x 12 test font (a text of n characters is 8 n pixels wide, a line 12 + 4
// high): its layout and growth, the typing by frame duration, the clicks and
// Space that complete and go on, the choices, the continue dots and the
// chef who speaks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../ui/WidgetFixture.h"
#include "firm/Firm.h"
#include "game/GameInterface.h"
#include "game/GameTables.h"
#include "game/characters/StaffRes.h"
#include "interior/Floor.h"
#include "interior/FloorArray.h"
#include "screens/staff/Staff.h"
#include "shell/window/DisplayMode.h"
#include "system/Sys.h"
#include "unit/UnitArray.h"
#include "unit/people/UnitChef.h"
#include "view/city/CityView.h"
#include "writers/StaffTables.h"

namespace {

using layertest::fake_now;

// Every picture 4 pixels wide at its own column of a 512 x 8 texture, so a
// quad tells which picture it shows.
std::vector<std::string> picture_names() {
    std::vector<std::string> names;
    for (int i = 1; i <= 22; ++i) names.push_back((i < 10 ? "0" : "") + std::to_string(i));
    for (int i = 0; i < 9; ++i) {
        names.push_back("preview" + std::to_string(i));
        names.push_back("selecba" + std::to_string(i));
    }
    for (const char* n : {"light_r", "light_y", "chefUp", "chefDn", "chefHl"}) names.push_back(n);
    for (int f = 1; f <= 3; ++f) {
        names.push_back("dot" + std::to_string(f) + "_up");
        names.push_back("dot" + std::to_string(f) + "_hl");
    }
    return names;
}

constexpr int texture_width = 512;

std::vector<writers::ImageRow> picture_rows() {
    std::vector<writers::ImageRow> rows;
    int column = 0;
    for (const std::string& n : picture_names()) {
        rows.push_back({n, "CUST4DLG", column, 0, column + 3, 3, 0, 4, 4});
        column += 4;
    }
    return rows;
}

class Cust4DlgTest : public widgettest::WidgetTest {
  protected:
    void SetUp() override {
        WidgetTest::SetUp();
        game_set.deinit();
        dir.write("RESOURCE/INTERFAC.SET",
                  writers::make_data_set("INTERFAC", "Interface",
                                         {{"POPUPWIN", writers::make_image_table(widgettest::picture_rows)},
                                          {"CUST4DLG", writers::make_image_table(picture_rows())}}));
        game_set.init();
        customer_dialog_res.load("CUST4DLG");
        ASSERT_TRUE(customer_dialog_res.is_loaded());
        make_texture("CUST4DLG", texture_width, 8);
        city_view.firm_under_selection = nullptr;
        saved_mode = display_mode;
        display_mode.width = 640;
        display_mode.height = 480;
        box.font = &font;
        ASSERT_EQ(box.open(0, 0, 640, 480, 0, 1, 0), 1);
        box.show();
        sys.frame_ms = 20;
    }
    void TearDown() override {
        box.close();
        display_mode = saved_mode;
        customer_dialog_res.free();
        WidgetTest::TearDown();
    }

    // One frame of the box: its input step, then its three passes.
    void box_frame(bool input = true) {
        view_2d.reset_quads();
        if (input) box.detect(0);
        for (uint8_t layer : {1, 2, 4}) box.draw(layer);
    }
    // A left press as the frame's event and the box's input step: the
    // script's waits look at it next.
    void press_at(int x, int y) {
        left_at(x, y, true);
        box.detect(0);
    }
    void click_at(int x, int y) {
        left_at(x, y, true);
        box_frame();
        left(false);
    }
    std::vector<int> picture_quads(const std::string& name) {
        int column = 0;
        for (const std::string& n : picture_names()) {
            if (n == name) break;
            column += 4;
        }
        std::vector<int> found;
        for (int q = 0; q < quad_count(); ++q)
            if (quad_vertex(q, 0)->colour == white &&
                std::lround(quad_vertex(q, 0)->u * texture_width) == column)
                found.push_back(q);
        return found;
    }
    int black_glyphs() {
        int n = 0;
        for (int q = 0; q < quad_count(); ++q) n += quad_vertex(q, 0)->colour == black;
        return n;
    }
    static std::string words(int n) {
        std::string s;
        for (int i = 0; i < n; ++i) s += i ? " word" : "word";
        return s;
    }

    static constexpr uint32_t white = 0xFFFFFFFF, black = 0xFF000000;
    DisplayMode saved_mode{};
    Cust4Dlg box{"test box"};
};

TEST_F(Cust4DlgTest, TheBoxesStartAtTheLowerLeftCustomerAboveChef) {
    EXPECT_EQ(box.get_box(0).x, 20);
    EXPECT_EQ(box.get_box(0).y, 480 - 275);
    EXPECT_EQ(box.get_box(0).height, 105);
    EXPECT_EQ(box.get_box(1).y, 480 - 275 + 105);
    EXPECT_EQ(box.get_box(1).height, 120);
    EXPECT_EQ(box.width, 400);
    EXPECT_EQ(box.y2, 429);
    box.add_text(1, 0, "Hello");
    const DialogLine* r = box.get_record(1);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->x, 20 + 90);
    EXPECT_EQ(r->y, 310 + 28);
    EXPECT_EQ(r->width, 400 - 112);
    EXPECT_EQ(r->height, 16);
}

// The chef's room is 120 - 83 = 37 pixels: two lines. Longer texts widen
// both boxes 20 pixels at a time while the text is narrower than 640 - 210,
// then make them 570 wide and grow upwards 20 at a time, the bottom fixed;
// the customer box moves up with them.
TEST_F(Cust4DlgTest, ALongChefTextWidensThenGrowsUpwardsToTheTopAndNoFurther) {
    struct Row {
        int words;
        int width;
        int top;
    } rows[] = {
        {10, 400, 205},  // two lines of 7 words at 288 pixels
        {15, 440, 205},  // widened in two steps to eight words a line
        {30, 570, 185},  // the widest box, one step up
        {80, 570, 105},  // 400 characters: eight lines of 11 words
    };
    for (const Row& r : rows) {
        box.clear_dialog(1);
        box.add_text(0, 0, "Hi");
        box.add_text(1, 0, words(r.words).c_str());
        EXPECT_EQ(box.width, r.width) << r.words;
        EXPECT_EQ(box.get_box(0).width, r.width) << r.words;
        EXPECT_EQ(box.get_box(1).width, r.width) << r.words;
        EXPECT_EQ(box.y1, r.top) << r.words;
        EXPECT_GE(box.y1, 0) << r.words;
        EXPECT_EQ(box.y2, 429) << r.words;
        EXPECT_EQ(box.get_box(0).y, r.top) << r.words;
        EXPECT_EQ(box.get_box(0).height, 105) << r.words;
        EXPECT_EQ(box.get_box(1).y + box.get_box(1).height - 1, 429) << r.words;
        EXPECT_EQ(box.get_record(0)->y, box.get_box(0).y + 28) << r.words;
    }
}

TEST_F(Cust4DlgTest, ManyChoicesStopAtTheTopAndThoseCutOffAreNotClickable) {
    box.add_text(1, 0, "Which?");
    for (int i = 0; i < 40; ++i) box.add_choice(("Answer " + std::to_string(i + 1)).c_str(), true, 0);
    // 205 less ten steps of 20; one more would leave the screen.
    EXPECT_EQ(box.y1, 5);
    EXPECT_EQ(box.y2, 429);
    const DialogLine* r = box.get_record(0);
    ASSERT_NE(r, nullptr);
    // The choices past the customer's room (its box less 48 pixels) are
    // cut: the 14th starts inside the box but ends below the room.
    const DialogLine& cut = *r->answers[13];
    EXPECT_LE(r->answers[12]->get_bottom(), 5 + 28 + box.get_box(0).height - 48 - 1);
    EXPECT_GT(cut.get_bottom(), 5 + 28 + box.get_box(0).height - 48 - 1);
    EXPECT_LT(cut.y, box.get_box(0).bottom());
    box_frame(false);
    move_to(0, 0);
    box_frame(false);
    EXPECT_EQ(picture_quads("light_y").size(), 13u);
    press_at(cut.x + 2, cut.y + 2);
    EXPECT_FALSE(box.detect_choice(0));
    EXPECT_EQ(box.get_choice(0), 0);
}

// 400 characters at 40 a second in 20 ms frames: 500 frames.
TEST_F(Cust4DlgTest, FourHundredCharactersTypeInTenSeconds) {
    box.add_text(0, 0, std::string(400, 'x').c_str());
    const DialogLine* r = box.get_record(0);
    for (int f = 0; f < 499; ++f) box_frame(false);
    EXPECT_FALSE(r->done);
    EXPECT_EQ(int(r->shown), 399);
    box_frame(false);
    EXPECT_TRUE(r->done);
    EXPECT_EQ(r->shown, 400.0f);
    // A frame longer than a second counts as one second.
    box.add_text(0, 0, std::string(100, 'x').c_str());
    sys.frame_ms = 5000;
    box_frame(false);
    EXPECT_EQ(int(box.get_record(0)->shown), 40);
}

TEST_F(Cust4DlgTest, AClickCompletesTheTextAndTheSecondMovesOn) {
    box.add_text(0, 0, std::string(100, 'x').c_str());
    box_frame();
    EXPECT_EQ(box.get_mode(), 0);
    click_at(600, 10);
    EXPECT_EQ(box.get_mode(), 1);
    // The text completes at the draw after the click: the line's wait is
    // not over yet.
    EXPECT_TRUE(box.get_record(0)->done);
    EXPECT_EQ(black_glyphs(), 100);
    box_frame();
    EXPECT_FALSE(box.is_done()) << "no click this frame";
    click_at(600, 10);
    EXPECT_EQ(box.get_mode(), 2);
    EXPECT_TRUE(box.is_done());
    box_frame();
    EXPECT_FALSE(box.is_done()) << "the flag is the frame's only";
}

TEST_F(Cust4DlgTest, ClickDuringTypingDoesNotEndTheLinesWait) {
    box.add_text(0, 0, std::string(100, 'x').c_str());
    box_frame();
    left_at(600, 10, true);
    box.detect(0);
    // The script's step runs before the draw that completes the text.
    EXPECT_FALSE(box.is_done());
}

TEST_F(Cust4DlgTest, SpaceActsOnlyInItsFirst250Ms) {
    box.add_text(0, 0, std::string(100, 'x').c_str());
    box_frame();
    // A press seen 300 ms after it came is a held key: nothing happens.
    feed(sdl_events::key(SDL_SCANCODE_SPACE, true));
    advance(300);
    frame();
    box_frame();
    EXPECT_EQ(box.get_mode(), 0);
    EXPECT_FALSE(box.get_record(0)->done);
    tap(SDL_SCANCODE_SPACE);
    frame();
    feed(sdl_events::key(SDL_SCANCODE_SPACE, true));
    advance(200);
    frame();
    box_frame();
    EXPECT_EQ(box.get_mode(), 1);
    EXPECT_TRUE(box.get_record(0)->done);
}

// Choices with flags 1, 0, 1: the second takes no room and no click; a
// click on the third (from 15 pixels left of its text) reports 3, one
// outside the rows chooses nothing but still counts as the frame's click.
TEST_F(Cust4DlgTest, ChoicesWithAHiddenOneAndClicksOnTheRows) {
    box.add_text(1, 0, "Thanks");
    box.add_text(0, 0, "Which?");
    EXPECT_EQ(box.add_choice("Soup", true, 0), 1);
    EXPECT_EQ(box.add_choice("Fish", false, 0), 2);
    EXPECT_EQ(box.add_choice("Pie", true, 0), 3);
    EXPECT_EQ(box.get_mode(), 2) << "a choice sets the chef's turn";
    const DialogLine* r = box.get_record(0);
    EXPECT_EQ(r->shown, 6.0f) << "the question shows whole";
    const DialogLine& first = *r->answers[0];
    const DialogLine& third = *r->answers[2];
    EXPECT_EQ(first.y, r->y + 20);
    EXPECT_EQ(third.y, r->y + 40);
    EXPECT_EQ(first.x, r->x + 15);
    box_frame(false);

    press_at(600, 10);
    EXPECT_FALSE(box.detect_choice(0));
    EXPECT_EQ(box.get_choice(0), 0);
    left(false);
    press_at(third.x - 15, third.y + 1);
    EXPECT_TRUE(box.detect_choice(0));
    EXPECT_EQ(box.get_choice(0), 3);
    // Without this frame's click nothing is chosen.
    left(false);
    box_frame();
    EXPECT_FALSE(box.detect_choice(0));
}

TEST_F(Cust4DlgTest, ChoiceMarksAndTheHighlightUnderTheCursor) {
    box.add_text(1, 0, "Thanks");
    box.add_text(0, 0, "Which?");
    box.add_choice("Soup", true, 0);
    box.add_choice("Fish", false, 0);
    box.add_choice("Pie", true, 0);
    box_frame(false);
    move_to(0, 0);
    box_frame(false);
    EXPECT_EQ(picture_quads("light_y").size(), 2u);
    EXPECT_TRUE(picture_quads("light_r").empty());
    const DialogLine& third = *box.get_record(0)->answers[2];
    move_to(third.x, third.y + 2);
    box_frame(false);
    EXPECT_EQ(picture_quads("light_r").size(), 1u);
    EXPECT_EQ(picture_quads("light_y").size(), 1u);
}

TEST_F(Cust4DlgTest, HiddenOrEmptySidesReadNothing) {
    EXPECT_EQ(box.get_choice(0), 0);
    EXPECT_EQ(box.get_choice(1), 0);
    box.add_text(1, 0, "Thanks");
    box.add_text(0, 0, "Which?");
    box.add_choice("Soup", true, 0);
    box_frame(false);
    box.hide();
    EXPECT_EQ(box.get_record(0), nullptr);
    EXPECT_EQ(box.get_record(1), nullptr);
    EXPECT_EQ(box.get_choice(0), 0);
    EXPECT_FALSE(box.detect_choice(0));
    EXPECT_FALSE(box.is_done());
    box.clear_dialog(0);
}

TEST_F(Cust4DlgTest, TheContinueDotsStepEvery500Ms) {
    box.add_text(0, 0, "Hi");
    for (int f = 0; f < 3; ++f) box_frame(false);
    move_to(0, 0);
    std::vector<int> frames;
    for (int i = 0; i < 4; ++i) {
        advance(501);
        box_frame(false);
        frames.push_back(box.get_dot_frame());
        EXPECT_EQ(picture_quads("dot" + std::to_string(box.get_dot_frame()) + "_up").size(), 1u);
    }
    EXPECT_EQ(frames, (std::vector<int>{frames[0], frames[0] % 3 + 1, (frames[0] + 1) % 3 + 1, frames[0]}));
    const Cust4Dlg::Box& b = box.get_box(0);
    move_to(b.right() - 50, b.bottom() - 10);
    box_frame(false);
    EXPECT_EQ(picture_quads("dot" + std::to_string(box.get_dot_frame()) + "_hl").size(), 1u);
}

TEST_F(Cust4DlgTest, TheChefSideWaitsForTheCustomersText) {
    box.add_text(0, 0, std::string(40, 'x').c_str());
    box.add_text(1, 0, "yyyy");
    box_frame(false);
    // The chef's turn, but the customer's text is still typing.
    EXPECT_EQ(black_glyphs(), 0);
    for (int f = 0; f < 60; ++f) box_frame(false);
    EXPECT_TRUE(box.get_record(0)->done);
    EXPECT_TRUE(box.get_record(1)->done);
}

}  // namespace

// The chef who speaks: the selected restaurant's chef with the main-character
// flag wherever it stands in the staff list, else its last chef that is not
// hidden; none without a restaurant or a chef to show.
namespace {

class Cust4DlgChefTest : public game_test::GameTables {
  protected:
    void SetUp() override {
        GameTables::SetUp();
        std::vector<writers::StaffRow> rows;
        for (const char* first : {"Ann", "Bob", "Cy"}) rows.push_back({"CHEF", "", "", first, "Cook"});
        write_set({{"UNIT", game_test::unit_table({"CUSTOMER", "CHEF"})},
                   {"STAFF", writers::staff_table(rows).bytes()}});
        unit_res.init();
        staff_res.init();
        firm_id = add_firm(1, player, Firm::state_open, 600, 1320);
        floor = floor_array.get(floor_array.create_floor(int16_t(firm_id), 1, 48, 32));
        for (int r = 1; r <= 3; ++r)
            chefs.push_back(floor->add_unit(Unit::type_chef, 4, int16_t(4 + r), {}, r, 0));
        city_view.firm_under_selection = firm(firm_id);
        ASSERT_EQ(box.open(0, 0, 640, 480, 0, 1, 0), 1);
    }
    void TearDown() override {
        box.close();
        city_view.firm_under_selection = nullptr;
        unit_array.clear();
        floor_array.delete_all();
        staff_res.deinit();
        GameTables::TearDown();
    }

    int firm_id = 0;
    Floor* floor = nullptr;
    std::vector<int16_t> chefs;
    Cust4Dlg box{"test box"};
};

TEST_F(Cust4DlgChefTest, ShowChoosesTheMainCharacterElseTheLastChefNotHidden) {
    struct Row {
        const char* what;
        int main;  // 1-based chef with the flag, 0 none
        std::vector<int> hidden;
        bool restaurant;
        int speaks;  // 1-based chef, 0 none
    } rows[] = {
        {"the main character before two later chefs", 1, {}, true, 1},
        {"no main character: the last chef", 0, {}, true, 3},
        {"the last one hidden", 0, {3}, true, 2},
        {"a hidden main character does not speak", 1, {1}, true, 3},
        {"every chef hidden", 0, {1, 2, 3}, true, 0},
        {"no restaurant", 1, {}, false, 0},
    };
    ASSERT_EQ(chefs.size(), 3u);
    for (const Row& r : rows) {
        for (size_t i = 0; i < chefs.size(); ++i) {
            Unit* u = unit_array.get(chefs[i]);
            ASSERT_NE(u, nullptr);
            u->as_chef()->set_main_character(r.main == int(i + 1) ? 1 : 0);
            u->control_flags = uint8_t(u->control_flags & ~Unit::flag_hidden_staff);
        }
        for (int h : r.hidden) unit_array.get(chefs[size_t(h - 1)])->control_flags |= Unit::flag_hidden_staff;
        city_view.firm_under_selection = r.restaurant ? firm(firm_id) : nullptr;
        box.set_chosen_chef(99);
        box.show();
        EXPECT_EQ(box.get_chosen_chef(), r.speaks ? chefs[size_t(r.speaks - 1)] : 0) << r.what;
        box.hide();
    }
}

}  // namespace
