#include "writers/RepoListImages.h"

#include "writers/PictureSheet.h"
#include "writers/ReportImages.h"

namespace writers {

namespace {

const std::vector<SheetPicture>& repo_list_pictures() {
    static const std::vector<SheetPicture> pictures = [] {
        std::vector<SheetPicture> p;
        add_report_button(p, "listU", "listD", "listO", nullptr, 36, 36, 0xFF50A0B0);
        add_report_button(p, "suppU", "suppD", "suppO", nullptr, 36, 36, 0xFFB0A050);
        add_report_button(p, "starU", "starD", "starO", "starDi", 36, 36, 0xFFB05070);
        add_report_button(p, "popFdU", "popFdD", "popFdO", "popFdDi", 36, 36, 0xFF70B050);
        add_report_button(p, "sort1U", "sort1D", "sort1O", nullptr, 128, 8, 0xFF806040);
        add_report_button(p, "sort2U", "sort2D", "sort2O", nullptr, 128, 8, 0xFF826242);
        add_report_button(p, "sort3U", "sort3D", "sort3O", nullptr, 128, 8, 0xFF846444);
        add_report_button(p, "back_u", "back_d", "back_o", nullptr, 16, 16, 0xFF6080C4);
        add_report_button(p, "next_u", "next_d", "next_o", nullptr, 16, 16, 0xFF6082C4);
        add_report_button(p, "switchU", "switchD", "switchO", nullptr, 24, 16, 0xFFC0A060);
        add_report_button(p, "closeU", "closeD", "closeO", nullptr, 16, 16, 0xFFC04044);
        add_report_button(p, "periodU", "periodD", "periodO", nullptr, 156, 16, 0xFF5A4636);
        p.push_back({"restName", 184, 16, 0xFFE8E0CA});
        p.push_back({"rtlstDa", 512, 16, 0xFF3A4658});
        p.push_back({"rtlstLi", 512, 16, 0xFF4A586C});
        p.push_back({"check", 10, 10, 0xFF30D034});
        for (int i = 0; i < 9; ++i)
            p.push_back({"rtCusPa" + std::to_string(i), 8, 8, i == 4 ? 0xFF2E2418u : 0xFF8A6A4Au});
        p.push_back({"rtCusDa", 320, 16, 0xFF3C3A56});
        p.push_back({"rtCusLi", 320, 16, 0xFF4C4A68});
        p.push_back({"rtCusHe", 320, 16, 0xFF6C4A30});
        p.push_back({"starall", 14, 14, 0xFFF0D020});
        p.push_back({"starhalf", 7, 14, 0xFFC0A818});
        p.push_back({"dollar", 14, 14, 0xFF20C040});
        p.push_back({"dollarH", 7, 14, 0xFF18A034});
        p.push_back({"complain", 14, 14, 0xFFE04020});
        p.push_back({"complaiH", 7, 14, 0xFFB0341A});
        p.push_back({"supHead", 512, 16, 0xFF6A4A30});
        p.push_back({"suplstDa", 512, 16, 0xFF3A465A});
        p.push_back({"suplstLi", 512, 16, 0xFF4A586E});
        add_report_button(p, "chflstDa", "chflstD", "chflstO", nullptr, 230, 88, 0xFF3A4A40);
        p.push_back({"chflstLi", 230, 88, 0xFF4A5C50});
        add_report_button(p, "fdlstDa", "fdlstD", "fdlstO", nullptr, 232, 16, 0xFF3A4A42);
        p.push_back({"fdlstLi", 232, 16, 0xFF4A5C52});
        p.push_back({"fdLstHe", 232, 16, 0xFF6A4A32});
        for (int i = 0; i < 9; ++i)
            p.push_back({"achieve" + std::to_string(i), 8, 8, i == 4 ? 0xFF28303Au : 0xFF7A6A4Au});
        p.push_back({"preview", 68, 72, 0xFFD8D0B8});
        p.push_back({"medal", 40, 40, 0xFFE0B030});
        p.push_back({"plaque", 40, 40, 0xFF9090A0});
        p.push_back({"trophy", 40, 40, 0xFFF0C848});
        p.push_back({"guage", 79, 8, 0xFF40C0F4});
        p.push_back({"popBarBg", 113, 10, 0xFF202022});
        p.push_back({"popBar", 111, 8, 0xFFF0A034});
        p.push_back({"french", 16, 12, 0xFF2040C4});
        p.push_back({"italian", 16, 12, 0xFF20A044});
        p.push_back({"usa", 16, 12, 0xFFC02034});
        p.push_back({"back_lf", 5, 10, 0xFF503826});
        p.push_back({"back_ct", 4, 10, 0xFF604432});
        p.push_back({"back_rt", 5, 10, 0xFF503A26});
        const struct {
            const char* state;
            uint32_t colour;
        } states[] = {{"up", 0xFFB09072}, {"hl", 0xFFD0B092}, {"dn", 0xFF907052}};
        for (const auto& s : states) {
            p.push_back({std::string("b_lf_") + s.state, 9, 12, s.colour});
            p.push_back({std::string("b_ct_") + s.state, 4, 12, s.colour - 0x00101010});
            p.push_back({std::string("b_rt_") + s.state, 9, 12, s.colour + 0x00000002});
        }
        add_report_scroll_bar(p, 0x00000008);
        return p;
    }();
    return pictures;
}

}  // namespace

std::vector<ImageRow> repo_list_rows() {
    return pack_sheet(repo_list_pictures(), "REPOLIST", repo_list_sheet_width, repo_list_sheet_height);
}

uint32_t repo_list_colour(const std::string& name) {
    return sheet_colour(repo_list_pictures(), name);
}

std::vector<uint32_t> repo_list_sheet() {
    return paint_sheet(repo_list_rows(), repo_list_sheet_width, repo_list_sheet_height, repo_list_colour);
}

}  // namespace writers
