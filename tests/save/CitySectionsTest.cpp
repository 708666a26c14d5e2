// The city sections: cities, occupiers of every kind with the restaurants'
// part, water, lamps, traffic lights, decorations, the city view and the
// city boxes; their bytes, load repairs and refusals, and round trips.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "city/BuildingFixture.h"
#include "city/CityBoxArray.h"
#include "city/RecipeStat.h"
#include "city/buildings/PlaceBui.h"
#include "city/decor/DecorArray.h"
#include "city/decor/DecorRes.h"
#include "city/roads/Road.h"
#include "city/roads/TrafficLightArray.h"
#include "city/scenery/StreetLightArray.h"
#include "city/scenery/WaterArray.h"
#include "core/data/GamePlayRes.h"
#include "core/memory/File.h"
#include "engine/view/View3D.h"
#include "game/tables/CameraConstants.h"
#include "game/world/AiResScr.h"
#include "interior/FloorArray.h"
#include "interior/rooms/RoomArray.h"
#include "platform/system/ByteOrder.h"
#include "platform/system/Path.h"
#include "save/CitySections.h"
#include "save/GameFileArray.h"
#include "save/SectionBytes.h"
#include "save/SectionReader.h"
#include "system/Sys.h"
#include "view/city/CityView.h"

namespace {

using namespace building_test;
using Bytes = std::vector<uint8_t>;
using Section = int (*)(File&);
namespace ss = save_sections;
namespace fs = std::filesystem;

// A chunk's length word; an empty array dump's header chunk.
constexpr size_t word = 2;
constexpr size_t empty_dump = word + DynArray::header_bytes;

using savetest::read;
using savetest::write;

// The lengths of consecutive chunks.
std::vector<size_t> chunk_lengths(const Bytes& b) {
    std::vector<size_t> out;
    for (size_t at = 0; at + 2 <= b.size();) {
        const size_t n = le::get_u16(&b[at]);
        out.push_back(n);
        at += 2 + n;
    }
    return out;
}

class CitySectionsTest : public BuildingFixture {
  protected:
    void SetUp() override {
        BuildingFixture::SetUp();
        static const char text[] =
            "{CITYV_3D}\r\n[nearclip]10\r\n[far_clip]14000\r\n[eearclip]5\r\n[ear_clip]30000\r\n";
        game_play_res.parse_text(text, uint32_t(std::strlen(text)));
        load_city_clip_values();
        city_view = CityView();
    }
    void TearDown() override {
        city_view = CityView();
        ss::empty_city_arrays();
        room_array.delete_all();
        floor_array.delete_all();
        plat::forget_path_cache();
        BuildingFixture::TearDown();
    }
    // Empties the game's occupiers and restaurants list, unlinking nothing.
    static void clear_occupiers() {
        occupier_array.deinit();
        firm_array.clear();
    }
};

// --- cities ---

TEST_F(CitySectionsTest, CityBodiesWriteHeadMapGridListsAndRecipeStatistics) {
    // A city never set up has neither map nor grid: its lists follow its head.
    City bare;
    bare.id = 3;
    const Bytes bare_bytes = write([&](File& f) { return ss::save_city(f, bare); });
    savetest::SectionReader r{bare_bytes};
    EXPECT_EQ(r.chunk().size(), size_t(ss::city_head_size));
    for (int n = 1; n <= City::list_count - 1; ++n) EXPECT_TRUE(r.dump().empty()) << "list " << n;
    EXPECT_EQ(le::get_i16(r.chunk().data()), 0) << "no recipe statistics: N = 0";
    EXPECT_TRUE(r.done());

    // A 100 x 100 city: a map chunk of 20000 bytes, a grid of 71407 under a
    // length word of 0.
    City big;
    big.init(100, 100, 0);
    big.id = 1;
    const Bytes b = write([&](File& f) { return ss::save_city(f, big); });
    const size_t map_at = word + ss::city_head_size;
    EXPECT_EQ(le::get_u16(&b[map_at]), 20000);
    const size_t grid_at = map_at + word + 20000;
    EXPECT_EQ(le::get_u16(&b[grid_at]), 0);
    savetest::SectionReader lists{b, grid_at + word + 101 * 101 * 7};
    lists.dump();  // roads
    big.deinit();

    // A city of 0 x 0, as add_city makes without a size, comes back.
    city_array.deinit();
    city_array.add_city();
    const Bytes empty = write(ss::save_cities);
    city_array.deinit();
    ASSERT_EQ(read(ss::load_cities, empty), 1);
    EXPECT_EQ(city_array.get(1)->width, 0);
    EXPECT_EQ(write(ss::save_cities), empty);
    city_array.deinit();
    city_id = city_array.add_city(16, 12, 0);
    city = city_array.get(city_id);
}

TEST_F(CitySectionsTest, ACityComesBackWithItsMapGridListsAndStatisticsButNoCurves) {
    *city->get_cell(3, 4) = 17;
    city->get_vertex(5, 6)->height = 128.5f;
    city->get_vertex(5, 6)->overlay_alpha = 200;
    city->add_road(4);
    city->add_road(9);
    city->add_decor(70000);
    city->add_city_box(2);
    city->add_curve(5);
    city->add_curve(6);
    for (int16_t recipe : {4, 2, 9}) {
        RecipeStat* s = city->append_recipe_stat();
        s->recipe_id = recipe;
        s->best_score = int8_t(recipe * 3);
        s->average_ratio = 0.25f * float(recipe);
    }
    city->stat_values[2].value = 4321;
    const Bytes saved = write(ss::save_cities);
    // What a loaded city writes: the same without curves.
    city->get_list(City::curve_list)->clear(true);
    const Bytes without_curves = write(ss::save_cities);
    city_array.deinit();
    ASSERT_EQ(read(ss::load_cities, saved), 1);

    City* c = city_array.get(1);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->width, 16);
    EXPECT_EQ(c->height, 12);
    EXPECT_EQ(*c->get_cell(3, 4), 17);
    EXPECT_EQ(c->get_vertex(5, 6)->height, 128.5f);
    EXPECT_EQ(c->get_vertex(5, 6)->overlay_alpha, 200);
    EXPECT_EQ(c->get_vertex(0, 0)->land_texture, 1);
    EXPECT_EQ(c->get_road_count(), 2);
    EXPECT_EQ(c->get_decor_id(1), 70000);
    EXPECT_EQ(c->get_city_box_id(1), 2);
    EXPECT_EQ(c->get_boundary_plane_count(), 4);
    EXPECT_EQ(c->stat_values[2].value, 4321);
    // Rebuilt entry by entry, in list order.
    ASSERT_EQ(c->get_recipe_stat_count(), 3);
    EXPECT_EQ(c->get_recipe_stat(1)->recipe_id, 4);
    EXPECT_EQ(c->get_recipe_stat(3)->best_score, 27);
    EXPECT_EQ(c->get_recipe_stat(2)->average_ratio, 0.5f);
    c->append_recipe_stat();
    EXPECT_EQ(c->get_recipe_stat_count(), 4);
    // A new scene, no run-time buffers, and no curve numbers, since no
    // section keeps the curves.
    EXPECT_NE(c->scene, nullptr);
    EXPECT_EQ(c->terrain_sectors, nullptr);
    EXPECT_EQ(c->get_curve_count(), 0);
    c->remove_recipe_stat(4);

