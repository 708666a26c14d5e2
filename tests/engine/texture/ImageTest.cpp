// Picture files made by other tools and by hand decode to the pixels they
// hold; damaged and truncated files are refused without reading past them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>

#include "TextureFixture.h"
#include "engine/texture/Texture2D.h"
#include "engine/texture/TextureArray.h"
#include "platform/gfx/Device.h"
#include "platform/image/Image.h"
#include "shell/window/DisplayMode.h"
#include "shell/window/Settings.h"
#include "support/RecordingManager.h"
#include "support/ScratchFolder.h"
#include "writers/ImageWriters.h"

using namespace test_support;

namespace {

std::vector<uint8_t> read_file(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool have_convert() {
    return std::system("convert -version >/dev/null 2>&1") == 0;
}

// A 5 x 3 picture whose every pixel differs (rows of 5 * 3 bytes are not a
// multiple of 4, so BMP rows carry padding).
constexpr uint32_t W = 5, H = 3;
uint8_t channel(uint32_t x, uint32_t y, int c) {
    return uint8_t(x * 50 + y * 70 + c * 30 + 5);
}

// B, G, R, A bytes of the decoded texel at (x, y).
const uint8_t* texel(const plat::DecodedImage& img, uint32_t x, uint32_t y) {
    return img.surface(0, 0).data() + (size_t(y) * img.width + x) * 4;
}

class ImageTest : public ::testing::Test {
  protected:
    ScratchFolder dir{ScratchFolder::entered};
};

TEST_F(ImageTest, ImageMagickBmpAndTgaDecodeToTheirPixels) {
    if (!have_convert()) GTEST_SKIP() << "ImageMagick's convert is not installed";
    std::vector<uint8_t> rgb, rgba;
    for (uint32_t y = 0; y < H; ++y)
        for (uint32_t x = 0; x < W; ++x) {
            for (int c = 0; c < 3; ++c) rgb.push_back(channel(x, y, c));
            for (int c = 0; c < 3; ++c) rgba.push_back(channel(x, y, c));
            rgba.push_back(uint8_t(x * 60));
        }
    dir.write("in.rgb", rgb);
    dir.write("in.rgba", rgba);
    const struct {
        const char* command;
        const char* file;
        bool alpha;
    } cases[] = {
        {"convert -size 5x3 -depth 8 rgb:in.rgb BMP3:out.bmp", "out.bmp", false},
        // ImageMagick keeps the rows as they come and only labels their order,
        // so each file names its origin.
        {"convert -size 5x3 -depth 8 rgb:in.rgb -flip -orient BottomLeft out24.tga", "out24.tga", false},
        {"convert -size 5x3 -depth 8 rgba:in.rgba -orient TopLeft out32.tga", "out32.tga", true},
        {"convert -size 5x3 -depth 8 rgba:in.rgba -orient TopLeft -compress RLE rle.tga", "rle.tga", true},
    };
    for (const auto& c : cases) {
        ASSERT_EQ(std::system(c.command), 0) << c.command;
        std::vector<uint8_t> bytes = read_file(c.file);
        plat::DecodedImage img;
        ASSERT_TRUE(plat::decode_image(c.file, bytes.data(), bytes.size(), &img)) << c.file;
        ASSERT_EQ(img.width, W);
        ASSERT_EQ(img.height, H);
        EXPECT_EQ(img.format, c.alpha ? gfx::FMT_A8R8G8B8 : gfx::FMT_X8R8G8B8) << c.file;
        for (uint32_t y = 0; y < H; ++y)
            for (uint32_t x = 0; x < W; ++x) {
                const uint8_t* t = texel(img, x, y);
                EXPECT_EQ(t[2], channel(x, y, 0)) << c.file << " " << x << "," << y;
                EXPECT_EQ(t[1], channel(x, y, 1)) << c.file << " " << x << "," << y;
                EXPECT_EQ(t[0], channel(x, y, 2)) << c.file << " " << x << "," << y;
                EXPECT_EQ(t[3], c.alpha ? uint8_t(x * 60) : 0xFF) << c.file << " " << x << "," << y;
            }
    }
}

// Reads what a shell command prints (ImageMagick's own decoding of a file).
std::vector<uint8_t> command_output(const std::string& command) {
    std::vector<uint8_t> out;
    FILE* p = popen(command.c_str(), "r");
    if (!p) return out;
    uint8_t buf[4096];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) out.insert(out.end(), buf, buf + n);
    if (pclose(p) != 0) out.clear();
    return out;
}

uint32_t get32(const std::vector<uint8_t>& b, size_t at) {
    return uint32_t(b[at]) | uint32_t(b[at + 1]) << 8 | uint32_t(b[at + 2]) << 16 | uint32_t(b[at + 3]) << 24;
}
void put32(std::vector<uint8_t>& b, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + i] = uint8_t(v >> (8 * i));
}

