// The scene editor's files: the scene script, the floor map and the camera
// line, each written whole to a temporary file renamed over the chosen one.
#include "view/editor/SceneFiles.h"

#include <sys/stat.h>

#include <charconv>
#include <cstdint>
#include <cstring>
#include <vector>

#include "city/decor/Decor.h"
#include "city/decor/DecorRes.h"
#include "core/memory/File.h"
#include "core/values/ByteAngle.h"
#include "core/values/Misc.h"
#include "core/values/RectList.h"
#include "engine/device/Light.h"
#include "engine/scene/Scene.h"
#include "game/characters/ModelRes.h"
#include "game/world/ItemSetRes.h"
#include "interior/InteriorTables.h"
#include "interior/Place.h"
#include "interior/items/Item.h"
#include "interior/items/ItemArray.h"
#include "interior/placeview/PlaceView.h"
#include "interior/rooms/PlacedRoomArray.h"
#include "platform/system/Path.h"
#include "unit/Unit.h"
#include "unit/people/UnitPlayer.h"
#include "view/Camera.h"
#include "view/Curve.h"
#include "view/CurveArray.h"
#include "view/editor/CityCommands.h"
#include "view/editor/CityEditMenu.h"

namespace {

constexpr const char* rpg_folder = "SCRIPT\\RPG\\";
constexpr const char* light_type_names[] = {"AMBIENT", "DIRECTIONAL", "SPOT", "POINT"};
constexpr int8_t curve_line = 1, curve_bezier = 2;
constexpr int16_t story_head_and_body = 12, story_unique_model = 13;

// The script's text as it grows; numbers as the C locale writes them,
// whatever the host's locale.
class ScriptText {
  public:
    ScriptText& operator<<(const char* text) {
        out += text;
        return *this;
    }
    ScriptText& operator<<(const std::string& text) {
        out += text;
        return *this;
    }
    ScriptText& integer(long value) {
        char buffer[24];
        const auto r = std::to_chars(buffer, buffer + sizeof buffer, value);
        out.append(buffer, r.ptr);
        return *this;
    }
    // "%.<digits>f" of the float's value.
    ScriptText& fixed(float value, int digits = 2) {
        char buffer[64];
        const auto r =
            std::to_chars(buffer, buffer + sizeof buffer, double(value), std::chars_format::fixed, digits);
        out.append(buffer, r.ptr);
        return *this;
    }
    // The script language has no escape: a text holding a double quote is
    // kept out, and the first such text is remembered.
    ScriptText& quoted(const char* text) {
        const char* shown = text ? text : "";
        if (std::strchr(shown, '"')) {
            if (unquotable.empty()) unquotable = shown;
            shown = "";
        }
        out += '"';
        out += shown;
        out += '"';
        return *this;
    }
    ScriptText& point(float x, float y, float z) {
        *this << "XYZ(";
        fixed(x) << ", ";
        fixed(y) << ", ";
        fixed(z) << ")";
        return *this;
    }
    ScriptText& point(const Vector3& v) { return point(v.x, v.y, v.z); }
    ScriptText& end_line() { return *this << "\r\n"; }

