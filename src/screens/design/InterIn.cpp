// The interior edit bar: opening, showing and hiding, the tool buttons,
// input and drawing. The lists are built in InterInLists.cpp.
#include "screens/design/InterIn.h"

#include <string>

#include "engine/texture/Texture.h"
#include "engine/texture/TextureArray.h"
#include "firm/Firm.h"
#include "game/GameInterface.h"
#include "game/Tutorial.h"
#include "screens/food/Food.h"
#include "screens/frontend/FrontEnd.h"
#include "screens/frontend/GameOpti.h"
#include "screens/frontend/OpMenu.h"
#include "screens/ingame/InGame.h"
#include "screens/report/Report.h"
#include "screens/staff/Staff.h"
#include "shell/input/Mouse.h"
#include "system/Sys.h"
#include "ui/ImageSet.h"
#include "ui/TextBox.h"
#include "ui/View2D.h"
#include "view/city/CityView.h"

namespace {

const Color white = Color().set(255, 255, 255, 255);

struct ToolButton {
    Button InterIn::*button;
    int16_t dx;  // from the bar's right edge
    const char *up, *down, *over, *disabled;
    int mode;
};

const ToolButton tool_buttons[] = {
    {&InterIn::adjust_item_button, 151, "aitem_up", "aitem_dn", "aitem_hl", nullptr, 4},
    {&InterIn::delete_item_button, 123, "ditem_up", "ditem_dn", "ditem_hl", nullptr, 3},
    {&InterIn::add_room_button, 95, "aroom_up", "aroom_dn", "aroom_hl", "aroom_ds", 9},
    {&InterIn::delete_room_button, 67, "droom_up", "droom_dn", "droom_hl", "droom_ds", 8},
};

bool blocked_by_options() {
    return tutorial.get_lesson() != 0 && option_menu.is_visible();
}

void hide_and_stamp(Screen& s) {
    s.hide();
    s.hide_time = sys.now;
}

}  // namespace

InterIn::~InterIn() {
    deinit();
}

int InterIn::init() {
    edit_mode = 0;
    selected_category = selected_group = selected_item = 0;
    first_item = 0;
    texture = nullptr;
    image_set = &interior_panel_res;
    hide_time = 0;
    lists_built = 0;
    shown_firm = 0;
    last_tool_mode = 0;
    for (const ToolButton& t : tool_buttons) {
        Button& b = this->*t.button;
        b.create(int16_t(x2 - t.dx), int16_t(y1 + 9), image_set, t.up, t.down, t.over, t.disabled, 1, 0, 0, 1,
                 1, 0, 0, 0);
        b.set_help_key(t.down);
        if (t.disabled) b.set_disabled_help_key(t.disabled);
    }
    close_button.create(int16_t(x2 - 23), int16_t(y1 + 1), image_set, "close_up", "close_dn", "close_hl",
                        nullptr, 0, 0, 0, 1, 1, 0, 0, 0);
    close_button.set_help_key("CloseInt");
    close_button.set_shortcut_key(TextBox::key_escape);
    item_scroll_bar.init(int16_t(x2 - 27), int16_t(y1 + 40), int16_t(x2 - 18), int16_t(y1 + 159), 2,
                         draw_scroll_bar, 0, 1, 1);
    item_scroll_bar.set_range(0, 0, 0);
    description_ready = 0;
    swatch_texture = nullptr;
    open_preview();
    return 1;
}

void InterIn::free_list(std::deque<Button>& list) {
    for (auto b = list.rbegin(); b != list.rend(); ++b) b->deinit();
    list.clear();
}

int InterIn::deinit() {
    clear_preview();
    preview.deinit();
    free_list(category_buttons);
    free_list(group_buttons);
    free_list(item_buttons);
    selected_category = selected_group = selected_item = 0;
    first_item = 0;
    lists_built = 0;
    item_scroll_bar.deinit();
    description_scroll_bar.deinit();
    description_ready = 0;
    for (const ToolButton& t : tool_buttons) (this->*t.button).deinit();
    close_button.deinit();
    image_set = nullptr;
    release_texture();
    release_swatch();
    return 1;
}

void InterIn::release_texture() {
    release(texture);
}

void InterIn::show() {
    if (chef_panel.is_shown()) hide_and_stamp(chef_panel);
    if (food_menu_interface.is_shown()) {
        food_menu_interface.reset_buttons();
        food_menu_interface.hide_sub_panels();
        food_menu_interface.hide();
        food_menu_interface.set_menu_id(0);
        food_menu_interface.hide_time = sys.now;
    }
    if (recipe_menu_interface.is_shown()) {
        recipe_menu_interface.hide();
        recipe_menu_interface.reset();
        recipe_menu_interface.hide_time = sys.now;
    }
    if (game_option_menu.is_shown()) game_option_menu.hide();
    if (customer_panel.is_shown()) hide_and_stamp(customer_panel);
    if (restaurant_panel.is_shown()) {
        restaurant_panel.hide();
        restaurant_panel.on_hide();
    }
    if (adventure_panel.is_shown()) {
        adventure_panel.hide();
        adventure_panel.clear_selection();
    }
    if (mini_map.is_shown()) {
        mini_map.hide();
        mini_map.on_hide();
    }
    if (report_panel.is_shown()) report_panel.hide();
    if (message_panel.is_shown()) hide_and_stamp(message_panel);
    if (!lists_built) {
        init_preview_scene();
        build_preview();
    }
    const Firm* firm = city_view.get_firm();
    shown_firm = firm ? firm->id : int16_t(0);
    Panel::show();
}

