// The mouse cursor: the shape table, its bitmaps and the standard palette.
#include "Kit.h"
#include "shell/MouseCursorData.h"

namespace {

void write_cursor(const std::string& out) {
    cursor_data::Files f = cursor_data::sample_files();
    writers::save(out + "/RESOURCE/CURSOR.RES", f.table);
    writers::save(out + "/RESOURCE/I_CURSOR.RES", f.items);
    writers::save(out + "/RESOURCE/PAL_STD.RES", f.palette);
}

kit::Registration reg("cursor", 200, write_cursor, nullptr);

}  // namespace
