// The item detail panel's information page: upkeep, the two ratings as
// bars or else the description, and a status line for food lifts, pick-up
// counters and the dish washing spots.
#include <string>

#include "core/text/TxtRes.h"
#include "firm/Firm.h"
#include "firm/food/FoodOrder.h"
#include "interior/Floor.h"
#include "interior/FloorArray.h"
#include "interior/InteriorTables.h"
#include "interior/goods/FoodLift.h"
#include "interior/goods/FoodLiftArray.h"
#include "interior/items/ItemArray.h"
#include "interior/items/ItemKinds.h"
#include "screens/design/IDetaiIn.h"
#include "screens/report/ReportLook.h"
#include "ui/Font.h"
#include "ui/View2D.h"

using report_look::black;
using report_look::white;

namespace {

constexpr int16_t box_x1 = 32, box_y1 = 273, box_x2 = 205, box_y2 = 359;
constexpr int line_gap = 2;

}  // namespace

void IDetaiIn::set_description_range() {
    const ItemInfo* info = get_info();
    int lines = 0, per_page = 0;
    if (info && info->description[0])
        font_verdana.measure_text_wrapped(box_x1, box_y1, box_x2, box_y2, info->description, line_gap, &lines,
                                          &per_page);
    description_scroll_bar.set_range(1, lines, 1);
}

const char* IDetaiIn::status_text() const {
    Item* item = get_item();
    if (!item || !get_info()) return "";
    if (ItemFoodLift* lift_item = item->as_food_lift()) {
        const FoodLift* lift = food_lift_array.get(lift_item->lift_id);
        return txt_idetail.idetail_id_21(lift ? lift->count_orders() : 0, FoodLift::get_max_order());
    }
    const Floor* floor = floor_array.get(item->floor_id);
    const Firm* firm = floor ? floor->get_firm() : nullptr;
    if (item->item_type == type_pick_up_counter) {
        int open = 0;
        for (int n = 1; firm && n <= firm->get_food_order_count(); ++n)
            if (const FoodOrder* order = firm->get_food_order(n);
                order && order->check() == 0 && (order->get_state() == 2 || order->get_state() == 3))
                ++open;
        return txt_idetail.idetail_id_22(open);
    }
    if (item->item_type == type_dish_wash || item->item_type == type_wash_spot)
        return txt_idetail.idetail_id_23(firm ? firm->get_dirty_dish_count() : 0);
    return "";
}

void IDetaiIn::draw_info_page(uint8_t layer) {
    const ItemInfo* info = get_info();
    if (layer & 1) {
        view_2d.draw_nine_part_frame(24, 72, 224, 224, "im_pane", image_set, white);
        view_2d.draw_nine_part_frame(24, 232, 224, 360, "i_panel", image_set, white);
        if (info) {
            bar_length1 = bar_length(info->rating[0]);
            bar_length2 = bar_length(info->rating[1]);
            if (bar_length1 > 0) {
                view_2d.draw_image(32, 301, "abarbk", image_set, white);
                view_2d.draw_image(33, 302, "abar", image_set, white, 0, 0, 0, -1, -1,
                                   int16_t(bar_length1 - 1));
            }
            if (bar_length2 > 0) {
                const int16_t y = bar_length1 > 0 ? 325 : 301;
                view_2d.draw_image(32, y, "abarbk", image_set, white);
                view_2d.draw_image(33, int16_t(y + 1), "abar", image_set, white, 0, 0, 0, -1, -1,
                                   int16_t(bar_length2 - 1));
            }
        } else {
            bar_length1 = bar_length2 = 0;
        }
    }
    if (layer & 4) {
        font_verdana.draw_text(32, 236, txt_idetail.idetail_idcommon_2(), white);
        if (info) {
            draw_upkeep(float(info->upkeep * info->price / 100.0), 250);
            const bool first = bar_length1 > 0, second = bar_length2 > 0;
            if (first || second) font_verdana.draw_text(32, 273, txt_idetail.idetail_idcommon_3(), white);
            if (first) font_verdana.draw_text(32, 285, txt_idetail.idetail_idcommon_4(), black);
            if (second)
                font_verdana.draw_text(32, first ? 309 : 285, txt_idetail.idetail_idcommon_5(), black);
            if (!first && !second) {
                if (info->description[0])
                    font_verdana.draw_text_wrapped(box_x1, box_y1, box_x2, box_y2, info->description, black,
                                                   line_gap, int(description_scroll_bar.get_position()));
                else
                    font_verdana.draw_text_wrapped(box_x1, box_y1, box_x2, box_y2,
                                                   txt_idetail.idetail_id_20(), black, line_gap, 1);
            }
            const std::string status = status_text();
            if (!status.empty()) font_verdana.draw_text_centered(22, 363, 227, 388, status.c_str(), white);
        }
    }
    description_scroll_bar.draw(layer);
}

int IDetaiIn::detect_info_page() {
    if (confirm_button.detect(0, 0, -1, 0, 0, 0) == 1) {
        hide();
        return 1;
    }
    return description_scroll_bar.detect() ? 1 : 0;
}
