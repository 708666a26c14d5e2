// The special customers: SCRIPT\RPG\RandCust.txt with one entry of every
// type and a dialogue script for each ("<TYPE>_1.TXT"), and the seeds of the
// file reader's fuzz target (that file, a damaged one and one of numbers and
// shares only).
#include <string>

#include "Kit.h"

namespace {

const char* const types[] = {"TELL_RECIPE", "TELL_INGRED", "SELL_INGRED",   "TELL_SUPPLIER",
                             "BUY_RECIPE",  "CHEF_JOIN",   "INCREASE_SKILL"};

std::string rand_cust_text() {
    std::string text = "/ The special customers of the kit: one script of each type.\r\n";
    for (const char* t : types) text += std::string(t) + " = 1\r\n";
    text += "Scenario = 0.5\r\nScenario = 1.0\r\n";
    text += "[TELL_RECIPE]\r\nScript = 1\r\nRecipeCode = F4_1\r\nSignificanceValue = 3\r\n";
    text += "[TELL_INGRED]\r\nIngred = TOMATO\r\n";
    text += "[SELL_INGRED]\r\nIngredRecord = TOMATO, 60, 10, 1.5\r\nPrice = 15\r\n";
    text += "[TELL_SUPPLIER]\r\nSupplier = FARM\r\n";
    text += "[BUY_RECIPE]\r\nRecipeCode = I4_1\r\nPrice = 120\r\n";
    text += "[CHEF_JOIN]\r\nChefName = Mario, Corleone\r\nSalary = 1800\r\nSkill = 40\r\n";
    text += "[INCREASE_SKILL]\r\nIngredCount = 2\r\nSkill = 10\r\n";
    return text;
}

// The customer greets; the kit's welcome script holds the same texts first.
// The recipe teller then asks in the dialogue box, talking as it speaks;
// the seller hands over the goods of its request; in a free game, whose
// company starts with no suppliers, the supplier teller gives the company
// the supplier of its request (a scenario's script gives its own).
std::string dialogue_script(const std::string& name) {
    std::string body = "  DIALOG(\"add_customer_dialog\", 1, \"Good evening.\")\r\n";
    if (name == "TELL_RECIPE_1")
        body =
            "  WAIT { DIALOG(\"add_dialog\", 0, \"Good evening.\", 12) }\r\n"
            "  INT answer\r\n"
            "  WAIT { DIALOG(\"add_choice_dialog\", 0, \"Shall we start?\", \"Yes\", 1, \"Not yet\", 1) }\r\n"
            "  answer = DIALOG(\"get_choice\", 1)\r\n"
            "  WAIT { CAMERA(\"cam_fly_to_unit\", 0) }\r\n";
    else if (name == "SELL_INGRED_1")
        body +=
            "  PARA(\"add_inventory_from_para\", 0)\r\n"
            "  PARA(\"mark_script_used\", 0)\r\n";
    else if (name == "TELL_SUPPLIER_1")
        body +=
            "  INT supplier INT scenario\r\n"
            "  supplier = PARA(\"get_supplier_id\", 0)\r\n"
            "  scenario = FUNC(\"get_scenario_id\")\r\n"
            "  IF( scenario == 0 ) { IF( supplier > 0 ) { FUNC(\"add_supplier\", supplier) } }\r\n"
            "  PARA(\"mark_script_used\", 0)\r\n";
    return "\"" + name + "\" {\r\nINIT {\r\n" + body + "}\r\n}\r\n";
}

void write_data(const std::string& out) {
    kit::make_dirs(out + "/SCRIPT/RPG");
    kit::write_bytes(out + "/SCRIPT/RPG/RandCust.txt", rand_cust_text());
    for (const char* t : types) {
        const std::string name = std::string(t) + "_1";
        kit::write_bytes(out + "/SCRIPT/RPG/" + name + ".TXT", dialogue_script(name));
    }
}

void write_seeds(const std::string& dir) {
    kit::make_dirs(dir);
    kit::write_bytes(dir + "/kit.txt", rand_cust_text());
    kit::write_bytes(dir + "/bad-line.txt", "[CHEF_JOIN]\r\nSkill = 4\r\n[NOPE]\r\n");
    kit::write_bytes(dir + "/head-only.txt", "Scenario = 0.25\nTELL_RECIPE = 4\n");
}

kit::Registration streets("RandCustFuzz", 580, write_data, write_seeds);

}  // namespace
