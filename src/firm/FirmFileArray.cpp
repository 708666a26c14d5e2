#include "firm/FirmFileArray.h"

#include <strings.h>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "core/memory/Dir.h"
#include "core/memory/Err.h"
#include "core/memory/File.h"
#include "core/values/Misc.h"
#include "firm/FirmFile.h"

namespace {

// The file name without its folders and its extension.
std::string_view bare_name(const char* path) {
    std::string_view name(path);
    if (const size_t slash = name.find_last_of("\\/"); slash != std::string_view::npos)
        name.remove_prefix(slash + 1);
    if (const size_t dot = name.find_last_of('.'); dot != std::string_view::npos) name = name.substr(0, dot);
    return name;
}

}  // namespace

int FirmFileArray::add(const char* path, int16_t footprint_x, int16_t footprint_y) {
    FirmFileEntry e{};
    std::snprintf(e.path, sizeof e.path, "%s", path ? path : "");
    e.footprint_x = footprint_x;
    e.footprint_y = footprint_y;
    entries.push_back(e);
    return size();
}

int FirmFileArray::find(const char* file_name) const {
    if (!file_name) return 0;
    const std::string_view wanted = bare_name(file_name);
    for (int n = 1; n <= size(); ++n) {
        const std::string_view name = bare_name(entries[size_t(n) - 1].path);
        if (name.size() == wanted.size() && strncasecmp(name.data(), wanted.data(), name.size()) == 0)
            return n;
    }
    return 0;
}

void FirmFileArray::load() {
    clear();
    Dir dir;
    dir.read("FIRM\\*.FRM", true);
    for (int n = 1; n <= dir.size(); ++n) {
        const std::string path = std::string("FIRM\\") + dir.get(n)->name;
        // A folder named like a template is none.
        if (Misc::dir_exists(path.c_str()) || !Misc::file_exists(path.c_str())) continue;
        if (path.size() >= sizeof(FirmFileEntry::path)) {
            err.msg("The restaurant template %.60s... is left out: its name is too long.", path.c_str());
            continue;
        }
        const std::vector<uint8_t> bytes = File::read_whole(path.c_str());
        FirmFile file;
        if (!file.parse_header(reinterpret_cast<const char*>(bytes.data()), bytes.size())) {
            err.msg("The restaurant template %s is left out: %s.", path.c_str(), file.fault);
            continue;
        }
        add(path.c_str(), file.size_x, file.size_y);
    }
}