// The same picture with its rows stored top down (a negative height).
std::vector<uint8_t> top_down(const std::vector<uint8_t>& bmp) {
    std::vector<uint8_t> out = bmp;
    uint32_t offset = get32(bmp, 10), w = get32(bmp, 18), h = get32(bmp, 22);
    uint32_t bpp = uint32_t(bmp[28] | bmp[29] << 8);
    size_t row = ((size_t(w) * bpp + 31) / 32) * 4;
    for (uint32_t y = 0; y < h; ++y)
        std::memcpy(&out[offset + y * row], &bmp[offset + (h - 1 - y) * row], row);
    put32(out, 22, uint32_t(-int32_t(h)));
    return out;
}

// A version-5 file cut to an older header: version 4 (108 bytes), or
// version 3 (40 bytes) with its three bit-field masks behind it.
std::vector<uint8_t> with_header(const std::vector<uint8_t>& bmp, uint32_t header) {
    uint32_t keep = header == 40 ? 52 : header;
    std::vector<uint8_t> out(bmp.begin(), bmp.begin() + 14 + keep);
    out.insert(out.end(), bmp.begin() + 14 + 124, bmp.end());
    put32(out, 2, get32(bmp, 2) - (124 - keep));
    put32(out, 10, get32(bmp, 10) - (124 - keep));
    put32(out, 14, header);
    return out;
}

// A 4-bit RLE4 file of the palette indices `px` (w x h, rows top down), with
// encoded runs for repeats and absolute runs for the rest.
std::vector<uint8_t> rle4_file(uint32_t w, uint32_t h, const std::vector<uint8_t>& px,
                               const std::vector<uint32_t>& palette) {
    std::vector<uint8_t> bits;
    for (uint32_t y = h; y-- > 0;) {
        const uint8_t* r = &px[size_t(y) * w];
        uint32_t x = 0;
        while (x < w) {
            uint32_t run = 1;
            while (x + run < w && run < 255 && r[x + run] == r[x]) ++run;
            if (run >= 2 || w - x < 3) {
                uint32_t n = run >= 2 ? run : std::min<uint32_t>(2, w - x);
                uint8_t b = uint8_t(r[x] << 4 | (n > 1 ? r[x + 1] : 0));
                if (run >= 2) b = uint8_t(r[x] << 4 | r[x]);
                bits.push_back(uint8_t(n));
                bits.push_back(b);
                x += n;
                continue;
            }
            uint32_t n = 0;  // absolute: up to the next repeat
            while (x + n < w && n < 255 && !(x + n + 1 < w && r[x + n] == r[x + n + 1])) ++n;
            if (n < 3) n = std::min<uint32_t>(3, w - x);
            bits.push_back(0);
            bits.push_back(uint8_t(n));
            size_t start = bits.size();
            for (uint32_t i = 0; i < n; i += 2)
                bits.push_back(uint8_t(r[x + i] << 4 | (i + 1 < n ? r[x + i + 1] : 0)));
            if ((bits.size() - start) & 1) bits.push_back(0);
            x += n;
        }
        bits.push_back(0);
        bits.push_back(y == 0 ? 1 : 0);
    }
    std::vector<uint8_t> f(14 + 40 + palette.size() * 4);
    f[0] = 'B';
    f[1] = 'M';
    put32(f, 10, uint32_t(f.size()));
    put32(f, 14, 40);
    put32(f, 18, w);
    put32(f, 22, h);
    f[26] = 1;
    f[28] = 4;
    put32(f, 30, 2);  // BI_RLE4
    put32(f, 34, uint32_t(bits.size()));
    put32(f, 46, uint32_t(palette.size()));
    for (size_t i = 0; i < palette.size(); ++i) put32(f, 54 + i * 4, palette[i]);
    f.insert(f.end(), bits.begin(), bits.end());
    put32(f, 2, uint32_t(f.size()));
    return f;
}

