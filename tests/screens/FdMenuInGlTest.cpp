// The food menu book on the real GL device with the kit's pictures: the
// cover with the restaurant's name, the strip's buttons, and a spread of
// the set menus with its header, at their pixels.
#include <gtest/gtest.h>

#include "FoodMenuGlFixture.h"

#include <vector>

#include "city/CityArray.h"
#include "city/OccupierArray.h"
#include "core/data/GameSet.h"
#include "core/text/TxtRes.h"
#include "engine/device/DeviceManager.h"
#include "firm/Firm.h"
#include "firm/food/FoodMenu.h"
#include "game/Game.h"
#include "platform/gfx/Device.h"
#include "platform/system/Path.h"
#include "screens/food/Food.h"
#include "support/SampleData.h"
#include "support/ScratchFolder.h"
#include "system/Sys.h"
#include "ui/Font.h"
#include "ui/Gl2DFixture.h"
#include "ui/ImageSet.h"
#include "ui/View2D.h"
#include "view/city/CityView.h"
#include "writers/FoodMenuImages.h"

namespace {

class FdMenuInGlTest : public screens_gl::FoodMenuGlTest {
  protected:
    // Opens the book and draws until its pictures are loaded.
    void open_book() {
        food_menu_interface.refresh();
        food_menu_interface.set_flag(1);
        for (int n = 0; n < 200 && !food_menu_interface.draw(1, 0); ++n) sys.now += 10;
        draw_frame();
    }
};

TEST_F(FdMenuInGlTest, TheCoverCarriesTheNameOverTheStrip) {
    open_book();
    ASSERT_EQ(food_menu_interface.current_page, 0);
    const std::vector<uint32_t> px = frame();
    auto at = [&](int x, int y) { return px[size_t(y) * enginegl::width + size_t(x)]; };
    const int bx = FdMenuIn::box_x(), by = FdMenuIn::box_y(), cx = FdMenuIn::spine_x();
    const uint32_t cover = writers::food_menu_back_colour(0, "cover") & 0xFFFFFF;
    EXPECT_EQ(at(cx + 5, by + 200), cover);
    EXPECT_EQ(at(cx + 268, by + 350), cover);
    EXPECT_EQ(at(cx - 20, by + 200), 0u) << "the left half is empty on the cover";
    // The name, black, inside its box over the cover.
    int ink = 0;
    for (int y = by + 45; y <= by + 125; ++y)
        for (int x = cx + 35; x <= cx + 230; ++x) ink += at(x, y) == 0;
    EXPECT_GT(ink, 40) << "glyphs of the name";
    // The strip and its buttons, each in its picture's colour.
    EXPECT_EQ(at(bx + 10, by + 400), writers::food_menu_colour("fmenuL") & 0xFFFFFF);
    EXPECT_EQ(at(bx + 206 + 18, by + 372 + 18), writers::food_menu_colour("TitleOF") & 0xFFFFFF);
    EXPECT_EQ(at(bx + 389 + 18, by + 372 + 18), writers::food_menu_colour("DetailDi") & 0xFFFFFF)
        << "detail is disabled without a selection";
    EXPECT_EQ(at(bx + 548 + 10, by + 360 + 10), writers::food_menu_colour("closeUP") & 0xFFFFFF);
    EXPECT_EQ(at(cx + 277 + 8, by + 335 + 7), writers::food_menu_colour("ArRiUn") & 0xFFFFFF)
        << "the next-page arrow on the cover";
    EXPECT_EQ(at(cx + 123 + 20, by + 288 + 12), writers::food_menu_colour("discA_U") & 0xFFFFFF);
}

TEST_F(FdMenuInGlTest, TheSetMenuSpreadShowsItsHeaderOnTheLeftPage) {
    open_book();
    ASSERT_EQ(food_menu_interface.page_count, 5);
    food_menu_interface.current_page = 5;
    draw_frame();
    const std::vector<uint32_t> px = frame();
    auto at = [&](int x, int y) { return px[size_t(y) * enginegl::width + size_t(x)]; };
    const int by = FdMenuIn::box_y(), cx = FdMenuIn::spine_x();
    const uint32_t paper = writers::food_menu_back_colour(0, "BackIn") & 0xFFFFFF;
    EXPECT_EQ(at(cx - 270, by + 340), paper);
    EXPECT_EQ(at(cx + 270, by + 340), paper);
    int header = 0;
    for (int y = by + 75; y <= by + 105; ++y)
        for (int x = cx - 248; x < cx; ++x) header += at(x, y) != paper;
    EXPECT_GT(header, 20) << "the set menu's header";
    EXPECT_EQ(at(cx - 293 + 8, by + 335 + 7), writers::food_menu_colour("ArLeUn") & 0xFFFFFF);
    EXPECT_NE(at(cx + 277 + 8, by + 335 + 7), writers::food_menu_colour("ArRiUn") & 0xFFFFFF)
        << "no next arrow on the last spread (5 and an empty 6)";
}

}  // namespace
