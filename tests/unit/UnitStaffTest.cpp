// The staff base: the 39-byte staff block, hiring from a staff record (and
// the record's unit id given back), the periodic morale, wage and skill
// update, salary changes, the month's bonus and working hours, efficiency,
// age, reputation, the kitchen pick and the idle variant; and the unit kind
// table's codes and names.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <set>
#include <vector>

#include "core/values/Date.h"
#include "core/values/Misc.h"
#include "firm/BusinessFixture.h"
#include "game/GameTables.h"
#include "game/PopRank.h"
#include "game/characters/StaffRes.h"
#include "game/tables/StaffConstants.h"
#include "interior/Floor.h"
#include "interior/FloorArray.h"
#include "interior/rooms/RoomArray.h"
#include "interior/rooms/RoomRes.h"
#include "platform/system/ByteOrder.h"
#include "unit/people/UnitChef.h"
#include "unit/people/UnitStaff.h"
#include "writers/GameTables.h"
#include "writers/StaffTables.h"

namespace {

constexpr int16_t chef = 2, captain = 5, waiter = 7, porter = 9;
constexpr int16_t kitchen = 1, cafe = 2;

// A unit offset's place in the staff block.
constexpr int at(int unit_offset) {
    return unit_offset - UnitStaff::block_at;
}

using Block = std::array<uint8_t, UnitStaff::block_size>;

// One field of the stored block changed through unpack.
void poke_f32(UnitStaff& s, int unit_offset, float v) {
    Block b;
    s.pack(b.data());
    le::put_f32(b.data() + at(unit_offset), v);
    s.unpack(b.data());
}
void poke_i32(UnitStaff& s, int unit_offset, int32_t v) {
    Block b;
    s.pack(b.data());
    le::put_u32(b.data() + at(unit_offset), uint32_t(v));
    s.unpack(b.data());
}
void poke_i8(UnitStaff& s, int unit_offset, int8_t v) {
    Block b;
    s.pack(b.data());
    b[size_t(at(unit_offset))] = uint8_t(v);
    s.unpack(b.data());
}

class UnitStaffTest : public game_test::GameTables {
  protected:
    void SetUp() override {
        GameTables::SetUp();
        writers::StaffRow armand{"CHEF", "", "", "Armand", "LeBoeuf"};
        armand.age = 42, armand.salary = 4000, armand.skill = 70, armand.reputation = 85, armand.inst = 321;
        armand.special = 1;
        writers::StaffRow mario{"CHEF", "", "", "Mario", "Corleone"};
        mario.salary = 2500, mario.skill = 40;
        writers::StaffRow ann{"WAITER", "", "", "Ann", "Dunn"};
        ann.gender = 'F', ann.age = 97;
        writers::StaffRow kim{"PORTER", "", "", "Kim", "Lee"};
        write_set({{"UNIT", game_test::unit_table(unit_codes)},
                   {"ROOM", writers::room_table()
                                .row({"KITCHEN", "Kitchen", "5000", "0", "0", "0"})
                                .row({"CAFE", "Cafe", "300", "0", "0", "0"})
                                .bytes()},
                   {"STAFF", writers::staff_table({armand, mario, ann, kim}).bytes()}});
        unit_res.init();
        room_res.init();
        staff_res.init();
        // Mario is drawn with a head, so he is in the chefs' ranking.
        staff_res.get_staff_info(2)->head = 3;

        staff_start_morale = 50;
        staff_start_morale_off = 0;
        staff_morale_rate_low = staff_morale_rate_high = 1.5f;
        staff_staff_s1 = 50, staff_staff_s2 = 2;
        staff_work_time = 8, staff_work_coef = -2;
        staff_salary_rise_coef = 0.1f, staff_salary_cut_coef = 0.2f;
        staff_skill_morale = 50, staff_skill_morale_div = 100;
        staff_morale_interval = 10;
        staff_morale_fall_speed = 0.5f, staff_morale_rise_speed = 0.3f;
        staff_morale_bonus_max = 10, staff_morale_bonus_rate = 0.01f;
        misc.set_seed(77);

        firm_id = add_firm(1, player, Firm::state_open, 600, 1320);
        floor = floor_array.get(floor_array.create_floor(int16_t(firm_id), 1, 48, 32));
    }
    void TearDown() override {
        unit_array.clear();
        floor_array.delete_all();
        room_array.delete_all();
        staff_res.deinit();
        room_res.deinit();
        pop_rank.deinit();
        GameTables::TearDown();
    }

