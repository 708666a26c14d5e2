// The decoration commands of the city view and the place view: the model
// the decoration tool places, its height and turn, replacing, deleting and
// unselecting decorations, a texture and the shadow of the selected
// decorations' model, and a particle script for the inspected emitter.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "city/decor/DecorRes.h"
#include "city/scenery/ShadowRes.h"
#include "core/memory/File.h"
#include "engine/mesh/Plane.h"
#include "engine/model/Actor.h"
#include "engine/particle/ParticleEmitter.h"
#include "engine/texture/Texture.h"
#include "interior/items/Item.h"
#include "platform/window/FileChooser.h"
#include "shell/input/Mouse.h"
#include "ui/View2D.h"
#include "view/editor/CityCommands.h"
#include "view/editor/CityEditMenu.h"
#include "view/editor/DecorHost.h"
#include "view/editor/EditorTools.h"

using editor_decor::DecorHost;

namespace {

constexpr const char* model_folder = "MODEL\\EXTERIOR\\DECOR\\";
constexpr int decor_preview_kind = 29;
constexpr float degree = 0.017453292f;
constexpr float shadow_palette_scale = 0.5f;

// The chosen model and its preview of one view.
struct DecorTool {
    DecorInfo*& info;
    int32_t& cursor;
    float& z;
    float& angle;
    BaseView& view;
    bool city;

    Actor* preview() const { return editor_tool::preview_actor(cursor, decor_preview_kind); }
    void clear_highlight() const {
        if (city)
            city_view.edit_decor_selected = nullptr;
        else
            place_edit_members().edit_decor_selected = nullptr;
    }
};

DecorTool tool_of(int32_t selector) {
    if (selector == 0)
        return DecorTool{city_view.decor_preview_info,
                         city_view.decor_preview,
                         city_view.edit_decor_z,
                         city_view.edit_decor_angle,
                         city_view,
                         true};
    PlaceEditMembers& m = place_edit_members();
    return DecorTool{m.edit_decor_info,  m.edit_decor_cursor, m.edit_decor_z,
                     m.edit_decor_angle, place_view,          false};
}

int32_t selector_of(const EditMenuItem* item) {
    return item ? item->get_selector() : 0;
}

// The model chosen in the open dialog, found or loaded; `remembered` keeps
// the folder of the last chosen file. Null when cancelled or not found.
DecorInfo* choose_model(char (&remembered)[EditorHost::text_size]) {
    if (!remembered[0]) std::snprintf(remembered, sizeof remembered, "%s", model_folder);
    static const plat::FileFilter filters[2] = {{"SMO (*.SMO)", "*.SMO"}, {"Building Mesh (*.BDM)", "*.BDM"}};
    EditorFileDialog dialog;
    dialog.title = "(^_^) Load SMO / BDM (^_^)";
    dialog.folder = remembered;
    dialog.filters = filters;
    dialog.filter_count = 2;
    std::string path;
    if (!choose_game_file(dialog, path) || !editor_decor::lies_in(path, "MODEL\\")) return nullptr;
    const size_t slash = path.find_last_of('\\');
    const std::string folder = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
    const std::string name = file_base_name(path);
    std::snprintf(remembered, sizeof remembered, "%s", folder.c_str());
    if (name.empty() || name.size() >= size_t(DecorInfo::name_size)) return nullptr;
    if (DecorInfo* info = decor_info_array.find_info(name.c_str(), folder.c_str())) return info;
    return decor_info_array.get_info(name.c_str(), folder.c_str(), 1);
}

char choose_folder[EditorHost::text_size];
char replace_folder[EditorHost::text_size];

// A number typed into the host (no digits: 0); false when cancelled.
bool ask_number(const char* prompt, const char* shown, float* value) {
    char buffer[EditorHost::text_size];
    std::snprintf(buffer, sizeof buffer, "%s", shown);
    if (!city_edit_menu.ask_text(buffer, sizeof buffer, prompt)) return false;
    *value = std::strtof(buffer, nullptr);
    return true;
}

template <typename Visit>
void each_selected(const DecorHost& host, Visit visit) {
    for (int n = host.count(); n >= 1; --n)
        if (Decor* d = host.get(n); d && d->selected) visit(*d);
}

// Every decoration of the host, or only the selected ones, removed from the
// last to the first; how many went.
int remove_decors(const DecorHost& host, bool selected_only) {
    int removed = 0;
    for (int n = host.count(); n >= 1; --n)
        if (Decor* d = host.get(n); d && (!selected_only || d->selected)) {
            host.remove(*d);
            ++removed;
        }
    return removed;
}

bool single_click_on_shadow_palette() {
    const int x1 = CityEditMenu::palette_x, y1 = CityEditMenu::palette_y;
    const int w = int(float(city_edit_menu.get_palette_width()) * shadow_palette_scale);
    const int h = int(float(city_edit_menu.get_palette_height()) * shadow_palette_scale);
    return mouse.single_click(int16_t(x1), int16_t(y1), int16_t(x1 + w - 1), int16_t(y1 + h - 1), 0) != 0;
}

int on_shadow_palette(const DecorHost& host) {
    if (!host) return 0;
    const float s = shadow_palette_scale;
    const int x0 = CityEditMenu::palette_x, y0 = CityEditMenu::palette_y;
    Color outline;
    outline.set(100, 100, 0, 255);
    for (int n = 1; n <= shadow_res.count(); ++n) {
        const ShadowInfo* r = shadow_res.get(n);
        view_2d.draw_frame(int16_t(x0 + int(float(r->left) * s)), int16_t(y0 + int(float(r->top) * s)),
                           int16_t(x0 + int(float(r->right) * s)), int16_t(y0 + int(float(r->bottom) * s)),
                           outline, 1, nullptr, 0, 0, 0);
    }
    BaseView::flush_2d();
    if (!single_click_on_shadow_palette()) return mouse.is_down(0) || mouse.is_down(1) ? 1 : 0;
    const int16_t shadow = shadow_palette_record(mouse.tracks[0].press_x - x0, mouse.tracks[0].press_y - y0);
    if (shadow)
        each_selected(host, [&](Decor& d) {
            if (d.info) d.info->shadow = shadow;
        });
    city_edit_menu.remove_palette();
    return 1;
}

int on_city_shadow_palette() {
    return on_shadow_palette(editor_decor::city_host());
}

int on_place_shadow_palette() {
    return on_shadow_palette(editor_decor::place_host());
}

}  // namespace

