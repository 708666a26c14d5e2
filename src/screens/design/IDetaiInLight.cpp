// The item detail panel's light page: two sliders for the radius and the
// intensity (in percent), written into the light, or every light of the
// scope, on confirm.
#include <algorithm>

#include "core/text/TxtRes.h"
#include "engine/device/Light.h"
#include "firm/Firm.h"
#include "firm/money/Franchise.h"
#include "firm/money/FranchiseArray.h"
#include "game/GameInterface.h"
#include "game/tables/UnitConstants.h"
#include "interior/Floor.h"
#include "interior/InteriorTables.h"
#include "interior/items/ItemArray.h"
#include "interior/items/ItemKinds.h"
#include "screens/design/IDetaiIn.h"
#include "screens/report/ReportLook.h"
#include "shell/input/Mouse.h"
#include "ui/Font.h"
#include "ui/Help.h"
#include "ui/ImageSet.h"
#include "ui/View2D.h"
#include "view/city/CityView.h"

using report_look::black;
using report_look::white;

namespace {

// Each own item of every floor of the restaurant, floors and items from the
// last; with `lights_only` only those whose record has the light class.
template <class F>
void for_each_own_item(const Firm& firm, bool lights_only, F&& apply) {
    for (int f = firm.get_floor_count(); f >= 1; --f) {
        const Floor* floor = firm.get_floor(f);
        if (!floor) continue;
        for (int n = floor->get_own_item_count(); n >= 1; --n) {
            const int32_t id = floor->get_own_item(n);
            const Item* item = item_array.get(id);
            if (!item) continue;
            if (lights_only) {
                const int r = item->item_number;
                if (r < 1 || r > item_res.get_count() ||
                    item_res.get_item(r)->item_class != IDetaiIn::class_light)
                    continue;
            }
            apply(id);
        }
    }
}

}  // namespace

void IDetaiIn::read_light_into_sliders() {
    const Item* item = get_item();
    ItemLight* light = item ? const_cast<Item*>(item)->as_light() : nullptr;
    if (!light) return;
    radius_slider.set_position(light->radius < light_max_radius ? int32_t(light->radius)
                                                                : int32_t(light_max_radius));
    const float percent = light->intensity * 100.0f;
    intensity_slider.set_position(percent < light_max_intensity ? int32_t(percent)
                                                                : int32_t(light_max_intensity));
}

void IDetaiIn::apply_light_settings(int32_t id) {
    Item* item = item_array.get(id);
    ItemLight* light = item ? item->as_light() : nullptr;
    if (!light || item->item_type == type_candle) return;
    light->radius = float(radius_slider.get_position());
    light->intensity = float(intensity_slider.get_position()) / 100.0f;
    if (Light* scene_light = light->light) {
        scene_light->settings.range = light->radius;
        scene_light->settings.range2 = light->radius;
        scene_light->settings.intensity = light->intensity;
        scene_light->set_changed();
    }
    city_view.refresh_view_data(1);
}

int IDetaiIn::detect_light_page() {
    int result = intensity_slider.detect() ? 1 : 0;
    if (!result && radius_slider.detect()) result = 1;
    if (confirm_button.detect(0, 0, -1, 0, 0, 0) == 1) {
        const Item* item = get_item();
        if (!item) return 1;
        const Firm* firm = city_view.get_firm();
        switch (scope) {
            case scope_item:
                apply_light_settings(item_id);
                break;
            case scope_kind:
            case scope_restaurant:
                if (firm) {
                    const int number = item->item_number;
                    const bool kind = scope == scope_kind;
                    for_each_own_item(*firm, false, [&](int32_t id) {
                        const Item* other = item_array.get(id);
                        if (!kind || (other && other->item_number == number)) apply_light_settings(id);
                    });
                }
                break;
            default:
                if (const Franchise* f = firm ? franchise_array.get(firm->get_franchise_id()) : nullptr)
                    for (int n = f->get_firm_count(); n >= 1; --n)
                        if (const Firm* member = f->get_firm(n))
                            for_each_own_item(*member, true, [&](int32_t id) { apply_light_settings(id); });
                break;
        }
        hide();
        return 1;
    }
    if (next_scope_button.detect(0, 0, -1, 0, 0, 0) == 1) {
        step_scope(1);
        return 1;
    }
    if (prev_scope_button.detect(0, 0, -1, 0, 0, 0) == 1) {
        step_scope(-1);
        return 1;
    }
    if (mouse.single_click(scope_box_x1, scope_box_y1, scope_box_x2, scope_box_y2, 0)) {
        toggle_scope_list();
        return 1;
    }
    return result;
}

int IDetaiIn::draw_slider(ScrollBar* bar, uint8_t layer) {
    if (!(layer & 1)) return 0;
    const ImageSet* set = &item_detail_panel_res;
    const int16_t sx1 = bar->x1, sy1 = bar->y1, sx2 = bar->x2, sy2 = bar->y2;
    view_2d.draw_image(sx1, sy1, "sliderbg", set, white, 0, 0, 0, -1, -1, -1, -1, 0, sx2, sy2);
    const char* thumb = bar->is_dragging()                       ? "sliderpD"
                        : mouse.in_area(sx1, sy1, sx2, sy2) != 0 ? "sliderpH"
                                                                 : "sliderpU";
    view_2d.draw_image(int16_t(bar->get_thumb_start() - 1), int16_t(sy1 - 4), thumb, set, white);
    return 1;
}

void IDetaiIn::draw_light_page(uint8_t layer) {
    if (layer & 1) {
        view_2d.draw_nine_part_frame(24, 72, 224, 224, "im_pane", image_set, white);
        view_2d.draw_image(24, 232, "l_panel", image_set, white);
        view_2d.draw_nine_part_frame(25, 370, 225, 386, "listhl", image_set, white);
    }
    help.set_item(81, 287, 162, 295, "BdLgtInt");
    help.set_item(81, 327, 162, 335, "BdLgtRad");
    intensity_slider.draw(layer);
    radius_slider.draw(layer);
    if (layer & 4) {
        font_verdana.draw_text(32, 236, txt_idetail.idetail_idcommon_2(), white);
        if (const ItemInfo* info = get_info()) draw_upkeep(float(info->upkeep / 100.0 * info->price), 250);
        font_verdana.draw_text(98, 301, txt_idetail.idetail_idlight_4(), black);
        font_verdana.draw_text(106, 341, txt_idetail.idetail_idlight_5(), black);
        font_verdana.draw_text_centered(scope_box_x1, scope_box_y1, scope_box_x2, scope_box_y2,
                                        light_scope_names[std::clamp<int>(scope, 0, 3)], black);
    }
    prev_scope_button.draw(layer);
    next_scope_button.draw(layer);
}
