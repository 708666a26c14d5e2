// Builds an archive with 8-character entry names in memory, for fixtures:
// i16 count, (count + 1) x {name[9], i32 offset}, then the entries' data.
#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

inline std::string make_resx(const std::vector<std::pair<std::string, std::string>>& entries) {
    std::string out;
    auto put32 = [&](uint32_t v) {
        for (int i = 0; i < 4; ++i) out += char(v >> (8 * i));
    };
    out += char(entries.size() & 0xFF);
    out += char(entries.size() >> 8);
    uint32_t offset = uint32_t(2 + 13 * (entries.size() + 1));
    for (size_t i = 0; i <= entries.size(); ++i) {
        std::string name = i < entries.size() ? entries[i].first : "";
        name.resize(9, '\0');
        out += name;
        put32(offset);
        if (i < entries.size()) offset += uint32_t(entries[i].second.size());
    }
    for (const auto& e : entries) out += e.second;
    return out;
}
