// Arbitrary cursor files: a 32-bit table size, the shape table, then the item
// file of bitmaps (the palette is the sample one). Every shape that loads is
// selected and moved; a fatal report is a clean refusal.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "core/memory/Err.h"
#include "core/memory/Mem.h"
#include "platform/system/Path.h"
#include "shell/input/MouseCursor.h"
#include "writers/MouseCursorData.h"

namespace {

[[noreturn]] void throw_report(const char* text) {
    throw FatalReport{text};
}

// A folder of its own, made the current folder once.
void enter_scratch_folder() {
    static bool done = false;
    if (done) return;
    std::string base = access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
    std::filesystem::path dir = base + "/zm_fuzz_cursor_" + std::to_string(getpid());
    std::filesystem::create_directories(dir / "RESOURCE");
    std::filesystem::current_path(dir);
    writers::save("RESOURCE/PAL_STD.RES", cursor_data::palette_file(cursor_data::sample_palette()));
    ::setenv("ZM_MSGBOX", "stderr", 1);
    plat::forget_path_cache();
    done = true;
}

void use(MouseCursor& c) {
    for (int n = -1; n <= c.shape_count + 1; ++n) {
        c.set_shape(n);
        c.move(n * 7, n * 3);
        c.overlaps(0, 0, 31, 31);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    enter_scratch_folder();
    uint32_t table_size = 0;
    for (size_t i = 0; i < 4 && i < size; ++i) table_size |= uint32_t(data[i]) << (8 * i);
    size_t start = size < 4 ? size : 4;
    size_t split = table_size < size - start ? start + table_size : size;
    writers::save("RESOURCE/CURSOR.RES", writers::Bytes(data + start, data + split));
    writers::save("RESOURCE/I_CURSOR.RES", writers::Bytes(data + split, data + size));

    err.set_exit_hook(throw_report);
    {
        MouseCursor cursor;
        CursorOverlay overlay;
        cursor.set_device(&overlay);
        try {
            cursor.init(1);
            use(cursor);
        } catch (const FatalReport&) {
            // A refusal part way through init leaves the shape table to free here.
            if (!cursor.initialised && cursor.shapes) mem_del(cursor.shapes);
            cursor.shapes = nullptr;
        }
        cursor.deinit();
    }
    err.set_exit_hook(nullptr);
    return 0;
}
