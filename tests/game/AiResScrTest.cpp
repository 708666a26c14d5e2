// The AI restaurant script's keywords: their conversions and ranges, the
// upgrades in script order, the hours against the restaurants' limits and
// the name.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

#include "firm/Firm.h"
#include "firm/FirmTables.h"
#include "game/world/AiResScr.h"

namespace {

class AiResScrParse : public ::testing::Test {
  protected:
    void SetUp() override {
        saved = Firm::rating_constants;
        Firm::rating_constants.earliest_open = 8 * 60;
        Firm::rating_constants.latest_close = 21 * 60;
        for (const char* code : {"AI1_SIGN32", "AI1_AWN32", "AI1_LAMP32", "AI2_SIGN32"})
            std::strcpy(firm_upgrade_item_res.add_record()->code, code);
    }
    void TearDown() override {
        firm_upgrade_item_res.clear();
        Firm::rating_constants = saved;
    }
    static void parse(AiResScr& s, const std::string& text) { s.parse(text.data(), int(text.size())); }
    Firm::RatingConstants saved{};
};

TEST_F(AiResScrParse, KeywordsConvertAndHoldTheirRanges) {
    using Get = std::function<float(const AiResValues&)>;
    struct Case {
        const char* line;
        Get get;
        float expected;
    } cases[] = {
        {"[FIRMRAT]150", [](const AiResValues& v) { return v.firm_rating; }, 100},
        {"[FIRMRAT]300", [](const AiResValues& v) { return v.firm_rating; }, 100},
        {"[firmrat]-4", [](const AiResValues& v) { return v.firm_rating; }, 0},
        {"[FoodRat]55.9", [](const AiResValues& v) { return v.food_rating; }, 55},
        {"[SERVRAT]70", [](const AiResValues& v) { return v.service_rating; }, 70},
        {"[PRICERAT]250", [](const AiResValues& v) { return v.price_rating; }, 200},
        {"[PRICERAT]-5", [](const AiResValues& v) { return v.price_rating; }, 0},
        {"[PRICERAT]150", [](const AiResValues& v) { return v.price_rating; }, 150},
        {"[ENVRAT]101", [](const AiResValues& v) { return v.environment_rating; }, 100},
        {"[COMFRAT]11", [](const AiResValues& v) { return v.comfort_rating; }, 11},
        {"[DECORRAT]12", [](const AiResValues& v) { return v.decoration_rating; }, 12},
        {"[MUSICRAT]13", [](const AiResValues& v) { return v.music_rating; }, 13},
        {"[VIEWRAT]14", [](const AiResValues& v) { return v.view_rating; }, 14},
        {"[CA]999", [](const AiResValues& v) { return v.ca_value; }, 100},
        {"[COMPEN]15", [](const AiResValues& v) { return v.compen_value; }, 15},
        {"[SATISRAT]16", [](const AiResValues& v) { return v.satisfaction_rating; }, 16},
        {"[SEATCO]  48", [](const AiResValues& v) { return v.seat_count; }, 48},
        {"[SEATCO]-3", [](const AiResValues& v) { return v.seat_count; }, -3},
        {"[SEATCO]99999999", [](const AiResValues& v) { return v.seat_count; }, 32767},
        {"[SATIS]120.5", [](const AiResValues& v) { return v.satisfaction; }, 100},
        {"[SATIS]64.25", [](const AiResValues& v) { return v.satisfaction; }, 64.25f},
        {"[EMPLOCO]9", [](const AiResValues& v) { return v.employee_count; }, 9},
        {"[LREVENUE]-1234.5", [](const AiResValues& v) { return v.last_revenue; }, -1234.5f},
        {"[LEXPENSE]1e3", [](const AiResValues& v) { return v.last_expense; }, 1000},
        {"[LEXPENSE]inf", [](const AiResValues& v) { return v.last_expense; }, 0},
        {"[LREVENUE]1e300", [](const AiResValues& v) { return v.last_revenue; }, 3.40282347e38f},
        {"[CUSTCO]300", [](const AiResValues& v) { return v.customer_count; }, 300},
        {"[RECIPCO]21", [](const AiResValues& v) { return v.recipe_count; }, 21},
        {"[DRINKCO]7", [](const AiResValues& v) { return v.drink_count; }, 7},
        {"[AVGSEATO]80", [](const AiResValues& v) { return v.average_seat_occupancy; }, 80},
        {"[AVGSEATO]-1", [](const AiResValues& v) { return v.average_seat_occupancy; }, 0},
        {"[PERCOUR]100.5", [](const AiResValues& v) { return v.percour_value; }, 100},
        {"[AVGSPEND]23.75", [](const AiResValues& v) { return v.average_spending; }, 23.75f},
        {"[AVGPROFI]6.5", [](const AiResValues& v) { return v.average_profit; }, 6.5f},
        {"[AVGPROFI]many", [](const AiResValues& v) { return v.average_profit; }, 0},
        // Earliest opening 8 hours, latest closing 21.
        {"[OPENT]5", [](const AiResValues& v) { return v.opening_time; }, 480},
        {"[OPENT]9.5", [](const AiResValues& v) { return v.opening_time; }, 570},
        {"[CLOSET]22", [](const AiResValues& v) { return v.closing_time; }, 1260},
        {"[CLOSET]20", [](const AiResValues& v) { return v.closing_time; }, 1200},
    };
    for (const Case& c : cases) {
        AiResScr s;
        parse(s, std::string(c.line) + "\r\n");
        EXPECT_FLOAT_EQ(c.get(s.values()), c.expected) << c.line;
    }
}

TEST_F(AiResScrParse, OtherKeysAndLinesChangeNothing) {
    AiResScr s;
    parse(s, "[FIRMRATX]50\r\n[CAX]50\r\n[ FIRMRAT]50\r\nFIRMRAT]50\r\n[]50\r\n[FUPGRADE]NOSUCH\r\n");
    EXPECT_TRUE(s.values() == AiResValues{});
    EXPECT_EQ(s.get_upgrade_count(), 0);
}

TEST_F(AiResScrParse, UpgradesKeepTheScriptsOrder) {
    AiResScr s;
    parse(s, "[FUPGRADE]AI1_LAMP32\r\n[FUPGRADE]ai2_sign32\r\n[FUPGRADE]Unknown\r\n[FUPGRADE]AI1_SIGN32\r\n");
    EXPECT_EQ(s.get_upgrades(), (std::vector<int16_t>{3, 4, 1}));
}

TEST_F(AiResScrParse, NameUpToSixteenCharacters) {
    AiResScr s;
    s.set_name("Sixteen_letters_");
    EXPECT_STREQ(s.get_name(), "Sixteen_letters_");
    s.set_name("Seventeen_letters");
    EXPECT_STREQ(s.get_name(), "");
}

}  // namespace
