// The upgrade screen's two 3D previews: the entrance with every owned and
// ticked upgrade stacked by storey (ticked ones pulsing), the selected
// upgrade alone, and the predicted view rating.
#include <strings.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "city/OccupierArray.h"
#include "engine/device/ColorHelpers.h"
#include "engine/device/Light.h"
#include "engine/device/VertexKind.h"
#include "engine/math/BoundBox.h"
#include "engine/mesh/Material.h"
#include "engine/mesh/Plane.h"
#include "engine/model/Actor.h"
#include "engine/model/ActorDef.h"
#include "engine/scene/Scene.h"
#include "engine/view/View3D.h"
#include "firm/Firm.h"
#include "firm/FirmTables.h"
#include "firm/money/GroupArray.h"
#include "game/world/BuildingRes.h"
#include "interior/InteriorTables.h"
#include "interior/items/Item.h"
#include "interior/items/ItemArray.h"
#include "screens/design/UgExtIn.h"
#include "system/Sys.h"
#include "ui/View2D.h"

namespace {

constexpr uint32_t white_argb = 0xFFFFFFFFu;
constexpr int32_t upgrade_texture_mode = 0x20000;

const FirmUpgradeRecord* record_of(int n) {
    return n >= 1 && n <= firm_upgrade_item_res.count() ? firm_upgrade_item_res.get(n) : nullptr;
}

const FirmUpgradeRecord* upgrade_of(const Actor* a) {
    return a && a->get_owner_kind() == UgExtIn::owner_upgrade
               ? static_cast<const FirmUpgradeRecord*>(a->get_owner())
               : nullptr;
}

// Every vertex colour through `paint`; the mesh marked changed.
template <class F>
void paint_vertices(Plane& mesh, F paint) {
    const int at = vertex_colour_offset(mesh.get_vertex_kind());
    int stride = 0;
    uint8_t* v = static_cast<uint8_t*>(mesh.get_vertices(&stride));
    if (at < 0 || !v || stride <= 0) return;
    for (int i = 0; i < mesh.get_vertex_count(); ++i) {
        uint32_t c;
        std::memcpy(&c, v + size_t(i) * size_t(stride) + size_t(at), 4);
        c = paint(c);
        std::memcpy(v + size_t(i) * size_t(stride) + size_t(at), &c, 4);
    }
    mesh.set_changed(Plane::all_changed);
}

// The box of the mesh's vertex positions, moved by the offset.
BoundBox mesh_box(const Plane& mesh, const Vector3& offset) {
    BoundBox box;
    const VertexKindInfo* info = vertex_kind_info(mesh.get_vertex_kind());
    int stride = 0;
    const uint8_t* v = static_cast<const uint8_t*>(mesh.get_vertices(&stride));
    if (!info || info->pretransformed || !v || stride < 12) return box;
    for (int i = 0; i < mesh.get_vertex_count(); ++i) {
        Vector3 p;
        std::memcpy(&p, v + size_t(i) * size_t(stride), sizeof p);
        p = Vector3{p.x + offset.x, p.y + offset.y, p.z + offset.z};
        if (box.is_empty())
            box.set_point(&p);
        else
            box.add_point(&p);
    }
    return box;
}

// The building's storey for an upgrade's placement: ground 1, first floor
// 2, roof on top of the storeys; 0 for a placement it has no storey for.
int level_of(int16_t placement, bool two_storeys) {
    switch (placement) {
        case FirmUpgradeRecord::placement_ground:
            return 1;
        case FirmUpgradeRecord::placement_first_floor:
            return two_storeys ? 2 : 0;
        case FirmUpgradeRecord::placement_roof:
            return two_storeys ? 3 : 2;
        default:
            return 0;
    }
}

void set_light_angles(Scene* scene) {
    for (int i = 0; scene && i < scene->get_light_count(); ++i)
        if (Light* l = scene->get_light(i); l && l->get_kind() == 1) {
            l->settings.angle1 = UgExtIn::camera_heading;
            l->settings.angle2 = UgExtIn::camera_pitch;
            l->set_changed();
        }
}

}  // namespace

