// The place-building tools (modes 41 to 45): place buildings placed under a
// footprint preview and deleted; a place given its script or contest
// script from a file of the game's folder, a name of the place-name table
// (a name another place building uses is warned about), an access type; a
// decoration of a place model turned into a place building. Each shows a
// hover text about the place building under the mouse.
#include <string>
#include <vector>

#include "city/City.h"
#include "city/CityArray.h"
#include "city/OccupierArray.h"
#include "city/buildings/PlaceBui.h"
#include "city/decor/Decor.h"
#include "city/decor/DecorArray.h"
#include "city/decor/DecorRes.h"
#include "core/values/ByteAngle.h"
#include "engine/model/Actor.h"
#include "game/characters/CityRes.h"
#include "interior/InteriorTables.h"
#include "interior/PNameRes.h"
#include "interior/Place.h"
#include "shell/input/Mouse.h"
#include "view/city/CityView.h"
#include "view/editor/CityEditMenu.h"
#include "view/editor/EditorInfoTexts.h"
#include "view/editor/EditorTools.h"

using namespace editor_tool;

namespace {

constexpr int16_t place_cells = 150;

// The live place building of the actor under a screen point (tag 14).
PlaceBui* picked_building(CityView& view, int sx, int sy) {
    const Actor* a = pick_tagged(view, sx, sy, BaseView::kind_place_building, nullptr);
    auto* b = a ? static_cast<PlaceBui*>(a->get_owner()) : nullptr;
    if (!b) return nullptr;
    Occupier* live = occupier_array.get(b->id);
    return live == b ? b : nullptr;
}

PlaceRecord* place_record_of(int16_t n) {
    return n >= 1 && n <= place_res.count() ? place_res.get(n) : nullptr;
}

enum class Hover { building, name, access };

void draw_hover(CityView& view, Hover kind) {
    const PlaceBui* b = picked_building(view, mouse.x, mouse.y);
    std::string text;
    if (b)
        text = kind == Hover::building ? editor_info::place_building_text(*b)
               : kind == Hover::name   ? editor_info::place_name_text(*b)
                                       : editor_info::place_access_text(b->access_type);
    editor_info::draw_hover_text(text);
}

// The building the left double click of the frame (no modifier) names.
PlaceBui* double_clicked_building(CityView& view) {
    return no_modifier() && double_click(view) ? picked_building(view, left_press_x(), left_press_y())
                                               : nullptr;
}

// The building of a Shift + right double click.
PlaceBui* right_double_clicked_building(CityView& view) {
    return shift_only() && double_click_of(view, right)
               ? picked_building(view, press_x_of(right), press_y_of(right))
               : nullptr;
}

// Every other place building of every live city whose place has the name.
void warn_name_clash(const PlaceBui& chosen, int16_t name_number) {
    for (int c = 1; c <= city_array.size(); ++c) {
        const City* city = city_array.get(c);
        if (!city) continue;
        for (int n = 1; n <= city->get_place_building_count(); ++n) {
            const PlaceBui* b = city->get_place_building(n);
            const Place* place = b && b != &chosen ? b->get_place() : nullptr;
            if (!place || place->name_record != name_number) continue;
            city_edit_menu.message("WARNING! Another place building is assigned with the same name!");
            const CityRecord* record = city->get_city_record();
            const PlaceRecord* kind = place_record_of(b->place_type);
            const std::string where = std::string("City: ") + (record ? record->name : "") +
                                      "\tPlace Building: " + (kind ? kind->name : "");
            city_edit_menu.message(where.c_str());
        }
    }
}

}  // namespace

void CityView::detect_place_place_building() {
    City* city = get_city();
    if (!city) return;
    if (shift_only() && press_in_view(*this, right))
        if (PlaceBui* b = picked_building(*this, press_x_of(right), press_y_of(right)))
            occupier_array.remove(b->id);
    PlaceRecord* record = place_record_of(edit_place_kind);
    if (!record) return;
    Actor* preview = preview_actor(place_building_preview, PlaceRecord::actor_kind);
    if (!preview) {
        ActorDef* model = record->get_model();
        if (!model) return;
        preview = add_tagged_actor(model, PlaceRecord::actor_kind, record);
        preview->set_matrix(facing_matrix(edit_place_facing));
        preview->set_position_xyz(0, 0, edit_decor_z);
        place_building_preview = preview->get_list_number();
    }
    float gx = 0, gy = 0;
    if (!screen_to_ground(mouse.x, mouse.y, &gx, &gy, 0)) return;
    const int x1 = cell_of(gx), y1 = cell_of(gy);
    int x2 = 0, y2 = 0;
    footprint(x1, y1, record->size_x, record->size_y, edit_place_facing, &x2, &y2);
    const bool free = city->is_area_free(int16_t(x1), int16_t(y1), int16_t(x2), int16_t(y2));
    draw_cell_mark(int16_t(x1), int16_t(y1), int16_t(x2), int16_t(y2),
                   free ? rgba(0, 0, 255, 102) : rgba(255, 0, 0, 102), nullptr, 0);
    preview->set_position_xyz(float(x1 + x2 + 1) * 128, float(y1 + y2 + 1) * 128, 0);
    if (free && no_modifier() && double_click(*this))
        city_edit_menu.is_refused(
            occupier_array.add_place_building(city->id, int16_t(x1), int16_t(y1), uint8_t(edit_place_facing),
                                              record->number),
            "place building");
    draw_hover(*this, Hover::building);
}

