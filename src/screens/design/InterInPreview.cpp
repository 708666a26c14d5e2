// The interior edit bar's 3D preview: the selected item centred on its
// bounding sphere, or the members of the selected set at their cells,
// turning slowly and by a drag inside the view; the camera fitted once per
// selection so the models fill the view.
#include <algorithm>

#include "engine/math/BoundBox.h"
#include "engine/model/Actor.h"
#include "engine/model/ActorDef.h"
#include "game/GameInterface.h"
#include "game/Tutorial.h"
#include "game/world/ItemSetRes.h"
#include "interior/InteriorTables.h"
#include "screens/design/InterIn.h"
#include "screens/frontend/OpMenu.h"
#include "shell/input/Mouse.h"
#include "system/Sys.h"
#include "view/city/CityView.h"

static_assert(InterIn::max_set_actors == ItemSet::max_items);

namespace {

constexpr int cell_units = 16;

bool valid_item(int record) {
    return record >= 1 && record <= item_res.get_count();
}

}  // namespace

void InterIn::open_preview() {
    preview.init(preview_pitch, preview_distance);
    preview.set_viewport(x1 + 19, y1 + 43, x1 + 106, y1 + 130);
    preview_actor = 0;
    std::fill(std::begin(set_actors), std::end(set_actors), 0);
    set_actor_count = 0;
}

void InterIn::init_preview_scene() {
    preview.clear_scene(true);
    preview.add_lights(preview_ambient);
}

void InterIn::remove_preview_actors() {
    preview.remove_actor(preview_actor);
    preview_actor = 0;
    // Last first: the list numbers of the others stay as they are.
    for (int i = max_set_actors - 1; i >= 0; --i) {
        preview.remove_actor(set_actors[i]);
        set_actors[i] = 0;
    }
    set_actor_count = 0;
}

void InterIn::clear_preview() {
    remove_preview_actors();
    preview.clear_scene(false);
}

void InterIn::build_preview() {
    const Button* selected = selected_item_button();
    if (!selected) return;
    remove_preview_actors();
    const int value = selected->get_user_value();
    const int category = category_value();
    if (category == 1 && value >= 1 && value <= item_set_res.get_set_count()) {
        const ItemSet& set = *item_set_res.get_set(value);
        const int members = std::clamp<int>(set.item_count, 0, max_set_actors);
        // The members first: the fit needs the sum of their spheres' radii.
        float h = 0;
        set_actor_count = int16_t(members);
        for (int i = 0; i < members; ++i) {
            const ItemSetEntry& e = set.items[i];
            if (!valid_item(e.item)) continue;
            ItemInfo* info = item_res.get_item(e.item);
            Actor* a = preview.add_actor(info->get_model(), ItemInfo::actor_kind, info, &set_actors[i]);
            if (!a) continue;
            Sphere sphere;
            a->get_bounding_sphere(&sphere, false);
            h += sphere.radius;
            const int f = e.direction % 8;
            const float x = float(info->get_size_x(f)) / 2 + float(e.x);
            const float y = float(info->get_size_y(f)) / 2 + float(e.y);
            a->set_matrix(CityView::facing_matrix(f));
            a->set_position(Vector3{(x - float(set.size_1) / 2) * cell_units,
                                    (y - float(set.size_2) / 2) * cell_units, 0});
        }
        preview.fit_camera(set_fit_start, h, fit_ratio, fit_pixels);
    } else if ((category == 2 || category == 3 || (category >= 6 && category <= 8)) && valid_item(value)) {
        ItemInfo* info = item_res.get_item(value);
        Actor* a = preview.add_actor(info->get_model(), ItemInfo::actor_kind, info, &preview_actor);
        if (!a) return;
        Sphere sphere;
        a->get_bounding_sphere(&sphere, false);
        preview.fit_camera(item_fit_start, sphere.radius, fit_ratio, fit_pixels);
        CameraSetting camera = preview.get_camera();
        camera.target.z = 0;
        preview.set_camera(camera);
        a->set_position(Vector3{-sphere.centre.x, -sphere.centre.y, -sphere.centre.z});
    }
}

bool InterIn::has_preview() const {
    return preview_actor != 0 || set_actor_count != 0;
}

void InterIn::turn_preview(uint32_t frame_ms) {
    if (!has_preview()) return;
    CameraSetting camera = preview.get_camera();
    camera.heading -= turn_per_ms * float(frame_ms);
    preview.set_camera(camera);
}

bool InterIn::drag_preview() {
    if (!mouse.is_down(0) || !preview.inside(mouse.tracks[0].press_x, mouse.tracks[0].press_y)) return false;
    if (!selected_item_button()) return true;
    CameraSetting camera = preview.get_camera();
    camera.heading -= ModelPreview::drag_angle(mouse.tracks[0].press_x, mouse.x);
    preview.set_camera(camera);
    return true;
}

void InterIn::render_view() {
    if (tutorial.get_lesson() != 0 && option_menu.is_visible()) return;
    preview.render();
}
