// Opening hours and the closing state over a day, the guests' window, the
// processing modes, the light level, occupancy samples and the firm array's
// cursor.
#include <cmath>

#include "BusinessFixture.h"
#include "screens/staff/Staff.h"
#include "script/DialogSystem.h"

namespace firm_test {
namespace {

constexpr int32_t open_ = Firm::state_open, closing = Firm::state_closing, closed = Firm::state_closed,
                  opening = Firm::state_opening;

TEST_F(Business, ClosingStateFollowsTheHoursTheOpenStateAndTheGuestsInside) {
    struct Case {
        float open, last_order, close;
        int8_t open_state;
        bool guests;
        float minute;
        int32_t want;
    } cases[] = {
        // Open 10:00, last order 21:00, close 22:00; the opening margin is 30 minutes.
        {600, 1260, 1320, 1, false, 0, closed},
        {600, 1260, 1320, 1, false, 569, closed},
        {600, 1260, 1320, 1, false, 570, opening},
        {600, 1260, 1320, 1, false, 599, opening},
        {600, 1260, 1320, 1, false, 600, open_},
        {600, 1260, 1320, 1, false, 1259, open_},
        {600, 1260, 1320, 1, false, 1260, closing},
        {600, 1260, 1320, 1, false, 1319, closing},
        {600, 1260, 1320, 1, false, 1320, closed},
        {600, 1260, 1320, 1, false, 1439, closed},
        // Guests still inside keep it closing past closing time, even before opening.
        {600, 1260, 1320, 1, true, 1380, closing},
        {600, 1260, 1320, 1, true, 580, closing},
        {600, 1260, 1320, 1, true, 700, open_},
        // Shut down or never opened: closed, or closing while guests remain.
        {600, 1260, 1320, 0, false, 700, closed},
        {600, 1260, 1320, 0, true, 700, closing},
        {600, 1260, 1320, -1, false, 700, closed},
        {600, 1260, 1320, -1, true, 590, closing},
        // Open 18:00, last order 01:00, close 02:00: the windows cross midnight.
        {1080, 60, 120, 1, false, 1049, closed},
        {1080, 60, 120, 1, false, 1050, opening},
        {1080, 60, 120, 1, false, 1080, open_},
        {1080, 60, 120, 1, false, 1439, open_},
        {1080, 60, 120, 1, false, 30, open_},
        {1080, 60, 120, 1, false, 60, closing},
        {1080, 60, 120, 1, false, 119, closing},
        {1080, 60, 120, 1, false, 120, closed},
        {1080, 60, 120, 1, false, 720, closed},
        // Times past midnight written as minutes beyond 1440 (the latest closing, 26:00).
        {1080, 1500, 1560, 1, false, 30, open_},
        {1080, 1500, 1560, 1, false, 90, closing},
        {1080, 1500, 1560, 1, false, 120, closed},
        // The opening margin reaches back over midnight.
        {10, 600, 700, 1, false, 1430, opening},
    };
    for (const Case& c : cases) {
        shop->set_times(c.open, c.close, c.last_order);
        shop->set_open_state(c.open_state);
        UnitCustomer* guest = c.guests ? add_customer(shop) : nullptr;
        game_clock.minute = c.minute;
        shop->process_state();
        EXPECT_EQ(shop->get_closing_state(), c.want)
            << c.open << "-" << c.last_order << "-" << c.close << " state " << int(c.open_state) << " guests "
            << c.guests << " at " << c.minute;
        EXPECT_EQ(shop->is_closed(), c.want == closing || c.want == closed);
        EXPECT_EQ(shop->is_not_closed(), !shop->is_closed());
        if (guest) shop->remove_staff_id(int16_t(guest->unit_number));
    }
}

// A night whose last guests stay into the opening margin: the restaurant
// closes for the day when they leave, then opens; with no guests the margin
// goes straight to opening.
TEST_F(Business, TheLastGuestsLeavingInTheOpeningMarginStillCloseTheDay) {
    // Open 06:00, last order 01:00, close 02:00 (26:00); the margin starts at 05:30.
    shop->set_times(360, 1560, 1500);
    shop->set_open_state(1);
    UnitCustomer* guest = add_customer(shop, true);
    const auto at = [&](float minute) {
        game_clock.minute = minute;
        shop->process_state();
        return shop->get_closing_state();
    };
    EXPECT_EQ(at(90), closing);
    EXPECT_EQ(at(200), closing) << "past closing time with a guest inside";
    EXPECT_EQ(at(335), closing) << "in the opening margin with a guest inside";
    shop->remove_staff_id(int16_t(guest->unit_number));
    EXPECT_EQ(at(340), closed) << "the day closes when the last guest leaves";
    EXPECT_EQ(at(341), opening);
    EXPECT_EQ(at(360), open_);
    // An empty restaurant that closed in the night opens in the margin.
    EXPECT_EQ(at(90), closing);
    EXPECT_EQ(at(200), closed);
    EXPECT_EQ(at(340), opening);
}

TEST_F(Business, AComputerRestaurantStaysOpen) {
    Firm* ai = firm(add_firm(1, rival, open_, 600, 1320));
    for (float minute : {0.0f, 580.0f, 1300.0f}) {
        game_clock.minute = minute;
        ai->process_state();
        EXPECT_EQ(ai->get_closing_state(), open_) << minute;
    }
}

TEST_F(Business, GuestsAreAdmittedInsideTheHoursAndBeforeTheLateWindow) {
    struct Case {
        float open, last_order, close;
        int8_t open_state;
        float minute;
        bool want;
    } cases[] = {
        {600, 1260, 1320, 1, 599, false},
        {600, 1260, 1320, 1, 600, true},
        {600, 1260, 1320, 1, 1259, true},
        {600, 1260, 1320, 1, 1260, false},  // the late window
        {600, 1260, 1320, 1, 1320, false},
        {600, 1260, 1320, 0, 700, false},
        {600, 1260, 1320, -1, 700, false},
        {1080, 60, 120, 1, 1439, true},
        {1080, 60, 120, 1, 0, true},
        {1080, 60, 120, 1, 59, true},
        {1080, 60, 120, 1, 60, false},
        {1080, 60, 120, 1, 119, false},
        {1080, 60, 120, 1, 1079, false},
        {1080, 1500, 1560, 1, 59, true},
        // Late window across midnight while the hours are not.
        {600, 1380, 60, 1, 1379, true},
        {600, 1380, 60, 1, 1400, false},
        {600, 1380, 60, 1, 30, false},
    };
    for (const Case& c : cases) {
        shop->set_times(c.open, c.close, c.last_order);
        shop->set_open_state(c.open_state);
        game_clock.minute = c.minute;
        EXPECT_EQ(shop->admits_guests(), c.want) << c.open << "-" << c.last_order << "-" << c.close
                                                 << " state " << int(c.open_state) << " at " << c.minute;
    }
    shop->set_times(600, 1320, 1260);
    shop->set_open_state(1);
    game_clock.minute = 700;
    shop->set_closing_state(opening);
    EXPECT_FALSE(shop->is_open_for_customers()) << "the staff are still coming in";
    shop->set_closing_state(open_);
    EXPECT_TRUE(shop->is_open_for_customers());

    EXPECT_FLOAT_EQ(shop->get_open_hours(), 12.0f);
    shop->set_times(1080, 120, 60);
    EXPECT_FLOAT_EQ(shop->get_open_hours(), 8.0f) << "across midnight";
}

TEST_F(Business, TheOpeningDateIsTheDayOfTheFirstOpening) {
    Firm* f = firm(add_firm(1, player));
    f->block().set<int32_t>(FirmBlock::opening_date, 0);
    game_clock.today = 41;
    f->set_open_state(0);
    EXPECT_EQ(f->block().get<int32_t>(FirmBlock::opening_date), 0) << "shut down before it ever opened";
    f->set_open_state(-1);
    f->set_open_state(1);
    EXPECT_EQ(f->block().get<int32_t>(FirmBlock::opening_date), 41);
    game_clock.today = 50;
    f->set_open_state(0);
    f->set_open_state(1);
    EXPECT_EQ(f->block().get<int32_t>(FirmBlock::opening_date), 41) << "a reopening keeps the date";
}

TEST_F(Business, ClosingSendsScriptedCustomersAwayAndEmptiesTheDialogueBox) {
    UnitCustomer* led = add_customer(shop);
    led->control_flags = Unit::flag_script_control;
    game_clock.minute = 1200;
    shop->process_state();
    ASSERT_EQ(shop->get_closing_state(), open_);

    dialog_system.add_dialog(0, "Stay a while");
    customer_dialog_panel.show();
    customer_dialog_select_chef_panel.show();
    game_clock.minute = 1260;
    shop->process_state();
    EXPECT_EQ(shop->get_closing_state(), closing);
    EXPECT_FALSE(led->is_script_controlled());
    EXPECT_EQ(dialog_system.get_dialog_count(), 0);
    EXPECT_FALSE(customer_dialog_panel.is_shown());
    EXPECT_FALSE(customer_dialog_select_chef_panel.is_shown());

    // Staying closing, or closing with no scripted customer, leaves the box alone.
    dialog_system.add_dialog(0, "Another line");
    customer_dialog_panel.show();
    led->control_flags = Unit::flag_script_control;
    game_clock.minute = 1270;
    shop->process_state();
    EXPECT_TRUE(led->is_script_controlled()) << "no change of state";
    led->control_flags = 0;
    game_clock.minute = 1200;
    shop->process_state();
    game_clock.minute = 1260;
    shop->process_state();
    EXPECT_EQ(dialog_system.get_dialog_count(), 1);
    EXPECT_TRUE(customer_dialog_panel.is_shown());
    dialog_system.clear();
    customer_dialog_panel.hide();
}

TEST_F(Business, BackgroundModeAfterFiveMinutesOutOfViewAndBackOnView) {
    for (int n = 0; n < 7; ++n) add_staff(shop);
    add_customer(shop);
    const int32_t day = game_clock.start_day;
    game_clock.today = day + 3;
    game_clock.minute = 1438;
    shop->set_in_view(true);
    shop->process_state();
    EXPECT_EQ(shop->get_process_mode(), Firm::mode_watched);
    shop->set_in_view(false);
    struct Step {
        int32_t today;
        float minute;
        int8_t want;
    } steps[] = {{3, 1438, 1}, {4, 0, 1}, {4, 3, 1}, {4, 4, 2}, {4, 30, 2}};
    for (const Step& s : steps) {
        game_clock.today = day + s.today;
        game_clock.minute = s.minute;
        shop->process_state();
        EXPECT_EQ(shop->get_process_mode(), s.want) << "day " << s.today << " minute " << s.minute;
    }
    EXPECT_EQ(shop->get_units_per_pass(), 2) << "a third of the seven staff, not the customer";
    shop->set_in_view(false);
    shop->process_state();
    EXPECT_EQ(shop->get_process_mode(), Firm::mode_background) << "clearing twice stamps nothing new";
    shop->set_in_view(true);
    EXPECT_EQ(shop->get_process_mode(), Firm::mode_watched) << "at once, before the next step";

    Firm* empty = firm(add_firm(1, player));
    empty->set_in_view(true);
    empty->set_in_view(false);
    game_clock.minute = 100;
    empty->process_state();
    EXPECT_EQ(empty->get_process_mode(), Firm::mode_background);
    EXPECT_EQ(empty->get_units_per_pass(), 1) << "at least one";
}

TEST_F(Business, TheLightMovesToEachTargetInSteps) {
    const struct {
        float minute;
        float target;
        uint8_t light_state;
    } phases[] = {{700, 0.9f, 1}, {1400, 0.25f, 0}, {580, 0.9f, 1}};
    float level = shop->get_light_level();
    EXPECT_FLOAT_EQ(level, 0.25f) << "a new restaurant starts dimmed";
    for (const auto& p : phases) {
        game_clock.minute = p.minute;
        int steps = 0;
        while (shop->get_light_level() != p.target && steps < 100) {
            shop->process_state();
            EXPECT_LE(std::fabs(shop->get_light_level() - level), Firm::light_step + 1e-6f);
            level = shop->get_light_level();
            ++steps;
        }
        EXPECT_EQ(steps, 13) << "0.65 in steps of 0.05, towards " << p.target;
        EXPECT_EQ(shop->get_light_state(), p.light_state);
        shop->process_state();
        EXPECT_EQ(shop->get_light_level(), p.target) << "it stays";
    }
}

TEST_F(Business, OccupancyIsSampledWhileOpenAndZeroWithoutSeats) {
    add_customer(shop, true);
    add_customer(shop, false);
    game_clock.minute = 700;
    shop->process_state();
    EXPECT_EQ(shop->get_occupancy_samples(), 1);
    EXPECT_FLOAT_EQ(shop->get_accumulator(2), 0.0f) << "no seats";
    EXPECT_FLOAT_EQ(shop->get_occupancy(), 0.0f);
    shop->set_seat_count(4);
    shop->process_state();
    EXPECT_FLOAT_EQ(shop->get_accumulator(2), 0.25f);
    EXPECT_FLOAT_EQ(shop->get_occupancy(), 0.25f);
    game_clock.minute = 1300;
    shop->process_state();
    EXPECT_EQ(shop->get_occupancy_samples(), 2) << "no sample while closing";
}

TEST_F(Business, TheArrayStepsOneRestaurantAtTheCursorAndWraps) {
    Firm* second = firm(add_firm(1, player, closed));
    Firm* third = firm(add_firm(1, player, closed));
    second->set_open_state(1);
    third->set_open_state(1);
    game_clock.minute = 700;
    firm_array.reset_cursor();
    const Firm* order[] = {shop, second, third};
    for (int n = 0; n < 3; ++n) {
        firm_array.process();
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(order[k]->get_closing_state(), k <= n ? open_ : closed)
                << "step " << n << " firm " << k;
    }
    EXPECT_EQ(firm_array.get_cursor(), 1);
    game_clock.minute = 1400;
    firm_array.process();
    EXPECT_EQ(shop->get_closing_state(), closed);
    firm_array.process();
    firm_array.remove(3);
    firm_array.process();
    EXPECT_EQ(shop->get_closing_state(), closed);
    EXPECT_EQ(firm_array.get_cursor(), 2) << "a cursor past the end starts again at 1";
    firm_array.clear();
    firm_array.process();
}

}  // namespace
}  // namespace firm_test