    // Written again it gives the same bytes but for the curve list.
    city_array.deinit();
    ASSERT_EQ(read(ss::load_cities, saved), 1);
    EXPECT_EQ(write(ss::save_cities), without_curves);
    city_array.deinit();
    city_id = city_array.add_city(16, 12, 0);
    city = city_array.get(city_id);
}

TEST_F(CitySectionsTest, DamagedCitiesAreRefused) {
    city_array.deinit();
    City* small = city_array.get(city_array.add_city(2, 2, 0));
    ASSERT_NE(small, nullptr);
    const Bytes good = write(ss::save_cities);
    // Count chunk, deleted flag, then the head's bytes.
    const size_t head = word + 2 + word + 1 + word;
    const size_t stats = good.size() - 4 - 2;  // N before the empty free list
    const struct {
        const char* what;
        size_t at;
        int16_t value;
    } cases[] = {{"width -1", head + 12, -1},   {"width 1025", head + 12, 1025},
                 {"height -1", head + 14, -1},  {"grid without map", head + 4, 0},
                 {"own number 2", head + 0, 2}, {"N of -1", stats, -1},
                 {"N past the end", stats, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Bytes b = good;
        le::put_u16(&b[c.at], uint16_t(c.value));
        city_array.deinit();
        EXPECT_EQ(read(ss::load_cities, b), 0);
    }
    // A grid cut short.
    city_array.deinit();
    EXPECT_EQ(read(ss::load_cities, Bytes(good.begin(), good.begin() + long(head + 77 + 8 + 10))), 0);
    city_array.deinit();
    ASSERT_EQ(read(ss::load_cities, good), 1);
    city_array.deinit();
    city_id = city_array.add_city(16, 12, 0);
    city = city_array.get(city_id);
}

// --- occupiers ---

TEST_F(CitySectionsTest, EachKindWritesItsChunksInOrder) {
    Building* house = add_building(1, 1, 0, house_1x1, 2);
    const int16_t house_id = house->id;
    const int16_t road = occupier_array.add_road(city_id, 5, 5, 0x11);
    const int16_t full = occupier_array.add_road(city_id, 6, 5, 0x11);
    const int16_t emptied = occupier_array.add_road(city_id, 7, 5, 0x11);
    const int16_t bridge = occupier_array.add_bridge(city_id, 8, 5, 0x11);
    const int16_t place = occupier_array.add_place_building(city_id, 10, 1, 0, 9);
    const int16_t plot = occupier_array.add_empty_space(city_id, 12, 8, 2, 2, 0, 50);
    occupier_array.get(full)->as_road()->add_car(41);
    occupier_array.get(full)->as_road()->add_car(42);
    occupier_array.get(emptied)->as_road()->add_car(43);
    occupier_array.get(emptied)->as_road()->remove_car(43);
    // Its model has no lit parts: no light array.
    EXPECT_EQ(occupier_array.get(place)->as_place_building()->count_windows(), -1);

    auto lengths = [](Occupier* o) { return chunk_lengths(write([&](File& f) { return o->save_to(f); })); };
    using L = std::vector<size_t>;
    EXPECT_EQ(lengths(occupier_array.get(road)), (L{9, 23})) << "no car list";
    EXPECT_EQ(lengths(occupier_array.get(emptied)), (L{9, 23})) << "an empty car list";
    EXPECT_EQ(lengths(occupier_array.get(full)), (L{9, 23, 8}));
    EXPECT_EQ(lengths(occupier_array.get(bridge)), (L{9, 23, 16}));
    EXPECT_EQ(lengths(occupier_array.get(place)), (L{9, 65, 15}));
    EXPECT_EQ(lengths(occupier_array.get(plot)), (L{9, 11}));
    // The upgrade list's header, then the window lights of its three storeys.
    EXPECT_EQ(lengths(house), (L{9, 65, 30, 29, 6}));

    const Bytes saved = write(ss::save_occupiers);
    clear_occupiers();
    ASSERT_EQ(read(ss::load_occupiers, saved), 1);
    const Road* e = occupier_array.get(emptied)->as_road();
    EXPECT_EQ(e->get_car_count(), 0);
    EXPECT_EQ(e->get_car_capacity(), 1);
    const Road* f = occupier_array.get(full)->as_road();
    EXPECT_EQ(f->get_car_id(2), 42);
    EXPECT_EQ(occupier_array.get(road)->as_road()->get_car_capacity(), 0);
    EXPECT_NE(occupier_array.get(bridge)->as_bridge(), nullptr);
    EXPECT_EQ(occupier_array.get(place)->as_place_building()->get_window_delay(1), -1);
    const Building* h = occupier_array.get(house_id)->as_building();
    EXPECT_EQ(h->window_light_count, 3);
    EXPECT_EQ(h->storeys, 2);
    EXPECT_EQ(occupier_array.get(plot)->get_size_x(), 2);
    EXPECT_EQ(write(ss::save_occupiers), saved);
}

TEST_F(CitySectionsTest, NumbersEmptySlotsAndTheFreeListComeBack) {
    // An empty array: a count of 0 and an empty free list.
    const Bytes none = write(ss::save_occupiers);
    EXPECT_EQ(none.size(), word + 4 + 4);
    ASSERT_EQ(read(ss::load_occupiers, none), 1);
    EXPECT_EQ(occupier_array.size(), 0);

    for (int16_t x = 0; x < 4; ++x) occupier_array.add_road(city_id, x, 0, 0x11);
    occupier_array.remove(3);
    occupier_array.remove(2);
    const Bytes saved = write(ss::save_occupiers);
    clear_occupiers();
    ASSERT_EQ(read(ss::load_occupiers, saved), 1);
    EXPECT_EQ(occupier_array.size(), 4);
    EXPECT_TRUE(occupier_array.is_deleted(2));
    EXPECT_TRUE(occupier_array.is_deleted(3));
    EXPECT_EQ(occupier_array.get(4)->id, 4);
    // The number freed last is taken first.
    EXPECT_EQ(occupier_array.add_road(city_id, 9, 9, 0x11), 2);
}

TEST_F(CitySectionsTest, DamagedOccupiersAreRefused) {
    const int16_t road = occupier_array.add_road(city_id, 1, 1, 0x11);
    occupier_array.get(road)->as_road()->add_car(7);
    const Bytes good = write(ss::save_occupiers);
    // Count, flag, kind, then the head and the road block.
    const size_t kind = word + 4 + word + 1 + word;
    const size_t head = kind + 1 + word, block = head + 9 + word;
    const struct {
        const char* what;
        size_t at;
        int width;
        int32_t value;
    } cases[] = {{"kind 9", kind, 1, 9},
                 {"kind 0", kind, 1, 0},
                 {"id 2 at record 1", head, 2, 2},
                 {"cars above capacity", block + Road::car_count_at, 4, 2},
                 {"a negative car count", block + Road::car_count_at, 4, -1},
                 {"a car list past the end", block + Road::car_capacity_at, 4, 1 << 20}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Bytes b = good;
        if (c.width == 1) b[c.at] = uint8_t(c.value);
        if (c.width == 2) le::put_u16(&b[c.at], uint16_t(c.value));
        if (c.width == 4) le::put_u32(&b[c.at], uint32_t(c.value));
        clear_occupiers();
        EXPECT_EQ(read(ss::load_occupiers, b), 0);
    }
    clear_occupiers();
    EXPECT_EQ(read(ss::load_occupiers, good), 1);
}

// Ids are int16: a game of more records than ids, empty or live, is refused
// with what is wrong.
TEST_F(CitySectionsTest, MoreOccupiersThanIdsAreRefused) {
    const struct {
        const char* what;
        bool live_last;
    } cases[] = {{"32768 empty records", false}, {"a live 32768th", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        clear_occupiers();
        occupier_array.records().add_zeroed(OccupierArray::max_occupiers + (c.live_last ? 0 : 1));
        if (c.live_last) {
            Occupier* o = OccupierArray::create_kind(OCCUPIER_EMPTY_SPACE);
            occupier_array.records().add(&o);
        }
        const Bytes saved = write(ss::save_occupiers);
        clear_occupiers();
        game_file_array.set_error("");
        EXPECT_EQ(read(ss::load_occupiers, saved), 0);
        EXPECT_STREQ(game_file_array.get_error(),
                     "The saved game holds more occupiers than its cities can have (32767).");
        game_file_array.set_error("");
    }
    clear_occupiers();
}

// --- restaurants ---

TEST_F(CitySectionsTest, TheFirmBlockHoldsItsFieldsAtTheirOffsets) {
    Firm* firm = add_firm(2, 2, 0, rest_3x2, 2, 1, 1);
    firm->set_name_record(11);
    firm->block().set<int16_t>(FirmBlock::food_menu_id, 23);
    firm->block().set<int16_t>(FirmBlock::extra_floor, 5);
    firm->set_times(480.0f, 1320.0f, 1260.0f);
    const Bytes b = write([&](File& f) { return firm->save_to(f); });
    // Occupier, base and building chunks and the upgrade list come first.
    savetest::SectionReader r{b};
    for (int i = 0; i < 3; ++i) r.chunk();
    r.dump();
    EXPECT_EQ(r.chunk().size(), 6u) << "window lights of three storeys";
    const Bytes block = r.chunk();
    ASSERT_EQ(block.size(), 13870u);
    EXPECT_EQ(le::get_i16(&block[1]), 1) << "group";
    EXPECT_EQ(le::get_i16(&block[3]), 0) << "franchise";
    EXPECT_EQ(le::get_i16(&block[5]), 2) << "storeys";
    EXPECT_STREQ(reinterpret_cast<const char*>(&block[19]), "Chez Test");
    EXPECT_EQ(le::get_i16(&block[84]), 11) << "name record";
    EXPECT_EQ(le::get_f32(&block[90]), 480.0f) << "opening time";
    EXPECT_EQ(le::get_i16(&block[13808]), 23) << "food menu";
    EXPECT_EQ(le::get_i16(&block[13853]), 2) << "cell x";
    EXPECT_EQ(le::get_i16(&block[13855]), 2) << "cell y";
    EXPECT_EQ(block[13857], 3) << "size x";
    EXPECT_EQ(block[13858], 2) << "size y";
    EXPECT_EQ(le::get_i16(&block[13863]), 5) << "extra floor";
    EXPECT_EQ(le::get_i32(&block[13865]), 0) << "no script";
    EXPECT_EQ(block[13843], 1);
    EXPECT_EQ(block[13852], 1);
    // The eight lists, the floors of its two storeys first and the food
    // lift's empty; then nothing, as it has no script.
    EXPECT_EQ(r.dump().size(), 4u);
    for (int n = 1; n < Firm::list_count; ++n) {
        const Bytes list = r.dump();
        if (n == 6) {
            EXPECT_TRUE(list.empty()) << "no food lift";
        }
    }
    EXPECT_TRUE(r.done());
}

// Each of the eight lists holds ids no other list holds, so a list written
// in another's place shows; the messages' list is the one left empty.
TEST_F(CitySectionsTest, TheEightListsFollowTheBlockInTheirOrder) {
    Firm* firm = add_firm(2, 2, 0, rest_3x2, 2, 1, 1);
    ASSERT_EQ(firm->get_floor_count(), 2);
    const int16_t floors[2] = {firm->get_floor_id(1), firm->get_floor_id(2)};
    for (int16_t id : {41, 42}) firm->add_staff_id(id);
    for (int16_t id : {51, 52, 53}) firm->add_room_id(id);
    for (int16_t id : {61, 62, 63}) firm->add_food_order(id);
    firm->finish_food_order(62);
    firm->add_opinion_id(71);
    firm->add_food_lift_id(81);
    const std::vector<int16_t> expected[Firm::list_count] = {
        {floors[0], floors[1]}, {41, 42}, {51, 52, 53}, {61, 63}, {62}, {71}, {81}, {}};
    const Bytes b = write([&](File& f) { return firm->save_to(f); });
    savetest::SectionReader r{b};
    for (int i = 0; i < 3; ++i) r.chunk();
    r.dump();
    r.chunk();
    ASSERT_EQ(r.chunk().size(), 13870u);
    const char* const names[Firm::list_count] = {"floors",   "staff",    "rooms",     "active orders",
                                                 "finished", "opinions", "food lift", "messages"};
    for (int n = 0; n < Firm::list_count; ++n) {
        const Bytes list = r.dump();
        std::vector<int16_t> ids;
        for (size_t at = 0; at + 2 <= list.size(); at += 2) ids.push_back(le::get_i16(&list[at]));
        EXPECT_EQ(ids, expected[n]) << names[n];
    }
    EXPECT_TRUE(r.done());

    Firm loaded;
    ASSERT_EQ(read([&](File& f) { return loaded.load_from(f); }, b), 1);
    EXPECT_EQ(loaded.get_floor_id(2), floors[1]);
    EXPECT_EQ(loaded.get_staff_count(), 2);
    EXPECT_EQ(loaded.get_room_id(3), 53);
    EXPECT_EQ(loaded.get_food_order_id(2), 63);
    EXPECT_EQ(loaded.get_finished_order_id(1), 62);
    EXPECT_EQ(loaded.get_opinion_id(1), 71);
    EXPECT_EQ(loaded.get_food_lift_id(), 81);
    EXPECT_EQ(loaded.get_message_count(), 0);
}

TEST_F(CitySectionsTest, AFirmsScriptIsSavedByNameAndLoadedUnapplied) {
    folder->write_text("SCRIPT/FIRM/AIRS.TXT", "[FIRMRAT]40\r\n");
    plat::forget_path_cache();
    Firm* firm = add_firm(2, 2, 0, rest_3x2, 1, 2, 1);
    firm->load_script("AIRS", 0);
    ASSERT_NE(firm->get_ai_script(), nullptr);
    const Bytes b = write([&](File& f) { return firm->save_to(f); });
    // The name ends the record: plain 5, then a chunk of 5.
    ASSERT_GT(b.size(), 11u);
    const size_t tail = b.size() - 11;
    EXPECT_EQ(le::get_i32(&b[tail]), 5);
    EXPECT_EQ(le::get_u16(&b[tail + 4]), 5);
    EXPECT_STREQ(reinterpret_cast<const char*>(&b[tail + 6]), "AIRS");

    Firm loaded;
    ASSERT_EQ(read([&](File& f) { return loaded.load_from(f); }, b), 1);
    ASSERT_NE(loaded.get_ai_script(), nullptr);
    EXPECT_STREQ(loaded.get_ai_script_name(), "AIRS");
    EXPECT_FALSE(loaded.is_script_applied());
    EXPECT_EQ(std::memcmp(loaded.block().data(), firm->block().data(), FirmBlock::script_slot), 0)
        << "the script was not applied";

    // Names that do not fit their 17 bytes or leave SCRIPT\FIRM\ are refused.
    const struct { const char* name; } refused[] = {{"ABCDEFGHIJKLMNOPQR"}, {"..\\AIRS"}, {"C:AIRS"}};
    for (const auto& c : refused) {
        SCOPED_TRACE(c.name);
        Bytes bad(b.begin(), b.begin() + long(tail));
        const uint32_t n = uint32_t(std::strlen(c.name) + 1);
        le::append_u32(bad, n);
        le::append_u16(bad, n);
        bad.insert(bad.end(), c.name, c.name + n);
        Firm f;
        EXPECT_EQ(read([&](File& file) { return f.load_from(file); }, bad), 0);
        EXPECT_EQ(f.get_ai_script(), nullptr);
    }
}

// A saved name that fills its 65 bytes is cut at its field, and saved so.
TEST_F(CitySectionsTest, AnUnterminatedFirmNameIsCutAtItsField) {
    Firm* firm = add_firm(2, 2, 0, rest_3x2, 1, 1, 1);
    firm->set_name_record(11);
    Bytes b = write([&](File& f) { return firm->save_to(f); });
    const std::string name = firm->get_name();
    const auto at = std::search(b.begin(), b.end(), name.begin(), name.end());
    ASSERT_NE(at, b.end());
    std::fill(at, at + FirmBlock::name_size, uint8_t('N'));
    Firm loaded;
    ASSERT_EQ(read([&](File& f) { return loaded.load_from(f); }, b), 1);
    EXPECT_EQ(std::string(loaded.get_name()), std::string(FirmBlock::name_size - 1, 'N'));
    EXPECT_EQ(loaded.get_name_record(), 11) << "the next field is its own";
    const Bytes again = write([&](File& f) { return loaded.save_to(f); });
    EXPECT_EQ(again[size_t(at - b.begin()) + FirmBlock::name_size - 1], 0);
}

TEST_F(CitySectionsTest, TheRestaurantsListIsOneDumpOfTheirIds) {
    for (int16_t x : {0, 4, 8}) add_firm(x, 5, 0, rest_3x2, 1, 1, 1);
    ASSERT_EQ(firm_array.size(), 3);
    const Bytes list = write(ss::save_firm_ids);
    savetest::SectionReader r{list};
    const Bytes ids = r.dump();
    ASSERT_EQ(ids.size(), 6u);
    EXPECT_EQ(le::get_i16(&ids[4]), firm_array.get_id(3));
    EXPECT_TRUE(r.done());

    const Bytes saved = write(ss::save_firm_ids);
    firm_array.clear();
    ASSERT_EQ(read(ss::load_firm_ids, saved), 1);
    EXPECT_EQ(firm_array.size(), 3);
    EXPECT_EQ(firm_array.get(2)->id, occupier_array.get(firm_array.get_id(2))->id);
}

// --- water, lamps, traffic lights, decorations ---

TEST_F(CitySectionsTest, LoadedCityObjectsHaveNoSceneLinks) {
    int32_t n = 0;
    Water* w = water_array.add_loaded(&n);
    w->id = n;
    w->texture = "RiverWater";
    w->columns = 4;
    w->sector = reinterpret_cast<SceneSector*>(this);
    StreetLight* lamp = street_light_array.get(street_light_array.add_light(city_id));
    lamp->init(Vector3{100, 200, 0}, 1.5f, 1);
    lamp->set_model_actor(7);
    lamp->set_glow_actor(8);
    lamp->id = 1;
    TrafficLight* light = traffic_light_array.add_loaded(&n);
    *light = TrafficLight{};
    light->record_number = n;
    light->actor_number = 9;

    const Bytes water = write(ss::save_water), lamps = write(ss::save_street_lights),
                lights = write(ss::save_traffic_lights);
    water_array.deinit();
    street_light_array.deinit();
    traffic_light_array.deinit();
    ASSERT_EQ(read(ss::load_water, water), 1);
    ASSERT_EQ(read(ss::load_street_lights, lamps), 1);
    ASSERT_EQ(read(ss::load_traffic_lights, lights), 1);
    EXPECT_EQ(water_array.get(1)->sector, nullptr);
    EXPECT_STREQ(water_array.get(1)->texture, "RiverWater");
    EXPECT_EQ(water_array.get(1)->columns, 4);
    EXPECT_EQ(street_light_array.get(1)->get_model_actor(), 0);
    EXPECT_EQ(street_light_array.get(1)->get_glow_actor(), 0);
    EXPECT_EQ(street_light_array.get(1)->heading, 1.5f);
    EXPECT_EQ(street_light_array.get(1)->get_glow_colour().get_value(), 0xFFFFFFFFu);
    EXPECT_EQ(traffic_light_array.get(1)->actor_number, 0);

    // Names that would reach files outside the data folders are refused.
    for (const char* name : {"..\\..\\X", "C:\\X", "/etc/X"}) {
        SCOPED_TRACE(name);
        Bytes b = water;
        std::memset(&b[word + 4 + word + 1 + word + Water::texture_at], 0, 401);
        std::memcpy(&b[word + 4 + word + 1 + word + Water::texture_at], name, std::strlen(name));
        water_array.deinit();
        EXPECT_EQ(read(ss::load_water, b), 0);
        b = lamps;
        std::memset(&b[word + 4 + word + 1 + word + StreetLight::texture_at], 0, 401);
        std::memcpy(&b[word + 4 + word + 1 + word + StreetLight::texture_at], name, std::strlen(name));
        street_light_array.deinit();
        EXPECT_EQ(read(ss::load_street_lights, b), 0);
    }
}

TEST_F(CitySectionsTest, AFollowingTrafficLightKeepsTheControllersCycle) {
    int32_t n = 0;
    for (int i = 1; i <= 4; ++i) {
        TrafficLight* l = traffic_light_array.add_loaded(&n);
        *l = TrafficLight{};
        l->record_number = n;
        l->role = i == 1 ? TrafficLight::role_controller : TrafficLight::role_other;
    }
    TrafficLight* controller = traffic_light_array.get(1);
    controller->other_count = 3;
    controller->other_lights[0] = 2, controller->other_lights[1] = 3, controller->other_lights[2] = 4;
    controller->phase = 5;
    controller->next_switch_time = 1000;
    const Bytes saved = write(ss::save_traffic_lights);
    traffic_light_array.deinit();
    ASSERT_EQ(read(ss::load_traffic_lights, saved), 1);
    TrafficLight* c = traffic_light_array.get(1);
    EXPECT_EQ(c->phase, 5);
    EXPECT_EQ(c->next_switch_time, 1000);
    sys.game_time = 2000;
    c->process();
    const TrafficLightPhase& row = TrafficLight::get_cycle(3)[6];
    for (int i = 2; i <= 4; ++i) EXPECT_EQ(traffic_light_array.get(i)->state, row.states[i - 1]);

    // A step or a count of others outside the cycle is refused.
    const size_t block = word + 4 + word + 1 + word;
    for (const auto& [at, value] : {std::pair{27, 16}, std::pair{27, -1}, std::pair{34, 4}}) {
        Bytes b = saved;
        b[block + size_t(at)] = uint8_t(value);
        traffic_light_array.deinit();
        EXPECT_EQ(read(ss::load_traffic_lights, b), 0) << at << " " << value;
    }
    sys.game_time = 0;
}

TEST_F(CitySectionsTest, DecorationsFindTheirModelAgainAndTakeAReferenceEach) {
    const std::string folder = "MODEL/EXTERIOR/DECOR/";
    fs::create_directories(folder);
    test_support::write_file(folder + "TREE.SMO", Bytes{0});
    test_support::write_file(folder + "BENCH.SMO", Bytes{0});
    plat::forget_path_cache();
    DecorInfo* tree = decor_info_array.look_up("TREE", DecorRes::default_folder);
    DecorInfo* bench = decor_info_array.look_up("BENCH", DecorRes::default_folder);
    ASSERT_TRUE(tree && bench);
    const int32_t first = decor_array.add_decor(city_id, 0, tree);
    decor_array.add_decor(city_id, 0, tree);
    const int32_t third = decor_array.add_decor(city_id, 0, bench);
    decor_array.get(first)->set_texture("wall", "brick");
    decor_array.get(first)->set_texture("roof", "slate");
    decor_array.get(first)->actor_id = 12;
    decor_array.add_decor(city_id, 0, bench);
    decor_array.remove_decor(third);

    // No replacements and no lit parts: 49, 261 and 41 bytes only.
    EXPECT_EQ(chunk_lengths(write([&](File& f) { return decor_array.get(2)->save_to(f); })),
              (std::vector<size_t>{49, 261, 41}));
    const Bytes saved = write(ss::save_decors);
    decor_array.deinit();
    decor_info_array.deinit();

    // The bench model moved to a sub-folder of its folder.
    fs::create_directories(folder + "PARK");
    fs::rename(folder + "BENCH.SMO", folder + "PARK/BENCH.SMO");
    plat::forget_path_cache();
    ASSERT_EQ(read(ss::load_decors, saved), 1);
    const Decor* d = decor_array.get(1);
    EXPECT_EQ(d->actor_id, 0);
    EXPECT_EQ(d->get_texture_count(), 2);
    EXPECT_STREQ(d->get_texture_entry(2)->replacement, "slate");
    EXPECT_EQ(d->info->ref_count, 2) << "two decorations of one model";
    EXPECT_TRUE(decor_array.is_deleted(3));
    ASSERT_NE(decor_array.get(4), nullptr);
    EXPECT_STREQ(decor_array.get(4)->info->folder, "MODEL\\EXTERIOR\\DECOR\\PARK\\");
    EXPECT_EQ(decor_array.get(4)->info->ref_count, 1);

    // Without its model, or with a name that leaves the data folders, it fails.
    decor_array.deinit();
    decor_info_array.deinit();
    fs::remove(folder + "PARK/BENCH.SMO");
    plat::forget_path_cache();
    EXPECT_EQ(read(ss::load_decors, saved), 0);
    Bytes outside = saved;
    const size_t folder_at = word + 4 + word + 1 + word + Decor::block_size + word;
    std::memcpy(&outside[folder_at], "..\\..\\", 6);
    decor_array.deinit();
    decor_info_array.deinit();
    EXPECT_EQ(read(ss::load_decors, outside), 0);
}

// --- the city view and city boxes ---

TEST_F(CitySectionsTest, TheCityViewComesBackWhereItWasGoing) {
    city_view.set_city(city_id);
    Firm* firm = add_firm(2, 2, 0, rest_3x2, 1, 1, 1);
    CameraSetting from, to;
    from.target = Vector3{100, 100, 0};
    to.target = Vector3{900, 700, 0};
    to.heading = 1.25f;
    to.distance = 800;
    city_view.set_camera_setting(from);
    city_view.camera.start_transition(from, to);
    ASSERT_TRUE(city_view.camera.is_moving());

    const Floor* storey = firm->get_floor(1);
    ASSERT_NE(storey, nullptr);
    const struct {
        const char* what;
        int16_t floor;
        int mode;
    } cases[] = {{"outside", 0, 0}, {"inside", storey->id, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        city_view.occupier_id = firm->id;
        city_view.floor_id = c.floor;
        city_view.bar_display_mode = 0;
        const Bytes saved = write(ss::save_city_view);
        city_view = CityView();
        city_view.set_mode(1 - c.mode);
        ASSERT_EQ(read(ss::load_city_view, saved), 1);
        EXPECT_FALSE(city_view.camera.is_moving());
        const CameraSetting at = city_view.get_camera_setting();
        EXPECT_EQ(at.target.x, 900.0f);
        EXPECT_EQ(at.heading, 1.25f);
        EXPECT_EQ(city_view.city_id, city_id);
        EXPECT_EQ(city_view.get_firm(), firm);
        EXPECT_EQ(city_view.floor_id, c.floor);
        EXPECT_EQ(city_view.bar_display_mode, 0);
        EXPECT_EQ(city_view.city_mode, c.mode);
        city_view.camera.start_transition(from, to);
    }

    // Ids naming nothing live become 0.
    city_view.city_id = 9;
    city_view.occupier_id = 99;
    city_view.floor_id = 98;
    city_view.room_id = 97;
    const Bytes dead = write(ss::save_city_view);
    city_view = CityView();
    ASSERT_EQ(read(ss::load_city_view, dead), 1);
    EXPECT_EQ(city_view.city_id, 0);
    EXPECT_EQ(city_view.occupier_id, 0);
    EXPECT_EQ(city_view.get_firm(), nullptr);
    EXPECT_EQ(city_view.floor_id, 0);
    EXPECT_EQ(city_view.room_id, 0);
    EXPECT_EQ(city_view.city_mode, 0);
}

TEST_F(CitySectionsTest, CityBoxesKeepTheirNumbers) {
    city_box_array.add_box(city_id, {0, 0, 0, 10, 10, 10});
    city_box_array.add_box(city_id, {1, 1, 1, 2, 2, 2});
    city_box_array.add_box(city_id, {5, 5, 5, 9, 9, 9});
    city_box_array.remove_box(2);
    const Bytes saved = write(ss::save_city_boxes);
    city_box_array.deinit();
    ASSERT_EQ(read(ss::load_city_boxes, saved), 1);
    EXPECT_TRUE(city_box_array.is_deleted(2));
    EXPECT_EQ(city_box_array.get(3)->box.max_y, 9.0f);
    EXPECT_EQ(city_box_array.get(3)->city_id, city_id);
    EXPECT_EQ(write(ss::save_city_boxes), saved);

    Bytes bad = saved;
    // Record 1's own number, at 27 of its 29 bytes.
    le::put_u16(&bad[word + 2 + word + 1 + word + 27], 3);
    city_box_array.deinit();
    EXPECT_EQ(read(ss::load_city_boxes, bad), 0);
}

}  // namespace
