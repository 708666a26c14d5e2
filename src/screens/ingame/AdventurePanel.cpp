#include "screens/ingame/AdventurePanel.h"

#include <cstdio>

#include "city/City.h"
#include "city/CityArray.h"
#include "city/buildings/PlaceBui.h"
#include "core/text/TxtRes.h"
#include "engine/texture/Texture.h"
#include "engine/texture/TextureArray.h"
#include "firm/Firm.h"
#include "firm/money/GroupArray.h"
#include "game/GameInterface.h"
#include "game/characters/CityRes.h"
#include "game/characters/ModelRes.h"
#include "interior/PNameRes.h"
#include "interior/Place.h"
#include "interior/placeview/PlaceView.h"
#include "screens/ListBarLook.h"
#include "screens/food/Food.h"
#include "screens/ingame/TopBar.h"
#include "shell/input/Mouse.h"
#include "shell/input/MouseCursor.h"
#include "system/Sys.h"
#include "ui/Font.h"
#include "ui/ImageSet.h"
#include "ui/View2D.h"
#include "unit/UnitArray.h"
#include "unit/people/UnitChef.h"
#include "view/city/CityView.h"

namespace {

constexpr const char* texture_names[2] = {"ADVENT", "CFACE"};
// The panel's picture and what it covers: a click there goes no further.
constexpr int16_t panel_x1 = 8, panel_y1 = 32, panel_x2 = 431, panel_y2 = 191;
// A contest with this state has ended: its place is not offered.
constexpr uint8_t contest_over = 5;

Color white() {
    return Color().set(255, 255, 255, 255);
}
Color black() {
    return Color().set(0, 0, 0, 255);
}

Group* player_company() {
    Group* g = group_array.get(1);
    return g ? g->as_player_group() : nullptr;
}

// The face picture's name: the unit's unique model name, held to the image
// names' eight characters.
void face_name(const Unit& u, char (&out)[9]) {
    const int n = u.look.unique_model;
    const UniqueModel* m = n >= 1 && n <= model_res.unique_count() ? model_res.get_unique_model(n) : nullptr;
    std::snprintf(out, sizeof out, "%.8s", m ? m->model_name : "");
}

const char* place_name(const Place* p) {
    if (!p || p->name_record < 1 || p->name_record > place_name_res.count()) return "";
    return place_name_res.get(p->name_record)->display_name;
}

const char* city_name(int16_t city_id) {
    const City* c = city_array.get(city_id);
    if (!c || c->city_res_id < 1 || c->city_res_id > city_res.count()) return "";
    return city_res.get(c->city_res_id)->display_name;
}

int paint_scroll_bar(ScrollBar* bar, uint8_t layer) {
    if (!(layer & 1)) return 1;
    return list_bar_look::paint(*bar, adventure_panel.image_set);
}

}  // namespace

int AdventurePanel::init() {
    x1 = panel_x1;
    y1 = panel_y1;
    x2 = panel_x2;
    y2 = panel_y2;
    width = int16_t(panel_x2 - panel_x1 + 1);
    height = int16_t(panel_y2 - panel_y1 + 1);
    state = location_list_built = chef_list_built = 0;
    hide_stamp = 0;
    selected_city = selected_place = 0;
    image_set = &adventure_panel_res;
    face_set = &chef_face_res;
    textures = {};
    close_button.create(415, 34, image_set, "closeU", "closeD", "closeO", nullptr, 1, 0, 0, 1, 1, 0, 0, 0);
    close_button.set_help_key("CloseInt");
    fly_button.create(16, 156, image_set, "flyU", "flyD", "flyO", nullptr, 1, 0, 0, 1, 1, 0, 0, 0);
    fly_button.set_help_key("FlyPlace");
    location_scroll.init(411, 84, 420, 180, 2, paint_scroll_bar, 0, 1, 1);
    location_scroll.set_range(0, 1, 0);
    Panel::hide();
    return 1;
}

int AdventurePanel::deinit() {
    release_textures();
    close_button.deinit();
    fly_button.deinit();
    location_scroll.deinit();
    for (LocationRow& r : rows)
        if (r.button.is_created()) r.button.deinit();
    for (ChefEntry& c : chef_entries)
        if (c.face.is_created()) c.face.deinit();
    locations = chefs = 0;
    location_list_built = chef_list_built = 0;
    return 1;
}

void AdventurePanel::release_textures() {
    for (Texture*& t : textures) release(t);
    images_loaded = 0;
}

