#include <cstdlib>
#include <string>

#include "core/TextFixture.h"
#include "support/SampleData.h"

namespace {

struct AccessorCall {
    const char* name;
    const TxtRes* table;
    const char* text;
    std::string (*call)();
    std::string (*expected)(const char*);
};

const AccessorCall calls[] = {
#include "core/TxtAccessorCalls.inc"
};

using TxtAccessorTest = TablesTest;

TEST_F(TxtAccessorTest, TablesLoadInTheirOrderFromTheirFiles) {
    const char* order[] = {"BASIC",  "CKCONT", "MESS",    "KQ",     "INTER",  "GAMEOP", "HELP",
                           "HELP2",  "HELP3",  "IDETAIL", "CHEFIN", "BOTBAR", "RECIPE", "SANDB",
                           "CUSTIN", "ADVENT", "PROGRE",  "ERROR",  "RESTIN", "CHEFAS", "CUST4",
                           "WINLOS", "TIPSIN", "NEW",     "NEW2"};
    for (int i = 0; i < 25; ++i) {
        EXPECT_EQ(std::string(txt_tables[i].path), std::string("RESOURCE\\T_") + order[i] + ".TXR");
        EXPECT_EQ(txt_tables[i].table->loaded, 1);
        EXPECT_EQ(txt_tables[i].table->get_count(), static_cast<int32_t>(txt_list[i].count));
    }
}

TEST_F(TxtAccessorTest, EveryAccessorFindsItsText) {
    EXPECT_EQ(sizeof calls / sizeof calls[0], 978u);  // and 13 composite ones below
    for (const AccessorCall& c : calls) {
        std::string got = c.call();
        EXPECT_FALSE(got.empty()) << c.name;
        EXPECT_EQ(got, c.expected(c.text)) << c.name;
    }
}

std::string text_of(const char* category, int number) {
    return txt_basic.find_raw(category, number);
}

TEST_F(TxtAccessorTest, ThemesTipsGroupsAndMessages) {
    struct Row {
        int16_t type;
        int theme;
    } themes[] = {{-1, 1}, {0, 2}, {5, 7}, {6, 8}, {-2, 8}};
    for (const Row& r : themes) EXPECT_STREQ(txt_kq.kq_theme_name(r.type), txt_kq.find_raw("THEME", r.theme));
    EXPECT_STREQ(txt_tipsin.tipsin_tip_text(9), txt_tipsin.find_raw("TIPSIN", 9));
    EXPECT_STREQ(txt_tipsin.tipsin_tip_text(0), txt_tipsin.find_raw("TIPSIN", 10));
    EXPECT_STREQ(txt_tipsin.tipsin_tip_text(10), txt_tipsin.find_raw("TIPSIN", 10));
    EXPECT_STREQ(txt_kq.kq_group_player(1), txt_kq.find_raw("GROUP_P", 1));
    EXPECT_STREQ(txt_kq.kq_group_ai(0), txt_kq.find_raw("GROUP_AI", 2));
    EXPECT_NE(std::string(txt_kq.kq_id_13()), "");

    int16_t count = static_cast<int16_t>(txt_mess.get_count());
    EXPECT_EQ(txt_mess.mess_text(0), nullptr);
    EXPECT_EQ(txt_mess.mess_text(count + 1), nullptr);
    EXPECT_EQ(txt_mess.mess_text(count), txt_mess.find_raw("MESS", count));  // stored, unformatted
    EXPECT_NE(std::string(txt_mess.mess_text(1)).find("%1s"), std::string::npos);

    EXPECT_STREQ(txt_error.error_openal(2, 40), TxtRes::format_text(txt_error.find_raw("OPENAL", 2), 40));
    EXPECT_STREQ(txt_error.error_dmusic(1), txt_error.find_raw("DMUSIC", 1));
    EXPECT_EQ(std::string(txt_ckcont.ckcont_ccstep1_1(3)),
              TxtRes::format_text(txt_ckcont.find_raw("CCSTEP1", 1), 3, 3));
}

TEST_F(TxtAccessorTest, DateForms) {
    EXPECT_EQ(std::string(txt_basic.basic_date_form4(2, 1, 1)),
              TxtRes::format_text(text_of("DATE", 7).c_str(), 2));
    EXPECT_EQ(std::string(txt_basic.basic_date_form4(2, 1, 0)),
              TxtRes::format_text(text_of("DATE", 3).c_str(), 2));
    EXPECT_EQ(std::string(txt_basic.basic_date_form4(2, 0, 1)),
              TxtRes::format_text(text_of("DATE", 8).c_str(), 2));
    EXPECT_EQ(std::string(txt_basic.basic_date_form4(2, 0, 0)),
              TxtRes::format_text(text_of("DATE", 4).c_str(), 2));
    EXPECT_STREQ(txt_basic.basic_date_form2(3, 1), "Wed");
    EXPECT_STREQ(txt_basic.basic_date_form2(3, 0), "Wednesday");
}

TEST_F(TxtAccessorTest, TimeSpanRows) {
    struct Row {
        int h, m, s, flag_s, flag_l, flag_m;
        const char* category;
        int number;
        int args;  // 3: h, m, s; 2: h, m; 1: m
    } rows[] = {
        {0, 0, 9, 1, 0, 0, "TSA", 1, 3}, {0, 5, 30, 1, 0, 0, "TSA", 2, 3}, {1, 0, 0, 1, 0, 0, "TSA", 3, 3},
        {0, 5, 0, 1, 0, 1, "TSA", 4, 1}, {2, 5, 0, 1, 0, 1, "TSA", 3, 2},  {2, 5, 7, 0, 0, 0, "T-A", 1, 3},
        {2, 5, 7, 0, 0, 1, "T-A", 1, 2}, {0, 0, 7, 1, 1, 0, "TS", 1, 3},   {0, 5, 7, 1, 1, 0, "TS", 2, 3},
        {3, 5, 7, 1, 1, 0, "TS", 3, 3},  {0, 5, 7, 1, 1, 1, "TS", 2, 2},   {3, 5, 7, 1, 1, 1, "TS", 3, 2},
        {3, 5, 7, 0, 1, 0, "T", 1, 3},   {3, 5, 7, 0, 1, 1, "T", 1, 2},
    };
    for (const Row& r : rows) {
        std::string t = text_of(r.category, r.number);
        std::string want = r.args == 3   ? TxtRes::format_text(t.c_str(), r.h, r.m, r.s)
                           : r.args == 2 ? TxtRes::format_text(t.c_str(), r.h, r.m)
                                         : TxtRes::format_text(t.c_str(), r.m);
        EXPECT_EQ(txt_basic.basic_time_span(r.h, r.m, r.s, r.flag_s, r.flag_l, r.flag_m), want)
            << r.category << " " << r.number;
    }
    EXPECT_STREQ(txt_basic.basic_time_span(0, 5, 30, 1, 1, 0), "5m 30s");
    EXPECT_STREQ(txt_basic.basic_time_span_between(125.5, 0, 1, 1, 0), "2h 5m");
    EXPECT_STREQ(txt_basic.basic_time_span_between(0, 5.5, 1, 1, 0), "5m 30s");
}

TEST_F(TxtAccessorTest, DateSpanRows) {
    struct Row {
        int d, mo, y, flag_s, flag_l;
        const char* category;
        int number;
    } rows[] = {{4, 0, 0, 1, 0, "DSA", 1}, {4, 2, 0, 1, 0, "DSA", 2}, {4, 2, 1, 1, 0, "DSA", 3},
                {4, 2, 1, 0, 0, "D-A", 1}, {4, 0, 0, 1, 1, "DS", 1},  {4, 2, 0, 1, 1, "DS", 2},
                {4, 2, 1, 1, 1, "DS", 3},  {4, 2, 1, 0, 1, "D", 1}};
    for (const Row& r : rows)
        EXPECT_EQ(std::string(txt_basic.basic_date_span(r.d, r.mo, r.y, r.flag_s, r.flag_l)),
                  TxtRes::format_text(text_of(r.category, r.number).c_str(), r.y, r.mo, r.d))
            << r.category << " " << r.number;
    EXPECT_STREQ(txt_basic.basic_date_span_between(2451545, 2451545 + 400, 0, 0), "1 years 1 months 3 days");
    EXPECT_STREQ(txt_basic.basic_date_span_between(2451545 + 400, 2451545, 0, 0), "1 years 1 months 3 days");
    EXPECT_STREQ(txt_basic.basic_date_span_between(2460000, 2460000, 1, 0), "0 days");
    EXPECT_STREQ(txt_basic.basic_date_span_between(2460000, 2460000, 1, 1), "0d");
    EXPECT_STREQ(txt_basic.basic_date_span_between(2460000, 2460000, 0, 1), "0 years 0 months 0 days");
}

}  // namespace

namespace {

// The kit's sample data holds the same 25 tables.
using TxtSampleData = test_support::SampleDataTest;

TEST_F(TxtSampleData, KitWritesEveryTable) {
    for (int i = 0; i < 25; ++i) {
        const TxtTable& t = txt_tables[i];
        (t.table->*t.load)();
        EXPECT_EQ(t.table->get_count(), static_cast<int32_t>(txt_list[i].count)) << txt_list[i].name;
    }
    EXPECT_NE(std::string(txt_kq.kq_id_13()), "");
    for (const TxtTable& t : txt_tables) t.table->deinit();
}

}  // namespace
