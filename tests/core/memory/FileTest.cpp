#include <dirent.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "core/memory/Err.h"
#include "core/memory/File.h"
#include "support/ScratchFolder.h"

namespace {

[[noreturn]] void throw_report(const char* text) {
    throw FatalReport{text};
}

class FileTest : public ::testing::Test {
  protected:
    void SetUp() override { err.set_exit_hook(throw_report); }
    void TearDown() override { err.set_exit_hook(nullptr); }
    std::string path(const char* name) const { return dir + "/" + name; }

    std::vector<uint8_t> bytes_of(const char* name) const {
        std::vector<uint8_t> out;
        FILE* f = std::fopen(path(name).c_str(), "rb");
        if (!f) return out;
        for (int c; (c = std::fgetc(f)) != EOF;) out.push_back(static_cast<uint8_t>(c));
        std::fclose(f);
        return out;
    }

    // The text of the fatal report `action` raises, empty when it raises none.
    template <typename F>
    static std::string fatal_text(F action) {
        try {
            action();
        } catch (const FatalReport& r) {
            return r.text;
        }
        return {};
    }

    test_support::ScratchFolder scratch;
    const std::string dir = scratch.root().string();
};

std::vector<uint8_t> pattern_bytes(size_t n, uint8_t start = 1) {
    std::vector<uint8_t> v(n);
    for (size_t i = 0; i < n; ++i) v[i] = static_cast<uint8_t>(start + i);
    return v;
}

TEST_F(FileTest, NumbersAreLittleEndian) {
    File f;
    f.create(path("n.bin").c_str());
    f.put_long(0x01020304);
    f.put_short(-2);
    f.put_word(0xABCD);
    f.close();
    EXPECT_EQ(bytes_of("n.bin"), (std::vector<uint8_t>{4, 3, 2, 1, 0xFE, 0xFF, 0xCD, 0xAB}));

    f.open(path("n.bin").c_str());
    EXPECT_EQ(f.get_long(), 0x01020304);
    EXPECT_EQ(f.get_short(), -2);
    EXPECT_EQ(f.get_word(), 0xABCD);
    EXPECT_EQ(f.size(), 8);
    EXPECT_EQ(f.seek(0, 2), 8);
    EXPECT_EQ(f.seek(-4, 1), 4);
    EXPECT_EQ(f.seek(0, -1), 0);
    EXPECT_EQ(f.tell(), 0);
}

struct PrefixCase {
    uint32_t written;
    uint32_t read;
};

TEST_F(FileTest, SizePrefixesZeroFillAndSkip) {
    for (PrefixCase c : {PrefixCase{10, 16}, PrefixCase{16, 10}, PrefixCase{16, 16}}) {
        SCOPED_TRACE(::testing::Message() << c.written << " written, " << c.read << " read");
        std::vector<uint8_t> data = pattern_bytes(c.written);
        File f;
        f.create(path("p.bin").c_str(), 1, 1);
        f.write(data.data(), c.written);
        f.put_word(0x5A5A);
        f.close();
        ASSERT_EQ(bytes_of("p.bin").size(), 2 + c.written + 2);

        std::vector<uint8_t> got(c.read, 0xCC);
        f.open(path("p.bin").c_str(), 1, 1);
        EXPECT_TRUE(f.read(got.data(), c.read));
        EXPECT_EQ(f.tell(), static_cast<int32_t>(2 + c.written));
        EXPECT_EQ(f.get_word(), 0x5A5A);
        for (uint32_t i = 0; i < c.read; ++i) EXPECT_EQ(got[i], i < c.written ? data[i] : 0) << "byte " << i;
    }
}

TEST_F(FileTest, LongBlockHasPrefixZero) {
    std::vector<uint8_t> data = pattern_bytes(70000);
    File f;
    f.create(path("l.bin").c_str(), 1, 1);
    f.write(data.data(), 70000);
    f.close();
    std::vector<uint8_t> raw = bytes_of("l.bin");
    ASSERT_EQ(raw.size(), 70002u);
    EXPECT_EQ(raw[0], 0);
    EXPECT_EQ(raw[1], 0);

    std::vector<uint8_t> got(70000);
    f.open(path("l.bin").c_str(), 1, 1);
    EXPECT_TRUE(f.read(got.data(), 70000));
    EXPECT_EQ(got, data);
    EXPECT_EQ(f.tell(), 70002);
}

TEST_F(FileTest, WriteRecordsHeaderForms) {
    struct Case {
        uint32_t count, size, file_size;
    };
    std::vector<uint8_t> data = pattern_bytes(15);
    for (Case c : {Case{3, 5, 19}, Case{0, 0, 12}, Case{0, 5, 4}}) {
        SCOPED_TRACE(::testing::Message() << c.count << " x " << c.size);
        File f;
        f.create(path("r.bin").c_str(), 1, 1);
        EXPECT_TRUE(f.write_records(data.data(), c.count, c.size));
        f.close();
        EXPECT_EQ(bytes_of("r.bin").size(), c.file_size);
    }
    File f;
    f.create(path("plain.bin").c_str(), 1, 0);
    f.write_records(data.data(), 3, 5);
    f.close();
    EXPECT_EQ(bytes_of("plain.bin"), data);
}

// Stored record i holds bytes 16 * i + j + 1; what a reader of another count
// and record size gets back is the common part of each record, zeros elsewhere.
struct RunCase {
    uint32_t stored_count, stored_size, count, size;
};

class FileRecordRun : public FileTest, public ::testing::WithParamInterface<RunCase> {};

TEST_P(FileRecordRun, ReadsIntoTheCallersLayout) {
    const RunCase c = GetParam();
    std::vector<uint8_t> stored(size_t{c.stored_count} * c.stored_size);
    for (uint32_t i = 0; i < c.stored_count; ++i)
        for (uint32_t j = 0; j < c.stored_size; ++j)
            stored[i * c.stored_size + j] = static_cast<uint8_t>(16 * i + j + 1);
    File f;
    f.create(path("run.bin").c_str(), 1, 1);
    f.write_records(stored.data(), c.stored_count, c.stored_size);
    f.put_word(0x7777);
    f.close();

    std::vector<uint8_t> got(size_t{c.count} * c.size, 0xCC);
    f.open(path("run.bin").c_str(), 1, 1);
    EXPECT_TRUE(f.read_records(got.data(), c.count, c.size));
    EXPECT_EQ(f.get_word(), 0x7777) << "position after the stored run";
    for (uint32_t i = 0; i < c.count; ++i)
        for (uint32_t j = 0; j < c.size; ++j) {
            uint8_t want = i < c.stored_count && j < c.stored_size ? static_cast<uint8_t>(16 * i + j + 1) : 0;
            ASSERT_EQ(got[i * c.size + j], want) << "record " << i << " byte " << j;
        }
}

INSTANTIATE_TEST_SUITE_P(Runs, FileRecordRun,
                         ::testing::Values(RunCase{2, 12, 4, 8},  // fewer, longer records
                                           RunCase{3, 12, 3, 8},  // buffer too small for one read
                                           RunCase{5, 12, 2, 8},  // stored records left over
                                           RunCase{3, 5, 2, 12},  // shorter records, zero-filled
                                           RunCase{2, 6, 2, 6},   // same layout
                                           RunCase{0, 0, 3, 4},   // empty run, long header form
                                           RunCase{70000, 1, 4, 2}));

TEST_F(FileTest, HugeStoredRunSkipsToTheEnd) {
    File f;
    f.create(path("huge.bin").c_str(), 1, 1);
    f.put_word(0);
    f.put_word(0);
    f.put_long(-1);  // 4294967295 records
    f.put_long(-1);  // of 4294967295 bytes
    f.put_long(0x11223344);
    f.close();

    uint8_t got[8] = {};
    f.open(path("huge.bin").c_str(), 1, 1);
    EXPECT_TRUE(f.read_records(got, 2, 4));
    EXPECT_EQ(f.tell(), f.size());
    EXPECT_EQ(got[0], 0x44);
}

TEST_F(FileTest, OpenFailuresAreFatal) {
    File f;
    EXPECT_EQ(fatal_text([&] { f.open(path("missing.bin").c_str(), 0); }),
              "Error opening file " + path("missing.bin") + ".");
    EXPECT_EQ(fatal_text([&] { f.open_update(path("missing.bin").c_str(), 0); }),
              "Error opening file " + path("missing.bin") + ".");
    EXPECT_EQ(fatal_text([&] { f.create(path("no/such/dir.bin").c_str(), 0); }),
              "Error creating file " + path("no/such/dir.bin"));
    EXPECT_EQ(fatal_text([&] { f.append(path("no/such/dir.bin").c_str(), 0); }),
              "Error appending file " + path("no/such/dir.bin") + ".");
    std::string long_name(261, 'a');
    EXPECT_EQ(fatal_text([&] { f.open(long_name.c_str()); }), "File : file name is too long.");
    EXPECT_EQ(fatal_text([&] { f.create(std::string(260, 'b').c_str()); }).rfind("Error creating file ", 0),
              0u);
}

// Reading a whole file answers empty for a file that is not there, where
// opening it would end the program.
TEST_F(FileTest, ReadWholeOfAMissingFileIsEmpty) {
    std::string text;
    std::vector<uint8_t> bytes{1};
    text = fatal_text([&] { bytes = File::read_whole(path("missing.bin").c_str()); });
    EXPECT_EQ(text, "");
    EXPECT_TRUE(bytes.empty());
    const std::string long_name(400, 'a');
    EXPECT_TRUE(File::read_whole(long_name.c_str()).empty());
}

TEST_F(FileTest, TransferFailuresFollowTheReportFlag) {
    File f;
    f.create(path("w.bin").c_str(), 1);
    f.put_long(1);
    f.close();

    // A file open for reading refuses writes, one open for writing refuses reads.
    f.open(path("w.bin").c_str(), 0);
    uint8_t b[4] = {};
    EXPECT_EQ(f.write(b, 4), 0);
    EXPECT_EQ(f.put_long(5), 0);
    f.open(path("w.bin").c_str(), 1);
    EXPECT_EQ(fatal_text([&] { f.write(b, 4); }), "Error writing file " + path("w.bin"));
    EXPECT_EQ(fatal_text([&] { f.put_short(1); }), "Error writing file " + path("w.bin"));

    f.append(path("w.bin").c_str(), 0);
    EXPECT_EQ(f.read(b, 4), 0);
    EXPECT_EQ(f.get_long(), 0);
    f.append(path("w.bin").c_str(), 1, 1);
    EXPECT_EQ(fatal_text([&] { f.get_word(); }), "Error reading file " + path("w.bin"));

    // With reporting on, a failed read asks whether to retry; headless says No.
    f.append(path("w.bin").c_str(), 1);
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(f.read(b, 4), 0);
    EXPECT_EQ(f.read_records(b, 1, 4), 0);
    std::string asked = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(asked.find("Error reading file " + path("w.bin") + ", Retry ?"), std::string::npos);
}

TEST_F(FileTest, ReadPastTheEndIsNotAFailure) {
    File f;
    f.create(path("s.bin").c_str());
    f.put_word(0x0102);
    f.close();
    uint8_t b[4] = {9, 9, 9, 9};
    f.open(path("s.bin").c_str());
    EXPECT_EQ(f.read(b, 4), 1);
    EXPECT_EQ(b[0], 2);
    EXPECT_EQ(b[2], 9);
}

int open_descriptors() {
    int n = 0;
    DIR* d = opendir("/proc/self/fd");
    while (readdir(d)) ++n;
    closedir(d);
    return n;
}

TEST_F(FileTest, AppendRemoveAndReopen) {
    File f;
    f.create(path("a.bin").c_str());
    f.put_word(1);
    f.append(path("a.bin").c_str());
    f.put_word(2);
    EXPECT_EQ(f.tell(), 4);
    f.close();
    f.close();
    EXPECT_EQ(bytes_of("a.bin"), (std::vector<uint8_t>{1, 0, 2, 0}));

    int before = open_descriptors();
    f.open(path("a.bin").c_str());
    f.open(path("a.bin").c_str());
    EXPECT_EQ(open_descriptors(), before + 1);
    f.close();

    EXPECT_TRUE(File::remove(path("A.BIN").c_str()));  // found without regard to case
    EXPECT_FALSE(File::remove(path("a.bin").c_str()));
}

TEST_F(FileTest, GamePathsAreResolved) {
    File f;
    f.create(path("Save.DAT").c_str());
    f.put_long(7);
    f.close();
    std::string game_path = dir + "\\SAVE.dat";
    f.open(game_path.c_str());
    EXPECT_EQ(f.get_long(), 7);
    EXPECT_STREQ(f.get_name(), game_path.c_str());
}

}  // namespace