void InterIn::hide() {
    hide_time = sys.now;
    city_view.set_mode(1);
    release_swatch();
    clear_preview();
    Panel::hide();
}

void InterIn::process() {
    mark();
    turn_preview(sys.frame_ms);
    if (!is_visible()) {
        if (release_due(is_shown(), hide_time)) release_texture();
        return;
    }
    if (blocked_by_options())
        disable_input();
    else
        enable_input();
    const Firm* firm = city_view.get_firm();
    if (firm && firm->id != shown_firm) {
        city_view.set_mode(1);
        set_edit_mode(open_floor);
        show();
    }
}

int InterIn::on_detect(uint8_t flag) {
    if (blocked_by_options() || flag) return 0;
    for (const ToolButton& t : tool_buttons)
        if ((this->*t.button).detect(0, 0, -1, 0, 0, 0) == 1) {
            city_view.set_mode(t.mode);
            return 0;
        }
    if (close_button.detect(0, 0, -1, 0, 0, 0) > 0) {
        hide();
        return 1;
    }
    if (mouse.event_type == int32_t(InputEventType::KeyPress) && mouse.key_char == TextBox::key_escape)
        return 1;
    if (detect_list_click(category_buttons, selected_category, true) ||
        detect_list_click(group_buttons, selected_group, false)) {
        city_view.set_mode(1);
        build_preview();
        return 1;
    }
    if (detect_entry_click()) {
        build_preview();
        return 1;
    }
    if (item_scroll_bar.detect() == 1) {
        scroll_to_row(int(item_scroll_bar.get_position()));
        return 1;
    }
    if (description_ready && description_scroll_bar.detect() == 1) return 1;
    if (drag_preview()) return 1;
    return 0;
}

void InterIn::draw_background() {
    view_2d.draw_image(x1, y1, "back_lt", image_set, white);
    view_2d.draw_image(int16_t(x1 + 360), y1, "back_ct", image_set, white, 0, 0, 0, -1, -1, -1, -1, 0,
                       int16_t(x2 - 47), y2);
    view_2d.draw_image(int16_t(x2 - 46), y1, "back_rt", image_set, white);
}

int InterIn::on_draw(uint8_t layer) {
    if (blocked_by_options() || !image_set) return 0;
    if (!texture) texture = texture_array.get_texture("InterIn", Texture::kind_2d);
    if (layer & 1) draw_background();
    // A tool's button stays down while its tool is on.
    for (const ToolButton& t : tool_buttons)
        if (city_view.city_mode == t.mode) (this->*t.button).set_down();
    for (const ToolButton& t : tool_buttons) (this->*t.button).draw(layer);
    close_button.draw(layer);
    item_scroll_bar.draw(layer);
    if (description_ready) description_scroll_bar.draw(layer);
    draw_entry_info(layer);
    draw_list(category_buttons, layer);
    draw_list(group_buttons, layer);
    for (int n = first_item; n < page_end(); ++n) item_buttons[size_t(n)].draw(layer);
    return 1;
}

int InterIn::draw_scroll_bar(ScrollBar* bar, uint8_t layer) {
    if (!(layer & 1)) return 0;
    const ImageSet* set = &interior_panel_res;
    const int16_t bx1 = bar->x1, by1 = bar->y1, bx2 = bar->x2, by2 = bar->y2;
    view_2d.draw_image(bx1, by1, "vback_tp", set, white);
    view_2d.draw_image(bx1, int16_t(by1 + 5), "vback_ct", set, white, 0, 0, 0, -1, -1, -1, -1, 0, bx2,
                       int16_t(by2 - 5));
    view_2d.draw_image(bx1, int16_t(by2 - 4), "vback_bt", set, white);
    const char* state = bar->is_dragging() ? "dn" : mouse.in_area(bx1, by1, bx2, by2) != 0 ? "hl" : "up";
    const int16_t top = bar->get_thumb_start(), bottom = bar->get_thumb_end();
    const std::string s = state;
    view_2d.draw_image(int16_t(bx1 - 1), int16_t(top - 1), ("vb_tp_" + s).c_str(), set, white);
    view_2d.draw_image(int16_t(bx1 - 1), int16_t(top + 8), ("vb_ct_" + s).c_str(), set, white, 0, 0, 0, -1,
                       -1, -1, -1, 0, int16_t(bx2 + 3), int16_t(bottom - 6));
    view_2d.draw_image(int16_t(bx1 - 1), int16_t(bottom - 5), ("vb_bt_" + s).c_str(), set, white);
    return 1;
}
