// Arbitrary bytes as a saved rectangle list. The first byte picks the form:
// bit 0 size prefixes. A list that reads back must stay usable.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include "core/Err.h"
#include "core/File.h"
#include "core/RectList.h"

namespace {

[[noreturn]] void throw_report(const char* text) {
    throw FatalReport{text};
}

const std::string& scratch_file() {
    static const std::string path =
        (access("/dev/shm", W_OK) == 0 ? std::string("/dev/shm") : std::string("/tmp")) +
        "/zm_fuzz_rectlist_" + std::to_string(getpid()) + ".bin";
    return path;
}

void use(RectList& list) {
    int32_t area = list.area();
    Rect cut;
    cut.set(-4, -4, 4, 4);
    list.subtract(cut);
    list.add(cut);
    if (list.size() < 64) list.optimize();
    (void)area;
}

void read_one(uint8_t mode) {
    File f;
    if (!f.open(scratch_file().c_str(), 0, mode & 1)) return;
    f.seek(1, -1);
    RectList list;
    if (list.read(f)) use(list);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FILE* out = std::fopen(scratch_file().c_str(), "wb");
    if (!out) return 0;
    if (size) std::fwrite(data, 1, size, out);
    std::fclose(out);

    err.set_exit_hook(throw_report);
    try {
        read_one(size ? data[0] : 0);
    } catch (const FatalReport&) {
    }
    err.set_exit_hook(nullptr);
    std::remove(scratch_file().c_str());
    return 0;
}
