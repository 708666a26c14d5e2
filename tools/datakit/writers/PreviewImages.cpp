#include "writers/PreviewImages.h"

#include "writers/PictureSheet.h"

namespace writers {

namespace {

// Each picture its own red, so that no two of a sheet share a colour.
std::vector<SheetPicture> pictures_of(const std::vector<std::string>& names, uint32_t green_blue) {
    std::vector<SheetPicture> out;
    for (size_t i = 0; i < names.size(); ++i)
        out.push_back({names[i], preview_width, preview_height,
                       0xFF000000u | uint32_t(0x30 + 6 * i) << 16 | green_blue});
    return out;
}

const std::vector<SheetPicture>& recipe_pictures() {
    static const std::vector<SheetPicture> p = pictures_of(recipe_preview_names(), 0x9060);
    return p;
}

const std::vector<SheetPicture>& beverage_pictures() {
    static const std::vector<SheetPicture> p = pictures_of(beverage_preview_names(), 0x60B0);
    return p;
}

}  // namespace

std::vector<std::string> recipe_preview_names() {
    std::vector<std::string> names;
    for (char c : {'A', 'F', 'I'})
        for (int course = 1; course <= 5; ++course)
            for (int k = 1; k <= 2; ++k)
                names.push_back(std::string(1, c) + std::to_string(course) + "_" + std::to_string(k));
    names.push_back("M4_1");  // the main dish of all three cuisines
    return names;
}

std::vector<std::string> beverage_preview_names() {
    return {"COLA", "BEER", "TEA", "LAGER", "NABEER", "REDWINE", "WHWINE", "ROSE"};
}

std::vector<ImageRow> recipe_preview_rows() {
    return pack_sheet(recipe_pictures(), "RECIPREV", recipe_preview_sheet_width, recipe_preview_sheet_height);
}

std::vector<ImageRow> beverage_preview_rows() {
    return pack_sheet(beverage_pictures(), "BEVEPREV", beverage_preview_sheet_width,
                      beverage_preview_sheet_height);
}

uint32_t recipe_preview_colour(const std::string& name) {
    return sheet_colour(recipe_pictures(), name);
}

uint32_t beverage_preview_colour(const std::string& name) {
    return sheet_colour(beverage_pictures(), name);
}

std::vector<uint32_t> recipe_preview_sheet() {
    return paint_sheet(recipe_preview_rows(), recipe_preview_sheet_width, recipe_preview_sheet_height,
                       recipe_preview_colour);
}

std::vector<uint32_t> beverage_preview_sheet() {
    return paint_sheet(beverage_preview_rows(), beverage_preview_sheet_width, beverage_preview_sheet_height,
                       beverage_preview_colour);
}

}  // namespace writers
