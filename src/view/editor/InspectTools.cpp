// The inspection tools (modes 26, 47): the object under a click selected,
// highlighted and its particle script reported; the vertex normals of the
// mesh under the mouse drawn as short coloured lines.
#include <cstring>
#include <string>

#include "engine/device/VertexKind.h"
#include "engine/mesh/Plane.h"
#include "engine/model/Actor.h"
#include "engine/scene/TransformNode.h"
#include "interior/InteriorTables.h"
#include "interior/items/Item.h"
#include "interior/items/ItemArray.h"
#include "shell/input/Mouse.h"
#include "unit/Unit.h"
#include "view/city/CityView.h"
#include "view/editor/CityEditMenu.h"
#include "view/editor/EditorTools.h"

using namespace editor_tool;

namespace {

// The item an actor shows: a placed item, or one a person holds.
Item* item_of(Actor& a) {
    void* owner = a.get_owner();
    if (!owner) return nullptr;
    switch (a.get_owner_kind()) {
        case BaseView::kind_item:
            return static_cast<Item*>(owner);
        case BaseView::kind_held_item1:
        case BaseView::kind_held_item2: {
            auto* unit = static_cast<Unit*>(owner);
            const bool left = a.get_owner_kind() == BaseView::kind_held_item1;
            unit->compact_item_group(left);
            const int n = unit->find_carried_slot_of_actor(left, a.get_list_number());
            return n >= 0 ? item_array.get(unit->get_group(left)[n].item_id) : nullptr;
        }
        default:
            return nullptr;
    }
}

Vector3 transformed(const Vector3& p, const Matrix& m) {
    return Vector3{p.x * m._11 + p.y * m._21 + p.z * m._31 + m._41,
                   p.x * m._12 + p.y * m._22 + p.z * m._32 + m._42,
                   p.x * m._13 + p.y * m._23 + p.z * m._33 + m._43};
}

bool is_identity(const Matrix& m) {
    Matrix identity;
    matrix_identity(&identity);
    return std::memcmp(&m, &identity, sizeof m) == 0;
}

}  // namespace

void CityView::inspect_actor(Actor* picked) {
    const int32_t before = edit_selected_actor;
    edit_selected_actor = edit_particle_actor = 0;
    if (picked) {
        if (picked->get_attachment_kind() != Actor::attach_emitter)
            edit_selected_actor = picked->get_list_number();
        Item* item = item_of(*picked);
        const ItemInfo* record = item && item->item_number >= 1 && item->item_number <= item_res.count()
                                     ? item_res.get_item(item->item_number)
                                     : nullptr;
        if (record && record->particle_script[0]) {
            edit_particle_actor = item->effect_actor_id;
            const std::string text =
                std::string(record->name) + " uses script \"" + record->particle_script + "\"";
            city_edit_menu.message(text.c_str());
        }
    }
    if (before && before != edit_selected_actor && actor_list.get(before)) clear_actor_link(before);
    if (!edit_selected_actor || !actor_list.get(edit_selected_actor))
        city_edit_menu.message("No object selected.");
    else if (!edit_particle_actor || !actor_list.get(edit_particle_actor))
        city_edit_menu.message("The selected object does not have a particle emitter.");
}

void CityView::detect_inspect_emitter() {
    if (quick_click(*this)) inspect_actor(pick_tagged(*this, mouse.x, mouse.y, -1, nullptr));
    if (Actor* a = edit_selected_actor ? actor_list.get(edit_selected_actor) : nullptr)
        if (a->get_mesh() && !a->is_shared()) highlight_mesh(a->get_mesh());
}

void CityView::detect_show_normals() {
    Plane* mesh = pick_actor(mouse.x, mouse.y, nullptr, ~0u, ~uint64_t(0));
    if (!mesh || !mesh->get_vertices()) return;
    const VertexKindInfo* info = vertex_kind_info(mesh->get_vertex_kind());
    if (!info || info->no_normal || info->pretransformed) return;
    const Matrix* world = nullptr;
    if (!mesh->vertices_changed)
        if (TransformNode* root = mesh->get_root_frame())
            if (const Matrix* m = root->get_world_matrix(); m && !is_identity(*m)) world = m;
    const auto* bytes = static_cast<const uint8_t*>(mesh->get_vertices());
    for (int i = 0; i < mesh->get_vertex_count(); ++i) {
        const uint8_t* vertex = bytes + size_t(i) * size_t(info->stride);
        Vector3 a, normal;
        std::memcpy(&a, vertex, sizeof a);
        std::memcpy(&normal, vertex + info->normal_offset, sizeof normal);
        Vector3 b{a.x + normal.x * edit_normal_length, a.y + normal.y * edit_normal_length,
                  a.z + normal.z * edit_normal_length};
        if (world) a = transformed(a, *world), b = transformed(b, *world);
        add_overlay_line(
            a, b,
            rgba(uint8_t(i * 11 % 206 + 50), uint8_t(i * 37 % 206 + 50), uint8_t(i * 61 % 206 + 50), 255));
    }
}
