// The browsing modes' handlers: in the city (mode 0) a double click enters
// the player's restaurant, looks at a rival's or starts the trip into a
// place; inside (mode 1) it opens the panel of a person or item, and a
// single click selects a room.
#include <cstdint>

#include "city/Occupier.h"
#include "city/OccupierArray.h"
#include "city/buildings/Building.h"
#include "city/buildings/PlaceBui.h"
#include "engine/mesh/Plane.h"
#include "engine/model/Actor.h"
#include "firm/Firm.h"
#include "firm/FirmTables.h"
#include "firm/food/FoodMenu.h"
#include "firm/food/Recipe.h"
#include "firm/food/RecipeArray.h"
#include "interior/Floor.h"
#include "interior/InteriorTables.h"
#include "interior/PNameRes.h"
#include "interior/Place.h"
#include "interior/items/Item.h"
#include "interior/items/ItemArray.h"
#include "interior/placeview/PlaceView.h"
#include "screens/contest/Contest.h"
#include "screens/design/Design.h"
#include "screens/food/Food.h"
#include "screens/staff/Staff.h"
#include "shell/input/Mouse.h"
#include "shell/input/MouseCursor.h"
#include "system/Sys.h"
#include "unit/Unit.h"
#include "unit/UnitArray.h"
#include "unit/people/UnitChef.h"
#include "unit/people/UnitStaff.h"
#include "view/city/CityView.h"
#include "view/tools/ToolMarks.h"

using namespace tool_marks;

namespace {

constexpr int16_t player_group = 1;
constexpr int16_t type_dish_on_table = 59;
constexpr int cursor_flight = 8;

// The tagged actor under the left press point.
const Actor* actor_at_press(CityView& view) {
    Plane* mesh =
        view.pick_actor(mouse.tracks[0].press_x, mouse.tracks[0].press_y, nullptr, ~0u, ~uint64_t(0));
    const Actor* a = mesh ? mesh->get_actor() : nullptr;
    return a && a->get_owner() ? a : nullptr;
}

// The player's chef: the first unit that is a chef with the player flag.
int16_t find_player_chef() {
    for (int n = 1; n <= unit_array.size(); ++n)
        if (Unit* u = unit_array.get(n))
            if (UnitChef* chef = u->as_chef(); chef && chef->is_player_chef()) return int16_t(n);
    return 0;
}

// The person's entry in the restaurant's list, 0 when not in it.
int staff_entry(const Firm* firm, const Unit* unit) {
    if (!firm) return 0;
    for (int n = 1; n <= firm->get_staff_count(); ++n)
        if (firm->get_staff(n) == unit) return n;
    return 0;
}

// The page of the item detail panel for an item; 0 for none.
int detail_page(const Item& item) {
    if (item.item_type == 109 || item.item_class == 2) return 1;
    switch (item.item_class) {
        case 3:
        case 4:
        case 5:
        case 6:
        case 8:
        case 13:
        case 17:
        case 19:
            return 3;
        default:
            break;
    }
    if (item.item_type == 110) return 3;
    return item.item_class == 9 && item.item_type != 62 ? 2 : 0;
}

}  // namespace

