// The property commands of the objects the editor places: dummy buildings,
// dummy restaurants, empty plots, walker emitters, place buildings and the
// street light being placed.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "city/City.h"
#include "city/Occupier.h"
#include "city/OccupierArray.h"
#include "engine/model/Actor.h"
#include "firm/FirmFileArray.h"
#include "game/characters/BuildingNameRes.h"
#include "game/characters/CityRes.h"
#include "game/characters/RestaurantNameRes.h"
#include "game/world/BuildingRes.h"
#include "interior/InteriorTables.h"
#include "unit/streets/WalkerEmitter.h"
#include "view/city/CityView.h"
#include "view/editor/CityCommands.h"
#include "view/editor/CityEditMenu.h"

namespace {

constexpr float degree = 0.017453292f;

const char* prompt_of(EditMenuItem* item) {
    return item && item->get_prompt() ? item->get_prompt() : "";
}

int32_t selector_of(EditMenuItem* item) {
    return item ? item->get_selector() : 0;
}

// The answer to the item's prompt with the present value as the default;
// null when cancelled.
const char* ask_int(EditMenuItem* item, int present, char (&buffer)[EditorHost::text_size]) {
    std::snprintf(buffer, sizeof buffer, "%d", present);
    return city_edit_menu.ask_text(buffer, EditorHost::text_size, prompt_of(item));
}

const char* ask_float(const char* prompt, float present, char (&buffer)[EditorHost::text_size]) {
    std::snprintf(buffer, sizeof buffer, "%f", double(present));
    return city_edit_menu.ask_text(buffer, EditorHost::text_size, prompt);
}

// The shown city's occupiers of one kind, the last first.
template <typename Kind, typename Visit>
void each_of_city(Kind* (Occupier::*as_kind)(), Visit visit) {
    City* city = city_view.get_city();
    if (!city) return;
    for (int id = occupier_array.size(); id >= 1; --id)
        if (Occupier* o = occupier_array.get(id); o && o->city_id == city->id)
            if (Kind* k = (o->*as_kind)()) visit(*k);
}

template <typename Visit>
void each_selected_building(Visit visit) {
    each_of_city(&Occupier::as_dummy_building, [&visit](DummyBuilding& b) {
        if (b.editor_selected) visit(b);
    });
}

template <typename Visit>
void each_selected_firm(Visit visit) {
    each_of_city(&Occupier::as_dummy_firm, [&visit](DummyFirm& f) {
        if (f.editor_selected) visit(f);
    });
}

template <typename Visit>
void each_selected_plot(Visit visit) {
    each_of_city(&Occupier::as_empty_space, [&visit](EmptySpace& s) {
        if (s.editor_selected) visit(s);
    });
}

template <typename Visit>
void each_selected_emitter(Visit visit) {
    City* city = city_view.get_city();
    if (!city) return;
    for (int n = city->get_walker_emitter_count(); n >= 1; --n)
        if (WalkerEmitter* e = city->get_walker_emitter(n); e && e->selected) visit(*e);
}

// A pick (0-based) of the building table's names into `member`, then the mode.
void choose_building_type(int16_t& member, int mode) {
    std::vector<const char*> names;
    for (int n = 1; n <= building_res.count(); ++n) names.push_back(building_res.get(n)->model_name);
    names.push_back(nullptr);
    const int n = city_edit_menu.choose_entry("(O:o) Choose Building (o:O)", names.data());
    if (n < 0 || n >= building_res.count()) return;
    member = int16_t(n + 1);
    city_view.set_mode(mode);
}

int16_t capped_rating(const char* answer, int present) {
    const int value = answer ? std::atoi(answer) : present;
    return int16_t(std::min(value, 100));
}

}  // namespace

void choose_dummy_building(EditMenuItem*) {
    if (city_view.get_city()) choose_building_type(city_view.edit_dummy_building, 31);
}

