// The mouse cursor: the shape table, its bitmaps and the standard palette.
#include "Kit.h"
#include "writers/MouseCursorData.h"

namespace {

void write_cursor(const std::string& out) {
    cursor_data::Files f = cursor_data::sample_files();
    writers::save(out + "/RESOURCE/CURSOR.RES", f.table);
    writers::save(out + "/RESOURCE/I_CURSOR.RES", f.items);
    writers::save(out + "/RESOURCE/PAL_STD.RES", f.palette);
}

// The sample files, one shape larger than the surface, one damaged bitmap.
void write_seeds(const std::string& out) {
    using cursor_data::Shape;
    std::string dir = out + "/";
    writers::save(dir + "sample", cursor_data::fuzz_input(cursor_data::sample_files()));
    Shape large = cursor_data::paint(40, 33, 20, 1, [](int x, int y) { return uint8_t(x ^ y); });
    Shape damaged = cursor_data::paint(9, 9, 0, 0, [](int, int) { return uint8_t(15); });
    damaged.pixels.resize(20);
    writers::save(dir + "large-and-damaged", cursor_data::fuzz_input(cursor_data::make_files(
                                                 {large, damaged}, {}, cursor_data::sample_palette())));
}

kit::Registration reg("cursor", 200, write_cursor, nullptr);
kit::Registration seeds("CursorFuzz", 200, nullptr, write_seeds);

}  // namespace
