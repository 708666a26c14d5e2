#include "platform/system/KeyFile.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace plat {

namespace {

constexpr long max_file_size = 64 * 1024;

std::string trimmed(const std::string& s) {
    size_t b = 0, e = s.size();
    while (b < e && (s[b] == ' ' || s[b] == '\t' || s[b] == '\r')) ++b;
    while (e > b && (s[e - 1] == ' ' || s[e - 1] == '\t' || s[e - 1] == '\r')) --e;
    return s.substr(b, e - b);
}

}  // namespace

bool read_key_value(const std::string& file, const std::string& section, const std::string& name,
                    char (&out)[256]) {
    out[0] = 0;
    FILE* f = std::fopen(file.c_str(), "rb");
    if (!f) return false;
    std::string text;
    char buf[4096];
    size_t n;
    bool too_large = false;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) {
        text.append(buf, n);
        if (long(text.size()) > max_file_size) {
            too_large = true;
            break;
        }
    }
    std::fclose(f);
    if (too_large) return false;

    bool in_section = false;
    size_t pos = 0;
    while (pos < text.size()) {
        size_t end = text.find('\n', pos);
        if (end == std::string::npos) end = text.size();
        std::string line = trimmed(text.substr(pos, end - pos));
        pos = end + 1;
        if (line.empty() || line[0] == ';' || line[0] == '#') continue;
        if (line[0] == '[') {
            in_section = line.size() >= 2 && line.back() == ']' && line.substr(1, line.size() - 2) == section;
            continue;
        }
        if (!in_section) continue;
        size_t eq = line.find('=');
        if (eq == std::string::npos || trimmed(line.substr(0, eq)) != name) continue;
        std::string value = trimmed(line.substr(eq + 1));
        if (value.size() >= sizeof out || value.find('\0') != std::string::npos) return false;
        std::memcpy(out, value.c_str(), value.size() + 1);
        return true;
    }
    return false;
}

std::string key_file_path(const std::string& program_folder) {
    if (const char* named = std::getenv("ZM_REGISTRY"); named && *named) return named;
    return program_folder + "/registry.ini";
}

}  // namespace plat