void set_dummy_storeys(EditMenuItem* item) {
    if (!city_view.get_city()) return;
    char buffer[EditorHost::text_size];
    if (const char* answer = ask_int(item, city_view.edit_dummy_a, buffer))
        city_view.edit_dummy_a = int8_t(std::atoi(answer) & 0xFF);
    each_selected_building([](DummyBuilding& b) { b.storeys = int16_t(city_view.edit_dummy_a); });
}

void set_dummy_cost(EditMenuItem* item) {
    if (!city_view.get_city()) return;
    char buffer[EditorHost::text_size];
    if (const char* answer = ask_float(prompt_of(item), city_view.edit_dummy_b, buffer))
        city_view.edit_dummy_b = float(std::atof(answer));
    each_selected_building([](DummyBuilding& b) { b.building_cost = city_view.edit_dummy_b; });
}

void set_dummy_view_rating(EditMenuItem* item) {
    if (!city_view.get_city()) return;
    char buffer[EditorHost::text_size];
    const char* answer = ask_int(item, city_view.edit_dummy_d, buffer);
    city_view.edit_dummy_d = capped_rating(answer, city_view.edit_dummy_d);
    each_selected_building([](DummyBuilding& b) { b.view_value = city_view.edit_dummy_d; });
}

void set_dummy_sale_type(EditMenuItem* item) {
    if (!city_view.get_city()) return;
    city_view.edit_dummy_c = int16_t(selector_of(item));
    each_selected_building([](DummyBuilding& b) { b.sale_type = city_view.edit_dummy_c; });
}

void name_dummy_buildings(EditMenuItem*) {
    if (!city_view.get_city()) return;
    const int count = building_name_res.count();
    std::vector<const char*> names;
    for (int n = 1; n <= count; ++n) names.push_back(building_name_res.get(n)->name);
    names.push_back(nullptr);
    const int n = city_edit_menu.choose_name("(O:o) Choose Bulding Name (o:O)", names.data());
    if (n < 1 || n > count) return;
    each_selected_building([n](DummyBuilding& b) { b.building_name_id = int16_t(n); });
}

void choose_dummy_firm_building(EditMenuItem*) {
    if (city_view.get_city()) choose_building_type(city_view.edit_firm_building, 34);
}

void set_firm_storeys(EditMenuItem* item) {
    if (!city_view.get_city()) return;
    char buffer[EditorHost::text_size];
    if (const char* answer = ask_int(item, city_view.edit_firm_e, buffer))
        city_view.edit_firm_e = int8_t(std::min(std::atoi(answer) & 0xFF, 2));
    each_selected_firm([](DummyFirm& f) { f.storeys = int16_t(city_view.edit_firm_e); });
}

void name_dummy_firm(EditMenuItem*) {
    City* city = city_view.get_city();
    if (!city) return;
    const int count = restaurant_name_res.count();
    std::vector<const char*> names;
    for (int n = 1; n <= count; ++n) names.push_back(restaurant_name_res.get(n)->name);
    names.push_back("<Delete Restaurant Name>");
    names.push_back(nullptr);
    const int n = city_edit_menu.choose_name("(O:o) Choose Restaurant Name (o:O)", names.data());
    if (n == count + 1) {
        each_selected_firm([](DummyFirm& f) { f.restaurant_name_id = 0; });
        return;
    }
    if (n < 1 || n > count) return;
    const int record = restaurant_name_res.find_name(restaurant_name_res.get(n)->name);
    DummyFirm* target = nullptr;
    bool several = false;
    each_of_city(&Occupier::as_dummy_firm, [&](DummyFirm& f) {
        if (several) return;
        if (f.editor_selected) {
            if (target) {
                several = true;
                return;
            }
            target = &f;
        }
    });
    if (several) {
        city_edit_menu.message("WARNING! You have selected multiple restaurants for name assignment!");
        city_edit_menu.message("Please unselect until there is only one left.");
        return;
    }
    each_of_city(&Occupier::as_dummy_firm, [&](DummyFirm& f) {
        if (f.editor_selected || f.restaurant_name_id != record) return;
        city_edit_menu.message("WARNING! Another restaurant is assigned with the same name!");
        const CityRecord* c = city->get_city_record();
        const BuildingRecord* b = f.building_type >= 1 && f.building_type <= building_res.count()
                                      ? building_res.get(f.building_type)
                                      : nullptr;
        const std::string where =
            std::string("City: ") + (c ? c->name : "") + "\tRestaurant Building: " + (b ? b->model_name : "");
        city_edit_menu.message(where.c_str());
    });
    if (target) target->restaurant_name_id = int16_t(n);
}

