// The shadow sprites: the table "SHADOW" of the standard data set, naming
// rectangles of the texture "Shadow" (TEXTUREL\SHADOW.TGA), and seeds of the
// shadow table's fuzz target.
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "Kit.h"
#include "writers/DataWriters.h"
#include "writers/ImageWriters.h"

namespace {

writers::DbfWriter shadow_columns() {
    writers::DbfWriter w;
    w.field("NAME", 'C', 8).field("TEXT", 'C', 32);
    w.field("LEFT", 'N', 4).field("TOP", 'N', 4).field("RIGHT", 'N', 4).field("BOTTOM", 'N', 4);
    w.field("SPARE", 'N', 1).field("ASPW", 'N', 4).field("ASPH", 'N', 4);
    return w;
}

// Round blobs for persons and items ("c"), an oblong for long things ("r").
writers::Bytes make_shadow_table() {
    return shadow_columns()
        .row({"128x128c", "Person   and round items", "0", "0", "128", "128", "1", "1", "1"})
        .row({"128x64r", "Oblong item", "128", "0", "256", "64", "2", "2", "1"})
        .row({"64x128r", "Deep item", "128", "0", "256", "64", "2", "1", "2"})
        .row({"64x64c", "Small round item", "128", "64", "192", "128", "1", "1", "1"})
        .bytes();
}

// 256 x 128 texels: a soft disc on the left half, an oblong and a small disc
// on the right.
std::vector<uint32_t> shadow_texels() {
    const int w = 256, h = 128;
    std::vector<uint32_t> px(size_t(w) * h, 0);
    auto blob = [&](float cx, float cy, float rx, float ry) {
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const float dx = (x + 0.5f - cx) / rx, dy = (y + 0.5f - cy) / ry;
                const float d = std::sqrt(dx * dx + dy * dy);
                if (d >= 1.0f) continue;
                const uint32_t a = uint32_t(200.0f * (1.0f - d));
                uint32_t& p = px[size_t(y) * w + size_t(x)];
                if ((p >> 24) < a) p = a << 24;
            }
    };
    blob(64, 64, 60, 60);
    blob(192, 32, 60, 28);
    blob(160, 96, 28, 28);
    return px;
}

kit::SetTable shadow_table("STD", "SHADOW", make_shadow_table);

void write_data(const std::string& out) {
    kit::make_dirs(out + "/TEXTUREL");
    writers::save(out + "/TEXTUREL/SHADOW.TGA", plat::make_tga(256, 128, shadow_texels(), true));
}

void write_seeds(const std::string& dir) {
    kit::make_dirs(dir);
    writers::save(dir + "/kit.set", writers::make_data_set("STD", "Standard data", {{"SHADOW", make_shadow_table()}}));
    writers::save(dir + "/empty.set",
                  writers::make_data_set("STD", "Standard data", {{"SHADOW", shadow_columns().bytes()}}));
    writers::DbfWriter narrow;
    narrow.field("NAME", 'C', 8).field("TEXT", 'C', 32).row({"128x128c", "Short"});
    writers::save(dir + "/short-rows.set", writers::make_data_set("STD", "Standard data", {{"SHADOW", narrow.bytes()}}));
}

kit::Registration reg("ShadowResFuzz", 410, write_data, write_seeds);

}  // namespace
