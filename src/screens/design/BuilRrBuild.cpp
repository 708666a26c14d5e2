// The build step of the naming panel: the building type for the chosen
// kind and footprint, the price booked, the site cleared and the restaurant
// created (or rebuilt in place). Everything that can refuse is checked
// before anything is booked or removed.
#include <cstdio>
#include <cstring>
#include <string>

#include "city/City.h"
#include "city/CityArray.h"
#include "city/OccupierArray.h"
#include "city/buildings/Building.h"
#include "core/text/TxtRes.h"
#include "firm/Firm.h"
#include "firm/FirmUpgradeArray.h"
#include "firm/money/Franchise.h"
#include "firm/money/FranchiseArray.h"
#include "firm/money/GroupArray.h"
#include "game/calendar/MessageSys.h"
#include "game/characters/CityRes.h"
#include "game/world/BuildingRes.h"
#include "screens/design/BuilBdIn.h"
#include "screens/design/BuilFcIn.h"
#include "screens/design/BuilIpIn.h"
#include "screens/design/BuilRrIn.h"
#include "system/Sys.h"
#include "view/city/CityView.h"

namespace {

constexpr int opening_message = 1;
constexpr const char* footprint_names[3] = {"3x3", "3x2", "4x3"};

std::string city_name_of(int16_t city_id) {
    const City* city = city_array.get(city_id);
    if (!city || city->city_res_id < 1 || city->city_res_id > city_res.count()) return "";
    const CityRecord* r = city_res.get(city->city_res_id);
    return std::string(r->display_name, strnlen(r->display_name, sizeof r->display_name));
}

// The THEME text of a restaurant kind.
const char* kind_name(int kind) {
    switch (kind) {
        case 0:
            return txt_basic.basic_theme_4();
        case 1:
            return txt_basic.basic_theme_1();
        case 2:
            return txt_basic.basic_theme_5();
        case 3:
            return txt_basic.basic_theme_3();
        default:
            return txt_basic.basic_theme_2();
    }
}

// Takes every exterior upgrade off the building, last first.
void remove_upgrades(Building& b) {
    for (int n = b.get_upgrade_count(); n >= 1; --n) {
        const int16_t id = b.get_upgrade_id(n);
        if (id && !firm_upgrade_array.is_deleted(id))
            firm_upgrade_array.remove_upgrade(id);
        else
            b.remove_upgrade(n);
    }
}

}  // namespace

const char* BuilRrIn::kind_code(int kind) {
    static const char* const codes[5] = {"STEA", "HCRT", "MUS", "SEA", "ITAL"};
    return kind >= 0 && kind <= 4 ? codes[kind] : "ANY";
}

int BuilRrIn::cuisine_code(int cuisine) {
    return cuisine == BuilIpIn::cuisine_french ? 2 : cuisine == BuilIpIn::cuisine_italian ? 3 : 1;
}

int16_t BuilRrIn::find_building_type(const char* code) {
    for (int32_t n = 1; n <= building_res.count(); ++n) {
        const BuildingRecord* r = building_res.get(n);
        if (r && std::strncmp(r->model_name, code, sizeof r->model_name) == 0) return int16_t(n);
    }
    return 0;
}

bool BuilRrIn::shift_for_facing(uint8_t facing, int size_x, int size_y, int depth, int16_t& x, int16_t& y) {
    switch (facing) {
        case 0:
        case 6:
            return true;
        case 2:
            x = int16_t(x + size_x - 1 - depth);
            return true;
        case 4:
            y = int16_t(y + size_y - 1 - depth);
            return true;
        default:
            return false;
    }
}

int BuilRrIn::build_restaurant() {
    int result = 0;
    if (mode == mode_independent) result = build_independent();
    if (mode == mode_franchise) result = build_franchise();
    if (result)
        if (SysGameHooks* hooks = sys.get_hooks()) hooks->play_music_event(music_build);
    return result;
}

