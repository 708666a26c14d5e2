// The view data refresh and the hint line across the top of the screen.
#include "city/City.h"
#include "city/scenery/WaterSys.h"
#include "core/text/TxtRes.h"
#include "core/values/Color.h"
#include "engine/texture/Texture.h"
#include "engine/texture/TextureArray.h"
#include "game/GameInterface.h"
#include "interior/rooms/Room.h"
#include "interior/rooms/RoomRes.h"
#include "screens/design/Design.h"
#include "screens/food/Food.h"
#include "screens/frontend/FrontEnd.h"
#include "screens/ingame/InGame.h"
#include "screens/staff/Staff.h"
#include "shell/window/Settings.h"
#include "ui/Font.h"
#include "ui/View2D.h"
#include "view/city/CityView.h"

int CityView::refresh_view_data(int flags) {
    City* city = get_city();
    if (!city) return 0;
    if (flags & 1) drop_floor_meshes();
    if (flags & 8) free_floor_sectors();
    if (flags & 0x10) drop_city_meshes(*city);
    if (flags & 0x20) water_sys.remove_meshes(city_id);
    if (flags & 0x80) free_city_sectors(*city);
    return 0;
}

void CityView::set_hint(const char* text, int8_t rating) {
    if (!hint_open) return;
    hint_text = text ? text : "";
    hint_rating = rating;
}

bool CityView::can_show_hint() const {
    if (interior_panel.is_visible()) return true;
    const Screen* const covering[] = {
        &chef_panel,     &food_menu_interface, &recipe_menu_interface, &game_option_menu,
        &customer_panel, &restaurant_panel,    &adventure_panel,       &mini_map,
        &message_panel,  &item_detail_panel};
    for (const Screen* s : covering)
        if (s->is_visible()) return false;
    return true;
}

namespace {

// Texts joined by blanks.
String joined(std::initializer_list<const char*> parts) {
    String s;
    for (const char* p : parts) {
        if (s.length()) s.append(" ");
        s.append(p);
    }
    return s;
}

// The interior panel's picture for a rating at the bar's corner, once the
// panel's image set is loaded. Its texture is taken for this draw only: the
// 2D layer's material holds its own reference until the frame is drawn, and
// the cache keeps it between frames while the hint stays up.
void draw_rating_picture(int8_t rating) {
    const char* name = rating > 0 ? "good" : rating < 0 ? "bad" : "so-so";
    const ImageSet& set = interior_panel_res;
    const ImageEntry* e = set.is_loaded() ? set.find(name) : nullptr;
    if (!e) return;
    Texture* texture = texture_array.get_texture(e->texture_file, Texture::kind_2d);
    if (!texture) return;
    view_2d.draw_image(0, 24, name, &set, Color{255, 255, 255, 255});
    texture_array.release_texture(texture);
}

const char* room_name(int kind) {
    const RoomInfo* r = kind >= 1 && kind <= room_res.count() ? room_res.get(kind) : nullptr;
    return r ? r->name : "";
}

}  // namespace

String CityView::get_hint_text(int8_t* rating) const {
    *rating = 0;
    if (hint_text.length()) {
        *rating = hint_rating;
        return hint_text;
    }
    switch (city_mode) {
        case 1:
            if (!get_firm() || !interior_panel.is_visible()) return String();
            if (const Room* room = get_room())
                return String(txt_inter.inter_instruct_1(room_name(room->kind)));
            return String(txt_inter.inter_instruct_2());
        case 2:
        case 5:
            if ((city_mode == 2 && item_id > 0) || (city_mode == 5 && set_id > 0))
                return joined({txt_inter.inter_instruct_8(), txt_inter.inter_instruct_9(),
                               txt_inter.inter_instruct_10()});
            return String();
        case 4:
            if (moving_item || moving_set)
                return joined({txt_inter.inter_instruct_8(), txt_inter.inter_instruct_9(),
                               txt_inter.inter_instruct_10(), txt_inter.inter_instruct_11()});
            return String(txt_inter.inter_instruct_3());
        case 3:
            return String(txt_inter.inter_instruct_4());
        case 7:
            return String(txt_inter.inter_instruct_5(room_name(room_kind)));
        case 8:
            return String(txt_inter.inter_instruct_6());
        case 9:
            if (!room_selected) return String(txt_inter.inter_instruct_7());
            *rating = 1;
            if (room_moving) return joined({txt_inter.inter_room_18(), txt_inter.inter_room_20()});
            if (corner_drag) return String(txt_inter.inter_room_19());
            *rating = 0;
            return String(txt_inter.inter_room_17());
        default:
            return String();
    }
}

int CityView::hint_bar_height(const char* text) const {
    const int w = settings.screen_width, h = settings.screen_height;
    int lines = 0, per_page = 0;
    // Measured in the box the text is drawn in, so the bar holds every line.
    font_verdana.measure_text_wrapped(35, 32, w - 11, h - 1, text, 4, &lines, &per_page, 1.0f, 1.0f);
    return lines * (font_verdana.line_height + 4) + 16;
}

void CityView::draw_hint(int layers) {
    if ((layers & 6) != 6) return;
    int8_t rating = 0;
    const String text = get_hint_text(&rating);
    if (!text.length()) return;
    const int w = settings.screen_width;
    const int bar = hint_bar_height(text);
    view_2d.draw_quad(0, 24, int16_t(w - 1), int16_t(24 + bar - 1), Color{0, 0, 0, 128}, nullptr, 0, 0, 0, -1,
                      -1, -1, -1, 0);
    draw_rating_picture(rating);
    font_verdana.draw_text_wrapped(35, 32, w - 11, 24 + bar - 9, text, Color{255, 255, 255, 255}, 4, 1, 1, 1,
                                   2, 0, 1.0f, 1.0f, 0, -1);
    if (!item_detail_panel.is_visible()) clear_hint();
}
