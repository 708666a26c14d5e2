#include "writers/HeadBodyWriter.h"

namespace writers {

namespace {

void put_text(std::vector<uint8_t>& b, const std::string& text, size_t width, uint8_t pad) {
    for (size_t i = 0; i < width; ++i) b.push_back(i < text.size() ? uint8_t(text[i]) : pad);
}

}  // namespace

std::vector<uint8_t> make_head_body_file(const std::vector<HeadBodyEntry>& entries, int count,
                                         const char* magic, uint16_t version) {
    std::vector<uint8_t> b(magic, magic + 4);
    const int n = count < 0 ? int(entries.size()) : count;
    b.push_back(uint8_t(version));
    b.push_back(uint8_t(version >> 8));
    b.push_back(uint8_t(n));
    b.push_back(uint8_t(n >> 8));
    for (const HeadBodyEntry& e : entries) {
        put_text(b, e.body, 20, 0);
        put_text(b, e.head, 20, 0);
        put_text(b, e.unit_code, 8, ' ');
        b.push_back(uint8_t(e.gender));
        put_text(b, e.display_name, 31, 0);
        b.push_back(e.scenario_use);
        b.push_back(e.free_play_use);
    }
    return b;
}

}  // namespace writers
