// The building-mesh commands of the city view's face tool: a .BDM opened for
// editing, the faces saved as .BDM or as a static model (and placed as a
// decoration), the selected faces chosen, turned, deleted, textured from a
// palette and coloured, and the tool's options. Every change drops the
// preview, which the tool mode builds again.
#include <cctype>
#include <cstdio>
#include <string>
#include <vector>

#include "city/buildings/BuildingMesh.h"
#include "city/decor/DecorArray.h"
#include "city/decor/DecorRes.h"
#include "core/memory/Err.h"
#include "core/memory/File.h"
#include "core/memory/WholeFile.h"
#include "engine/mesh/Plane.h"
#include "engine/model/Actor.h"
#include "platform/window/FileChooser.h"
#include "shell/input/Mouse.h"
#include "view/city/CityView.h"
#include "view/editor/CityCommands.h"
#include "view/editor/CityEditMenu.h"
#include "view/editor/DecorHost.h"
#include "view/editor/EditorTools.h"

namespace {

constexpr const char* model_folder = "MODEL\\EXTERIOR\\DECOR\\";
constexpr int mesh_preview_kind = 1;
constexpr int tile_pixels = 128;

bool has_faces() {
    return city_view.edit_mesh && city_view.edit_mesh->get_used_count() >= 1;
}

template <typename Visit>
void each_selected_face(Visit visit) {
    BuildingMesh* mesh = city_view.edit_mesh;
    for (int n = mesh->size(); n >= 1; --n)
        if (BuildingMeshFace* f = mesh->get_face(int16_t(n)); f && f->selected) visit(*f);
}

std::string upper(std::string s) {
    for (char& c : s) c = char(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

std::string folder_of(const std::string& path) {
    const size_t last = path.find_last_of('\\');
    if (last == std::string::npos) return "";
    const size_t from = path.find(model_folder);
    const size_t start = from != std::string::npos && from <= last ? from : 0;
    return path.substr(start, last + 1 - start);
}

Color colour_of(uint32_t value) {
    Color c;
    return c.set(uint8_t(value), uint8_t(value >> 8), uint8_t(value >> 16), uint8_t(value >> 24));
}

// The faces as a .BDM or, built as the preview is, as a static model, each
// corner less `corner`; false when the file could not be written whole.
bool write_mesh_file(const std::string& path, bool as_model, const Vector3& corner) {
    File stream;
    stream.create_memory(0, path.c_str());
    bool ok = true;
    if (!as_model) {
        city_view.edit_mesh->write(stream, corner);
    } else {
        // A mesh of its own: the preview's frames hang from its actor.
        Plane model(1, 0);
        model.create(0, 0, 0, 1);
        city_view.edit_mesh->build(model);
        TransformNode* root = model.get_root_frame();
        root->local.m[3][0] -= corner.x;
        root->local.m[3][1] -= corner.y;
        root->local.m[3][2] -= corner.z;
        root->set_changed();
        ok = model.write_plain(stream) != 0;
    }
    return ok && write_whole_file(path.c_str(), stream.take_memory());
}

int on_face_palette_click() {
    const int x1 = CityEditMenu::palette_x, y1 = CityEditMenu::palette_y;
    const int x2 = x1 + city_edit_menu.get_palette_width() / 2 - 1;
    const int y2 = y1 + city_edit_menu.get_palette_height() / 2 - 1;
    if (!has_faces() || !mouse.single_click(int16_t(x1), int16_t(y1), int16_t(x2), int16_t(y2), 0)) return 0;
    const int tile = face_palette_tile(mouse.tracks[0].press_x - x1);
    const std::string name = city_edit_menu.get_palette_name();
    each_selected_face([&](BuildingMeshFace& f) {
        std::snprintf(f.texture, sizeof f.texture, "%s", name.c_str());
        f.variant = uint8_t(tile);
    });
    city_view.drop_mesh_preview();
    city_edit_menu.remove_palette();
    return 1;
}

}  // namespace

int face_palette_tile(int px) {
    return px * 2 / tile_pixels;
}

void set_mesh_tool(EditMenuItem* item) {
    city_view.edit_mesh_tool = uint8_t(item ? item->get_selector() & 0xFF : 0);
    city_view.edit_mesh_stage = 0;
}

void open_building_mesh(EditMenuItem*) {
    EditorFileDialog dialog;
    dialog.title = "(^_^) Open Building Mesh for Editing (^_^)";
    dialog.folder = model_folder;
    dialog.filter_label = "Building Mesh (*.BDM)";
    dialog.filter_pattern = "*.BDM";
    std::string path;
    if (!choose_game_file(dialog, path) || !editor_decor::lies_in(path, "MODEL\\")) return;

    // Read whole first: a file that cannot be read leaves the editing as it was.
    BuildingMesh read;
    std::vector<uint8_t> bytes = File::read_whole(path.c_str());
    bool ok = !bytes.empty();
    if (ok) {
        File file;
        file.open_memory(std::move(bytes), 0, path.c_str());
        ok = read.read(file) != 0;
    }
    if (!ok) {
        err.msg("Error reading file: \"%s\"", path.c_str());
        return;
    }
    BuildingMesh*& mesh = city_view.edit_mesh;
    if (mesh) {
        for (int n = mesh->size(); n >= 1; --n)
            if (mesh->get_face(int16_t(n))) mesh->remove_face(int16_t(n));
    } else {
        mesh = new BuildingMesh();
    }
    for (int n = read.size(); n >= 1; --n) {
        const BuildingMeshFace* f = read.get_face(int16_t(n));
        if (!f) continue;
        BuildingMeshFace* copy =
            mesh->add_face(f->vertex, f->kind, f->style, f->columns, f->rows, f->texture, f->variant, 0);
        for (int c = 0; c < 4; ++c) copy->color[c] = f->color[c];
    }
    city_view.drop_mesh_preview();
}

void save_building_mesh(EditMenuItem* item) {
    const int32_t selector = item ? item->get_selector() : 0;
    Actor* preview = editor_tool::preview_actor(city_view.edit_mesh_actor, mesh_preview_kind);
    if (!has_faces() || !preview || !preview->get_mesh()) {
        city_edit_menu.message("There is nothing to save.");
        return;
    }
    std::string path;
    bool as_model = false;
    if (selector == 2) {
        path = first_free_name(model_folder, 8, ".BDM", 99999999);
        if (path.empty()) return;
    } else {
        static const plat::FileFilter filters[2] = {{"Building Mesh (*.BDM)", "*.BDM"},
                                                    {"SMO (*.SMO)", "*.SMO"}};
        int kind = 1;
        EditorFileDialog dialog;
        dialog.title = "(^_^) Save building mesh (^_^)";
        dialog.folder = model_folder;
        dialog.filters = filters;
        dialog.filter_count = 2;
        dialog.chosen_filter = &kind;
        dialog.default_extension = "BDM";
        dialog.flags = EditorFileDialog::save_flags;
        if (!choose_game_file(dialog, path) || !editor_decor::lies_in(path, "MODEL\\")) return;
        as_model = kind == 2;
    }
    BoundBox bounds;
    city_view.edit_mesh->get_bounds(&bounds);
    const Vector3 corner = bounds.min;
    // A failed write keeps the faces being edited, whatever the selector.
    if (!write_mesh_file(path, as_model, corner)) {
        err.msg("Error writing file: \"%s\"", path.c_str());
        return;
    }
    if (selector != 1 && selector != 2) return;

    path = upper(path);
    const std::string name = file_base_name(path), folder = folder_of(path);
    DecorInfo* info = decor_info_array.find_info(name.c_str(), folder.c_str());
    if (!info) info = decor_info_array.get_info(name.c_str(), folder.c_str(), 1);
    if (info && city_view.get_city()) {
        Decor* d = decor_array.get(decor_array.add_decor(city_view.city_id, 0, info));
        d->position[0] = corner.x, d->position[1] = corner.y, d->position[2] = corner.z;
        d->angle = 0.0f;
        d->scale = 1.0f;
        city_view.setup_decor_actor(d);
    }
    city_view.free_edit_mesh();
}

void select_faces(EditMenuItem* item) {
    BuildingMesh* mesh = city_view.edit_mesh;
    if (!mesh) return;
    const int32_t selector = item ? item->get_selector() : 0;
    if (selector == -1)
        mesh->toggle_selected();
    else if (selector == 0 || selector == 1)
        mesh->set_selected(uint8_t(selector));
    else
        return;
    city_view.drop_mesh_preview();
}

void rotate_selected_faces(EditMenuItem*) {
    if (!city_view.edit_mesh) return;
    each_selected_face([](BuildingMeshFace& f) { f.cycle_style(); });
    city_view.drop_mesh_preview();
}

void delete_faces(EditMenuItem* item) {
    BuildingMesh* mesh = city_view.edit_mesh;
    if (!mesh) return;
    const bool all = item && item->get_selector() == 0;
    for (int n = mesh->size(); n >= 1; --n)
        if (const BuildingMeshFace* f = mesh->get_face(int16_t(n)); f && (all || f->selected))
            mesh->remove_face(int16_t(n));
    city_view.drop_mesh_preview();
}

void toggle_faces_behind(EditMenuItem*) {
    city_view.edit_mesh_show_back = city_view.edit_mesh_show_back ? 0 : 1;
    if (has_faces()) city_view.drop_mesh_preview();
    city_edit_menu.message(city_view.edit_mesh_show_back ? "Faces behind are shown."
                                                         : "Faces behind are hidden.");
}

void toggle_45_faces(EditMenuItem*) {
    city_view.edit_mesh_45 = city_view.edit_mesh_45 ? 0 : 1;
    city_edit_menu.message(city_view.edit_mesh_45 ? "You can now build faces at 45'."
                                                  : "You can now only build faces at 90'.");
}

void choose_face_texture(EditMenuItem*) {
    if (!has_faces()) return;
    static const plat::FileFilter filters[2] = {
        {"BDM Texture (bdm*.tga; bdm*.bmp; bdm*.dds)", "bdm*.tga;bdm*.bmp;bdm*.dds"},
        {"Texture (*.dds; *.tga; *.bmp)", "*.dds;*.tga;*.bmp"}};
    EditorFileDialog dialog;
    dialog.title = "(^_^) Select Texture (^_^)";
    dialog.folder = "TEXTURE\\";
    dialog.filters = filters;
    dialog.filter_count = 2;
    std::string path;
    if (!choose_game_file(dialog, path) || !editor_decor::lies_in(path, "TEXTURE\\")) return;
    const std::string name = file_base_name(path);
    if (name.empty() || name.size() >= size_t(BuildingMeshFace::texture_size)) return;
    city_edit_menu.set_palette(name.c_str(), on_face_palette_click, 0.5f);
}

void colour_selected_faces(EditMenuItem*) {
    if (!city_view.edit_mesh) return;
    uint32_t first = 0xFFFFFFFFu;
    if (!city_edit_menu.pick_colour(&first)) return;
    uint32_t second = first;
    if (!city_edit_menu.pick_colour(&second)) return;
    const Color a = colour_of(first), b = colour_of(second);
    each_selected_face([&](BuildingMeshFace& f) {
        f.color[0] = f.color[2] = a;
        f.color[1] = f.color[3] = b;
        city_view.drop_mesh_preview();
    });
}