void AdventurePanel::refresh() {
    for (size_t i = 0; i < textures.size(); ++i)
        if (!textures[i]) textures[i] = texture_array.get_texture(texture_names[i], Texture::kind_2d);
    images_loaded = 1;
    selected_place = 0;
    location_list_built = chef_list_built = 0;
    build_location_list();
    build_chef_list();
    for (int i = 0; i < chefs; ++i) {
        Unit* u = unit_array.get(chef_entries[size_t(i)].unit);
        UnitChef* c = u ? u->as_chef() : nullptr;
        if (c && (c->is_player_chef() || c->is_special_chef())) {
            selection = i;
            break;
        }
    }
}

void AdventurePanel::build_location_list() {
    for (int i = 0; i < locations; ++i) rows[size_t(i)].button.deinit();
    locations = 0;
    for (int id = 1; id <= city_array.size() && locations < max_locations; ++id) {
        const City* city = city_array.get(id);
        if (!city) continue;
        for (int n = 1; n <= city->get_place_building_count() && locations < max_locations; ++n) {
            const PlaceBui* b = city->get_place_building(n);
            const Place* p = b ? b->get_place() : nullptr;
            if (!p || p->cook_cont.get_state() == contest_over || !p->open_flag) continue;
            LocationRow& r = rows[size_t(locations)];
            r.button.create(rows_x, rows_top, image_set, locations % 2 == 0 ? "slotDa" : "slotLi", "slotD",
                            "slotO", nullptr, 0, 0, 0, 1, 1, 0, 0, 0);
            r.place = int16_t(n);
            r.city = int16_t(id);
            ++locations;
        }
    }
    location_scroll.set_range(0, locations > shown_rows ? locations - 5 : 0, 0);
    location_list_built = 1;
}

void AdventurePanel::build_chef_list() {
    for (int i = 0; i < chefs; ++i) chef_entries[size_t(i)].face.deinit();
    chefs = 0;
    if (Group* company = player_company()) {
        for (int f = 1; f <= company->get_firm_count() && chefs < max_chefs; ++f) {
            const Firm* firm = company->get_firm(f);
            if (!firm) continue;
            for (int s = 1; s <= firm->get_staff_count() && chefs < max_chefs; ++s) {
                Unit* u = firm->get_staff(s);
                if (!u || !u->as_staff() || !u->is_chef_with_own_model()) continue;
                char name[9];
                face_name(*u, name);
                ChefEntry& e = chef_entries[size_t(chefs)];
                e.face.create(24, 72, face_set, name, name, name, nullptr, 1, 0, 0, 1, 1, 0, 0, 0);
                e.unit = int16_t(u->unit_number);
                e.firm = int16_t(f);
                ++chefs;
            }
        }
    }
    chef_list_built = 1;
}

const AdventurePanel::ChefEntry* AdventurePanel::shown_chef() const {
    if (selection < 0 || selection >= chefs) return nullptr;
    const ChefEntry& e = chef_entries[size_t(selection)];
    const Unit* u = unit_array.get(e.unit);
    Group* company = player_company();
    if (!u || !company) return nullptr;
    const Firm* listed = company->get_firm(e.firm);
    return listed && u->get_firm() == listed ? &e : nullptr;
}

void AdventurePanel::show() {
    state = 1;
    Panel::show();
}

void AdventurePanel::hide() {
    state = 0;
    selected_city = selected_place = 0;
    hide_stamp = sys.now;
    Panel::hide();
}

void AdventurePanel::process() {
    mark();
    if (release_delay_over(state != 0, hide_stamp, ReleaseAt::at_delay)) release_textures();
}

PlaceBui* AdventurePanel::selected_building() const {
    const City* city = city_array.get(selected_city);
    if (!city || selected_place < 1 || selected_place > city->get_place_building_count()) return nullptr;
    return city->get_place_building(selected_place);
}