void CityView::detect_assign_place_script() {
    if (!get_city()) return;
    if (PlaceBui* b = double_clicked_building(*this)) {
        EditorFileDialog dialog;
        dialog.title = edit_place_a ? "Select Cooking Contest Script File" : "Select Script File";
        dialog.folder = "SCRIPT\\RPG\\";
        dialog.filter_label = "Script (*.TXT)";
        dialog.filter_pattern = "*.TXT";
        if (std::string name; choose_game_file(dialog, name)) {
            Place* place = b->create_place(place_cells, place_cells);
            if (edit_place_a) {
                place->cook_cont.set_script_name(name.c_str());
            } else {
                place->free_script();
                place->clear();
                place->set_script_name(name.c_str());
            }
        }
    } else if (PlaceBui* r = right_double_clicked_building(*this)) {
        Place* place = r->get_place();
        if (!edit_place_a && place) {
            place->free_script();
            r->delete_place();
        } else if (edit_place_a && Place::is_contest_active(place)) {
            place->cook_cont.set_script_name("");
        }
    }
    draw_hover(*this, Hover::building);
}

void CityView::detect_assign_place_name() {
    if (!get_city()) return;
    if (PlaceBui* b = double_clicked_building(*this)) {
        const int count = place_name_res.count();
        std::vector<const char*> list;
        list.reserve(size_t(count) + 1);
        for (int n = 1; n <= count; ++n) list.push_back(place_name_res.get(n)->key);
        list.push_back(nullptr);
        const int chosen = city_edit_menu.choose_name("(O:o) Choose Place Name (o:O)", list.data());
        if (chosen >= 1 && chosen <= count) {
            const auto number = int16_t(place_name_res.find_name(list[size_t(chosen - 1)]));
            warn_name_clash(*b, number);
            b->create_place(place_cells, place_cells)->name_record = number;
        }
    } else if (PlaceBui* r = right_double_clicked_building(*this)) {
        if (Place* place = r->get_place()) place->name_record = 0;
    }
    draw_hover(*this, Hover::name);
}

void CityView::detect_set_place_access() {
    if (!get_city()) return;
    if (PlaceBui* b = double_clicked_building(*this)) b->access_type = edit_place_b;
    draw_hover(*this, Hover::access);
}

void CityView::detect_convert_decor_to_place() {
    City* city = get_city();
    if (!city) return;
    const Actor* a = no_modifier() && double_click(*this)
                         ? pick_tagged(*this, left_press_x(), left_press_y(), Decor::actor_kind, nullptr)
                         : nullptr;
    Decor* decor = a ? static_cast<Decor*>(a->get_owner()) : nullptr;
    const int16_t number = decor && decor->info ? int16_t(place_res.find_place(decor->info->name)) : 0;
    if (const PlaceRecord* record = place_record_of(number)) {
        ByteAngle turn;
        turn.set_radians(double(a->get_rotation_z()));
        const int facing = turn.get_dir8();
        const bool turned = facing == 2 || facing == 6;
        const int sx = turned ? record->size_y : record->size_x,
                  sy = turned ? record->size_x : record->size_y;
        const Vector3 p = a->get_position();
        const int x1 = int(p.x / 256 - float((sx + 1) / 2)), y1 = int(p.y / 256 - float((sy + 1) / 2));
        const int x2 = x1 + sx - 1, y2 = y1 + sy - 1;
        // A full occupier array keeps the decoration.
        if (occupier_array.is_full()) {
            city_edit_menu.is_refused(0, "place building");
        } else if (facing % 2 == 0 &&
                   city->is_area_free(int16_t(x1), int16_t(y1), int16_t(x2), int16_t(y2))) {
            clear_actor_link(decor->actor_id);
            decor_array.remove_decor(decor->id);
            occupier_array.add_place_building(city->id, int16_t(x1), int16_t(y1), uint8_t(facing), number);
        }
    }
    draw_hover(*this, Hover::building);
}