void UgExtIn::init_building_scene() {
    if (!preview_ready) return;
    building.clear_scene(false);
    building.clear_scene(true);
    building.add_lights(white_argb);
    set_light_angles(building.get_scene());
}

void UgExtIn::init_upgrade_scene() {
    if (!preview_ready) return;
    upgrade.clear_scene(false);
    upgrade.clear_scene(true);
    upgrade.add_lights(white_argb);
    set_light_angles(upgrade.get_scene());
}

Actor* UgExtIn::get_upgrade_actor(int i) const {
    return i >= 0 && i < get_upgrade_actor_count() && preview_ready
               ? const_cast<ModelPreview&>(building).get_actor(upgrade_actor_ids[size_t(i)])
               : nullptr;
}

void UgExtIn::clear_building_preview() {
    if (!preview_ready) return;
    for (int32_t n : upgrade_actor_ids) building.remove_actor(n);
    upgrade_actor_ids.clear();
    if (door_actor) building.remove_actor(door_actor_number);
    door_actor = nullptr;
    door_actor_number = 0;
    building.clear_scene(false);
}

void UgExtIn::clear_upgrade_preview() {
    if (!preview_ready) return;
    if (upgrade_actor) upgrade.remove_actor(upgrade_actor_number);
    upgrade_actor = nullptr;
    upgrade_actor_number = 0;
    upgrade.clear_scene(false);
}

int8_t UgExtIn::predict_rating(const Firm& firm, float share_sum) {
    return firm.rate_view(share_sum);
}

