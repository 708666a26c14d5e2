// The goals of a game: the condition types ("ECOND", all 52) and the three
// scenarios of RESOURCE\SCENARIO.RES.
#include <string>
#include <vector>

#include "Kit.h"
#include "writers/DataWriters.h"
#include "writers/GameTables.h"

namespace {

using writers::Bytes;

struct CondType {
    std::string threshold, name, format, description;
};

// The award types name award families of "AWARD" ("Golden Ladle" 1 to 3);
// the statistic types name the goal series of the restaurant's and the
// company's histories.
const CondType cond_types[] = {
    /* 1 */ {"100", "Goal score", "Goal score: %1f points", "Total goal score of the report goals"},
    /* 2 */ {"70", "Customer score", "Customer score: %1f", "Average customer score 0 to 100 (goal series 1: statistic H7)"},
    /* 3 */
    {"3", "Lowest stars", "Lowest stars: %1f",
     "Stars of the restaurant; for the company the lowest of its restaurants"},
    /* 4 */
    {"3", "Average stars", "Average stars: %1f", "Average monthly rating of the company's restaurants in stars"},
    /* 5 */ {"3", "Food stars", "Food stars: %1f", "Food rating (statistic H2) in stars"},
    /* 6 */ {"3", "Service stars", "Service stars: %1f", "Service rating (statistic H3) in stars"},
    /* 7 */ {"50000", "Income", "Income: %1,2d", "Total income of the month"},
    /* 8 */ {"10000", "Profit", "Profit: %1,2d", "Sales and other income less the expenses of the month"},
    /* 9 */ {"3", "Restaurants", "Restaurants: %1d", "Number of the company's restaurants"},
    /* 10 */ {"10", "Staff", "Staff: %1d", "Number of staff"},
    /* 11 */ {"40", "Dining furniture", "Tables and seats: %1d", "Number of tables and seats on the restaurants' floors"},
    /* 12 */ {"20", "Profit ratio", "Profit ratio: %1d%%", "Profit ratio in percent (goal series 2: statistic H19)"},
    /* 13 */
    {"60", "Seat occupancy", "Seat occupancy: %1d%%", "Average seat occupancy in percent (goal series 3: statistic H16)"},
    /* 14 */
    {"60", "Dish share", "Dish share: %1d%%", "Dishes among the orders in percent (goal series 4: statistic H18)"},
    /* 15 */ {"0", "Reserved 15", "Reserved: %1d", "No value"},
    /* 16 */ {"1000", "Customers", "Customers: %1d", "Customers of the month (goal series 5: statistic H11)"},
    /* 17 */
    {"20", "Average spending", "Spending a customer: %1,2f", "Average spending per customer (goal series 6: statistic H14)"},
    /* 18 */
    {"150", "Customers per seat", "Customers a seat: %1d%%", "Customers per seat in percent (goal series 7: statistic H15)"},
    /* 19 */
    {"5", "Profit per customer", "Profit a customer: %1,2f", "Average profit per customer (goal series 8: statistic H20)"},
    /* 20 */ {"0", "No goal", "", "No value and no text"},
    /* 21 */ {"5", "Customer opinions", "Complaints (at most): %1d", "Customer opinions: fewer is better"},
    /* 22 */ {"100", "Scenario customers", "Customers so far: %1d", "Customers counted since the scenario began"},
    /* 23 */
    {"1", "Rival chef rank", "Rival chef's rank: %1d", "Rank of the rival chef Armand LeBoeuf among the chefs: lower is better"},
    /* 24 */ {"3", "Golden Ladle", "Golden Ladle", "An award of the Golden Ladle, rank up to the threshold"},
};

std::vector<CondType> all_types() {
    std::vector<CondType> types(std::begin(cond_types), std::end(cond_types));
    for (int t = 25; t <= 52; ++t) {
        const bool award = (t >= 25 && t <= 35) || (t >= 39 && t <= 43) || t == 52;
        if (award)
            types.push_back({"1", "Award family " + std::to_string(t), "Award family " + std::to_string(t),
                             "An award of the family, rank up to the threshold"});
        else
            types.push_back({"0", "Reserved " + std::to_string(t), "Reserved: %1d", "No value"});
    }
    return types;
}

Bytes make_end_cond_table() {
    writers::DbfWriter w = writers::end_cond_table();
    for (const CondType& t : all_types())
        w.row(writers::end_cond_row(t.threshold, "0", t.description, t.name, t.format));
    return w.bytes();
}

// Every line ends with a carriage return and a line feed.
std::string crlf(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& l : lines) text += l + "\r\n";
    return text;
}

