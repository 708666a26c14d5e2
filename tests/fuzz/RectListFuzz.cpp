// Arbitrary bytes as a saved rectangle list. The first byte picks the form:
// bit 0 size prefixes. A list that reads back must stay usable.
#include <cstdint>
#include <cstdio>
#include <string>

#include "DataFuzz.h"
#include "core/memory/File.h"
#include "core/values/RectList.h"

namespace {

void use(RectList& list) {
    int32_t area = list.area();
    Rect cut;
    cut.set(-4, -4, 4, 4);
    list.subtract(cut);
    list.add(cut);
    if (list.size() < 64) list.optimize();
    (void)area;
}

void read_one(const char* path, uint8_t mode) {
    File f;
    if (!f.open(path, 0, mode & 1)) return;
    f.seek(1, -1);
    RectList list;
    if (list.read(f)) use(list);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const char* path = fuzz::scratch_file("rectlist", data, size);
    fuzz::refuse_by_exception();
    try {
        read_one(path, size ? data[0] : 0);
    } catch (const FatalReport&) {
    }
    std::remove(path);
    return 0;
}
