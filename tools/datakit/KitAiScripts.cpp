// The scripts of the kit map's computer-run restaurants (SCRIPT\FIRM\) and
// the seeds of the AI script fuzz target.
#include "Kit.h"

#include "writers/AiScripts.h"

#include <string>

namespace {

void write_data(const std::string& out) {
    kit::make_dirs(out + "/SCRIPT/FIRM");
    for (const writers::AiScript& s : writers::kit_ai_scripts())
        kit::write_bytes(out + "/SCRIPT/FIRM/" + s.name + ".TXT", s.text);
}

void write_seeds(const std::string& dir) {
    kit::make_dirs(dir);
    for (const writers::AiScript& s : writers::kit_ai_scripts()) kit::write_bytes(dir + "/" + s.name, s.text);
    kit::write_bytes(dir + "/long-line", "[FIRMRAT]" + std::string(300, '9') + "[CA]7\r\n[OPENT]" +
                                             std::string(270, ' ') + "8\n");
    kit::write_bytes(dir + "/unclosed", std::string("[FIRMRAT\r\n[]\r\n[[SEATCO]]4\r\n[CLOSET]\0\r\n~", 36));
}

kit::Registration reg("AiScriptFuzz", 560, write_data, write_seeds);

}  // namespace
