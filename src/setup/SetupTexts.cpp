#include <sys/stat.h>

#include <array>
#include <cstdio>

#include "platform/system/KeyFile.h"
#include "setup/Setup.h"

namespace setup {

namespace {

struct TextEntry {
    const char* key;
    const char* built_in;
};

// The table's keys and the English texts used where it has none.
constexpr std::array<TextEntry, size_t(Text::count)> entries = {{
    {"Caption", "Zelmora"},
    {"GraphicsMissing", "The graphics this game needs (OpenGL 4.5) are not available on this computer."},
    {"NotInstalled",
     "Zelmora is not installed: %1s does not name version 1.00 and an existing game folder. "
     "Run scripts/run once to install it."},
    {"Start", "Start"},
    {"Cancel", "Cancel"},
    {"Default", "Default"},
}};

std::array<std::string, size_t(Text::count)> texts = [] {
    std::array<std::string, size_t(Text::count)> t;
    for (size_t i = 0; i < t.size(); ++i) t[i] = entries[i].built_in;
    return t;
}();

}  // namespace

void load_texts(const std::string& file) {
    for (size_t i = 0; i < texts.size(); ++i) texts[i] = entries[i].built_in;
    struct stat st;
    if (file.empty() || ::stat(file.c_str(), &st) != 0) return;
    for (size_t i = 0; i < texts.size(); ++i) {
        char value[256];
        if (plat::read_key_value(file, text_section, entries[i].key, value) && value[0])
            texts[i] = value;
        else
            std::fprintf(stderr, "ZMSetup: %s has no text %s; the built-in one is used\n", file.c_str(),
                         entries[i].key);
    }
}

const std::string& text(Text which) {
    return texts[size_t(which)];
}

std::string graphics_missing_text() {
    return text(Text::graphics_missing);
}

std::string not_installed_text(const std::string& key_file) {
    // The one placeholder is the key file's name; nothing else is read as a format.
    std::string t = text(Text::not_installed);
    size_t at = t.find("%1s");
    if (at != std::string::npos) t.replace(at, 3, key_file);
    return t;
}

}  // namespace setup
