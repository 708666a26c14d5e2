#include "core/data/Lzw.h"

#include "platform/system/Path.h"
#include "support/TempFolder.h"
#include "writers/DataWriters.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

using writers::Bytes;

namespace {

Bytes pack(const Bytes& in) {
    return writers::lzw_pack(in.data(), in.size());
}

Bytes unpack(const Bytes& packed, bool* ok = nullptr) {
    Lzw lzw;
    int32_t n = lzw.expand(packed.data(), int32_t(packed.size()), nullptr);
    if (ok) *ok = n >= 0;
    if (n < 0) return {};
    Bytes out(size_t(n) + 5);
    EXPECT_EQ(lzw.expand(packed.data(), int32_t(packed.size()), out.data(), n), n);
    out.resize(size_t(n));
    return out;
}

// The codes of a packed stream with the width each was read at.
std::vector<std::pair<int, int>> codes_of(const Bytes& packed) {
    Bytes padded = packed;
    padded.resize(padded.size() + 4, 0);
    BitBuffer in(padded.data(), uint32_t(packed.size()));
    std::vector<std::pair<int, int>> codes;
    int width = 9;
    for (;;) {
        int code = int(in.read_bits(width));
        codes.push_back({code, width});
        if (code == Lzw::code_end || in.has_overrun()) break;
        if (code == Lzw::code_widen) ++width;
        if (code == Lzw::code_reset) width = 9;
    }
    return codes;
}

// Bytes that keep making new strings: a simple generator with mixed runs.
Bytes mixed_bytes(size_t n) {
    Bytes b(n);
    uint32_t s = 12345;
    for (size_t i = 0; i < n; ++i) {
        s = s * 1103515245u + 12345u;
        b[i] = (i / 4096) % 2 ? uint8_t("the quick brown fox "[i % 20]) : uint8_t(s >> 16);
    }
    return b;
}

Bytes text(const std::string& s) {
    return Bytes(s.begin(), s.end());
}

}  // namespace

TEST(LzwTest, KnownStreams) {
    struct Case {
        std::string input;
        int bits;
        Bytes packed;
    };
    const Case cases[] = {
        {"", 18, {0x00, 0x01, 0x02}},
        {"A", 18, {0x41, 0x00, 0x02}},
        // The fifth code equals the next code when decoding.
        {"abababab", 54, {0x61, 0xC4, 0x0C, 0x2C, 0x28, 0x06, 0x20}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.input);
        Lzw lzw;
        Bytes in = text(c.input);
        EXPECT_EQ(lzw.get_compressed_size(in.data(), int32_t(in.size())), c.bits);
        Bytes out(c.packed.size() + 7, 0xEE);
        EXPECT_EQ(lzw.compress(in.data(), int32_t(in.size()), out.data()), c.bits);
        out.resize(c.packed.size());
        EXPECT_EQ(out, c.packed);
        EXPECT_EQ(unpack(c.packed), in);
    }
}

TEST(LzwTest, WidensAfterCode511) {
    Bytes in = mixed_bytes(4000);
    auto codes = codes_of(pack(in));
    size_t widen = 0;
    while (codes[widen].first != Lzw::code_widen) ++widen;
    // Codes 259 to 511 come from the 253 codes written before it, at 9 bits.
    EXPECT_EQ(widen, 253u);
    EXPECT_EQ(codes[widen].second, 9);
    EXPECT_EQ(codes[widen - 1].second, 9);
    EXPECT_EQ(codes[widen + 1].second, 10);
    EXPECT_EQ(unpack(pack(in)), in);
}

TEST(LzwTest, OneMegabyteRoundTripAcrossResets) {
    Bytes in = mixed_bytes(1 << 20);
    Bytes packed = pack(in);
    auto codes = codes_of(packed);
    size_t data_codes = 0, at = 0;
    while (codes[at].first != Lzw::code_reset) {
        if (codes[at].first != Lzw::code_widen) ++data_codes;
        ++at;
    }
    EXPECT_EQ(data_codes, 32509u);
    EXPECT_EQ(codes[at].second, 15);
    EXPECT_EQ(codes[at + 1].second, 9);
    EXPECT_EQ(unpack(packed), in);
}

TEST(LzwTest, CountingExpansionMatchesTheReal) {
    Bytes in = text("TOBEORNOTTOBEORTOBEORNOT#TOBEORNOTTOBEORTOBEORNOT");
    Bytes packed = pack(in);
    Lzw lzw;
    EXPECT_EQ(lzw.expand(packed.data(), int32_t(packed.size()), nullptr), int32_t(in.size()));
}

