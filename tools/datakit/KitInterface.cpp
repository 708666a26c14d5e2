// The image sets of the interface data set and their textures: "LFLARE"
// with the flare pictures on the "LFlare" texture, "POPUPWIN" with the
// pop-up window's frame and buttons on the "POPUPWIN" texture, "PROGRESS"
// with the loading screen's captions and bar; seeds of the
// image-set fuzz target.
#include "Kit.h"

#include <cmath>
#include <string>

#include "writers/DataWriters.h"
#include "writers/ImageSetWriter.h"
#include "writers/ImageWriters.h"
#include "writers/ProgressImages.h"

namespace {

std::vector<writers::ImageRow> flare_rows() {
    return {
        {"GLOW", "LFlare", 0, 0, 31, 31, 0, 32, 32},
        {"RING", "LFlare", 32, 0, 63, 31, 0, 32, 32},
        {"DISC", "LFlare", 0, 32, 31, 63, 0, 32, 32},
        {"SPOT", "LFlare", 32, 32, 63, 63, 0, 32, 32},
    };
}

std::vector<uint8_t> make_flare_table() {
    return writers::make_image_table(flare_rows());
}

// Four 32 x 32 pictures, white with alpha by shape: a soft glow, a ring,
// a hard disc and a small spot.
std::vector<uint32_t> flare_texels() {
    std::vector<uint32_t> px(64 * 64);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            int quadrant = (y / 32) * 2 + x / 32;
            double dx = (x % 32) - 15.5, dy = (y % 32) - 15.5;
            double r = std::sqrt(dx * dx + dy * dy) / 16.0;
            double a = 0;
            if (quadrant == 0) a = r < 1 ? 1 - r : 0;
            if (quadrant == 1) a = std::fabs(r - 0.8) < 0.1 ? 1 : 0;
            if (quadrant == 2) a = r < 0.9 ? 0.5 : 0;
            if (quadrant == 3) a = r < 0.3 ? 1 : 0;
            px[size_t(y) * 64 + size_t(x)] = uint32_t(std::lround(a * 255)) << 24 | 0xFFFFFFu;
        }
    return px;
}

kit::SetTable lflare("INTERFAC", "LFLARE", make_flare_table);

// The pop-up window's pictures on one 128 x 128 texture: the frame stem
// "top" as a 3 x 3 grid of 16-pixel tiles, the six pieces of the bottom
// band below it, and the OK and Cancel buttons (28 x 28) at the right.
std::vector<writers::ImageRow> popup_rows() {
    std::vector<writers::ImageRow> rows;
    for (int i = 0; i < 9; ++i) {
        const int x = (i % 3) * 16, y = (i / 3) * 16;
        rows.push_back({"top" + std::to_string(i), "POPUPWIN", x, y, x + 15, y + 15, 0, 16, 16});
    }
    const struct {
        const char* name;
        int x, y, w, h;
    } band[] = {{"panel_10", 0, 48, 16, 25}, {"panel_11", 16, 48, 16, 25}, {"panel_12", 32, 48, 24, 25},
                {"panel_13", 0, 73, 16, 24}, {"panel_14", 16, 73, 16, 24}, {"panel_15", 32, 73, 24, 24},
                {"OKU", 64, 0, 28, 28},      {"okD", 92, 0, 28, 28},       {"OKH", 64, 28, 28, 28},
                {"cancelU", 92, 28, 28, 28}, {"cancelD", 64, 56, 28, 28},  {"cancelH", 92, 56, 28, 28}};
    for (const auto& b : band)
        rows.push_back({b.name, "POPUPWIN", b.x, b.y, b.x + b.w - 1, b.y + b.h - 1, 0, b.w, b.h});
    return rows;
}

std::vector<uint8_t> make_popup_table() {
    return writers::make_image_table(popup_rows());
}

// Each picture a flat colour of its own with a darker one-pixel border, so
// that a picture read back from the screen tells which one it was.
uint32_t popup_colour(const std::string& name) {
    if (name == "OKU") return 0xFF30A030;
    if (name == "okD") return 0xFF106010;
    if (name == "OKH") return 0xFF60E060;
    if (name == "cancelU") return 0xFFB03030;
    if (name == "cancelD") return 0xFF601010;
    if (name == "cancelH") return 0xFFE06060;
    if (name == "top4") return 0xFFF4ECD8;
    if (name.rfind("top", 0) == 0) return 0xFFC8B48C;
    return 0xFF8C6E46;
}

std::vector<uint32_t> popup_texels() {
    std::vector<uint32_t> px(128 * 128, 0);
    for (const writers::ImageRow& r : popup_rows()) {
        const uint32_t fill = popup_colour(r.name), border = (fill >> 1 & 0x7F7F7F) | 0xFF000000;
        for (int y = r.y1; y <= r.y2; ++y)
            for (int x = r.x1; x <= r.x2; ++x) {
                const bool edge = y == r.y1 || y == r.y2 || x == r.x1 || x == r.x2;
                const bool tile = r.name.rfind("top", 0) == 0 || r.name.rfind("panel", 0) == 0;
                px[size_t(y) * 128 + size_t(x)] = edge && !tile ? border : fill;
            }
    }
    return px;
}

