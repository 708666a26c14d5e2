#include "game/tables/ResTable.h"

#include "core/data/GameSet.h"
#include "core/memory/Err.h"
#include "core/memory/Mem.h"
#include "support/TempFolder.h"
#include "writers/DataWriters.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

using writers::Bytes;
using writers::DbfWriter;

namespace {

struct CityRec {
    int16_t number;
    char name[24];
    int16_t size;
    float rate;
    int8_t digit;
    uint8_t flag;
    char code;
    int16_t country;
    char* note;  // a block each record owns
};

// Columns: NAME 24, SIZE 5, RATE 8, DIGIT 1, FLAG 1, CODE 1, COUNTRY 4.
constexpr int row_length = 44;

const char* const countries[] = {"FR", "IT"};

int find_country(const char* code) {
    for (int i = 0; i < 2; ++i)
        if (std::strcmp(countries[i], code) == 0) return i + 1;
    return 0;
}

void convert_city(const TableRow& row, CityRec& rec, int32_t n) {
    rec.number = int16_t(n);
    row.text(rec.name, 0, 24);
    rec.size = int16_t(row.integer(24, 5));
    rec.rate = row.real(29, 8);
    rec.digit = int8_t(row.digit(37));
    rec.flag = row.flag(38);
    rec.code = row.letter(39);
    rec.country = int16_t(row.reference(40, 4, find_country));
    rec.note = static_cast<char*>(mem_add(8));
}

class CityTestRes : public ResTableOf<CityRec> {
  public:
    CityTestRes() : ResTableOf("city_test_res") {}
    ~CityTestRes() { deinit(); }

    // From the data set's "CITY" table, or from a .DBF file when set.
    std::string file;
    int released = 0;

    int find_city(const char* name) const {
        for (int n = 1; n <= count(); ++n)
            if (std::strcmp(get(n)->name, name) == 0) return n;
        return 0;
    }