    std::string out;
    std::string unquotable;
};

// Names of table records; empty for a record the table does not hold.
const char* set_name(int n) {
    return n >= 1 && n <= item_set_res.get_set_count() ? item_set_res.get_set(n)->code : "";
}
const char* item_name(int n) {
    return n >= 1 && n <= item_res.get_count() ? item_res.get_item(n)->code : "";
}
const char* class_name(int n) {
    return n >= 1 && n <= model_res.class_count() ? model_res.get_class(n)->name : "";
}
const char* unique_name(int n) {
    return n >= 1 && n <= model_res.unique_count() ? model_res.get_unique_model(n)->model_name : "";
}
const char* head_name(int n) {
    return n >= 1 && n <= model_res.head_count() ? model_res.get_head(n)->model_name : "";
}
const char* body_name(int n) {
    return n >= 1 && n <= model_res.body_count() ? model_res.get_body(n)->model_name : "";
}

const char* facing_letter(int facing) {
    switch (facing) {
        case 0:
            return "N";
        case 2:
            return "E";
        case 4:
            return "S";
        case 6:
            return "W";
        default:
            return "";
    }
}

void write_sets(const Place& place, ScriptText& t) {
    for (int n = 1; n <= place.get_placed_room_count(); ++n) {
        const PlacedRoom* placed = placed_room_array.get(place.get_placed_room(n));
        if (!placed) continue;
        t << "\t\tFUNC(\"add_set\", ";
        t.quoted(set_name(placed->set_record)) << ", ";
        // The corner the set is anchored at for its facing.
        int x = placed->x1, y = placed->y1;
        switch (placed->facing) {
            case 0:
                break;
            case 2:
                x = placed->x2;
                break;
            case 4:
                x = placed->x2, y = placed->y2;
                break;
            case 6:
                y = placed->y2;
                break;
            default:
                t << ")";
                t.end_line();
                continue;
        }
        t.quoted(facing_letter(placed->facing)) << ", ";
        t.integer(x) << ", ";
        t.integer(y) << ")";
        t.end_line();
    }
}

bool stands_on_items(const Item& item) {
    const ItemTypeInfo* type = item.item_number >= 1 && item.item_number <= item_res.get_count()
                                   ? item_res.get_type_of_item(item.item_number)
                                   : nullptr;
    return type && type->placement == 'O';
}

// What stands on other items comes after what it stands on; set members
// come with their set.
void write_items(const Place& place, ScriptText& t) {
    for (const bool on_items : {false, true})
        for (int n = 1; n <= place.get_item_count(); ++n) {
            const Item* item = item_array.get(place.get_item(n));
            if (!item || item->placed_room_id || stands_on_items(*item) != on_items) continue;
            t << "\t\tFUNC(\"add_item\", ";
            t.quoted(item_name(item->item_number)) << ", ";
            t.quoted(facing_letter(item->facing)) << ", ";
            t.integer(item->x1) << ", ";
            t.integer(item->y1) << ")";
            t.end_line();
        }
}

// False at a unit of a type no line exists for.
bool write_units(const Place& place, ScriptText& t) {
    for (int n = 1; n <= place.get_unit_count(); ++n) {
        Unit* unit = place.get_unit(n);
        if (!unit) continue;
        UnitPlayer* character = unit->as_player();
        if (character && character->get_partner_chef()) continue;
        if (!character || (unit->type != story_head_and_body && unit->type != story_unique_model))
            return false;
        const UnitLook& look = unit->look;
        t << "\t\tFUNC(\"add_unit\", ";
        t.quoted(class_name(look.body_type)) << ", ";
        if (unit->type == story_unique_model) {
            t.quoted(unique_name(look.unique_model)) << ", ";
            t.quoted("") << ", ";
        } else {
            t.quoted(head_name(look.head)) << ", ";
            t.quoted(body_name(look.body)) << ", ";
        }
        t.integer(int(unit->pos_x / 16)) << ", ";
        t.integer(int(unit->pos_y / 16)) << ", ";
        t.integer(ByteAngle(unit->direction).get_dir8()) << ", ";
        t.quoted(character->get_script_name()) << ", ";
        t.quoted(character->get_name()) << ")";
        t.end_line();
    }
    return true;
}

// False at a light of a kind no line exists for.
bool write_lights(Place& place, ScriptText& t) {
    Scene* scene = place.get_scene();
    for (int i = scene ? scene->get_light_count() - 1 : -1; i >= 0; --i) {
        const Light* light = scene->get_light(i);
        const int kind = light->get_kind();
        if (kind < 0 || kind >= int(std::size(light_type_names))) return false;
        const Light::Settings& s = light->settings;
        t << "\t\tFUNC(\"add_light\", ";
        t.quoted(light_type_names[kind]) << ", ";
        t.point(s.position) << ", ";
        t.fixed(s.angle1) << ", ";
        t.fixed(s.angle2) << ", ";
        t.fixed(s.range) << ", ";
        t.fixed(s.attenuation[0], 4) << ", XYZ(";
        t.integer(s.colour.red) << ", ";
        t.integer(s.colour.green) << ", ";
        t.integer(s.colour.blue) << "))";
        t.end_line();
    }
    return true;
}

// The folder comes first, as the decoration built-in reads it.
void write_decorations(const Place& place, ScriptText& t) {
    for (int n = place.get_decor_count(); n >= 1; --n) {
        const Decor* decor = place.get_decor(n);
        if (!decor || !decor->info) continue;
        t << "\t\tFUNC(\"add_decor\", ";
        t.quoted(decor->info->folder) << ", ";
        t.quoted(decor->info->name) << ", ";
        t.point(decor->position[0], decor->position[1], decor->position[2]) << ", ";
        t.fixed(decor->angle) << ")";
        t.end_line();
    }
}

// False at a curve of a type no line exists for.
bool write_curves(const Place& place, ScriptText& t) {
    for (int n = place.get_curve_count(); n >= 1; --n) {
        Curve* curve = curve_array.get(place.get_curve_id(n));
        if (!curve) continue;
        if (curve->type == curve_line) {
            t << "\t\tFUNC(\"add_curve_straight\", ";
            t.point(curve->start.position) << ", ";
            t.point(curve->end.position) << ")";
        } else if (const BezierCurve* b = curve->type == curve_bezier ? curve->as_bezier() : nullptr) {
            t << "\t\tFUNC(\"add_curve_bezier\", ";
            t.point(b->start.position) << ", ";
            t.point(b->control1.position) << ", ";
            t.point(b->control2.position) << ", ";
            t.point(b->end.position) << ")";
        } else {
            return false;
        }
        t.end_line();
    }
    return true;
}

void write_areas(Place& place, ScriptText& t) {
    for (int j = 1; j <= Place::get_max_area(); ++j) {
        RectList* area = place.get_area(j);
        if (!area) continue;
        area->to_cells();
        area->optimize();
        for (int n = area->size(); n >= 1; --n) {
            const Rect* r = area->get(n);
            t << "\t\tFUNC(\"add_area\", ";
            t.integer(j) << ", ";
            t.integer(r->x1) << ", ";
            t.integer(r->y1) << ", ";
            t.integer(r->x2) << ", ";
            t.integer(r->y2) << ")";
            t.end_line();
        }
    }
}

void make_rpg_folder() {
    if (Misc::dir_exists(rpg_folder)) return;
    ::mkdir(plat::resolve_path("SCRIPT").c_str(), 0755);
    plat::forget_path_cache();
    ::mkdir(plat::resolve_path("SCRIPT\\RPG").c_str(), 0755);
    plat::forget_path_cache();
}

EditorFileDialog save_dialog(const char* title, const char* label, const char* pattern,
                             const char* extension) {
    EditorFileDialog dialog;
    dialog.title = title;
    dialog.folder = rpg_folder;
    dialog.filter_label = label;
    dialog.filter_pattern = pattern;
    dialog.default_extension = extension;
    dialog.flags = EditorFileDialog::save_flags;
    return dialog;
}

bool choose_script_file(const char* title, std::string& name) {
    return choose_game_file(save_dialog(title, "Script (*.TXT)", "*.TXT", "TXT"), name) != 0;
}

}  // namespace