int BuilRrIn::build_independent() {
    const BuilIpIn& ip = building_resturant_independent_panel;
    BuilBdIn& bd = building_resturant_building_detail_panel;
    const int16_t storeys = int16_t(ip.get_storeys() + 1);
    Group* company = group_array.get(1);
    if (!company) return 0;
    const int kind = BuilIpIn::kind_of(ip.get_cuisine(), ip.get_theme_choice());
    const int8_t cuisine = int8_t(cuisine_code(ip.get_cuisine()));
    const float price = ip.get_stored_total_cost();
    char code[24];

    if (bd.get_site_kind() == BuilBdIn::site_building) {
        Occupier* o =
            occupier_array.get(rebuild_flag ? rebuild_restaurant_id : bd.get_selected_building_id());
        Building* b = o ? o->as_building() : nullptr;
        if (!b) return 0;
        Firm* firm = b->as_firm();
        if (rebuild_flag && !firm) return 0;
        int16_t x = b->cell_x, y = b->cell_y;
        if (!shift_for_facing(b->rotation, b->get_size_x(), b->get_size_y(), ip.get_depth(), x, y)) return 0;
        std::snprintf(code, sizeof code, "%s%dx%d", kind_code(kind), ip.get_width(), ip.get_depth());
        const int16_t type = find_building_type(code);
        if (!type) return 0;
        const int16_t city_id = b->city_id, view = b->view_value;
        const uint8_t facing = b->rotation;
        const int16_t site_x = firm ? firm->get_site_x() : b->cell_x,
                      site_y = firm ? firm->get_site_y() : b->cell_y;
        const uint8_t site_w = firm ? firm->get_site_size_x() : uint8_t(b->get_size_x());
        const uint8_t site_h = firm ? firm->get_site_size_y() : uint8_t(b->get_size_y());
        if (rebuild_flag) {
            company->transfer_between_accounts(3, 0, price, 0);
            const int16_t id = occupier_array.change_firm_building(firm->id, type, storeys, storeys, cuisine,
                                                                   0, uint8_t(kind), name.c_str(), 0, 0);
            if (Firm* rebuilt = occupier_array.get_firm(id)) {
                rebuilt->set_site(site_x, site_y, site_w, site_h);
                set_new_restaurant_id(id);
                city_view.set_city(rebuilt->city_id);
                city_view.release_camera_follow(false);
                city_view.camera_go_to_occupier(id, false, false);
            }
            return 1;
        }
        // A restaurant already on offer is no site to buy.
        if (firm) return 0;
        company->transfer_between_accounts(3, 0, price, 0);
        remove_upgrades(*b);
        occupier_array.remove(b->id);
        const int16_t id = occupier_array.add_firm(city_id, x, y, facing, type, storeys, storeys, 1, cuisine,
                                                   0, uint8_t(kind), name.c_str(), 0, 0, view);
        if (Firm* f = occupier_array.get_firm(id)) {
            f->set_site(site_x, site_y, site_w, site_h);
            set_new_restaurant_id(id);
            bd.reset_lists();
            message_sys.post_message(opening_message, company->get_name(), kind_name(kind),
                                     city_name_of(city_id).c_str());
        }
        return 1;
    }

    if (bd.get_site_kind() == BuilBdIn::site_land) {
        EmptySpace* e = bd.selected_land();
        if (!e) return 0;
        int16_t x = e->cell_x, y = e->cell_y;
        if (!shift_for_facing(e->rotation, e->get_size_x(), e->get_size_y(), ip.get_depth(), x, y)) return 0;
        const int f = ip.get_footprint();
        std::snprintf(code, sizeof code, "%s%s", kind_code(kind), footprint_names[f >= 0 && f <= 2 ? f : 0]);
        const int16_t type = find_building_type(code);
        if (!type) return 0;
        const int16_t city_id = e->city_id, view = e->view_value;
        const uint8_t facing = e->rotation;
        const int16_t site_x = e->cell_x, site_y = e->cell_y;
        const uint8_t site_w = uint8_t(e->get_size_x()), site_h = uint8_t(e->get_size_y());
        company->transfer_between_accounts(3, 0, price, 0);
        occupier_array.remove(e->id);
        const int16_t id = occupier_array.add_firm(city_id, x, y, facing, type, storeys, storeys, 1, cuisine,
                                                   0, uint8_t(kind), name.c_str(), 0, 0, view);
        if (Firm* firm = occupier_array.get_firm(id)) {
            firm->set_site(site_x, site_y, site_w, site_h);
            bd.reset_lists();
            set_new_restaurant_id(id);
            message_sys.post_message(opening_message, company->get_name(), kind_name(kind),
                                     city_name_of(city_id).c_str());
        }
        return 1;
    }
    return 0;
}

namespace {

// The new restaurant joins the row's franchise, or founds one with the row's
// restaurant; a row whose franchise or restaurant is gone joins nothing.
void join_franchise(Firm& firm, int16_t id, bool franchise) {
    if (franchise) {
        if (franchise_array.get(id)) firm.set_franchise(id);
    } else if (occupier_array.get_firm(id)) {
        const int16_t founded = franchise_array.create_franchise(id, 1);
        firm.set_franchise(founded);
    }
    building_resturant_rename_panel.set_new_restaurant_id(firm.id);
    building_resturant_building_detail_panel.reset_lists();
}

}  // namespace

