// The report frame and its book over the kit's game: two restaurants of
// the player's company in one city, the frame's scope the first of them,
// and a frame of the book's passes with the drop-downs last.
#pragma once
#include <gtest/gtest.h>

#include "KitGameGlFixture.h"
#include "city/CityArray.h"
#include "city/OccupierArray.h"
#include "firm/money/GroupArray.h"
#include "screens/report/Report.h"

namespace screens_gl {

class ReportBookGlTest : public KitGameGlTest {
  protected:
    void SetUp() override {
        KitGameGlTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        ASSERT_NO_FATAL_FAILURE(load_verdana());
        game.scenario = 0;
        sys.now = 50000;
        if (group_array.size() < 1) group_array.add_group(1, "Player");
        const int16_t city = city_array.add_city(16, 12, 0);
        for (int n = 0; n < 2; ++n)
            occupier_array.add_firm(city, int16_t(4 * n), 0, 0, 0, 1, 1, 1, 1, 0, 0, "Chez Test", 0, 0, 0);
        report_panel.set_scope({ReportScope::restaurant, 1, 0});
    }
    // The screens' passes, then the last pass with the drop-downs.
    static void draw_book() {
        clear_frame();
        for (uint8_t layer : {1, 2, 4}) {
            report_panel.on_draw(layer);
            report_report_panel.on_draw(layer);
        }
        for (uint8_t layer : {1, 2, 4}) {
            report_panel.draw_dropdown(layer);
            report_report_panel.draw_top(layer);
        }
        view_2d.render();
    }
};

}  // namespace screens_gl