  protected:
    void load() override {
        if (file.empty())
            records.load_from_set("CITY", row_length, convert_city);
        else
            records.load_from_file(file.c_str(), row_length, convert_city);
    }
    void release(CityRec& rec) override {
        mem_del(rec.note);
        ++released;
    }
};

using Row = std::vector<std::string>;

Bytes city_table(const std::vector<Row>& rows, int name_width = 24) {
    DbfWriter w;
    w.field("NAME", 'C', name_width)
        .field("SIZE", 'C', 5)
        .field("RATE", 'C', 8)
        .field("DIGIT", 'C', 1)
        .field("FLAG", 'C', 1)
        .field("CODE", 'C', 1)
        .field("COUNTRY", 'C', 4);
    for (const Row& r : rows) w.row(r);
    return w.bytes();
}

const std::vector<Row> two_cities = {{"Paris", "12", "1.5", "3", "Y", "A", "FR"},
                                     {"Roma", "-7", "-0.25", "0", "n", "B", "IT"}};

[[noreturn]] void throw_report(const char* text) {
    throw FatalReport{text};
}

class ResTableTest : public TempFolder {
  protected:
    void TearDown() override {
        table.deinit();
        game_set.deinit();
        err.set_exit_hook(nullptr);
        TempFolder::TearDown();
    }
    void put_set(const Bytes& city) {
        put("RESOURCE/STD.SET", writers::make_data_set("STD", "standard", {{"CITY", city}}));
        game_set.deinit();
        game_set.init();
        game_set.open_set(game_set.find_set("STD"));
    }
    CityTestRes table;
};

TEST_F(ResTableTest, ConvertsEveryKindOfColumn) {
    put_set(city_table(two_cities));
    table.init();
    ASSERT_TRUE(table.is_loaded());
    ASSERT_EQ(table.count(), 2);
    const CityRec* paris = table.get(1);
    const CityRec* roma = table.get(2);
    EXPECT_EQ(paris->number, 1);
    EXPECT_EQ(roma->number, 2);
    EXPECT_STREQ(paris->name, "Paris");
    EXPECT_EQ(paris->size, 12);
    EXPECT_EQ(roma->size, -7);
    EXPECT_FLOAT_EQ(paris->rate, 1.5f);
    EXPECT_FLOAT_EQ(roma->rate, -0.25f);
    EXPECT_EQ(paris->digit, 3);
    EXPECT_EQ(paris->flag, 1);
    EXPECT_EQ(roma->flag, 0);
    EXPECT_EQ(paris->code, 'A');
    EXPECT_EQ(paris->country, 1);
    EXPECT_EQ(roma->country, 2);
    EXPECT_EQ(table.find_city("Roma"), 2);
    EXPECT_EQ(table.find_city("roma"), 0);
}

TEST_F(ResTableTest, TextsAreTrimmedSqueezedAndHeldToTheirSlot) {
    const std::string full(24, 'x');
    put_set(city_table({{"Le   Mans  sur  Mer", "", "", "", "", "", "ZZ"},
                        {full, "", "", "", "y", "", ""},
                        {"", "", "", "", "", "", ""}}));
    table.init();
    ASSERT_EQ(table.count(), 3);
    EXPECT_STREQ(table.get(1)->name, "Le Mans sur Mer");
    // A 24-character name in its 24-byte slot keeps 23 and its terminator.
    EXPECT_EQ(std::string(table.get(2)->name), full.substr(0, 23));
    EXPECT_EQ(table.get(2)->flag, 1);
    // Blank columns: an empty text, integer 0, real 0, no reference.
    const CityRec* blank = table.get(3);
    EXPECT_STREQ(blank->name, "");
    EXPECT_EQ(blank->size, 0);
    EXPECT_EQ(blank->rate, 0.0f);
    EXPECT_EQ(blank->flag, 0);
    EXPECT_EQ(blank->code, ' ');
    EXPECT_EQ(blank->country, 0);
    EXPECT_EQ(table.get(1)->country, 0) << "an unknown code refers to no record";
}

TEST(TableRow, ColumnsPastTheRecordReadAsBlank) {
    const char chars[] = "AB 42";
    TableRow row(reinterpret_cast<const uint8_t*>(chars), 5);
    char text[8];
    row.text(text, 0, 10);
    EXPECT_STREQ(text, "AB 42");
    row.text(text, 5, 3);
    EXPECT_STREQ(text, "");
    EXPECT_EQ(row.integer(3, 10), 42);
    EXPECT_EQ(row.integer(9, 2), 0);
    EXPECT_EQ(row.real(-1, 4), 0.0f);
    EXPECT_EQ(row.letter(5), ' ');
    EXPECT_EQ(row.flag(40), 0);
}

TEST_F(ResTableTest, ATableOfNoRecordsLoadsEmpty) {
    put_set(city_table({}));
    table.init();
    EXPECT_TRUE(table.is_loaded());
    EXPECT_EQ(table.count(), 0);
    EXPECT_EQ(table.find_city("Paris"), 0);
    table.deinit();
    EXPECT_FALSE(table.is_loaded());
}

TEST_F(ResTableTest, InitAgainReloadsAndKeepsNoBlockOfTheFirstLoad) {
    put("RESOURCE/CITY.DBF", city_table(two_cities));
    table.file = "RESOURCE\\city.dbf";
    const int32_t before = mem.get_count();
    table.init();
    const int32_t loaded = mem.get_count();
    EXPECT_GT(loaded, before);
    put("RESOURCE/CITY.DBF", city_table({{"Lyon", "1", "", "", "", "", "FR"}, two_cities[0], two_cities[1]}));
    table.init();
    EXPECT_EQ(table.released, 2);
    ASSERT_EQ(table.count(), 3);
    EXPECT_STREQ(table.get(1)->name, "Lyon");
    EXPECT_EQ(mem.get_count(), loaded + 1) << "one more record's block, nothing of the first load";
    table.deinit();
    EXPECT_EQ(mem.get_count(), before);
    table.deinit();  // a second deinit does nothing
    EXPECT_EQ(table.released, 5);
}

TEST(ResRecords, GrowsARecordAtATime) {
    ResRecords<CityRec> grown("grown_res");
    for (int i = 0; i < 3; ++i) {
        CityRec* r = grown.add();
        EXPECT_EQ(r->size, 0) << "zero-filled";
        r->size = int16_t(10 + i);
    }
    ASSERT_EQ(grown.count(), 3);
    EXPECT_EQ(grown.get(1)->size, 10);
    EXPECT_EQ(grown.get(3)->size, 12);
    const int32_t held = mem.get_count();
    grown.free();
    EXPECT_EQ(mem.get_count(), held - 1);
    EXPECT_EQ(grown.count(), 0);
}

TEST_F(ResTableTest, ALoadStoppedByAnErrorKeepsNothing) {
    put("RESOURCE/CITY.DBF", city_table(two_cities));
    struct Failing : CityTestRes {
        void load() override {
            records.load_from_file("RESOURCE\\CITY.DBF", row_length,
                                   [](const TableRow& row, CityRec& rec, int32_t n) {
                                       if (n == 2) err.run("stop at record %d", n);
                                       convert_city(row, rec, n);
                                       mem_del(rec.note);
                                   });
        }
    } failing;
    err.set_exit_hook(throw_report);
    const int32_t before = mem.get_count();
    std::string text;
    try {
        failing.init();
    } catch (const FatalReport& r) {
        text = r.text;
    }
    EXPECT_EQ(text, "stop at record 2");
    EXPECT_FALSE(failing.is_loaded());
    EXPECT_EQ(failing.count(), 0);
    EXPECT_EQ(mem.get_count(), before) << "the record buffer and the file's record cache are freed";
}

// A table that grows record by record owns what it made before the error;
// the fatal path's deinit must free it though the table is not loaded.
TEST_F(ResTableTest, DeinitFreesWhatAStoppedLoadMade) {
    struct Growing : CityTestRes {
        void load() override {
            for (int n = 1; n <= 3; ++n) {
                if (n == 3) err.run("stop at record %d", n);
                records.add()->note = static_cast<char*>(mem_add(8));
            }
        }
    } growing;
    err.set_exit_hook(throw_report);
    const int32_t before = mem.get_count();
    EXPECT_THROW(growing.init(), FatalReport);
    EXPECT_FALSE(growing.is_loaded());
    growing.deinit();
    EXPECT_EQ(growing.released, 2);
    EXPECT_EQ(mem.get_count(), before) << "the records and the blocks they own are freed";
    growing.deinit();
    EXPECT_EQ(growing.released, 2) << "a second deinit does nothing";
}

// The city columns as another program writes them: numbers right-aligned.
TEST_F(ResTableTest, LoadsATableWrittenByPythonDbf) {
    const std::string script = R"(
import sys, dbf
t = dbf.Table(sys.argv[1], 'name C(24); size N(5,0); rate N(8,2); digit C(1); flag C(1); code C(1); country C(4)',
              dbf_type='db3', codepage='cp1252')
t.open(dbf.READ_WRITE)
t.append(('Le   Mans', 12, 1.5, '3', 'Y', 'A', 'FR'))
t.append(('Roma', -7, -0.25, '0', 'n', 'B', 'IT'))
t.close()
)";
    std::ofstream("write.py") << script;
    ASSERT_EQ(std::system("/usr/bin/python3 -W ignore write.py RESOURCE/CITY.DBF 2>&1"), 0)
        << "python3-dbf is needed (scripts/setup installs it)";
    table.file = "RESOURCE\\CITY.DBF";
    table.init();
    ASSERT_EQ(table.count(), 2);
    EXPECT_STREQ(table.get(1)->name, "Le Mans");
    EXPECT_EQ(table.get(1)->size, 12);
    EXPECT_EQ(table.get(2)->size, -7);
    EXPECT_FLOAT_EQ(table.get(1)->rate, 1.5f);
    EXPECT_FLOAT_EQ(table.get(2)->rate, -0.25f);
    EXPECT_EQ(table.get(1)->digit, 3);
    EXPECT_EQ(table.get(1)->flag, 1);
    EXPECT_EQ(table.get(2)->code, 'B');
    EXPECT_EQ(table.get(2)->country, 2);
}

