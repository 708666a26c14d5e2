#include "writers/ChefPanelImages.h"

#include "writers/PictureSheet.h"

namespace writers {

namespace {

// The three states of a button and of a bar's thumb piece, each a shade of
// the piece's colour.
void add_states(std::vector<SheetPicture>& out, const std::string& stem, const char* const states[3], int w,
                int h, uint32_t colour) {
    const uint32_t shades[3] = {colour, (colour & 0xFF000000u) | ((colour >> 1) & 0x7F7F7Fu),
                                colour | 0xFF404040u};
    for (int i = 0; i < 3; ++i) out.push_back({stem + states[i], w, h, shades[i]});
}

// The upright scroll bar of both panels: track and thumb.
void add_upright_bar(std::vector<SheetPicture>& out, uint32_t track, uint32_t thumb) {
    static const char* const states[3] = {"up", "dn", "hl"};
    out.push_back({"vback_tp", 10, 5, track});
    out.push_back({"vback_ct", 10, 4, track - 0x00101010u});
    out.push_back({"vback_bt", 10, 5, track});
    add_states(out, "vb_tp_", states, 12, 9, thumb);
    add_states(out, "vb_ct_", states, 12, 4, thumb - 0x00080808u);
    add_states(out, "vb_bt_", states, 12, 9, thumb);
}

std::vector<SheetPicture> assignment_pictures() {
    static const char* const udh[3] = {"U", "D", "H"};
    std::vector<SheetPicture> p = {
        {"asstop", 344, 40, 0xFF5A3A22},    {"ass1px", 344, 1, 0xFF4A3020},
        {"assbot", 344, 55, 0xFF5A3A24},    {"assnamed", 150, 16, 0xFFE8D8B0},
        {"RMSdata", 82, 76, 0xFF30405A},    {"YSAdata", 150, 50, 0xFF2A3A50},
        {"chefinvt", 130, 162, 0xFF3A2A1A}, {"invslot1", 128, 32, 0xFF6A5A40},
        {"invslot2", 128, 32, 0xFF7A6A4A},  {"chefdisp", 8, 8, 0xFF182028},
        {"guage", 80, 8, 0xFF40C040},       {"insbar", 41, 6, 0xFFE0B040},
        {"check", 10, 10, 0xFF20E020},      {"ChefCheB", 16, 16, 0xFFF0F0E0},
        {"ChefChec", 16, 16, 0xFF10A010},
    };
    add_states(p, "ok", udh, 30, 30, 0xFF3C9A40);
    add_states(p, "cancel", udh, 30, 30, 0xFFA03C3C);
    add_states(p, "close", udh, 24, 16, 0xFFB03030);
    add_states(p, "reset", udh, 30, 24, 0xFF4060A0);
    static const char* const arrows[3] = {"Un", "Se", "H"};
    add_states(p, "ArLe", arrows, 16, 16, 0xFF8060C0);
    add_states(p, "ArRi", arrows, 16, 16, 0xFF60A0C0);
    add_upright_bar(p, 0xFF503828, 0xFFB09070);
    return p;
}

std::vector<SheetPicture> picker_pictures() {
    std::vector<SheetPicture> p = {
        {"ChosLt", 224, 256, 0xFF4A3424}, {"chosCt", 72, 256, 0xFF543C2A},   {"ChosRt", 25, 256, 0xFF4A3424},
        {"RMdata", 124, 36, 0xFF30405A},  {"cskpanel", 136, 80, 0xFF2A3A50}, {"guage", 58, 8, 0xFF40C040},
        {"CSKBARFU", 20, 10, 0xFFE08030}, {"select1", 57, 73, 0xFFF0E060},   {"select2", 57, 73, 0xFFE0D050},
        {"select3", 57, 73, 0xFFD0C040},  {"pointer", 10, 10, 0xFFFF2020},   {"bevBar", 126, 16, 0xFF805020},
        {"appBar", 126, 16, 0xFF508020},  {"soupBar", 126, 16, 0xFFA06030},  {"mainBar", 126, 16, 0xFF903030},
        {"desBar", 126, 16, 0xFFA04080},  {"rsk1", 126, 16, 0xFF6A5A40},     {"rsk2", 126, 16, 0xFF7A6A4A},
        {"sbar_p", 8, 10, 0xFF40E0E0},    {"back_lf", 5, 10, 0xFF503828},    {"back_ct", 4, 10, 0xFF402818},
        {"back_rt", 5, 10, 0xFF503828},
    };
    static const char* const states[3] = {"up", "dn", "hl"};
    add_states(p, "b_lf_", states, 9, 12, 0xFFB09070);
    add_states(p, "b_ct_", states, 4, 12, 0xFFA88868);
    add_states(p, "b_rt_", states, 9, 12, 0xFFB09070);
    add_upright_bar(p, 0xFF503828, 0xFFB09070);
    return p;
}

// The kit's chefs with a model of their own.
std::vector<SheetPicture> portrait_pictures() {
    return {{"ARMAND", 48, 48, 0xFFB07850}, {"CHEF_003", 48, 48, 0xFF9C6A48}};
}

const std::vector<SheetPicture>& pictures_of(int set) {
    static const std::vector<SheetPicture> assignment = assignment_pictures(), picker = picker_pictures(),
                                           portraits = portrait_pictures();
    return set == chef_picker_set ? picker : set == chef_portrait_set ? portraits : assignment;
}

const char* texture_of(int set) {
    return set == chef_picker_set ? "Cust4Sel" : set == chef_portrait_set ? "ChefPort" : "ChefAss";
}

}  // namespace

std::vector<ImageRow> chef_panel_rows(int set) {
    return pack_sheet(pictures_of(set), texture_of(set), chef_panel_sheet_width, chef_panel_sheet_height);
}

uint32_t chef_panel_colour(int set, const std::string& name) {
    return sheet_colour(pictures_of(set), name);
}

std::vector<uint32_t> chef_panel_sheet(int set) {
    return paint_sheet(chef_panel_rows(set), chef_panel_sheet_width, chef_panel_sheet_height,
                       [set](const std::string& name) { return chef_panel_colour(set, name); });
}

}  // namespace writers
