#include "writers/TextPictures.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>

#define STB_TRUETYPE_IMPLEMENTATION
#define STBTT_STATIC
#include <stb/stb_truetype.h>

namespace writers {

namespace {

struct Face {
    std::vector<unsigned char> ttf;
    stbtt_fontinfo info{};
};

// Each face is read once; a file that cannot be read stays null.
const Face* face_of(const std::string& file) {
    static std::map<std::string, std::unique_ptr<Face>> faces;
    auto it = faces.find(file);
    if (it != faces.end()) return it->second.get();
    auto face = std::make_unique<Face>();
    std::ifstream in(std::string(dejavu_folder) + file, std::ios::binary);
    if (in) face->ttf.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (face->ttf.empty() ||
        !stbtt_InitFont(&face->info, face->ttf.data(), stbtt_GetFontOffsetForIndex(face->ttf.data(), 0)))
        face.reset();
    return (faces[file] = std::move(face)).get();
}

float advance_of(const Face& f, const std::string& text, float scale) {
    float x = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        const int cp = static_cast<unsigned char>(text[i]);
        int advance = 0, lsb = 0;
        stbtt_GetCodepointHMetrics(&f.info, cp, &advance, &lsb);
        x += float(advance) * scale;
        if (i + 1 < text.size())
            x += float(stbtt_GetCodepointKernAdvance(&f.info, cp, static_cast<unsigned char>(text[i + 1]))) *
                 scale;
    }
    return x;
}

uint32_t blend(uint32_t dst, uint32_t colour, int cover) {
    const uint32_t a = uint32_t(cover) * (colour >> 24) / 255;
    auto mix = [&](int shift) {
        const uint32_t s = colour >> shift & 0xFF, d = dst >> shift & 0xFF;
        return (s * a + d * (255 - a) + 127) / 255 << shift;
    };
    const uint32_t out_alpha = a + (dst >> 24) * (255 - a) / 255;
    return out_alpha << 24 | mix(16) | mix(8) | mix(0);
}

void draw_line(Sheet sheet, const TextBox& box, const Face& f, const std::string& text,
               const TextStyle& style, float origin_x, float baseline, uint32_t colour) {
    const float scale = stbtt_ScaleForPixelHeight(&f.info, style.size);
    float x = origin_x;
    for (size_t i = 0; i < text.size(); ++i) {
        const int cp = static_cast<unsigned char>(text[i]);
        const float left = std::floor(x);
        int w = 0, h = 0, xoff = 0, yoff = 0;
        unsigned char* bits =
            stbtt_GetCodepointBitmapSubpixel(&f.info, scale, scale, x - left, 0, cp, &w, &h, &xoff, &yoff);
        const int gx = int(left) + xoff, gy = int(std::lround(baseline)) + yoff;
        for (int y = 0; y < h; ++y)
            for (int cx = 0; cx < w; ++cx) {
                const int px = gx + cx, py = gy + y;
                if (px < box.x1 || px > box.x2 || py < box.y1 || py > box.y2 || !bits[y * w + cx]) continue;
                uint32_t& t = sheet.texels[size_t(py) * size_t(sheet.width) + size_t(px)];
                t = blend(t, colour, bits[y * w + cx]);
            }
        stbtt_FreeBitmap(bits, nullptr);
        int advance = 0, lsb = 0;
        stbtt_GetCodepointHMetrics(&f.info, cp, &advance, &lsb);
        x += float(advance) * scale;
        if (i + 1 < text.size())
            x += float(stbtt_GetCodepointKernAdvance(&f.info, cp, static_cast<unsigned char>(text[i + 1]))) *
                 scale;
    }
}

}  // namespace

bool draw_text(Sheet sheet, const TextBox& box, const std::string& text, const TextStyle& style) {
    const Face* f = face_of(style.face);
    if (!f) return false;
    const float scale = stbtt_ScaleForPixelHeight(&f->info, style.size);
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&f->info, &ascent, &descent, &gap);
    const float middle = float(box.y1 + box.y2 + 1) / 2;
    const float baseline = middle + float(ascent + descent) * scale / 2;
    const float width = advance_of(*f, text, scale);
    const float x = style.align == TextAlign::left ? float(box.x1) : float(box.x1 + box.x2 + 1 - width) / 2;
    if (style.shadow > 0)
        draw_line(sheet, box, *f, text, style, x + float(style.shadow), baseline + float(style.shadow),
                  style.shadow_colour);
    draw_line(sheet, box, *f, text, style, x, baseline, style.colour);
    return true;
}

int text_width(const std::string& text, const TextStyle& style) {
    const Face* f = face_of(style.face);
    if (!f) return -1;
    return int(std::ceil(advance_of(*f, text, stbtt_ScaleForPixelHeight(&f->info, style.size))));
}

float fitting_size(const std::string& text, TextStyle style, int width) {
    while (style.size > 6 && text_width(text, style) > width) style.size -= 1;
    return style.size;
}

void draw_panel(Sheet sheet, const TextBox& box, uint32_t fill, uint32_t edge, int border, int radius) {
    for (int y = box.y1; y <= box.y2; ++y)
        for (int x = box.x1; x <= box.x2; ++x) {
            // Distance from the rounded outline, inside positive.
            const int cx = std::clamp(x, box.x1 + radius, box.x2 - radius);
            const int cy = std::clamp(y, box.y1 + radius, box.y2 - radius);
            const double out = std::hypot(double(x - cx), double(y - cy)) - radius;
            const double inside = std::min(
                {double(x - box.x1), double(box.x2 - x), double(y - box.y1), double(box.y2 - y), -out});
            if (inside < 0) continue;
            sheet.texels[size_t(y) * size_t(sheet.width) + size_t(x)] = inside < border ? edge : fill;
        }
}

bool draw_name_banner(Sheet sheet, const TextBox& box) {
    const int height = box.y2 - box.y1 + 1, width = box.x2 - box.x1 + 1;
    const int border = std::max(2, height / 40);
    draw_panel(sheet, box, name_banner_fill, name_banner_edge, border, height / 6);
    TextStyle style{"DejaVuSerif-Bold.ttf", float(height) * 0.7f, name_banner_ink};
    style.size = fitting_size(game_name, style, width - 4 * height / 6);
    style.shadow = std::max(2, height / 50);
    style.shadow_colour = name_banner_shadow;
    const int inset = 2 * border;
    return draw_text(sheet, {box.x1 + inset, box.y1 + inset, box.x2 - inset, box.y2 - inset}, game_name,
                     style);
}

}  // namespace writers