void CityView::detect_city_mode() {
    const View3D* v = get_view();
    if (!v || !double_click_in_view(*this)) return;
    const Actor* a = actor_at_press(*this);
    if (!a) return;
    if (a->get_owner_kind() == kind_building_upgrade) {
        const auto* occupier = static_cast<const Occupier*>(static_cast<const Building*>(a->get_owner()));
        if (occupier->id == occupier_id) return;
        const int16_t id = occupier->id;
        if (Firm* firm = occupier_array.get_firm(id); firm && firm->get_group_id() == player_group)
            enter_firm_floor(id, int16_t(firm->get_first_storey()));
        camera_go_to_occupier(id, false, false);
        return;
    }
    if (a->get_owner_kind() != kind_place_building) return;
    auto* building = static_cast<PlaceBui*>(a->get_owner());
    Place* place = building->get_place();
    flight.target = place;
    if (!place || !place->open_flag || cook_cont_reg_panel.is_shown()) return;
    input_enabled = 0;
    set_city(building->city_id);
    camera_go_to_occupier(building->id, false, false);
    mouse_cursor.set_shape(cursor_flight);
    if (Place::is_contest_active(place)) {
        flight.pending = 0;
        flight.registration_pending = 1;
        return;
    }
    flight.pending = 1;
    flight.start_time = sys.now;
    const int16_t chef = find_player_chef();
    if (chef) buy_ingredients_panel.set_int(chef);
    place_view.open_place(place->id);
    if (!chef || place->player_unit != 0) return;
    int16_t x = 0, y = 0;
    int facing = 0;
    if (place->name_record >= 1 && place->name_record <= place_name_res.count()) {
        const PlaceNameRecord& entry = *place_name_res.get(place->name_record);
        x = entry.entry_x, y = entry.entry_y, facing = entry.entry_facing;
    }
    const UnitStaff* staff = unit_array.get(chef)->as_staff();
    place_view.enter_player_unit(chef, x, y, facing, staff ? staff->get_staff_name() : "");
}

void CityView::detect_interior_mode() {
    Firm* firm = get_firm();
    Floor* floor = get_floor();
    if (double_click_in_view(*this))
        if (const Actor* a = actor_at_press(*this)) {
            const int kind = a->get_owner_kind();
            if (kind >= kind_unit_body && kind <= kind_held_item2) {
                Unit* unit = static_cast<Unit*>(a->get_owner());
                if (unit->as_customer()) {
                    close_interfaces(true, true, false);
                    customer_panel.select(int16_t(unit->unit_number), staff_entry(firm, unit));
                    customer_panel.view = 2;
                    customer_panel.load_images();
                    customer_panel.show();
                    play("I_PANEL");
                } else if (unit->as_staff()) {
                    close_interfaces(true, true, false);
                    chef_panel.load_images();
                    chef_panel.show();
                    chef_panel.open_on_member(int16_t(unit->unit_number), staff_entry(firm, unit));
                    play("I_PANEL");
                }
            } else if (kind == kind_item || kind == kind_item_effect) {
                Item* item = static_cast<Item*>(a->get_owner());
                if (!(item->flags & Item::flag_closed)) {
                    if (item->item_type == type_dish_on_table) {
                        const FoodMenu* menu = firm ? firm->get_food_menu() : nullptr;
                        const int record = recipe_res.find_recipe(item_res.get_item(item->item_number)->code);
                        for (int n = menu ? menu->get_dish_count() : 0; record && n >= 1; --n) {
                            const Recipe* recipe = recipe_array.get(menu->get_dish(n)->recipe_id);
                            if (!recipe || recipe->record != record) continue;
                            close_interfaces(true, true, false);
                            recipe_menu_interface.set_flag(1);
                            recipe_menu_interface.show_for_current_firm();
                            recipe_menu_interface.select_recipe(recipe->number);
                            break;
                        }
                    } else {
                        if (item->parent_item_id)
                            if (Item* parent = item_array.get(item->parent_item_id)) item = parent;
                        const ItemTypeInfo* type = item_res.get_type_of_item(item->item_number);
                        const int page = detail_page(*item);
                        if (type && (type->flags & ItemTypeInfo::has_detail_panel) && page) {
                            close_interfaces(true, true, false);
                            item_detail_panel.show(page, item->id);
                            play("I_PANEL");
                        }
                    }
                }
            }
        }
    if (!floor || !single_click_in_view(*this)) return;
    int x = 0, y = 0;
    if (!screen_to_floor_cell(mouse.x, mouse.y, &x, &y, floor->storey, firm)) return;
    set_room(floor->find_room_at(x, y));
}
