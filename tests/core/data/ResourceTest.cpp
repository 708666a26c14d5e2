#include "core/data/Database.h"
#include "core/data/ResourceDb.h"
#include "core/data/ResourceIdx.h"
#include "core/data/ResourceLx.h"
#include "core/memory/SharedBuffer.h"

#include "support/TempFolder.h"
#include "writers/DataWriters.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

using writers::ArchiveEntry;
using writers::Bytes;

namespace {

Bytes filled(size_t n, uint8_t first) {
    Bytes b(n);
    for (size_t i = 0; i < n; ++i) b[i] = uint8_t(first + i);
    return b;
}

std::vector<ArchiveEntry> sample_entries(bool long_names) {
    std::string tail = long_names ? "_WITH_A_NAME_OF_33_CHARACTERS" : "";
    return {{"SOUND", filled(5, 1)},      {"ITEM", filled(100, 10)},     {"HEADER", filled(7, 50)},
            {"ITEMCLAS", filled(20, 90)}, {"AD" + tail, filled(1, 200)}, {"Z", {}}};
}

// The shared buffer, as the engine's system object installs it.
struct SharedBufferScope {
    SharedBufferScope() : bytes(SharedBuffer::size) { SharedBuffer::set(bytes.data()); }
    ~SharedBufferScope() { SharedBuffer::set(nullptr); }
    Bytes bytes;
};

enum class Kind { resx, reslx };
struct ArchiveCase {
    Kind kind;
    int read_whole;
    int shared;
};

class ArchiveTest : public TempFolder, public ::testing::WithParamInterface<ArchiveCase> {
  protected:
    ResourceIndexed& open(const std::vector<ArchiveEntry>& entries) {
        bool lx = GetParam().kind == Kind::reslx;
        put("A.RES", lx ? writers::make_reslx(entries) : writers::make_resx(entries));
        archive = lx ? std::unique_ptr<ResourceIndexed>(new ResourceLx)
                     : std::unique_ptr<ResourceIndexed>(new ResourceIdx);
        archive->open("A.RES", GetParam().read_whole, GetParam().shared);
        return *archive;
    }
    SharedBufferScope shared;
    std::unique_ptr<ResourceIndexed> archive;
};

}  // namespace

TEST_P(ArchiveTest, EmptyArchiveFindsNothing) {
    ResourceIndexed& a = open({});
    EXPECT_EQ(a.get_count(), 0);
    for (const char* name : {"", "HEADER", "A"}) EXPECT_EQ(a.find(name), 0);
    EXPECT_EQ(a.read_by_name("HEADER"), nullptr);
    EXPECT_EQ(a.read_by_number(1), nullptr);
}

TEST_P(ArchiveTest, OneEntry) {
    ResourceIndexed& a = open({{"HEADER", filled(3, 7)}});
    ASSERT_EQ(a.find("HEADER"), 1);
    EXPECT_EQ(Bytes(a.read_by_number(1), a.read_by_number(1) + 3), filled(3, 7));
    EXPECT_EQ(a.find("header"), 0);
}

TEST_P(ArchiveTest, EntriesByNameAndNumber) {
    bool lx = GetParam().kind == Kind::reslx;
    auto entries = sample_entries(lx);
    ResourceIndexed& a = open(entries);
    ASSERT_EQ(a.get_count(), int(entries.size()));
    for (size_t i = 0; i < entries.size(); ++i) {
        SCOPED_TRACE(entries[i].name);
        int n = a.find(entries[i].name.c_str());
        ASSERT_EQ(n, int(i) + 1);
        EXPECT_EQ(a.get_size(n), int32_t(entries[i].data.size()));
        EXPECT_EQ(a.get_size_by_name(entries[i].name.c_str()), int32_t(entries[i].data.size()));
        const uint8_t* p = a.read_by_name(entries[i].name.c_str());
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(Bytes(p, p + entries[i].data.size()), entries[i].data);
        EXPECT_STREQ(a.get_entry(n)->name, entries[i].name.c_str());
    }
    EXPECT_EQ(a.find("ITEMCLA"), 0);
    EXPECT_EQ(a.find("item"), 0);
    EXPECT_EQ(a.get_entry(0), nullptr);
    EXPECT_EQ(a.get_entry(int(entries.size()) + 1), nullptr);
    EXPECT_EQ(a.read_by_number(int(entries.size()) + 1), nullptr);
    EXPECT_EQ(a.get_size(0), 0);
}