// Every kind of BMP that Windows reads, written by ImageMagick (or derived
// from one of its files), decodes to the pixels ImageMagick itself reads
// from the same file; alpha comes from the file's own format.
TEST_F(ImageTest, EveryBmpKindDecodesAsImageMagickReadsIt) {
    if (!have_convert()) GTEST_SKIP() << "ImageMagick's convert is not installed";
    // 13 x 7, 40 colours in runs of two and three: odd row lengths, runs
    // that RLE packs and palettes that fit 8 bits.
    const uint32_t w = 13, h = 7;
    std::vector<uint8_t> rgb;
    for (uint32_t y = 0; y < h; ++y)
        for (uint32_t x = 0; x < w; ++x) {
            uint32_t i = (x / (y % 2 ? 3 : 2) + y * 5) % 40;
            rgb.push_back(uint8_t(i * 6));
            rgb.push_back(uint8_t(i * 37 + 30));
            rgb.push_back(uint8_t(255 - i * 5));
        }
    dir.write("in.rgb", rgb);
    std::vector<uint8_t> px(size_t(w) * h);
    for (size_t i = 0; i < px.size(); ++i) px[i] = uint8_t((i / 2 + i / 13) % 11);
    std::vector<uint32_t> palette;
    for (uint32_t i = 0; i < 11; ++i) palette.push_back(i * 0x151515u + 0x0A3000u * (i & 1));
    dir.write("rle4.bmp", rle4_file(w, h, px, palette));

    const std::string in = "convert -size 13x7 -depth 8 rgb:in.rgb ";
    for (const char* c :
         {"-type palette -compress RLE BMP3:rle8.bmp", "-type palette -compress None BMP3:p8.bmp",
          "-colors 16 -type palette -compress None BMP3:p4.bmp", "-monochrome BMP3:p1.bmp",
          "-define bmp:subtype=RGB565 BMP:565.bmp", "-define bmp:subtype=RGB555 BMP:555.bmp",
          "-alpha on -channel A -fx 'i/13' -define bmp:subtype=ARGB1555 BMP:1555.bmp", "BMP3:24.bmp",
          "BMP:v5.bmp", "-alpha on -channel A -fx 'j/7' BMP:32.bmp"})
        ASSERT_EQ(std::system((in + c).c_str()), 0) << c;
    dir.write("24td.bmp", top_down(read_file("24.bmp")));
    dir.write("p8td.bmp", top_down(read_file("p8.bmp")));
    dir.write("v4.bmp", with_header(read_file("v5.bmp"), 108));
    dir.write("32v4.bmp", with_header(read_file("32.bmp"), 108));
    dir.write("565v3.bmp", with_header(read_file("565.bmp"), 40));

    const struct {
        const char* file;
        uint16_t bits, compression;  // as the file header must say
        bool alpha;
    } cases[] = {
        {"rle8.bmp", 8, 1, false}, {"rle4.bmp", 4, 2, false}, {"p8.bmp", 8, 0, false},
        {"p8td.bmp", 8, 0, false}, {"p4.bmp", 4, 0, false},   {"p1.bmp", 1, 0, false},
        {"565.bmp", 16, 3, false}, {"555.bmp", 16, 3, false}, {"565v3.bmp", 16, 3, false},
        {"1555.bmp", 16, 3, true}, {"24.bmp", 24, 0, false},  {"24td.bmp", 24, 0, false},
        {"v5.bmp", 24, 0, false},  {"v4.bmp", 24, 0, false},  {"32.bmp", 32, 3, true},
        {"32v4.bmp", 32, 3, true},
    };
    for (const auto& c : cases) {
        std::vector<uint8_t> bytes = read_file(c.file);
        ASSERT_GT(bytes.size(), 54u) << c.file;
        ASSERT_EQ(bytes[28] | bytes[29] << 8, c.bits) << c.file;
        ASSERT_EQ(get32(bytes, 30), c.compression) << c.file;
        std::vector<uint8_t> want = command_output(std::string("convert ") + c.file + " -depth 8 rgba:-");
        ASSERT_EQ(want.size(), size_t(w) * h * 4) << c.file;
        plat::DecodedImage img;
        ASSERT_TRUE(plat::decode_image(c.file, bytes.data(), bytes.size(), &img)) << c.file;
        ASSERT_EQ(img.width, w) << c.file;
        ASSERT_EQ(img.height, h) << c.file;
        EXPECT_EQ(img.format, c.alpha ? gfx::FMT_A8R8G8B8 : gfx::FMT_X8R8G8B8) << c.file;
        int wrong = 0;
        for (uint32_t y = 0; y < h; ++y)
            for (uint32_t x = 0; x < w; ++x) {
                const uint8_t* t = texel(img, x, y);
                const uint8_t* m = &want[(size_t(y) * w + x) * 4];
                // ImageMagick widens 5-bit fields by bit copying, SDL by
                // multiplying: one step apart at most.
                int tolerance = c.bits == 16 ? 4 : 0;
                bool same = std::abs(t[2] - m[0]) <= tolerance && std::abs(t[1] - m[1]) <= tolerance &&
                            std::abs(t[0] - m[2]) <= tolerance &&
                            (c.alpha ? (t[3] >= 128) == (m[3] >= 128) || c.bits != 16 : t[3] == 0xFF) &&
                            (c.alpha && c.bits == 32 ? t[3] == m[3] : true);
                if (!same && wrong++ < 3)
                    ADD_FAILURE() << c.file << " at " << x << "," << y << ": " << int(t[2]) << " "
                                  << int(t[1]) << " " << int(t[0]) << " " << int(t[3]) << " (ImageMagick "
                                  << int(m[0]) << " " << int(m[1]) << " " << int(m[2]) << " " << int(m[3])
                                  << ")";
            }
    }
}

