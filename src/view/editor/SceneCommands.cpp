// The scene editor's commands on the place the place view shows: what its
// placing modes put down, the floor's size and cells, the scene's lights,
// the place's and the characters' scripts and names, the camera.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "engine/device/Light.h"
#include "engine/scene/Scene.h"
#include "game/characters/ModelRes.h"
#include "game/world/ItemSetRes.h"
#include "interior/InteriorTables.h"
#include "interior/Place.h"
#include "interior/placeview/PlaceView.h"
#include "script/DialogSystem.h"
#include "unit/Unit.h"
#include "unit/UnitArray.h"
#include "unit/people/UnitPlayer.h"
#include "view/Camera.h"
#include "view/editor/CityCommands.h"
#include "view/editor/CityEditMenu.h"

namespace {

constexpr uint8_t cell_open = 1, cell_wall = 4;
constexpr int32_t turn_duration = 1000;

PlaceEditMembers& members() {
    return place_edit_members();
}

// A preview actor of the placing modes dropped; the mode makes it again.
void drop_preview(Actor*& actor) {
    if (!actor) return;
    for (int n = BaseView::actor_list.size(); n >= 1; --n)
        if (BaseView::actor_list.get(n) == actor) {
            place_view.clear_actor_link(n);
            break;
        }
    actor = nullptr;
}

// A null-ended list of names, each listed once, and the record behind each
// entry (the first record of that name).
struct NameList {
    std::vector<const char*> names;
    std::vector<int16_t> records;

    void add(const char* name, int record) {
        for (const char* listed : names)
            if (std::strcmp(listed, name) == 0) return;
        names.push_back(name);
        records.push_back(int16_t(record));
    }
    // The record of the host's 0-based pick; 0 for none.
    int16_t pick(const char* title) {
        names.push_back(nullptr);
        const int n = place_edit_menu.choose_entry(title, names.data());
        names.pop_back();
        return n >= 0 && n < int(records.size()) ? records[size_t(n)] : 0;
    }
    const char* name_of(int16_t record) const {
        for (size_t i = 0; i < records.size(); ++i)
            if (records[i] == record) return names[i];
        return "";
    }
};

bool unique_model_fits(int16_t kind, uint8_t mode) {
    if (mode == 6) return kind != 2;
    if (mode == 7) return kind == 2;
    return true;
}

bool head_or_body_fits(int16_t kind, uint8_t mode) {
    switch (mode) {
        case 8:
            return kind == 2;
        case 9:
            return kind == 5;
        case 10:
            return kind == 6;
        case 11:
            return kind == 9;
        default:
            return true;
    }
}

void tell_selected(const char* what, const char* name) {
    const std::string text = std::string("Selected ") + what + " model: " + name;
    place_edit_menu.message(text.c_str());
}

// The host's answer to the question with "%d" of the default; false when
// cancelled. Values beyond a floor's 16-bit size read as 0.
bool ask_number(const char* question, int present, int* out) {
    char buffer[EditorHost::text_size];
    std::snprintf(buffer, sizeof buffer, "%d", present);
    const char* answer = place_edit_menu.ask_text(buffer, EditorHost::text_size, question);
    if (!answer) return false;
    const long value = std::strtol(answer, nullptr, 10);
    *out = value > 0 && value <= INT16_MAX ? int(value) : 0;
    return true;
}

// Both sizes above 0 asked, the height only after a width above 0.
bool ask_floor_size(Place& place, const char* width_question, const char* height_question, int* w, int* h) {
    return ask_number(width_question, place.get_width(), w) && *w > 0 &&
           ask_number(height_question, place.get_height(), h) && *h > 0;
}

void refresh_shown_grid() {
    if (place_view.grid_shown) place_view.refresh_view_data(1);
}

// The shown place's scene; null without a place or a scene.
Scene* shown_scene() {
    Place* place = place_view.get_place();
    return place ? place->get_scene() : nullptr;
}

// The selected light of the scene; null when `edit_light` names none.
Light* selected_light() {
    Scene* scene = shown_scene();
    const int32_t n = members().edit_light;
    return scene && n >= 0 && n < scene->get_light_count() ? scene->get_light(n) : nullptr;
}

// Takes the light out of the scene and out of the place's table of handles
// (a script's handle of it then names no light).
void remove_scene_light(Place& place, Scene& scene, Light* light) {
    for (int handle = 1; handle <= place.get_light_count(); ++handle)
        if (place.get_light(handle) == light) {
            place.remove_light(handle);
            return;
        }
    scene.remove_light(light);
}

float* light_member(Light& light, int32_t selector, const char** question) {
    Light::Settings& s = light.settings;
    switch (selector) {
        case 1:
            *question = "Enter pos_x";
            return &s.position.x;
        case 2:
            *question = "Enter pos_y";
            return &s.position.y;
        case 3:
            *question = "Enter pos_z";
            return &s.position.z;
        case 4:
            *question = "Enter h_dir";
            return &s.angle1;
        case 5:
            *question = "Enter v_dir";
            return &s.angle2;
        case 6:
            *question = "Enter radius";
            return &s.range;
        case 7:
            *question = "Enter brightness";
            return &s.attenuation[0];
        default:
            return nullptr;
    }
}

// The selected character as a story character; null when none.
UnitPlayer* selected_character() {
    Unit* unit = unit_array.get(members().edit_unit);
    return unit ? unit->as_player() : nullptr;
}

EditorFileDialog script_dialog(const char* title) {
    EditorFileDialog dialog;
    dialog.title = title;
    dialog.folder = "SCRIPT\\RPG\\";
    dialog.filter_label = "Script (*.TXT)";
    dialog.filter_pattern = "*.TXT";
    dialog.flags = EditorFileDialog::open_flags;
    return dialog;
}

}  // namespace

