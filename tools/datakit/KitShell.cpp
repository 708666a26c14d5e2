// The shell's files: OPTION.DAT (800 x 600 x 32 at 60 Hz, a mode the display
// list offers, so no chooser opens) and RESOURCE\GAMEPLAY.RES with every game
// parameter read so far.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "Kit.h"
#include "writers/DataWriters.h"

namespace {

using Entries = std::vector<std::pair<std::string, std::string>>;

// One text entry of the parameter archive per area of the game.
const Entries parameter_texts = {
    {"SYS",
     "/ main loop\r\n"
     "{SYS}\r\n"
     "[FRIDURA]20\r\n"
     "[SKIPFRDU]250\r\n"},
    {"DRAWDIST",
     "/ draw distance adapted to the frame rate\r\n"
     "{DRAWDIST}\r\n"
     "[minFrame]20\r\n"
     "[maxFrame]35\r\n"
     "[decRatio]4\r\n"
     "[incRatio]2\r\n"
     "[maxDec]40\r\n"
     "[maxInc]20\r\n"
     "[incDelay]2000\r\n"
     "[decDelay]500\r\n"},
    {"SOUND",
     "/ sound manager and music volume steps\r\n"
     "{SOUND}\r\n"
     "[ambiMinZ]100\r\n"
     "[ambiMaxZ]500\r\n"
     "[hornRand]200\r\n"
     "[hornMinC]1\r\n"
     "[hornMaxC]3\r\n"
     "[unitTmRg]5000\r\n"
     "[cbm~Dela]180000\r\n"
     "[musVol00]0\r\n"
     "[musVol01]40\r\n"
     "[musVol02]55\r\n"
     "[musVol03]65\r\n"
     "[musVol04]72\r\n"
     "[musVol05]78\r\n"
     "[musVol06]84\r\n"
     "[musVol07]89\r\n"
     "[musVol08]93\r\n"
     "[musVol09]97\r\n"
     "[musVol10]100\r\n"},
    {"PROGAME",
     "/ game clock: game minutes per real second, opening margins, start time, meals\r\n"
     "{PROGAME}\r\n"
     "[PROSPEED]2\r\n"
     "[OPENMAR]30\r\n"
     "[CLOSEMAR]30\r\n"
     "{INITGAME}\r\n"
     "[INITTIME]8\r\n"
     "{EATTIME}\r\n"
     "[BFBEGIN]7\r\n"
     "[BFEND]10\r\n"
     "[PBFBEGIN]8\r\n"
     "[PBFEND]9\r\n"
     "[LUBEGIN]11.5\r\n"
     "[LUEND]14.5\r\n"
     "[PLUBEGIN]12\r\n"
     "[PLUEND]13.5\r\n"
     "[ATBEGIN]15\r\n"
     "[ATEND]17.5\r\n"
     "[PATBEGIN]16\r\n"
     "[PATEND]17\r\n"
     "[DIBEGIN]18\r\n"
     "[DIEND]23\r\n"
     "[PDIBEGIN]19.5\r\n"
     "[PDIEND]21.5\r\n"},
    {"RESTATT",
     "/ restaurants: earliest opening and latest closing hour\r\n"
     "{RESTATT}\r\n"
     "[EOPEN]6\r\n"
     "[LCLOSE]26\r\n"},
    {"TIPS",
     "/ tips: real milliseconds between two offers\r\n"
     "{TIPS}\r\n"
     "[TIPRANGE]120000\r\n"},
};

void put32(std::string& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out += char(v >> (8 * i));
}

writers::Bytes resx_of(const Entries& texts) {
    std::vector<writers::ArchiveEntry> entries;
    for (const auto& [name, text] : texts)
        entries.push_back({name, writers::Bytes(text.begin(), text.end())});
    return writers::make_resx(entries);
}

void write_data(const std::string& out) {
    std::string option;
    for (uint32_t v : {800u, 600u, 32u, 60u}) put32(option, v);
    option += '\x01';
    option += '\x02';
    kit::write_bytes(out + "/OPTION.DAT", option);
    const writers::Bytes archive = resx_of(parameter_texts);
    kit::write_bytes(out + "/RESOURCE/GAMEPLAY.RES", archive.data(), archive.size());
}

void write_seeds(const std::string& out) {
    int n = 0;
    for (const auto& e : parameter_texts) kit::write_bytes(out + "/text" + std::to_string(n++), e.second);
    kit::write_bytes(
        out + "/rules",
        "{A}\n [blank]1\n\t[tab]2\n/[comment]3\n[empty]\n[k]1\n[k]2\n{A}B}\n[x]]y\n~\n[after]4\n");
    kit::write_bytes(out + "/stop", "{A}\n[k]1\n#\n[j]2\n");
    kit::write_bytes(out + "/long", "{" + std::string(300, 'C') + "}\n[" + std::string(270, 'K') + "]\n");
}

kit::Registration reg("GamePlayResFuzz", 100, write_data, write_seeds);

}  // namespace
