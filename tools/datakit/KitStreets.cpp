// The seeds of the special customers' file reader: a file of one entry of
// every type, a damaged one and one of numbers and shares only.
#include <string>

#include "Kit.h"

namespace {

const char* const types[] = {"TELL_RECIPE", "TELL_INGRED", "SELL_INGRED",   "TELL_SUPPLIER",
                             "BUY_RECIPE",  "CHEF_JOIN",   "INCREASE_SKILL"};

std::string rand_cust_text() {
    std::string text = "/ The special customers of the kit: one script of each type.\r\n";
    for (const char* t : types) text += std::string(t) + " = 1\r\n";
    text += "Scenario = 0.5\r\nScenario = 1.0\r\n";
    text += "[TELL_RECIPE]\r\nScript = 1\r\nSignificanceValue = 3\r\n";
    text += "[TELL_INGRED]\r\nIngred = TOMATO\r\n";
    text += "[SELL_INGRED]\r\nIngredRecord = TOMATO, 60, 10, 1.5\r\nPrice = 15\r\n";
    text += "[TELL_SUPPLIER]\r\nSupplier = S01\r\n";
    text += "[BUY_RECIPE]\r\nPrice = 120\r\n";
    text += "[CHEF_JOIN]\r\nSalary = 1800\r\nSkill = 40\r\n";
    text += "[INCREASE_SKILL]\r\nIngredCount = 2\r\n";
    return text;
}

void write_seeds(const std::string& dir) {
    kit::make_dirs(dir);
    kit::write_bytes(dir + "/kit.txt", rand_cust_text());
    kit::write_bytes(dir + "/bad-line.txt", "[CHEF_JOIN]\r\nSkill = 4\r\n[NOPE]\r\n");
    kit::write_bytes(dir + "/head-only.txt", "Scenario = 0.25\nTELL_RECIPE = 4\n");
}

kit::Registration streets("RandCustFuzz", 580, nullptr, write_seeds);

}  // namespace
