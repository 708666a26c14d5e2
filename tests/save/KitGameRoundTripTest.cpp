// A whole game generated on the kit (two cities of four restaurants each,
// staff in six of them, parties sent to the player's three, the cities'
// people at their emitters, the streets run for a few game hours, messages)
// saved, loaded by zmsim in a fresh process and saved again: the sections
// come back but for what a load changes on purpose, and a second fresh load
// gives the same bytes; loaded here again, everyone is at their places. The
// saved files are kept as seeds of the saved-game fuzz targets.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "city/City.h"
#include "city/CityArray.h"
#include "core/data/Lzw.h"
#include "core/memory/File.h"
#include "firm/Firm.h"
#include "firm/FirmArray.h"
#include "firm/FirmTables.h"
#include "firm/food/FoodMenu.h"
#include "firm/food/RecipeArray.h"
#include "game/Game.h"
#include "game/KitGameSuite.h"
#include "game/calendar/GameClock.h"
#include "game/calendar/MessageArray.h"
#include "game/calendar/MessageRes.h"
#include "game/characters/StaffRes.h"
#include "interior/Floor.h"
#include "interior/FloorArray.h"
#include "platform/system/Path.h"
#include "save/GameFile.h"
#include "save/GameFileArray.h"
#include "save/SaveCodec.h"
#include "save/SaveSections.h"
#include "screens/frontend/FrontEnd.h"
#include "system/Sys.h"
#include "unit/Unit.h"
#include "unit/UnitArray.h"
#include "unit/people/UnitCustomer.h"
#include "unit/streets/Car.h"
#include "unit/streets/CarArray.h"
#include "unit/streets/VisitorArray.h"
#include "unit/streets/Walker.h"
#include "unit/streets/WalkerArray.h"
#include "unit/streets/WalkerEmitter.h"
#include "view/city/CityView.h"

namespace fs = std::filesystem;

