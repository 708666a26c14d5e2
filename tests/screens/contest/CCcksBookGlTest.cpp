// The recipe book opened from the cooks screen, drawn by the place view's
// passes over the contest hall: where the cooks screen's pages and the
// book meet, the book is on top, and a click there is the book's.
#include <gtest/gtest.h>

#include "CCcksWorld.h"

#include "support/ShotCopy.h"
#include "system/Sys.h"

namespace cooks_test {
namespace {

class CooksBookGl : public CooksHall {
  protected:
    void SetUp() override {
        CooksHall::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        saved_hold = present_hold;
        present_hold = 0;
        place_view.input_enabled = 0;
    }
    void TearDown() override {
        if (IsSkipped()) return;
        present_hold = saved_hold;
        CooksHall::TearDown();
    }
    // One frame as the place view draws it, once the pictures are in.
    std::vector<uint32_t> place_frame() {
        for (int n = 0; n < 2; ++n) {
            device_manager.get_device()->clear(0, nullptr, gfx::CLEAR_TARGET | gfx::CLEAR_ZBUFFER, 0xFF000000,
                                               1.0f, 0);
            place_view.render();
            texture_array.wait_for_loads();
        }
        return frame();
    }
    static uint32_t at(const std::vector<uint32_t>& px, int x, int y) {
        return px[size_t(y) * size_t(width) + size_t(x)] & 0xFFFFFF;
    }
    // Pixels of a and b that differ inside the rectangle.
    static int differing(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b, int x1, int y1,
                         int x2, int y2) {
        int n = 0;
        for (int y = y1; y <= y2; ++y)
            for (int x = x1; x <= x2; ++x) n += at(a, x, y) != at(b, x, y);
        return n;
    }
    // A left press at (x, y), held, and its release, each offered to the
    // place view's input after a frame the place view drew.
    void place_click(int x, int y) {
        place_frame();
        screen_input::left_press(int16_t(x), int16_t(y));
        mouse.tracks[0].press_time = int32_t(sys.now);
        mouse.held[0] = 1;
        place_view.detect();
        place_frame();
        mouse.event_type = int32_t(InputEventType::LeftRelease);
        mouse.tracks[0].release_x = x;
        mouse.tracks[0].release_y = y;
        mouse.tracks[0].release_time = int32_t(sys.now) + 10;
        mouse.held[0] = 0;
        place_view.detect();
        screen_input::reset_input();
    }

    int32_t saved_hold = 0;
};

TEST_F(CooksBookGl, TheBookLiesOverTheCooksScreenAndTakesTheClickThere) {
    start();
    choose(soup, {});
    cook_cont_cs_panel.show();
    cook_cont_cs_panel.process();
    const int page_x = width - 170;  // the right-hand page: (w - 170, 0) .. (w - 1, 195)
    const uint32_t skill_panel = 0x304860;
    EXPECT_EQ(at(place_frame(), width - 149, 101), skill_panel) << "the page, with the book closed";

    ASSERT_EQ(click(cook_cont_cs_panel.recipe_button), 1);
    ASSERT_NE(recipe_menu_interface.get_flag(), 0) << "the recipe button opened the book";
    cook_cont_cs_panel.process();
    const std::vector<uint32_t> both = place_frame();
    test_support::save_shot_copy("cooks-book-over-page", both, width, height);
    const RecipeIn& book = recipe_menu_interface;
    ASSERT_LT(book.x1, page_x);
    ASSERT_GT(book.x2, page_x);
    EXPECT_NE(at(both, width - 149, 101), skill_panel) << "no skill panel over the book";

    // The same frame without the cooks screen: the book's own pixels.
    cook_cont_cs_panel.hide();
    const std::vector<uint32_t> book_alone = place_frame();
    EXPECT_EQ(differing(both, book_alone, page_x, book.y1, book.x2, 195), 0) << "the right-hand page's box";
    EXPECT_EQ(differing(both, book_alone, width - 150, 194, book.x2, 354), 0) << "the pick list's rows";
    EXPECT_EQ(differing(both, book_alone, book.x1, book.y1, 160, 270), 0)
        << "the left-hand page and the dish";
    EXPECT_EQ(differing(both, book_alone, book.x1, book.y1, book.x2, book.y2), 0) << "the whole book";
    cook_cont_cs_panel.show();
    cook_cont_cs_panel.process();

    // The book's close button lies under the right-hand page's box.
    const Button& close = book.close_button;
    const int cx = (close.x1 + close.x2) / 2, cy = (close.y1 + close.y2) / 2;
    ASSERT_GE(cx, page_x);
    ASSERT_LE(cy, 195);
    place_click(cx, cy);
    EXPECT_EQ(recipe_menu_interface.get_flag(), 0) << "the book's close button took the click";
    EXPECT_TRUE(cook_cont_cs_panel.is_shown());
    cook_cont_cs_panel.process();
    EXPECT_FALSE(cook_cont_cs_panel.recipe_button.is_down());
    EXPECT_EQ(at(place_frame(), width - 149, 101), skill_panel) << "the page again, the book closed";
}

}  // namespace
}  // namespace cooks_test
