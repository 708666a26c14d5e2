// The game program's own files: the first scenario's game script with its
// texts, three event scripts for the developer tool modes (one with dialogue
// texts, one without, one that does not compile), the texts extracted from
// them and the folder of the saved games.
#include <cstdio>
#include <string>

#include "Kit.h"

namespace {

// The welcome script holds every kind of dialogue text, one text twice and
// an include; extracted_script.res is what the SCRIPT tool makes of them.
// The special customers' scripts (KitStreets.cpp) say its first text only.
const char* const welcome_script =
    "\"Welcome\" {\r\n"
    "INIT {\r\n"
    "  SPEAKER: \"chef\"\r\n"
    "  DIALOG(\"add_dialog\", 1, \"Good evening.\")\r\n"
    "  DIALOG(\"add_choice_dialog\", 2, \"Shall we start?\", \"Yes\", 1, \"Not yet\", 2)\r\n"
    "  SCRIPT(\"Greeting.inc\")\r\n"
    "  DIALOG(\"localize_dialog\", \"Table for two\")\r\n"
    "}\r\n"
    "ID 1 {\r\n"
    "  INT answer\r\n"
    "  WAIT { answer = DIALOG(\"get_choice\") }\r\n"
    "  IF( answer == 1 ) {\r\n"
    "    FUNC(\"set_cinematics_dialog\", \"The evening begins.\")\r\n"
    "    GOTO: 2\r\n"
    "  }\r\n"
    "  DIALOG(\"add_dialog\", 1, \"Good evening.\")  // asked again\r\n"
    "}\r\n"
    "ID 2 {\r\n"
    "  EXIT\r\n"
    "}\r\n"
    "}\r\n";
const char* const greeting_script =
    "\"Greeting\" {\r\n"
    "  DIALOG(\"add_customer_dialog\", 1, \"A fine evening.\")\r\n"
    "}\r\n";
const char* const quiet_script =
    "\"Quiet\" {\r\n"
    "INIT {\r\n"
    "  FUNC(\"set_player_unit\", 1)\r\n"
    "  INT hour\r\n"
    "  hour = ( 18 + 2 * 1 )\r\n"
    "}\r\n"
    "}\r\n";
const char* const broken_script =
    "\"Broken\" {\r\n"
    "INIT {\r\n"
    "  DIALOG(\"add_dialog\", 1, \"Never closed\"\r\n"
    "}\r\n"
    "}\r\n";

// The first scenario's game script: it gives the player's company money,
// recipes (among them the contest's two rounds: an Italian main dish, the
// mixed casserole its lesson asks for, and the French soup) and suppliers,
// hires the player's team into Chez Armand (the main chef Armand, drawn as
// a character of his own, a captain, a waiter, a kitchen porter and a
// second chef Giulia, also her own character; both chefs carry the rounds'
// tomatoes, herbs and beef),
// greets the player once in the city view, adds a goal of the second list
// and sets its threshold, gives the intro hall a visit script and the
// contest hall its contest, opens both to the player's travels, runs the
// game faster for a while, then restores the speed and visits the intro
// hall, whose visit script (PLACE\Visit.txt) returns to the city. Then it
// sends Madame Gourmet to Chez Armand, whose own script (STAFF\Gourmet.txt)
// asks the player a question. A script that ends starts over (its INIT
// done), so `shown` and `sent` keep each to once.
const char* const scene_script =
    "\"Scene1\" {\r\n"
    "INT shown INT start INT sent INT chef\r\n"
    "INIT {\r\n"
    "  shown = 0\r\n"
    "  sent = 0\r\n"
    "  FUNC(\"add_end_condition\", \"Customers\", 1, 1000.0, 0, 0, \"\")\r\n"
    "  FUNC(\"set_end_condition_para\", \"Customers\", 1200.0)\r\n"
    "  FUNC(\"set_place_script\", \"Intro\", \"PLACE\\Visit.txt\", \"\")\r\n"
    "  FUNC(\"set_place_script\", \"ContestHall\", \"PLACE\\ContestHall.txt\", \"PLACE\\CONTEST1\")\r\n"
    "  FUNC(\"set_place_access\", \"Intro\", 1)\r\n"
    "  FUNC(\"set_place_access\", \"ContestHall\", 1)\r\n"
    "  FUNC(\"set_place_access\", \"Market\", 1)\r\n"
    "  FUNC(\"add_cash\", 20000.0)\r\n"
    "  FUNC(\"add_recipe\", \"F2_1\", \"TOMATO\", 4, \"HERBS\", 3)\r\n"
    "  FUNC(\"add_recipe\", \"F3_1\", \"TOMATO\", 4, \"HERBS\", 3)\r\n"
    "  FUNC(\"add_recipe\", \"I4_1\", \"TOMATO\", 3, \"BEEF\", 4, \"HERBS\", 3)\r\n"
    "  FUNC(\"add_recipe\", \"MIXEDCAS\", \"TOMATO\", 3, \"BEEF\", 4)\r\n"
    "  FUNC(\"add_supplier\", 1)\r\n"
    "  FUNC(\"add_supplier\", 2)\r\n"
    "  FUNC(\"add_supplier\", 3)\r\n"
    "  chef = FUNC(\"add_staff\", \"Chez Armand\", \"Armand\", \"LeBoeuf\", 1)\r\n"
    "  FUNC(\"add_inventory\", chef, 1, \"TOMATO\", 6, 80, 0.5)\r\n"
    "  FUNC(\"add_inventory\", chef, 1, \"HERBS\", 4, 80, 0.5)\r\n"
    "  FUNC(\"add_inventory\", chef, 1, \"BEEF\", 4, 80, 2.0)\r\n"
    "  FUNC(\"add_staff\", \"Chez Armand\", \"Pierre\", \"Dupont\", 0)\r\n"
    "  FUNC(\"add_staff\", \"Chez Armand\", \"Amelie\", \"Rossi\", 0)\r\n"
    "  FUNC(\"add_staff\", \"Chez Armand\", \"Jack\", \"Smith\", 0)\r\n"
    "  chef = FUNC(\"add_staff\", \"Chez Armand\", \"Giulia\", \"Corleone\", 0)\r\n"
    "  FUNC(\"add_inventory\", chef, 1, \"TOMATO\", 6, 80, 0.5)\r\n"
    "  FUNC(\"add_inventory\", chef, 1, \"HERBS\", 4, 80, 0.5)\r\n"
    "  FUNC(\"add_inventory\", chef, 1, \"BEEF\", 4, 80, 2.0)\r\n"
    "}\r\n"
    "ID 1 {\r\n"
    "  IF( shown ) { GOTO: 3 }\r\n"
    "  DIALOG(\"add_dialog\", 1, \"Welcome to the city.\")\r\n"
    "  shown = 1\r\n"
    "  start = FUNC(\"get_time\")\r\n"
    "  FUNC(\"set_game_speed\", 2)\r\n"
    "  GOTO: 2\r\n"
    "}\r\n"
    "ID 2 {\r\n"
    "  WAIT { FUNC(\"wait_time\", start, 3000) }\r\n"
    "  DIALOG(\"del_all_dialog\")  // the box holds the city view's input while it shows\r\n"
    "  FUNC(\"restore_game_speed\")\r\n"
    "  FUNC(\"set_view_mode\", \"PLACE_VIEW\", \"Intro\")\r\n"
    "  EXIT\r\n"
    "}\r\n"
    "ID 3 {\r\n"
    "  IF( sent ) { EXIT }\r\n"
    "  FUNC(\"add_special_customer\", \"Paris\", \"TOURIST\", \"TOURIST_UPPER\", 35, 2, \"Madame "
    "Gourmet\",\r\n"
    "       \"STAFF\\Gourmet.txt\", \"Chez Armand\", \"WOMAN\", \"HEAD_F\", \"BODY_WOMAN\", \"SHIRT01\")\r\n"
    "  sent = 1\r\n"
    "  EXIT\r\n"
    "}\r\n"
    "}\r\n";
// The intro hall's visit: its square with its ground and walls, a table
// with four chairs and a row of plants for three seconds, then back to the
// city. The hall is furnished
// once; each visit takes its own start time, since INIT runs only once in
// the life of the script.
const char* const visit_script =
    "\"Visit\" {\r\n"
    "INT start\r\n"
    "INIT {\r\n"
    "  FUNC(\"load_floor_map\", \"PLACE\\INTRO.FLM\")\r\n"
    "  FUNC(\"add_decor\", \"\", \"INTROROOM\", XYZ(0, 0, 0), 0.0)  // ground and walls\r\n"
    "  FUNC(\"add_light\", \"AMBIENT\", XYZ(0, 0, 0), 0.0, 0.0, 10000.0, 1.0, XYZ(230, 220, 200))\r\n"
    "  FUNC(\"add_item\", \"TABLE01\", \"N\", 24, 24)\r\n"
    "  FUNC(\"add_set\", \"TABLE4B\", \"N\", 30, 22)\r\n"
    "  FUNC(\"add_item\", \"PLANT01\", \"N\", 20, 20)\r\n"
    "  FUNC(\"add_item\", \"PLANT01\", \"N\", 20, 24)\r\n"
    "  FUNC(\"add_item\", \"PLANT01\", \"N\", 20, 28)\r\n"
    "}\r\n"
    "ID 1 {\r\n"
    "  start = FUNC(\"get_time\")\r\n"
    "  GOTO: 2\r\n"
    "}\r\n"
    "ID 2 {\r\n"
    "  WAIT { FUNC(\"wait_time\", start, 3000) }\r\n"
    "  FUNC(\"set_view_mode\", \"CITY_VIEW\")\r\n"
    "  EXIT\r\n"
    "}\r\n"
    "}\r\n";
const char* const scene_texts = "001\r\nWelcome to the city.\r\nWelcome to the city.\r\n~\r\n";

std::string extracted_texts() {
    std::string extracted;
    int number = 1;
    // In the extraction's order: the script folder's files by name, last first.
    for (const char* text : {"Good evening.", "Shall we start?", "Yes", "Not yet", "A fine evening.",
                             "Table for two", "The evening begins.", "Welcome to the city.",
                             "Paris, in the spring.", "A young chef   arrives in town."}) {
        char head[8];
        std::snprintf(head, sizeof head, "%03d", number++);
        extracted += std::string(head) + "\r\n" + text + "\r\n" + text + "\r\n~\r\n";
    }
    return extracted;
}

void write_data(const std::string& out) {
    kit::make_dirs(out + "/SCRIPT/RPG");
    kit::make_dirs(out + "/SCRIPT/EXTRACTED");
    kit::make_dirs(out + "/SAVE");
    kit::write_bytes(out + "/SCRIPT/RPG/Welcome.txt", welcome_script);
    kit::write_bytes(out + "/SCRIPT/RPG/Greeting.inc", greeting_script);
    kit::write_bytes(out + "/SCRIPT/RPG/Quiet.txt", quiet_script);
    kit::write_bytes(out + "/SCRIPT/RPG/Broken.txt", broken_script);
    kit::write_bytes(out + "/SCRIPT/EXTRACTED/extracted_script.res", extracted_texts());
    kit::write_bytes(out + "/SCRIPT/RPG/SCENE1.TXT", scene_script);
    kit::write_bytes(out + "/SCRIPT/EXTRACTED/SCENE1_extracted.res", scene_texts);
    kit::make_dirs(out + "/SCRIPT/RPG/PLACE");
    kit::write_bytes(out + "/SCRIPT/RPG/PLACE/Visit.txt", visit_script);
}

void write_seeds(const std::string& out) {
    kit::write_bytes(out + "/extracted", "001\r\nHello\r\nBonjour\r\n~\r\n002\nBye\n\nAu revoir~003\r\nEnd");
    kit::write_bytes(out + "/script",
                     "\"S\" {\nINIT {\n DIALOG(\"add_choice_dialog\", 2, \"Q\", \"a\", 1, \"b\", 2)\n"
                     " DIALOG(\"localize_dialog\", \"L\")\n FUNC(\"set_cinematics_dialog\", \"C\")\n}\n}\n");
    kit::write_bytes(out + "/broken", "DIALOG(\"add_dialog\", 1, \"open\n)}");
    kit::write_bytes(
        out + "/script_real",
        "\"R\" {\nINT x\nID 1 { x = ( x + 1 * 2 ^ 2 ) WAIT { DIALOG(\"slow_1\") x = FUNC(\"value\", 3) }\n"
        "IF( x > 2 && \"a\" < \"b\" ) { GOTO: 2 } }\nID 2 { VECTOR v v = XYZ(1, 2.5, -3) "
        "DIALOG(\"add_chef_choice_dialog\", 1, \"Q\", ( \"A\" + \"B\" ), 1) EXIT }\n}\n");
    kit::write_bytes(out + "/empty", "");
}

// Seeds of the tool modes' fuzz target: the extracted texts and the scripts
// a.txt, b.txt and Greeting.inc, each after a line "@@".
std::string tool_input(const std::string& extracted, const std::string& a, const std::string& b,
                       const std::string& include) {
    return extracted + "\n@@\n" + a + "\n@@\n" + b + "\n@@\n" + include;
}

void write_tool_seeds(const std::string& out) {
    kit::make_dirs(out);
    const std::string extracted = extracted_texts();
    kit::write_bytes(out + "/kit", tool_input(extracted, welcome_script, quiet_script, greeting_script));
    kit::write_bytes(out + "/broken", tool_input(extracted.substr(0, extracted.size() / 2), broken_script,
                                                 "\"Self\" {\r\nSCRIPT(\"b.txt\")\r\n}\r\n", ""));
    kit::write_bytes(out + "/zeroed", tool_input(std::string(40, '\0'), welcome_script, std::string(30, '\0'),
                                                 std::string(greeting_script) + '\0' + "rest"));
}

kit::Registration reg("DialogTextFuzz", 900, write_data, write_seeds);
kit::Registration tool_seeds("ToolModesFuzz", 900, nullptr, write_tool_seeds);

}  // namespace