namespace {

// The same transfers on disk and in memory give the same bytes and the same
// values, positions and zero fills when read back.
void write_sample(File& f) {
    const std::vector<uint8_t> data = pattern_bytes(70000);
    f.put_long(0x01020304);
    f.write(data.data(), 10);
    f.write(data.data(), 70000);  // length word 0
    f.write_records(data.data(), 3, 5);
    f.write_records(data.data(), 70000, 1);  // the long header form
    f.seek(2, -1);
    f.put_word(0xBEEF);  // over bytes already written
    f.seek(0, 2);
    f.put_short(-7);
}

std::vector<int64_t> read_sample(File& f) {
    std::vector<int64_t> trace;
    std::vector<uint8_t> place(70000, 0xCC);
    auto note = [&](int result, size_t n) {
        trace.push_back(result);
        trace.push_back(f.tell());
        for (size_t i = 0; i < n; i += 97) trace.push_back(place[i]);
    };
    trace.push_back(f.size());
    trace.push_back(f.get_long());
    note(f.read(place.data(), 16), 16);    // 10 stored: zero-filled
    note(f.read(place.data(), 100), 100);  // 70000 stored: the rest skipped
    note(f.read_records(place.data(), 2, 7), 14);
    note(f.read_records(place.data(), 69000, 1), 69000);
    trace.push_back(f.get_short());
    note(f.read(place.data(), 8), 8);  // at the end
    trace.push_back(f.get_long());
    trace.push_back(f.seek(-3, 2));
    return trace;
}

}  // namespace