void set_firm_restaurant_type(EditMenuItem* item) {
    if (!city_view.get_city()) return;
    city_view.edit_firm_ai = int8_t(selector_of(item));
    each_selected_firm([](DummyFirm& f) { f.group_id = city_view.edit_firm_ai; });
}

void set_firm_theme(EditMenuItem* item) {
    if (!city_view.get_city()) return;
    city_view.edit_firm_f = int8_t(selector_of(item));
    each_selected_firm([](DummyFirm& f) { f.restaurant_kind = uint8_t(city_view.edit_firm_f); });
}

void set_firm_cuisine(EditMenuItem* item) {
    if (!city_view.get_city()) return;
    city_view.edit_firm_g = int8_t(selector_of(item));
    each_selected_firm([](DummyFirm& f) { f.cuisine = uint8_t(city_view.edit_firm_g); });
}

void set_firm_price_range(EditMenuItem* item) {
    if (!city_view.get_city()) return;
    city_view.edit_firm_h = int8_t(selector_of(item));
    each_selected_firm([](DummyFirm& f) { f.price_range = uint8_t(city_view.edit_firm_h); });
}

void set_firm_build_type(EditMenuItem* item) {
    if (!city_view.get_city()) return;
    city_view.edit_firm_i = int8_t(selector_of(item));
    each_selected_firm([](DummyFirm& f) { f.build_type = uint8_t(city_view.edit_firm_i); });
}

void set_firm_view_rating(EditMenuItem* item) {
    if (!city_view.get_city()) return;
    char buffer[EditorHost::text_size];
    const char* answer = ask_int(item, city_view.edit_firm_pct, buffer);
    city_view.edit_firm_pct = capped_rating(answer, city_view.edit_firm_pct);
    each_selected_firm([](DummyFirm& f) { f.view_value = city_view.edit_firm_pct; });
}

void open_firm_layout(EditMenuItem*) {
    if (!city_view.get_city()) return;
    const DummyFirm* first = nullptr;
    bool same = true;
    each_selected_firm([&](DummyFirm& f) {
        if (!first)
            first = &f;
        else if (f.get_size_x() != first->get_size_x() || f.get_size_y() != first->get_size_y())
            same = false;
    });
    if (!first) return;
    if (!same) {
        city_edit_menu.message(
            "The restaurant you selected are not of the same dimensions, please try again~!");
        return;
    }
    EditorFileDialog dialog;
    dialog.title = "(^_^) Open Layout (^_^)";
    dialog.folder = "FIRM\\";
    dialog.filter_label = "Layout (*.frm)";
    dialog.filter_pattern = "*.frm";
    std::string chosen;
    if (!run_file_dialog(dialog, chosen)) return;
    const std::string name = file_base_name(chosen);
    for (int n = firm_file_array.size(); n >= 1; --n) {
        const FirmFileEntry* entry = firm_file_array.get(n);
        if (file_base_name(entry->path) != name) continue;
        each_selected_firm(
            [entry](DummyFirm& f) { std::snprintf(f.layout_file, sizeof f.layout_file, "%s", entry->path); });
        return;
    }
}

void choose_firm_script(EditMenuItem*) {
    if (!city_view.get_city()) return;
    EditorFileDialog dialog;
    dialog.title = "Select AI Restaurant Script File";
    dialog.folder = "SCRIPT\\FIRM\\";
    dialog.filter_label = "Script (*.TXT)";
    dialog.filter_pattern = "*.TXT";
    dialog.default_extension = "TXT";
    std::string chosen;
    if (!run_file_dialog(dialog, chosen)) return;
    const std::string name = file_base_name(chosen);
    each_selected_firm([&name](DummyFirm& f) {
        f.group_id = 2;
        f.set_name(name.c_str());
    });
}

