// A small world for the city's economy and occupier tests: a building table,
// a city table, the game parameters they read and the two companies, in a
// scratch folder that is the current folder while the test runs.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "city/City.h"
#include "city/CityArray.h"
#include "city/OccupierArray.h"
#include "city/RecipeStat.h"
#include "core/data/GamePlayRes.h"
#include "core/data/GameSet.h"
#include "core/memory/Err.h"
#include "firm/FirmArray.h"
#include "firm/FirmFileArray.h"
#include "firm/money/FranchiseArray.h"
#include "firm/money/GroupArray.h"
#include "game/characters/CityRes.h"
#include "game/world/BuildingRes.h"
#include "interior/InteriorTables.h"
#include "support/ScratchFolder.h"
#include "unit/streets/WalkerEmitterArray.h"
#include "writers/AiScripts.h"
#include "writers/DataWriters.h"
#include "writers/NameTables.h"

namespace city_test {

[[noreturn]] inline void throw_report(const char* text) {
    throw FatalReport{text};
}

// Three-character columns of the city table's value groups.
inline std::string triples(const std::vector<int>& values) {
    std::string s;
    for (int v : values) {
        const std::string cell = std::to_string(v);
        s += std::string(3 - cell.size(), ' ') + cell;
    }
    return s;
}

struct CityValues {
    std::vector<int> shares;  // share_1 to share_13
    int market_value;
    int general_percent, kind_percent;
    std::string people;  // the optional population column; no column when every city's is empty
};

inline writers::Bytes city_table(const std::vector<CityValues>& cities) {
    writers::DbfWriter w;
    const int widths[] = {24, 24, 48, 8, 39, 8, 5, 3, 6, 6, 36, 21, 21, 21, 12, 12, 12};
    for (size_t i = 0; i < std::size(widths); ++i) w.field("F" + std::to_string(i), 'C', widths[i]);
    const bool people =
        std::any_of(cities.begin(), cities.end(), [](const CityValues& c) { return !c.people.empty(); });
    if (people) w.field("PEOPLE", 'C', 6);
    for (const CityValues& c : cities) {
        const std::string value = std::to_string(c.market_value);
        std::vector<std::string> row = {"TOWN",
                                        "Town",
                                        "",
                                        "",
                                        triples(c.shares),
                                        std::string(8 - value.size(), ' ') + value,
                                        "   40",
                                        "  0",
                                        "  1.00",
                                        triples({c.general_percent, c.kind_percent}),
                                        triples(std::vector<int>(12, 0)),
                                        triples(std::vector<int>(7, 0)),
                                        triples(std::vector<int>(7, 0)),
                                        triples(std::vector<int>(7, 0)),
                                        triples(std::vector<int>(4, 0)),
                                        triples(std::vector<int>(4, 0)),
                                        triples(std::vector<int>(4, 0))};
        if (people) row.push_back(c.people);
        w.row(row);
    }
    return w.bytes();
}

struct BuildingType {
    std::string name;
    int width, depth;
};

inline writers::Bytes building_table(const std::vector<BuildingType>& types) {
    writers::DbfWriter w;
    w.field("NAME", 'C', 32).field("STOREYS", 'C', 1).field("FLOORW", 'N', 3).field("FLOORD", 'N', 3);
    w.field("SIZEX", 'C', 1).field("SIZEY", 'C', 1);
    for (const BuildingType& t : types)
        w.row({t.name, "2", " 20", " 20", std::to_string(t.width), std::to_string(t.depth)});
    return w.bytes();
}

// Market 8000 (share_13 80 of 10000); share_10 to share_12 30, 20, 50; 60 %
// general and 40 % per kind.
inline const CityValues town = {{1, 2, 3, 4, 5, 6, 7, 8, 9, 30, 20, 50, 80}, 10000, 60, 40, ""};

inline const std::string parameters =
    "{CITY}\n[RENTINX]10\n{MOUSELIM}\n[scoffset]0/512\n"
    "{DEMAND}\n[RESTCONS]100\n[MARKCONS]50\n[AVEORAT]50\n[MULTIEF]100\n[MAXADDDE]10\n"
    "{INITCITY}\n[buil/cit]3\n[firm/cit]2\n"
    "{GAMEPLAY}\n[MCOUNTER]3\n"
    "{RESTATT}\n[EOPEN]6\n[LCLOSE]26\n"
    "{BUILDING}\n[LACOCON1]1\n[LACOCON2]1\n[AVLACORG]2\n[ACLACOCO]1\n";

class CityWorld : public ::testing::Test {
  protected:
    void SetUp() override {
        folder = std::make_unique<test_support::ScratchFolder>(test_support::ScratchFolder::entered);
        load_parameters(parameters);
        write_cities({town});
        write_buildings(buildings);
        // The AI restaurants' scripts their maps name.
        for (const writers::AiScript& s : writers::kit_ai_scripts())
            folder->write_text("SCRIPT/FIRM/" + s.name + ".TXT", s.text);
        player = int16_t(group_array.add_group(Group::type_player, "You"));
        rival = int16_t(group_array.add_group(3, "Rival"));
    }
    void TearDown() override {
        err.set_exit_hook(nullptr);
        occupier_array.deinit();
        walker_emitter_array.clear();
        firm_array.clear();
        city_array.deinit();
        group_array.delete_all();
        franchise_array.delete_all();
        firm_file_array.clear();
        city_res.deinit();
        building_res.deinit();
        place_res.deinit();
        game_set.deinit();
        game_play_res.deinit();
        folder.reset();
    }

