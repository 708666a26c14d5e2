#include <string>

#include "core/TextFixture.h"
#include "core/text/DateText.h"
#include "core/values/Date.h"

namespace {

using DateTextTest = TablesTest;

TEST_F(DateTextTest, DateTexts) {
    int32_t leap_day = Date::julian_date(2000, 2, 29);
    EXPECT_STREQ(DateText::date_str(leap_day, 0, 0), "February 29, 2000");
    EXPECT_STREQ(DateText::date_str(leap_day, 1, 0), "2/29/2000");
    EXPECT_STREQ(DateText::date_str(2451545, 0, 1), "January 1, 2000 (Saturday)");
    EXPECT_STREQ(DateText::date_str(2451545, 1, 2), "1/1/2000 (Sat)");
    EXPECT_STREQ(DateText::date_str(5373485, 0, 1), "");
    EXPECT_STREQ(DateText::date_str(Date::last_day, 0, 0), "December 31, 9999");
}

TEST_F(DateTextTest, TimeTexts) {
    struct Row {
        float minutes;
        int seconds, twelve;
        const char* expected;
    } rows[] = {{750.5f, 1, 0, "12:30:30"}, {750.5f, 0, 1, "12:30 PM"},     {30.0f, 0, 1, "12:30 AM"},
                {30.0f, 0, 0, "0:30"},      {1439.5f, 1, 1, "11:59:30 PM"}, {61.0f, 0, 0, "1:01"}};
    char out[32];
    for (const Row& r : rows)
        EXPECT_STREQ(DateText::time_str(out, sizeof out, r.minutes, r.seconds, r.twelve), r.expected);
    char small[5];
    EXPECT_STREQ(DateText::time_str(small, sizeof small, 750.5f, 1, 1), "12:3");  // cut to the buffer
    EXPECT_STREQ(DateText::time_str_hhmm(out, sizeof out, 545.0f), "0905");
    EXPECT_STREQ(DateText::hhmm_str(930), "09:30");
    EXPECT_STREQ(DateText::hhmm_str(2359), "23:59");
}

}  // namespace
