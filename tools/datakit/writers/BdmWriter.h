// Writes building mesh files (.BDM) of versions 1 to 3 from their record
// layouts, field by field; the kit writes version 3, the tests all three.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace writers {

struct BdmFace {
    float corner[4][3] = {};  // top-left, bottom-left, top-right, bottom-right
    uint8_t colour[4][4] = {
        {255, 255, 255, 255}, {255, 255, 255, 255}, {255, 255, 255, 255}, {255, 255, 255, 255}};
    uint8_t kind = 2;
    uint8_t style = 1;
    int16_t columns = 1;
    int16_t rows = 3;
    std::string texture = "BDM01";
    uint8_t variant = 0;
};

// A face in the plane y = `y` from x0 to x1 and z0 (bottom) to z1 (top).
BdmFace bdm_wall(float x0, float x1, float y, float z0, float z1, uint8_t kind, uint8_t style,
                 int16_t columns, int16_t rows);

// `count` < 0 stores the number of faces.
std::vector<uint8_t> make_bdm(int16_t version, const std::vector<BdmFace>& faces, int count = -1);

// The kit's facade: a bottom strip, a middle part of 3 rows and a top part of
// 3 rows, `columns` wide, stacked so that they merge.
std::vector<BdmFace> bdm_facade(int16_t columns, uint8_t variant, float width);

// The kit's FACADE01.BDM: a three-column facade on atlas column 2, 300 wide
// and 768 high.
std::vector<uint8_t> kit_facade_bdm();

// A static decoration model (".SMO", plain version 50): one quad per texture
// name, each its own material with the texture loaded by name.
std::vector<uint8_t> decor_smo(const std::vector<std::string>& textures);

}  // namespace writers
