// The kit's tables and game parameters beneath a benchmark's own: a
// benchmark that sizes a few tables for its case takes every other table of
// the data set and every other parameter from the sample data, so that what
// the game comes to read elsewhere reaches it from the kit and its loading
// does not stop on a table or key it lacks.
#pragma once
#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/data/GamePlayRes.h"
#include "core/data/ResourceIdx.h"
#include "writers/DataWriters.h"

namespace kit_tables {

// RESOURCE\<set>.SET of the kit with `own` in place of the kit's tables of
// the same names (and beside them where the kit has none), as a data set.
inline writers::Bytes data_set(const std::string& kit, const char* set,
                               std::vector<writers::ArchiveEntry> own) {
    std::set<std::string> named;
    for (const writers::ArchiveEntry& e : own) named.insert(e.name);
    ResourceIdx archive((kit + "/RESOURCE/" + set + ".SET").c_str(), 0, 0);
    for (int n = 1; n <= archive.get_count(); ++n) {
        const std::string name = archive.get_entry(n)->name;
        if (name == "HEADER" || named.count(name)) continue;
        const int32_t size = archive.get_size(n);
        const uint8_t* bytes = archive.read_by_number(n);
        if (bytes && size > 0) own.push_back({name, writers::Bytes(bytes, bytes + size)});
    }
    return writers::make_data_set(set, "bench", own);
}

// The "{CATEGORY}" and "[KEY]" pairs of a parameter text, as the table
// keeps them (at most 8 characters).
inline std::set<std::pair<std::string, std::string>> parameter_keys(const std::string& text) {
    std::set<std::pair<std::string, std::string>> keys;
    std::string category;
    size_t at = 0;
    while (at < text.size()) {
        size_t end = text.find('\n', at);
        if (end == std::string::npos) end = text.size();
        const std::string line = text.substr(at, end - at);
        at = end + 1;
        if (line.empty()) continue;
        if (line[0] == '{')
            category = line.substr(1, std::min(line.rfind('}'), line.size()) - 1).substr(0, 8);
        if (line[0] == '[')
            keys.insert({category, line.substr(1, std::min(line.find(']'), line.size()) - 1).substr(0, 8)});
    }
    return keys;
}

// The kit's game parameters with the values of `own` (a text of "{CATEGORY}"
// and "[KEY]value" lines) in place of the kit's for the same keys.
inline void load_parameters(const std::string& kit, const std::string& own) {
    game_play_res.deinit();
    game_play_res.load((kit + "/RESOURCE/GAMEPLAY.RES").c_str());
    const auto replaced = parameter_keys(own);
    std::string text = own + "\n";
    for (int c = 1; c <= game_play_res.category_count; ++c) {
        const GamePlayCategory* category = game_play_res.get_category(c);
        text += std::string("{") + category->name + "}\n";
        for (int k = 1; k <= category->entry_count; ++k) {
            const GamePlayEntry* entry = category->get_key(k);
            if (!replaced.count({category->name, entry->key}))
                text += std::string("[") + entry->key + "]" + entry->value + "\n";
        }
    }
    game_play_res.deinit();
    game_play_res.parse_text(text.c_str(), uint32_t(text.size()));
}

}  // namespace kit_tables