void choose_item(EditMenuItem*) {
    std::vector<const char*> names;
    for (int n = 1; n <= item_res.get_count(); ++n) names.push_back(item_res.get_item(n)->code);
    names.push_back(nullptr);
    const int n = place_edit_menu.choose_entry("Choose an Item", names.data());
    if (n < 0 || n >= item_res.get_count()) return;
    members().edit_item = int16_t(n + 1);
    drop_preview(members().edit_item_cursor);
}

void choose_item_set(EditMenuItem*) {
    std::vector<const char*> names;
    for (int n = 1; n <= item_set_res.get_set_count(); ++n) names.push_back(item_set_res.get_set(n)->code);
    names.push_back(nullptr);
    const int n = place_edit_menu.choose_entry("Choose an Item Set", names.data());
    if (n < 0 || n >= item_set_res.get_set_count()) return;
    members().edit_set = int16_t(n + 1);
    for (Actor*& cursor : members().edit_set_cursors) drop_preview(cursor);
}

void choose_unique_model(EditMenuItem*) {
    const uint8_t mode = place_view.mode.get();
    NameList list;
    for (int n = 1; n <= model_res.unique_count(); ++n) {
        const UniqueModel* m = model_res.get_unique_model(n);
        if (unique_model_fits(m->unit_kind, mode)) list.add(m->model_name, n);
    }
    if (const int16_t record = list.pick("Choose a Unique Model")) {
        members().edit_unique_model = record;
        tell_selected("unique", list.name_of(record));
    }
}

void choose_head_and_body(EditMenuItem*) {
    const uint8_t mode = place_view.mode.get();
    NameList heads;
    for (int n = 1; n <= model_res.head_count(); ++n) {
        const HeadModel* m = model_res.get_head(n);
        if (head_or_body_fits(m->unit_kind, mode)) heads.add(m->model_name, n);
    }
    if (const int16_t record = heads.pick("Choose a Head Model")) {
        members().edit_head_model = record;
        tell_selected("head", heads.name_of(record));
    }
    NameList bodies;
    for (int n = 1; n <= model_res.body_count(); ++n) {
        const BodyModel* m = model_res.get_body(n);
        if (head_or_body_fits(m->unit_kind, mode)) bodies.add(m->model_name, n);
    }
    if (const int16_t record = bodies.pick("Choose a Body Model")) {
        members().edit_body_model = record;
        tell_selected("body", bodies.name_of(record));
    }
}

void resize_floor(EditMenuItem*) {
    Place* place = place_view.get_place();
    int w = 0, h = 0;
    if (!place || !ask_floor_size(*place, "Enter new floor width.", "Enter new floor height.", &w, &h))
        return;
    place->create_grid(w, h);
    refresh_shown_grid();
    char text[64];
    std::snprintf(text, sizeof text, "Floor resized to (%d x %d).", w, h);
    place_edit_menu.message(text);
}

