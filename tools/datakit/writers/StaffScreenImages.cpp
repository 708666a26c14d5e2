#include "writers/StaffScreenImages.h"

#include "writers/PictureSheet.h"

namespace writers {

namespace {

using Picture = SheetPicture;

// The list rows, gauges and headers are light enough for white names to
// stand out; the up, down and over states of a button differ in shade.
const std::vector<Picture>& pictures(int set) {
    static const std::vector<Picture> chef = {
        {"panelTp", 208, 312, 0xFF203048}, {"panelCt", 208, 16, 0xFF243450},
        {"panelBt", 208, 16, 0xFF283858},  {"NAMEDISP", 168, 16, 0xFF304868},
        {"LINE", 168, 2, 0xFFA0B0C0},      {"CHEFDISP", 56, 80, 0xFF405878},
        {"list_da", 96, 16, 0xFF2C4466},   {"list_li", 96, 16, 0xFF3A5478},
        {"list_d", 96, 16, 0xFF5070A0},    {"list_o", 96, 16, 0xFF44648C},
        {"div", 128, 16, 0xFF806020},      {"SBAR_P", 10, 10, 0xFF40C040},
        {"BACK_U", 16, 16, 0xFF607090},    {"BACK_D", 16, 16, 0xFF404C64},
        {"BACK_O", 16, 16, 0xFF7888A8},    {"NEXT_U", 16, 16, 0xFF607094},
        {"NEXT_D", 16, 16, 0xFF404C68},    {"NEXT_O", 16, 16, 0xFF7888AC},
        {"SWITCHU", 24, 24, 0xFF6A5A90},   {"SWITCHD", 24, 24, 0xFF4A3C68},
        {"SWITCHO", 24, 24, 0xFF8270AC},   {"SWITCHDI", 24, 24, 0xFF505050},
        {"CHEF_U", 24, 24, 0xFFB07030},    {"CHEF_D", 24, 24, 0xFF804C18},
        {"CHEF_O", 24, 24, 0xFFC88848},    {"CHEF_F", 24, 24, 0xFF585050},
        {"STAFF_U", 24, 24, 0xFF3080B0},   {"STAFF_D", 24, 24, 0xFF185880},
        {"STAFF_O", 24, 24, 0xFF4898C8},   {"STAFF_F", 24, 24, 0xFF505058},
        {"HIRE_U", 24, 24, 0xFF30A060},    {"HIRE_D", 24, 24, 0xFF187040},
        {"HIRE_O", 24, 24, 0xFF48B878},    {"HIRE_F", 24, 24, 0xFF505450},
        {"FIRE_U", 24, 24, 0xFFB03030},    {"FIRE_D", 24, 24, 0xFF801818},
        {"FIRE_O", 24, 24, 0xFFC84848},    {"FIRE_F", 24, 24, 0xFF544C4C},
        {"RAISE_U", 24, 24, 0xFFA0A030},   {"RAISE_D", 24, 24, 0xFF707018},
        {"RAISE_O", 24, 24, 0xFFB8B848},   {"RAISE_F", 24, 24, 0xFF54544C},
        {"TRAN_U", 24, 24, 0xFF30A0A0},    {"TRAN_D", 24, 24, 0xFF187070},
        {"TRAN_O", 24, 24, 0xFF48B8B8},    {"TRAN_F", 24, 24, 0xFF4C5454},
        {"YAYU", 24, 16, 0xFF40B040},      {"YAYD", 24, 16, 0xFF287828},
        {"YAYO", 24, 16, 0xFF58C858},      {"NAYU", 24, 16, 0xFFB04040},
        {"NAYD", 24, 16, 0xFF782828},      {"NAYO", 24, 16, 0xFFC85858},
        {"UP_U", 16, 16, 0xFF8090B0},      {"UP_D", 16, 16, 0xFF586888},
        {"UP_O", 16, 16, 0xFF98A8C8},      {"DOWN_U", 16, 16, 0xFF8094B0},
        {"DOWN_D", 16, 16, 0xFF586C88},    {"DOWN_O", 16, 16, 0xFF98ACC8},
        {"buttonU", 64, 20, 0xFF506890},   {"buttonD", 64, 20, 0xFF384C6C},
        {"buttonO", 64, 20, 0xFF6880A8},   {"CLOSEU", 16, 16, 0xFFA04848},
        {"CLOSED", 16, 16, 0xFF703030},    {"CLOSEO", 16, 16, 0xFFB86060},
        {"allSkU", 24, 16, 0xFF608060},    {"allSkD", 24, 16, 0xFF405840},
        {"allSkO", 24, 16, 0xFF789878},    {"allSkDi", 24, 16, 0xFF4C4C4C},
        {"fmSkU", 24, 16, 0xFF806060},     {"fmSkD", 24, 16, 0xFF584040},
        {"fmSkO", 24, 16, 0xFF987878},     {"fmSkDi", 24, 16, 0xFF4C4C50},
        {"RadioBG", 12, 12, 0xFF707880},   {"RadioOn", 12, 12, 0xFFE0E040},
        {"RadioH", 12, 12, 0xFF9098A0},    {"JSBAR_EM", 104, 10, 0xFF303030},
        {"BAR_FULL", 102, 8, 0xFF40A0E0},  {"CSKPANEL", 120, 80, 0xFF283C58},
        {"CSKBARFU", 20, 6, 0xFFE0A040},   {"RAISE_T", 64, 16, 0xFF384860},
        {"LIBOX_BL", 128, 16, 0xFF2C3C54}, {"rskdark", 128, 16, 0xFF2A4262},
        {"rsklight", 128, 16, 0xFF385276}, {"libox_d", 128, 16, 0xFF4E6E9E},
        {"libox_o", 128, 16, 0xFF42628A},  {"listd_d", 8, 8, 0xFFD0D0D0},
        {"listd_o", 8, 8, 0xFFF0F0F0},     {"listu_d", 8, 8, 0xFFC0C0C0},
        {"listu_o", 8, 8, 0xFFE0E0E0},     {"bevBar", 128, 16, 0xFF603080},
        {"appBar", 128, 16, 0xFF308060},   {"soupBar", 128, 16, 0xFF806030},
        {"mainBar", 128, 16, 0xFF803040},  {"desBar", 128, 16, 0xFF305080},
        {"sbvtop", 10, 5, 0xFF606870},     {"sbvcen", 10, 4, 0xFF505860},
        {"sbvbot", 10, 5, 0xFF606874},     {"sbvtop_u", 12, 9, 0xFFA0A8B0},
        {"sbvcen_u", 12, 4, 0xFF9098A0},   {"sbvbot_u", 12, 9, 0xFFA0A8B4},
        {"sbvtop_o", 12, 9, 0xFFB8C0C8},   {"sbvcen_o", 12, 4, 0xFFA8B0B8},
        {"sbvbot_o", 12, 9, 0xFFB8C0CC},   {"sbvtop_d", 12, 9, 0xFF808890},
        {"sbvcen_d", 12, 4, 0xFF707880},   {"sbvbot_d", 12, 9, 0xFF808894},
        {"trashU", 16, 14, 0xFF907060},    {"trashD", 16, 14, 0xFF684C40},
        {"trashO", 16, 14, 0xFFA88878},    {"inslotDa", 128, 32, 0xFF2E4868},
        {"inslotLi", 128, 32, 0xFF3C587C}, {"insbar", 40, 8, 0xFF50D070},
        {"stGuaBg", 72, 16, 0xFF202C3C},   {"stGuage", 72, 15, 0xFFE06030},
        {"stPreBg", 48, 40, 0xFF4C6480},   {"queueBot", 150, 24, 0xFF34485E},
        {"queueDa", 136, 20, 0xFF2A3E5A},  {"queueLi", 136, 20, 0xFF38506E},
        {"star_fu", 11, 11, 0xFFF0D040},   {"star_ha", 11, 11, 0xFFB09830},
        {"time", 11, 11, 0xFFD0D0F0},      {"stSkill", 24, 20, 0xFF8060A0},
        {"stIngred", 24, 20, 0xFF60A080},  {"stRate", 24, 20, 0xFFA08060},
        {"stClock", 24, 20, 0xFF6080A0},   {"bre", 16, 16, 0xFFE0C080},
        {"app", 16, 16, 0xFF80E0A0},       {"soup", 16, 16, 0xFFE0A060},
        {"main", 16, 16, 0xFFE06080},      {"des", 16, 16, 0xFF80A0E0},
        {"am", 6, 16, 0xFF3050C0},         {"fr", 6, 16, 0xFF2040E0},
        {"it", 6, 16, 0xFF20A040},
    };
    static const std::vector<Picture> hire = {
        {"hlPanel", 420, 292, 0xFF1C2A40}, {"hlBarDa", 384, 20, 0xFF2A4060}, {"hlBarLi", 384, 20, 0xFF365070},
        {"hlBarD", 384, 20, 0xFF4C6C98},   {"hlBarO", 384, 20, 0xFF405E86},  {"hlBarHe", 384, 20, 0xFF805C20},
        {"hlSkBg", 52, 10, 0xFF202020},    {"hlSkBar", 50, 10, 0xFF40C040},  {"hlExU", 8, 8, 0xFFD0D0D0},
        {"hlExD", 8, 8, 0xFFA0A0A0},       {"hlExO", 8, 8, 0xFFF0F0F0},      {"hlReU", 8, 8, 0xFFC8C8C8},
        {"hlReD", 8, 8, 0xFF989898},       {"hlReO", 8, 8, 0xFFE8E8E8},
    };
    // The candidates' faces, then the dialogue's chef picker's portraits (of
    // the chefs with a model of their own, by its name, and of those with a
    // special head), then the faces of the chefs' own models by model name,
    // held to the image names' eight characters (the adventure panel).
    static const std::vector<Picture> faces = {
        {"CHEFP1", 48, 60, 0xFFC09070},   {"CHEFP2", 48, 60, 0xFFB08060},   {"CHEFP3", 48, 60, 0xFFA07050},
        {"CHEFP4", 48, 60, 0xFFD0A080},   {"CHEFP5", 48, 60, 0xFF906040},   {"CHEFP6", 48, 60, 0xFFE0B090},
        {"CHEFP7", 48, 60, 0xFF805030},   {"ARMAND", 56, 72, 0xFFD8B088},   {"CHEF_003", 56, 72, 0xFFC8A078},
        {"SPECIAL", 56, 72, 0xFF7088B0},  {"BODY_CHE", 48, 60, 0xFF9C8CC0}, {"BODY_SUI", 48, 60, 0xFF70B070},
    };
    return set == 0 ? chef : set == 1 ? hire : faces;
}

const char* texture_of(int set) {
    return set == 0 ? "chef" : set == 1 ? "chefhlst" : "cface";
}

}  // namespace

std::vector<ImageRow> staff_screen_rows(int set) {
    return pack_sheet(pictures(set), texture_of(set), staff_sheet_width, staff_sheet_height_of(set));
}

uint32_t staff_screen_colour(int set, const std::string& name) {
    return sheet_colour(pictures(set), name);
}

std::vector<uint32_t> staff_screen_sheet(int set) {
    return paint_sheet(staff_screen_rows(set), staff_sheet_width, staff_sheet_height_of(set),
                       [set](const std::string& name) { return staff_screen_colour(set, name); });
}

}  // namespace writers
