// The tutorial window: dragging, the clicks it keeps from the screens below,
// Enter on Next and Complete, the step's voice, minimising by hand and under
// the in-game menu, the pointer arrows near the screen's edges and the input
// gate's rules in their order.
#include <functional>

#include "TutorFixture.h"
#include "screens/ingame/TutorLessons.h"
#include "screens/staff/Staff.h"

namespace {

using namespace tutor_test;

class TutorInTest : public TutorTest {};

TEST_F(TutorInTest, OpensAtItsCornerWithItsFourButtons) {
    EXPECT_EQ(tutorial_panel.x1, 8);
    EXPECT_EQ(tutorial_panel.y1, 32);
    EXPECT_EQ(tutorial_panel.width, 200);
    EXPECT_EQ(tutorial_panel.height, 200);
    EXPECT_EQ(tutorial_panel.next_button.get_user_value(), TutorIn::next_value);
    EXPECT_EQ(tutorial_panel.complete_button.get_user_value(), TutorIn::complete_value);
    EXPECT_EQ(tutorial_panel.on_draw(7), 0) << "nothing drawn without a step";
}

TEST_F(TutorInTest, TheTextureGoesTenSecondsAfterAHideAndComesBackOnTheNextDraw) {
    start_lesson(5, 2);
    ASSERT_TRUE(tutorial_panel.holds_texture());
    tutorial_panel.hide();
    sys.now += TutorIn::release_delay_ms;
    tutorial_panel.process();
    EXPECT_TRUE(tutorial_panel.holds_texture()) << "not before the ten seconds have passed";
    sys.now += 1;
    tutorial_panel.process();
    EXPECT_FALSE(tutorial_panel.holds_texture());
    tutorial_panel.show();
    draw();
    EXPECT_TRUE(tutorial_panel.holds_texture());
}

TEST_F(TutorInTest, ADragFromTheTextMovesTheWindowButNeverOffTheScreen) {
    start_lesson(5, 3);
    const int16_t x = tutorial_panel.x1, y = tutorial_panel.y1, w = tutorial_panel.width,
                  h = tutorial_panel.height;
    left_at(x + 30, y + 20, true);
    EXPECT_TRUE(tutorial_panel.is_dragging());
    move_mouse(x + 80, y + 50);
    frame();
    EXPECT_EQ(tutorial_panel.x1, x + 50);
    EXPECT_EQ(tutorial_panel.y1, y + 30);
    move_mouse(799, 599);
    frame();
    EXPECT_EQ(tutorial_panel.x2, 799) << "held at the right edge";
    EXPECT_EQ(tutorial_panel.y2, 599) << "held at the bottom";
    EXPECT_EQ(tutorial_panel.width, w);
    EXPECT_EQ(tutorial_panel.height, h);
    left_at(400, 300, false);
    EXPECT_FALSE(tutorial_panel.is_dragging()) << "a release anywhere ends the drag";
    const int16_t still = tutorial_panel.x1;
    move_mouse(100, 100);
    frame();
    EXPECT_EQ(tutorial_panel.x1, still);

    // A press on the next button is no drag.
    const Button& next = tutorial_panel.next_button;
    left_at(next.x1 + 2, next.y1 + 2, true);
    EXPECT_FALSE(tutorial_panel.is_dragging());
    left_at(next.x1 + 2, next.y1 + 2, false);
}

TEST_F(TutorInTest, ClicksOnTheWindowNeverReachTheScreensBelow) {
    start_lesson(1, 25);
    go_to_step(21);  // a step that lets everything else through
    draw();
    const int16_t x = tutorial_panel.x1, y = tutorial_panel.y1;
    EXPECT_EQ(left_at(x + 5, y + 5, true), 1) << "a press on the frame, off every button";
    EXPECT_EQ(left_at(x + 5, y + 5, false), 1);
    tutorial_panel.minimise();
    frame();
    EXPECT_EQ(left_at(tutorial_panel.x1 + 2, tutorial_panel.y1 + 2, true), 1) << "the title tab";
    left_at(tutorial_panel.x1 + 2, tutorial_panel.y1 + 2, false);
    EXPECT_EQ(left_at(400, 400, true), 0) << "elsewhere the step lets the press through";
    left_at(400, 400, false);
}

TEST_F(TutorInTest, EnterMovesOnAWaitingStepAndCompletesTheLast) {
    start_lesson(4, 3);
    bot_menu_bar.button(BotBar::bt_speed2).set_down();
    sys.speed = 3;
    key(SDL_SCANCODE_RETURN);
    EXPECT_EQ(tutorial.get_step_no(), 1);
    EXPECT_TRUE(tutorial_panel.next_button.is_visible());
    key(SDL_SCANCODE_RETURN);
    EXPECT_EQ(tutorial.get_step_no(), 2);
    EXPECT_TRUE(tutorial.is_finished());
    EXPECT_FALSE(tutorial_panel.next_button.is_visible()) << "the last step offers Complete";
    EXPECT_TRUE(tutorial_panel.complete_button.is_visible());
    key(SDL_SCANCODE_RETURN);
    EXPECT_EQ(tutorial.get_lesson(), 0) << "Complete ends the lesson";
    EXPECT_FALSE(tutorial_panel.is_shown());
    EXPECT_FALSE(tutorial.get_step());
    EXPECT_TRUE(bot_menu_bar.button(BotBar::bt_speed1).is_down()) << "lesson 4's clean-up ran";
    EXPECT_FALSE(bot_menu_bar.button(BotBar::bt_speed2).is_down());
    EXPECT_EQ(sys.running, 1) << "the game runs on";
}

TEST_F(TutorInTest, EachStepStreamsItsVoiceOnceFromTheLessonsArchive) {
    dir.write_text("RESOURCE/WAV_TUT2.RES", "stand-in");  // found whatever its case
    start_lesson(2, 5);
    go_to_step(2);
    draw();
    draw();
    ASSERT_EQ(voices.size(), 2u) << "steps 0 and 2; step 1 was never drawn";
    EXPECT_EQ(voices[1].archive, "RESOURCE\\Wav_tut2.res");
    EXPECT_EQ(voices[1].entry, "TUT2-03");
    tutorial_panel.minimise();
    draw();
    tutorial_panel.restore();
    draw();
    EXPECT_EQ(voices.size(), 2u) << "minimise and restore keep the clip";
    tutorial.next_step();
    draw();
    ASSERT_EQ(voices.size(), 3u);
    EXPECT_EQ(voices[2].entry, "TUT2-04");

    // A lesson without its archive is silent and asks no more.
    start_lesson(3, 2);
    draw();
    EXPECT_EQ(voices.size(), 3u);
    EXPECT_EQ(tutorial_panel.voice_played, 1);
}

TEST_F(TutorInTest, EscOpensTheInGameMenuOverAMinimisedWindowAndClosingItRestores) {
    start_lesson(5, 3, 300, 200);
    const int16_t x1 = tutorial_panel.x1, y1 = tutorial_panel.y1, x2 = tutorial_panel.x2,
                  y2 = tutorial_panel.y2;
    key(SDL_SCANCODE_ESCAPE);
    EXPECT_TRUE(option_menu.is_visible());
    EXPECT_TRUE(tutorial_panel.is_minimised());
    key(SDL_SCANCODE_ESCAPE);
    EXPECT_FALSE(option_menu.is_visible());
    EXPECT_TRUE(tutorial_panel.is_expanded());
    EXPECT_EQ(tutorial_panel.x1, x1);
    EXPECT_EQ(tutorial_panel.y1, y1);
    EXPECT_EQ(tutorial_panel.x2, x2);
    EXPECT_EQ(tutorial_panel.y2, y2);
}

TEST_F(TutorInTest, MinimisedTheTitleTabSitsTopRightWithOnlyTheMaximiseButton) {
    start_lesson(5, 3, 300, 200);
    const int16_t x1 = tutorial_panel.x1, y1 = tutorial_panel.y1, x2 = tutorial_panel.x2,
                  y2 = tutorial_panel.y2;
    click(tutorial_panel.minimise_button);
    ASSERT_TRUE(tutorial_panel.is_minimised());
    const int title = 8 * 8;  // "Tutorial" in the 8-pixel font
    EXPECT_EQ(tutorial_panel.x1, 800 - title - 80);
    EXPECT_EQ(tutorial_panel.y1, 32);
    EXPECT_EQ(tutorial_panel.width, title) << "its own rectangle is the title";
    EXPECT_TRUE(tutorial_panel.maximise_button.is_visible());
    for (const Button* b :
         {&tutorial_panel.minimise_button, &tutorial_panel.next_button, &tutorial_panel.complete_button})
        EXPECT_FALSE(b->is_visible());
    const Button& max = tutorial_panel.maximise_button;
    EXPECT_EQ(max.x1, tutorial_panel.x1 + 10);
    EXPECT_EQ(max.y1, 37);
    click(max);
    EXPECT_TRUE(tutorial_panel.is_expanded());
    EXPECT_EQ(tutorial_panel.x1, x1);
    EXPECT_EQ(tutorial_panel.y1, y1);
    EXPECT_EQ(tutorial_panel.x2, x2);
    EXPECT_EQ(tutorial_panel.y2, y2);
    EXPECT_TRUE(tutorial_panel.minimise_button.is_visible());
    EXPECT_TRUE(tutorial_panel.next_button.is_visible());
    EXPECT_FALSE(max.is_visible());
}

TEST_F(TutorInTest, ArrowsNearTheScreensEdgesAreLeftOut) {
    start_lesson(5, 2);
    ASSERT_EQ(tutorial_panel.get_arrow_phase(), 1);
    quads();
    tutorial_panel.mark_rect(0, 0, 50, 50);
    std::vector<Quad> q = quads();
    EXPECT_EQ(arrows_drawn(q), 1) << "three arrows would stand at x or y below 1";
    EXPECT_TRUE(arrow_drawn_at(q, 50, 50));
    tutorial_panel.mark_rect(760, 560, 790, 590);
    q = quads();
    EXPECT_EQ(arrows_drawn(q), 1) << "three would stand at 765 or beyond";
    EXPECT_TRUE(arrow_drawn_at(q, 736, 536));
    tutorial_panel.mark_rect(100, 100, 200, 150);
    q = quads();
    EXPECT_EQ(arrows_drawn(q), 4);
    for (auto [x, y] : {std::pair{76, 76}, {200, 76}, {76, 150}, {200, 150}})
        EXPECT_TRUE(arrow_drawn_at(q, x, y));

    // The phase moves them in by a pixel every 50 ms.
    for (int n = 0; n < 3; ++n) {
        sys.now += 51;
        tutorial_panel.process();
    }
    EXPECT_EQ(tutorial_panel.get_arrow_phase(), 4);
    tutorial_panel.mark_rect(100, 100, 200, 150);
    EXPECT_TRUE(arrow_drawn_at(quads(), 79, 79));

    option_menu.show();
    tutorial_panel.mark_rect(100, 100, 200, 150);
    EXPECT_EQ(arrows_drawn(quads()), 0) << "none under the in-game menu";
    option_menu.hide();
}

TEST_F(TutorInTest, TheGateTriesItsRulesInOrder) {
    start_lesson(1, 25);
    InterIn& p = interior_panel;
    p.open(10, 300, 300, 300, 0, 1, 0);  // (10, 300) to (309, 599)
    p.Panel::show();
    make_button(p.category_buttons.emplace_back(), 20, 310, 40, 330, 1);
    make_button(p.category_buttons.emplace_back(), 50, 310, 70, 330, 2);
    make_button(p.item_buttons.emplace_back(), 20, 400, 60, 440, 7);
    make_button(p.delete_item_button, 100, 500, 120, 520);
    make_button(bot_menu_bar.button(BotBar::bt_interior), 400, 570, 420, 590);
    make_button(bot_menu_bar.button(BotBar::bt_option), 430, 570, 450, 590);
    make_button(bot_menu_bar.button(BotBar::bt_food_menu), 460, 570, 480, 590);
    const struct Case {
        const char* what;
        int lesson, step, mode, x, y;
        int expected;
    } cases[] = {
        {"outside, the options button", 1, 3, 0, 440, 580, 1},
        {"outside, the interior button is not a rule", 1, 3, 0, 410, 580, 0},
        {"inside, the interior button", 1, 3, 1, 410, 580, 1},
        {"lesson 1 step 13: an item button refused before the panel lets through", 1, 13, 1, 40, 420, 0},
        {"lesson 1 step 3: the same item button", 1, 3, 1, 40, 420, 1},
        {"lessons 1 and 2: category 1 refused", 1, 3, 1, 30, 320, 0},
        {"category 2", 1, 3, 1, 60, 320, 1},
        {"lesson 2 step 6: delete item", 2, 6, 1, 110, 510, 1},
        {"the food menu button from lesson 2 on", 2, 3, 1, 470, 580, 1},
        {"not in lesson 1", 1, 3, 1, 470, 580, 0},
        {"nowhere in particular", 2, 3, 1, 600, 100, 0},
    };
    for (const Case& c : cases) {
        tutorial.lesson = int8_t(c.lesson);
        tutorial.current_step = int8_t(c.step);
        city_view.city_mode = c.mode;
        move_mouse(c.x, c.y);
        EXPECT_EQ(tutorial_panel.is_input_permitted(), c.expected) << c.what;
    }
    // With the panel hidden its delete button is outside any rule but its own.
    p.Panel::hide();
    make_button(p.delete_item_button, 600, 100, 620, 120);
    p.Panel::show();
    move_mouse(610, 110);
    EXPECT_EQ(tutorial_panel.is_input_permitted(), 0) << "delete item outside the panel is refused";
    option_menu.show();
    option_menu.x1 = 550, option_menu.y1 = 50, option_menu.x2 = 700, option_menu.y2 = 300;
    EXPECT_EQ(tutorial_panel.is_input_permitted(), 0) << "refused before the in-game menu's rule";
    move_mouse(560, 60);
    EXPECT_EQ(tutorial_panel.is_input_permitted(), 1) << "inside the in-game menu";
    option_menu.hide();
    p.close();
}

TEST_F(TutorInTest, InteriorPointersFollowTheSelection) {
    start_lesson(3, 2);
    InterIn& p = interior_panel;
    p.open(10, 300, 300, 300, 0, 1, 0);
    p.Panel::show();
    make_button(p.category_buttons.emplace_back(), 100, 320, 140, 360, 2);
    make_button(p.category_buttons.emplace_back(), 200, 320, 240, 360, 3);
    make_button(p.group_buttons.emplace_back(), 100, 420, 140, 460, 14);
    quads();
    tutorial_panel.mark_interior_group(2, 14);
    EXPECT_TRUE(arrow_drawn_at(quads(), 140, 360)) << "no category selected: at the category";
    p.selected_category = 1;
    tutorial_panel.mark_interior_group(2, 14);
    EXPECT_TRUE(arrow_drawn_at(quads(), 140, 460)) << "its category selected: at the group";
    tutorial_panel.mark_interior_item(3, 14, 9);
    EXPECT_TRUE(arrow_drawn_at(quads(), 240, 360)) << "another category: at its button";
    p.close();
}

}  // namespace
