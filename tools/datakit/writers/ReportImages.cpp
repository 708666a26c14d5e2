#include "writers/ReportImages.h"

#include "writers/PictureSheet.h"

namespace writers {

void add_report_button(std::vector<SheetPicture>& out, const std::string& up, const std::string& down,
                       const std::string& over, const char* disabled, int w, int h, uint32_t colour) {
    const uint32_t r = (colour >> 16) & 0xFF, g = (colour >> 8) & 0xFF, b = colour & 0xFF;
    auto mix = [](uint32_t c, uint32_t to) { return (c + to) / 2; };
    out.push_back({up, w, h, colour});
    out.push_back({down, w, h, 0xFF000000u | (r / 2) << 16 | (g / 2) << 8 | (b / 2)});
    out.push_back({over, w, h, 0xFF000000u | mix(r, 255) << 16 | mix(g, 255) << 8 | mix(b, 255)});
    if (disabled) out.push_back({disabled, w, h, 0xFF606060});
}

void add_report_scroll_bar(std::vector<SheetPicture>& out, uint32_t tint) {
    out.push_back({"sbvtop", 10, 5, 0xFF503828 + tint});
    out.push_back({"sbvcen", 10, 4, 0xFF604430 + tint});
    out.push_back({"sbvbot", 10, 5, 0xFF503A28 + tint});
    const struct {
        const char* state;
        uint32_t colour;
    } states[] = {{"u", 0xFFB09070}, {"o", 0xFFD0B090}, {"d", 0xFF907050}};
    for (const auto& s : states) {
        out.push_back({std::string("sbvtop_") + s.state, 14, 9, s.colour + tint});
        out.push_back({std::string("sbvcen_") + s.state, 14, 4, s.colour + tint - 0x00101010});
        out.push_back({std::string("sbvbot_") + s.state, 14, 9, s.colour + tint + 0x00000002});
    }
}

namespace {

const std::vector<SheetPicture>& report_pictures() {
    static const std::vector<SheetPicture> pictures = [] {
        std::vector<SheetPicture> p;
        p.push_back({"panel", 631, 407, 0xFF283848});
        add_report_button(p, "manageU", "manageD", "manageO", "manageDi", 48, 56, 0xFF4878B0);
        add_report_button(p, "listU", "listD", "listO", "listDi", 48, 56, 0xFF48A078);
        add_report_button(p, "reportsU", "reportsD", "reportsO", "reportDi", 48, 56, 0xFFB08848);
        add_report_button(p, "goalU", "goalD", "goalO", "goalDi", 48, 56, 0xFFA05080);
        add_report_button(p, "closeU", "closeD", "closeO", nullptr, 16, 16, 0xFFC04040);
        add_report_button(p, "back_u", "back_d", "back_o", nullptr, 16, 16, 0xFF6080C0);
        add_report_button(p, "next_u", "next_d", "next_o", nullptr, 16, 16, 0xFF6082C0);
        add_report_button(p, "allRTU", "allRTD", "allRTO", nullptr, 160, 16, 0xFF7A5A3A);
        add_report_button(p, "listbDa", "listbD", "listbO", nullptr, 160, 16, 0xFF5A4630);
        p.push_back({"listbLi", 160, 16, 0xFF6E5840});
        p.push_back({"cityname", 160, 16, 0xFFD8C8A0});
        p.push_back({"restName", 184, 16, 0xFFE8E0C8});
        p.push_back({"franmark", 20, 12, 0xFF8050A0});
        p.push_back({"frenchS", 16, 12, 0xFF2040C0});
        p.push_back({"italianS", 16, 12, 0xFF20A040});
        p.push_back({"usaS", 16, 12, 0xFFC02030});
        add_report_button(p, "expU", "expD", "expO", nullptr, 8, 8, 0xFF40C0C0);
        add_report_button(p, "closU", "closD", "closO", nullptr, 8, 8, 0xFFC0C040);
        p.push_back({"SBAR_P", 8, 10, 0xFF40C040});
        p.push_back({"SBAR_M", 8, 10, 0xFFE03030});
        for (int i = 0; i < 9; ++i)
            p.push_back({"dropBox" + std::to_string(i), 8, 8, i == 4 ? 0xFF3A2A1Cu : 0xFF8A6A48u});
        add_report_scroll_bar(p, 0);
        return p;
    }();
    return pictures;
}

const std::vector<SheetPicture>& repo_repo_pictures() {
    static const std::vector<SheetPicture> pictures = [] {
        std::vector<SheetPicture> p;
        const struct {
            const char* stem;
            uint32_t colour;
        } pages[] = {{"rating", 0xFFC0A040}, {"sales", 0xFF40A0C0}, {"income", 0xFF60C060},
                     {"graph", 0xFFC06060},  {"stat", 0xFF8060C0},  {"comp", 0xFFC080A0}};
        for (const auto& page : pages) {
            const std::string s = page.stem;
            add_report_button(p, s + "U", s + "D", s + "O", nullptr, 36, 36, page.colour);
        }
        add_report_button(p, "back_u", "back_d", "back_o", nullptr, 16, 16, 0xFF6080C4);
        add_report_button(p, "next_u", "next_d", "next_o", nullptr, 16, 16, 0xFF6082C4);
        p.push_back({"period", 184, 16, 0xFFE8E0CA});
        add_report_button(p, "periodU", "periodD", "periodO", nullptr, 156, 16, 0xFF5A4632);
        p.push_back({"check", 12, 12, 0xFF30D030});
        p.push_back({"checkbox", 12, 12, 0xFFE0E0E0});
        const struct {
            const char* name;
            int w, h;
            uint32_t colour;
        } icons[] = {{"starW", 12, 12, 0xFFF0D020},    {"starH", 6, 12, 0xFFF0D022},
                     {"dollar", 12, 12, 0xFF40B060},   {"dollarH", 6, 12, 0xFF40B062},
                     {"complain", 14, 14, 0xFFD03030}, {"complaiH", 7, 14, 0xFFD03032},
                     {"plus", 10, 10, 0xFF30C030},     {"minus", 10, 10, 0xFFC03030},
                     {"satisW", 14, 14, 0xFFFF60A0},   {"satisH", 7, 14, 0xFFFF60A2}};
        for (const auto& i : icons) p.push_back({i.name, i.w, i.h, i.colour});
        add_report_scroll_bar(p, 0x00000004);
        // The rating page: its title bar, the tables' headers, striped rows
        // and the lower box.
        p.push_back({"rtrtDa", 433, 16, 0xFF3A5070});
        p.push_back({"rtrtLi", 433, 16, 0xFF4A6488});
        p.push_back({"arrow", 12, 16, 0xFFE0C040});
        const struct {
            const char* stem;
            uint32_t edge, centre;
        } frames[] = {{"inStpro", 0xFFB8A070, 0xFFE8DCB8}, {"rtrtHe", 0xFFA89060, 0xFFD8C8A0},
                      {"rtrtBg", 0xFF506070, 0xFF34465A},  {"compBg", 0xFF506472, 0xFF30445A},
                      {"srepoTo", 0xFFB8A072, 0xFFE8DCBA}, {"statDa1", 0xFF2E4666, 0xFF3A5272},
                      {"statLi1", 0xFF3E5A7E, 0xFF4A668A}, {"inStSlt", 0xFFB8A074, 0xFFE8DCBC},
                      {"inStDa", 0xFF2E4668, 0xFF3A5274},  {"inStLi", 0xFF3E5A80, 0xFF4A668C}};
        // The comments page's striped rows.
        p.push_back({"compDa", 496, 16, 0xFF3A5072});
        p.push_back({"compLi", 496, 16, 0xFF4A648A});
        for (const auto& f : frames)
            for (int i = 0; i < 9; ++i)
                p.push_back({f.stem + std::to_string(i), 8, 8, i == 4 ? f.centre : f.edge});
        // The sales table: column titles, striped rows and the block headers.
        p.push_back({"srepoTi", 512, 24, 0xFF7A5A3A});
        p.push_back({"srepoDa", 512, 16, 0xFF2C4464});
        p.push_back({"srepoLi", 512, 16, 0xFF3C5878});
        // The graph page: the plot's frame and the twelve series' swatches.
        const struct {
            const char* stem;
            uint32_t edge, centre;
        } more_frames[] = {{"srepoHe", 0xFFC8B080, 0xFFF0E4C0}, {"graph", 0xFF8A7A60, 0xFF101820}};
        for (const auto& f : more_frames)
            for (int i = 0; i < 9; ++i)
                p.push_back({f.stem + std::to_string(i), 8, 8, i == 4 ? f.centre : f.edge});
        const struct {
            const char* name;
            uint32_t colour;
        } swatches[] = {{"yellow", 0xFFFFFF66}, {"red", 0xFFE00000},    {"green", 0xFF00E000},
                        {"purple", 0xFFFF66FF}, {"orange", 0xFFFF8000}, {"darkblue", 0xFF5D18B2},
                        {"black", 0xFF808080},  {"brown", 0xFF603913},  {"brown2", 0xFFC69C6D},
                        {"blue", 0xFF0000FF},   {"blue2", 0xFF0099FF},  {"green2", 0xFF00FF00}};
        for (const auto& w : swatches) p.push_back({w.name, 12, 10, w.colour});
        return p;
    }();
    return pictures;
}

}  // namespace

std::vector<ImageRow> report_rows() {
    return pack_sheet(report_pictures(), "REPORT", report_sheet_width, report_sheet_height);
}

uint32_t report_colour(const std::string& name) {
    return sheet_colour(report_pictures(), name);
}

std::vector<uint32_t> report_sheet() {
    return paint_sheet(report_rows(), report_sheet_width, report_sheet_height, report_colour);
}

std::vector<ImageRow> repo_repo_rows() {
    return pack_sheet(repo_repo_pictures(), "REPOREPO", repo_repo_sheet_width, repo_repo_sheet_height);
}

uint32_t repo_repo_colour(const std::string& name) {
    return sheet_colour(repo_repo_pictures(), name);
}

std::vector<uint32_t> repo_repo_sheet() {
    return paint_sheet(repo_repo_rows(), repo_repo_sheet_width, repo_repo_sheet_height, repo_repo_colour);
}

}  // namespace writers