int16_t shadow_palette_record(int px, int py) {
    const float s = shadow_palette_scale;
    int16_t found = 0;
    for (int n = 1; n <= shadow_res.count(); ++n) {
        const ShadowInfo* r = shadow_res.get(n);
        if (float(r->left) * s <= float(px) && float(px) <= float(r->right) * s &&
            float(r->top) * s <= float(py) && float(py) <= float(r->bottom) * s)
            found = r->id;
    }
    return found;
}

void choose_decor_model(EditMenuItem* item) {
    const DecorTool tool = tool_of(selector_of(item));
    DecorInfo* info = choose_model(choose_folder);
    if (!info || info == tool.info) return;
    if (tool.info) decor_info_array.release(tool.info);
    tool.info = info;
    decor_info_array.add_ref(info);

    Actor* preview = tool.preview();
    if (!preview) return;
    const Vector3 at = preview->get_position();
    const float turn = preview->get_rotation_z();
    const bool shown = preview->is_shown();
    tool.view.clear_actor_link(tool.cursor);
    tool.cursor = 0;
    ActorDef* model = info->get_model();
    if (!model) return;
    Actor* a = tool.view.add_tagged_actor(model, decor_preview_kind, info);
    a->set_rotation_z(turn);
    a->set_position(at);
    a->set_enabled(shown);
    tool.cursor = a->get_list_number();
}

void set_decor_angle(EditMenuItem* item) {
    const DecorTool tool = tool_of(selector_of(item));
    Actor* preview = tool.preview();
    if (!preview) return;
    char shown[64];
    std::snprintf(shown, sizeof shown, "%f", double(preview->get_rotation_z() / degree));
    float degrees = 0;
    if (!ask_number("Enter rotation angle", shown, &degrees)) return;
    const float radians = degrees * degree;
    preview->set_rotation_z(radians);
    tool.angle = radians;
}

void set_decor_height(EditMenuItem* item) {
    const DecorTool tool = tool_of(selector_of(item));
    Actor* preview = tool.preview();
    if (!preview) return;
    char shown[64];
    std::snprintf(shown, sizeof shown, "%f", double(tool.z));
    float z = 0;
    if (!ask_number("Enter z", shown, &z)) return;
    Vector3 p = preview->get_position();
    p.z = z;
    preview->set_position(p);
    tool.z = z;
}

void delete_all_decor(EditMenuItem* item) {
    const int32_t selector = selector_of(item);
    const DecorHost host = editor_decor::host_of(selector);
    if (!host || host.count() < 1) return;
    if (city_edit_menu.ask_yes_no("Do you want to delete all the objects?") != 1) return;
    remove_decors(host, false);
    tool_of(selector).clear_highlight();
    if (host.city) city_view.refresh_view_data(128);
}

void delete_selected_decor(EditMenuItem* item) {
    const int32_t selector = selector_of(item);
    const DecorHost host = editor_decor::host_of(selector);
    if (!host) return;
    const int removed = remove_decors(host, true);
    tool_of(selector).clear_highlight();
    char text[64];
    std::snprintf(text, sizeof text, "%d decor(s) deleted.", removed);
    city_edit_menu.message(text);
}

void unselect_all_decor(EditMenuItem* item) {
    const DecorHost host = editor_decor::host_of(selector_of(item));
    if (!host) return;
    each_selected(host, [&](Decor& d) {
        d.selected = 0;
        host.drop_actor(d);
    });
}