    void load_parameters(const std::string& text) {
        game_play_res.deinit();
        game_play_res.parse_text(text.data(), uint32_t(text.size()));
        RecipeStat::load_counter_limit();
    }
    void write_cities(const std::vector<CityValues>& cities) {
        city_res.deinit();
        game_set.deinit();
        folder->write("RESOURCE/STD.SET",
                      writers::make_data_set("STD", "Test data", {{"CITY", city_table(cities)}}));
        game_set.init();
        game_set.open_set(game_set.find_set("STD"));
        city_res.init();
    }
    // Place-table records: name, footprint x and y.
    void write_places(const std::vector<std::vector<std::string>>& rows) {
        place_res.deinit();
        writers::DbfWriter table = writers::place_table();
        for (const auto& r : rows) table.row(r);
        folder->write("RESOURCE/PLACE.DBF", table.bytes());
        place_res.init();
    }
    void write_buildings(const std::vector<BuildingType>& types) {
        building_res.deinit();
        folder->write("RESOURCE/BUILDING.DBF", building_table(types));
        building_res.init();
    }
    // The fatal message of the call, empty when none.
    template <class F>
    std::string refusal(F&& call) {
        err.set_exit_hook(throw_report);
        try {
            call();
        } catch (const FatalReport& r) {
            err.set_exit_hook(nullptr);
            return r.text;
        }
        err.set_exit_hook(nullptr);
        return "";
    }
    City* add_city(int16_t width = 20, int16_t height = 16, int16_t record = 1) {
        return city_array.get(city_array.add_city(width, height, record));
    }

    // Types 1 to 4: 3 x 3, 3 x 4 (a depth of 3 and one of 4), the first
    // population's 4 x 4 types 2 and 11 between them.
    std::vector<BuildingType> buildings = {
        {"HCRT3x2", 3, 3}, {"PLAIN", 4, 4}, {"HCRT3x3", 3, 4}, {"TALL", 3, 3}, {"WIDE", 4, 3}, {"X6", 1, 1},
        {"X7", 1, 1},      {"X8", 1, 1},    {"X9", 1, 1},      {"X10", 1, 1},  {"STEAK", 4, 4}};
    std::unique_ptr<test_support::ScratchFolder> folder;
    int16_t player = 0, rival = 0;
};

}  // namespace city_test
