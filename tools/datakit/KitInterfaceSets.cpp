// Every image set of the interface data set that the game loads at start-up:
// an empty stand-in for each until its screen's writer adds the real one;
// and the textures of the development test scene.
#include <string>

#include "Kit.h"
#include "writers/DataWriters.h"
#include "writers/ImageSetWriter.h"
#include "writers/ImageWriters.h"

namespace {

std::vector<uint8_t> make_empty_image_table() {
    return writers::make_image_table({});
}

const char* const interface_sets[] = {
    "PROGRESS", "LFLARE",   "RECIPGEN", "RECIPREV", "INGRPREV", "POPUPWIN", "FOODMENU", "FDMUBK0",
    "FDMUBK1",  "FDMUBK2",  "FDMUBK3",  "FDMUBK4",  "FDMUBK5",  "FDMUBK6",  "FDMUBK7",  "FDMUBK8",
    "FDMUBK9",  "GAMEOPTI", "BEVERIN",  "CHEFASS",  "SUPPLIST", "MAINTITL", "MAINMENU", "TOPBAR",
    "BOTBAR",   "CHEF",     "CHEFHLST", "CUSTOM",   "RESTPANE", "MINIMAP",  "ADVENT",   "CFACE",
    "CFACES",   "CHEFPORT", "ENDMONTH", "OPMENU",   "REPORT",   "REPOMANA", "REPOLIST", "REPOREPO",
    "REPOGOAL", "INTERIN",  "WINLOSIN", "BEVEPREV", "CLOSEIN",  "TIPSIN",   "BINGREIN", "BUILBDIN",
    "BUILFCIN", "BUILIPIN", "BUILRRIN", "UGEXTIN",  "MESSAGIN", "TUTORIN",  "IDETAIIN", "DLGSYS",
    "PLACEV",   "CCSTEP1",  "CCCOOKS",  "CCSCORE",  "CCWINLOS", "CCWLCHEF", "CCMGAME1", "CCMGAME2",
    "CCMGAME3", "CCMGAME4", "CCMGAME5", "SANDBOXP", "OFFERFD",  "CUST4DLG", "CUST4SEL", "CREDITS0",
    "CREDITS1", "CREDITS2", "CREDITS3", "DEMO",
};
static_assert(sizeof interface_sets / sizeof interface_sets[0] == 76);

struct Defaults {
    Defaults() {
        for (const char* name : interface_sets)
            kit::DefaultSetTable("INTERFAC", name, make_empty_image_table);
    }
} defaults;

std::vector<uint32_t> solid(uint32_t argb, int w, int h) {
    return std::vector<uint32_t>(size_t(w) * size_t(h), argb);
}

// A 16 x 16 black and white checker.
std::vector<uint32_t> checker() {
    std::vector<uint32_t> px(16 * 16);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            px[size_t(y) * 16 + size_t(x)] = ((x / 4 + y / 4) % 2) ? 0xFFFFFFFF : 0xFF000000;
    return px;
}

// Half transparent white, fading from left to right.
std::vector<uint32_t> fade() {
    std::vector<uint32_t> px(16 * 16);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) px[size_t(y) * 16 + size_t(x)] = uint32_t(x * 16) << 24 | 0xFFFFFFu;
    return px;
}

// The sky faces each in one colour of its own, so that a screen dump tells
// which face it shows.
void write_data(const std::string& out) {
    const uint32_t sky[6] = {0xFFC04040, 0xFF40C040, 0xFF4040C0, 0xFFC0C040, 0xFFC040C0, 0xFF40C0C0};
    for (int face = 0; face < 6; ++face)
        writers::save(out + "/TEXTUREL/SKY1" + std::to_string(face + 1) + ".TGA",
                      plat::make_tga(16, 16, solid(sky[face], 16, 16), false));
    writers::save(out + "/TEXTUREL/TEST.TGA", plat::make_tga(16, 16, checker(), false));
    writers::save(out + "/TEXTUREL/TRANS1.TGA", plat::make_tga(16, 16, fade(), true));
}

kit::Registration reg("test scene", 210, write_data, nullptr);

}  // namespace
