#include "script/ScriptFile.h"

#include <sys/stat.h>

#include <cstdio>
#include <cstring>

#include "core/memory/Err.h"
#include "platform/system/Path.h"

bool read_script_file(const std::string& path, std::string& text) {
    text.clear();
    const std::string host = plat::resolve_path(path);
    struct stat st;
    if (::stat(host.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
    FILE* f = std::fopen(host.c_str(), "rb");
    if (!f) return false;
    char buffer[4096];
    for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, f)) > 0;) text.append(buffer, n);
    std::fclose(f);
    const size_t zero = text.find('\0');
    if (zero != std::string::npos) {
        err.msg("Damaged script file %s (a zero byte at offset %zu); only the text before it is read.",
                path.c_str(), zero);
        text.resize(zero);
    }
    return true;
}
