#include "writers/RepoGoalImages.h"

#include "writers/PictureSheet.h"

namespace writers {

namespace {

// Up, down darker and over lighter than up.
void add_button(std::vector<SheetPicture>& out, const std::string& stem_up, const std::string& stem_down,
                const std::string& stem_over, int w, int h, uint32_t colour) {
    const uint32_t r = (colour >> 16) & 0xFF, g = (colour >> 8) & 0xFF, b = colour & 0xFF;
    auto mix = [](uint32_t c, uint32_t to) { return (c + to) / 2; };
    out.push_back({stem_up, w, h, colour});
    out.push_back({stem_down, w, h, 0xFF000000u | (r / 2) << 16 | (g / 2) << 8 | (b / 2)});
    out.push_back({stem_over, w, h, 0xFF000000u | mix(r, 255) << 16 | mix(g, 255) << 8 | mix(b, 255)});
}

const std::vector<SheetPicture>& repo_goal_pictures() {
    static const std::vector<SheetPicture> pictures = [] {
        std::vector<SheetPicture> p;
        add_button(p, "scoreU", "scoreD", "scoreO", 36, 36, 0xFF50A0D0);
        add_button(p, "goalU", "goalD", "goalO", 36, 36, 0xFFD0A050);
        add_button(p, "back_u", "back_d", "back_o", 16, 16, 0xFF6080C8);
        add_button(p, "next_u", "next_d", "next_o", 16, 16, 0xFF6082C8);
        add_button(p, "periodU", "periodD", "periodO", 156, 16, 0xFF5A4634);
        p.push_back({"restName", 184, 16, 0xFFE8E0CC});
        p.push_back({"scoreLst", 512, 20, 0xFF3A5276});
        p.push_back({"scoreGra", 176, 112, 0xFF203040});
        p.push_back({"scoreTo", 200, 20, 0xFFB8A076});
        p.push_back({"goalHead", 512, 16, 0xFFA89064});
        p.push_back({"goalDa", 512, 32, 0xFF2E4670});
        p.push_back({"goalLi", 512, 32, 0xFF3E5A84});
        p.push_back({"guageBk", 465, 12, 0xFF181818});
        p.push_back({"guage", 463, 8, 0xFF30C050});
        p.push_back({"infoBar", 472, 28, 0xFFD8C8A4});
        p.push_back({"sbvtop", 10, 5, 0xFF50382C});
        p.push_back({"sbvcen", 10, 4, 0xFF604434});
        p.push_back({"sbvbot", 10, 5, 0xFF503A2C});
        const struct {
            const char* state;
            uint32_t colour;
        } states[] = {{"u", 0xFFB09078}, {"o", 0xFFD0B098}, {"d", 0xFF907058}};
        for (const auto& s : states) {
            p.push_back({std::string("sbvtop_") + s.state, 14, 9, s.colour});
            p.push_back({std::string("sbvcen_") + s.state, 14, 4, s.colour - 0x00101010});
            p.push_back({std::string("sbvbot_") + s.state, 14, 9, s.colour + 0x00000002});
        }
        return p;
    }();
    return pictures;
}

}  // namespace

std::vector<ImageRow> repo_goal_rows() {
    return pack_sheet(repo_goal_pictures(), "REPOGOAL", repo_goal_sheet_width, repo_goal_sheet_height);
}

uint32_t repo_goal_colour(const std::string& name) {
    return sheet_colour(repo_goal_pictures(), name);
}

std::vector<uint32_t> repo_goal_sheet() {
    return paint_sheet(repo_goal_rows(), repo_goal_sheet_width, repo_goal_sheet_height, repo_goal_colour);
}

}  // namespace writers
