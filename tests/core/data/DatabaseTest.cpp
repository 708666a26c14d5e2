#include "core/data/Database.h"

#include "support/TempFolder.h"
#include "writers/DataWriters.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

using writers::Bytes;
using writers::DbfWriter;

namespace {

DbfWriter sample_table(int rows) {
    DbfWriter w;
    w.field("NAME", 'C', 10).field("PRICE", 'N', 5, 2).field("NOTE", 'C', 300);
    for (int i = 1; i <= rows; ++i) w.row({"item" + std::to_string(i), std::to_string(i) + ".50", "n"});
    return w;
}

std::string field(const uint8_t* record, int at, int length) {
    return std::string(reinterpret_cast<const char*>(record) + at, size_t(length));
}

enum class Mode { cached, read_all, memory };

class DatabaseTest : public TempFolder, public ::testing::WithParamInterface<Mode> {
  protected:
    // Opens the bytes as a table in the mode under test.
    Database& open(const Bytes& bytes, int read_fields = 0) {
        image = bytes;
        if (GetParam() == Mode::memory) {
            db.open_memory(image.data(), int32_t(image.size()), read_fields, "T");
        } else {
            put("T.DBF", bytes);
            db.open("T.DBF", GetParam() == Mode::read_all, read_fields);
        }
        return db;
    }
    Bytes image;
    Database db;
};

}  // namespace

TEST_P(DatabaseTest, RecordsByNumber) {
    Database& t = open(sample_table(3).bytes());
    EXPECT_EQ(t.get_rec_count(), 3);
    EXPECT_EQ(t.get_rec_length(), 315);
    EXPECT_EQ(field(t.read(2), 0, 10), "item2     ");
    EXPECT_EQ(field(t.read(2), 10, 5), " 2.50");
    EXPECT_EQ(field(t.read(3), 0, 5), "item3");
    // 0 and below read the current record, 1 after opening.
    EXPECT_EQ(field(t.read(0), 0, 5), "item1");
    EXPECT_EQ(field(t.read(-5), 0, 5), "item1");
    EXPECT_EQ(t.read(4), nullptr);
}

TEST_P(DatabaseTest, DeletedRecordsAndMissingEndMarkerReadAlike) {
    DbfWriter w;
    w.field("A", 'C', 4).row({"keep"}).row({"gone"}, '*').row({"flip"}, char(0xDF));
    Database& t = open(w.bytes(false));
    ASSERT_EQ(t.get_rec_count(), 3);
    EXPECT_EQ(field(t.read(2), 0, 4), "gone");
    EXPECT_EQ(field(t.read(1), 0, 4), "keep");
    EXPECT_EQ(field(t.read(3), 0, 4), "flip");
    // Each record's own deletion byte, the last one's too without an end marker.
    EXPECT_EQ(t.get_deletion_byte(3), 0xDF);
    EXPECT_EQ(t.get_deletion_byte(1), ' ');
    EXPECT_EQ(t.get_deletion_byte(2), '*');
    EXPECT_EQ(t.get_deletion_byte(4), -1);
    EXPECT_EQ(field(t.read(3), 0, 4), "flip");
}

TEST_P(DatabaseTest, ZeroRecords) {
    Database& t = open(sample_table(0).bytes());
    EXPECT_EQ(t.get_rec_count(), 0);
    for (int n : {-1, 0, 1, 2}) EXPECT_EQ(t.read(n), nullptr);
}

