// Merging the selected decorations of the shown city or place into one
// static model: their meshes in world space in one mesh, equal materials
// shared, written as a .SMO whose origin is the lowest corner, and one
// decoration of it put in their place. The decorations are replaced only
// once the model file is complete.
#include <cctype>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "city/decor/DecorRes.h"
#include "core/memory/Err.h"
#include "core/memory/File.h"
#include "core/memory/WholeFile.h"
#include "core/values/Misc.h"
#include "engine/mesh/Plane.h"
#include "engine/model/Actor.h"
#include "engine/model/ActorDef.h"
#include "view/editor/CityCommands.h"
#include "view/editor/CityEditMenu.h"
#include "view/editor/DecorHost.h"

using editor_decor::DecorHost;

namespace {

constexpr const char* model_folder = "MODEL\\EXTERIOR\\DECOR\\";
constexpr int vertex_bytes = 36, colour_at = 24;

// The world matrix of the mesh's root frame into `out`; false when it has
// none or it is the identity (compared byte for byte).
bool transform_of(Plane& mesh, Matrix* out) {
    TransformNode* root = mesh.get_root_frame();
    const Matrix* world = root ? root->get_world_matrix() : nullptr;
    if (!world) return false;
    Matrix identity;
    matrix_identity(&identity);
    if (std::memcmp(world, &identity, sizeof identity) == 0) return false;
    *out = *world;
    return true;
}

// The decoration's mesh appended to the merged one in world space. The
// actor's mesh carries the selection mark: its colours come from the
// model's own mesh (`unmarked`) when that has the same layout.
void append_mesh(Plane& merged, Plane& mesh, const Plane* unmarked) {
    const int nv = mesh.get_vertex_count(), nt = mesh.get_primitive_count(), nm = mesh.get_material_count();
    const int first_vertex = merged.add_vertices(nv);
    const int first_triangle = merged.add_triangles(nt);
    const int first_material = merged.add_materials(nm);
    Matrix world;
    const bool transform = transform_of(mesh, &world);
    if (unmarked && (unmarked->get_vertex_kind() != 1 || unmarked->get_vertex_count() != nv ||
                     unmarked->get_material_count() != nm || !unmarked->get_vertices()))
        unmarked = nullptr;
    for (int i = 0; i < nm; ++i) {
        Material* m = merged.get_material(first_material + i);
        m->copy(*mesh.get_material(i));
        if (unmarked) {
            m->ambient = unmarked->get_material(i)->ambient;
            m->diffuse = unmarked->get_material(i)->diffuse;
        }
    }
    const auto* from = static_cast<const uint8_t*>(mesh.get_vertices());
    const auto* colours = unmarked ? static_cast<const uint8_t*>(unmarked->get_vertices()) : nullptr;
    auto* to = static_cast<uint8_t*>(merged.get_vertices());
    for (int i = 0; i < nv; ++i) {
        uint8_t* v = to + size_t(first_vertex + i) * vertex_bytes;
        std::memcpy(v, from + size_t(i) * vertex_bytes, vertex_bytes);
        if (colours) std::memcpy(v + colour_at, colours + size_t(i) * vertex_bytes + colour_at, 4);
        if (!transform) continue;
        Vector3 position, normal;
        std::memcpy(&position, v, 12);
        std::memcpy(&normal, v + 12, 12);
        point_transform(position, world);
        vector_transform(normal, world);
        std::memcpy(v, &position, 12);
        std::memcpy(v + 12, &normal, 12);
    }
    const uint16_t* indices = mesh.get_indices();
    const uint16_t* materials = mesh.get_primitive_materials();
    for (int i = 0; i < nt; ++i)
        merged.set_triangle(first_triangle + i, materials[i] + first_material, indices[3 * i] + first_vertex,
                            indices[3 * i + 1] + first_vertex, indices[3 * i + 2] + first_vertex);
}

// Every triangle of a material equal to an earlier one uses the earlier one.
void share_equal_materials(Plane& merged) {
    const int count = merged.get_material_count();
    std::vector<int> same(static_cast<size_t>(count), 0);
    for (int i = 0; i < count; ++i) {
        same[size_t(i)] = i;
        for (int j = 0; j < i; ++j)
            if (merged.get_material(i)->equals(*merged.get_material(j))) {
                same[size_t(i)] = j;
                break;
            }
    }
    const uint16_t* indices = merged.get_indices();
    const uint16_t* materials = merged.get_primitive_materials();
    for (int p = 0; p < merged.get_primitive_count(); ++p) {
        const int m = materials[p];
        if (m < count && same[size_t(m)] != m)
            merged.set_triangle(p, same[size_t(m)], indices[3 * p], indices[3 * p + 1], indices[3 * p + 2]);
    }
}

std::string upper(std::string s) {
    for (char& c : s) c = char(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// The model's folder: from the decoration folder on, else the path's own
// folder, up to and including the last backslash.
std::string folder_of(const std::string& path) {
    const size_t last = path.find_last_of('\\');
    if (last == std::string::npos) return "";
    const size_t from = path.find(model_folder);
    const size_t start = from != std::string::npos && from <= last ? from : 0;
    return path.substr(start, last + 1 - start);
}

}  // namespace

std::string first_free_name(const char* prefix, int digits, const char* suffix, int64_t limit) {
    char name[File::max_name + 1];
    for (int64_t i = 0; i <= limit; ++i) {
        std::snprintf(name, sizeof name, "%s%0*lld%s", prefix, digits, static_cast<long long>(i), suffix);
        if (!Misc::file_exists(name)) return name;
    }
    return "";
}

void save_decor_as_model(EditMenuItem* item) {
    const int32_t selector = item ? item->get_selector() : 0;
    const DecorHost host = selector < 3 ? editor_decor::city_host() : editor_decor::place_host();
    if (!host) return;

    std::string path;
    if (selector % 2 == 0) {
        path = first_free_name(model_folder, 7, "s.SMO", 9999999);
        if (path.empty()) return;
    } else {
        EditorFileDialog dialog;
        dialog.title = "(^_^) Save models as SMO (^_^)";
        dialog.folder = model_folder;
        dialog.filter_label = "SMO (*.SMO)";
        dialog.filter_pattern = "*.SMO";
        dialog.default_extension = "SMO";
        dialog.flags = EditorFileDialog::save_flags;
        if (!choose_game_file(dialog, path) || !editor_decor::lies_in(path, "MODEL\\")) return;
    }

    std::vector<Decor*> work;
    work.reserve(size_t(host.count()));
    for (int n = host.count(); n >= 1; --n) {
        Decor* d = host.get(n);
        if (!d || !d->selected) continue;
        Actor* a = host.actor_of(*d);
        Plane* mesh = a ? a->get_mesh() : nullptr;
        if (!mesh) continue;
        if (mesh->get_vertex_kind() != 1 || !mesh->get_vertices()) {
            char text[Err::text_size];
            std::snprintf(text, sizeof text, "ActorDef of Decor not using Vertex3d, skipping...\n\n[%s%s]",
                          d->info ? d->info->name : "", d->info ? d->info->folder : "");
            MsgBox::tell(text, nullptr, MsgBox::flag_ok);
            continue;
        }
        work.push_back(d);
    }
    if (work.size() < 2) {
        city_edit_menu.message(work.empty() ? "No decor is selected." : "Only one decor is selected.");
        return;
    }

    Plane merged(1, 0);
    merged.create(0, 0, 0, 1);
    for (Decor* d : work) {
        ActorDef* model = d->info ? d->info->model : nullptr;
        const Plane* own = model && model->is_loaded() ? model->get_main_mesh() : nullptr;
        Plane* shown = host.actor_of(*d)->get_mesh();
        append_mesh(merged, *shown, own != shown ? own : nullptr);
    }
    share_equal_materials(merged);
    merged.set_changed(Plane::all_changed);
    merged.sort_triangles_by_material(true);
    if (merged.get_vertex_count() < 1 || merged.get_primitive_count() < 1) return;

    BoundBox box;
    const auto* vertices = static_cast<const uint8_t*>(merged.get_vertices());
    for (int i = 0; i < merged.get_vertex_count(); ++i) {
        Vector3 p;
        std::memcpy(&p, vertices + size_t(i) * vertex_bytes, 12);
        if (i == 0)
            box.set_point(&p);
        else
            box.add_point(&p);
    }
    TransformNode* root = merged.get_root_frame();
    root->local.m[3][0] -= box.min.x;
    root->local.m[3][1] -= box.min.y;
    root->local.m[3][2] -= box.min.z;
    root->set_changed();

    // The model is complete on disk before any decoration changes.
    File stream;
    stream.create_memory(0, path.c_str());
    const bool written = merged.write_plain(stream) != 0;
    if (!written || !write_whole_file(path.c_str(), stream.take_memory())) {
        err.msg("Error writing file: \"%s\"", path.c_str());
        return;
    }
    char text[Err::text_size];
    std::snprintf(text, sizeof text, "File %s saved", path.c_str());
    city_edit_menu.message(text);

    path = upper(path);
    const std::string name = file_base_name(path), folder = folder_of(path);
    DecorInfo* info = decor_info_array.find_info(name.c_str(), folder.c_str());
    if (!info) info = decor_info_array.get_info(name.c_str(), folder.c_str(), 1);
    if (!info) info = decor_info_array.get_info(name.c_str(), "", 1);
    if (!info) return;  // written, but not found again: the decorations stay

    for (Decor* d : work) host.remove(*d);
    Decor* merged_decor = host.add(info);
    merged_decor->position[0] = box.min.x;
    merged_decor->position[1] = box.min.y;
    merged_decor->position[2] = box.min.z;
    merged_decor->selected = 1;
    if (host.city && merged_decor->city_id == city_view.city_id) host.show(*merged_decor);
}