TEST(LzwTest, DamagedStreamsFail) {
    auto stream = [](std::vector<std::pair<int, int>> codes) {
        Bytes b(64, 0);
        BitBuffer out(b.data(), uint32_t(b.size()));
        for (auto [code, width] : codes) out.write_bits(uint32_t(code), width);
        b.resize((out.get_position() + 7) / 8);
        return b;
    };
    const std::pair<const char*, Bytes> cases[] = {
        {"first code not a byte", stream({{300, 9}, {256, 9}})},
        {"first code widens", stream({{257, 9}, {65, 9}, {256, 9}})},
        {"code above the next code", stream({{65, 9}, {300, 9}, {256, 9}})},
        {"width past 15", stream({{65, 9},
                                  {257, 9},
                                  {257, 10},
                                  {257, 11},
                                  {257, 12},
                                  {257, 13},
                                  {257, 14},
                                  {257, 15},
                                  {256, 16}})},
        {"no end code", stream({{65, 9}, {66, 9}})},
        {"empty input", {}},
    };
    for (const auto& [name, packed] : cases) {
        SCOPED_TRACE(name);
        bool ok = true;
        unpack(packed, &ok);
        EXPECT_FALSE(ok);
    }
}

TEST(LzwTest, OutputPastTheDestinationFails) {
    Bytes in = text("abababababababab");
    Bytes packed = pack(in);
    Lzw lzw;
    Bytes out(in.size());
    EXPECT_EQ(lzw.expand(packed.data(), int32_t(packed.size()), out.data(), int32_t(in.size()) - 1), -1);
    EXPECT_EQ(lzw.expand(packed.data(), int32_t(packed.size()), out.data(), int32_t(in.size())),
              int32_t(in.size()));
}

// Packing in chunks gives the bytes of packing the whole buffer, whatever the
// chunk sizes; a failed read or write fails the packing.
TEST(LzwTest, StreamedPackingMatchesTheWholeBuffer) {
    struct Chunks final : Lzw::Streams {
        const Bytes& in;
        size_t at = 0, chunk, fail_read_at, fail_write_at;
        Bytes out;
        Chunks(const Bytes& in, size_t chunk, size_t fail_read_at = SIZE_MAX, size_t fail_write_at = SIZE_MAX)
            : in(in), chunk(chunk), fail_read_at(fail_read_at), fail_write_at(fail_write_at) {}
        int32_t read(uint8_t* buffer, int32_t size) override {
            if (at >= fail_read_at) return -1;
            size_t n = std::min({size_t(size), chunk, in.size() - at});
            if (n) std::memcpy(buffer, in.data() + at, n);
            at += n;
            return int32_t(n);
        }
        bool write(const uint8_t* data, int32_t size) override {
            if (out.size() >= fail_write_at) return false;
            out.insert(out.end(), data, data + size);
            return true;
        }
    };
    Bytes body = mixed_bytes(300000);
    for (size_t chunk : {size_t(1), size_t(4093), size_t(1) << 20}) {
        SCOPED_TRACE(chunk);
        Chunks io(body, chunk);
        Lzw lzw;
        int32_t bits = lzw.compress_stream(io);
        EXPECT_EQ(bits, lzw.get_compressed_size(body.data(), int32_t(body.size())));
        EXPECT_EQ(io.out, pack(body));
    }
    Bytes none;
    Chunks empty(none, 100);
    Lzw lzw;
    EXPECT_GT(lzw.compress_stream(empty), 0);
    EXPECT_EQ(empty.out, pack(none));
    Chunks bad_read(body, 5000, 100000);
    EXPECT_EQ(lzw.compress_stream(bad_read), -1);
    Chunks bad_write(body, 5000, SIZE_MAX, 1);
    EXPECT_EQ(lzw.compress_stream(bad_write), -1);
}

using LzwFileTest = TempFolder;

// One pass each way: the packed file is the in-memory packing byte for byte,
// and expanding grows its block as far as the file needs (runs expand far
// past the first guess of four times the packed size).
TEST_F(LzwFileTest, PacksToLzwAndExpandsByExtension) {
    Bytes runs(3 << 20);
    for (size_t i = 0; i < runs.size(); ++i) runs[i] = uint8_t(i / 50000);
    for (const Bytes& body : {mixed_bytes(10000), mixed_bytes(1 << 20), runs, text("x")}) {
        SCOPED_TRACE(body.size());
        put("a.txt", body);
        LzwFile lzw;
        ASSERT_EQ(lzw.compress_file("a.txt"), 1);
        EXPECT_EQ(get("a.txt.lzw"), pack(body));
        std::filesystem::remove("a.txt");
        ASSERT_EQ(lzw.expand_file("a.txt.lzw"), 1);
        EXPECT_EQ(get("a.txt"), body);
        std::filesystem::remove("a.txt.lzw");
    }
}

TEST_F(LzwFileTest, OneExtensionExpandsInPlace) {
    Bytes body = mixed_bytes(3000);
    put("SAVE/X.SAV", pack(body));
    LzwFile lzw;
    ASSERT_EQ(lzw.expand_file("SAVE\\X.SAV"), 1);
    EXPECT_EQ(get("SAVE/X.SAV"), body);
}

