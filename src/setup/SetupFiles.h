// The names of the pictures and the text table ZMSetup reads from its own
// folder; the kit writes them under the same names.
#pragma once
#include <string>

namespace setup {

// The background pictures, the window icon and the button pictures are BMP
// files named after their numbers.
inline constexpr int settings_picture = 161, menu_picture = 136, window_icon = 125;

// The text table: a key file whose "[Texts]" section holds the texts.
inline constexpr const char* text_table_name = "ZMSetup.txt";
inline constexpr const char* text_section = "Texts";

inline std::string picture_file_name(int number) {
    return "bitmap" + std::to_string(number) + ".bmp";
}

inline std::string icon_file_name(int number) {
    return "icon" + std::to_string(number) + ".bmp";
}

}  // namespace setup
