#include <string>

#include "DialogBoxFixture.h"
#include "support/SampleData.h"

namespace dialogtest {

// Glyphs are 8 pixels, lines 12 + 4: the text area of a box of width w holds
// (w - 45) / 8 characters a line, and 150 - 67 = 83 pixels hold four lines.
TEST_F(DialogBoxTest, LayoutGrowsRightThenUp) {
    struct Row {
        int chars;
        bool city;
        int width, height, y;
    } rows[] = {
        {10, false, 400, 150, 320},   // one line
        {176, false, 400, 150, 320},  // four lines of 44
        {200, false, 460, 150, 320},  // 51 a line at 460
        {244, false, 540, 150, 320},  // the widest box, four lines of 61
        {300, false, 540, 170, 300},  // then taller, its top moving up
        {300, true, 540, 170, 260},   // the city view's box sits 40 pixels higher
    };
    for (const Row& r : rows) {
        dialog_system.clear();
        hooks.city = r.city;
        dialog_system.add_dialog(0, std::string(size_t(r.chars), 'x').c_str());
        EXPECT_EQ(dialog_system.get_width(), r.width) << r.chars;
        EXPECT_EQ(dialog_system.get_height(), r.height) << r.chars;
        EXPECT_EQ(dialog_system.get_y(), r.y) << r.chars;
        const DialogLine* d = dialog_system.get_dialog(1);
        EXPECT_EQ(d->x, 15);
        EXPECT_EQ(d->y, 30);
        EXPECT_EQ(d->width, r.width - 44);
    }
    // Every add closes the city view's screens and panels, not the box.
    ASSERT_FALSE(hooks.closed.empty());
    EXPECT_EQ(hooks.closed.back(), 110);
}

TEST_F(DialogBoxTest, AnswersAreLaidOutUnderTheQuestion) {
    const int d = dialog_system.add_dialog(7, "Which?");
    EXPECT_EQ(dialog_system.add_choice(d, "Yes"), 1);
    EXPECT_EQ(dialog_system.add_choice(d, "No", 0), 2);
    EXPECT_EQ(dialog_system.add_choice(d, "Maybe"), 3);
    EXPECT_EQ(dialog_system.add_choice(99, "none"), 0);
    const DialogLine* q = dialog_system.get_dialog(d);
    // Shown whole at once, answers included.
    EXPECT_EQ(q->shown, 6.0f);
    EXPECT_EQ(q->answers[0]->shown, 3.0f);
    // One line each: the question, then the visible answers 16 + 4 apart;
    // the hidden one takes no room.
    EXPECT_EQ(q->height, 16);
    EXPECT_EQ(q->answers[0]->x, 30);
    EXPECT_EQ(q->answers[0]->width, 350);
    EXPECT_EQ(q->answers[0]->y, 30 + 20);
    EXPECT_EQ(q->answers[2]->y, 30 + 40);
    dialog_system.set_debug_mode(true);
    EXPECT_EQ(q->answers[1]->y, 30 + 40);
    EXPECT_EQ(q->answers[2]->y, 30 + 60);
}

TEST_F(DialogBoxTest, SpeakerNameAndTopEdge) {
    struct Row {
        int unit;
        int cyan_glyphs;
        int top1_right;  // the box is at x 15
    } rows[] = {
        {7, 4, 15 + 16 + 32},  // "Ann:"
        {3, 0, 15 + 16},       // no live unit of that number: no name, top1 one pixel
    };
    for (const Row& r : rows) {
        dialog_system.clear();
        dialog_system.add_dialog(r.unit, "Hi");
        EXPECT_EQ(dialog_system.get_dialog(1)->speaker, r.unit == 7 ? "Ann" : "");
        draw_only();
        EXPECT_EQ(coloured_quads(cyan), r.cyan_glyphs) << r.unit;
        const std::vector<int> top1 = picture_quads("top1");
        ASSERT_EQ(top1.size(), 1u);
        EXPECT_EQ(quad_x(top1[0]), 15 + 16);
        EXPECT_EQ(quad_right(top1[0]), r.top1_right);
        // The other frame pieces are there, the arrow button is not.
        for (const char* piece : {"topL", "top2", "top3", "topR", "L", "middle1", "R", "botL", "bot", "botR"})
            EXPECT_EQ(picture_quads(piece).size(), 1u) << piece;
        EXPECT_TRUE(picture_quads("arrdn_up").empty());
    }
}

TEST_F(DialogBoxTest, TypesFortyCharactersASecond) {
    dialog_system.add_dialog(0, "abcdefghij klmnopqrst");  // 21 characters, 20 glyphs
    const DialogLine* d = dialog_system.get_dialog(1);
    draw_only();  // the first frame takes no time
    EXPECT_EQ(coloured_quads(black), 0);
    struct Step {
        uint32_t ms;
        int glyphs;
        bool done;
    } steps[] = {{100, 4, false}, {150, 10, false}, {100, 13, false}, {1000, 20, true}};
    int drawn = 0;
    for (const Step& s : steps) {
        advance(s.ms);
        draw_only();
        // The frame draws what was shown before it, then types on.
        EXPECT_EQ(coloured_quads(black), drawn) << s.ms;
        drawn = s.glyphs;
        EXPECT_EQ(d->done != 0, s.done) << s.ms;
    }
    EXPECT_EQ(d->shown, 21.0f);
}

TEST_F(DialogBoxTest, PressShowsWholeTextAndNextPressIsDone) {
    dialog_system.add_dialog(0, "A long sentence typed slowly");
    draw_only();
    box_frame();
    EXPECT_FALSE(dialog_system.is_done()) << "no press";
    // A press shows the text whole; the box is not done in that frame.
    left_at(200, 200, true);
    dialog_system.detect(false);
    EXPECT_FALSE(dialog_system.is_done());
    EXPECT_EQ(dialog_system.get_dialog(1)->shown, 28.0f);
    draw_only();
    left(false);
    dialog_system.detect(false);
    EXPECT_FALSE(dialog_system.is_done()) << "everything shown, but no press";
    // Space with a repeat count of 1 goes on.
    feed(sdl_events::key(SDL_SCANCODE_SPACE, true));
    frame();
    EXPECT_TRUE(dialog_system.detect(false));
    EXPECT_TRUE(dialog_system.is_done());
    // Input taken elsewhere clears the flag and uses nothing.
    EXPECT_FALSE(dialog_system.detect(true));
    EXPECT_FALSE(dialog_system.is_done());
}

TEST_F(DialogBoxTest, RemoveKeepsTheNumberClearEmpties) {
    dialog_system.add_dialog(0, "One");
    dialog_system.remove_dialog(1);
    EXPECT_EQ(dialog_system.get_dialog_count(), 1);
    EXPECT_EQ(dialog_system.get_dialog(1), nullptr);
    draw_only();
    EXPECT_EQ(quad_count(), 0);
    EXPECT_EQ(dialog_system.add_dialog(0, "Two"), 2);
    dialog_system.clear();
    EXPECT_EQ(dialog_system.get_dialog_count(), 0);
    EXPECT_TRUE(dialog_system.is_done() == false);
}

TEST_F(DialogBoxTest, HiddenAnswersOnlyInDebugMode) {
    const int d = dialog_system.add_dialog(0, "Pick");
    dialog_system.add_choice(d, "Shown");
    dialog_system.add_choice(d, "Hidden", 0);
    move_to(600, 10);
    draw_only();
    draw_only();
    EXPECT_EQ(coloured_quads(blue), 0);
    EXPECT_EQ(picture_quads("light_y").size(), 1u);
    // A click on the hidden answer's line chooses nothing.
    const DialogLine* hidden = dialog_system.get_dialog(d)->answers[1].get();
    const int hy = dialog_system.get_y() + 30 + 20 + 20;
    EXPECT_EQ(hidden->y, 0) << "not laid out";
    left_at(15 + 40, hy + 2, true);
    dialog_system.detect(false);
    EXPECT_FALSE(dialog_system.detect_choice(d));
    left(false);

    dialog_system.set_debug_mode(true);
    move_to(600, 10);
    draw_only();
    draw_only();
    EXPECT_EQ(coloured_quads(blue), 6);  // "Hidden" in blue
    EXPECT_EQ(picture_quads("light_y").size(), 2u);
    advance(1000);  // not a double click
    left_at(15 + 40, dialog_system.get_y() + hidden->y + 2, true);
    dialog_system.detect(false);
    EXPECT_TRUE(dialog_system.detect_choice(d));
    EXPECT_EQ(dialog_system.get_choice(d), 2);
}

TEST_F(DialogBoxTest, ChoiceUnderTheMouseIsMarkedAndClicked) {
    const int d = dialog_system.add_dialog(7, "Pick");
    dialog_system.add_choice(d, "First");
    dialog_system.add_choice(d, "Second");
    const DialogLine* first = dialog_system.get_dialog(d)->answers[0].get();
    const int ay = dialog_system.get_y() + first->y;
    // From 20 pixels left of the answer.
    move_to(15 + 30 - 20, ay + 1);
    draw_only();
    draw_only();
    EXPECT_EQ(picture_quads("selecbar").size(), 1u);
    EXPECT_EQ(picture_quads("light_r").size(), 1u);
    EXPECT_EQ(picture_quads("light_y").size(), 1u);
    EXPECT_EQ(coloured_quads(black), 4 + 5 + 5 + 6) << "the marked answer drawn twice";
    // Without a press no choice; a click left of the answer's mark area does not count.
    EXPECT_FALSE(dialog_system.detect_choice(d));
    left_at(15 + 30 - 16, ay + 1, true);
    dialog_system.detect(false);
    EXPECT_FALSE(dialog_system.detect_choice(d));
    left(false);
    advance(1000);  // not a double click
    left_at(15 + 30 - 15, ay + 1, true);
    dialog_system.detect(false);
    EXPECT_TRUE(dialog_system.detect_choice(d));
    EXPECT_EQ(dialog_system.get_choice(d), 1);
    // A dialogue without answers has its answer at the press.
    const int plain = dialog_system.add_dialog(0, "Plain");
    EXPECT_TRUE(dialog_system.detect_choice(plain));
}

// A script whose unit is not processed in the frame of the press (a
// restaurant out of view runs its people now and then) still gets the
// press in a later frame; a press that only finished the typing, and one
// from before the box's texts changed, are not kept.
TEST_F(DialogBoxTest, APressIsKeptForAScriptThatLooksInALaterFrame) {
    const int d = dialog_system.add_dialog(7, "Pick");
    dialog_system.add_choice(d, "First");
    dialog_system.add_choice(d, "Second");
    draw_only();
    box_frame();
    left_at(200, 200, true);  // while typing: the texts show whole
    dialog_system.detect(false);
    draw_only();
    draw_only();
    left(false);
    dialog_system.detect(false);
    EXPECT_FALSE(dialog_system.detect_choice(d)) << "the typing press is not kept";

    const DialogLine* second = dialog_system.get_dialog(d)->answers[1].get();
    advance(1000);
    left_at(15 + 30, dialog_system.get_y() + second->y + 1, true);
    dialog_system.detect(false);
    advance(100);
    left(false);
    dialog_system.detect(false);  // the script looks only now
    EXPECT_TRUE(dialog_system.detect_choice(d));
    EXPECT_EQ(dialog_system.get_choice(d), 2);
    EXPECT_FALSE(dialog_system.detect_choice(d)) << "taken once";

    const int plain = dialog_system.add_dialog(0, "Go on");
    draw_only();
    box_frame();
    draw_only();
    advance(1000);
    left_at(200, 200, true);
    dialog_system.detect(false);
    draw_only();
    left(false);
    dialog_system.detect(false);
    EXPECT_TRUE(dialog_system.is_done()) << "the press of an earlier frame goes on";
    EXPECT_FALSE(dialog_system.is_done()) << "and is taken once";

    advance(1000);
    left_at(200, 200, true);
    dialog_system.detect(false);
    dialog_system.add_dialog(0, "New text");
    left(false);
    dialog_system.detect(false);
    EXPECT_FALSE(dialog_system.is_done()) << "not kept over new texts";
    (void)plain;
}

TEST_F(DialogBoxTest, IndicatorBlinksEveryHalfSecond) {
    dialog_system.add_dialog(0, "Go");
    draw_only();
    advance(1000);
    draw_only();  // typed out
    move_to(600, 10);
    struct Step {
        uint32_t ms;
        const char* picture;
    } steps[] = {{0, "dot2_up"}, {500, "dot2_up"}, {1, "dot3_up"}, {501, "dot1_up"}};
    for (const Step& s : steps) {
        advance(s.ms);
        draw_only();
        EXPECT_EQ(picture_quads(s.picture).size(), 1u) << s.ms;
    }
    // Highlighted under the mouse: (right - 60, bottom - 35) to (right - 24, bottom - 19).
    const int right = 15 + 400 - 1, bottom = dialog_system.get_y() + 150 - 1;
    move_to(right - 24, bottom - 19);
    draw_only();
    EXPECT_EQ(picture_quads("dot1_hl").size(), 1u);
    const std::vector<int> dot = picture_quads("dot1_hl");
    EXPECT_EQ(quad_x(dot[0]), right - 60);
    EXPECT_EQ(quad_y(dot[0]), bottom - 35);
}

TEST_F(DialogBoxTest, TextureReleasedTenSecondsAfterTheLastDialogue) {
    EXPECT_FALSE(dialog_system.holds_texture());
    dialog_system.add_dialog(0, "Hi");
    draw_only();
    EXPECT_TRUE(dialog_system.holds_texture());
    dialog_system.remove_dialog(1);
    struct Step {
        uint32_t ms;
        bool held;
    } steps[] = {{9999, true}, {1, false}, {20000, false}};
    for (const Step& s : steps) {
        advance(s.ms);
        draw_only();
        EXPECT_EQ(dialog_system.holds_texture(), s.held) << s.ms;
    }
    dialog_system.add_dialog(0, "Again");
    draw_only();
    EXPECT_TRUE(dialog_system.holds_texture());
}

}  // namespace dialogtest

namespace {

// The kit's "DLGSYS" set holds every picture the box names, on the "DLGSYS"
// texture.
class KitDialogPictures : public test_support::SampleDataTest {};

TEST_F(KitDialogPictures, EveryNamedPictureIsInTheSet) {
    if (IsSkipped()) return;
    game_set.init();
    ImageSet set;
    set.load("DLGSYS");
    for (const auto& row : dialogtest::dialog_rows()) {
        const ImageEntry* e = set.find(row.name.c_str());
        ASSERT_NE(e, nullptr) << row.name;
        EXPECT_STREQ(e->texture_file, "DLGSYS") << row.name;
    }
    // The frame's pieces fit the positions the box draws them at.
    EXPECT_EQ(set.find("topL")->height, 32);
    EXPECT_EQ(set.find("top2")->width, 31) << "top3 starts 32 pixels after top1's end";
    EXPECT_EQ(set.find("topR")->width, 24);
    EXPECT_EQ(set.find("botR")->height, 24);
    set.free();
    game_set.deinit();
}

}  // namespace