// Reference decoder of one DXT colour block into 16 A8R8G8B8 values.
void decode_colour_block(const uint8_t* b, bool dxt1, uint32_t out[16]) {
    uint16_t c0 = uint16_t(b[0] | b[1] << 8), c1 = uint16_t(b[2] | b[3] << 8);
    auto expand = [](uint16_t c, int i) {
        int v[3] = {(c >> 11) & 31, (c >> 5) & 63, c & 31};
        int bits = i == 1 ? 6 : 5;
        return (v[i] << (8 - bits)) | (v[i] >> (2 * bits - 8));
    };
    uint32_t colours[4];
    for (int k = 0; k < 4; ++k) {
        int ch[3];
        for (int i = 0; i < 3; ++i) {
            int a = expand(c0, i), bb = expand(c1, i);
            if (k == 0)
                ch[i] = a;
            else if (k == 1)
                ch[i] = bb;
            else if (!dxt1 || c0 > c1)
                ch[i] = k == 2 ? (2 * a + bb) / 3 : (a + 2 * bb) / 3;
            else
                ch[i] = k == 2 ? (a + bb) / 2 : 0;
        }
        uint32_t alpha = dxt1 && c0 <= c1 && k == 3 ? 0 : 0xFF;
        colours[k] = alpha << 24 | uint32_t(ch[0]) << 16 | uint32_t(ch[1]) << 8 | uint32_t(ch[2]);
    }
    uint32_t idx = uint32_t(b[4]) | uint32_t(b[5]) << 8 | uint32_t(b[6]) << 16 | uint32_t(b[7]) << 24;
    for (int p = 0; p < 16; ++p) out[p] = colours[(idx >> (2 * p)) & 3];
}