kit::SetTable popupwin("INTERFAC", "POPUPWIN", make_popup_table);

// The dialogue box's pictures on one 128 x 128 texture: the frame (a 32-pixel
// top band, 8-pixel middle rows, a 24-pixel bottom band; 16 pixels wide on
// the left, 24 on the right), the answer marks, the three frames of the
// "continue" indicator in two states and the arrow button.
std::vector<writers::ImageRow> dialog_rows() {
    const struct {
        const char* name;
        int x, y, w, h;
    } pieces[] = {
        {"topL", 0, 0, 16, 32},       {"top1", 16, 0, 8, 32},      {"top2", 24, 0, 31, 32},
        {"top3", 55, 0, 8, 32},       {"topR", 63, 0, 24, 32},     {"L", 0, 32, 16, 8},
        {"middle1", 16, 32, 8, 8},    {"R", 24, 32, 24, 8},        {"botL", 0, 40, 16, 24},
        {"bot", 16, 40, 8, 24},       {"botR", 24, 40, 24, 24},    {"selecbar", 0, 64, 48, 16},
        {"light_r", 48, 64, 10, 10},  {"light_y", 58, 64, 10, 10}, {"arrdn_up", 0, 80, 16, 16},
        {"arrdn_hl", 16, 80, 16, 16}, {"dot1_up", 88, 0, 37, 17},  {"dot2_up", 88, 17, 37, 17},
        {"dot3_up", 88, 34, 37, 17},  {"dot1_hl", 88, 51, 37, 17}, {"dot2_hl", 88, 68, 37, 17},
        {"dot3_hl", 88, 85, 37, 17},
    };
    std::vector<writers::ImageRow> rows;
    for (const auto& p : pieces)
        rows.push_back({p.name, "DLGSYS", p.x, p.y, p.x + p.w - 1, p.y + p.h - 1, 0, p.w, p.h});
    return rows;
}

std::vector<uint8_t> make_dialog_table() {
    return writers::make_image_table(dialog_rows());
}

uint32_t dialog_colour(const std::string& name) {
    if (name == "middle1") return 0xFFFFFFF0;
    if (name == "selecbar") return 0xFFF0C890;
    if (name == "light_r") return 0xFF2020E0;
    if (name == "light_y") return 0xFF20E0E0;
    if (name.rfind("dot", 0) == 0) return name.find("_hl") != std::string::npos ? 0xFF40A0FF : 0xFF808080;
    if (name.rfind("arrdn", 0) == 0) return name == "arrdn_hl" ? 0xFF60E060 : 0xFF308030;
    return 0xFF6E8CB4;
}

std::vector<uint32_t> dialog_texels() {
    std::vector<uint32_t> px(128 * 128, 0);
    for (const writers::ImageRow& r : dialog_rows())
        for (int y = r.y1; y <= r.y2; ++y)
            for (int x = r.x1; x <= r.x2; ++x) px[size_t(y) * 128 + size_t(x)] = dialog_colour(r.name);
    return px;
}

kit::SetTable dlgsys("INTERFAC", "DLGSYS", make_dialog_table);

std::vector<uint8_t> make_progress_table() {
    return writers::make_image_table(writers::progress_rows());
}

kit::SetTable progress("INTERFAC", "PROGRESS", make_progress_table);

void write_data(const std::string& out) {
    writers::save(out + "/TEXTUREL/DLGSYS.TGA", plat::make_tga(128, 128, dialog_texels(), true));
    writers::save(out + "/TEXTUREL/LFLARE.TGA", plat::make_tga(64, 64, flare_texels(), true));
    writers::save(out + "/TEXTUREL/POPUPWIN.TGA", plat::make_tga(128, 128, popup_texels(), true));
    writers::save(out + "/TEXTUREL/PROGRESS.TGA",
                  plat::make_tga(writers::progress_sheet_width, writers::progress_sheet_height,
                                 writers::progress_sheet(), false));
    // The loading screen's backgrounds in flat colours, one folder per size.
    const char* const folders[3] = {"INT6X4", "INT8X6", "INT10X7"};
    const std::vector<std::string> names = writers::progress_picture_names();
    for (size_t i = 0; i < names.size(); ++i)
        writers::save(
            out + "/" + folders[i / 3] + "/" + names[i] + ".TGA",
            plat::make_tga(16, 16, std::vector<uint32_t>(256, writers::progress_picture_colour(names[i])),
                           false));
}

void write_seeds(const std::string& dir) {
    writers::save(dir + "/lflare.set",
                  writers::make_data_set("INTERFAC", "Interface data", {{"LFLARE", make_flare_table()}}));
    writers::save(
        dir + "/short-records.set",
        writers::make_data_set("INTERFAC", "Interface data",
                               {{"LFLARE", writers::DbfWriter().field("NAME", 'C', 8).row({"X"}).bytes()}}));
    writers::save(
        dir + "/blanks.set",
        writers::make_data_set("INTERFAC", "Interface data",
                               {{"LFLARE", writers::make_image_table({{"", "", 0, 0, 0, 0, 0, 0, 0}})}}));
}

kit::Registration reg("interface", 200, write_data, nullptr);
kit::Registration seeds("ImageSetFuzz", 900, nullptr, write_seeds);

}  // namespace
