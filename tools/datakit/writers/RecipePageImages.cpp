// The recipe page's pictures in "RECIPGEN": cuisine flags, status icons,
// stars, equipment icons, clocks, the ingredient rows' marks and buttons,
// the drop-down's entry backgrounds and the scroll bars.
#include <string>

#include "writers/RecipeBookImages.h"

namespace writers {

void add_recipe_page_pictures(std::vector<SheetPicture>& p) {
    p.push_back({"american", 20, 20, 0xFF2050C0});
    p.push_back({"french", 20, 20, 0xFF3060D0});
    p.push_back({"italian", 20, 20, 0xFF20A040});
    p.push_back({"exc_res", 20, 20, 0xFFC0A020});
    p.push_back({"exc_grp", 20, 20, 0xFFD0B030});
    p.push_back({"icNew", 28, 30, 0xFFE02020});
    p.push_back({"icInMenu", 28, 30, 0xFF20C0C0});
    p.push_back({"icWinCC", 28, 30, 0xFFE0C000});
    p.push_back({"starall", 12, 12, 0xFFF0D020});
    p.push_back({"starhalf", 12, 12, 0xFFB09010});
    p.push_back({"time", 12, 12, 0xFF40A0F0});
    // Equipment: "r", "y" (in the kitchen) or "n", and the type's suffix.
    uint32_t icon = 0xFF806040;
    for (const char* have : {"y", "n"})
        for (const char* suffix : {"", "_proc", "_frid", "_gril", "_micr", "_stov"}) {
            p.push_back({std::string("r") + have + suffix, 24, 24, icon});
            icon += 0x000810;
        }
    p.push_back({"secret", 18, 18, 0xFF703070});
    p.push_back({"qMark", 12, 12, 0xFFA060A0});
    p.push_back({"ss_Luse", 16, 16, 0xFF50D050});
    p.push_back({"PrevBar", 328, 16, 0xFFE8D8B0});
    p.push_back({"ing_qual", 56, 34, 0xFFD8C8A0});
    const struct {
        const char* names[3];
        int w, h;
        uint32_t colour;
    } buttons[] = {{{"right_u", "right_d", "right_o"}, 12, 9, 0xFF30A0A0},
                   {{"left_u", "left_d", "left_o"}, 12, 9, 0xFFA03030},
                   {{"enableU", "enableD", "enableH"}, 16, 16, 0xFF30B030},
                   {{"disableU", "disableD", "disableH"}, 16, 16, 0xFFB03030},
                   {{"ss_U", "ss_D", "ss_H"}, 16, 16, 0xFF3030B0}};
    for (const auto& b : buttons)
        for (int i = 0; i < 3; ++i) p.push_back({b.names[i], b.w, b.h, b.colour + uint32_t(i) * 0x101010});
    p.push_back({"dropdbod", 234, 48, 0xFFB09070});
    p.push_back({"dropdboh", 234, 48, 0xFFA08868});
    p.push_back({"vback_tp", 10, 5, 0xFF606870});
    p.push_back({"vback_ct", 10, 4, 0xFF505860});
    p.push_back({"vback_bt", 10, 5, 0xFF606874});
    uint32_t thumb = 0xFFA0A8B0;
    for (const char* state : {"up", "hl", "dn"}) {
        p.push_back({std::string("vb_tp_") + state, 12, 9, thumb});
        p.push_back({std::string("vb_ct_") + state, 12, 4, thumb + 0x080808});
        p.push_back({std::string("vb_bt_") + state, 12, 7, thumb + 0x101010});
        thumb -= 0x181818;
    }
}

}  // namespace writers