TEST_P(ArchiveTest, ReadIntoWithSkip) {
    ResourceIndexed& a = open(sample_entries(false));
    Bytes buffer(90, 0);
    ASSERT_EQ(a.read_into("ITEM", buffer.data(), 90, 10), 1);
    EXPECT_EQ(buffer, filled(90, 20));
    EXPECT_EQ(a.read_into("ITEM", buffer.data(), 89, 10), 0);
    EXPECT_EQ(a.read_into("NONE", buffer.data(), 90, 0), 0);
    EXPECT_EQ(a.read_into("SOUND", buffer.data(), 90, 6), 0);  // skip past the entry
}

INSTANTIATE_TEST_SUITE_P(Modes, ArchiveTest,
                         ::testing::Values(ArchiveCase{Kind::resx, 0, 0}, ArchiveCase{Kind::resx, 1, 0},
                                           ArchiveCase{Kind::resx, 0, 1}, ArchiveCase{Kind::reslx, 0, 0},
                                           ArchiveCase{Kind::reslx, 1, 0}, ArchiveCase{Kind::reslx, 0, 1}));

using ArchiveFileTest = TempFolder;

// Entry data is changed behind the reader: the own buffer is not read again
// for the entry it holds.
TEST_F(ArchiveFileTest, OwnBufferReadsTheFileOnlyForAnotherEntry) {
    auto entries = sample_entries(false);
    Bytes file = writers::make_resx(entries);
    put("A.RES", file);
    ResourceIdx a("A.RES", 0, 0);
    EXPECT_EQ(a.read_by_number(3)[0], 50);
    std::fstream f("A.RES", std::ios::in | std::ios::out | std::ios::binary);
    f.seekp(std::streamoff(file.size() - 1 - 20 - 7));  // entry 3's first byte
    f.put(char(99));
    f.flush();
    EXPECT_EQ(a.read_by_number(3)[0], 50);
    EXPECT_EQ(a.read_by_number(4)[0], 90);
    EXPECT_EQ(a.read_by_number(3)[0], 99);
}

TEST_F(ArchiveFileTest, SeekPositionsTheFileAtTheEntry) {
    put("A.RES", writers::make_reslx(sample_entries(true)));
    ResourceLx a("A.RES", 0, 0);
    int32_t size = 0;
    File* f = a.seek_by_name("ITEM", &size);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(size, 100);
    uint8_t b[2];
    f->read(b, 2);
    EXPECT_EQ(b[0], 10);
    EXPECT_EQ(b[1], 11);
    EXPECT_EQ(a.seek_by_name("NONE", &size), nullptr);
}

TEST_F(ArchiveFileTest, DamagedArchivesFailWithTheFileName) {
    Bytes good = writers::make_resx(sample_entries(false));
    auto with32 = [&](size_t at, int32_t v) {
        Bytes b = good;
        for (int i = 0; i < 4; ++i) b[at + size_t(i)] = uint8_t(uint32_t(v) >> (8 * i));
        return b;
    };
    const size_t first_offset = 2 + 9, end_offset = 2 + 13 * 6 + 9;
    const std::pair<const char*, Bytes> cases[] = {
        {"no count", Bytes{1}},
        {"negative count", Bytes{0xFF, 0xFF}},
        {"index past the end", Bytes(good.begin(), good.begin() + 40)},
        {"data inside the index", with32(first_offset, 5)},
        {"offsets out of order", with32(first_offset + 13, 2)},
        {"entry past the end", with32(end_offset, int32_t(good.size()) + 1)},
    };
    for (const auto& [name, bytes] : cases) {
        SCOPED_TRACE(name);
        put("BAD.RES", bytes);
        for (int whole : {0, 1})
            EXPECT_EXIT(ResourceIdx("BAD.RES", whole, 0), ::testing::ExitedWithCode(254),
                        "Damaged resource file BAD\\.RES");
    }
    EXPECT_EXIT(ResourceLx("NONE.RES", 0, 0), ::testing::ExitedWithCode(254), "Error opening file NONE.RES");
}

TEST_F(ArchiveFileTest, SharedReadsStopAtTheSharedBufferSize) {
    SharedBufferScope shared;
    put("A.RES", writers::make_resx({{"SMALL", filled(10, 0)}, {"BIG", Bytes(SharedBuffer::size + 1, 7)}}));
    ResourceIdx a("A.RES", 0, 1);
    EXPECT_NE(a.read_by_name("SMALL"), nullptr);
    EXPECT_EXIT(a.read_by_name("BIG"), ::testing::ExitedWithCode(254),
                "Damaged resource file A\\.RES \\(entry larger than the shared read buffer\\)");
    ResourceIdx own("A.RES", 0, 0);
    EXPECT_NE(own.read_by_name("BIG"), nullptr);
}