using ResTableDeathTest = ResTableTest;

TEST_F(ResTableDeathTest, RecordNumbersOutsideTheTableStopNamingTableAndNumber) {
    put_set(city_table(two_cities));
    table.init();
    EXPECT_EXIT(table.get(0), ::testing::ExitedWithCode(254),
                "city_test_res has no record 0 \\(it holds 2\\)");
    EXPECT_EXIT(table.get(3), ::testing::ExitedWithCode(254), "city_test_res has no record 3");
    EXPECT_EXIT(table.get(-32768), ::testing::ExitedWithCode(254), "no record -32768");
}

TEST_F(ResTableDeathTest, MissingOrShortSourcesStop) {
    put_set(city_table(two_cities, 10));
    EXPECT_EXIT(table.init(), ::testing::ExitedWithCode(254),
                "Error Loading CITY: its records hold 30 characters, 44 are needed");
    struct OtherTable : CityTestRes {
        void load() override { records.load_from_set("NOCITY", row_length, convert_city); }
    } other;
    EXPECT_EXIT(other.init(), ::testing::ExitedWithCode(254), "Error Loading NOCITY");
    table.file = "RESOURCE\\NOSUCH.DBF";
    EXPECT_EXIT(table.init(), ::testing::ExitedWithCode(254), "Error opening file RESOURCE.NOSUCH\\.DBF\\.");
}

}  // namespace