    // A unit of the type hired from the record on the restaurant's floor.
    UnitStaff* hire(int16_t type, int32_t record, int16_t x = 4, int16_t y = 4) {
        Unit* u = unit_array.get(floor->add_unit(type, x, y, {}, record, 0));
        return u ? u->as_staff() : nullptr;
    }
    // The clock at minute m of the day.
    static void at_minute(float m) { game_clock.minute = m; }

    const std::vector<std::string> unit_codes = {"CUSTOMER", "CHEF",   "ASSIST", "MANAGER", "CAPTAIN",
                                                 "MUSICIAN", "WAITER", "BUSBOY", "PORTER",  "CASHIER",
                                                 "RECEPT",   "PLAYER", "STORY"};
    int firm_id = 0;
    Floor* floor = nullptr;
};

TEST_F(UnitStaffTest, TheStaffBlockIsThirtyNineBytesAtTheirOffsets) {
    Block in{};
    le::put_u16(in.data() + at(647), 0x0102);
    le::put_u32(in.data() + at(649), 2452276);
    in[size_t(at(653))] = 0x9C;  // -100
    le::put_u32(in.data() + at(654), 0x11223344);
    le::put_f32(in.data() + at(658), 1.25f);
    le::put_f32(in.data() + at(662), 66.5f);
    le::put_u16(in.data() + at(666), 0xBEEF);
    le::put_u32(in.data() + at(669), 1439);
    le::put_f32(in.data() + at(673), 12.5f);
    le::put_f32(in.data() + at(677), -3.0f);
    in[size_t(at(681))] = 100;
    le::put_f32(in.data() + at(682), 987.75f);

    UnitStaff s;
    s.unpack(in.data());
    EXPECT_EQ(s.staff_record, 0x0102);
    EXPECT_EQ(s.get_record_date(), 2452276);
    EXPECT_EQ(s.get_age(false), -100);
    EXPECT_EQ(s.salary, 0x11223344);
    EXPECT_FLOAT_EQ(s.get_morale_factor(), 1.25f);
    EXPECT_FLOAT_EQ(s.get_skill(), 66.5f);
    EXPECT_EQ(s.get_record_value(), int16_t(0xBEEF));
    EXPECT_FLOAT_EQ(s.get_current_morale(false), 12.5f);
    EXPECT_FLOAT_EQ(s.get_target_morale(), -3.0f);
    EXPECT_EQ(s.get_reputation(), 100);
    EXPECT_FLOAT_EQ(s.get_accrued_wage(), 987.75f);

    Block out;
    out.fill(0xEE);
    s.pack(out.data());
    EXPECT_EQ(out, in) << "every byte written, the unused one 0";

    in[size_t(at(668))] = 0x55;
    s.unpack(in.data());
    s.pack(out.data());
    EXPECT_EQ(out[size_t(at(668))], 0) << "the unused byte is not kept";
}

TEST_F(UnitStaffTest, HiringCopiesTheRecordAndStartsMoraleAtTmorale) {
    game_clock.init(2003, 5, 6);
    const int32_t today = game_clock.today;
    for (int32_t record : {1, 2, 3, 4}) {
        const int16_t type = record <= 2 ? chef : record == 3 ? waiter : porter;
        UnitStaff* s = hire(type, record);
        ASSERT_NE(s, nullptr) << record;
        const StaffRecord& rec = *staff_res.get_staff_info(record);
        EXPECT_EQ(s->staff_record, record);
        EXPECT_EQ(rec.unit_id, s->unit_number) << "the record names its unit";
        EXPECT_EQ(s->get_firm(), firm(firm_id));
        EXPECT_FLOAT_EQ(s->get_current_morale(false), 50) << record;
        EXPECT_FLOAT_EQ(s->get_target_morale(), 50) << record;
        EXPECT_FLOAT_EQ(s->get_morale_factor(), 1.5f);
        EXPECT_EQ(s->get_age(false), rec.age);
        EXPECT_EQ(s->salary, rec.salary);
        EXPECT_FLOAT_EQ(s->get_skill(), float(rec.skill));
        EXPECT_EQ(s->get_reputation(), rec.reputation);
        EXPECT_EQ(s->get_record_value(), rec.inst);
        EXPECT_EQ(s->get_record_date(), today);
        EXPECT_GE(s->idle_style, 1);
        EXPECT_LE(s->idle_style, 3);
    }
    const UnitStaff* armand = unit_array.get(staff_res.get_staff_info(1)->unit_id)->as_staff();
    EXPECT_EQ(armand->can_work(), 1) << "a chef";
    EXPECT_EQ(UnitStaff().can_work(), 0) << "the base";
    EXPECT_EQ(armand->get_age(false), 42);
    EXPECT_EQ(armand->salary, 4000);
    EXPECT_EQ(armand->get_reputation(), 85);
    EXPECT_EQ(armand->get_record_value(), 321);
    const UnitStaff* ann = unit_array.get(staff_res.get_staff_info(3)->unit_id)->as_staff();
    EXPECT_EQ(ann->get_staff_gender(), 'F');
    EXPECT_STREQ(ann->get_staff_name(), staff_res.get_staff_info(3)->name);
}

TEST_F(UnitStaffTest, TheStartOffsetSpreadsMoraleBothWays) {
    staff_start_morale_off = 10;
    staff_morale_rate_low = 0.5f;
    std::set<int> seen;
    for (int n = 0; n < 200; ++n) {
        UnitStaff* s = hire(waiter, 3);
        const float m = s->get_current_morale(false);
        EXPECT_FLOAT_EQ(s->get_target_morale(), m);
        EXPECT_GE(m, 40);
        EXPECT_LE(m, 60);
        EXPECT_GE(s->get_morale_factor(), 0.5f);
        EXPECT_LE(s->get_morale_factor(), 1.5f);
        seen.insert(int(m));
        unit_array.delete_unit(int16_t(s->unit_number));
    }
    EXPECT_TRUE(seen.count(40) && seen.count(60)) << "both signs and the largest offset";
}

TEST_F(UnitStaffTest, TheRecordsUnitIdIsClearedWhenTheUnitGoes) {
    UnitStaff* first = hire(waiter, 3);
    const int16_t first_id = int16_t(first->unit_number);
    unit_array.delete_unit(first_id);
    EXPECT_EQ(staff_res.get_staff_info(3)->unit_id, 0);

    // A record hired again by another unit keeps that unit.
    UnitStaff* a = hire(waiter, 3);
    UnitStaff* b = hire(waiter, 3);
    ASSERT_EQ(staff_res.get_staff_info(3)->unit_id, b->unit_number);
    unit_array.delete_unit(int16_t(a->unit_number));
    EXPECT_EQ(staff_res.get_staff_info(3)->unit_id, b->unit_number);
}

TEST_F(UnitStaffTest, RecordZeroAndRecordsOutsideTheTableHireNobody) {
    for (int32_t record : {0, 5, -1, 70000}) {
        UnitStaff* s = hire(waiter, record);
        ASSERT_NE(s, nullptr) << record;
        EXPECT_EQ(s->staff_record, 0) << record;
        EXPECT_FLOAT_EQ(s->get_current_morale(false), 0) << record;
        EXPECT_EQ(s->idle_style, 0) << record;
        EXPECT_STREQ(s->get_staff_name(), "");
    }
    for (int32_t n = 1; n <= staff_res.get_record_count(); ++n)
        EXPECT_EQ(staff_res.get_staff_info(n)->unit_id, 0) << n;
}

TEST_F(UnitStaffTest, MoraleFallsByItsStepEachIntervalUntilItMeetsTheTarget) {
    UnitStaff* s = hire(waiter, 3);
    s->set_current_morale(80);
    s->set_target_morale(60);
    at_minute(600);
    const float expected[] = {75, 70, 65, 60, 60};
    for (float e : expected) {
        s->update_mood();
        EXPECT_FLOAT_EQ(s->get_current_morale(false), e);
        game_clock.minute += 9;
        s->update_mood();
        EXPECT_FLOAT_EQ(s->get_current_morale(false), e) << "9 minutes are not yet an interval";
        game_clock.minute += 1;
    }
    // Rising by MORALEIN x USPRMOIN, stopping on the target.
    s->set_target_morale(67);
    for (float e : {63.0f, 66.0f, 67.0f, 67.0f}) {
        s->update_mood();
        EXPECT_FLOAT_EQ(s->get_current_morale(false), e);
        game_clock.minute += 10;
    }
}

TEST_F(UnitStaffTest, TheIntervalCountsOnOverMidnight) {
    UnitStaff* s = hire(waiter, 3);
    s->set_current_morale(80);
    s->set_target_morale(60);
    at_minute(1435);
    s->update_mood();
    ASSERT_FLOAT_EQ(s->get_current_morale(false), 75);
    at_minute(4);
    s->update_mood();
    EXPECT_FLOAT_EQ(s->get_current_morale(false), 75) << "9 minutes over midnight";
    at_minute(6);
    s->update_mood();
    EXPECT_FLOAT_EQ(s->get_current_morale(false), 70) << "11 minutes over midnight";
}

// Wages accrue while the restaurant is not closed; morale and skill move
// only while it is open, and never for a chef whose record is special.
TEST_F(UnitStaffTest, WagesMoraleAndSkillByClosingStateAndSpecialChef) {
    const struct {
        int32_t state;
        int32_t record;
        int16_t type;
        bool wage, morale;
    } cases[] = {
        {Firm::state_open, 3, waiter, true, true},      {Firm::state_opening, 3, waiter, true, false},
        {Firm::state_closing, 3, waiter, false, false}, {Firm::state_closed, 3, waiter, false, false},
        {Firm::state_open, 1, chef, true, false},       {Firm::state_open, 2, chef, true, true},
    };
    for (const auto& c : cases) {
        firm(firm_id)->set_closing_state(c.state);
        UnitStaff* s = hire(c.type, c.record);
        s->salary = 1100;
        s->set_current_morale(80);
        s->set_target_morale(60);
        const float skill = s->get_skill();
        at_minute(600);
        s->update_mood();
        EXPECT_FLOAT_EQ(s->get_accrued_wage(), c.wage ? 1100.0f * 10 / 60 / 11 : 0) << c.state << c.record;
        EXPECT_FLOAT_EQ(s->get_current_morale(false), c.morale ? 75 : 80) << c.state << c.record;
        EXPECT_EQ(s->get_skill() != skill, c.morale) << c.state << c.record;
        unit_array.delete_unit(int16_t(s->unit_number));
    }
    // Outside a restaurant nothing runs.
    UnitStaff loose;
    loose.salary = 1100;
    loose.set_current_morale(80);
    loose.update_mood();
    EXPECT_FLOAT_EQ(loose.get_accrued_wage(), 0);
    EXPECT_FLOAT_EQ(loose.get_current_morale(false), 80);
}

TEST_F(UnitStaffTest, SkillGrowsAboveTheMoraleLimitAndStaysWithinZeroToHundred) {
    const struct {
        float skill, morale;
        int32_t salary;
        float after;
    } cases[] = {
        {10, 70, 0, 12},      // (70 - 50) x 10 / 100
        {10, 50, 0, 10},      // at the limit: no growth
        {10, 10, 8000, 13},   // bounded morale 80
        {99.5f, 90, 0, 100},  // grows past 100: clamped
        {150, 0, 0, 100},     // outside before
        {-20, 0, 0, 0},       // outside before
        {10, 200, 0, 15},     // bounded morale 100
    };
    for (const auto& c : cases) {
        UnitStaff* s = hire(waiter, 3);
        poke_f32(*s, UnitStaff::skill_at, c.skill);
        s->salary = c.salary;
        s->set_current_morale(c.morale);
        s->set_target_morale(c.morale);
        at_minute(600);
        s->update_mood();
        EXPECT_FLOAT_EQ(s->get_skill(), c.after) << c.skill << " " << c.morale;
        unit_array.delete_unit(int16_t(s->unit_number));
    }
}

TEST_F(UnitStaffTest, BoundedMoraleLiesBetweenSalaryHundredthsAndHundred) {
    const struct {
        int32_t salary;
        float morale, bounded;
    } cases[] = {{3000, 10, 30}, {20000, 10, 100}, {3000, 50, 50}, {0, 120, 100},
                 {-500, -10, 0}, {3050, 10, 30},   {99, -1, 0}};
    for (const auto& c : cases) {
        UnitStaff s;
        s.salary = c.salary;
        s.set_current_morale(c.morale);
        EXPECT_FLOAT_EQ(s.get_current_morale(true), c.bounded) << c.salary << " " << c.morale;
        EXPECT_FLOAT_EQ(s.get_current_morale(false), c.morale);
    }
}

TEST_F(UnitStaffTest, SalaryChangesMoveMoraleAndTarget) {
    const struct {
        int32_t from, to;
        float morale, target;  // from 40 and 70
    } cases[] = {
        {1000, 0, 40, 0},       // a cut to 0: the target only
        {1000, 1200, 70, 100},  // 200 x 0.1 x 1.5
        {1000, 800, -20, 10},   // -200 x 0.2 x 1.5, not clamped
        {1000, 1000, 40, 70},   // no change
    };
    for (const auto& c : cases) {
        UnitStaff* s = hire(waiter, 3);
        s->salary = c.from;
        s->set_current_morale(40);
        s->set_target_morale(70);
        s->apply_salary_change(c.to);
        EXPECT_FLOAT_EQ(s->get_current_morale(false), c.morale) << c.to;
        EXPECT_FLOAT_EQ(s->get_target_morale(), c.target) << c.to;
        EXPECT_EQ(s->salary, c.from) << "the caller stores the salary";
        unit_array.delete_unit(int16_t(s->unit_number));
    }
}

TEST_F(UnitStaffTest, LimitTargetChangeStopsTheTargetAtItsBounds) {
    const struct {
        float target, delta, result;
    } cases[] = {{20, -30, -20}, {-5, -30, 0}, {90, 30, 10},    {50, 30, 30},
                 {50, -30, -30}, {120, 10, 0}, {120, -10, -10}, {-5, 10, 10}};
    for (const auto& c : cases) {
        UnitStaff s;
        s.set_target_morale(c.target);
        EXPECT_FLOAT_EQ(s.limit_target_change(c.delta), c.result) << c.target << " " << c.delta;
    }
}

TEST_F(UnitStaffTest, TheMonthsBonusAndLongOpeningHoursMoveTheTarget) {
    const struct { float profit, target; } bonuses[] = {{500, 65}, {5000, 70}, {-5000, 50}, {0, 60}};
    for (const auto& b : bonuses) {
        UnitStaff s;
        s.set_target_morale(60);
        s.add_morale_bonus(b.profit);
        EXPECT_FLOAT_EQ(s.get_target_morale(), b.target) << b.profit;
    }

    const struct {
        float open, close, target_before, target;
    } days[] = {
        {600, 1320, 60, 48},  // 12 h: (12 - 8) x -2 x 1.5
        {1080, 180, 60, 57},  // 9 h over midnight
        {600, 1080, 60, 60},  // 8 h: not above the limit
        {600, 1320, 5, 0},    // limited at 0
        {600, 1320, -5, -5},  // already beyond: no further
    };
    for (const auto& d : days) {
        firm(firm_id)->set_times(d.open, d.close, d.close - 60);
        UnitStaff* s = hire(waiter, 3);
        s->set_target_morale(d.target_before);
        s->apply_working_hours();
        EXPECT_FLOAT_EQ(s->get_target_morale(), d.target) << d.open << "-" << d.close;
        unit_array.delete_unit(int16_t(s->unit_number));
    }
    UnitStaff loose;
    loose.set_target_morale(60);
    loose.apply_working_hours();
    EXPECT_FLOAT_EQ(loose.get_target_morale(), 60) << "no restaurant";
}

TEST_F(UnitStaffTest, TheMonthStepGivesHiredStaffTheirBonusAndHours) {
    firm_test::Business::reload("");
    UnitStaff* s = hire(waiter, 3);
    s->set_target_morale(60);
    firm(firm_id)->money().add_income(0, 100000);
    firm(firm_id)->process_new_month();
    EXPECT_FLOAT_EQ(s->get_target_morale(), 60 + 10 - 12) << "the largest bonus, then 12 hours a day";
}

TEST_F(UnitStaffTest, EfficiencyIsAShareOfTheValueWithinZeroToHundred) {
    const struct {
        int8_t s1, s2;
        float morale;
        int16_t value, result;
    } cases[] = {
        {50, 2, 60, 100, 80},   {50, 2, 60, 50, 40}, {50, 2, 100, 100, 100},
        {50, 2, 100, 200, 100}, {50, 2, 60, -10, 0}, {50, 2, 61, 33, 26},  // 80.5 x 33 / 100 = 26.565
        {50, 0, 60, 100, 100},  {50, 0, 60, 0, 0},                         // no divisor
    };
    for (const auto& c : cases) {
        staff_staff_s1 = c.s1, staff_staff_s2 = c.s2;
        UnitStaff s;
        s.set_current_morale(c.morale);
        EXPECT_EQ(s.get_efficiency(c.value), c.result) << int(c.s2) << " " << c.morale << " " << c.value;
    }
}

TEST_F(UnitStaffTest, CurrentAgeAddsTheYearsSinceHiringUpTo99) {
    const struct {
        int8_t age;
        int32_t hired_year;
        int8_t now, current;
    } cases[] = {{97, 1999, 97, 99},
                 {30, 1999, 30, 33},
                 {30, 2002, 30, 30},
                 {120, 1990, 120, 120},
                 {30, 2005, 30, 30}};
    for (const auto& c : cases) {
        UnitStaff s;
        poke_i8(s, UnitStaff::age_at, c.age);
        poke_i32(s, UnitStaff::record_date_at, Date::julian_date(c.hired_year, 3, 1));
        EXPECT_EQ(s.get_age(false), c.now);
        EXPECT_EQ(s.get_age(true), c.current) << int(c.age) << " hired " << c.hired_year;
    }
}

TEST_F(UnitStaffTest, ReputationIsClampedAndARankedChefSortsTheRankingAgain) {
    const struct {
        int16_t type;
        int32_t record;
        int value;
        uint8_t stored;
        bool sorts;
    } cases[] = {{chef, 2, 42, 42, true},
                 {chef, 2, -5, 0, true},
                 {chef, 2, 150, 100, true},
                 {chef, 1, 42, 42, false},  // a unique model: not ranked
                 {waiter, 3, 42, 42, false}};
    for (const auto& c : cases) {
        pop_rank.deinit();
        UnitStaff* s = hire(c.type, c.record);
        s->set_reputation(c.value);
        EXPECT_EQ(s->get_reputation(), c.stored) << c.value;
        EXPECT_EQ(pop_rank.is_chef_unsorted(), c.sorts) << c.record;
        unit_array.delete_unit(int16_t(s->unit_number));
    }
}

TEST_F(UnitStaffTest, KitchenStaffWorkInTheirKitchenOrARandomOneOfTheRestaurant) {
    const int16_t cafe_room = floor->add_room(cafe, 2, 2, 12, 12, 0);
    const int16_t kitchen_a = floor->add_room(kitchen, 20, 2, 30, 12, 0);
    const int16_t kitchen_b = floor->add_room(kitchen, 32, 2, 44, 12, 0);
    ASSERT_NE(kitchen_b, 0);

    EXPECT_EQ(hire(chef, 2, 24, 6)->get_work_room(), kitchen_a) << "standing in a kitchen";
    EXPECT_EQ(hire(porter, 4, 36, 6)->get_work_room(), kitchen_b);
    EXPECT_EQ(hire(waiter, 3, 24, 6)->get_work_room(), 0) << "no kitchen staff";
    EXPECT_EQ(hire(captain, 0, 24, 6)->get_work_room(), 0);

    UnitStaff* in_cafe = hire(chef, 2, 5, 5);
    ASSERT_EQ(floor->find_room_at(5, 5), cafe_room);
    std::set<int16_t> picked;
    for (int n = 0; n < 50; ++n) picked.insert(in_cafe->get_work_room());
    EXPECT_EQ(picked, (std::set<int16_t>{kitchen_a, kitchen_b}));

    UnitStaff loose;
    loose.type = chef;
    EXPECT_EQ(loose.get_work_room(), 0) << "no restaurant";
}

TEST_F(UnitStaffTest, WithoutAKitchenTheWorkRoomIsNone) {
    floor->add_room(cafe, 2, 2, 12, 12, 0);
    EXPECT_EQ(hire(chef, 2, 5, 5)->get_work_room(), 0);
}

TEST_F(UnitStaffTest, TheIdleStyleReplacesTheStandingActions) {
    const int16_t shown[] = {0, 16, 10, 30};
    const int16_t expected[4][4] = {{-1, -1, -1, -1}, {1, 1, -1, -1}, {2, 2, -1, -1}, {3, 3, -1, -1}};
    for (uint8_t style = 0; style <= 3; ++style)
        for (int i = 0; i < 4; ++i) {
            UnitStaff s;
            s.idle_style = style;
            EXPECT_EQ(s.get_idle_variant(shown[i]), expected[style][i]) << int(style) << " " << shown[i];
        }
    UnitStaff odd;
    odd.idle_style = 4;
    EXPECT_EQ(odd.get_idle_variant(0), -1);
}

// The unit kind table: codes are found without regard to case, and codes
// and names are stored without their trailing blanks.
TEST_F(UnitStaffTest, UnitKindsAreFoundWithoutCaseAndStoredTrimmed) {
    writers::DbfWriter w;
    w.field("CODE", 'C', 8).field("NAME", 'C', 20).field("NOTE", 'C', 40);
    w.field("LIMIT1", 'N', 3).field("LIMIT2", 'N', 3).field("LIMIT3", 'N', 3);
    w.row({"CUSTOMER", "Guest", "", "0", "0", "0"});
    w.row({"CHEF", "Head chef", "", "1", "2", "3"});
    w.row({"Waiter", "Waiter of the tables", "", " 4", "10", "12"});
    write_set({{"UNIT", w.bytes()}});
    unit_res.init();
    ASSERT_EQ(unit_res.count(), 3);
    const struct {
        const char* code;
        int16_t kind;
    } finds[] = {{"chef", 2},     {"CHEF", 2},  {"Chef", 2}, {"WAITER", 3}, {"waiter", 3},
                 {"customer", 1}, {"CHEF ", 0}, {"CHE", 0},  {"", 0},       {"PORTER", 0}};
    for (const auto& f : finds) EXPECT_EQ(unit_res.find_by_code(f.code), f.kind) << "'" << f.code << "'";
    EXPECT_STREQ(unit_res.get(2)->code, "CHEF");
    EXPECT_STREQ(unit_res.get_name(2), "Head chef");
    EXPECT_STREQ(unit_res.get_name(3), "Waiter of the tables") << "a name filling its 20 characters";
    EXPECT_EQ(unit_res.get(3)->staff_limit1, 4);
    EXPECT_EQ(unit_res.get(3)->staff_limit3, 12);
}

}  // namespace