void new_floor(EditMenuItem*) {
    Place* place = place_view.get_place();
    int w = 0, h = 0;
    if (!place || !ask_floor_size(*place, "Enter new floor width", "Enter new floor height", &w, &h)) return;
    place_view.clear_place();
    place->create_grid(w, h);
    dialog_system.clear();
    char text[64];
    std::snprintf(text, sizeof text, "New floor created (%d x %d).", w, h);
    place_edit_menu.message(text);
}

void clear_floor_map(EditMenuItem*) {
    Place* place = place_view.get_place();
    if (!place || place_edit_menu.ask_yes_no("Do you want to clear the floor map?") != 1) return;
    const int x2 = place->get_width() - 1, y2 = place->get_height() - 1;
    place->set_cell_kind(0, 0, x2, y2, cell_open);
    place->set_cell_kind(0, 0, 0, y2, cell_wall);
    place->set_cell_kind(x2, 0, x2, y2, cell_wall);
    place->set_cell_kind(0, 0, x2, 0, cell_wall);
    place->set_cell_kind(0, y2, x2, y2, cell_wall);
    refresh_shown_grid();
}

void delete_selected_light(EditMenuItem*) {
    Light* light = selected_light();
    if (!light) return;
    remove_scene_light(*place_view.get_place(), *shown_scene(), light);
    members().edit_light = -1;
}

void delete_all_lights(EditMenuItem*) {
    Scene* scene = shown_scene();
    if (!scene || scene->get_light_count() == 0 ||
        place_edit_menu.ask_yes_no("Do you want to delete all the lights in this scene?") != 1)
        return;
    Place& place = *place_view.get_place();
    while (scene->get_light_count() > 0)
        remove_scene_light(place, *scene, scene->get_light(scene->get_light_count() - 1));
}

void edit_light_value(EditMenuItem* item) {
    Light* light = item ? selected_light() : nullptr;
    const char* question = "";
    float* value = light ? light_member(*light, item->get_selector(), &question) : nullptr;
    if (!value) return;
    char buffer[EditorHost::text_size];
    std::snprintf(buffer, sizeof buffer, "%f", double(*value));
    const char* answer = place_edit_menu.ask_text(buffer, EditorHost::text_size, question);
    if (!answer) return;
    *value = float(std::atof(answer));
    light->set_changed();
}

void colour_light(EditMenuItem*) {
    Light* light = selected_light();
    if (!light) return;
    Color& c = light->settings.colour;
    uint32_t value = c.get_value();
    if (!place_edit_menu.pick_colour(&value)) return;
    c.set(uint8_t(value), uint8_t(value >> 8), uint8_t(value >> 16), uint8_t(value >> 24));
    light->set_changed();
}

void load_place_script(EditMenuItem*) {
    Place* place = place_view.get_place();
    if (!place) return;
    std::string path;
    if (!choose_game_file(script_dialog("(^_^) Load Script (^_^)"), path)) return;
    place->free_script();
    place->set_script_name(path.c_str());
    // Loaded now; the next script step runs it without loading it again.
    if (place->load_script()) place->script_flag = 0;
}

void assign_unit_script(EditMenuItem*) {
    UnitPlayer* character = selected_character();
    if (!character) return;
    std::string path;
    // A cancel keeps the script the character has.
    if (!choose_game_file(script_dialog("(^_^) Assign Script To Unit (^_^)"), path)) return;
    if (character->has_script()) character->free_script();
    const size_t slash = path.find_last_of("\\/");
    character->load_script(slash == std::string::npos ? path.c_str() : path.c_str() + slash + 1);
}

void name_unit(EditMenuItem*) {
    UnitPlayer* character = selected_character();
    if (!character) return;
    char buffer[EditorHost::text_size];
    std::snprintf(buffer, sizeof buffer, "%s", character->get_name());
    if (const char* answer = place_edit_menu.ask_text(buffer, EditorHost::text_size, "Enter Unit Name"))
        character->set_name(answer);
}

void turn_camera_round(EditMenuItem*) {
    const CameraSetting present = place_view.get_camera_setting();
    CameraOrbit orbit;
    orbit.set_from_setting(present);
    const Vector3 eye = orbit.eye, target = orbit.target;
    orbit.target = Vector3{2 * eye.x - target.x, 2 * eye.y - target.y, 2 * eye.z - target.z};
    CameraSetting turned;
    orbit.get_setting(&turned);
    place_view.camera.start_transition(present, turned);
    place_view.camera.duration = turn_duration;
}