void clear_firm_script(EditMenuItem*) {
    each_selected_firm([](DummyFirm& f) {
        f.group_id = 1;
        f.set_name("");
    });
}

void set_lot_sale_type(EditMenuItem* item) {
    if (!city_view.get_city()) return;
    city_view.edit_plot_sale_type = uint8_t(selector_of(item));
    each_selected_plot([](EmptySpace& s) { s.sale_type = city_view.edit_plot_sale_type; });
}

void set_plot_size(EditMenuItem* item) {
    static constexpr int8_t sizes[3][2] = {{3, 3}, {3, 4}, {4, 4}};
    const int32_t s = selector_of(item);
    if (s >= 1 && s <= 3) {
        city_view.edit_plot_w = sizes[s - 1][0];
        city_view.edit_plot_h = sizes[s - 1][1];
    }
    char text[64];
    std::snprintf(text, sizeof text, "Empty Space Size: %d x %d", int(city_view.edit_plot_w),
                  int(city_view.edit_plot_h));
    city_edit_menu.message(text);
}

void set_lot_view_rating(EditMenuItem* item) {
    if (!city_view.get_city()) return;
    char buffer[EditorHost::text_size];
    const char* answer = ask_int(item, city_view.edit_plot_view_rating, buffer);
    if (answer) city_view.edit_plot_view_rating = uint8_t(std::clamp(std::atoi(answer), 0, 100));
    each_selected_plot([](EmptySpace& s) { s.view_value = city_view.edit_plot_view_rating; });
}

void set_emitter_kind(EditMenuItem* item) {
    if (!city_view.get_city()) return;
    city_view.edit_emitter_kind = int16_t(selector_of(item));
    each_selected_emitter([](WalkerEmitter& e) { e.kind = uint8_t(city_view.edit_emitter_kind & 0xFF); });
}

void set_emitter_value(EditMenuItem* item) {
    if (!city_view.get_city()) return;
    char buffer[EditorHost::text_size];
    if (const char* answer = ask_int(item, city_view.edit_emitter_value, buffer))
        city_view.edit_emitter_value = int16_t(std::clamp(std::atoi(answer), 0, 32767));
    each_selected_emitter([](WalkerEmitter& e) { e.weight = city_view.edit_emitter_value; });
}

void choose_place_building(EditMenuItem*) {
    std::vector<const char*> names;
    for (int n = 1; n <= place_res.count(); ++n) names.push_back(place_res.get(n)->name);
    names.push_back(nullptr);
    const int n = city_edit_menu.choose_entry("(O:o) Choose Place Building (o:O)", names.data());
    if (n < 0 || n >= place_res.count()) return;
    city_view.edit_place_kind = int16_t(n + 1);
    // The preview shows the new model from the tool's next frame, where
    // the old one stood and facing as before.
    if (city_view.place_building_preview && city_view.actor_list.get(city_view.place_building_preview))
        city_view.clear_actor_link(city_view.place_building_preview);
    city_view.place_building_preview = 0;
}

void set_place_script_kind(EditMenuItem* item) {
    city_view.edit_place_a = uint8_t(selector_of(item) & 0xFF);
}

void set_place_access_type(EditMenuItem* item) {
    city_view.edit_place_b = uint8_t(selector_of(item) & 0xFF);
}

void set_street_light_angle(EditMenuItem*) {
    Actor* actor =
        city_view.edit_light_actor ? city_view.actor_list.get(city_view.edit_light_actor) : nullptr;
    if (!actor) return;
    char buffer[EditorHost::text_size];
    const char* answer =
        ask_float("Enter rotation angle (0 to 360)", city_view.edit_light_angle / degree, buffer);
    if (!answer) return;
    city_view.edit_light_angle = float(std::atof(answer)) * degree;
    actor->set_rotation_z(city_view.edit_light_angle);
}