void decode_dxt5_alpha(const uint8_t* b, uint32_t out[16]) {
    int a0 = b[0], a1 = b[1];
    uint64_t idx = 0;
    for (int i = 0; i < 6; ++i) idx |= uint64_t(b[2 + i]) << (8 * i);
    for (int p = 0; p < 16; ++p) {
        int k = int(idx >> (3 * p)) & 7, a;
        if (k == 0)
            a = a0;
        else if (k == 1)
            a = a1;
        else if (a0 > a1)
            a = ((8 - k) * a0 + (k - 1) * a1) / 7;
        else if (k < 6)
            a = ((6 - k) * a0 + (k - 1) * a1) / 5;
        else
            a = k == 6 ? 0 : 255;
        out[p] = (out[p] & 0x00FFFFFF) | uint32_t(a) << 24;
    }
}

// The pixels of a DXT level of w x h from its blocks.
std::vector<uint32_t> decode_level(const uint8_t* data, uint32_t w, uint32_t h, bool dxt1) {
    std::vector<uint32_t> px(size_t(w) * h);
    uint32_t bw = std::max(1u, (w + 3) / 4), bh = std::max(1u, (h + 3) / 4), step = dxt1 ? 8 : 16;
    for (uint32_t by = 0; by < bh; ++by)
        for (uint32_t bx = 0; bx < bw; ++bx) {
            const uint8_t* b = data + (size_t(by) * bw + bx) * step;
            uint32_t block[16];
            decode_colour_block(dxt1 ? b : b + 8, dxt1, block);
            if (!dxt1) decode_dxt5_alpha(b, block);
            for (uint32_t p = 0; p < 16; ++p) {
                uint32_t x = bx * 4 + p % 4, y = by * 4 + p / 4;
                if (x < w && y < h) px[size_t(y) * w + x] = block[p];
            }
        }
    return px;
}

using DdsTest = TextureFixture;

// An 8 x 8 picture of four blocks (red, green, blue, and a block of four
// shades with transparent corners), with its three smaller levels.
std::vector<std::vector<uint8_t>> dxt_levels(bool dxt1, std::vector<std::vector<uint32_t>>* expected) {
    const uint16_t red = 0xF800, green = 0x07E0, blue = 0x001F, white = 0xFFFF, grey = 0x8410;
    auto block = [&](uint16_t c0, uint16_t c1, uint32_t idx, uint8_t a0, uint8_t a1, uint64_t aidx) {
        return dxt1 ? plat::dxt1_block(c0, c1, idx) : plat::dxt5_block(a0, a1, aidx, c0, c1, idx);
    };
    std::vector<std::vector<uint8_t>> levels;
    const uint32_t mixed = 0xE4E4E4E4;  // indices 0, 1, 2, 3 in each row
    std::vector<std::vector<uint8_t>> top = {
        block(red, white, 0, 255, 0, 0), block(green, white, 0, 255, 0, 0), block(blue, white, 0, 128, 0, 0),
        block(grey, white, mixed, 255, 0, 0x249249249249ull)};
    if (dxt1) top[3] = plat::dxt1_block(grey, white, mixed);  // c0 < c1: index 3 is transparent
    std::vector<uint8_t> l0;
    for (auto& b : top) l0.insert(l0.end(), b.begin(), b.end());
    levels.push_back(l0);
    for (uint32_t e : {4u, 2u, 1u}) {
        (void)e;
        levels.push_back(block(grey, grey, 0, 200, 100, 0x249249249249ull));
    }
    for (uint32_t l = 0; l < levels.size(); ++l) {
        uint32_t e = 8 >> l;
        expected->push_back(decode_level(levels[l].data(), e, e, dxt1));
    }
    return levels;
}

