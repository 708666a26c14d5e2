// The staff and company scripts (SCRIPT\RPG\STAFF\): a game script that
// sets the player's company up with money, its name, a recipe and a
// supplier, hires the predefined chefs by name into the kit restaurant "La
// Cosa Nostra", hands the head chef carried tomatoes and uses some, and
// sends a special customer there; the customer's own script, with its
// extracted texts, counts the chefs, asks the player whether the chef is in
// and praises the chef once she has eaten.
#include <string>

#include "Kit.h"

namespace {

const char* const hire_script =
    "\"HireChefs\" {\r\n"
    "INT armand INT mario INT recipe INT tomatoes\r\n"
    "INIT {\r\n"
    "  FUNC(\"set_cash\", 50000.0)\r\n"
    "  FUNC(\"set_company_name\", \"GROUP1\")\r\n"
    "  recipe = FUNC(\"add_recipe\", \"F2_1\", \"TOMATO\", 4, \"HERBS\", 3)\r\n"
    "  FUNC(\"add_supplier\", 1)\r\n"
    "  armand = FUNC(\"add_staff\", \"La Cosa Nostra\", \"Armand\", \"LeBoeuf\", 1)\r\n"
    "  mario = FUNC(\"add_staff\", \"La Cosa Nostra\", \"Mario\", \"Corleone\", 0)\r\n"
    "  FUNC(\"set_chef_recipe_course_skill\", \"Mario\", \"Corleone\", \"I4_1\", 90)\r\n"
    "  tomatoes = FUNC(\"add_inventory\", armand, 1, \"TOMATO\", 6, 80, 0.5)\r\n"
    "  FUNC(\"use_inventory\", armand, 1, \"TOMATO\", 2)\r\n"
    "  FUNC(\"add_special_customer\", \"Paris\", \"TOURIST\", \"TOURIST_UPPER\", 52, 2, \"Madame "
    "Gourmet\",\r\n"
    "       \"STAFF\\Gourmet.txt\", \"La Cosa Nostra\", \"WOMAN\", \"HEAD_F\", \"BODY_WOMAN\", "
    "\"SHIRT01\")\r\n"
    "}\r\n"
    "}\r\n";

// Madame Gourmet stops where she is under her script's control, greets,
// asks her question in the dialogue box and waits for the player's answer,
// answers it in turn (after "Not yet" on the customer dialogue screen,
// where the chef answers, whom the chef button lets the player choose, and
// she asks for a table); the camera flies close to her and back over the
// restaurant, and she goes on as a customer, who praises the chef once
// when she has eaten (the praise goes on a click or after eight seconds,
// since the box takes the city view's input while it shows).
const char* const gourmet_script =
    "\"Gourmet\" {\r\n"
    "INT chefs INT best INT answer INT table INT praised INT start\r\n"
    "INIT {\r\n"
    "  praised = 0\r\n"
    "  chefs = FUNC(\"get_firm_chef_count\", 0)\r\n"
    "  ACTION(\"pause\", 0)\r\n"
    "  WAIT { DIALOG(\"add_dialog\", 0, \"Good evening.\", 12) }\r\n"
    "  WAIT { DIALOG(\"add_choice_dialog\", 0, \"Is the chef in tonight?\", \"Yes\", 1, \"Not yet\", 1) }\r\n"
    "  answer = DIALOG(\"get_choice\", 1)\r\n"
    "  DIALOG(\"del_all_dialog\")\r\n"
    "  IF( answer == 1 ) { WAIT { DIALOG(\"add_dialog\", 0, \"Then I shall stay for dinner.\", 12) } }\r\n"
    "  IF( answer == 2 ) {\r\n"
    "    FUNC(\"open_customer_dialog_panel\")\r\n"
    "    FUNC(\"enable_customer_dialog_panel_chef_select\")\r\n"
    "    WAIT { DIALOG(\"add_customer_dialog\", 0, \"I shall come back later.\", 12) }\r\n"
    "    WAIT { DIALOG(\"add_chef_dialog\", 0, \"We shall be ready for you.\", -100) }\r\n"
    "    WAIT { DIALOG(\"add_customer_choice_dialog\", 0, \"Will you keep me a table?\", \"Gladly\", 1, "
    "\"We are full\", 1) }\r\n"
    "    table = DIALOG(\"get_customer_choice\")\r\n"
    "    FUNC(\"disable_customer_dialog_panel_chef_select\")\r\n"
    "    FUNC(\"close_customer_dialog_panel\")\r\n"
    "  }\r\n"
    "  DIALOG(\"del_all_dialog\")\r\n"
    "  WAIT { CAMERA(\"cam_fly_to_unit\", 0) }\r\n"
    "  WAIT { CAMERA(\"cam_fly_to_firm\", \"\") }\r\n"
    "  ACTION(\"resume\", 0)\r\n"
    "}\r\n"
    "ID 1 {\r\n"
    "  IF( praised ) { EXIT }\r\n"
    "  IF( FUNC(\"has_eaten_food\", 0) == 1 ) {\r\n"
    "    best = FUNC(\"get_recipe_with_highest_rating\", 0)\r\n"
    "    praised = 1\r\n"
    "    start = FUNC(\"get_time\")\r\n"
    "    WAIT { DIALOG(\"add_dialog\", 0, \"My compliments to the chef.\", 12, start, 8000) }\r\n"
    "    DIALOG(\"del_all_dialog\")\r\n"
    "    EXIT\r\n"
    "  }\r\n"
    "}\r\n"
    "}\r\n";

const char* const gourmet_texts =
    "001\r\nGood evening.\r\nGood evening.\r\n~\r\n"
    "002\r\nIs the chef in tonight?\r\nIs the chef in tonight?\r\n~\r\n"
    "003\r\nYes\r\nYes\r\n~\r\n"
    "004\r\nNot yet\r\nNot yet\r\n~\r\n"
    "005\r\nThen I shall stay for dinner.\r\nThen I shall stay for dinner.\r\n~\r\n"
    "006\r\nI shall come back later.\r\nI shall come back later.\r\n~\r\n"
    "007\r\nMy compliments to the chef.\r\nMy compliments to the chef.\r\n~\r\n"
    "008\r\nWe shall be ready for you.\r\nWe shall be ready for you.\r\n~\r\n"
    "009\r\nWill you keep me a table?\r\nWill you keep me a table?\r\n~\r\n"
    "010\r\nGladly\r\nGladly\r\n~\r\n"
    "011\r\nWe are full\r\nWe are full\r\n~\r\n";

void write_data(const std::string& out) {
    kit::make_dirs(out + "/SCRIPT/RPG/STAFF");
    kit::make_dirs(out + "/SCRIPT/EXTRACTED");
    kit::write_bytes(out + "/SCRIPT/RPG/STAFF/HireChefs.txt", hire_script);
    kit::write_bytes(out + "/SCRIPT/RPG/STAFF/Gourmet.txt", gourmet_script);
    kit::write_bytes(out + "/SCRIPT/EXTRACTED/Gourmet_extracted.res", gourmet_texts);
}

kit::Registration staff_scripts("staff_scripts", 533, write_data, nullptr);

}  // namespace