int BuilRrIn::build_franchise() {
    const BuilFcIn& fc = building_resturant_franchise_panel;
    BuilBdIn& bd = building_resturant_building_detail_panel;
    Group* company = group_array.get(1);
    const int selected = fc.get_selected_entry();
    if (!company || selected < 0 || selected >= fc.get_entry_count()) return 0;
    const int16_t entry_id = fc.entry(selected).id;
    const bool entry_franchise = fc.entry(selected).franchise != 0;
    const Firm* source = BuilFcIn::source_of(fc.entry(selected));
    const int16_t storeys = int16_t(fc.get_storeys() + 1);
    // The copy takes its source's kind and cuisine.
    const int kind = source ? source->get_restaurant_kind() : 1;
    const int8_t cuisine =
        source ? int8_t(source->get_cuisine()) : int8_t(cuisine_code(BuilIpIn::cuisine_french));
    const float price = fc.get_stored_total_cost();
    char code[24];
    std::snprintf(code, sizeof code, "%s%dx%d", kind_code(kind), fc.get_width(), fc.get_depth());
    const int16_t type = find_building_type(code);
    if (!type) return 0;

    if (bd.get_site_kind() == BuilBdIn::site_building) {
        Occupier* o =
            occupier_array.get(rebuild_flag ? rebuild_restaurant_id : bd.get_selected_building_id());
        Building* b = o ? o->as_building() : nullptr;
        if (!b) return 0;
        Firm* firm = b->as_firm();
        if (rebuild_flag ? !firm : firm != nullptr) return 0;
        int16_t x = b->cell_x, y = b->cell_y;
        if (!shift_for_facing(b->rotation, b->get_size_x(), b->get_size_y(), fc.get_depth(), x, y)) return 0;
        const int16_t city_id = b->city_id, view = b->view_value;
        const uint8_t facing = b->rotation;
        const int16_t site_x = firm ? firm->get_site_x() : b->cell_x,
                      site_y = firm ? firm->get_site_y() : b->cell_y;
        const uint8_t site_w = firm ? firm->get_site_size_x() : uint8_t(b->get_size_x());
        const uint8_t site_h = firm ? firm->get_site_size_y() : uint8_t(b->get_size_y());
        company->transfer_between_accounts(3, 0, price, 0);
        if (rebuild_flag) {
            if (firm->is_franchised()) firm->set_franchise(0);
            const int16_t id = occupier_array.change_firm_building(firm->id, type, storeys, storeys, cuisine,
                                                                   0, uint8_t(kind), name.c_str(), 0, 0);
            if (Firm* rebuilt = occupier_array.get_firm(id)) {
                set_new_restaurant_id(id);
                rebuilt->set_site(site_x, site_y, site_w, site_h);
                join_franchise(*rebuilt, entry_id, entry_franchise);
                city_view.set_city(rebuilt->city_id);
                city_view.release_camera_follow(false);
                city_view.camera_go_to_occupier(id, false, false);
            }
            return 1;
        }
        remove_upgrades(*b);
        occupier_array.remove(b->id);
        const int16_t id = occupier_array.add_firm(city_id, x, y, facing, type, storeys, storeys, 1, cuisine,
                                                   0, uint8_t(kind), name.c_str(), 0, 0, view);
        if (Firm* f = occupier_array.get_firm(id)) {
            set_new_restaurant_id(id);
            bd.reset_lists();
            message_sys.post_message(opening_message, company->get_name(), kind_name(kind),
                                     city_name_of(city_id).c_str());
            f->set_site(site_x, site_y, site_w, site_h);
            join_franchise(*f, entry_id, entry_franchise);
        }
        return 1;
    }

    if (bd.get_site_kind() == BuilBdIn::site_land) {
        EmptySpace* e = bd.selected_land();
        // The row is looked at before anything is paid: a source that is
        // gone builds nothing.
        if (!e || !source) return 0;
        int16_t x = e->cell_x, y = e->cell_y;
        if (!shift_for_facing(e->rotation, e->get_size_x(), e->get_size_y(), fc.get_depth(), x, y)) return 0;
        const int16_t city_id = e->city_id, view = e->view_value;
        const uint8_t facing = e->rotation;
        const int16_t site_x = e->cell_x, site_y = e->cell_y;
        const uint8_t site_w = uint8_t(e->get_size_x()), site_h = uint8_t(e->get_size_y());
        const int16_t franchise = entry_franchise ? entry_id : franchise_array.create_franchise(entry_id, 1);
        company->transfer_between_accounts(3, 0, price, 0);
        occupier_array.remove(e->id);
        const int16_t id = occupier_array.add_firm(city_id, x, y, facing, type, storeys, storeys, 1, cuisine,
                                                   0, uint8_t(kind), name.c_str(), franchise, 0, view);
        if (Firm* firm = occupier_array.get_firm(id)) {
            bd.reset_lists();
            set_new_restaurant_id(id);
            firm->set_site(site_x, site_y, site_w, site_h);
        }
        return 1;
    }
    return 0;
}
