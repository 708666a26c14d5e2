// Sections of a saved game written and read as GameFile does: built in
// memory and written at once; the file read at once and parsed in memory.
#pragma once
#include <cstdint>
#include <vector>

#include "core/memory/File.h"
#include "save/SaveSections.h"

inline int save_sections_to(const char* name, const save_sections::Section* sections, int count) {
    File f;
    f.create_memory(1);
    for (int i = 0; i < count; ++i)
        if (!sections[i].save(f)) return 0;
    const std::vector<uint8_t> bytes = f.take_memory();
    File out;
    out.create(name, 0, 0);
    return out.write(bytes.data(), uint32_t(bytes.size()));
}

inline int load_sections_from(const char* name, const save_sections::Section* sections, int count) {
    File f;
    f.open_memory(File::read_whole(name), 1);
    for (int i = 0; i < count; ++i)
        if (!sections[i].load(f)) return 0;
    return 1;
}
