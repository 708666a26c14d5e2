// The scenarios of the campaign: the text entries "SCENARIO1", "SCENARIO2",
// ... of RESOURCE\SCENARIO.RES, one record each, read at start-up.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "game/tables/ResTable.h"

// A list line "name=value"; a line without "=" has no value.
struct ScenarioItem {
    std::string name;
    std::string value;
    bool has_value = false;
};

struct ScenarioCity {
    int16_t city = 0;  // city-table record, 0 when the name is not there
    std::string map;
};

// A goal line "<type name><operator><threshold>,<bonus>,<restaurant>,<factor>".
struct ScenarioGoal {
    uint8_t type = 0;  // 0 when no condition type has the name
    int8_t op = 0;     // +1 "+", -1 "-", 0 "="
    float threshold = 0;
    float bonus = 0;
    int16_t restaurant = 0;  // restaurant-name record, 0 the whole company
    float factor = 0;        // relative factor, 0 an absolute threshold
};

struct Scenario {
    static constexpr int name_size = 65, script_size = 261;
    int16_t number = 0;
    char name[name_size] = {};
    int32_t year = 0, month = 0, day = 0, hour = 0, minute = 0;  // year -1 keeps the clock's date
    int32_t duration = 0;                                        // months
    std::string description;                                     // lines joined with line feeds
    char script[script_size] = {};                               // under "SCRIPT\RPG\", empty for none
    int16_t visitor_script_chance = 0;
    std::vector<ScenarioCity> cities;
    std::vector<ScenarioItem> places;       // script, optionally ",contest script"
    std::vector<ScenarioItem> restaurants;  // template file
    std::vector<ScenarioItem> recipes;      // ingredient codes and quantities
    std::vector<ScenarioItem> views;        // "City", "Place" or "Restaurant" and a name
    std::vector<ScenarioGoal> goals;        // the winning conditions
    std::vector<ScenarioGoal> goals2;       // the second list
};

class ScenarioRes : public ResTable {
  public:
    static constexpr const char* file_name = "RESOURCE\\SCENARIO.RES";
    static constexpr const char* script_folder = "SCRIPT\\RPG\\";

    ~ScenarioRes() { deinit(); }
    int get_count() const { return int(scenarios.size()); }
    // Record n from 1; null outside.
    const Scenario* get_scenario(int n) const;

    // One entry's text into a zero record numbered n; `entry` names it in
    // warnings.
    static void parse(const char* text, size_t size, Scenario& out, const char* entry);

  protected:
    void load() override;
    void free_records() override;

  private:
    std::vector<Scenario> scenarios;
};

extern ScenarioRes scenario_res;
