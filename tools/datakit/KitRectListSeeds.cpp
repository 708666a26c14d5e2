// Seeds for the saved rectangle-list fuzz target: a form byte (bit 0 size
// prefixes), then lists as the game writes them.
#include <cstdint>
#include <string>

#include "Kit.h"
#include "core/memory/File.h"
#include "core/values/RectList.h"

namespace {

void write_list(const std::string& path, uint8_t form, const RectList& list) {
    kit::write_bytes(path, &form, 1);
    File f;
    f.append(path.c_str(), 1, form & 1);
    list.write(f);
}

void write_seeds(const std::string& out) {
    kit::make_dirs(out);
    Rect all, hole;
    all.set(0, 0, 9, 9);
    hole.set(3, 3, 5, 5);
    RectList list(all);
    list.subtract(hole);
    write_list(out + "/holed.bin", 0, list);
    write_list(out + "/holed_prefixed.bin", 1, list);
    write_list(out + "/empty.bin", 0, RectList());
    list.to_cells();
    write_list(out + "/cells.bin", 1, list);
}

kit::Registration reg("RectListFuzz", 901, nullptr, write_seeds);

}  // namespace
