// The game program's own files: three event scripts for the developer tool
// modes (one with dialogue texts, one without, one that does not compile),
// and, until the shell's writer provides them, the parameter archive and the
// display settings the main loop needs.
#include <sys/stat.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "Kit.h"

namespace {

bool exists(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0;
}

void put32(std::string& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out += char(v >> (8 * i));
}

std::string make_resx(const std::vector<std::pair<std::string, std::string>>& entries) {
    std::string out;
    out += char(entries.size() & 0xFF);
    out += char(entries.size() >> 8);
    uint32_t offset = uint32_t(2 + 13 * (entries.size() + 1));
    for (size_t i = 0; i <= entries.size(); ++i) {
        std::string name = i < entries.size() ? entries[i].first : "";
        name.resize(9, '\0');
        out += name;
        put32(out, offset);
        if (i < entries.size()) offset += uint32_t(entries[i].second.size());
    }
    for (const auto& e : entries) out += e.second;
    return out;
}

void write_fallbacks(const std::string& out) {
    if (!exists(out + "/RESOURCE/GAMEPLAY.RES"))
        kit::write_bytes(out + "/RESOURCE/GAMEPLAY.RES",
                         make_resx({{"SYS", "{SYS}\r\n[FRIDURA]20\r\n[SKIPFRDU]250\r\n"},
                                    {"DRAWDIST",
                                     "{DRAWDIST}\r\n[minFrame]20\r\n[maxFrame]35\r\n[decRatio]4\r\n"
                                     "[incRatio]2\r\n[maxDec]40\r\n[maxInc]20\r\n[incDelay]2000\r\n"
                                     "[decDelay]500\r\n"},
                                    {"SOUND",
                                     "{SOUND}\r\n[ambiMinZ]100\r\n[ambiMaxZ]500\r\n[hornRand]200\r\n"
                                     "[hornMinC]1\r\n[hornMaxC]3\r\n[unitTmRg]5000\r\n[cbm~Dela]180000\r\n"
                                     "[musVol00]0\r\n[musVol05]78\r\n[musVol10]100\r\n"}}));
    if (!exists(out + "/OPTION.DAT")) {
        std::string option;
        for (uint32_t v : {800u, 600u, 32u, 60u}) put32(option, v);
        option += "\x01\x02";
        kit::write_bytes(out + "/OPTION.DAT", option);
    }
}

void write_data(const std::string& out) {
    kit::make_dirs(out + "/SCRIPT/RPG");
    kit::make_dirs(out + "/SAVE");
    kit::write_bytes(out + "/SCRIPT/RPG/Welcome.txt",
                     "\"Welcome\"\r\n"
                     "INIT {\r\n"
                     "  DIALOG(\"add_dialog\", 1, \"Good evening, and welcome.\")\r\n"
                     "  DIALOG(\"add_choice_dialog\", 2, \"Shall we start?\", \"Yes\", 1, \"Not yet\", 2)\r\n"
                     "  DIALOG(\"add_dialog\", 1, \"Good evening, and welcome.\")\r\n"
                     "}\r\n");
    kit::write_bytes(out + "/SCRIPT/RPG/Quiet.txt",
                     "\"Quiet\"\r\n"
                     "INIT {\r\n"
                     "  FUNC(\"set_player_unit\", 1)\r\n"
                     "}\r\n");
    kit::write_bytes(out + "/SCRIPT/RPG/Broken.txt",
                     "\"Broken\"\r\n"
                     "INIT {\r\n"
                     "  DIALOG(\"add_dialog\", 1, \"Never closed\"\r\n");
    write_fallbacks(out);
}

kit::Registration reg("game", 900, write_data, nullptr);

}  // namespace
