#include "ui/Help.h"

#include <string>

#include "core/memory/File.h"
#include "core/memory/Mem.h"
#include "core/values/Misc.h"

Help help;

void Help::load(const char* name) {
    free();
    const std::string path = std::string("RESOURCE\\") + name;
    if (!Misc::file_exists(path.c_str())) return;
    File f;
    if (!f.open(path.c_str(), 0)) return;
    const int32_t n = f.size();
    if (n > 0) {
        data = static_cast<uint8_t*>(mem_add(uint32_t(n)));
        size = uint32_t(n);
        if (!f.read(data, size)) free();
    }
    f.close();
}

void Help::free() {
    if (data) mem_del(data);
    data = nullptr;
    size = 0;
}
