// Arbitrary bytes as RESOURCE\PAL_STD.RES, read by both of its readers: the
// mouse cursor (with the sample cursor files) and the display's palette.
#include "ScratchFuzz.h"

#include "core/memory/Mem.h"
#include "engine/display/Vga.h"
#include "shell/input/MouseCursor.h"
#include "writers/MouseCursorData.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::refuse_by_exception();
    static bool ready = [] {
        fuzz::enter_scratch("palstd");
        cursor_data::Files f = cursor_data::sample_files();
        fuzz::put_file("RESOURCE/CURSOR.RES", f.table.data(), f.table.size());
        fuzz::put_file("RESOURCE/I_CURSOR.RES", f.items.data(), f.items.size());
        return true;
    }();
    (void)ready;
    fuzz::put_file("RESOURCE/PAL_STD.RES", data, size);
    {
        MouseCursor cursor;
        CursorOverlay overlay;
        cursor.set_device(&overlay);
        try {
            cursor.init(1);
            for (int n = 1; n <= cursor.shape_count; ++n) cursor.set_shape(n);
            volatile uint32_t sink = fuzz::touch(reinterpret_cast<const uint8_t*>(cursor.get_palette()), 1024);
            (void)sink;
        } catch (const FatalReport&) {
            if (!cursor.initialised && cursor.shapes) mem_del(cursor.shapes);
            cursor.shapes = nullptr;
        }
        cursor.deinit();
    }
    try {
        vga.load_palette("RESOURCE\\PAL_STD.RES");
    } catch (const FatalReport&) {
    }
    return 0;
}