void UgExtIn::build_building_preview() {
    init_building_scene();
    Firm* firm = shown_firm();
    const BuildingRecord* b = firm && firm->building_type >= 1 && firm->building_type <= building_res.count()
                                  ? building_res.get(firm->building_type)
                                  : nullptr;
    if (!firm || !b || !preview_ready) return;
    for (int32_t n : upgrade_actor_ids) building.remove_actor(n);
    upgrade_actor_ids.clear();
    if (door_actor) building.remove_actor(door_actor_number);
    door_actor = nullptr;
    door_actor_number = 0;
    const bool two_storeys = firm->get_firm_storeys() != 1;
    const int16_t kind = int8_t(firm->get_restaurant_kind());
    float score = 0;
    BoundBox box;
    int level = 1;
    for (int32_t i = 1; i <= firm_upgrade_item_res.count(); ++i) {
        FirmUpgradeRecord& rec = *firm_upgrade_item_res.get(i);
        if (rec.size_x != b->footprint_width || rec.size_y != b->footprint_depth || rec.kind != kind)
            continue;
        if (!two_storeys && rec.placement == FirmUpgradeRecord::placement_first_floor) continue;
        const bool ticked = held_by_row(int16_t(i));
        bool replaced = false;
        for (const UpgradeRow& r : rows)
            if (const FirmUpgradeRecord* s = r.state != row_offered ? record_of(r.upgrade) : nullptr;
                s && s->replaces == i)
                replaced = true;
        if (replaced || !(ticked || firm->has_upgrade_record(int16_t(i)))) continue;
        score += float(rec.price_share);
        if (const int l = level_of(rec.placement, two_storeys)) level = l;
        int32_t number = 0;
        Actor* a = building.add_actor(firm_upgrade_item_res.get_model(i), owner_upgrade, &rec, &number);
        // A missing model is left out of the picture, not of the rating.
        if (!a) continue;
        upgrade_actor_ids.push_back(number);
        a->set_position_xyz(0, 0, float(level - 1) * storey_height);
        ModelPreview::flatten_materials(*a);
        if (Plane* mesh = a->get_mesh()) {
            for (int m = 0; m < mesh->get_material_count(); ++m)
                if (Material* mat = mesh->get_material(m); mat->textures[0]) {
                    mat->render_mode = 0;
                    mat->pass = 1;
                    mat->texture_mode = upgrade_texture_mode;
                    mesh->set_changed(1);
                }
            if (mesh->get_vertex_kind() == 2)
                paint_vertices(*mesh, [](uint32_t c) { return c | 0xFF000000u; });
            const BoundBox m = mesh_box(*mesh, a->get_position());
            if (!m.is_empty()) {
                if (box.is_empty())
                    box = m;
                else
                    box.merge(&m);
            }
        }
    }
    const Item* door = item_array.get(firm->get_door());
    if (door && door->item_number >= 1 && door->item_number <= item_res.get_count()) {
        ItemInfo* info = item_res.get_item(door->item_number);
        if (Actor* a = building.add_actor(info->get_model(), owner_door, info, &door_actor_number)) {
            door_actor = a;
            const int fw = b->footprint_width, fd = b->footprint_depth;
            const int x = (door->x1 - (fw * 16) / 2) * 16 + (info->get_size_x(door->facing) * 16) / 2;
            const int y = (door->y1 - (fd * 16) / 2) * 16 + (info->get_size_y(door->facing) * 16) / 2;
            a->set_position_xyz(float(x), float(y), 0);
            ModelPreview::flatten_materials(*a);
        }
    }
    Vector3 centre{0, 0, 0};
    float h = 0;
    if (!box.is_empty()) {
        box.get_centre(&centre);
        const Vector3 d{box.max.x - box.min.x, box.max.y - box.min.y, box.max.z - box.min.z};
        h = vec3_length(&d) / 2;
    }
    auto shift = [&](Actor* a) {
        if (!a) return;
        const Vector3 p = a->get_position();
        a->set_position_xyz(p.x - centre.x, p.y - centre.y, p.z - centre.z);
    };
    for (int i = 0; i < get_upgrade_actor_count(); ++i) shift(get_upgrade_actor(i));
    shift(door_actor);
    new_rating = predict_rating(*firm, score);
    building.fit_camera(building_fit_start, h, building_fit_ratio, building_fit_pixels);
    // A fresh picture takes the pulse colour at the next frame.
    last_pulse = 0;
}

void UgExtIn::show_upgrade_preview() {
    if (!selected_row || selected_row > get_row_count() || !preview_ready) return;
    init_upgrade_scene();
    if (upgrade_actor) upgrade.remove_actor(upgrade_actor_number);
    upgrade_actor = nullptr;
    upgrade_actor_number = 0;
    const int16_t n = rows[size_t(selected_row - 1)].upgrade;
    FirmUpgradeRecord* rec = const_cast<FirmUpgradeRecord*>(record_of(n));
    if (!rec) return;
    upgrade_actor =
        upgrade.add_actor(firm_upgrade_item_res.get_model(n), owner_upgrade, rec, &upgrade_actor_number);
    if (!upgrade_actor) return;
    ModelPreview::flatten_materials(*upgrade_actor);
    Sphere s{};
    upgrade_actor->get_bounding_sphere(&s, false);
    upgrade_actor->set_position_xyz(-s.centre.x, -s.centre.y, -s.centre.z);
    upgrade.fit_camera(upgrade_fit_start, s.radius, upgrade_fit_ratio, upgrade_fit_pixels,
                       upgrade_fit_nearest);
    CameraSetting c = upgrade.get_camera();
    c.target.z = 0;
    upgrade.set_camera(c);
}

uint32_t UgExtIn::pulse_colour(int32_t company_colour, uint32_t time_ms) {
    const float p = float(std::sin(double(time_ms) * 0.005) * 0.375 + 0.625);
    const uint32_t base = uint32_t(company_colour), white = color_value(255, 255, 255, 255);
    const uint32_t c = color_add(base, color_scale(p, color_subtract(white, base)));
    return (c & 0x00FFFFFFu) | 0xFF000000u;
}

