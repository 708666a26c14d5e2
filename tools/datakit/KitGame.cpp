// The game program's own files: three event scripts for the developer tool
// modes (one with dialogue texts, one without, one that does not compile)
// and the folder of the saved games.
#include <string>

#include "Kit.h"

namespace {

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
}

void write_seeds(const std::string& out) {
    kit::write_bytes(out + "/extracted", "001\r\nHello\r\nBonjour\r\n~\r\n002\nBye\n\nAu revoir~003\r\nEnd");
    kit::write_bytes(out + "/script",
                     "\"S\"\nINIT {\n DIALOG(\"add_choice_dialog\", 2, \"Q\", \"a\", 1, \"b\", 2)\n"
                     " DIALOG(\"localize_dialog\", \"L\")\n FUNC(\"set_cinematics_dialog\", \"C\")\n}\n");
    kit::write_bytes(out + "/broken", "DIALOG(\"add_dialog\", 1, \"open\n)}");
    kit::write_bytes(out + "/empty", "");
}

kit::Registration reg("DialogTextFuzz", 900, write_data, write_seeds);

}  // namespace
