#include "writers/BuyOfferImages.h"

#include <string>

namespace writers {

namespace {

// A nine-part frame "<stem>0" to "<stem>8": a top band of `top` rows and
// 8-pixel sides and foot, the middle in its own colour.
void add_frame(std::vector<SheetPicture>& out, const std::string& stem, int top, uint32_t edge,
               uint32_t middle) {
    const int heights[3] = {top, 8, 8};
    for (int i = 0; i < 9; ++i)
        out.push_back({stem + std::to_string(i), 8, heights[i / 3], i == 4 ? middle : edge + uint32_t(i)});
}

// Up, down and over pictures of a button, a shade apart.
void add_button(std::vector<SheetPicture>& out, const char* up, const char* down, const char* over, int w,
                int h, uint32_t colour) {
    out.push_back({up, w, h, colour});
    out.push_back({down, w, h, colour - 0x00202020u});
    out.push_back({over, w, h, colour + 0x00101010u});
}

}  // namespace

std::vector<SheetPicture> buy_ingredients_pictures() {
    std::vector<SheetPicture> p;
    add_frame(p, "bg", 24, 0xFF5A3A20, 0xFFD8C8A0);
    add_frame(p, "box", 8, 0xFF806040, 0xFFF4ECD8);
    add_frame(p, "amount", 8, 0xFF806050, 0xFFFFFFFF);
    p.push_back({"dark", 240, 36, 0xFFE0D4B4});
    p.push_back({"light", 240, 36, 0xFFF8F0DC});
    p.push_back({"bg_highb", 157, 36, 0x60F0C040});
    add_button(p, "bg_closu", "bg_closd", "bg_closo", 18, 18, 0xFFB03030);
    add_button(p, "okU", "okD", "okH", 28, 20, 0xFF30A030);
    p.push_back({"okDs", 28, 20, 0xFF709070});
    add_button(p, "cancelU", "cancelD", "cancelH", 28, 20, 0xFFC04040);
    add_button(p, "recipeUp", "recipDn", "recipeHl", 64, 24, 0xFF4060B0);
    p.push_back({"recipeDs", 64, 24, 0xFF707890});
    add_button(p, "bg_addu", "bg_addd", "bg_addo", 14, 14, 0xFF30B0B0);
    add_button(p, "bg_subu", "bg_subd", "bg_subo", 14, 14, 0xFFB030B0);
    p.push_back({"bg_zoom", 17, 17, 0xFF3080E0});
    add_button(p, "up_u", "up_d", "up_o", 12, 12, 0xFF40A060);
    add_button(p, "down_u", "down_d", "down_o", 12, 12, 0xFFA06040);
    p.push_back({"check", 12, 12, 0xFF202020});
    p.push_back({"starW", 8, 8, 0xFFF0C000});
    p.push_back({"starH", 4, 8, 0xFFC09000});
    p.push_back({"sbvtop", 10, 5, 0xFF807060});
    p.push_back({"sbvcen", 10, 8, 0xFF908070});
    p.push_back({"sbvbot", 10, 5, 0xFF807060});
    const uint32_t thumb[3] = {0xFF504030, 0xFF302010, 0xFF706050};
    const char* states[3] = {"u", "d", "o"};
    for (int s = 0; s < 3; ++s) {
        p.push_back({std::string("sbvtop_") + states[s], 12, 9, thumb[s]});
        p.push_back({std::string("sbvcen_") + states[s], 12, 8, thumb[s] + 1});
        p.push_back({std::string("sbvbot_") + states[s], 12, 9, thumb[s] + 2});
    }
    return p;
}

std::vector<SheetPicture> offer_food_pictures() {
    std::vector<SheetPicture> p;
    p.push_back({"panel", 344, 272, 0xFFD8C8A0});
    p.push_back({"discBarL", 22, 16, 0xFF604020});
    p.push_back({"price1px", 1, 16, 0xFF503010});
    p.push_back({"discBarR", 22, 16, 0xFF604021});
    add_button(p, "okU", "okD", "okH", 28, 20, 0xFF30A030);
    p.push_back({"okDs", 28, 20, 0xFF709070});
    add_button(p, "cancelU", "cancelD", "cancelH", 28, 20, 0xFFC04040);
    add_button(p, "recipe_u", "recipe_d", "recipe_h", 24, 24, 0xFF4060B0);
    add_button(p, "chef_up", "chef_dn", "chef_hl", 24, 24, 0xFF308030);
    add_button(p, "sub_up", "sub_dn", "sub_hl", 16, 12, 0xFFB030B0);
    add_button(p, "add_up", "add_dn", "add_hl", 16, 12, 0xFF30B0B0);
    return p;
}

}  // namespace writers