TEST_F(FileTest, MemoryFileMatchesTheDisk) {
    File disk;
    disk.create(path("m.bin").c_str(), 1, 1);
    write_sample(disk);
    disk.close();
    File memory;
    memory.create_memory(1);
    write_sample(memory);
    EXPECT_TRUE(memory.is_open());
    std::vector<uint8_t> bytes = memory.take_memory();
    EXPECT_FALSE(memory.is_open());
    ASSERT_EQ(bytes, bytes_of("m.bin"));

    disk.open(path("m.bin").c_str(), 1, 1);
    memory.open_memory(bytes, 1);
    EXPECT_EQ(read_sample(memory), read_sample(disk));
    EXPECT_EQ(memory.take_memory(), bytes) << "reading leaves the bytes as they were";
}

TEST_F(FileTest, MemoryPositionStaysInsideTheBytes) {
    File f;
    f.open_memory({1, 2, 3, 4});
    EXPECT_EQ(f.seek(10, -1), 4);
    EXPECT_EQ(f.seek(-10, 1), -1);
    EXPECT_EQ(f.tell(), 4) << "a failed seek leaves the position";
    EXPECT_EQ(f.seek(-1, 2), 3);
    EXPECT_EQ(f.get_word(), 4) << "the missing byte reads 0";
    EXPECT_EQ(f.tell(), 4);
    f.close();
    EXPECT_EQ(f.size(), -1);
}