void AdventurePanel::fly_to_selected() {
    if (chefs == 0 || !selected_place) return;
    PlaceBui* building = selected_building();
    if (!building) return;
    mouse_cursor.set_shape(wait_cursor);
    Place* place = building->get_place();
    if (!place) place = building->create_place(new_place_cells, new_place_cells);
    if (!place) return;
    city_view.set_city(building->city_id);
    top_menu_bar.set_selected_city(building->city_id);
    city_view.camera_go_to_occupier(building->id, false, false);
    city_view.camera_control = 0;
    CameraFlight& flight = city_view.flight;
    if (Place::is_contest_active(place)) {
        // The city view's step registers the main chef once the camera stops.
        flight.pending = 0;
        flight.target = place;
        flight.registration_pending = 1;
    } else {
        const int chef_index = selection >= 0 && selection < chefs ? selection : 0;
        const int16_t chef_id = chef_entries[size_t(chef_index)].unit;
        flight.pending = 1;
        flight.started = 0;
        flight.start_time = sys.now;
        buy_ingredients_panel.set_buyer(chef_id);
        place_view.open_place(place->id);
        Unit* u = unit_array.get(chef_id);
        if (u && place->player_unit == 0) {
            int16_t x = 0, y = 0;
            int facing = 0;
            if (place->name_record >= 1 && place->name_record <= place_name_res.count()) {
                const PlaceNameRecord* r = place_name_res.get(place->name_record);
                x = r->entry_x;
                y = r->entry_y;
                facing = r->entry_facing;
            }
            const UnitStaff* staff = u->as_staff();
            place_view.set_player_chef(chef_id, x, y, facing, staff ? staff->get_staff_name() : "");
        }
    }
    hide();
    clear_selection();
}

int AdventurePanel::on_detect(uint8_t) {
    if (!state) return 0;
    if (close_button.detect(key_esc, 0, -1, 0, 0, 0) > 0) {
        state = 0;
        clear_selection();
        hide();
        return 1;
    }
    if (mouse.event_type == int32_t(InputEventType::KeyPress) && mouse.key_char == key_esc) return 1;
    if (fly_button.detect(0, 0, -1, 0, 0, 0) > 0) {
        fly_to_selected();
        return 1;
    }
    if (detect_location_list()) return 1;
    return location_scroll.detect() ? 1 : 0;
}

bool AdventurePanel::detect_location_list() {
    for (int i = 0; i < locations; ++i) {
        LocationRow& r = rows[size_t(i)];
        if (r.button.detect(0, 0, -1, 0, 0, 0) <= 0) continue;
        for (int k = 0; k < locations; ++k) rows[size_t(k)].button.set_up();
        r.button.set_down();
        selected_city = r.city;
        selected_place = r.place;
        if (r.button.detect_double_click(0)) fly_to_selected();
        return true;
    }
    return false;
}

int AdventurePanel::on_draw(uint8_t layer) {
    if (!state) return 0;
    const uint8_t first = layer & 1 ? 1 : layer & 2 ? 2 : layer & 4 ? 4 : 0;
    if (first == 1) {
        const Color w = white();
        view_2d.draw_image(8, 32, "panel", image_set, w);
        view_2d.draw_image(88, 68, "slotH", image_set, w);
        if (const ChefEntry* e = shown_chef()) {
            const Unit* u = unit_array.get(e->unit);
            char name[9];
            face_name(*u, name);
            view_2d.draw_image(24, 72, name, face_set, w);
        }
        draw_location_rows(layer);
    } else if (first == 4) {
        draw_texts();
    }
    close_button.draw(layer);
    fly_button.draw(layer);
    location_scroll.draw(layer);
    return 1;
}

void AdventurePanel::draw_location_rows(uint8_t layer) {
    const int top = location_scroll.get_position();
    for (int i = 0; i < locations; ++i) {
        Button& b = rows[size_t(i)].button;
        const int y = rows_top + row_height * (i - top);
        b.move(rows_x, int16_t(y), -1, -1, 0);
        if (y >= rows_top && y <= last_row_top) {
            b.enable();
            b.set_help_key("AdvLocBa");
            b.draw(layer);
        } else {
            b.disable();
        }
    }
}

void AdventurePanel::draw_texts() {
    Font& f = font_verdana;
    f.draw_text(21, 36, txt_advent.advent_advent_11(), white());
    f.draw_text(96, 70, txt_advent.advent_advent_2(), black());
    f.draw_text(328, 70, txt_advent.advent_advent_3(), black());
    for (int i = 0; i < locations; ++i) {
        const LocationRow& r = rows[size_t(i)];
        if (!r.button.enabled) continue;
        const Color c = r.button.is_down() ? black() : white();
        const City* city = city_array.get(r.city);
        const PlaceBui* b =
            city && r.place <= city->get_place_building_count() ? city->get_place_building(r.place) : nullptr;
        const int x = r.button.x1, y = r.button.y1;
        f.draw_text(x + 8, y + 3, place_name(b ? b->get_place() : nullptr), c, x + 236);
        f.draw_text(x + 240, y + 3, city_name(r.city), c, r.button.x2);
    }
}
