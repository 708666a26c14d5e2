// The editor's hover texts, byte for byte: a dummy restaurant with a layout
// and with an AI script (which shows none of layout, theme, cuisine, price
// and floors), a dummy building, an empty plot, a walker emitter; odd
// facings and unknown values leave their labels alone.
#include <gtest/gtest.h>

#include <cstring>

#include "city/Occupier.h"
#include "view/editor/EditorInfoTexts.h"

namespace {

DummyFirm firm() {
    DummyFirm f;
    f.group_id = 2;
    f.cell_x = 12, f.cell_y = 7;
    f.rotation = 2;
    f.storeys = 3;
    f.restaurant_kind = 3;
    f.cuisine = 2;
    f.price_range = 1;
    f.view_value = 40;
    f.build_type = 2;
    std::strcpy(f.layout_file, "LAYOUT\\A.TXT");
    return f;
}

TEST(EditorInfoTexts, ADummyRestaurantWithALayout) {
    EXPECT_EQ(
        editor_info::dummy_firm_text(firm()),
        "Restaurant \n Model Name:  \nRestaurant Type: AI Restaurant\nRestaurant Name: No Name Specify\n"
        "Layout File Name: LAYOUT\\A.TXT\nTheme: Seafood\nCuisine: French\nPrice Range: Medium\n"
        "Floor Num: 3\nLoc X: 12\tLoc Y: 7\nDirection: EAST (2)\nView Rating: 40\n"
        "Build Type: Scenario & SandBox Game");
}

TEST(EditorInfoTexts, ADummyRestaurantWithAnAiScriptShowsTheScriptInstead) {
    DummyFirm f = firm();
    f.set_name("AIBOLD");
    f.group_id = 1;
    f.rotation = 1;
    f.build_type = 7;
    EXPECT_EQ(
        editor_info::dummy_firm_text(f),
        "Restaurant \n Model Name:  \nRestaurant Type: Player Restaurant\nRestaurant Name: No Name Specify\n"
        "Ai Restaurant Script: AIBOLD\nLoc X: 12\tLoc Y: 7\nDirection: \nView Rating: 40\nBuild Type: ");
    f.layout_file[0] = 0;
    f.ai_script[0] = 0;
    f.group_id = 0;
    f.restaurant_kind = 9;
    f.cuisine = 0;
    f.price_range = 3;
    const std::string t = editor_info::dummy_firm_text(f);
    EXPECT_NE(t.find("Not Valid Restaurant Type\n"), std::string::npos) << t;
    EXPECT_NE(t.find("\nLayout File Name: No Layout File Specify\nTheme: \nCuisine: \nPrice Range: \n"),
              std::string::npos)
        << t;
}

TEST(EditorInfoTexts, BuildingsPlotsAndEmitters) {
    DummyBuilding b;
    b.storeys = 2;
    b.building_cost = 125000;
    b.view_value = 7;
    EXPECT_EQ(editor_info::dummy_building_text(b, 0, 4, 2),
              "Building \n Model Name:  \nBuilding Name: No Name Specify\nFloor Num: 2\nDirection: SOUTH\n"
              "Building Cost: $125,000\nSale Type: For Lease\nView Rating: 7");
    const std::string odd = editor_info::dummy_building_text(b, 0, 3, 1);
    EXPECT_NE(odd.find("\nDirection: \nBuilding Cost"), std::string::npos) << odd;
    EXPECT_NE(odd.find("\nSale Type: Not for sale nor for lease\n"), std::string::npos) << odd;

    struct Case {
        int view, facing, sale;
        const char* text;
    } spaces[] = {
        {12, 0, 3, "Building \n View Rating: 12 \nDirection: NORTH\nSale Type: For Sale"},
        {0, 6, 1, "Building \n View Rating: 0 \nDirection: WEST\nSale Type: Not for sale nor for lease"},
        {5, 7, 0, "Building \n View Rating: 5 \nDirection: \nSale Type: "},
    };
    for (const Case& c : spaces) EXPECT_EQ(editor_info::empty_space_text(c.view, c.facing, c.sale), c.text);

    EXPECT_EQ(editor_info::walker_emitter_text(100, 4),
              "Walker Emitter \n people capacity weight: 100 \nEmitter Type: Residential");
    EXPECT_EQ(editor_info::walker_emitter_text(3, 1),
              "Walker Emitter \n people capacity weight: 3 \nEmitter Type: Commercial");
    EXPECT_EQ(editor_info::walker_emitter_text(3, 6),
              "Walker Emitter \n people capacity weight: 3 \nEmitter Type: ");
}

}  // namespace
