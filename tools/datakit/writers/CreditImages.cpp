#include "writers/CreditImages.h"

#include <string>

#include "writers/TextPictures.h"

namespace writers {

namespace {

constexpr int background_width = 368, background_height = 304;
constexpr int name_width = 320, name_height = 40;
constexpr uint32_t backgrounds[6] = {0xFF7A5230, 0xFF305A7A, 0xFF3A7A30, 0xFF7A3060, 0xFF60607A, 0xFF7A7030};
constexpr uint32_t names[6] = {0xFFF0D060, 0xFF60D0F0, 0xFFA0F060, 0xFFF060C0, 0xFFC0C0F0, 0xFFF0F0A0};

// The records name the program's parts; the labels the libraries and tools
// it is built, drawn and tested with.
const char* const name_texts[6] = {"The engine",          "The game model",      "The screens",
                                   "The script language", "The sample data kit", "The launcher and tools"};
struct Label {
    const char* name;
    int x, y;
    uint32_t colour;
    std::vector<const char*> rows;  // the first is the heading
};
const Label labels[3] = {
    {"role1", 0, 460, 0xFFD0D0D0, {"Built on", "SDL2", "OpenGL", "Mesa", "OpenAL Soft", "freealut"}},
    {"role3", 250, 460, 0xFFB0D0E0, {"Tested with", "GoogleTest", "Google Benchmark", "Xvfb", "xdotool"}},
    {"role5", 0, 660, 0xFFE0C0B0, {"Drawn with", "stb_truetype", "stb_image", "DejaVu fonts"}},
};
constexpr int label_width = 250, label_height = 200, label_row_pitch = 28;

enum class Look { flat, fade_down, fade_up, name, label, logo };

struct Picture {
    ImageRow row;
    uint32_t colour;
    Look look = Look::flat;
    int index = 0;  // the record (name) or label
};

Picture picture(const std::string& name, int page, int x, int y, int w, int h, uint32_t colour,
                Look look = Look::flat, int index = 0) {
    return {
        {name, "Credits" + std::to_string(page), x, y, x + w - 1, y + h - 1, 0, w, h}, colour, look, index};
}

std::vector<Picture> pictures(int page) {
    if (page == 3) {
        std::vector<Picture> out = {
            picture("ZMLogo", 3, 0, 0, 400, 100, name_banner_fill, Look::logo),
            picture("FaderTop", 3, 0, 100, 300, 180, 0xFF000000, Look::fade_down),
            picture("FaderBot", 3, 0, 280, 300, 180, 0xFF000000, Look::fade_up),
        };
        for (int n = 0; n < 3; ++n)
            out.push_back(picture(labels[n].name, 3, labels[n].x, labels[n].y, label_width, label_height,
                                  labels[n].colour, Look::label, n));
        return out;
    }
    std::vector<Picture> out;
    for (int k = 0; k < 2; ++k) {
        const int record = 2 * page + k + 1, x = k * background_width;
        out.push_back(picture("back" + std::to_string(record), page, x, 0, background_width,
                              background_height, backgrounds[record - 1]));
        out.push_back(picture("name" + std::to_string(record), page, x, background_height, name_width,
                              name_height, names[record - 1], Look::name, record));
    }
    return out;
}

uint32_t darker(uint32_t argb) {
    return (argb & 0xFF000000) | (argb >> 1 & 0x7F7F7F);
}

void fill(Sheet sheet, const Picture& p) {
    const ImageRow& r = p.row;
    for (int y = r.y1; y <= r.y2; ++y) {
        const double along = double(y - r.y1) / double(r.y2 - r.y1);
        uint32_t alpha = p.colour >> 24;
        if (p.look == Look::fade_down) alpha = uint32_t(255 * (1 - along));
        if (p.look == Look::fade_up) alpha = uint32_t(255 * along);
        for (int x = r.x1; x <= r.x2; ++x)
            sheet.texels[size_t(y) * size_t(sheet.width) + size_t(x)] = (p.colour & 0xFFFFFFu) | alpha << 24;
    }
}

bool paint(Sheet sheet, const Picture& p) {
    const ImageRow& r = p.row;
    const TextBox box{r.x1, r.y1, r.x2, r.y2};
    switch (p.look) {
        case Look::logo:
            return draw_name_banner(sheet, box);
        case Look::name:
            draw_panel(sheet, box, p.colour, darker(p.colour), 2, 6);
            return draw_text(sheet, {r.x1 + 12, r.y1 + 2, r.x2 - 8, r.y2 - 2}, name_texts[p.index - 1],
                             {"DejaVuSans-Bold.ttf", 26, credit_text_ink, TextAlign::left});
        case Look::label: {
            draw_panel(sheet, box, p.colour, darker(p.colour), 2, 12);
            const Label& l = labels[p.index];
            int y = r.y1 + (label_height - int(l.rows.size()) * label_row_pitch) / 2;
            for (size_t n = 0; n < l.rows.size(); ++n, y += label_row_pitch) {
                const TextStyle style = n == 0 ? TextStyle{"DejaVuSans-Bold.ttf", 22, credit_heading_ink}
                                               : TextStyle{"DejaVuSans.ttf", 20, credit_text_ink};
                if (!draw_text(sheet, {r.x1 + 8, y, r.x2 - 8, y + label_row_pitch - 1}, l.rows[n], style))
                    return false;
            }
            return true;
        }
        default:
            fill(sheet, p);
            return true;
    }
}

}  // namespace

int credit_page_width(int page) {
    return page == 3 ? 512 : 1024;
}

int credit_page_height(int page) {
    return page == 3 ? 1024 : 512;
}

std::vector<ImageRow> credit_page_rows(int page) {
    std::vector<ImageRow> rows;
    for (const Picture& p : pictures(page)) rows.push_back(p.row);
    return rows;
}

std::vector<uint32_t> credit_page_texels(int page) {
    const int width = credit_page_width(page);
    std::vector<uint32_t> px(size_t(width) * size_t(credit_page_height(page)), 0);
    for (const Picture& p : pictures(page))
        if (!paint(Sheet{px, width}, p)) return {};
    return px;
}

uint32_t credit_background_colour(int record) {
    return backgrounds[record - 1];
}

}  // namespace writers