namespace {

class ItemFileTest : public TempFolder {
  protected:
    void SetUp() override {
        TempFolder::SetUp();
        items = {filled(4, 1), {}, filled(300, 2)};
        put("I.RES", writers::make_item_file(items, &offsets));
    }
    std::vector<Bytes> items;
    std::vector<int32_t> offsets;
};

}  // namespace

TEST_F(ItemFileTest, ItemsByOffsetInEachMode) {
    SharedBufferScope shared;
    for (auto [whole, shared_mode] : {std::pair{1, 0}, {0, 0}, {0, 1}}) {
        SCOPED_TRACE(whole * 10 + shared_mode);
        ResourceDb db;
        db.open("I.RES", whole, shared_mode);
        for (size_t i = 0; i < items.size(); ++i) {
            const uint8_t* p = db.read_by_offset(offsets[i]);
            ASSERT_NE(p, nullptr);
            EXPECT_EQ(Bytes(p, p + items[i].size()), items[i]);
        }
        EXPECT_EQ(db.get_item_size(), whole ? int32_t(4 + 4 + 4 + 4 + 300) : 300);
    }
}

TEST_F(ItemFileTest, ItemsByRecordOfAnIndexTable) {
    auto raw = [](int32_t v) {
        std::string s(4, ' ');
        for (int i = 0; i < 4; ++i) s[size_t(i)] = char(uint32_t(v) >> (8 * i));
        return s;
    };
    writers::DbfWriter w;
    w.field("HOT", 'C', 6).field("OFFSET", 'C', 4);
    w.row({"a", raw(offsets[2])}).row({"b", "    "}).row({"c", raw(offsets[0])});
    put("IDX.DBF", w.bytes());
    Database table("IDX.DBF", 1, 0);
    ResourceDb db;
    db.open_indexed("I.RES", &table, 6);
    const uint8_t* p = db.read_by_record(1);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(Bytes(p, p + 300), items[2]);
    EXPECT_EQ(db.read_by_record(2), nullptr);
    EXPECT_EQ(db.read_by_record(4), nullptr);
    EXPECT_NE(db.read_by_record(3), nullptr);
    File* f = db.seek_current_item();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->tell(), offsets[2] + 4);
}

// The current item (record 1 here) is absent only when all 8 bytes at the
// offset position are blanks; record reads look at the 4 offset bytes.
TEST_F(ItemFileTest, CurrentItemAbsentOnEightBlanks) {
    std::string offset(4, ' ');
    for (int i = 0; i < 4; ++i) offset[size_t(i)] = char(uint32_t(offsets[1]) >> (8 * i));
    auto open_with = [&](const std::string& first, const std::string& second, Database& table,
                         ResourceDb& db) {
        writers::DbfWriter w;
        w.field("OFFSET", 'C', 4).field("MORE", 'C', 4).row({first, second});
        put("IDX.DBF", w.bytes());
        table.open("IDX.DBF", 1, 0);
        db.open_indexed("I.RES", &table, 0);
    };
    {
        Database table;
        ResourceDb db;
        open_with(offset, "    ", table, db);
        EXPECT_NE(db.read_by_record(1), nullptr);
        File* f = db.seek_current_item();
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->tell(), offsets[1] + 4);
    }
    {
        Database table;
        ResourceDb db;
        open_with("    ", "    ", table, db);
        EXPECT_EQ(db.read_by_record(1), nullptr);
        EXPECT_EQ(db.seek_current_item(), nullptr);
    }
    {
        // Blank offset bytes before other bytes are the offset 0x20202020.
        Database table;
        ResourceDb db;
        open_with("    ", "tail", table, db);
        EXPECT_EQ(db.read_by_record(1), nullptr);
        EXPECT_EXIT(db.seek_current_item(), ::testing::ExitedWithCode(254),
                    "Damaged resource file I\\.RES \\(item offset past the end\\)");
    }
}

TEST_F(ItemFileTest, DamagedOffsetsAndSizesFail) {
    Bytes bad = writers::make_item_file({filled(4, 1)});
    bad[0] = 200;  // size past the end
    put("BAD.RES", bad);
    for (int whole : {0, 1}) {
        EXPECT_EXIT(
            {
                ResourceDb db;
                db.open("BAD.RES", whole, 0);
                db.read_by_offset(0);
            },
            ::testing::ExitedWithCode(254), "Damaged resource file BAD\\.RES \\(item past the end\\)");
        EXPECT_EXIT(
            {
                ResourceDb db;
                db.open("I.RES", whole, 0);
                db.read_by_offset(offsets[2] + 301);
            },
            ::testing::ExitedWithCode(254), "Damaged resource file I\\.RES \\(item offset past the end\\)");
    }
}
