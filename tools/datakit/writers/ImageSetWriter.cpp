#include "writers/ImageSetWriter.h"

#include <cstdio>

namespace writers {

namespace {

std::string right_aligned(int value, int width) {
    char text[16];
    std::snprintf(text, sizeof text, "%*d", width, value);
    return text;
}

}  // namespace

Bytes make_image_table(const std::vector<ImageRow>& rows) {
    DbfWriter w;
    w.field("NAME", 'C', 8).field("TEXTURE", 'C', 32);
    w.field("X1", 'C', 4).field("Y1", 'C', 4).field("X2", 'C', 4).field("Y2", 'C', 4);
    w.field("ROTATION", 'C', 1).field("WIDTH", 'C', 4).field("HEIGHT", 'C', 4);
    for (const ImageRow& r : rows)
        w.row({r.name, r.texture, right_aligned(r.x1, 4), right_aligned(r.y1, 4), right_aligned(r.x2, 4),
               right_aligned(r.y2, 4), right_aligned(r.rotation, 1), right_aligned(r.width, 4),
               right_aligned(r.height, 4)});
    return w.bytes();
}

}  // namespace writers
