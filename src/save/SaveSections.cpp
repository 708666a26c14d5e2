#include "save/SaveSections.h"

#include "core/memory/File.h"
#include "core/values/Misc.h"
#include "firm/food/Ingredient.h"
#include "game/Economy.h"
#include "game/calendar/GameClock.h"
#include "save/BusinessSections.h"
#include "save/CitySections.h"
#include "save/GuestSections.h"
#include "save/InteriorSections.h"
#include "save/SaveCodec.h"
#include "save/StreetSections.h"
#include "save/UnitSections.h"
#include "system/Sys.h"

namespace save_sections {

int save_clock(File& f) {
    uint8_t bytes[GameClock::record_size];
    game_clock.write(bytes);
    return f.write(bytes, sizeof bytes);
}

int load_clock(File& f) {
    uint8_t bytes[GameClock::record_size];
    if (!SaveCodec::read_chunk(f, bytes, sizeof bytes)) return 0;
    // Restarts the playing period and sets the clock's flag.
    return game_clock.read(bytes) ? 1 : 0;
}

int save_sys(File& f) {
    using C = SaveCodec;
    return C::write_value(f, sys.speed) && C::write_value(f, sys.saved_speed) &&
                   C::write_value(f, sys.speed_before_ff) && C::write_value(f, sys.ff_stamp) &&
                   C::write_value(f, sys.saved_ff_stamp) && C::write_value(f, sys.running) &&
                   C::write_value(f, sys.game_time) && C::write_value(f, misc.get_seed()) &&
                   C::write_value(f, misc2.get_seed())
               ? 1
               : 0;
}

int load_sys(File& f) {
    using C = SaveCodec;
    if (!C::read_value(f, sys.speed) || !C::read_value(f, sys.saved_speed) ||
        !C::read_value(f, sys.speed_before_ff) || !C::read_value(f, sys.ff_stamp) ||
        !C::read_value(f, sys.saved_ff_stamp) || !C::read_value(f, sys.running) ||
        !C::read_value(f, sys.game_time))
        return 0;
    if (sys.saved_ff_stamp) sys.saved_ff_stamp = sys.now;
    if (sys.ff_stamp) sys.ff_stamp = sys.now;
    uint32_t seed = 0, seed2 = 0;
    if (!C::read_value(f, seed) || !C::read_value(f, seed2)) return 0;
    misc.set_seed(seed);
    misc2.set_seed(seed2);
    return 1;
}

// The economy's one float, byte for byte.
int save_economy(File& f) {
    return SaveCodec::write_value(f, economy.interest_rate);
}

int load_economy(File& f) {
    return SaveCodec::read_value(f, economy.interest_rate);
}

int save_ingredient(File& f, const Ingredient& ingredient) {
    return SaveCodec::write_block<Ingredient::block_size>(f, [&](uint8_t* b) { ingredient.pack(b); });
}

int load_ingredient(File& f, Ingredient& ingredient) {
    return SaveCodec::read_block<Ingredient::block_size>(f, [&](const uint8_t* b) { ingredient.unpack(b); });
}

const Section part1[] = {
    {"game_clock", save_clock, load_clock},
    {"sys", save_sys, load_sys},
    {"economy", save_economy, load_economy},
    {"message_sys", save_message_sys, load_message_sys},
    {"game_event_sys", save_game_events, load_game_events},
    {"ingredient_array", save_ingredients, load_ingredients},
    {"recipe_array", save_recipes, load_recipes},
    {"inventory_array", save_inventory, load_inventory},
    {"visitor_array", save_visitors, load_visitors},
    {"food_menu_array", save_food_menus, load_food_menus},
    {"food_order_array", save_food_orders, load_food_orders},
    {"item_array", save_items, load_items},
    {"city_array", save_cities, load_cities},
    {"walker_array", save_walkers, load_walkers},
    {"car_array", save_cars, load_cars},
    {"floor_array", save_floors, load_floors},
    {"water_array", save_water, load_water},
    {"franchise_array", save_franchises, load_franchises},
};
const int part1_count = int(sizeof part1 / sizeof part1[0]);
const Section part2[] = {
    {"firm_array", save_firm_ids, load_firm_ids},
    {"group_array", save_groups, load_groups},
    {"occupier_array", save_occupiers, load_occupiers},
    {"unit_array", save_units, load_units},
    {"room_array", save_rooms, load_rooms},
    {"placed_room_array", save_placed_rooms, load_placed_rooms},
    {"street_light_array", save_street_lights, load_street_lights},
    {"traffic_light_array", save_traffic_lights, load_traffic_lights},
    {"decor_array", save_decors, load_decors},
    {"city_view", save_city_view, load_city_view},
    {"city_box_array", save_city_boxes, load_city_boxes},
    {"opinion_array", save_opinions, load_opinions},
    {"walker_emitter_array", save_walker_emitters, load_walker_emitters},
    {"food_lift_array", save_food_lifts, load_food_lifts},
    {"message_array", save_messages, load_messages},
    {"firm_upgrade_array", save_firm_upgrades, load_firm_upgrades},
    {"game", save_game, load_game},
    {"award_array", save_awards, load_awards},
    {"staff_res", save_staff, load_staff},
    {"pop_rank", save_pop_rank, load_pop_rank},
    {"rand_cust", save_rand_cust, load_rand_cust},
    {"tips_array", save_tips, load_tips},
};
const int part2_count = int(sizeof part2 / sizeof part2[0]);
const Section game_state[] = {
    {"message_sys", save_message_sys, load_message_sys},
    {"game_event_sys", save_game_events, load_game_events},
    {"message_array", save_messages, load_messages},
    {"game", save_game, load_game},
    {"award_array", save_awards, load_awards},
    {"staff_res", save_staff, load_staff},
    {"pop_rank", save_pop_rank, load_pop_rank},
    {"tips_array", save_tips, load_tips},
};
const int game_state_count = int(sizeof game_state / sizeof game_state[0]);

}  // namespace save_sections