TEST_F(DdsTest, Dxt1AndDxt5LoadEveryLevelPixelForPixel) {
    for (bool dxt1 : {true, false}) {
        std::vector<std::vector<uint32_t>> expected;
        auto levels = dxt_levels(dxt1, &expected);
        std::string name = dxt1 ? "PIC1" : "PIC5";
        dir.write("Texture/" + name + ".dds",
                  plat::make_dds(8, 8, 4, plat::dds_four_cc(dxt1 ? "DXT1" : "DXT5"), false, levels));
        Texture2D* t = static_cast<Texture2D*>(texture_array.get_texture(name.c_str(), 1));
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->alpha_kind, dxt1 ? 0 : 1);
        ASSERT_EQ(t->texture->get_level_count(), 4u);
        EXPECT_EQ(t->texture->get_format(), dxt1 ? gfx::FMT_DXT1 : gfx::FMT_DXT5);
        for (uint32_t l = 0; l < 4; ++l) {
            uint32_t e = 8 >> l;
            gfx::LockedRect lr;
            ASSERT_EQ(t->texture->lock_rect(l, &lr, nullptr, gfx::LOCK_READONLY), gfx::OK);
            std::vector<uint32_t> got = decode_level(static_cast<const uint8_t*>(lr.bits), e, e, dxt1);
            t->texture->unlock_rect(l);
            EXPECT_EQ(got, expected[l]) << name << " level " << l;
        }
        // The first block is pure red; the fourth's last pixel is transparent in DXT1.
        EXPECT_EQ(expected[0][0], 0xFFFF0000u);
        if (dxt1) {
            EXPECT_EQ(expected[0][7 * 8 + 7] >> 24, 0u);
        } else {
            EXPECT_EQ(expected[0][4 * 8] >> 24, 128u);
        }
        t->release();
    }
}

TEST_F(DdsTest, CubeMapsKeepTheirSixFaces) {
    std::vector<std::vector<uint8_t>> faces;
    for (uint8_t f = 0; f < 6; ++f) faces.push_back(std::vector<uint8_t>(4 * 4 * 4, uint8_t(f * 40)));
    auto pf = plat::dds_rgb(0x41, 32, 0xFF0000, 0xFF00, 0xFF, 0xFF000000);
    std::vector<uint8_t> file = plat::make_dds(4, 4, 1, pf, true, faces);
    plat::DecodedImage img;
    ASSERT_TRUE(plat::decode_dds(file.data(), file.size(), &img));
    EXPECT_TRUE(img.cube);
    ASSERT_EQ(img.surfaces.size(), 6u);
    EXPECT_EQ(img.surface(5, 0)[0], 200);
    dir.write("Texture/Sky.dds", file);
    Texture* sky = texture_array.get_texture("SKY", 2);
    ASSERT_NE(sky, nullptr);
    EXPECT_EQ(sky->width, 4);
    sky->release();
    // A cube whose header lacks a face is refused.
    file[4 + 108 + 1] = 0xEE;  // caps2: the cube flag without the +x face
    EXPECT_FALSE(plat::decode_dds(file.data(), file.size(), &img));
}

// Runs of equal pixels, raw packets between them, and a run over a row end.
std::vector<uint32_t> banded() {
    std::vector<uint32_t> px(6 * 5, 0xFF102030u);
    for (uint32_t x = 0; x < 6; ++x) px[6 + x] = 0x80000000u | x * 0x010203;
    px[20] = px[21] = 0x40FFFFFFu;
    return px;
}