TEST_F(LzwFileTest, RefusalsWriteNothing) {
    put("notes.lzw", "some text");
    put("COMPRESS.EXE", "binary");
    put("empty.dat", "");
    std::filesystem::create_directories("folder.d");
    LzwFile lzw;
    for (const char* name : {"notes.lzw", "COMPRESS.EXE", "empty.dat", "missing.dat", "folder.d", ""}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(lzw.compress_file(name), 0);
        EXPECT_FALSE(exists(std::string(name) + ".lzw"));
    }
}

TEST_F(LzwFileTest, DamagedPackedFileIsReportedAndKept) {
    Bytes damaged = {0x41, 0x00};  // no end code
    put("SAVE/Y.SAV", damaged);
    LzwFile lzw;
    EXPECT_EQ(lzw.expand_file("SAVE\\Y.SAV"), 0);
    EXPECT_EQ(get("SAVE/Y.SAV"), damaged);
    EXPECT_EQ(lzw.expand_file("SAVE\\NONE.SAV"), 0);
    put("noext", pack(text("x")));
    EXPECT_EQ(lzw.expand_file("noext"), 0);
}

class LzwTreeTest : public TempFolder {
  protected:
    void SetUp() override {
        TempFolder::SetUp();
        std::filesystem::remove_all("RESOURCE");
        put("tree/a.txt", mixed_bytes(5000));
        put("tree/empty.dat", "");
        put("tree/x.lzw", "packed");
        put("tree/compress.exe", "tool");
        put("tree/Sub/b.bin", mixed_bytes(300));
        put("tree/Sub/COMPRESS.EXE", "tool");
        put("tree/Sub/Deep/c.txt", text("deep file"));
        std::filesystem::current_path(root / "tree");
        plat::forget_path_cache();
    }
};

TEST_F(LzwTreeTest, PacksATreeAndUnpacksItElsewhere) {
    LzwFile lzw;
    EXPECT_EQ(lzw.count_files(), 4);  // the name compress.exe is compared with case here
    ASSERT_EQ(lzw.pack_tree("ARCH.PAK"), 4);
    EXPECT_EQ(lzw.count_files(), 5);  // now with the archive
    std::filesystem::create_directories(root / "out");
    std::filesystem::current_path(root / "out");
    LzwFile reader;
    ASSERT_EQ(reader.unpack_tree("../tree/ARCH.PAK"), 1);
    ASSERT_EQ(reader.get_entry_count(), 4);
    EXPECT_STREQ(reader.get_entry(3)->folder, "Sub\\Deep\\");
    EXPECT_STREQ(reader.get_entry(3)->name, "c.txt");
    for (const char* f : {"a.txt", "Sub/b.bin", "Sub/COMPRESS.EXE", "Sub/Deep/c.txt"})
        EXPECT_EQ(get(f), get((root / "tree" / f).string())) << f;
    EXPECT_FALSE(exists("empty.dat"));
}

TEST_F(LzwTreeTest, IndexPacksEachFileBesideItself) {
    LzwFile lzw;
    ASSERT_EQ(lzw.index_tree("INDEX.IDX"), 3);  // COMPRESS.EXE is left out without case
    EXPECT_EQ(get("Sub/Deep/c.txt.lzw"), pack(text("deep file")));
    EXPECT_EQ(lzw.get_entry(0)->offset, 4 + 158 * 3);
    EXPECT_EQ(lzw.get_entry(1)->offset, 4 + 158 * 3 + 5000);
    EXPECT_EQ(lzw.get_entry(2)->size, 9);
    EXPECT_EQ(get("INDEX.IDX").size(), size_t(4 + 158 * 3));
}

TEST_F(LzwTreeTest, UnpackStaysBelowTheCurrentFolder) {
    auto entry = [](const std::string& folder, const std::string& name, const Bytes& packed) {
        Bytes e(158, 0);
        std::memcpy(e.data(), folder.data(), folder.size());
        std::memcpy(e.data() + 100, name.data(), name.size());
        for (int i = 0; i < 4; ++i) e[size_t(154 + i)] = uint8_t(packed.size() >> (8 * i));
        return e;
    };
    Bytes body = pack(text("escape"));
    Bytes archive = {2, 0, 0, 0};
    for (const auto& e : {entry("..\\", "evil.txt", body), entry("Ok\\", "fine.txt", body)})
        archive.insert(archive.end(), e.begin(), e.end());
    archive.insert(archive.end(), body.begin(), body.end());
    archive.insert(archive.end(), body.begin(), body.end());
    put("EVIL.PAK", archive);
    LzwFile lzw;
    EXPECT_EQ(lzw.unpack_tree("EVIL.PAK"), 1);
    EXPECT_FALSE(exists((root / "evil.txt").string()));
    EXPECT_EQ(get("Ok/fine.txt"), text("escape"));

    archive.resize(4 + 158);  // two entries said, one there
    put("SHORT.PAK", archive);
    EXPECT_EQ(lzw.unpack_tree("SHORT.PAK"), -1);
    EXPECT_EQ(lzw.unpack_tree("NONE.PAK"), 0);
}
