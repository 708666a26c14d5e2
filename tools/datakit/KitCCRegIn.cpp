// The contest registration's image sets with their textures: "CCSTEP1"
// (the frame, the inner and info boxes, the text buttons' boxes and
// captions, the close, OK and arrow buttons, the skill scroll bar, the
// refusal box, the step-2 boxes, skill bars and recipe rows) on "CCStep1",
// and "CFACES" (a face for each unique character a chef can be drawn as)
// on "CFACES"; each picture a flat colour of its own.
#include <string>
#include <vector>

#include "Kit.h"
#include "writers/DataWriters.h"
#include "writers/ImageSetWriter.h"
#include "writers/ImageWriters.h"
#include "writers/PictureSheet.h"

namespace {

constexpr int step1_width = 512, step1_height = 256;
constexpr int faces_width = 128, faces_height = 128;

// Three shades of one colour for the up, down and over pictures.
void states(std::vector<writers::SheetPicture>& out, const std::vector<std::string>& names, int w, int h,
            uint32_t rgb) {
    const uint32_t shades[3] = {0xFF000000u | rgb, 0xFF000000u | ((rgb >> 1) & 0x7F7F7F),
                                0xFF000000u | (rgb | 0x404040)};
    for (size_t i = 0; i < names.size(); ++i) out.push_back({names[i], w, h, shades[i % 3]});
}

// A box of eight-pixel corners and one-pixel edges and centre.
void box(std::vector<writers::SheetPicture>& out, const std::string& stem, const char* const names[9],
         int top, uint32_t rgb) {
    const int sizes[9][2] = {{8, top}, {1, top}, {8, top}, {8, 1}, {1, 1}, {8, 1}, {8, 8}, {1, 8}, {8, 8}};
    for (int i = 0; i < 9; ++i)
        out.push_back(
            {stem + names[i], sizes[i][0], sizes[i][1], 0xFF000000u | (rgb + uint32_t(i) * 0x020202u)});
}

std::vector<writers::SheetPicture> step1_pictures() {
    std::vector<writers::SheetPicture> p = {
        {"bf_tl", 40, 40, 0xFF2A2A3A}, {"bf_t1p", 1, 40, 0xFF2C2C3C}, {"bf_tr", 40, 40, 0xFF2E2E3E},
        {"bf_l1p", 40, 1, 0xFF30303F}, {"bf_c1p", 1, 1, 0xFF505A70},  {"bf_r1p", 40, 1, 0xFF32323F},
        {"bf_bl", 40, 40, 0xFF34343F}, {"bf_b1p", 1, 40, 0xFF36363F}, {"bf_br", 40, 40, 0xFF38383F},
    };
    const char* const inbox[9] = {"TL", "t1p", "TR", "l1p", "1pi", "r1p", "BL", "b1p", "BR"};
    box(p, "inbox", inbox, 8, 0x8090A0);
    box(p, "infob", inbox, 16, 0xC0B080);
    states(p, {"confirmU", "confirmD", "confirmH"}, 16, 14, 0x30A040);
    states(p, {"cancelU", "cancelD", "cancelH"}, 16, 14, 0xA04030);
    states(p, {"closeU", "closeD", "closeO"}, 22, 20, 0xB03030);
    states(p, {"OKU", "okD", "OKH"}, 40, 30, 0x40A0C0);
    states(p, {"ArRiUn", "ArRISe", "ArRiH"}, 30, 20, 0x6060C0);
    states(p, {"ArLeUn", "ArLeSe", "ArLeH"}, 30, 20, 0xC06060);
    p.push_back({"vback_tp", 10, 5, 0xFF404858});
    p.push_back({"vback_ct", 10, 1, 0xFF444C5C});
    p.push_back({"vback_bt", 10, 5, 0xFF485060});
    const char* const thumb[3] = {"up", "dn", "hl"};
    for (int i = 0; i < 3; ++i) {
        const uint32_t c = 0xFF707890u + uint32_t(i) * 0x181818u;
        p.push_back({std::string("vb_tp_") + thumb[i], 12, 9, c});
        p.push_back({std::string("vb_ct_") + thumb[i], 12, 1, c + 0x040404});
        p.push_back({std::string("vb_bt_") + thumb[i], 12, 7, c + 0x080808});
    }
    // The refusal box: its nine-part frame, bottom strip and bullet.
    for (int i = 0; i < 9; ++i) {
        const int w = i % 3 == 1 ? 1 : 16, h = i / 3 == 1 ? 1 : 16;
        p.push_back({"top" + std::to_string(i), w, h, 0xFFE0D8C0u + uint32_t(i)});
    }
    const int strip[6][2] = {{16, 1}, {1, 1}, {23, 1}, {16, 24}, {1, 24}, {23, 24}};
    for (int i = 0; i < 6; ++i)
        p.push_back({"panel_1" + std::to_string(i), strip[i][0], strip[i][1], 0xFFD0C8B0u + uint32_t(i)});
    p.push_back({"light_y", 10, 10, 0xFFF0D020});
    // Step 2: the team boxes, the skill panel and its bars, the recipe rows.
    p.push_back({"switcbox", 90, 20, 0xFF303860});
    p.push_back({"picbox", 36, 36, 0xFF606878});
    p.push_back({"cskpanel", 136, 84, 0xFFD8D0B8});
    p.push_back({"CSKBARFU", 19, 8, 0xFF20A040});
    const char* const bars[5] = {"bevBar", "appBar", "soupBar", "mainBar", "desBar"};
    for (int i = 0; i < 5; ++i) p.push_back({bars[i], 128, 16, 0xFF204080u + uint32_t(i) * 0x100800u});
    p.push_back({"rsk1", 128, 16, 0xFF485868});
    p.push_back({"rsk2", 128, 16, 0xFF506070});
    p.push_back({"sbar_p", 6, 10, 0xFFE08020});
    return p;
}

// The faces by unique character model name (eight characters at most).
std::vector<writers::SheetPicture> face_pictures() {
    return {{"ARMAND", 32, 32, 0xFFC08060},  {"CHEF_003", 32, 32, 0xFF80A0C0},
            {"DELIA", 32, 32, 0xFFC060A0},   {"GUIDO", 32, 32, 0xFF60A060},
            {"MAESTRO", 32, 32, 0xFFA0A040}, {"MIRABEL", 32, 32, 0xFF6080E0}};
}

std::vector<writers::ImageRow> step1_rows() {
    return writers::pack_sheet(step1_pictures(), "CCStep1", step1_width, step1_height);
}

std::vector<writers::ImageRow> face_rows() {
    return writers::pack_sheet(face_pictures(), "CFACES", faces_width, faces_height);
}

void save_sheet(const std::string& file, const std::vector<writers::SheetPicture>& list,
                const std::vector<writers::ImageRow>& rows, int w, int h) {
    writers::save(file, plat::make_tga(w, h,
                                       writers::paint_sheet(rows, w, h,
                                                            [&](const std::string& name) {
                                                                return writers::sheet_colour(list, name);
                                                            }),
                                       true));
}

void write_data(const std::string& out) {
    save_sheet(out + "/TEXTUREL/CCSTEP1.TGA", step1_pictures(), step1_rows(), step1_width, step1_height);
    save_sheet(out + "/TEXTUREL/CFACES.TGA", face_pictures(), face_rows(), faces_width, faces_height);
}

kit::SetTable step1_set("INTERFAC", "CCSTEP1", [] { return writers::make_image_table(step1_rows()); });
kit::SetTable faces_set("INTERFAC", "CFACES", [] { return writers::make_image_table(face_rows()); });
kit::Registration reg("contest registration", 200, write_data, nullptr);

}  // namespace
