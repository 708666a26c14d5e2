// Tables of named pictures for the "INTERFAC" data set: one record per
// picture with its texture file, source rectangle, rotation and nominal size.
#pragma once
#include <string>
#include <vector>

#include "writers/DataWriters.h"

namespace writers {

struct ImageRow {
    std::string name;  // at most 8 characters
    std::string texture;
    int x1 = -1, y1 = -1, x2 = -1, y2 = -1;
    int rotation = 0;
    int width = 0, height = 0;
};

// Numbers are written right-aligned in their character fields.
Bytes make_image_table(const std::vector<ImageRow>& rows);

}  // namespace writers
