#include "view/editor/EditorInfoTexts.h"

#include <cstring>
#include <initializer_list>

#include "city/Occupier.h"
#include "city/OccupierArray.h"
#include "city/buildings/PlaceBui.h"
#include "core/values/Misc.h"
#include "game/characters/BuildingNameRes.h"
#include "game/characters/RestaurantNameRes.h"
#include "game/world/BuildingRes.h"
#include "interior/InteriorTables.h"
#include "interior/PNameRes.h"
#include "interior/Place.h"
#include "shell/input/Mouse.h"
#include "shell/window/Settings.h"
#include "ui/Font.h"
#include "unit/streets/WalkerEmitter.h"
#include "view/city/CityView.h"

namespace editor_info {

namespace {

const char* word(int value, std::initializer_list<const char*> words, int first = 0) {
    const int n = value - first;
    return n >= 0 && n < int(words.size()) ? words.begin()[n] : "";
}

std::string number(int value) {
    return std::to_string(value);
}

// "NORTH" to "WEST" for facings 0, 2, 4, 6; nothing for the others.
const char* direction(int facing) {
    return facing >= 0 && facing <= 6 && facing % 2 == 0
               ? word(facing / 2, {"NORTH", "EAST", "SOUTH", "WEST"})
               : "";
}

std::string sale_line(int sale_type) {
    switch (sale_type) {
        case 3:
            return "\nSale Type: For Sale";
        case 2:
            return "\nSale Type: For Lease";
        case 1:
            return "\nSale Type: Not for sale nor for lease";
        default:
            return "\nSale Type: ";
    }
}

std::string model_name(int building_type) {
    const BuildingRecord* r = building_type >= 1 && building_type <= building_res.count()
                                  ? building_res.get(building_type)
                                  : nullptr;
    return r ? r->model_name : "";
}

}  // namespace

std::string dummy_firm_text(const DummyFirm& f) {
    std::string t = "Restaurant \n Model Name: " + model_name(f.building_type) + " \n";
    t += f.group_id == 1   ? "Restaurant Type: Player Restaurant"
         : f.group_id == 2 ? "Restaurant Type: AI Restaurant"
                           : "Not Valid Restaurant Type";
    t += "\n";
    if (f.restaurant_name_id >= 1 && f.restaurant_name_id <= restaurant_name_res.count())
        t += std::string("Restaurant Name: ") + restaurant_name_res.get(f.restaurant_name_id)->name;
    else
        t += "Restaurant Name: No Name Specify";
    if (f.ai_script[0]) {
        t += "\nAi Restaurant Script: ";
        t.append(f.ai_script, strnlen(f.ai_script, sizeof f.ai_script));
    } else {
        t += "\n";
        if (f.layout_file[0])
            t.append("Layout File Name: ")
                .append(f.layout_file, strnlen(f.layout_file, sizeof f.layout_file));
        else
            t += "Layout File Name: No Layout File Specify";
        t += std::string("\nTheme: ") +
             word(f.restaurant_kind, {"Steak House", "French", "Music", "Seafood", "Italian", "For Sale"});
        t += std::string("\nCuisine: ") + word(f.cuisine, {"American", "French", "Italian"}, 1);
        t += std::string("\nPrice Range: ") + word(f.price_range, {"High", "Medium", "Low"});
        t += "\nFloor Num: " + number(f.storeys);
    }
    t += "\nLoc X: " + number(f.cell_x) + "\tLoc Y: " + number(f.cell_y);
    t += "\nDirection: ";
    if (const char* d = direction(f.rotation); d[0]) t += std::string(d) + " (" + number(f.rotation) + ")";
    t += "\nView Rating: " + number(f.view_value);
    t += std::string("\nBuild Type: ") +
         word(f.build_type, {"Scenario Only", "SandBox Game Only", "Scenario & SandBox Game"});
    return t;
}

std::string dummy_building_text(const DummyBuilding& b, int name_index, int facing, int sale_type) {
    std::string t = "Building \n Model Name: " + model_name(b.building_type) + " \n";
    if (name_index >= 1 && name_index <= building_name_res.count())
        t += std::string("Building Name: ") + building_name_res.get(name_index)->name;
    else
        t += "Building Name: No Name Specify";
    t += "\nFloor Num: " + number(b.storeys) + "\n";
    t += std::string("Direction: ") + direction(facing);
    t += std::string("\nBuilding Cost: ") + Misc::format_number(int32_t(b.building_cost), 2);
    t += sale_line(sale_type);
    t += "\nView Rating: " + number(b.view_value);
    return t;
}

std::string empty_space_text(int view_rating, int facing, int sale_type) {
    return "Building \n View Rating: " + number(view_rating) + " \nDirection: " + direction(facing) +
           sale_line(sale_type);
}

std::string walker_emitter_text(int weight, int emitter_type) {
    return "Walker Emitter \n people capacity weight: " + number(weight) + " \nEmitter Type: " +
           word(emitter_type, {"Commercial", "Factory", "Shopping", "Residential", "Tourist"}, 1);
}

namespace {

// The place's name record's key; empty for none.
std::string place_name(const Place* place) {
    const int n = place ? place->name_record : 0;
    return n >= 1 && n <= place_name_res.count() ? place_name_res.get(n)->key : "";
}

}  // namespace

std::string place_building_text(const PlaceBui& b) {
    const PlaceRecord* r =
        b.place_type >= 1 && b.place_type <= place_res.count() ? place_res.get(b.place_type) : nullptr;
    std::string t = std::string("Place Building: ") + (r ? r->name : "") + "\n";
    t += std::string("Loc X: ") + Misc::format_number(b.cell_x, 1) + "\t";
    t += std::string("Loc Y: ") + Misc::format_number(b.cell_y, 1) + "\n";
    t += std::string("Direction: ") + Misc::format_number(b.rotation, 1) + "\n";
    const Place* place = b.get_place();
    if (place) {
        const std::string name = place_name(place);
        t += "Place Name: " + (name.empty() ? std::string("No name assigned") : name) + "\nScript: ";
        t.append(place->get_script_name()).append("\n");
    } else {
        t += "Place Name: No name assigned\nScript: No script assigned\n";
    }
    if (Place::is_contest_active(place))
        t.append("Cooking Contest Script: ").append(place->cook_cont.get_script_name()).append("\n");
    else
        t += "Cooking Contest Script: No script assigned\n";
    return t;
}

std::string place_name_text(const PlaceBui& b) {
    const std::string name = place_name(b.get_place());
    return name.empty() ? "Place Building Name: No name assigned\n" : "Place Building Name: " + name;
}

std::string place_access_text(int access_type) {
    switch (access_type) {
        case 0:
            return "Place Building Access Type: Scenario Only";
        case 1:
            return "Place Building Access Type: SandBox Game Only";
        case 2:
            return "Place Building Access Type: Scenario & SandBox Game";
        default:
            return "";
    }
}

void draw_hover_text(const std::string& text) {
    Color c;
    c.set(255, 255, 34, 255);
    font_verdana.draw_text_wrapped(mouse.x + 20, mouse.y, settings.screen_width - 1,
                                   settings.screen_height - 1, text.c_str(), c);
}

}  // namespace editor_info

namespace {

void draw_info(const std::string& text) {
    editor_info::draw_hover_text(text);
}

}  // namespace

void CityView::draw_dummy_firm_info(int16_t occupier_id) {
    Occupier* o = occupier_array.get(occupier_id);
    if (const DummyFirm* f = o ? o->as_dummy_firm() : nullptr) draw_info(editor_info::dummy_firm_text(*f));
}

void CityView::draw_dummy_building_info(int16_t occupier_id, int name_index, int facing, int sale_type) {
    Occupier* o = occupier_array.get(occupier_id);
    if (const DummyBuilding* b = o ? o->as_dummy_building() : nullptr)
        draw_info(editor_info::dummy_building_text(*b, name_index, facing, sale_type));
}

void CityView::draw_empty_space_info(int16_t occupier_id, int facing, int sale_type) {
    Occupier* o = occupier_array.get(occupier_id);
    if (const EmptySpace* s = o ? o->as_empty_space() : nullptr)
        draw_info(editor_info::empty_space_text(s->view_value, facing, sale_type));
}

void CityView::draw_walker_emitter_info(const WalkerEmitter* emitter, int emitter_type) {
    if (emitter) draw_info(editor_info::walker_emitter_text(emitter->weight, emitter_type));
}
