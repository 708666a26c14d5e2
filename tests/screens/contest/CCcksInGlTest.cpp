// The cooks screen's pixels on the GL device with the kit's pictures: the
// chef page with the chosen soup turning on its plate inside the page's
// box, and the time-up box with its one OK button.
#include <gtest/gtest.h>

#include "CCcksWorld.h"

#include "support/ShotCopy.h"

namespace cooks_test {
namespace {

class CooksScreenGl : public CooksHall {
  protected:
    static uint32_t at(const std::vector<uint32_t>& px, int x, int y) {
        return px[size_t(y) * size_t(width) + size_t(x)] & 0xFFFFFF;
    }
    static int differing(const std::vector<uint32_t>& px, int x1, int y1, int x2, int y2, uint32_t colour) {
        int n = 0;
        for (int y = y1; y <= y2; ++y)
            for (int x = x1; x <= x2; ++x) n += at(px, x, y) != colour;
        return n;
    }
};

TEST_F(CooksScreenGl, TheChefPageWithItsDishPreview) {
    start();
    choose(soup, {});
    cook_cont_cs_panel.show();
    ASSERT_TRUE(cook_cont_cs_panel.has_preview()) << "the kit's soup and plate01";
    const std::vector<uint32_t> px = draw_frame();
    test_support::save_shot_copy("cooks-chef-page", px, width, height);
    const uint32_t box = 0x604830;  // "bigbox"
    EXPECT_EQ(at(px, 80, 62), box) << "the dish's frame";
    EXPECT_EQ(at(px, 80, 156), box);
    EXPECT_GT(differing(px, 10, 65, 150, 155, box), 100) << "the dish and plate drawn in the frame";
    EXPECT_EQ(at(px, 9, 193), 0x385070u) << "the rating block of a chosen recipe";
    EXPECT_EQ(at(px, width - 149, 101), 0x304860u) << "the skill panel";
    EXPECT_EQ(at(px, 8 + 1, 284 + 1), 0xA07050u) << "the recipe button 80 pixels down";
}

TEST_F(CooksScreenGl, TheTimeUpBoxHasOnlyItsOkButton) {
    start();
    cook_cont_cs_panel.show();
    cook_cont_cs_panel.show_message_box(CCcksIn::box_time_up);
    const std::vector<uint32_t> px = draw_frame();
    test_support::save_shot_copy("cooks-time-up-box", px, width, height);
    const int x = (width - 320) / 2, t = (height - 230) / 2, b = t + 230;
    EXPECT_EQ(at(px, x + 1, t + 1), 0xE8E0D0u) << "the frame's corner";
    EXPECT_EQ(at(px, x + 160, b - 55), 0xE8E0D0u - 7) << "its bottom edge";
    EXPECT_EQ(at(px, x + 100, b - 40), 0xD8D0C0u - 11) << "the button strip";
    EXPECT_EQ(at(px, x + 275 + 4, b - 45 + 4), 0x30A040u) << "OK at the right";
    EXPECT_EQ(at(px, x + 245 + 4, b - 45 + 20), 0xD8D0C0u - 11) << "no cancel";
    EXPECT_EQ(at(px, x + 160, t + 60), 0xE8E0D0u - 4) << "the box's middle";
    cook_cont_cs_panel.box_kind = CCcksIn::box_none;
    const std::vector<uint32_t> closed = draw_frame();
    EXPECT_NE(at(closed, x + 1, t + 1), 0xE8E0D0u) << "no box once closed";
}

}  // namespace
}  // namespace cooks_test