TEST_P(DatabaseTest, FieldQueries) {
    Database& without = open(sample_table(1).bytes(), 0);
    EXPECT_EQ(without.get_field_count(), -1);
    EXPECT_EQ(without.get_field_type("NAME"), 0xFF);
    EXPECT_EQ(without.get_field_offset("NAME"), -1);

    Database& t = open(sample_table(1).bytes(), 1);
    EXPECT_EQ(t.get_field_count(), 3);
    EXPECT_EQ(t.get_field_type("name"), 'C');
    EXPECT_EQ(t.get_field_offset("price"), 10);
    EXPECT_EQ(t.get_field_length("PRICE"), 5);
    EXPECT_EQ(t.get_field_decimals("PRICE"), 2);
    EXPECT_EQ(t.get_field_length("NOTE"), 300);
    EXPECT_EQ(t.get_field_decimals("NOTE"), -1);
    EXPECT_EQ(t.get_field_type("NAM"), 0);
    EXPECT_EQ(t.get_field_length("NAMES"), -1);
    ASSERT_NE(t.get_field(2), nullptr);
    EXPECT_STREQ(reinterpret_cast<const char*>(t.get_field(2)), "NOTE");
    EXPECT_EQ(t.get_field(3), nullptr);
    EXPECT_EQ(t.get_field(-1), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Modes, DatabaseTest, ::testing::Values(Mode::cached, Mode::read_all, Mode::memory));

using DatabaseCacheTest = TempFolder;

// The file is changed behind the table: a cached record is not read again.
TEST_F(DatabaseCacheTest, ReadsTheFileOnlyForAnotherRecord) {
    put("T.DBF", sample_table(2).bytes());
    Database t("T.DBF");
    EXPECT_EQ(field(t.read(1), 0, 5), "item1");
    Bytes changed = sample_table(2).bytes();
    std::memcpy(changed.data() + 32 * 4 + 1 + 1, "XXXXX", 5);  // record 1's name
    {
        std::fstream f("T.DBF", std::ios::in | std::ios::out | std::ios::binary);
        f.write(reinterpret_cast<const char*>(changed.data()), std::streamsize(changed.size()));
    }
    EXPECT_EQ(field(t.read(1), 0, 5), "item1");
    EXPECT_EQ(field(t.read(2), 0, 5), "item2");
    EXPECT_EQ(field(t.read(1), 0, 5), "XXXXX");
}

using DatabaseWriterTest = TempFolder;

TEST_F(DatabaseWriterTest, SaveDropsExtraHeaderBytes) {
    put("T.DBF", sample_table(2).bytes(true, 7));
    Database t("T.DBF", 1, 1);
    ASSERT_EQ(t.save("OUT.DBF"), 1);
    EXPECT_EQ(get("OUT.DBF"), sample_table(2).bytes());
}

TEST_F(DatabaseWriterTest, RecordsAddedAndLeftOut) {
    DbfWriter five;
    five.field("A", 'C', 3);
    for (const char* v : {"r1", "r2", "r3", "r4", "r5"}) five.row({v});
    put("T.DBF", five.bytes());

    Database t("T.DBF", 1, 1);
    EXPECT_EQ(t.save_without_record(6, "NONE.DBF"), 0);
    EXPECT_FALSE(exists("NONE.DBF"));
    ASSERT_EQ(t.save_without_record(3, "OUT.DBF"), 1);
    DbfWriter four;
    four.field("A", 'C', 3);
    for (const char* v : {"r1", "r2", "r4", "r5"}) four.row({v});
    EXPECT_EQ(get("OUT.DBF"), four.bytes());

    Database u("T.DBF", 1, 1);
    ASSERT_EQ(u.save_with_record(reinterpret_cast<const uint8_t*>("r6 "), "MORE.DBF"), 1);
    five.row({"r6"});
    EXPECT_EQ(get("MORE.DBF"), five.bytes());
}

TEST_F(DatabaseWriterTest, FieldsAddedAndLeftOut) {
    DbfWriter two;
    two.field("A", 'C', 3).field("B", 'N', 2).row({"x", "1"}).row({"y", "2"});
    put("T.DBF", two.bytes());

    Database t("T.DBF", 1, 1);
    ASSERT_EQ(t.add_field("LONGERNAME123", 'C', 4, "ADD.DBF"), 1);
    Database added("ADD.DBF", 1, 1);
    EXPECT_EQ(added.get_field_count(), 3);
    EXPECT_EQ(added.get_rec_length(), 9);
    EXPECT_EQ(added.get_field_offset("LONGERNAME1"), 5);
    EXPECT_EQ(field(added.read(2), 0, 9), "y   2    ");

    Database u("T.DBF", 1, 1);
    EXPECT_EQ(u.save_without_field("C", "NONE.DBF"), 0);
    ASSERT_EQ(u.save_without_field("a", "CUT.DBF"), 1);
    DbfWriter one;
    one.field("B", 'N', 2).row({"1"}).row({"2"});
    Bytes expected = one.bytes();
    Bytes cut = get("CUT.DBF");
    // The kept descriptor keeps its old position bytes.
    ASSERT_EQ(cut.size(), expected.size());
    expected[32 + 12] = 4;
    EXPECT_EQ(cut, expected);
}

TEST_F(DatabaseWriterTest, WritingNeedsFieldsAndRecordsInMemory) {
    put("T.DBF", sample_table(1).bytes());
    EXPECT_EXIT(
        {
            Database t("T.DBF", 0, 1);
            t.save("OUT.DBF");
        },
        ::testing::ExitedWithCode(254), "Cannot write DataBase");
    EXPECT_EXIT(
        {
            Database t("T.DBF", 1, 0);
            t.save("OUT.DBF");
        },
        ::testing::ExitedWithCode(254), "Cannot write DataBase");
}

using DamagedDatabaseTest = TempFolder;

TEST_F(DamagedDatabaseTest, FailsWithTheFileName) {
    Bytes good = sample_table(3).bytes();
    auto with16 = [&](int at, int v) {
        Bytes b = good;
        b[size_t(at)] = uint8_t(v);
        b[size_t(at) + 1] = uint8_t(v >> 8);
        return b;
    };
    auto with32 = [&](int at, int32_t v) {
        Bytes b = good;
        for (int i = 0; i < 4; ++i) b[size_t(at + i)] = uint8_t(uint32_t(v) >> (8 * i));
        return b;
    };
    const std::pair<const char*, Bytes> cases[] = {
        {"shorter than a header", Bytes(good.begin(), good.begin() + 20)},
        {"header length under 33", with16(8, 32)},
        {"record length 0", with16(10, 0)},
        {"header past the end", with16(8, 60000)},
        {"records past the end", with32(4, 4)},
        {"huge record count", with32(4, 0x7FFFFFFF)},
        {"negative record count", with32(4, -1)},
        {"records cut short", Bytes(good.begin(), good.end() - 3)},
    };
    for (const auto& [name, bytes] : cases) {
        SCOPED_TRACE(name);
        put("BAD.DBF", bytes);
        for (int read_all : {0, 1})
            EXPECT_EXIT(Database("BAD.DBF", read_all, 1), ::testing::ExitedWithCode(254),
                        "Damaged DataBase BAD\\.DBF");
        EXPECT_EXIT(
            {
                Database t;
                t.open_memory(bytes.data(), int32_t(bytes.size()), 1, "SET:BAD");
            },
            ::testing::ExitedWithCode(254), "Damaged DataBase SET:BAD");
    }
    EXPECT_EXIT(Database("MISSING.DBF"), ::testing::ExitedWithCode(254), "Error opening file MISSING.DBF");
}

// Tables from other programs: position bytes 12-15 of a descriptor hold 0
// (office suites) or a memory address (dBASE III itself). Offsets come from
// the field lengths.
using ForeignDatabaseTest = TempFolder;

TEST_F(ForeignDatabaseTest, PositionBytesAreNotRead) {
    DbfWriter w;
    w.field("NAME", 'C', 6).field("QTY", 'N', 4).field("NOTE", 'C', 300).field("FLAG", 'L', 1);
    w.row({"apple", "12", "long", "T"}).row({"pear", "7", "x", "F"});
    const Bytes good = w.bytes();
    auto with_positions = [&](auto value_of) {
        Bytes b = good;
        for (int i = 0; i < 4; ++i)
            for (int k = 0; k < 4; ++k) b[size_t(32 + 32 * i + 12 + k)] = value_of(i, k);
        return b;
    };
    const std::pair<const char*, Bytes> cases[] = {
        {"zero", with_positions([](int, int) { return uint8_t(0); })},
        {"memory address", with_positions([](int i, int k) { return uint8_t(0x9C + 17 * i + 61 * k); })},
    };
    for (const auto& [name, bytes] : cases) {
        SCOPED_TRACE(name);
        put("T.DBF", bytes);
        Database t("T.DBF", 1, 1);
        EXPECT_EQ(t.get_field_offset("NAME"), 0);
        EXPECT_EQ(t.get_field_offset("QTY"), 6);
        EXPECT_EQ(t.get_field_offset("NOTE"), 10);
        EXPECT_EQ(t.get_field_offset("FLAG"), 310);
        EXPECT_EQ(field(t.read(2), t.get_field_offset("QTY"), 4), "   7");
        EXPECT_EQ(field(t.read(1), t.get_field_offset("FLAG"), 1), "T");

        ASSERT_EQ(t.save_without_field("NOTE", "CUT.DBF"), 1);
        Database cut("CUT.DBF", 1, 1);
        ASSERT_EQ(cut.get_field_count(), 3);
        EXPECT_EQ(cut.get_rec_length(), 11);
        EXPECT_EQ(cut.get_field_offset("FLAG"), 10);
        EXPECT_EQ(field(cut.read(1), 0, 11), "apple   12T");
        EXPECT_EQ(field(cut.read(2), 0, 11), "pear     7F");
    }
}

namespace {

// Writes a dBASE III table with Debian's python3-dbf, one row of each field
// type and a row of empty values.
void write_with_python_dbf(const std::string& file) {
    const std::string script = R"(
import sys, dbf
t = dbf.Table(sys.argv[1], 'name C(12); qty N(6,0); price N(9,2); born D; ok L; note M',
              dbf_type='db3', codepage='cp1252')
t.open(dbf.READ_WRITE)
t.append(('Grill', -42, 1234.5, dbf.Date(2019, 11, 30), True, 'a memo'))
t.append(('\xe9t\xe9', 7, 0.25, None, False, ''))
t.close()
)";
    std::ofstream("write.py") << script;
    const std::string command = "/usr/bin/python3 -W ignore write.py " + file + " 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0)
        << "python3-dbf is needed (scripts/setup installs it): " << command;
}

}  // namespace

