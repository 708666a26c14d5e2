// The decoration and street-light tools (modes 13 to 15, 24, 25): a preview
// of the chosen model follows the mouse (a decoration's snapped to the step
// by truncation) and a double click places it; Ctrl + click takes up a
// clicked decoration's model, Shift + click also deletes the decoration; the
// decoration under the mouse shows red and a double click deletes it; clicks
// mark decorations; street lights are placed and deleted by double clicks.
#include <cmath>

#include "city/City.h"
#include "city/decor/Decor.h"
#include "city/decor/DecorArray.h"
#include "city/decor/DecorRes.h"
#include "city/scenery/StreetLight.h"
#include "city/scenery/StreetLightArray.h"
#include "city/scenery/StreetLightRes.h"
#include "engine/model/Actor.h"
#include "shell/input/Mouse.h"
#include "view/city/CityView.h"
#include "view/editor/EditorTools.h"

using namespace editor_tool;

namespace {

constexpr int decor_preview_kind = 29;
constexpr int plain_preview_kind = 1;

// A new preview of the decoration model, tag kind 29, at the pose.
int32_t add_decor_preview(CityView& view, DecorInfo* info, const Vector3& at, float angle, float scale) {
    ActorDef* model = info->get_model();
    if (!model) return 0;
    Actor* a = view.add_tagged_actor(model, decor_preview_kind, info);
    a->set_rotation_z(angle);
    if (scale != 1.0f) {
        Matrix m = a->get_rotation_matrix();
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c) m.m[r][c] *= scale;
        a->set_matrix(m);
        a->set_radius_scale(scale);
    }
    a->set_position(at);
    return a->get_list_number();
}

// The preview moved to the ground point under the mouse at its height,
// snapped to the step (0: none) by truncation; false without a point.
bool follow_mouse(CityView& view, Actor* preview, float step) {
    Vector3 p = preview->get_position();
    float x = 0, y = 0;
    if (!view.screen_to_ground(mouse.x, mouse.y, &x, &y, p.z)) return false;
    if (step != 0) x = std::trunc(x / step) * step, y = std::trunc(y / step) * step;
    p.x = x, p.y = y;
    preview->set_position(p);
    return true;
}

Decor* decor_of(const Actor* a) {
    return a ? static_cast<Decor*>(a->get_owner()) : nullptr;
}

void drop_live_actor(CityView& view, int32_t number) {
    if (number && view.actor_list.get(number)) view.clear_actor_link(number);
}

}  // namespace

Actor* editor_tool::preview_actor(int32_t number, int kind) {
    Actor* a = number ? CityView::actor_list.get(number) : nullptr;
    return a && a->get_owner_kind() == kind ? a : nullptr;
}

void CityView::detect_place_decor() {
    DecorInfo* info = decor_preview_info;
    if (!info) return;
    Actor* preview = preview_actor(decor_preview, decor_preview_kind);
    if (!preview) {
        decor_preview = add_decor_preview(*this, info, Vector3{0, 0, edit_decor_z}, edit_decor_angle, 1.0f);
        preview = preview_actor(decor_preview, decor_preview_kind);
        if (!preview) return;
    }
    if (!follow_mouse(*this, preview, edit_decor_step)) return;

    if (double_click(*this)) {
        if (get_city()) {
            Decor* d = decor_array.get(decor_array.add_decor(city_id, 0, info));
            const Vector3 p = preview->get_position();
            d->position[0] = p.x, d->position[1] = p.y, d->position[2] = p.z;
            d->angle = preview->get_rotation_z();
            d->scale = preview->get_radius_scale();
            setup_decor_actor(d);
        }
        return;
    }
    if (!single_click(*this) || shift_held() == ctrl_held()) return;
    Decor* clicked = decor_of(pick_tagged(*this, left_press_x(), left_press_y(), Decor::actor_kind, nullptr));
    if (!clicked || !clicked->info) return;
    if (clicked->info != info) {
        decor_info_array.release(info);
        info = decor_preview_info = clicked->info;
        decor_info_array.add_ref(info);
        const Vector3 at = preview->get_position();
        const float angle = preview->get_rotation_z(), scale = preview->get_radius_scale();
        clear_actor_link(decor_preview);
        decor_preview = add_decor_preview(*this, info, at, angle, scale);
    }
    if (shift_held()) {
        drop_live_actor(*this, clicked->actor_id);
        decor_array.remove_decor(clicked->id);
    }
}

void CityView::detect_delete_decor() {
    Decor* hovered = decor_of(pick_tagged(*this, mouse.x, mouse.y, Decor::actor_kind, nullptr));
    if (hovered != edit_decor_selected) {
        if (edit_decor_selected) drop_live_actor(*this, edit_decor_selected->actor_id);
        edit_decor_selected = nullptr;
        if (hovered) {
            Actor* a = actor_list.get(hovered->actor_id);
            if (a && a->get_mesh() && !a->is_shared()) highlight_mesh(a->get_mesh());
            edit_decor_selected = hovered;
        }
    }
    if (edit_decor_selected && double_click(*this)) {
        drop_live_actor(*this, edit_decor_selected->actor_id);
        decor_array.remove_decor(edit_decor_selected->id);
        edit_decor_selected = nullptr;
    }
}

void CityView::detect_select_decor() {
    City* city = get_city();
    if (!city || !single_click(*this)) return;
    Decor* clicked = decor_of(pick_tagged(*this, mouse.x, mouse.y, Decor::actor_kind, nullptr));
    if (!clicked) return;
    if (!ctrl_held())
        for (int n = city->get_decor_count(); n >= 1; --n) {
            Decor* d = city->get_decor(n);
            if (!d || d == clicked || !d->selected) continue;
            d->selected = 0;
            drop_live_actor(*this, d->actor_id);
        }
    clicked->selected = clicked->selected ? 0 : 1;
    drop_live_actor(*this, clicked->actor_id);
}

void CityView::detect_place_street_light() {
    Actor* preview = preview_actor(edit_light_actor, plain_preview_kind);
    if (!preview) {
        const StreetLightInfo* type = edit_light_type >= 1 && edit_light_type <= street_light_res.count()
                                          ? street_light_res.get(edit_light_type)
                                          : nullptr;
        if (!type || !type->model) return;
        preview = add_tagged_actor(type->model, plain_preview_kind, nullptr);
        preview->set_rotation_z(edit_light_angle);
        edit_light_actor = preview->get_list_number();
    }
    if (!follow_mouse(*this, preview, 0)) return;
    if (!double_click(*this) || !get_city()) return;
    StreetLight* light = street_light_array.get(street_light_array.add_light(city_id));
    light->init(preview->get_position(), edit_light_angle, edit_light_type);
}

void CityView::detect_delete_street_light() {
    if (!double_click(*this)) return;
    Actor* a = pick_tagged(*this, left_press_x(), left_press_y(), -1, nullptr);
    if (!a || (a->get_owner_kind() != StreetLight::model_actor_kind &&
               a->get_owner_kind() != StreetLight::glow_actor_kind))
        return;
    if (const auto* light = static_cast<const StreetLight*>(a->get_owner()))
        street_light_array.remove_light(light->id);
}
