#include "pixels/FlcDecoder.h"

#include "core/data/Flc.h"
#include "writers/DataWriters.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

using writers::Bytes;
using writers::FlcWriter;

namespace {

std::vector<std::string> messages;
int palette_calls = 0;

void record_message(const char* m) {
    messages.push_back(m);
}
void count_palette(uint8_t*) {
    ++palette_calls;
}

Bytes picture(int w, int h, int seed) {
    Bytes b(size_t(w) * size_t(h));
    for (size_t i = 0; i < b.size(); ++i)
        b[i] = uint8_t((i * 7 + size_t(seed) * 13 + (i / size_t(w)) * 3) % 251);
    for (size_t i = 0; i < b.size() / 3; ++i) b[i] = uint8_t(seed);  // some runs
    return b;
}

Bytes grey_palette(int scale) {
    Bytes p(768);
    for (int i = 0; i < 768; ++i) p[size_t(i)] = uint8_t((i / 3) * scale / 256);
    return p;
}

// An animation opened from memory with buffers of the test's own.
class FlcDecoderTest : public ::testing::Test {
  protected:
    void SetUp() override {
        messages.clear();
        palette_calls = 0;
        TFError_SetHandler(record_message);
    }
    void TearDown() override {
        TFAnimation_DeleteAll();
        TFError_SetHandler(nullptr);
    }
    TFAnimation* open(const Bytes& file, int w, int h) {
        image = file;
        TFAnimation* a = TFAnimation_NewMem(image.data(), int32_t(image.size()));
        if (a) {
            frame.assign(size_t(w) * size_t(h), 0xEE);
            palette.assign(768, 0xEE);
            TFBuffers_Set(a, frame.data(), palette.data());
        }
        return a;
    }
    Bytes image, frame, palette;
};

}  // namespace

TEST_F(FlcDecoderTest, DecodesEachCodecFromMemoryAndFile) {
    const int w = 20, h = 6;
    Bytes p1 = picture(w, h, 1), p2 = picture(w, h, 2), p3 = picture(w, h, 3), p4 = picture(w, h, 4);
    FlcWriter fw(w, h);
    fw.frame().color_256(grey_palette(256)).byte_run(p1);
    fw.frame().delta_fli(p1, p2);
    fw.frame().delta_flc(p2, p3);
    fw.frame().fli_copy(p4);
    Bytes file = fw.bytes();
    const Bytes expected[] = {p1, p2, p3, p4};

    TFAnimation* a = open(file, w, h);
    ASSERT_NE(a, nullptr);
    for (const Bytes& want : expected) {
        ASSERT_EQ(TFFrame_Decode(a), 1);
        EXPECT_EQ(frame, want);
    }
    EXPECT_EQ(palette[3 * 255], 63);

    std::string path =
        std::filesystem::temp_directory_path() / ("zm-flc-" + std::to_string(::getpid()) + ".flc");
    writers::save(path, file);
    TFAnimation* f = TFAnimation_NewFile(path.c_str());
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(TFBuffers_Alloc(f), 1);
    for (const Bytes& want : expected) {
        ASSERT_EQ(TFFrame_Decode(f), 1);
        EXPECT_EQ(Bytes(f->frame_buffer, f->frame_buffer + w * h), want);
    }
    EXPECT_EQ(TFFrame_Decode(f), 0);
    EXPECT_EQ(messages.back(), "End of animation in TFFrame_Decode()");
    TFAnimation_Delete(f);
    std::filesystem::remove(path);
    EXPECT_EQ(TFAnimation_NewFile(path.c_str()), nullptr);
    EXPECT_EQ(messages.back(), "Error opening file in TFAnimation_NewFile()\n");
}

TEST_F(FlcDecoderTest, HeaderChecks) {
    FlcWriter fw(4, 4);
    fw.frame().black();
    EXPECT_EQ(open(fw.bytes(-1, 16), 4, 4), nullptr);
    EXPECT_EQ(messages.back(), "Animation format error in TFAnimation_NewMem()\n");
    Bytes good = fw.bytes();
    good[4] = good[5] = 0;  // the magic is never looked at
    EXPECT_NE(open(good, 4, 4), nullptr);
    EXPECT_EQ(TFAnimation_NewMem(good.data(), 100), nullptr);

    TFAnimation* none = open(fw.bytes(0), 4, 4);
    ASSERT_NE(none, nullptr);
    EXPECT_EQ(TFFrame_Decode(none), 0);
    EXPECT_EQ(messages.back(), "End of animation in TFFrame_Decode()");
}