std::string scene_script_text(Place& place, std::string* unquotable) {
    ScriptText t;
    const auto done = [&] {
        if (unquotable) *unquotable = t.unquotable;
        return t.out;
    };
    t << "\"Script\"\r\n{\r\n\tinit\r\n\t{\r\n";
    write_sets(place, t);
    t.end_line();
    write_items(place, t);
    t.end_line();
    if (!write_units(place, t)) return done();
    t.end_line();
    if (!write_lights(place, t)) return done();
    t.end_line();
    write_decorations(place, t);
    t.end_line();
    if (!write_curves(place, t)) return done();
    t.end_line();
    write_areas(place, t);
    t.end_line();
    t << "\t}\r\n}\r\n";
    return done();
}

std::string camera_line_text(const CameraSetting& setting) {
    ScriptText t;
    t << "CAMERA(\"cam_goto\", \"PLACE_VIEW\", ";
    t.point(setting.target) << ", ";
    t.fixed(setting.heading) << ", ";
    t.fixed(setting.pitch) << ", ";
    t.fixed(setting.distance) << ", 2000, 0.0, 0.2)";
    t.end_line();
    return t.out;
}

bool write_editor_file(const std::string& name, const void* data, size_t size) {
    const std::string temp = name + ".TMP";
    if (name.empty() || temp.size() > size_t(File::max_name)) {
        place_edit_menu.message("The file name is too long.");
        return false;
    }
    {
        File file;
        file.create(temp.c_str(), 1, 0);
        if (size) file.write(data, uint32_t(size));
        file.close();
    }
    File::replace(temp.c_str(), name.c_str());
    return true;
}

void save_scene_script(EditMenuItem*) {
    Place* place = place_view.get_place();
    if (!place || !place->get_scene()) return;
    make_rpg_folder();
    std::string name;
    if (!choose_script_file("(^_^) Save Scene (^_^)", name)) return;
    std::string unquotable;
    const std::string text = scene_script_text(*place, &unquotable);
    if (!unquotable.empty()) {
        const std::string message =
            "The scene is not saved: a script cannot hold the double quote in \"" + unquotable + "\".";
        place_edit_menu.message(message.c_str());
        return;
    }
    write_editor_file(name, text.data(), text.size());
}

void save_floor_map(EditMenuItem*) {
    Place* place = place_view.get_place();
    if (!place) return;
    std::string name;
    if (!choose_game_file(save_dialog("(^_^) Save Floor Map (^_^)", "Floor Map (*.flm)", "*.flm", "FLM"),
                          name))
        return;
    File memory;
    memory.create_memory(0, name.c_str());
    place->write_floor_map(memory);
    const std::vector<uint8_t> bytes = memory.take_memory();
    write_editor_file(name, bytes.data(), bytes.size());
}

void save_camera_line(EditMenuItem* item) {
    if (!place_view.get_place()) return;
    CameraSetting setting;
    if (item && item->get_selector() > 0) {
        const float* pair = place_edit_members().camera_pair;
        CameraOrbit orbit;
        orbit.target = Vector3{pair[0], pair[1], pair[2]};
        orbit.eye = Vector3{pair[3], pair[4], pair[5]};
        orbit.get_setting(&setting);
    } else {
        setting = place_view.get_camera_setting();
    }
    make_rpg_folder();
    std::string name;
    if (!choose_script_file("(^_^) Save CameraSetting to Script (^_^)", name)) return;
    const std::string line = camera_line_text(setting);
    write_editor_file(name, line.data(), line.size());
}
