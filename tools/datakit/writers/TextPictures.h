// Lines of text drawn into pictures of 0xAARRGGBB texels with a TrueType face
// (Debian's DejaVu faces), smoothed by the face's own cover: the kit's title,
// logo and credit pictures. Also the rounded panels they stand on.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace writers {

inline constexpr const char* dejavu_folder = "/usr/share/fonts/truetype/dejavu/";

// A sheet of texels, rows from the top.
struct Sheet {
    std::vector<uint32_t>& texels;
    int width;
};

// A rectangle of a sheet, corners included.
struct TextBox {
    int x1, y1, x2, y2;
};

enum class TextAlign { left, centre };

struct TextStyle {
    std::string face;  // file name in dejavu_folder
    float size;        // pixel height of the face's ascent to descent
    uint32_t colour;   // 0xAARRGGBB
    TextAlign align = TextAlign::centre;
    int shadow = 0;  // > 0: a copy in shadow_colour this many texels right and down, drawn first
    uint32_t shadow_colour = 0xFF000000;
};

// Draws one line of ASCII text in the box, centred on the box's middle row
// (left aligned from x1 when asked), blended over what the sheet holds;
// texels outside the box are not touched. False when the face cannot be read.
bool draw_text(Sheet sheet, const TextBox& box, const std::string& text, const TextStyle& style);
// The line's width in texels at the style's size; -1 when the face cannot be read.
int text_width(const std::string& text, const TextStyle& style);
// The largest size, up to `size`, at which the line fits `width` texels.
float fitting_size(const std::string& text, TextStyle style, int width);

// A filled panel with rounded corners (clear outside them) and a border of
// `border` texels.
void draw_panel(Sheet sheet, const TextBox& box, uint32_t fill, uint32_t edge, int border, int radius);

// The game's name as the title menu and the credits' logo show it: light
// serif letters with a dark shadow on a dark red panel with a gold border.
inline constexpr const char* game_name = "Zelmora";
inline constexpr uint32_t name_banner_fill = 0xFF7A1F2B, name_banner_edge = 0xFFE8B84A;
inline constexpr uint32_t name_banner_ink = 0xFFF6DE8C, name_banner_shadow = 0xFF2A0A0E;
// The banner filling the box; false when the face cannot be read.
bool draw_name_banner(Sheet sheet, const TextBox& box);

}  // namespace writers