const std::string scenario1 = crlf({
    "Name: The first restaurant",
    "Start: 2002, 1, 1, 8, 0",
    "Duration: 24",
    "Script: SCENE1.TXT",
    "Visitor scripts: 20",
    "",
    "Description:",
    "Open your first restaurant in Paris   with a full",
    "team: a chef, a captain, a waiter and a porter.",
    "<end>",
    "",
    "Cities",
    "Paris=PARIS.MAP",
    "<end>",
    "",
    "Places",
    "ContestHall=PLACE\\ContestHall.txt,PLACE\\CONTEST1",
    "<end>",
    "",
    "Restaurants",
    // No template: the map furnishes Chez Armand, and a second template
    // would add its items over the first.
    "Chez Armand",
    "La Cosa Nostra",
    "<end>",
    "",
    "Recipes",
    "F4_1=TOMATO,2,BEEF,1",
    "<end>",
    "",
    "Views",
    "Restaurant=Chez Armand",
    "<end>",
    "",
    "Winning conditions",
    "Staff=4",
    "<end>",
    "",
    "Other goals",
    "Customer opinions-5,20,Chez Armand",
    "Profit+10000,50,,0.5",
    "<end>",
});

const std::string scenario2 = crlf({
    "Name: Rome",
    "Start: -1, 0, 0, 0, 0",
    "Duration: 36",
    "Script: SCENE2.TXT",
    "Visitor scripts: 0",
    "",
    "Description:",
    "A second restaurant in Rome.",
    "<end>",
    "",
    "Cities",
    "Rome=Los Angeles.MAP",
    "<end>",
    "",
    "Places",
    "ContestHall",
    "<end>",
    "",
    "Restaurants",
    "Chez Armand",
    "<end>",
    "",
    "Recipes",
    "I4_1",
    "<end>",
    "",
    "Views",
    "Restaurant=Chez Armand",
    "<end>",
    "",
    "Winning conditions",
    "Restaurants=3",
    "Income=1500",
    "Golden Ladle+3,100",
    "<end>",
    "",
    "Other goals",
    "Rival chef rank=1",
    "<end>",
});

const std::string scenario3 = crlf({
    "Name: Rome again",
    "Start: -1, 0, 0, 0, 0",
    "Duration: 36",
    "Script:",
    "Visitor scripts: 0",
    "",
    "Description:",
    "A third scenario: two restaurants in Rome.",
    "<end>",
    "",
    "Cities",
    "Rome=Los Angeles.MAP",
    "<end>",
    "",
    "Places",
    "ContestHall",
    "<end>",
    "",
    "Restaurants",
    "Chez Armand",
    "<end>",
    "",
    "Recipes",
    "I4_1",
    "<end>",
    "",
    "Views",
    "Restaurant=Chez Armand",
    "<end>",
    "",
    "Winning conditions",
    "Restaurants=3",
    "Income=3000",
    "<end>",
    "",
    "Other goals",
    "Rival chef rank=1",
    "<end>",
});

void write_data(const std::string& out) {
    const auto text = [](const std::string& s) { return Bytes(s.begin(), s.end()); };
    const Bytes archive =
        writers::make_reslx({{"SCENARIO1", text(scenario1)},
                             {"SCENARIO2", text(scenario2)},
                             {"SCENARIO3", text(scenario3)}});
    kit::write_bytes(out + "/RESOURCE/SCENARIO.RES", archive.data(), archive.size());
}

void write_seeds(const std::string& out) {
    kit::write_bytes(out + "/scenario1", scenario1);
    kit::write_bytes(out + "/scenario2", scenario2);
    kit::write_bytes(out + "/scenario3", scenario3);
    kit::write_bytes(out + "/bare_lf", "Name: x\nStart: 1,2\n\n\n\n\n\nd\n<END>\n\nC\nPARIS\n");
    kit::write_bytes(out + "/no_end", "a:b\r\n:\r\n:\r\n:..\\x\r\n:\r\n\r\n\r\nno end");
}

kit::SetTable end_cond_table("STD", "ECOND", make_end_cond_table);
kit::Registration reg("ScenarioResFuzz", 100, write_data, write_seeds);

}  // namespace