TEST_F(FlcDecoderTest, PaletteChunks) {
    Bytes full(768, 255), six(768, 63);
    Bytes two_packets = {2, 0, 5, 1, 255, 0, 0, 10, 2, 40, 40, 40, 50, 50, 50};
    FlcWriter fw(2, 2);
    fw.frame().color_256(full).color_64(six);
    fw.frame().chunk(tf_color_256, two_packets);
    fw.frame().black();
    TFAnimation* a = open(fw.bytes(), 2, 2);
    ASSERT_NE(a, nullptr);
    TFAnimation_SetPaletteCallback(a, count_palette);

    ASSERT_EQ(TFFrame_Decode(a), 1);
    EXPECT_EQ(palette, Bytes(768, 63));
    EXPECT_EQ(palette_calls, 2);
    ASSERT_EQ(TFFrame_Decode(a), 1);  // entries 5 and 16, 17
    EXPECT_EQ(palette[15], 63);
    EXPECT_EQ(palette[16], 0);
    EXPECT_EQ(palette[3 * 16], 10);
    EXPECT_EQ(palette[3 * 17 + 2], 12);
    EXPECT_EQ(palette_calls, 3);
    Bytes before = palette;
    ASSERT_EQ(TFFrame_Decode(a), 1);  // black leaves the palette
    EXPECT_EQ(palette, before);
    EXPECT_EQ(frame, Bytes(4, 0));
    EXPECT_EQ(palette_calls, 3);
}

TEST_F(FlcDecoderTest, OtherChunksChangeNothing) {
    FlcWriter fw(2, 2);
    fw.frame().fli_copy({1, 2, 3, 4});
    fw.other_chunk(0xF100, {9, 9, 9, 9});
    fw.frame().chunk(18, {7, 7, 7, 7}).chunk(5, {1}).chunk(14, {});
    TFAnimation* a = open(fw.bytes(), 2, 2);
    ASSERT_NE(a, nullptr);
    for (int i = 0; i < 3; ++i) ASSERT_EQ(TFFrame_Decode(a), 1);
    EXPECT_EQ(frame, (Bytes{1, 2, 3, 4}));
    EXPECT_EQ(palette, Bytes(768, 0xEE));
    TFAnimationInfo info;
    TFAnimation_GetInfo(a, &info);
    EXPECT_EQ(info.current_frame, 3);
}

TEST_F(FlcDecoderTest, LoopRewindAndSeek) {
    FlcWriter fw(1, 1);
    for (uint8_t v : {1, 2, 3}) fw.frame().fli_copy({v});
    TFAnimation* a = open(fw.bytes(), 1, 1);
    ASSERT_NE(a, nullptr);
    TFAnimation_SetLoop(a, 1);
    for (int i = 0; i < 4; ++i) ASSERT_EQ(TFFrame_Decode(a), 1);
    TFAnimationInfo info;
    TFAnimation_GetInfo(a, &info);
    EXPECT_EQ(info.current_frame, 1);
    EXPECT_EQ(frame[0], 1);

    ASSERT_EQ(TFFrame_Seek(a, 3), 1);
    EXPECT_EQ(frame[0], 3);
    frame[0] = 0;
    ASSERT_EQ(TFFrame_Seek(a, 3), 1);  // the current frame: nothing decoded
    EXPECT_EQ(frame[0], 0);
    ASSERT_EQ(TFFrame_Seek(a, 2), 1);  // back: rewinds and decodes from the first
    EXPECT_EQ(frame[0], 2);
    EXPECT_EQ(TFFrame_Seek(a, 4), 0);  // never reached, even looping
    EXPECT_EQ(messages.back(), "Decoding error in TFFrame_Seek()");
    ASSERT_EQ(TFFrame_Rewind(a), 1);
    TFAnimation_GetInfo(a, &info);
    EXPECT_EQ(info.current_frame, 0);
}

TEST_F(FlcDecoderTest, BuffersAndTheList) {
    FlcWriter fw(2, 2);
    fw.frame().black();
    Bytes file = fw.bytes();
    TFAnimation* a = TFAnimation_NewMem(file.data(), int32_t(file.size()));
    TFAnimation* b = TFAnimation_NewMem(file.data(), int32_t(file.size()));
    TFAnimation* c = TFAnimation_NewMem(file.data(), int32_t(file.size()));
    EXPECT_EQ(TFFrame_Decode(a), 0);
    EXPECT_EQ(messages.back(), "No buffers present in TFFrame_Decode()");

    uint8_t mine[4], pal[768];
    TFBuffers_Set(b, mine, pal);
    EXPECT_EQ(TFBuffers_Free(b), 0);
    EXPECT_EQ(messages.back(), "User supplied buffers present in TFBuffers_Free()");
    EXPECT_EQ(b->frame_buffer, mine);
    ASSERT_EQ(TFBuffers_Alloc(b), 1);  // forgets the caller's, gets its own
    EXPECT_NE(b->frame_buffer, mine);
    ASSERT_EQ(TFBuffers_Free(b), 1);
    EXPECT_EQ(b->frame_buffer, nullptr);
    TFBuffers_Set(a, mine, pal);

    EXPECT_EQ(TFAnimation_First(), c);
    TFAnimation_Delete(b);  // from the middle
    EXPECT_EQ(TFAnimation_First(), c);
    EXPECT_EQ(c->next, a);
    EXPECT_EQ(a->previous, c);
    TFAnimation_DeleteAll();  // never frees the caller's buffers
    EXPECT_EQ(TFAnimation_First(), nullptr);
}