void replace_decor_model(EditMenuItem* item) {
    const DecorHost host = editor_decor::host_of(selector_of(item));
    if (!host) return;
    DecorInfo* info = choose_model(replace_folder);
    if (!info) return;
    for (int n = host.count(); n >= 1; --n) {
        Decor* old = host.get(n);
        if (!old || !old->selected) continue;
        Decor* d = host.add(info);
        std::memcpy(d->position, old->position, sizeof d->position);
        d->angle = old->angle;
        d->scale = old->scale;
        host.show(*d);
        host.remove(*old);
    }
}

void set_decor_texture(EditMenuItem* item) {
    const DecorHost host = editor_decor::host_of(selector_of(item));
    if (!host) return;
    Decor* first = nullptr;
    for (int n = host.count(); n >= 1; --n) {
        Decor* d = host.get(n);
        if (!d || !d->selected) continue;
        if (!first) {
            first = d;
        } else if (d->info != first->info) {
            city_edit_menu.message("Not all selected decor use the same file, unable to change texture~!!");
            return;
        }
    }
    if (!first) return;
    Actor* a = host.actor_of(*first);
    Plane* mesh = a ? a->get_mesh() : nullptr;
    if (!mesh) return;
    std::vector<plat::FileFilter> filters;
    for (int i = mesh->get_material_count() - 1; i >= 0; --i)
        if (const Texture* t = mesh->get_material(i)->textures[0]) filters.push_back({t->name, "*.*"});
    if (filters.empty()) return;

    int picked = 1;
    EditorFileDialog dialog;
    dialog.title = "(^_^) Set Texture for Object (^_^)";
    dialog.folder = "TEXTURE\\";
    dialog.filters = filters.data();
    dialog.filter_count = int(filters.size());
    dialog.chosen_filter = &picked;
    std::string path;
    if (!choose_game_file(dialog, path) || !editor_decor::lies_in(path, "TEXTURE\\")) return;
    if (picked < 1 || picked > int(filters.size())) return;
    const std::string old_name = filters[size_t(picked - 1)].label;
    const std::string new_name = file_base_name(path);
    if (new_name.empty() || new_name.size() >= size_t(DecorTextureEntry::name_size)) return;
    each_selected(host, [&](Decor& d) {
        d.set_texture(old_name.c_str(), new_name.c_str());
        host.drop_actor(d);
    });
}

void set_shadow_width(EditMenuItem* item) {
    const DecorHost host = editor_decor::host_of(selector_of(item));
    float value = 0;
    if (!host || !ask_number("Enter Shadow Width", "100", &value)) return;
    each_selected(host, [&](Decor& d) {
        if (d.info) d.info->shadow_width = value;
    });
}

void set_shadow_height(EditMenuItem* item) {
    const DecorHost host = editor_decor::host_of(selector_of(item));
    float value = 0;
    if (!host || !ask_number("Enter Shadow Height", "100", &value)) return;
    each_selected(host, [&](Decor& d) {
        if (d.info) d.info->shadow_length = value;
    });
}

void remove_shadow(EditMenuItem* item) {
    const DecorHost host = editor_decor::host_of(selector_of(item));
    if (!host) return;
    each_selected(host, [](Decor& d) {
        if (d.info) d.info->shadow = 0;
    });
}

void open_shadow_palette(EditMenuItem* item) {
    const int32_t selector = selector_of(item);
    if (selector == 0)
        city_edit_menu.set_palette("SHADOW", on_city_shadow_palette, shadow_palette_scale);
    else if (selector == 1)
        city_edit_menu.set_palette("SHADOW", on_place_shadow_palette, shadow_palette_scale);
}

void load_particle_script(EditMenuItem*) {
    EditorFileDialog dialog;
    dialog.title = "Load Particle System Script";
    dialog.folder = "SCRIPT\\PSCRIPT\\";
    dialog.filter_label = "Particle System Script (*.TXT)";
    dialog.filter_pattern = "*.TXT";
    std::string path;
    if (!choose_game_file(dialog, path)) return;
    Actor* a =
        city_view.edit_particle_actor ? BaseView::actor_list.get(city_view.edit_particle_actor) : nullptr;
    ParticleEmitter* emitter = a ? a->get_emitter() : nullptr;
    if (!emitter) return;
    std::vector<uint8_t> text = File::read_whole(path.c_str());
    text.push_back(0);
    emitter->compile(reinterpret_cast<const char*>(text.data()));
    city_edit_menu.message(emitter->get_message());
    emitter->set_active();
    const Vector3& p = emitter->get_position();
    if (a->get_owner_kind() == BaseView::kind_item_effect)
        if (auto* owner = static_cast<Item*>(a->get_owner())) {
            owner->effect_position[0] = p.x;
            owner->effect_position[1] = p.y;
            owner->effect_position[2] = p.z;
        }
}
