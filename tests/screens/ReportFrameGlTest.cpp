// The report frame on the real GL device with the kit's pictures: the frame,
// its page buttons, the book's page buttons and period box, the header, and
// the open selection tree drawn over them in the last pass, at their pixels.
#include <gtest/gtest.h>

#include "ReportBookGlFixture.h"

#include <algorithm>
#include <vector>

#include "city/CityArray.h"
#include "city/OccupierArray.h"
#include "core/data/GameSet.h"
#include "engine/device/DeviceManager.h"
#include "firm/Firm.h"
#include "firm/FirmBlock.h"
#include "firm/money/GroupArray.h"
#include "game/Game.h"
#include "platform/gfx/Device.h"
#include "platform/system/Path.h"
#include "screens/report/Report.h"
#include "support/SampleData.h"
#include "support/ScratchFolder.h"
#include "system/Sys.h"
#include "ui/Font.h"
#include "ui/Gl2DFixture.h"
#include "ui/View2D.h"
#include "writers/ReportImages.h"

namespace {

class ReportFrameGlTest : public screens_gl::ReportBookGlTest {
  protected:
    void TearDown() override {
        if (IsSkipped()) return;
        report_panel.hide();
        ReportBookGlTest::TearDown();
    }
    void draw_frame() {
        report_panel.process();
        report_report_panel.process();
        draw_book();
    }
};

TEST_F(ReportFrameGlTest, TheFrameItsHeaderAndTheOpenTreeLandOnTheirPixels) {
    report_panel.page = Report::book_page;
    report_report_panel.page = RepoRepo::sales_page;
    report_panel.prepare();
    report_panel.show();
    draw_frame();
    const int x0 = Report::origin_x(), y0 = Report::origin_y();
    std::vector<uint32_t> px = frame();
    auto at = [&](int x, int y) { return px[size_t(y0 + y) * enginegl::width + size_t(x0 + x)]; };
    auto colour = [](const char* name) { return writers::report_colour(name) & 0xFFFFFF; };
    auto book_colour = [](const char* name) { return writers::repo_repo_colour(name) & 0xFFFFFF; };
    EXPECT_EQ(at(300, 380), colour("panel"));
    EXPECT_EQ(at(30, 40 + 64 * 2 + 40), colour("reportsD")) << "the book's page button is down";
    EXPECT_EQ(at(30, 40 + 20), colour("manageU"));
    EXPECT_EQ(at(610, 8), colour("closeU"));
    EXPECT_EQ(at(430, 47), colour("back_u"));
    EXPECT_EQ(at(445, 53), colour("restName")) << "below the cuisine flag";
    EXPECT_EQ(at(450, 40), colour("frenchS")) << "the French restaurant's flag at (444, 38)";
    EXPECT_EQ(at(224 + 5, 24 + 30), book_colour("salesD"));
    EXPECT_EQ(at(184 + 5, 24 + 30), book_colour("ratingU"));
    EXPECT_EQ(at(364, 96), book_colour("period"));
    EXPECT_EQ(at(516, 100), book_colour("next_u"));
    int ink = 0;
    for (int y = 42; y <= 54; ++y)
        for (int x = 468; x <= 584; ++x) ink += at(x, y) == 0;
    EXPECT_GT(ink, 20) << "the restaurant's name in black";

    report_panel.list_open = 1;
    draw_frame();
    px = frame();
    EXPECT_EQ(at(426, 42), writers::report_colour("dropBox0") & 0xFFFFFF) << "the tree's box over the header";
    EXPECT_EQ(at(585, 66), colour("allRTU"));
    EXPECT_EQ(at(585, 82), colour("cityname")) << "the city's row 1";
    EXPECT_EQ(at(550, 84), colour("closU")) << "its collapse button";
    EXPECT_EQ(at(556, 98), colour("listbDa")) << "the first restaurant, row 2";
    EXPECT_EQ(at(556, 114), colour("listbLi")) << "the second, row 3";
    EXPECT_EQ(at(556, 130), colour("dropBox4")) << "nothing below the last row";
}

TEST_F(ReportFrameGlTest, TheRatingPageShowsStarsWeightsAndPercentages) {
    const Firm::RatingConstants saved = Firm::rating_constants;
    Firm::rating_constants.food = 3;
    Firm* shown = group_array.get(1)->get_firm(1);
    ASSERT_NE(shown, nullptr);
    shown->block().set(FirmBlock::food_rating, 73.9f);
    report_panel.page = Report::book_page;
    report_report_panel.page = RepoRepo::rating_page;
    report_panel.prepare();
    report_panel.show();
    draw_frame();
    Firm::rating_constants = saved;
    const int x0 = Report::origin_x(), y0 = Report::origin_y();
    const std::vector<uint32_t> px = frame();
    auto at = [&](int x, int y) { return px[size_t(y0 + y) * enginegl::width + size_t(x0 + x)]; };
    auto colour = [](const char* name) { return writers::repo_repo_colour(name) & 0xFFFFFF; };
    const struct {
        const char* what;
        int x, y;
        const char* picture;
    } cases[] = {
        {"the first of three food stars", 326 + 6, 152 + 6, "starW"},
        {"the third", 354 + 6, 152 + 6, "starW"},
        {"the half star", 368 + 3, 152 + 6, "starH"},
        {"the food row after the stars", 390, 152 + 6, "rtrtDa"},
        {"the first weight", 472 + 5, 155 + 5, "plus"},
        {"the third weight", 496 + 5, 155 + 5, "plus"},
        {"no fourth weight", 508 + 5, 155 + 5, "rtrtDa"},
        {"the price weights: five minus", 520 + 5, 219 + 5, "minus"},
        {"the empty franchise row", 200, 200 + 8, "rtrtLi"},
        {"the lower box", 124, 360, "rtrtBg0"},
    };
    for (const auto& c : cases) EXPECT_EQ(at(c.x, c.y), colour(c.picture)) << c.what;
    int ink = 0;
    for (int y = 153; y <= 166; ++y)
        for (int x = 400; x <= 433; ++x) ink += at(x, y) == 0xFFFFFF;
    EXPECT_GT(ink, 10) << "the food rating's number right-aligned at 433";
}

TEST_F(ReportFrameGlTest, TheCommentsPageDrawsItsScrollBar) {
    report_panel.page = Report::book_page;
    report_report_panel.page = RepoRepo::comments_page;
    report_panel.prepare();
    report_panel.show();
    draw_frame();
    const int x0 = Report::origin_x(), y0 = Report::origin_y();
    const std::vector<uint32_t> px = frame();
    const uint32_t bar = px[size_t(y0 + 230) * enginegl::width + size_t(x0 + 591)];
    std::vector<uint32_t> pieces;
    for (const char* n : {"sbvcen", "sbvcen_u", "sbvcen_o", "sbvcen_d"})
        pieces.push_back(writers::repo_repo_colour(n) & 0xFFFFFF);
    EXPECT_NE(std::find(pieces.begin(), pieces.end(), bar), pieces.end()) << std::hex << bar;
}

}  // namespace