namespace {

using Bytes = std::vector<uint8_t>;

constexpr int staffed_per_city = 3, parties_per_city = 2, party_type = 3;  // a party of three
constexpr int frames_per_city = 1500, parties_sent_at = 2400;

// Three notes of the player's; the restaurants post their opinions message
// (definition 5) themselves.
constexpr const char* notes[] = {"First note", "Second note", "Third note"};
constexpr int opinions_message = 5;

// What the generated game holds when it is saved.
struct GeneratedGame {
    int cities = 0, restaurants = 0, units = 0, visitors = 0, walkers = 0, cars = 0, messages = 0;
    // The opinions messages, and the player's restaurants whose guests' opinions
    // reached the message's threshold (each holds it once: it is unique).
    int opinions_messages = 0, opinionated = 0;
    // Restaurants with both staff and guests, and those of the second city.
    int served = 0, served_second_city = 0;
    int16_t second_city = 0;
    std::set<int16_t> unit_types;
};

// The restaurant's menu: every recipe of its cuisine and a drink.
void fill_menu(Firm& firm) {
    FoodMenu* menu = firm.get_food_menu();
    if (!menu) return;
    for (int32_t r = 1; r <= recipe_res.get_recipe_count(); ++r)
        if (recipe_res.get_recipe(r)->classes[0] == firm.get_cuisine())
            menu->add_dish(recipe_array.add_recipe(int(r), 1, 0), 6.0f, 0, nullptr, 0);
    menu->add_drink(1, 2.0f);
}

void hire_staff(Firm& firm) {
    for (const int16_t type : {Unit::type_chef, Unit::type_captain, Unit::type_server,
                               Unit::type_kitchen_porter, Unit::type_receptionist}) {
        int16_t x = 0, y = 0, f = 0, room = 0;
        if (firm.find_unit_location(type, x, y, f, room)) floor_array.get(f)->add_unit(type, x, y, {}, 0, 0);
    }
}

// The city's population shared out among its emitters as single visitors.
void people_at_emitters(City& city, int32_t population) {
    city.population = population;
    for (int e = 1; e <= city.get_walker_emitter_count(); ++e) {
        WalkerEmitter* emitter = city.get_walker_emitter(e);
        for (int k = emitter->get_share(); k > 0; --k) {
            Visitor* v = visitor_array.get(visitor_array.add_visitor(city.id));
            v->set_age_gender(0, 100);
            v->home_emitter = v->current_emitter = emitter->id;
            emitter->add_visitor(v->id);
            city.add_visitor(v->id);
        }
    }
}

// The city's restaurants, the player's first: the computer's take no guests.
std::vector<Firm*> firms_of(int16_t city_id) {
    std::vector<Firm*> out;
    for (int n = 1; n <= firm_array.size(); ++n)
        if (Firm* f = firm_array.get(n); f && f->city_id == city_id) out.push_back(f);
    std::stable_partition(out.begin(), out.end(), [](const Firm* f) { return !f->is_ai_firm(); });
    return out;
}

// A party for each of the first open restaurants of the player in the city,
// walking there.
void send_parties(int16_t city_id) {
    int sent = 0;
    for (Firm* f : firms_of(city_id)) {
        if (sent == parties_per_city) break;
        if (!f->is_open_for_customers() || f->is_ai_firm()) continue;
        const int32_t lead = visitor_array.create_group(city_id, party_type, f->id);
        visitor_array.get(lead)->restaurant = f->id;
        if (walker_array.send_group_to_restaurant(f->id, lead)) ++sent;
    }
}

void frame() {
    sys.frame_ms = 100;
    sys.now += 100;
    sys.game_step = 100;
    sys.game_time += 100;
    game_clock.advance();
    city_view.process();
}

// The kit's new game (its city of four restaurants) with a second city from
// the kit's other map, menus filled and staff hired in three restaurants of
// each (the player's first), people at the emitters; then a game minute a
// second from 10:00, the first city shown, then the second (cars drive in
// the shown one), parties sent to up to two open restaurants of the player
// in each city before the end.
GeneratedGame generate_game() {
    GeneratedGame g;
    // The kit's map with two sites of the player.
    g.second_city = city_array.add_city_by_map("Los Angeles.MAP", 1);
    // Staff on offer in the new city too.
    staff_res.refresh(true);
    const int16_t cities[2] = {1, g.second_city};
    for (const int16_t c : cities) {
        int staffed = 0;
        for (Firm* f : firms_of(c)) {
            // The player opens the new city's restaurants as a new game
            // opens those of the first.
            if (!f->is_ai_firm()) f->set_open_state(1);
            fill_menu(*f);
            if (staffed++ < staffed_per_city) hire_staff(*f);
        }
        if (City* city = city_array.get(c)) people_at_emitters(*city, 500);
    }
    for (const char* text : notes) message_array.add_message(1, text, 0);

    game_clock.minute = 600;
    const float kit_speed = game_clock.speed;
    game_clock.speed = 1;
    for (int i = 0; i < 2 * frames_per_city; ++i) {
        if (i == frames_per_city) city_view.set_city(g.second_city);
        if (i == parties_sent_at)
            for (const int16_t c : cities) send_parties(c);
        frame();
    }
    city_view.set_city(1);
    game_clock.speed = kit_speed;

    for (int n = 1; n <= city_array.size(); ++n) g.cities += city_array.is_deleted(n) ? 0 : 1;
    g.units = unit_array.get_live_count();
    for (int n = 1; n <= unit_array.size(); ++n)
        if (const Unit* u = unit_array.get(n)) g.unit_types.insert(u->type);
    for (const int16_t c : cities)
        for (Firm* f : firms_of(c)) {
            ++g.restaurants;
            if (f->count_customers() > 0 && f->get_staff_count() > f->count_customers()) {
                ++g.served;
                if (c == g.second_city) ++g.served_second_city;
            }
        }
    for (int n = 1; n <= visitor_array.size(); ++n) g.visitors += visitor_array.get(n) ? 1 : 0;
    for (int n = 1; n <= walker_array.size(); ++n) g.walkers += walker_array.is_deleted(n) ? 0 : 1;
    for (int n = 1; n <= car_array.size(); ++n) g.cars += car_array.is_deleted(n) ? 0 : 1;
    g.messages = message_array.get_used_count();
    const MessageDef* opinions = message_res.get_message(opinions_message);
    for (int n = 1; n <= message_array.size(); ++n)
        if (const GameMessage* m = message_array.get(n); m && m->message == opinions_message)
            ++g.opinions_messages;
    for (int n = 1; n <= firm_array.size(); ++n)
        if (const Firm* f = firm_array.get(n);
            f && !f->is_ai_firm() && opinions && f->get_opinion_count() >= opinions->value1)
            ++g.opinionated;
    return g;
}

// Everyone in the game and where: each unit's type, floor and place, each
// walker's and car's city and place, by record number.
std::vector<std::string> people_and_traffic() {
    std::vector<std::string> out;
    char line[120];
    for (int n = 1; n <= unit_array.size(); ++n)
        if (const Unit* u = unit_array.get(n)) {
            std::snprintf(line, sizeof line, "unit %d: type %d, floor %d at %.2f, %.2f", n, u->type,
                          u->floor_id, double(u->pos_x), double(u->pos_y));
            out.push_back(line);
        }
    for (int n = 1; n <= walker_array.size(); ++n)
        if (const Walker* w = walker_array.is_deleted(n) ? nullptr : walker_array.get(n)) {
            std::snprintf(line, sizeof line, "walker %d: city %d at %.2f, %.2f", n, w->city_id, double(w->x),
                          double(w->y));
            out.push_back(line);
        }
    for (int n = 1; n <= car_array.size(); ++n)
        if (const Car* c = car_array.is_deleted(n) ? nullptr : car_array.get(n)) {
            std::snprintf(line, sizeof line, "car %d: city %d at %.2f, %.2f", n, c->city_id, double(c->x),
                          double(c->y));
            out.push_back(line);
        }
    return out;
}

std::string section_name(size_t k) {
    return k < size_t(save_sections::part1_count) ? save_sections::part1[k].name
                                                  : save_sections::part2[k - save_sections::part1_count].name;
}

// A saved game's bytes, expanded when the file is packed; empty when they
// do not expand.
Bytes expanded_file(const fs::path& path) {
    Bytes bytes = test_support::read_file(path);
    if (bytes.size() < 6) return {};
    if (std::memcmp(bytes.data() + 2, GameFile::magic, 4) == 0) return bytes;
    const int32_t length = int32_t(bytes.size());
    bytes.resize(bytes.size() + 5);
    Lzw lzw;
    const int32_t size = lzw.expand(bytes.data(), length);
    if (size <= GameFileHeader::file_size) return {};
    Bytes expanded(static_cast<size_t>(size));
    if (lzw.expand(bytes.data(), length, expanded.data(), size) != size) return {};
    return expanded;
}

// Body sections, each from after its marker to the next, found from `from` on.
std::vector<Bytes> sections_of(const Bytes& bytes, size_t from) {
    uint8_t marker[6] = {4, 0};
    const int32_t m = SaveCodec::marker;
    std::memcpy(marker + 2, &m, 4);
    std::vector<size_t> at;
    for (size_t i = from; i + 6 <= bytes.size(); ++i)
        if (std::memcmp(bytes.data() + i, marker, 6) == 0) at.push_back(i);
    std::vector<Bytes> out;
    for (size_t k = 0; k + 1 < at.size(); ++k)
        out.emplace_back(bytes.begin() + long(at[k] + 6), bytes.begin() + long(at[k + 1]));
    return out;
}

// A saved game's body sections.
std::vector<Bytes> sections_of_file(const fs::path& path) {
    return sections_of(expanded_file(path), GameFileHeader::file_size);
}

// The running game's body sections, written in memory.
std::vector<Bytes> sections_of_game() {
    File f;
    f.create_memory(1);
    EXPECT_EQ(GameFile::write_body(f), 1);
    return sections_of(f.take_memory(), 0);
}

// The clock's record (after its length word) holds at 52 and 56 the real
// time its playing period began and the real seconds played before it.
void leave_out_real_time(std::vector<Bytes>& sections) {
    if (!sections.empty() && sections[0].size() >= 2 + 60)
        std::fill(sections[0].begin() + 2 + 52, sections[0].begin() + 2 + 60, uint8_t(0));
}

// The sections that differ, by number, with where the first difference lies.
std::map<size_t, std::string> differing(const std::vector<Bytes>& a, const std::vector<Bytes>& b) {
    std::map<size_t, std::string> out;
    for (size_t k = 0; k < std::min(a.size(), b.size()); ++k) {
        if (a[k] == b[k]) continue;
        size_t at = 0;
        while (at < a[k].size() && at < b[k].size() && a[k][at] == b[k][at]) ++at;
        out[k] = section_name(k) + " at byte " + std::to_string(at) + " of " + std::to_string(a[k].size()) +
                 " and " + std::to_string(b[k].size());
    }
    return out;
}

// zmsim in a process of its own on the scratch copy of the kit: the saved
// game loaded and saved again at once. Its exit status.
int load_and_save_in_fresh_process(const fs::path& from, const fs::path& to) {
    const std::string command = std::string(ZMSIM_PROGRAM) + " --data '" + fs::current_path().string() +
                                "' --days 0 --load '" + from.string() + "' --save '" + to.string() + "' 2>'" +
                                (to.string() + ".err") + "'";
    const int raw = std::system(command.c_str());
    return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
}

std::string text_of(const fs::path& path) {
    const Bytes b = test_support::read_file(path);
    return std::string(b.begin(), b.end());
}

// The saved game, expanded (the fuzzer's changes then reach the body), as a
// seed of the saved-game fuzz targets beside the kit's.
void keep_as_fuzz_seed(const fs::path& file, const char* name) {
#ifdef ZM_FUZZ_SEEDS
    const Bytes bytes = expanded_file(file);
    for (const char* target : {"GameFileFuzz", "KitGameFileFuzz"}) {
        const fs::path dir = fs::path(ZM_FUZZ_SEEDS) / target;
        fs::create_directories(dir);
        test_support::write_file(dir / name, bytes);
    }
#else
    (void)file;
    (void)name;
#endif
}

class KitGameRoundTrip : public game_test::KitGameSuite {
  protected:
    void SetUp() override {
        if (!folder) GTEST_SKIP() << "ZM_SAMPLE_DATA is not set";
        start_new_game();
        main_menu.Panel::hide();
        // The game running in the city view, as the game leaves it after
        // the title: messages and events on, staff on offer.
        sys.view_mode = view_modes::city;
        city_view.activate();
        sys.speed = 1;
        sys.running = 1;
        // No fast-forward: a load restarts its stamps at the load's time.
        sys.speed_before_ff = 0;
        sys.ff_stamp = sys.saved_ff_stamp = 0;
    }
    void TearDown() override {
        if (!folder) return;
        end_game();
        ManagerTest::TearDown();
    }
};

TEST_F(KitGameRoundTrip, AGeneratedGameLoadsInAFreshProcessAndSavesTheSameSections) {
    const GeneratedGame g = generate_game();
    ASSERT_NE(g.second_city, 0);
    EXPECT_EQ(g.cities, 2);
    EXPECT_EQ(g.restaurants, 8);
    EXPECT_GE(g.served, 3) << "restaurants with staff and guests";
    EXPECT_GE(g.served_second_city, 1);
    EXPECT_GE(g.units, 35);
    EXPECT_LE(g.units, 60);
    for (const int16_t type : {Unit::type_customer, Unit::type_chef, Unit::type_captain, Unit::type_server,
                               Unit::type_kitchen_porter, Unit::type_receptionist})
        EXPECT_TRUE(g.unit_types.count(type)) << "no unit of type " << type;
    EXPECT_GT(g.visitors, 0);
    EXPECT_GT(g.walkers, 0);
    EXPECT_GT(g.cars, 0);
    // The notes and one opinions message for each of the player's restaurants
    // whose guests' opinions reached the message's threshold: four in the
    // kit's game, whose second city gives the player three sites.
    EXPECT_EQ(g.opinionated, 4);
    EXPECT_EQ(g.opinions_messages, g.opinionated);
    EXPECT_EQ(g.messages, int(std::size(notes)) + g.opinions_messages);
    EXPECT_GT(city_array.get(1)->get_car_count(), 0);
    EXPECT_GT(city_array.get(g.second_city)->get_car_count(), 0);
    EXPECT_GT(city_array.get(g.second_city)->get_walker_count(), 0);
    RecordProperty("restaurants_with_guests", g.served);
    RecordProperty("units", g.units);
    RecordProperty("walkers", g.walkers);
    RecordProperty("cars", g.cars);
    RecordProperty("visitors", g.visitors);

    const std::vector<std::string> before = people_and_traffic();
    GameFile file("SAVE\\ZM0001.SAV");
    ASSERT_EQ(file.save("round trip"), 1) << game_file_array.get_error();
    const fs::path saved_path = fs::absolute(plat::resolve_path("SAVE\\ZM0001.SAV"));
    const fs::path loaded_path = fs::absolute("SAVE/FRESH1.SAV"),
                   again_path = fs::absolute("SAVE/FRESH2.SAV");
    keep_as_fuzz_seed(saved_path, "round-trip-generated.sav");
    ASSERT_EQ(load_and_save_in_fresh_process(saved_path, loaded_path), 0)
        << text_of(loaded_path.string() + ".err");
    keep_as_fuzz_seed(loaded_path, "round-trip-loaded.sav");
    ASSERT_EQ(load_and_save_in_fresh_process(loaded_path, again_path), 0)
        << text_of(again_path.string() + ".err");

    std::vector<Bytes> saved = sections_of_file(saved_path), loaded = sections_of_file(loaded_path),
                       again = sections_of_file(again_path);
    ASSERT_EQ(saved.size(), size_t(40));
    ASSERT_EQ(loaded.size(), size_t(40));
    ASSERT_EQ(again.size(), size_t(40));
    for (std::vector<Bytes>* s : {&saved, &loaded, &again}) leave_out_real_time(*s);
    // Changed in place on purpose: the actors of the cities not shown
    // (decorations' actor flags), the units' current actions looked up
    // again, and walkers whose pose restarts with a new time.
    const std::set<std::string> on_purpose = {"decor_array", "unit_array", "walker_array"};
    for (const auto& [k, where] : differing(saved, loaded)) {
        EXPECT_TRUE(on_purpose.count(section_name(k))) << "changed in the load: " << where;
        EXPECT_EQ(saved[k].size(), loaded[k].size()) << where;
    }
    for (const auto& [k, where] : differing(loaded, again))
        ADD_FAILURE() << "changed in a second fresh load: " << where;

    // The fresh process's save loaded here: everyone at their places.
    sys.view_mode = view_modes::none;
    game.deinit_ingame_data();
    game.init_ingame_data();
    GameFile fresh("SAVE\\FRESH1.SAV");
    ASSERT_EQ(fresh.load(0), 1) << game_file_array.get_error();
    EXPECT_EQ(people_and_traffic(), before);
    // The saved head has no room for a population: the city table gives it
    // again, or the loaded streets would stay empty.
    EXPECT_GT(city_array.get(1)->population, 0);
    EXPECT_GT(city_array.get(g.second_city)->population, 0);
}

// A loaded customer's party count is 0 until its party is next collected;
// the unbroken game's may be from long ago. Both collected afresh.
void collect_parties() {
    for (int n = 1; n <= unit_array.size(); ++n)
        if (Unit* u = unit_array.get(n))
            if (UnitCustomer* c = u->as_customer()) c->collect_party();
}

// The generated game saved and run for 500 frames; then loaded into an
// emptied model and run for the same 500 frames: both reach the same model.
// What the program holds beside the model (its clock, the restaurants'
// cursor, tip and street stamps) comes back with the load, from the block
// after the saved body; the clock's real-time fields, the messages' read
// states, the customers' party counts and the animation phase of a walker
// standing through it are the load's own changes, and the decorations of
// the city not shown lose their actor flag.
TEST_F(KitGameRoundTrip, FiveHundredFramesAfterTheSaveAndAfterTheLoadReachTheSameModel) {
    generate_game();
    GameFile g("SAVE\\ZM0002.SAV");
    // The cities' populations, which a city takes from its table again.
    std::vector<int32_t> populations;
    for (int n = 1; n <= city_array.size(); ++n)
        populations.push_back(city_array.get(n) ? city_array.get(n)->population : 0);
    // A standing walker's animation phase, which a load draws anew.
    std::map<int, uint32_t> phase_at_save, phase_at_load;
    for (int n = 1; n <= walker_array.size(); ++n)
        if (const Walker* w = walker_array.is_deleted(n) ? nullptr : walker_array.get(n); w && w->action == 0)
            phase_at_save[n] = w->anim_start;
    ASSERT_EQ(g.save("500 frames"), 1) << game_file_array.get_error();
    for (int i = 0; i < 500; ++i) frame();
    collect_parties();
    std::vector<Bytes> unbroken = sections_of_game();
    // Those standing since the save without a new phase.
    std::set<int> still_standing;
    for (const auto& [n, phase] : phase_at_save)
        if (const Walker* w = walker_array.is_deleted(n) ? nullptr : walker_array.get(n);
            w && w->action == 0 && w->anim_start == phase)
            still_standing.insert(n);

    sys.view_mode = view_modes::none;
    game.deinit_ingame_data();
    game.init_ingame_data();
    ASSERT_EQ(g.load(0), 1) << game_file_array.get_error();
    for (int n = 1; n <= city_array.size(); ++n)
        if (City* c = city_array.get(n)) c->population = populations[size_t(n - 1)];
    for (const auto& [n, phase] : phase_at_save)
        if (const Walker* w = walker_array.is_deleted(n) ? nullptr : walker_array.get(n))
            phase_at_load[n] = w->anim_start;
    sys.view_mode = view_modes::city;
    for (int i = 0; i < 500; ++i) frame();
    // The load's phase of a walker that stood all along goes back to the
    // saved one; any other change of it stays a difference.
    for (const int n : still_standing)
        if (Walker* w = walker_array.is_deleted(n) ? nullptr : walker_array.get(n);
            w && w->action == 0 && w->anim_start == phase_at_load[n])
            w->anim_start = phase_at_save[n];
    collect_parties();
    std::vector<Bytes> resumed = sections_of_game();

    ASSERT_EQ(unbroken.size(), size_t(40));
    ASSERT_EQ(resumed.size(), size_t(40));
    for (std::vector<Bytes>* body : {&unbroken, &resumed}) leave_out_real_time(*body);
    const std::set<std::string> on_purpose = {"message_array", "decor_array"};
    for (const auto& [k, where] : differing(unbroken, resumed))
        if (!on_purpose.count(section_name(k))) ADD_FAILURE() << "another course after the load: " << where;
}

}  // namespace