void UgExtIn::pulse_ticked_upgrades() {
    if (upgrade_actor_ids.empty() || rows.empty() || !is_visible() || !preview_ready) return;
    const Group* company = group_array.get(1);
    if (!company) return;
    const uint32_t c = pulse_colour(company->get_colour(), sys.now);
    if (c == last_pulse) return;
    last_pulse = c;
    const uint32_t device = color_to_argb(c);
    for (int i = 0; i < get_upgrade_actor_count(); ++i) {
        Actor* a = get_upgrade_actor(i);
        const FirmUpgradeRecord* own = upgrade_of(a);
        Plane* mesh = a ? a->get_mesh() : nullptr;
        if (!own || !mesh) continue;
        bool pulsing = false;
        for (const UpgradeRow& r : rows)
            if (const FirmUpgradeRecord* t = r.state == row_ticked ? record_of(r.upgrade) : nullptr;
                t && strcasecmp(t->model_name, own->model_name) == 0)
                pulsing = true;
        const uint32_t colour = pulsing ? device : Material::default_colour;
        for (int m = 0; m < mesh->get_material_count(); ++m) {
            Material* mat = mesh->get_material(m);
            mat->set_diffuse(colour);
            mat->set_ambient(colour);
        }
        paint_vertices(*mesh, [colour](uint32_t) { return colour; });
    }
}

void UgExtIn::render_view() {
    if (!is_visible() || list_mode != 0 || !preview_ready) return;
    if (building.can_render()) building.render();
    if (upgrade.can_render()) upgrade.render();
}

bool UgExtIn::find_callout_point(int* x, int* y) {
    if (list_mode != 0 || !selected_row || selected_row > get_row_count() || !preview_ready) return false;
    const UpgradeRow& r = rows[size_t(selected_row - 1)];
    const FirmUpgradeRecord* rec = r.state != row_offered ? record_of(r.upgrade) : nullptr;
    if (!rec) return false;
    for (int i = 0; i < get_upgrade_actor_count(); ++i) {
        Actor* a = get_upgrade_actor(i);
        const FirmUpgradeRecord* own = upgrade_of(a);
        if (!own || strcasecmp(own->model_name, rec->model_name) != 0) continue;
        Sphere s{};
        a->get_bounding_sphere(&s, true);
        View3D* view = building.get_view();
        int vx = 0, vy = 0;
        return view && view->world_to_screen(s.centre, &vx, &vy) && view->screen_from_viewport(vx, vy, x, y);
    }
    return false;
}

int UgExtIn::draw_top(uint8_t layer) {
    if (!is_visible()) return 0;
    message_box.draw(layer);
    const UpgradeRow* r = list_mode == 0 && selected_row >= 1 && selected_row <= get_row_count()
                              ? &rows[size_t(selected_row - 1)]
                              : nullptr;
    if (!r || r->state == row_offered) return 0;
    int x = 0, y = 0;
    if ((layer & 2) && find_callout_point(&x, &y)) {
        const Color white = color_of_value(color_value(255, 255, 255, 255));
        view_2d.draw_line(452, 89, int16_t(x), int16_t(y), white, white);
        view_2d.draw_line(452, 247, int16_t(x), int16_t(y), white, white);
    }
    return 1;
}

void UgExtIn::touch_preview_models() {
    const auto touch = [](const Actor* a) {
        if (!a || a->get_owner_kind() != owner_upgrade || !a->get_owner()) return;
        const int n = static_cast<const FirmUpgradeRecord*>(a->get_owner())->number;
        if (n >= 1 && n <= firm_upgrade_item_res.count()) firm_upgrade_item_res.touch(n);
    };
    for (int32_t n : upgrade_actor_ids) touch(building.get_actor(n));
    touch(upgrade.get_actor(upgrade_actor_number));
}