TEST_F(FlcDecoderTest, DamagedChunksFail) {
    const int w = 4, h = 2;
    auto frame_with = [&](int type, Bytes data) {
        FlcWriter fw(w, h);
        fw.frame().chunk(type, data);
        return fw.bytes();
    };
    Bytes truncated = frame_with(tf_fli_copy, Bytes(8, 1));
    truncated.resize(truncated.size() - 1);
    Bytes sub_past_frame = frame_with(tf_black, {});
    sub_past_frame[128 + 16] = 40;  // the sub-chunk's size
    Bytes tiny_chunk = frame_with(tf_black, {});
    tiny_chunk[128] = 3;
    const std::pair<const char*, Bytes> cases[] = {
        {"frame cut short", truncated},
        {"sub-chunk past its frame", sub_past_frame},
        {"chunk smaller than its header", tiny_chunk},
        {"byte run past the frame", frame_with(tf_byte_run, {1, 9, 7, 1, 1, 1})},
        {"byte run data cut short", frame_with(tf_byte_run, {1, 0x80, 1, 2})},
        {"copy shorter than the frame", frame_with(tf_fli_copy, Bytes(7, 1))},
        {"palette past 256 entries", frame_with(tf_color_64, {1, 0, 255, 2, 1, 1, 1, 1, 1, 1})},
        {"palette data cut short", frame_with(tf_color_256, {1, 0, 0, 0, 1, 2})},
        {"line delta past the frame",
         frame_with(tf_delta_fli, {1, 0, 2, 0, 1, 0, 4, 1, 2, 3, 4, 1, 0, 4, 1, 2, 3, 4})},
        {"word delta skip past the frame", frame_with(tf_delta_flc, {1, 0, 0xFE, 0xFF, 1, 0, 0, 1, 5, 5})},
    };
    for (const auto& [name, file] : cases) {
        SCOPED_TRACE(name);
        messages.clear();
        TFAnimation* a = open(file, w, h);
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(TFFrame_Decode(a), 0);
        ASSERT_FALSE(messages.empty());
        EXPECT_EQ(messages.back(), "Animation format error in TFFrame_Decode()");
        TFAnimation_Delete(a);
    }
}

TEST_F(FlcDecoderTest, PlayerDecodesThroughTheToolkit) {
    install_flc_decoder();
    const int w = 6, h = 4;
    Bytes p = picture(w, h, 5);
    FlcWriter fw(w, h);
    fw.frame().color_256(grey_palette(256)).byte_run(p);
    Bytes file = fw.bytes();
    Flc flc;
    ASSERT_EQ(flc.open_memory(file.data(), int32_t(file.size())), 1);
    EXPECT_EQ(flc.get_width(), w);
    EXPECT_EQ(flc.get_height(), h);
    ASSERT_TRUE(flc.decode_frame());
    EXPECT_EQ(Bytes(flc.get_frame_buffer(), flc.get_frame_buffer() + w * h), p);
    EXPECT_FALSE(flc.decode_frame());
    EXPECT_TRUE(flc.rewind());
    EXPECT_TRUE(flc.decode_frame());
    flc.close();
    Bytes bad = fw.bytes(-1, 4);
    EXPECT_EQ(flc.open_memory(bad.data(), int32_t(bad.size())), 0);
    EXPECT_FALSE(flc.is_open());
    Flc::set_decoder(nullptr);
}

// An animation inside a larger file: rewinding goes back to its own start,
// and the caller's stream stays open.
TEST_F(FlcDecoderTest, StreamFromTheCallerStartsWhereItStands) {
    FlcWriter fw(2, 1);
    fw.frame().fli_copy({1, 2});
    fw.frame().fli_copy({3, 4});
    Bytes file(10, 0xAA);
    Bytes anim = fw.bytes();
    file.insert(file.end(), anim.begin(), anim.end());
    std::string path =
        std::filesystem::temp_directory_path() / ("zm-flch-" + std::to_string(::getpid()) + ".dat");
    writers::save(path, file);
    FILE* f = std::fopen(path.c_str(), "rb");
    ASSERT_NE(f, nullptr);
    std::fseek(f, 10, SEEK_SET);
    TFAnimation* a = TFAnimation_NewHandle(f);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(std::ftell(f), 10 + 128);
    frame.assign(2, 0);
    palette.assign(768, 0);
    TFBuffers_Set(a, frame.data(), palette.data());
    ASSERT_EQ(TFFrame_Seek(a, 2), 1);
    EXPECT_EQ(frame, (Bytes{3, 4}));
    ASSERT_EQ(TFFrame_Seek(a, 1), 1);
    EXPECT_EQ(frame, (Bytes{1, 2}));
    TFAnimation_Delete(a);
    EXPECT_EQ(std::fclose(f), 0);  // still open: the decoder never closes it
    std::filesystem::remove(path);
}
