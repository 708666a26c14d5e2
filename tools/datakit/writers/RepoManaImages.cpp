#include "writers/RepoManaImages.h"

#include "writers/PictureSheet.h"
#include "writers/ReportImages.h"

namespace writers {

namespace {

// Up, down darker, over lighter than up, and a grey disabled one when named.
void add_button(std::vector<SheetPicture>& out, const std::string& stem, const char* disabled, int w, int h,
                uint32_t colour) {
    const uint32_t r = (colour >> 16) & 0xFF, g = (colour >> 8) & 0xFF, b = colour & 0xFF;
    auto mix = [](uint32_t c, uint32_t to) { return (c + to) / 2; };
    out.push_back({stem + "U", w, h, colour});
    out.push_back({stem + "D", w, h, 0xFF000000u | (r / 2) << 16 | (g / 2) << 8 | (b / 2)});
    out.push_back({stem + "O", w, h, 0xFF000000u | mix(r, 255) << 16 | mix(g, 255) << 8 | mix(b, 255)});
    if (disabled) out.push_back({disabled, w, h, 0xFF606062});
}

const std::vector<SheetPicture>& repo_mana_pictures() {
    static const std::vector<SheetPicture> pictures = [] {
        std::vector<SheetPicture> p;
        add_button(p, "policy", "policyDi", 36, 36, 0xFF50B0A0);
        add_button(p, "train", "trainDi", 36, 36, 0xFFB05090);
        add_button(p, "advert", "advertDi", 36, 36, 0xFF90B050);
        add_button(p, "loan", "loanDi", 36, 36, 0xFF5070C0);
        add_button(p, "rename", nullptr, 48, 16, 0xFFC09040);
        add_button(p, "plus", nullptr, 12, 12, 0xFF40C060);
        add_button(p, "minor", nullptr, 12, 12, 0xFFC04060);
        add_button(p, "radio", nullptr, 12, 12, 0xFF8080E0);
        p.push_back({"rename", 208, 20, 0xFFE8E0D0});
        p.push_back({"hour", 56, 16, 0xFFE0D8B0});
        add_button(p, "ok", nullptr, 24, 16, 0xFF40A0E0);
        p.push_back({"loanLo", 248, 24, 0xFF3A5278});
        p.push_back({"loanSh", 200, 32, 0xFF4A648C});
        p.push_back({"graph", 250, 138, 0xFF203042});
        p.push_back({"tHeader", 512, 16, 0xFF5A3E2A});
        p.push_back({"tSlotDa", 512, 16, 0xFF3E4A5C});
        p.push_back({"tSlotLi", 512, 16, 0xFF4E5C70});
        p.push_back({"tTotal", 512, 16, 0xFFD8C8A8});
        p.push_back({"tGuageB", 113, 10, 0xFF202020});
        p.push_back({"tGuage1", 111, 8, 0xFF40C0F0});
        p.push_back({"tGuage2", 111, 8, 0xFFF0A030});
        p.push_back({"adBox", 48, 48, 0xFF6A5A40});
        p.push_back({"tv", 32, 32, 0xFF3060A0});
        p.push_back({"radio", 32, 32, 0xFF30A060});
        p.push_back({"news", 32, 32, 0xFFA03060});
        p.push_back({"mag", 32, 32, 0xFFA0A030});
        p.push_back({"check", 12, 12, 0xFF30D032});
        add_report_scroll_bar(p, 0x00000006);
        return p;
    }();
    return pictures;
}

}  // namespace

std::vector<ImageRow> repo_mana_rows() {
    return pack_sheet(repo_mana_pictures(), "REPOMANA", repo_mana_sheet_width, repo_mana_sheet_height);
}

uint32_t repo_mana_colour(const std::string& name) {
    return sheet_colour(repo_mana_pictures(), name);
}

std::vector<uint32_t> repo_mana_sheet() {
    return paint_sheet(repo_mana_rows(), repo_mana_sheet_width, repo_mana_sheet_height, repo_mana_colour);
}

}  // namespace writers