TEST(ImageDecodeTest, RunLengthTgaDecodesAsThePlainOne) {
    const std::vector<uint8_t> rle = plat::make_tga_rle(6, 5, banded());
    const std::vector<uint8_t> plain = plat::make_tga(6, 5, banded(), true);
    ASSERT_LT(rle.size(), plain.size());
    plat::DecodedImage a, b;
    ASSERT_TRUE(plat::decode_bmp_tga(rle.data(), rle.size(), &a));
    ASSERT_TRUE(plat::decode_bmp_tga(plain.data(), plain.size(), &b));
    EXPECT_EQ(a.surface(0, 0), b.surface(0, 0));
}

// Every prefix is refused: stb_image alone would read a cut TGA's missing
// pixels as black.
TEST(ImageDecodeTest, TruncatedFilesAreRefusedAndNeverReadPast) {
    std::vector<uint32_t> px(6 * 5);
    for (size_t i = 0; i < px.size(); ++i) px[i] = 0xFF000000u | uint32_t(i * 0x030507);
    std::vector<std::vector<uint8_t>> levels;
    for (uint32_t e : {8u, 4u, 2u, 1u})
        levels.push_back(std::vector<uint8_t>(std::max(1u, (e + 3) / 4) * std::max(1u, (e + 3) / 4) * 16, 7));
    const struct {
        const char* name;
        std::vector<uint8_t> bytes;
    } files[] = {
        {"a.bmp", plat::make_bmp24(6, 5, px)},
        {"a.tga", plat::make_tga(6, 5, px, true)},
        {"b.tga", plat::make_tga(6, 5, px, false)},
        {"c.tga", plat::make_tga_rle(6, 5, banded())},
        {"a.dds", plat::make_dds(8, 8, 4, plat::dds_four_cc("DXT5"), false, levels)},
    };
    for (const auto& f : files) {
        plat::DecodedImage img;
        ASSERT_TRUE(plat::decode_image(f.name, f.bytes.data(), f.bytes.size(), &img)) << f.name;
        for (size_t n = 0; n < f.bytes.size(); ++n) {
            // Each prefix in a buffer of its own, so that a read past it is caught.
            std::vector<uint8_t> prefix(f.bytes.begin(), f.bytes.begin() + long(n));
            EXPECT_FALSE(plat::decode_image(f.name, prefix.data(), prefix.size(), &img))
                << f.name << " " << n;
        }
    }
}

TEST(ImageDecodeTest, UnknownLayoutsAndOversizedPicturesAreRefused) {
    plat::DecodedImage img;
    auto odd =
        plat::make_dds(2, 2, 1, plat::dds_rgb(0x40, 8, 0xE0, 0x1C, 0x3, 0), false, {std::vector<uint8_t>(4)});
    EXPECT_FALSE(plat::decode_dds(odd.data(), odd.size(), &img));
    auto huge = plat::make_dds(1u << 20, 4, 1, plat::dds_four_cc("DXT1"), false, {});
    EXPECT_FALSE(plat::decode_dds(huge.data(), huge.size(), &img));
    auto code = plat::make_dds(4, 4, 1, plat::dds_four_cc("ATI2"), false, {std::vector<uint8_t>(16)});
    EXPECT_FALSE(plat::decode_dds(code.data(), code.size(), &img));
    // A header asking for far more pixels than the file could code.
    std::vector<uint8_t> bmp = plat::make_bmp24(2, 2, std::vector<uint32_t>(4, 0));
    bmp[18 + 1] = 0x1F;  // width 0x1F02
    bmp[22 + 1] = 0x1F;
    EXPECT_FALSE(plat::decode_bmp_tga(bmp.data(), bmp.size(), &img));
    std::vector<uint8_t> tga = plat::make_tga(2, 2, std::vector<uint32_t>(4, 0), true);
    tga[13] = 0x1F;
    tga[15] = 0x1F;
    EXPECT_FALSE(plat::decode_bmp_tga(tga.data(), tga.size(), &img));
    const uint8_t noise[] = {'B', 'M', 1, 2, 3, 4};
    EXPECT_FALSE(plat::decode_bmp_tga(noise, sizeof noise, &img));
}

}  // namespace