TEST_F(ForeignDatabaseTest, TableWrittenByPythonDbf) {
    write_with_python_dbf("PY.DBF");
    for (int read_all : {0, 1}) {
        Database t("PY.DBF", read_all, 1);
        ASSERT_EQ(t.get_rec_count(), 2);
        ASSERT_EQ(t.get_field_count(), 6);
        const struct {
            const char* name;
            int type, offset, length;
        } fields[] = {
            {"NAME", 'C', 0, 12}, {"QTY", 'N', 12, 6}, {"PRICE", 'N', 18, 9},
            {"BORN", 'D', 27, 8}, {"OK", 'L', 35, 1},  {"NOTE", 'M', 36, 10},
        };
        for (const auto& f : fields) {
            SCOPED_TRACE(f.name);
            EXPECT_EQ(t.get_field_type(f.name), f.type);
            EXPECT_EQ(t.get_field_offset(f.name), f.offset);
            EXPECT_EQ(t.get_field_length(f.name), f.length);
        }
        EXPECT_EQ(t.get_field_decimals("PRICE"), 2);
        EXPECT_EQ(t.get_rec_length(), 46);
        EXPECT_EQ(field(t.read(1), 0, 36), "Grill          -42  1234.5020191130T");
        EXPECT_EQ(field(t.read(2), 0, 36),
                  "\xe9t\xe9"
                  "              7     0.25        F");
        // The memo field holds the block number of its text.
        EXPECT_EQ(field(t.read(1), 36, 10), "         1");
        EXPECT_EQ(field(t.read(2), 36, 10), "         2");
    }
    Database t("PY.DBF", 1, 1);
    ASSERT_EQ(t.save_without_field("PRICE", "CUT.DBF"), 1);
    Database cut("CUT.DBF", 1, 1);
    EXPECT_EQ(cut.get_field_count(), 5);
    EXPECT_EQ(cut.get_rec_length(), 37);
    EXPECT_EQ(cut.get_field_offset("BORN"), 18);
    EXPECT_EQ(cut.get_field_offset("NOTE"), 27);
    EXPECT_EQ(field(cut.read(1), 0, 27), "Grill          -4220191130T");
    EXPECT_EQ(field(cut.read(2), 0, 27),
              "\xe9t\xe9"
              "              7        F");
}
