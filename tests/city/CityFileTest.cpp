// City map files: the list, the header and versions, every section layout
// through the test writer, the objects a load creates, the writer's round
// trip, the loading-screen steps, damaged input and the model chooser.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <filesystem>
#include <string>
#include <vector>

#include "MapFixture.h"
#include "city/City.h"
#include "city/CityArray.h"
#include "city/CityBoxArray.h"
#include "city/OccupierArray.h"
#include "city/buildings/Building.h"
#include "city/buildings/PlaceBui.h"
#include "city/decor/Decor.h"
#include "city/decor/DecorArray.h"
#include "city/decor/DecorRes.h"
#include "city/mapfile/CityFile.h"
#include "city/mapfile/CityFileArray.h"
#include "city/mapfile/CityMapLayouts.h"
#include "city/roads/Road.h"
#include "city/roads/RoadNameRes.h"
#include "city/roads/RoadRes.h"
#include "city/scenery/ShadowRes.h"
#include "city/scenery/StreetLight.h"
#include "city/scenery/StreetLightArray.h"
#include "city/scenery/StreetLightRes.h"
#include "city/scenery/WaterArray.h"
#include "city/scenery/WaterSys.h"
#include "core/data/GamePlayRes.h"
#include "core/data/GameSet.h"
#include "core/memory/Dir.h"
#include "core/memory/Err.h"
#include "core/memory/File.h"
#include "engine/texture/TextureFixture.h"
#include "firm/Firm.h"
#include "firm/FirmArray.h"
#include "firm/FirmNRes.h"
#include "firm/money/GroupArray.h"
#include "game/characters/BuildingNameRes.h"
#include "game/characters/RestaurantNameRes.h"
#include "game/world/BuildingRes.h"
#include "game/world/LandTexRes.h"
#include "interior/InteriorTables.h"
#include "interior/PNameRes.h"
#include "interior/Place.h"
#include "platform/system/ByteOrder.h"
#include "platform/system/CursorCount.h"
#include "platform/system/Path.h"
#include "screens/frontend/FrontEnd.h"
#include "support/SampleData.h"
#include "support/ScratchFolder.h"
#include "unit/streets/WalkerEmitter.h"
#include "unit/streets/WalkerEmitterArray.h"
#include "view/city/CityView.h"
#include "writers/AiScripts.h"
#include "writers/BdmWriter.h"
#include "writers/DataWriters.h"
#include "writers/GameTables.h"
#include "writers/NameTables.h"

namespace {

namespace fs = std::filesystem;
using namespace citymap;
using map_fixture::describe;
using map_fixture::sample_map;
using map_fixture::write_map;
using Bytes = std::vector<uint8_t>;

std::vector<std::string> steps_seen;
void watch_step(const char* text) {
    steps_seen.push_back(text);
}

int count_of(const std::vector<std::string>& texts, const std::string& text) {
    return int(std::count(texts.begin(), texts.end(), text));
}

// The chooser's script: each call takes the next answer ("" cancels).
struct ChooserCall {
    std::string title, folder, name;
};
std::vector<ChooserCall> chooser_calls;
std::deque<std::string> chooser_answers;
bool scripted_chooser(const char* title, const char* folder, const char* name, std::string& chosen) {
    chooser_calls.push_back({title, folder, name});
    chosen = chooser_answers.empty() ? std::string() : chooser_answers.front();
    if (!chooser_answers.empty()) chooser_answers.pop_front();
    return !chosen.empty();
}

[[noreturn]] void throw_report(const char* text) {
    throw FatalReport{text};
}

// A recording device under the texture cache: a load gives decorations
// their actors, whose models load their textures.
class CityFileTest : public TextureFixture {
  protected:
    void SetUp() override {
        TextureFixture::SetUp();
        setenv("ZM_MSGBOX", "stderr", 1);
        dir.write("RESOURCE/LAND_T.DBF", writers::land_texture_table()
                                             .row(writers::land_texture_row("grass", 0, 0, 0, 0))
                                             .row(writers::land_texture_row("sand", 10, 20, 30, 40))
                                             .bytes());
        land_tex_res.init();
        writers::DbfWriter names;
        names.field("KEY", 'C', 8).field("NAME", 'C', 64).row({"MAIN", "Main Street"});
        dir.write("RESOURCE/ROADNAME.DBF", names.bytes());
        road_name_res.init();
        road_res.init();
        // The sample map's buildings, restaurant, places and their names.
        dir.write("RESOURCE/BUILDING.DBF", writers::building_table()
                                               .row({"HOUSE1", "3", "0", "0", "1", "1"})
                                               .row({"REST1", "2", "0", "0", "1", "1"})
                                               .bytes());
        building_res.init();
        writers::DbfWriter building_names;
        building_names.field("CODE", 'C', 8).field("NAME", 'C', 48).row({"KEY1", "Corner house"});
        dir.write("RESOURCE/BUILDNAM.DBF", building_names.bytes());
        building_name_res.init();
        writers::DbfWriter restaurant_names;
        restaurant_names.field("NAME", 'C', 32).field("TEXT", 'C', 64).row({"Blue Fish", ""});
        dir.write("RESOURCE/RESTNAME.DBF", restaurant_names.bytes());
        restaurant_name_res.init();
        dir.write("RESOURCE/PLACE.DBF",
                  writers::place_table().row({"ARENA", "1", "1"}).row({"SHED", "1", "1"}).bytes());
        place_res.init();
        dir.write("RESOURCE/PLACENAM.DBF",
                  writers::place_name_table().row({"Big Arena", "Big arena", "0", "0", "0"}).bytes());
        place_name_res.init();
        // The AI restaurants' scripts the maps name; models without faces.
        for (const writers::AiScript& s : writers::kit_ai_scripts())
            dir.write_text("SCRIPT/FIRM/" + s.name + ".TXT", s.text);
        dir.write("MODEL/EXTERIOR/DECOR/TREE.BDM", writers::make_bdm(3, {}));
        dir.write("MODEL/EXTERIOR/DECOR/BENCH.BDM", writers::make_bdm(3, {}));
        plat::forget_path_cache();
        steps_seen.clear();
        Progress::set_watcher(watch_step);
        chooser_calls.clear();
        chooser_answers.clear();
        CityFile::set_file_chooser(scripted_chooser);
    }
    void TearDown() override {
        decor_array.deinit();
        decor_info_array.deinit();
        occupier_array.deinit();
        city_box_array.deinit();
        street_light_array.deinit();
        water_array.deinit();
        walker_emitter_array.clear();
        city_array.deinit();
        street_light_res.deinit();
        shadow_res.deinit();
        game_set.deinit();
        city_file_array.deinit();
        building_res.deinit();
        building_name_res.deinit();
        restaurant_name_res.deinit();
        place_res.deinit();
        place_name_res.deinit();
        firm_name_res.deinit();
        land_tex_res.deinit();
        road_name_res.deinit();
        road_res.deinit();
        Progress::set_watcher(nullptr);
        CityFile::set_file_chooser(nullptr);
        err.set_exit_hook(nullptr);
        city_view.actor_list.deinit();
        plat::forget_path_cache();
        TextureFixture::TearDown();
    }

    // The map written as CITY\<name>, listed afresh; its entry.
    CityFile* put_map(const std::string& name, const Bytes& bytes) {
        dir.write("CITY/" + name, bytes);
        plat::forget_path_cache();
        city_file_array.scan();
        for (int n = 1; n <= city_file_array.size(); ++n)
            if (std::string(city_file_array.get(n)->file_name) == "CITY\\" + name)
                return city_file_array.get(n);
        return nullptr;
    }
    // A city made from the bytes (mode 0); what the warnings said in `said`.
    City* load(const Bytes& bytes, const std::string& name = "T.MAP") {
        put_map(name, bytes);
        testing::internal::CaptureStderr();
        const int16_t id = city_array.add_city_by_map(name.c_str(), 0);
        said = testing::internal::GetCapturedStderr();
        return city_array.get(id);
    }
    // The file as the writer makes it for the city.
    Bytes save(City* city, const std::string& name = "OUT.MAP") {
        CityFile* entry = city_file_array.get(city_file_array.add_file(nullptr));
        std::snprintf(entry->file_name, sizeof entry->file_name, "CITY\\%s", name.c_str());
        EXPECT_EQ(entry->save(city), 1);
        return dir.read("CITY/" + name);
    }
    static int count_kind(const City* city, uint8_t kind) {
        int n = 0;
        for (int id = 1; id <= occupier_array.size(); ++id) {
            const Occupier* o = occupier_array.get(id);
            n += o && o->city_id == city->id && o->kind == kind;
        }
        return n;
    }
    static CityMap parse(const Bytes& bytes, int* damaged = nullptr) {
        return map_fixture::parse_map(bytes, damaged);
    }
    // What the city holds, as the records a save would write, in load order.
    static CityMap objects_of(City* city) {
        CityMap m;
        CityFile::gather(city, m);
        m = map_fixture::reversed(m);
        std::memset(m.layouts, 0, sizeof m.layouts);
        return m;
    }

    std::string said;
};

TEST_F(CityFileTest, VersionTableIsTheFormatsTable) {
    const std::vector<std::vector<int>> table = map_fixture::parse_version_table();
    for (int v = 1; v <= newest_version; ++v)
        for (int s = 0; s < section_count; ++s)
            EXPECT_EQ(version_layouts[v][s], table[size_t(v)][size_t(s)])
                << "version " << v << " section " << s;
    for (int s = 0; s < section_count; ++s) EXPECT_EQ(version_layouts[0][s], 0);
}

// Every version's records read back as its layouts keep them.
TEST_F(CityFileTest, EveryVersionReadsBackWhatItsLayoutsHold) {
    const CityMap full = sample_map();
    for (int v = 1; v <= newest_version; ++v) {
        int damaged = 0;
        const CityMap got = parse(write_map(full, v), &damaged);
        EXPECT_EQ(damaged, -1) << "version " << v;
        EXPECT_EQ(describe(got), describe(map_fixture::expected_after(full, v))) << "version " << v;
    }
}

// The objects an old map creates: for each fixture version, what a load into
// a city gives, compared with the records the test writer put in.
TEST_F(CityFileTest, OldVersionsLoadToTheObjectsWritten) {
    const CityMap full = sample_map();
    City fresh;
    fresh.init(full.width, full.height, 1);
    for (int v : {1, 2, 9, 10, 15, 16, 17, 18, 20, 22, 23, 26, 27, 28, 29, 30, 31, 32, 33}) {
        SCOPED_TRACE("version " + std::to_string(v));
        const CityMap e = map_fixture::expected_after(full, v);
        City* city = load(write_map(full, v), "V" + std::to_string(v) + ".MAP");
        ASSERT_NE(city, nullptr);
        CityMap want = e;
        // Land textures: numbers of the table ("grass" 1, "sand" 2); the
        // writer's palette is the whole table.
        want.palette = full.palette;
        want.land_refs.clear();
        want.land_indexed.clear();
        const int lt = e.layouts[land_texture];
        size_t i = 0, k = 0;
        for (int x = full.width; x >= 0; --x)
            for (int y = full.height; y >= 0; --y, ++i) {
                LandTexIndexed t = {1, 1, 0};
                const bool cell = x < full.width && y < full.height;
                if (lt == 5) t = full.land_indexed[i];
                if (lt >= 2 && lt <= 4) t.base = uint8_t(1 + i % 2);
                if (lt == 4) t = {uint8_t(1 + i % 2), uint8_t(2 - i % 2), full.land_refs[i].overlay_alpha};
                if (lt == 1 && cell) t.base = std::strcmp(e.land_refs[k++].base.name, "grass") ? 2 : 1;
                want.land_indexed.push_back(t);
            }
        for (RoadRecord& r : want.roads)
            if (!r.bridge_flag) std::memset(r.heights, 0, sizeof r.heights);
        // No street-light table here: every lamp is of type 1, which has no name.
        for (StreetLightRecord& r : want.street_lights) std::memset(r.type_name, 0, sizeof r.type_name);
        for (DecorRecord& d : want.decors) {
            std::memset(d.folder, 0, sizeof d.folder);
            std::strcpy(d.folder, DecorRes::default_folder);
            std::memset(d.shadow_name, 0, sizeof d.shadow_name);  // no shadow table here
            if (e.layouts[decors] < 6) d.shadow_width = d.shadow_length = 100.0f;
        }
        if (!e.layouts[boundary_planes])
            for (int n = 1; n <= fresh.get_boundary_plane_count(); ++n)
                want.planes.push_back(*fresh.get_boundary_plane(n));
        // Version 18 moves a site facing east or south one cell back. The
        // two oldest dummy-building layouts place a residential walker source
        // at each site, ahead of the emitter section's.
        std::vector<WalkerEmitterRecord> site_emitters;
        for (DummyBuildingRecord& r : want.dummy_buildings) {
            if (v == 18) r.x = int16_t(r.x - (r.direction == 2)), r.y = int16_t(r.y - (r.direction == 4));
            WalkerEmitterRecord w;
            w.x = float(r.x) * 256;
            w.y = float(r.y) * 256;
            w.weight = r.walker_weight;
            if (e.layouts[dummy_buildings] <= 2) site_emitters.push_back(w);
            r.walker_weight = 0;
        }
        want.walker_emitters.insert(want.walker_emitters.begin(), site_emitters.begin(), site_emitters.end());
        for (DummyFirmRecord& r : want.dummy_firms) {
            if (v == 18) r.x = int16_t(r.x - (r.direction == 2)), r.y = int16_t(r.y - (r.direction == 4));
            // Layout 2's firm-name key names a firm-name record (none here).
            std::memset(r.firm_name_key, 0, sizeof r.firm_name_key);
        }
        std::memset(want.layouts, 0, sizeof want.layouts);
        EXPECT_EQ(describe(objects_of(city)), describe(want));
        if (e.layouts[decors] == 1) {
            EXPECT_NE(said.find("Your CityFile is outdated. Decors are not loaded."), std::string::npos)
                << said;
        } else {
            EXPECT_EQ(said, "");
        }
    }
}

// Saved, loaded and saved again: the lists come back reversed; a second
// round gives the first file's bytes.
TEST_F(CityFileTest, SaveAndLoadTwiceGivesBackTheBytes) {
    City* city = load(write_map(sample_map(), 33));
    ASSERT_NE(city, nullptr);
    const Bytes first = save(city, "A.MAP");
    ASSERT_FALSE(first.empty());
    EXPECT_FALSE(dir.exists("CITY/A.MAP.TMP"));
    City* again = load(first, "A2.MAP");
    const Bytes second = save(again, "B.MAP");
    City* third = load(second, "B2.MAP");
    const Bytes last = save(third, "C.MAP");
    EXPECT_NE(first, second);
    EXPECT_EQ(first, last);
    EXPECT_EQ(describe(parse(second)), describe(map_fixture::reversed(parse(first))));
    // The writer's own layout of its records reads back the same.
    const CityMap records = parse(first);
    EXPECT_EQ(CityFile::write_map(records), first);
    // Every section of the newest layout round-trips as records, those the
    // city does not hold yet included.
    const CityMap full = sample_map();
    CityMap all = parse(write_map(full, 33));
    EXPECT_EQ(describe(parse(CityFile::write_map(all))), describe(all));
}

// A named restaurant of each company made real from the map is written back
// under its name and with the kind the map gave it, and loads again as the
// same restaurant.
TEST_F(CityFileTest, RealisedRestaurantsKeepTheirNamesAndKinds) {
    const std::string parameters = "{BUILDING}\n[LACOCON1]1\n[LACOCON2]1\n[AVLACORG]2\n[ACLACOCO]1\n";
    game_play_res.parse_text(parameters.data(), uint32_t(parameters.size()));
    writers::DbfWriter names;
    names.field("NAME", 'C', 32).field("TEXT", 'C', 64).row({"Blue Fish", ""}).row({"Red Hen", ""});
    dir.write("RESOURCE/RESTNAME.DBF", names.bytes());
    restaurant_name_res.deinit();
    restaurant_name_res.init();
    group_array.add_group(Group::type_player, "You");
    group_array.add_group(3, "Rival");
    // The sample's restaurant (company 2, "Blue Fish", kind 3, two storeys)
    // and one of the player's.
    DummyFirmRecord rival = sample_map().dummy_firms[0];
    rival.build_type = 1;
    std::memset(rival.firm_name_key, 0, sizeof rival.firm_name_key);  // not in the newest layout
    DummyFirmRecord own = rival;
    own.x = 1;
    own.y = 1;
    own.storeys = 1;
    own.company = 1;
    own.restaurant_kind = 4;
    std::strcpy(own.restaurant_name, "Red Hen");
    std::memset(own.ai_script, 0, sizeof own.ai_script);
    CityMap m = map_fixture::flat_map(8, 8);
    m.dummy_firms = {own, rival};
    put_map("R.MAP", write_map(m, 33));
    City* city = city_array.get(city_array.add_city_by_map("R.MAP", 1));
    ASSERT_NE(city, nullptr);
    ASSERT_EQ(city->get_firm_count(), 2);

    // A restaurant is written with build type 0 and no layout file.
    CityMap want, got;
    want.dummy_firms = {rival, own};
    for (DummyFirmRecord& r : want.dummy_firms) {
        r.build_type = 0;
        std::memset(r.layout_file, 0, sizeof r.layout_file);
    }
    const Bytes saved = save(city, "R2.MAP");
    got.dummy_firms = parse(saved).dummy_firms;
    EXPECT_EQ(describe(got), describe(want));

    occupier_array.deinit();
    firm_array.clear();
    put_map("R3.MAP", saved);
    City* again = city_array.get(city_array.add_city_by_map("R3.MAP", 1));
    ASSERT_NE(again, nullptr);
    ASSERT_EQ(again->get_firm_count(), 2);
    for (int n = 1; n <= 2; ++n) {
        const Firm* f = again->get_firm(n);
        const DummyFirmRecord& r = f->get_group_id() == 1 ? own : rival;
        SCOPED_TRACE(r.restaurant_name);
        EXPECT_STREQ(f->get_name(), r.restaurant_name);
        EXPECT_EQ(f->get_name_record(), restaurant_name_res.find_name(r.restaurant_name));
        EXPECT_EQ(f->get_restaurant_kind(), r.restaurant_kind);
        EXPECT_EQ(f->get_firm_storeys(), r.storeys);
    }
    occupier_array.deinit();
    firm_array.clear();
    group_array.delete_all();
    game_play_res.deinit();
}

int16_t first_id(const DynArray& ids) {
    return *static_cast<const int16_t*>(ids.get(1));
}

// A list longer than its count field can hold would make a map that no load
// reads: the save is refused before anything is written.
TEST_F(CityFileTest, ListsTooLongForTheirCountsAreRefused) {
    // Lists of the sample city with a 16-bit count, grown by copies of their
    // first entry.
    struct Case {
        const char* told;
        int (*count)(const City*);
        void (*add_copy)(City*);
    } const cases[] = {
        {"more than 32767 roads", [](const City* c) { return c->get_road_count(); },
         [](City* c) { c->add_road(first_id(c->get_road_ids())); }},
        {"more than 32767 walker emitters", [](const City* c) { return c->get_walker_emitter_count(); },
         [](City* c) { c->add_walker_emitter(c->get_walker_emitter(1)->id); }},
        {"more than 32767 place buildings", [](const City* c) { return c->get_place_building_count(); },
         [](City* c) { c->add_place_building(first_id(c->get_place_building_ids())); }},
        {"more than 32767 boundary planes", [](const City* c) { return c->get_boundary_plane_count(); },
         [](City* c) {
             const BoundaryPlane p = *c->get_boundary_plane(1);
             c->add_boundary_plane(p);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.told);
        City* city = load(write_map(sample_map(), 33));
        ASSERT_NE(city, nullptr);
        while (c.count(city) < INT16_MAX) c.add_copy(city);
        int damaged = 0;
        parse(save(city, "FULL.MAP"), &damaged);
        EXPECT_EQ(damaged, -1) << "a full list reads back";
        c.add_copy(city);
        dir.write("CITY/OLD.MAP", {9, 9, 9});
        CityFile* entry = city_file_array.get(city_file_array.add_file(nullptr));
        std::strcpy(entry->file_name, "CITY\\OLD.MAP");
        testing::internal::CaptureStderr();
        EXPECT_EQ(entry->save(city), 0);
        const std::string told = testing::internal::GetCapturedStderr();
        EXPECT_NE(told.find(std::string("Cannot save city map CITY\\OLD.MAP: ") + c.told), std::string::npos)
            << told;
        EXPECT_EQ(dir.read("CITY/OLD.MAP"), (Bytes{9, 9, 9}));
        EXPECT_FALSE(dir.exists("CITY/OLD.MAP.TMP"));
        occupier_array.deinit();
        walker_emitter_array.clear();
        city_array.deinit();
    }

    // The palette numbers land textures in one byte; a decoration counts its
    // texture replacements in 16 bits.
    CityMap m;
    m.palette.resize(LandTexRef::max_palette);
    m.decors.resize(1);
    m.decors[0].replacements.resize(INT16_MAX);
    EXPECT_EQ(find_overlong_list(m), nullptr);
    m.palette.emplace_back();
    ASSERT_NE(find_overlong_list(m), nullptr);
    EXPECT_STREQ(find_overlong_list(m)->what, "land textures");
    m.palette.pop_back();
    m.decors[0].replacements.emplace_back();
    ASSERT_NE(find_overlong_list(m), nullptr);
    EXPECT_STREQ(find_overlong_list(m)->what, "texture replacements of one decoration");
}

TEST_F(CityFileTest, SaveReplacesTheMapOnlyWhenComplete) {
    City* city = load(write_map(sample_map(), 33));
    dir.write("CITY/OLD.MAP", {9, 9, 9});
    const Bytes saved = save(city, "OLD.MAP");
    EXPECT_EQ(parse(saved).width, 6);
    EXPECT_FALSE(dir.exists("CITY/OLD.MAP.TMP"));
    // A target that cannot be replaced (a folder of that name) stays, and
    // so does nothing of the half-done save.
    fs::create_directories(dir.path("CITY/KEEP.MAP/inside"));
    CityFile* entry = city_file_array.get(city_file_array.add_file(nullptr));
    std::strcpy(entry->file_name, "CITY\\KEEP.MAP");
    err.set_exit_hook(throw_report);
    std::string fatal;
    testing::internal::CaptureStderr();
    try {
        entry->save(city);
    } catch (const FatalReport& r) {
        fatal = r.text;
    }
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(fatal, "Error writing file CITY\\KEEP.MAP");
    EXPECT_TRUE(fs::is_directory(dir.path("CITY/KEEP.MAP/inside")));
    EXPECT_FALSE(dir.exists("CITY/KEEP.MAP.TMP"));
}

TEST_F(CityFileTest, HeaderKindsAndUnknownVersions) {
    CityMap m = sample_map();
    // Kind 0: kind and version only; the size is the one the record holds.
    CityFile* entry = put_map("K0.MAP", write_map(m, 33, 0));
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->kind, 0);
    EXPECT_EQ(entry->version, 33);
    EXPECT_EQ(entry->width, 0);
    EXPECT_EQ(entry->height, 0);
    City city;
    city.init(m.width, m.height, 1);
    city.id = 0;
    entry->width = m.width;
    entry->height = m.height;
    entry->load(&city, section_flag(terrain));
    EXPECT_FLOAT_EQ(city.get_vertex(6, 5)->height, 0.0f);
    EXPECT_FLOAT_EQ(city.get_vertex(6, 4)->height, 0.1f) << "the first section starts at offset 4";
    EXPECT_FLOAT_EQ(city.get_vertex(0, 0)->height, m.heights.back());
    city.deinit();

    for (int v : {0, 34, -1}) {
        steps_seen.clear();
        Bytes b = write_map(m, 33, 1);
        le::put_u16(b.data() + 2, uint16_t(v));
        City* c = load(b, "U" + std::to_string(v + 1) + ".MAP");
        ASSERT_NE(c, nullptr) << v;
        EXPECT_EQ(c->get_road_count(), 0) << v;
        EXPECT_FLOAT_EQ(c->get_vertex(1, 1)->height, 0.0f) << v;
        EXPECT_TRUE(steps_seen.empty()) << v;
        EXPECT_EQ(said, "") << v;
    }
}

TEST_F(CityFileTest, TerrainGridOrderAndClearedBits) {
    CityMap m;
    m.width = 2;
    m.height = 1;
    for (int i = 0; i < 6; ++i) m.heights.push_back(float(i + 1));
    const Bytes v1 = write_map(m, 1);
    EXPECT_EQ(v1.size(), size_t(8 + 24 + 2));
    City* city = load(v1);
    ASSERT_NE(city, nullptr);
    EXPECT_FLOAT_EQ(city->get_vertex(2, 1)->height, 1.0f);
    EXPECT_FLOAT_EQ(city->get_vertex(2, 0)->height, 2.0f);
    EXPECT_FLOAT_EQ(city->get_vertex(1, 1)->height, 3.0f);
    EXPECT_FLOAT_EQ(city->get_vertex(0, 0)->height, 6.0f);

    // Terrain bit clear: heights stay, the land texture is read from its place.
    CityMap s = sample_map();
    CityFile* entry = put_map("S.MAP", write_map(s, 33));
    City other;
    other.init(s.width, s.height, 1);
    steps_seen.clear();
    entry->load(&other, ~section_flag(terrain));
    EXPECT_FLOAT_EQ(other.get_vertex(6, 4)->height, 0.0f);
    EXPECT_EQ(other.get_vertex(6, 5)->land_texture, 1);
    EXPECT_EQ(other.get_vertex(6, 4)->land_texture, 2);
    EXPECT_EQ(other.get_vertex(6, 4)->overlay_alpha, 3);
    EXPECT_EQ(count_of(steps_seen, "Load Terrain"), 11);
    other.deinit();
}

TEST_F(CityFileTest, LandTexturePaletteNumbers) {
    CityMap m = map_fixture::flat_map(1, 1);
    // 255 entries: the last one is reachable.
    for (int n = 1; n <= 255; ++n) {
        LandTexRef r;
        std::snprintf(r.name, sizeof r.name, n == 255 ? "sand" : "none%d", n);
        r.values[0] = 10;
        r.values[1] = 20;
        r.values[2] = 30;
        r.values[3] = 41;  // nearest of the name: record 2
        m.palette.push_back(r);
    }
    m.land_indexed = {{0, 0, 5}, {255, 254, 7}, {1, 255, 9}, {200, 0, 0}};
    Bytes bytes = write_map(m, 33);
    // The writer's one-byte count: 255 stays 255.
    City* city = load(bytes);
    ASSERT_NE(city, nullptr);
    struct Case {
        int x, y, base, overlay, alpha;
    } cases[] = {{1, 1, 1, 1, 5}, {1, 0, 2, 1, 7}, {0, 1, 1, 2, 9}, {0, 0, 1, 1, 0}};
    for (const Case& c : cases) {
        const CityVertex* v = city->get_vertex(int16_t(c.x), int16_t(c.y));
        EXPECT_EQ(v->land_texture, c.base) << c.x << "," << c.y;
        EXPECT_EQ(v->overlay_texture, c.overlay) << c.x << "," << c.y;
        EXPECT_EQ(v->overlay_alpha, c.alpha) << c.x << "," << c.y;
    }
}

TEST_F(CityFileTest, RoadRecordsOfEveryLayout) {
    CityMap m = sample_map();
    m.roads.clear();
    RoadRecord a;
    a.code = 0x25;
    a.x = 0;
    a.y = 0;
    std::strcpy(a.name_key, "MAIN");
    RoadRecord b = a;
    b.x = 2;
    b.bridge_flag = 2;  // any other value than 0 is a bridge
    b.heights[0] = 7;
    b.heights[3] = 9;
    std::strcpy(b.name_key, "NONE");
    RoadRecord unknown = a;
    unknown.code = 0x7777;
    unknown.x = 4;
    m.roads = {a, b, unknown, a};
    m.roads[3].x = 4;
    m.roads[3].y = 2;
    for (int v : {1, 7, 16}) {
        SCOPED_TRACE(v);
        City* city = load(write_map(m, v), "R" + std::to_string(v) + ".MAP");
        ASSERT_NE(city, nullptr);
        ASSERT_EQ(city->get_road_count(), 3) << "the unknown piece is dropped";
        EXPECT_EQ(city->get_bridge_count(), v >= 7 ? 1 : 0);
        EXPECT_EQ(city->get_road(3)->cell_x, 4);
        EXPECT_EQ(city->get_road(3)->cell_y, 2);
        if (v >= 7) {
            const BridgePiece* bridge = city->get_road(2)->as_bridge();
            ASSERT_NE(bridge, nullptr);
            EXPECT_FLOAT_EQ(bridge->heights[0], 7.0f);
            EXPECT_FLOAT_EQ(bridge->heights[3], 9.0f);
        }
        EXPECT_EQ(city->get_road(1)->road_name_id, v == 16 ? 1 : 0);
        EXPECT_EQ(city->get_road(2)->road_name_id, 0);
    }
    CityMap no_roads = m;
    no_roads.roads.clear();
    EXPECT_EQ(write_map(m, 16).size() - write_map(no_roads, 16).size(), size_t(19 * 3 + 35))
        << "19 bytes a road, 35 a bridge piece";
}

// Loading-screen steps: a tenth of the records each, at least 11 in all.
TEST_F(CityFileTest, StepsOfASection) {
    struct Case {
        int boxes, steps;
    } cases[] = {{0, 11}, {5, 11}, {25, 12}, {-3, 11}};
    for (const Case& c : cases) {
        CityMap m = map_fixture::flat_map(1, 1);
        for (int i = 0; i < c.boxes; ++i) m.city_boxes.push_back({{0, 0, 0, float(i), 1, 1}});
        Bytes bytes = write_map(m, 13);
        if (c.boxes < 0) {
            // The boxes are the last section of the version.
            const size_t at = bytes.size() - 4;
            le::put_u32(bytes.data() + at, uint32_t(c.boxes));
        }
        steps_seen.clear();
        City* city = load(bytes, "B" + std::to_string(c.boxes + 10) + ".MAP");
        ASSERT_NE(city, nullptr);
        EXPECT_EQ(count_of(steps_seen, "Load City Box"), c.steps) << c.boxes;
        EXPECT_EQ(city->get_city_box_count(), std::max(c.boxes, 0));
    }
}

TEST_F(CityFileTest, StepTextsOfTheNewestVersionInOrder) {
    City* city = load(write_map(sample_map(), 33));
    ASSERT_NE(city, nullptr);
    std::vector<std::string> order;
    for (const std::string& s : steps_seen)
        if (order.empty() || order.back() != s) order.push_back(s);
    const std::vector<std::string> want = {"Load Terrain",     "Load Land Texture",   "Load Road",
                                           "Load Decor",       "Load Water",          "Load Street Light",
                                           "Load City Box",    "Load Dummy Building", "Load Dummy Firm",
                                           "Load Empty Space", "Load Water Emitter",  "Load Place Bulding"};
    EXPECT_EQ(order, want);
    // The grids count 7 x 5 points a tenth: a step every third of 42 vertices.
    for (const std::string& text : want)
        EXPECT_EQ(count_of(steps_seen, text), text == "Load Terrain" || text == "Load Land Texture" ? 14 : 11)
            << text;
}

// Outside input: sizes, a grid that does not fit, a city of another size,
// counts beyond the file, records off the map.
TEST_F(CityFileTest, MapsWithoutAUsableSizeMakeNoCity) {
    struct Case {
        int width, height;
        bool cut;
    } cases[] = {{0, 5, false}, {6, 0, false}, {1025, 2, false}, {-4, 3, false}, {6, 5, true}};
    for (const Case& c : cases) {
        CityMap m;
        m.width = int16_t(c.width);
        m.height = int16_t(c.height);
        Bytes bytes = write_map(m, 1);
        if (c.cut) {
            m.heights.assign(41, 0.0f);  // one vertex short
            bytes = write_map(m, 1);
        }
        City* city = load(bytes, "Z.MAP");
        EXPECT_EQ(city, nullptr) << c.width << "x" << c.height;
        EXPECT_NE(said.find("Z.MAP"), std::string::npos) << said;
        EXPECT_EQ(city_array.size(), 0);
    }
    // The largest map is made.
    CityMap big = map_fixture::flat_map(1024, 1, 1.0f);
    City* city = load(write_map(big, 1), "W.MAP");
    ASSERT_NE(city, nullptr);
    EXPECT_FLOAT_EQ(city->get_vertex(1024, 1)->height, 1.0f);
}

TEST_F(CityFileTest, ACityOfAnotherSizeIsRefused) {
    CityFile* entry = put_map("S.MAP", write_map(sample_map(), 33));
    City city;
    city.init(4, 4, 1);
    testing::internal::CaptureStderr();
    entry->load(&city, -1);
    const std::string text = testing::internal::GetCapturedStderr();
    EXPECT_NE(text.find("does not fit"), std::string::npos) << text;
    EXPECT_FLOAT_EQ(city.get_vertex(4, 4)->height, 0.0f);
    EXPECT_EQ(city.get_road_count(), 0);
    city.deinit();
}

TEST_F(CityFileTest, DamagedSectionsStopTheLoadKeepingWhatCameBefore) {
    const CityMap m = sample_map();
    const Bytes whole = write_map(m, 33);
    // Cut inside the decorations: terrain, land texture and roads stay.
    CityMap up_to_roads;
    up_to_roads.width = m.width;
    up_to_roads.height = m.height;
    up_to_roads.heights = m.heights;
    up_to_roads.palette = m.palette;
    up_to_roads.land_indexed = m.land_indexed;
    up_to_roads.roads = m.roads;
    // Less the counts of the ten empty sections after the roads.
    const size_t roads_end = write_map(up_to_roads, 33).size() - (4 * 7 + 2 * 3);
    Bytes cut(whole.begin(), whole.begin() + long(roads_end + 4 + 100));
    City* city = load(cut, "CUT.MAP");
    ASSERT_NE(city, nullptr);
    EXPECT_NE(said.find("Damaged city map CITY\\CUT.MAP (decor section)"), std::string::npos) << said;
    EXPECT_EQ(city->get_road_count(), 2);
    EXPECT_EQ(city->get_decor_count(), 0);
    EXPECT_EQ(city->get_city_box_count(), 0);
    EXPECT_FLOAT_EQ(city->get_vertex(0, 0)->height, m.heights.back());

    // A count the rest of the file cannot hold.
    CityMap few = m;
    Bytes b = write_map(few, 16);
    const size_t roads_at = 8 + size_t((m.width + 1) * (m.height + 1)) * (4 + 83);
    le::put_u16(b.data() + roads_at, 30000);
    City* c2 = load(b, "COUNT.MAP");
    ASSERT_NE(c2, nullptr);
    EXPECT_NE(said.find("(road section)"), std::string::npos) << said;
    EXPECT_EQ(c2->get_road_count(), 0);

    // Every cut of the file loads without harm, and says so at most once.
    for (size_t n = 8; n < whole.size(); n += 97) {
        City* c = load(Bytes(whole.begin(), whole.begin() + long(n)), "P.MAP");
        if (!c) continue;
        size_t reports = 0;
        for (size_t at = said.find("Damaged city map"); at != std::string::npos;
             at = said.find("Damaged city map", at + 1))
            ++reports;
        EXPECT_LE(reports, 1u) << n;
    }
}

TEST_F(CityFileTest, RecordsOffTheMapOrFacingNoSideAreDropped) {
    CityMap m = sample_map();
    m.roads[0].x = 5;  // a size-2 piece at the last column
    m.empty_spaces[0].direction = 3;
    m.empty_spaces.push_back({5, 4, 1, 2, 1, 0, 0});    // one cell too wide
    m.water.push_back({{0, 0, 0, 256, 256, 0}, 0, 4});  // a grid without cells
    City* city = load(write_map(m, 33));
    ASSERT_NE(city, nullptr);
    EXPECT_EQ(city->get_road_count(), 1);
    EXPECT_EQ(city->get_empty_space_count(), 1);
    EXPECT_EQ(city->get_water_count(), 1);
    EXPECT_NE(said.find("4 records off the map or facing no side"), std::string::npos) << said;
    size_t warnings = 0;
    for (size_t at = said.find("records off the map"); at != std::string::npos;
         at = said.find("records off the map", at + 1))
        ++warnings;
    EXPECT_EQ(warnings, 1u);
}

TEST_F(CityFileTest, EmptySpacesOfLayoutOneNeedABuildableSite) {
    CityMap m = sample_map();
    m.heights[0] = 50.0f;  // vertex (6, 5): the site at (4, 4) is not flat
    m.empty_spaces = {{4, 4, 2, 2, 1, 0, 0}, {0, 0, 3, 1, 1, 4, 0}};
    City* city = load(write_map(m, 16));
    ASSERT_NE(city, nullptr);
    ASSERT_EQ(city->get_empty_space_count(), 1);
    const EmptySpace* space =
        occupier_array.get(*static_cast<const int16_t*>(city->get_empty_space_ids().get(1)))
            ->as_empty_space();
    EXPECT_EQ(space->cell_x, 0);
    EXPECT_EQ(space->sale_type, 3);
    EXPECT_EQ(said, "") << "dropped by its own test, silently";
}

// The chooser for a missing decoration model.
class DecorChooserTest : public CityFileTest {
  protected:
    static DecorRecord decor(const char* name, float x, int replacements = 0) {
        DecorRecord d;
        std::strcpy(d.folder, "MODEL\\EXTERIOR\\DECOR\\");
        std::strcpy(d.name, name);
        d.position[0] = x;
        d.scale = 1;
        for (int i = 0; i < replacements; ++i) {
            DecorTextureEntry e = {};
            std::snprintf(e.model_texture, sizeof e.model_texture, "T%d", i);
            std::strcpy(e.replacement, "R");
            d.replacements.push_back(e);
        }
        return d;
    }
    CityMap with_decors(std::vector<DecorRecord> decors) {
        CityMap m = map_fixture::flat_map(2, 2);
        m.decors = std::move(decors);
        return m;
    }
    std::string cwd() const { return fs::current_path().string(); }
};

TEST_F(DecorChooserTest, AskedOncePerMissingModelASectionAndAgainAfterACancel) {
    dir.write("MODEL/OTHER/PALM.SMO", {1});
    const std::string palm = cwd() + "/MODEL/OTHER/PALM.SMO";
    chooser_answers = {"", palm};
    const int shown_before = plat::show_cursor(true) - 1;
    plat::show_cursor(false);
    City* city = load(
        write_map(with_decors({decor("GONE", 1), decor("GONE", 2), decor("GONE", 3), decor("TREE", 4)}), 33));
    ASSERT_NE(city, nullptr);
    ASSERT_EQ(chooser_calls.size(), 2u) << "cancelled once, answered once, then remembered";
    EXPECT_EQ(chooser_calls[0].title, CityFile::chooser_title);
    EXPECT_EQ(chooser_calls[0].name, "GONE");
    EXPECT_EQ(chooser_calls[0].folder, plat::resolve_path("MODEL\\EXTERIOR\\DECOR\\"));
    ASSERT_EQ(city->get_decor_count(), 3);
    const Decor* d = decor_array.get(city->get_decor_id(1));
    EXPECT_FLOAT_EQ(d->position[0], 2.0f) << "the cancelled record is left out";
    EXPECT_STREQ(d->info->name, "PALM");
    EXPECT_STREQ(d->info->folder, "MODEL\\OTHER\\");
    EXPECT_EQ(decor_array.get(city->get_decor_id(2))->info, d->info);
    EXPECT_EQ(plat::show_cursor(true) - 1, shown_before) << "the cursor count is restored";
    plat::show_cursor(false);
    EXPECT_TRUE(fs::equivalent(cwd(), dir.root()));

    // A second map asks again and opens where the last answer was.
    chooser_answers = {""};
    load(write_map(with_decors({decor("GONE", 1)}), 33), "SECOND.MAP");
    ASSERT_EQ(chooser_calls.size(), 3u);
    EXPECT_EQ(chooser_calls[2].folder, cwd() + "/MODEL/OTHER/");
}

TEST_F(DecorChooserTest, ACancelledLayoutFiveRecordIsPassedOver) {
    chooser_answers = {""};
    CityMap m = with_decors({decor("GONE", 1, 3), decor("TREE", 5, 1)});
    City* city = load(write_map(m, 10));
    ASSERT_NE(city, nullptr);
    EXPECT_EQ(chooser_calls.size(), 1u);
    ASSERT_EQ(city->get_decor_count(), 1);
    const Decor* d = decor_array.get(city->get_decor_id(1));
    EXPECT_FLOAT_EQ(d->position[0], 5.0f);
    ASSERT_EQ(d->get_texture_count(), 1);
    EXPECT_STREQ(d->get_texture_entry(1)->model_texture, "T0");
}

TEST_F(DecorChooserTest, AnswersThatGiveNoModelAreCancels) {
    dir.write("NOTES.TXT", {1});
    fs::create_directories(dir.path("../zm_outside_" + std::to_string(getpid())));
    const std::string outside =
        fs::canonical(dir.path("..")).string() + "/zm_outside_" + std::to_string(getpid()) + "/X.SMO";
    test_support::write_file(outside, {1});
    chooser_answers = {outside, cwd() + "/NOTES.TXT", ""};
    City* city = load(write_map(with_decors({decor("GONE", 1), decor("GONE", 2), decor("GONE", 3)}), 33));
    ASSERT_NE(city, nullptr);
    EXPECT_EQ(chooser_calls.size(), 3u) << "nothing was remembered";
    EXPECT_EQ(city->get_decor_count(), 0);
    fs::remove_all(fs::path(outside).parent_path());
}

TEST_F(DecorChooserTest, AClearedBitStillAsksButCreatesNothing) {
    chooser_answers = {""};
    CityFile* entry = put_map("M.MAP", write_map(with_decors({decor("GONE", 1), decor("TREE", 2)}), 33));
    City city;
    city.init(2, 2, 1);
    entry->load(&city, 0);
    EXPECT_EQ(chooser_calls.size(), 1u);
    EXPECT_EQ(city.get_decor_count(), 0);
    EXPECT_EQ(decor_array.size(), 0);
    city.deinit();
}

// The list of the CITY folder.
TEST_F(CityFileTest, TheListHoldsTheFolderInReverseOrder) {
    CityMap m = map_fixture::flat_map(2, 3);
    dir.write("CITY/A.MAP", write_map(m, 1));
    dir.write("CITY/B.MAP", write_map(m, 1, 0));
    fs::create_directories(dir.path("CITY/DIR.MAP"));
    dir.write("CITY/NOTES.TXT", {1});
    plat::forget_path_cache();
    city_file_array.scan();
    city_file_array.scan();
    ASSERT_EQ(city_file_array.size(), 2) << "one entry a file; the folder is no map";
    Dir listing;
    listing.read("CITY\\*.MAP", false);
    std::vector<std::string> files;
    for (int n = listing.size(); n >= 1; --n)
        if (std::string(listing.get(n)->name) != "DIR.MAP")
            files.push_back(std::string("CITY\\") + listing.get(n)->name);
    for (int n = 1; n <= 2; ++n) {
        EXPECT_EQ(city_file_array.get(n)->file_name, files[size_t(n - 1)]);
        EXPECT_EQ(city_file_array.get(n)->record_number, n);
    }
    const CityFile* b = city_file_array.get(files[0] == "CITY\\B.MAP" ? 1 : 2);
    EXPECT_EQ(b->kind, 0);
    EXPECT_EQ(b->width, 0);
    const CityFile* a = city_file_array.get(files[0] == "CITY\\B.MAP" ? 2 : 1);
    EXPECT_EQ(a->kind, 1);
    EXPECT_EQ(a->version, 1);
    EXPECT_EQ(a->width, 2);
    EXPECT_EQ(a->height, 3);
    EXPECT_EQ(city_file_array.get(0), nullptr);
    EXPECT_EQ(city_file_array.get(3), nullptr);

    // Found by the file-name part without regard to case.
    const int16_t id = city_array.add_city_by_map("a.map", 0);
    ASSERT_NE(id, 0);
    EXPECT_EQ(city_array.get(id)->width, 2);
    EXPECT_EQ(city_array.add_city_by_map("C.MAP", 0), 0);
}

TEST_F(CityFileTest, EqualNamesTakeTheEntryListedLast) {
    CityMap small = map_fixture::flat_map(1, 1);
    CityMap large = small;
    large.width = 3;
    large.heights.assign(8, 0.0f);
    dir.write("CITY/ONE/X.MAP", write_map(small, 1));
    dir.write("CITY/TWO/X.MAP", write_map(large, 1));
    for (const char* path : {"CITY\\ONE\\X.MAP", "CITY\\TWO\\X.MAP"}) {
        File f;
        f.open(path, 1, 0);
        city_file_array.add_file(&f);
    }
    const int16_t id = city_array.add_city_by_map("x.map", 0);
    ASSERT_NE(id, 0);
    EXPECT_EQ(city_array.get(id)->width, 3);
}

TEST_F(CityFileTest, CityIdsAndBoxes) {
    const int16_t a = city_array.add_city(4, 4, 1);
    const int16_t b = city_array.add_city(4, 4, 1);
    const int16_t c = city_array.add_city(4, 4, 1);
    occupier_array.add_road(b, 0, 0, 0x25);
    occupier_array.add_road(a, 2, 2, 0x25);
    city_array.remove_city(b);
    EXPECT_EQ(occupier_array.get(1), nullptr) << "the removed city's road goes with it";
    EXPECT_NE(occupier_array.get(2), nullptr);
    EXPECT_EQ(city_array.add_city(2, 2, 1), b);
    EXPECT_EQ(city_array.add_city_default(2, 2, 0), 4);

    City* city = city_array.get(c);
    const int16_t one = city_box_array.add_box(c, {0, 0, 0, 10, 10, 10});
    const int16_t two = city_box_array.add_box(c, {5, 5, 5, 20, 20, 20});
    const int16_t three = city_box_array.add_box(c, {30, 30, 30, 40, 40, 40});
    struct Case {
        float p[3];
        int16_t box;
    } cases[] = {{{0, 0, 0}, one},      {{10, 10, 10}, two}, {{7, 7, 7}, two},    {{2, 2, 2}, one},
                 {{40, 40, 40}, three}, {{25, 25, 25}, 0},   {{-0.001f, 0, 0}, 0}};
    for (const Case& k : cases) {
        const CityBox* found = city->find_city_box_at(k.p);
        EXPECT_EQ(found ? found->id : 0, k.box) << k.p[0];
    }
    city_box_array.get(one)->selected = 1;
    city_box_array.get(three)->selected = 1;
    city->clear_city_box_marks();
    EXPECT_EQ(city_box_array.get(one)->selected, 0);
    EXPECT_EQ(city_box_array.get(three)->selected, 0);
    city_box_array.remove_box(two);
    EXPECT_EQ(city->get_city_box_count(), 2);
    EXPECT_EQ(city->get_city_box_id(1), one);
    EXPECT_EQ(city->get_city_box_id(2), three);
    EXPECT_EQ(city_box_array.get(three)->id, three);
    EXPECT_EQ(city->get_city_box(2), city_box_array.get(three));
    EXPECT_EQ(city->get_city_box(3), nullptr);
    const float inside_two[3] = {15, 15, 15};
    EXPECT_EQ(city->find_city_box_at(inside_two), nullptr);
    EXPECT_EQ(city_box_array.add_box(c, {1, 1, 1, 2, 2, 2}), two) << "the freed id is taken again";
}

}  // namespace

namespace {

// The kit's tables and models the kit's map names.
class KitMapTest : public CityFileTest {
  protected:
    void SetUp() override {
        CityFileTest::SetUp();
        kit = test_support::sample_data_folder();
        if (!kit) GTEST_SKIP() << "ZM_SAMPLE_DATA is not set";
        use_kit_tables();
    }
    void use_kit_tables() {
        for (const char* folder :
             {"RESOURCE", "MODEL/EXTERIOR/DECOR", "MODEL/EXTERIOR/SLIGHT", "TEXTURE", "TEXTUREL"})
            fs::copy(fs::path(kit) / folder, dir.path(folder),
                     fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        plat::forget_path_cache();
        land_tex_res.deinit();
        land_tex_res.init();
        road_name_res.deinit();
        road_name_res.init();
        building_res.deinit();
        building_res.init();
        building_name_res.deinit();
        building_name_res.init();
        restaurant_name_res.deinit();
        restaurant_name_res.init();
        place_res.deinit();
        place_res.init();
        place_name_res.deinit();
        place_name_res.init();
        // The shadow and street-light types of the standard set.
        game_set.init();
        game_set.open_set(game_set.find_set("STD"));
        shadow_res.init();
        street_light_res.init();
    }
    const char* kit = nullptr;
};

// The kit's map loaded with room for ten more occupiers: the first ten
// roads come in, every later road, plot and site is left out and counted
// in one message, and nothing else is lost.
TEST_F(KitMapTest, AFullOccupierArrayLeavesTheRestOutInOneMessage) {
    const int room = 10;
    while (occupier_array.size() < OccupierArray::max_occupiers - room)
        ASSERT_NE(occupier_array.add_dummy_building(0, 0, 0, 0, 1, 3, 10.0f, 3, 0, 0), 0);
    City* city = load(test_support::read_file(fs::path(kit) / "CITY/PARIS.MAP"), "PARIS.MAP");
    ASSERT_NE(city, nullptr);
    EXPECT_TRUE(occupier_array.is_full());
    EXPECT_EQ(city->get_road_count(), room);
    EXPECT_EQ(city->get_empty_space_count() + city->get_place_building_count(), 0);
    EXPECT_EQ(count_kind(city, OCCUPIER_DUMMY_BUILDING) + count_kind(city, OCCUPIER_DUMMY_FIRM), 0);
    EXPECT_EQ(city->get_decor_count(), 16) << "decorations are no occupiers";
    EXPECT_EQ(city->get_walker_emitter_count(), 5);
    EXPECT_NE(
        said.find("City map CITY\\PARIS.MAP: The cities hold 32767 occupiers, as many as there can be; 59 of "
                  "its roads, buildings and plots were left out"),
        std::string::npos)
        << said;
}

// The kit's map: its objects, and saved and loaded twice over, its own
// bytes back.
TEST_F(KitMapTest, TheKitMapLoadsAndSavesBackItsBytes) {
    const Bytes kit_bytes = test_support::read_file(fs::path(kit) / "CITY/PARIS.MAP");
    City* city = load(kit_bytes, "PARIS.MAP");
    ASSERT_NE(city, nullptr);
    EXPECT_EQ(said, "");
    EXPECT_EQ(city->width, 32);
    EXPECT_EQ(city->get_road_count(), 57);
    EXPECT_EQ(city->get_bridge_count(), 1);
    EXPECT_EQ(city->get_decor_count(), 16) << "four decorations and twelve houses";
    EXPECT_EQ(city->get_city_box_count(), 1);
    EXPECT_EQ(city->get_empty_space_count(), 2);
    EXPECT_EQ(city->get_boundary_plane_count(), 4);
    EXPECT_TRUE(chooser_calls.empty());
    int16_t failing = 0;
    int32_t error = 0;
    EXPECT_TRUE(city->check_road_system(failing, error, 0)) << "road " << failing << " error " << error;
    EXPECT_EQ(city->get_water_count(), 1);
    EXPECT_EQ(city->get_street_light_count(), 2);
    EXPECT_EQ(count_kind(city, OCCUPIER_DUMMY_BUILDING), 2);
    EXPECT_EQ(count_kind(city, OCCUPIER_DUMMY_FIRM), 4);
    EXPECT_EQ(city->get_walker_emitter_count(), 5);
    ASSERT_EQ(city->get_place_building_count(), 4);
    const struct {
        const char* script;
        const char* name;
        uint8_t access;
        bool contest;
    } halls[] = {{"PLACE\\Intro.txt", "Intro", 2, false},
                 {"PLACE\\Ending.txt", "Ending", 0, false},
                 {"PLACE\\ContestHall.txt", "ContestHall", 2, true},
                 {"PLACE\\Market.txt", "Market", 2, false}};
    for (int n = 1; n <= 4; ++n) {
        const PlaceBui* hall = city->get_place_building(n);
        const auto& want = halls[n - 1];
        SCOPED_TRACE(want.name);
        EXPECT_EQ(hall->access_type, want.access);
        ASSERT_NE(hall->get_place(), nullptr);
        EXPECT_STREQ(hall->get_place()->get_script_name(), want.script);
        EXPECT_EQ(hall->get_place()->name_record, place_name_res.find_name(want.name));
        EXPECT_EQ(Place::is_contest_active(hall->get_place()), want.contest);
    }
    int named = 0;
    for (int n = 1; n <= city->get_road_count(); ++n) named += city->get_road(n)->road_name_id != 0;
    EXPECT_EQ(named, 57 - 9) << "the east side has no name";
    const Decor* kiosk = decor_array.get(city->get_decor_id(2));
    EXPECT_STREQ(kiosk->info->name, "KIOSK");
    EXPECT_EQ(kiosk->get_texture_count(), 1);
    EXPECT_STREQ(decor_array.get(city->get_decor_id(4))->info->folder, "MODEL\\EXTERIOR\\DECOR\\TOWN\\OLD\\");
    // Each decoration has its actor in the city's scene.
    for (int n = 1; n <= city->get_decor_count(); ++n) {
        const Decor* d = decor_array.get(city->get_decor_id(n));
        EXPECT_NE(city_view.actor_list.get(d->actor_id), nullptr) << d->info->name;
    }

    const Bytes first = save(city, "A.MAP");
    const Bytes second = save(load(first, "A1.MAP"), "B.MAP");
    EXPECT_NE(first, kit_bytes);
    EXPECT_EQ(second, kit_bytes) << "the kit writes what the game writes";
}

}  // namespace

namespace {

// Dummies and place buildings facing no side or off the map are left out;
// names of files outside the data folders are cleared.
TEST_F(CityFileTest, OccupierRecordsAreCheckedAsTheOthers) {
    dir.write("RESOURCE/BUILDING.DBF", writers::building_table()
                                           .row({"WIDE", "1", "0", "0", "3", "1"})
                                           .row({"REST1", "2", "0", "0", "1", "1"})
                                           .bytes());
    building_res.deinit();
    building_res.init();
    CityMap m = sample_map();
    DummyBuildingRecord wide = m.dummy_buildings[0];
    std::strcpy(wide.model, "WIDE");
    wide.direction = 0;
    wide.x = 3;  // x 3 to 5 of 6: fits
    DummyBuildingRecord too_wide = wide;
    too_wide.x = 4;
    DummyBuildingRecord turned = wide;
    turned.direction = 2;  // 1 x 3 cells at y 0 to 2: fits
    DummyBuildingRecord slanted = wide;
    slanted.direction = 3;
    m.dummy_buildings = {wide, too_wide, turned, slanted};
    std::strcpy(m.dummy_firms[0].ai_script, "..\\AI");
    std::strcpy(m.dummy_firms[0].layout_file, "C:\\LAYOUT");
    std::strcpy(m.place_buildings[0].script, "\\ROOT");
    m.place_buildings[1].direction = 7;
    dir.write("RESOURCE/PLACE.DBF", writers::place_table()
                                        .row({"SMALL", "1", "1"})
                                        .row({"ARENA", "8", "8"})
                                        .row({"SHED", "1", "1"})
                                        .bytes());
    place_res.deinit();
    place_res.init();
    std::strcpy(m.place_buildings[0].place_name, "SMALL");
    PlaceBuildingRecord arena = m.place_buildings[0];
    std::strcpy(arena.place_name, "ARENA");  // 8 x 8 cells on a map of 6 x 5
    m.place_buildings.push_back(arena);
    City* city = load(write_map(m, 33));
    ASSERT_NE(city, nullptr);
    const CityMap got = objects_of(city);
    ASSERT_EQ(got.dummy_buildings.size(), 2u);
    EXPECT_EQ(got.dummy_buildings[0].x, 3);
    EXPECT_EQ(got.dummy_buildings[1].direction, 2);
    ASSERT_EQ(got.dummy_firms.size(), 1u);
    EXPECT_STREQ(got.dummy_firms[0].ai_script, "");
    EXPECT_STREQ(got.dummy_firms[0].layout_file, "");
    ASSERT_EQ(got.place_buildings.size(), 1u);
    EXPECT_STREQ(got.place_buildings[0].place_name, "SMALL");
    EXPECT_STREQ(got.place_buildings[0].script, "");
    EXPECT_STREQ(got.place_buildings[0].contest_script, "SCRIPT\\RPG\\CONTEST1")
        << "the contest keeps its folder";
    EXPECT_NE(said.find("4 records off the map or facing no side"), std::string::npos) << said;
    EXPECT_NE(said.find("3 file names outside the data folders were cleared"), std::string::npos) << said;
}

}  // namespace

namespace {

// Which layouts step the loading screen, and that a cleared bit still steps.
TEST_F(CityFileTest, LayoutsThatStepAndThoseThatDoNot) {
    struct Case {
        int version;
        int32_t mask;
        const char* text;
        int steps;
    } cases[] = {
        {24, -1, "Load Land Texture", 0},
        {25, -1, "Load Land Texture", 14},
        {15, -1, "Load Road", 0},
        {16, -1, "Load Road", 11},
        {30, -1, "Load Decor", 0},
        {31, -1, "Load Decor", 11},
        {10, -1, "Load Water", 0},
        {11, -1, "Load Water", 11},
        {11, ~section_flag(street_lights), "Load Street Light", 11},
        {15, -1, "Load Dummy Building", 0},
        {22, -1, "Load Dummy Building", 11},
        {29, -1, "Load Dummy Firm", 0},
        {30, -1, "Load Dummy Firm", 11},
        {21, -1, "Load Empty Space", 0},
        {22, -1, "Load Empty Space", 11},
        {21, -1, "Load Water Emitter", 0},
        {22, -1, "Load Water Emitter", 11},
        {29, -1, "Load Place Bulding", 0},
        {30, -1, "Load Place Bulding", 11},
        {30, -1, "Load Place Building", 0},
    };
    for (const Case& c : cases) {
        CityFile* entry = put_map("S.MAP", write_map(sample_map(), c.version));
        City city;
        city.init(6, 5, 1);
        steps_seen.clear();
        entry->load(&city, c.mask);
        EXPECT_EQ(count_of(steps_seen, c.text), c.steps) << "version " << c.version << " " << c.text;
        city.deinit();
        decor_array.deinit();
        occupier_array.deinit();
        walker_emitter_array.clear();
    }
}

TEST_F(CityFileTest, EmitterKindLetters) {
    struct Case {
        char letter;
        uint8_t kind;
    } cases[] = {{'c', 1}, {'f', 2}, {'s', 3}, {'r', 4}, {'t', 5}, {'x', 4}, {'C', 4}, {0, 4}};
    for (const Case& c : cases) EXPECT_EQ(emitter_kind_of(c.letter), c.kind) << c.letter;
    for (uint8_t kind = 1; kind <= 5; ++kind) EXPECT_EQ(emitter_kind_of(emitter_letter_of(kind)), kind);
    EXPECT_EQ(emitter_letter_of(9), 'r') << "any other kind is written as a record of its 13 bytes";
}

TEST_F(CityFileTest, AVersion28FirmOfAnotherCompanyGetsTheFirstAiScript) {
    CityMap m = sample_map();
    DummyFirmRecord own = m.dummy_firms[0];
    own.company = 1;
    m.dummy_firms.push_back(own);
    const CityMap got = parse(write_map(m, 28));
    ASSERT_EQ(got.dummy_firms.size(), 2u);
    EXPECT_STREQ(got.dummy_firms[0].ai_script, "AiFirm01");
    EXPECT_STREQ(got.dummy_firms[1].ai_script, "");
    EXPECT_STREQ(parse(write_map(m, 29)).dummy_firms[0].ai_script, "AiFirm02");
}

// Record sizes of the variable place-building records of layout 3.
TEST_F(CityFileTest, PlaceBuildingRecordSizes) {
    struct Case {
        uint8_t place, display, contest;
        size_t bytes;
    } cases[] = {{0, 0, 0, 39}, {1, 0, 0, 302}, {1, 1, 0, 335}, {1, 0, 1, 563}, {1, 1, 1, 596}};
    CityMap none = sample_map();
    none.place_buildings.clear();
    const size_t base = write_map(none, 26).size();
    for (const Case& c : cases) {
        CityMap m = none;
        PlaceBuildingRecord r;
        std::strcpy(r.place_name, "P");
        r.place_flag = c.place;
        r.display_flag = c.display;
        r.contest_flag = c.contest;
        m.place_buildings = {r, r};
        const Bytes bytes = write_map(m, 26);
        EXPECT_EQ(bytes.size() - base, 2 * c.bytes);
        EXPECT_EQ(parse(bytes).place_buildings.size(), 2u) << "the second record is read from its place";
        m.place_buildings = {r};
        EXPECT_EQ(write_map(m, 30).size() - write_map(none, 30).size(), c.bytes + 1)
            << "layout 4: one byte more";
    }
}

}  // namespace

namespace {

// Version 18 moves a site facing east or south one cell back, wants a
// rectangle one cell wider and deeper than the footprint free, and places
// the site's walker source only at an origin on the map.
TEST_F(CityFileTest, Version18SitesAreMovedAndTested) {
    struct Case {
        const char* what;
        int x, y, direction;
        bool road;       // a road piece at (10, 6) to (11, 7)
        int at_x, at_y;  // where it stands; at_x -1: not made
        bool emitter;    // a walker source at the moved origin, made or not
    } cases[] = {
        {"east at x 10: x 9", 10, 5, 2, false, 9, 5, true},
        {"south: one row up", 10, 5, 4, false, 10, 4, true},
        {"north stays", 10, 5, 0, false, 10, 5, true},
        {"west stays", 10, 5, 6, false, 10, 5, true},
        {"a road in the larger rectangle", 10, 5, 2, true, -1, 0, true},
        {"the last column: its rectangle leaves the map", 15, 3, 0, false, -1, 0, true},
        {"east at x 0: moved off the map", 0, 3, 2, false, -1, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CityMap m = map_fixture::flat_map(16, 16);
        if (c.road) {
            RoadRecord road;
            road.code = 0x25;
            road.x = 10;
            road.y = 6;
            m.roads.push_back(road);
        }
        DummyBuildingRecord house;
        house.x = int16_t(c.x);
        house.y = int16_t(c.y);
        house.direction = uint8_t(c.direction);
        std::strcpy(house.model, "HOUSE1");
        house.walker_weight = 9;
        m.dummy_buildings.push_back(house);
        DummyFirmRecord firm;
        firm.x = int16_t(c.x);
        firm.y = int16_t(c.y + 8);
        if (c.road) firm.y = int16_t(c.y);
        firm.direction = uint8_t(c.direction);
        std::strcpy(firm.model, "REST1");
        m.dummy_firms.push_back(firm);
        City* city = load(write_map(m, 18), "E" + std::to_string(&c - cases) + ".MAP");
        ASSERT_NE(city, nullptr);
        const CityMap got = objects_of(city);
        ASSERT_EQ(got.dummy_buildings.size(), c.at_x >= 0 ? 1u : 0u);
        ASSERT_EQ(got.dummy_firms.size(), c.at_x >= 0 ? 1u : 0u);
        if (c.at_x >= 0) {
            EXPECT_EQ(got.dummy_buildings[0].x, c.at_x);
            EXPECT_EQ(got.dummy_buildings[0].y, c.at_y);
            EXPECT_EQ(got.dummy_firms[0].x, c.at_x);
            EXPECT_EQ(got.dummy_firms[0].y, c.at_y + 8);
        }
        ASSERT_EQ(got.walker_emitters.size(), c.emitter ? 1u : 0u);
        if (c.emitter) {
            const int ex = c.x - (c.direction == 2), ey = c.y - (c.direction == 4);
            EXPECT_FLOAT_EQ(got.walker_emitters[0].x, float(ex * 256));
            EXPECT_FLOAT_EQ(got.walker_emitters[0].y, float(ey * 256));
            EXPECT_EQ(got.walker_emitters[0].weight, 9);
            EXPECT_EQ(got.walker_emitters[0].kind, 4);
        }
        EXPECT_EQ(said, "") << "dropped by their own test, silently";
    }
}

// A dummy firm of versions 15 to 18 takes a site that a dummy building of
// its own building type holds; later versions place both.
TEST_F(CityFileTest, OldDummyFirmsClearTheirSite) {
    struct Case {
        int version;
        int buildings_left;  // of the two dummy buildings
        int firms;
    } cases[] = {{15, 1, 2}, {16, 1, 2}, {17, 1, 2}, {18, 1, 1}, {19, 2, 2}, {33, 2, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        CityMap m = map_fixture::flat_map(12, 12);
        DummyBuildingRecord same, other;
        same.x = same.y = 2;
        std::strcpy(same.model, "REST1");
        other.x = other.y = 6;
        std::strcpy(other.model, "HOUSE1");
        m.dummy_buildings = {same, other};
        DummyFirmRecord a, b;
        a.x = a.y = 2;
        std::strcpy(a.model, "REST1");
        b = a;
        b.x = b.y = 6;  // over a dummy building of another type: it stays
        m.dummy_firms = {a, b};
        City* city = load(write_map(m, c.version), "F" + std::to_string(c.version) + ".MAP");
        ASSERT_NE(city, nullptr);
        const CityMap got = objects_of(city);
        EXPECT_EQ(int(got.dummy_buildings.size()), c.buildings_left);
        if (c.buildings_left == 1) {
            EXPECT_STREQ(got.dummy_buildings[0].model, "HOUSE1");
        }
        EXPECT_EQ(int(got.dummy_firms.size()), c.firms);
        EXPECT_EQ(got.walker_emitters.size(), c.version <= 19 ? 2u : 0u) << "layouts 1 and 2 only";
    }
}

// The names a dummy record's numbers come from, by layout; an unknown model
// still places the old layouts' walker source.
TEST_F(CityFileTest, DummyNamesByLayoutAndUnknownModels) {
    CityMap m = map_fixture::flat_map(8, 8);
    DummyBuildingRecord unknown;
    unknown.x = 3;
    unknown.y = 4;
    std::strcpy(unknown.model, "NOPE");
    unknown.walker_weight = 12;
    DummyBuildingRecord named = unknown;
    named.x = 5;
    std::strcpy(named.model, "HOUSE1");
    std::strcpy(named.name_key, "KEY1");
    m.dummy_buildings = {unknown, named};
    DummyFirmRecord firm;
    firm.x = firm.y = 1;
    std::strcpy(firm.model, "REST1");
    std::strcpy(firm.firm_name_key, "FN01");
    std::strcpy(firm.restaurant_name, "Blue Fish");
    m.dummy_firms = {firm};
    struct Case {
        int version;
        int building_name, restaurant_name;
    } cases[] = {
        {15, 0, 0},  // neither name
        {16, 1, 0},  // the firm-name key: no firm-name table here
        {27, 1, 1},
        {33, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        City* city = load(write_map(m, c.version), "N" + std::to_string(c.version) + ".MAP");
        ASSERT_NE(city, nullptr);
        std::vector<const Occupier*> made;
        for (int id = 1; id <= occupier_array.size(); ++id)
            if (const Occupier* o = occupier_array.get(id); o && o->city_id == city->id) made.push_back(o);
        ASSERT_EQ(made.size(), 2u) << "the unknown model makes nothing";
        DummyBuilding* b = const_cast<Occupier*>(made[0])->as_dummy_building();
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->building_name_id, c.building_name);
        DummyFirm* f = const_cast<Occupier*>(made[1])->as_dummy_firm();
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->restaurant_name_id, c.restaurant_name);
        const int sources = c.version <= 19 ? 2 : 0;
        ASSERT_EQ(city->get_walker_emitter_count(), sources);
        if (sources) {
            const WalkerEmitter* e = city->get_walker_emitter(1);
            EXPECT_FLOAT_EQ(e->x, 3 * 256.0f);
            EXPECT_FLOAT_EQ(e->y, 4 * 256.0f);
            EXPECT_EQ(e->weight, 12);
        }
        occupier_array.deinit();
        walker_emitter_array.clear();
    }
}

}  // namespace

namespace {

// Place buildings: the place made with its script, shown name and contest;
// an unknown place name makes nothing and the next record is read from its
// place; a cleared bit reads every record and makes none.
TEST_F(CityFileTest, PlaceBuildingsAndTheirPlaces) {
    CityMap m = map_fixture::flat_map(8, 8);
    PlaceBuildingRecord arena;
    arena.x = 1;
    arena.y = 2;
    arena.direction = 6;
    arena.access_type = 1;
    std::strcpy(arena.place_name, "arena");  // the name without regard to case
    arena.place_flag = 1;
    std::strcpy(arena.script, "ARENA01");
    arena.display_flag = 1;
    std::strcpy(arena.display_name, "Nowhere");
    arena.contest_flag = 1;
    std::strcpy(arena.contest_script, "CONTEST1");
    PlaceBuildingRecord unknown = arena;
    std::strcpy(unknown.place_name, "CIRCUS");
    PlaceBuildingRecord shed;
    shed.x = 5;
    shed.y = 5;
    std::strcpy(shed.place_name, "SHED");
    m.place_buildings = {arena, unknown, shed};
    m.planes = {{1, 0, 0, -1}};
    struct Case {
        int version;
        int32_t mask;
        int buildings;
        uint8_t access;
        bool contest;
    } cases[] = {
        {23, -1, 2, 0, false},  // script only
        {24, -1, 2, 0, true},  {26, -1, 2, 0, true},
        {33, -1, 2, 1, true},  {33, ~section_flag(place_buildings), 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.version) + " " + std::to_string(c.mask));
        CityFile* entry = put_map("P.MAP", write_map(m, c.version));
        City* made = city_array.get(city_array.add_city(8, 8, 1));
        entry->load(made, c.mask);
        EXPECT_EQ(made->get_boundary_plane_count(), c.version >= 32 ? 1 : 4) << "read to the end";
        ASSERT_EQ(made->get_place_building_count(), c.buildings);
        if (!c.buildings) continue;
        const PlaceBui* a = made->get_place_building(1);
        EXPECT_EQ(a->cell_x, 1);
        EXPECT_EQ(a->rotation, 6);
        EXPECT_EQ(a->access_type, c.access);
        const Place* place = a->get_place();
        ASSERT_NE(place, nullptr);
        EXPECT_EQ(place->get_width(), 50);
        EXPECT_EQ(place->get_height(), 50);
        EXPECT_STREQ(place->get_script_name(), "ARENA01");
        EXPECT_EQ(place->name_record, 0) << "a shown name the place-name table does not hold";
        EXPECT_EQ(Place::is_contest_active(place), c.contest);
        EXPECT_EQ(made->get_place_building(2)->place_type, place_res.find_place("SHED"));
        EXPECT_EQ(made->get_place_building(2)->get_place(), nullptr) << "no place flag, no place";
        occupier_array.deinit();
    }
}

// A map read and saved is its own bytes again: a place's scripts held as
// bare names (or holding the folder) come back as the map had them.
TEST_F(CityFileTest, APlacesScriptNamesComeBackAsTheMapHeldThem) {
    for (const char* contest : {"CONTEST1", "PLACE\\CONTEST1", "SCRIPT\\RPG\\CONTEST1"}) {
        SCOPED_TRACE(contest);
        // The land as the game writes it: the fixture's palette, grass everywhere.
        CityMap m = map_fixture::flat_map(8, 8);
        m.palette = sample_map().palette;
        m.land_indexed.assign(m.heights.size(), {1, 1, 0});
        PlaceBuildingRecord arena;
        arena.x = 1;
        arena.y = 2;
        arena.direction = 6;
        std::strcpy(arena.place_name, "ARENA");
        arena.place_flag = 1;
        std::strcpy(arena.script, "ARENA01");
        arena.contest_flag = 1;
        std::strcpy(arena.contest_script, contest);
        m.place_buildings = {arena};
        const Bytes bytes = write_map(m, 33);
        City* city = load(bytes);
        ASSERT_NE(city, nullptr);
        ASSERT_EQ(city->get_place_building_count(), 1);
        const Bytes saved = save(city);
        EXPECT_EQ(saved, bytes);
        EXPECT_STREQ(parse(saved).place_buildings.at(0).contest_script, contest);
        occupier_array.deinit();
    }
}

// After the load, mode 1 makes the placeholders real under their ids and
// mode 2 adds the first population.
TEST_F(CityFileTest, ModesAfterTheLoad) {
    const std::string parameters =
        "{INITCITY}\n[buil/cit]0\n[firm/cit]0\n"
        "{BUILDING}\n[LACOCON1]1\n[LACOCON2]1\n[AVLACORG]2\n[ACLACOCO]1\n";
    game_play_res.parse_text(parameters.data(), uint32_t(parameters.size()));
    CityMap m = map_fixture::flat_map(10, 10);
    DummyBuildingRecord house;
    house.x = 4;
    house.y = 4;
    std::strcpy(house.model, "HOUSE1");
    house.storeys = 3;
    house.sale_type = 2;
    m.dummy_buildings = {house};
    put_map("M.MAP", write_map(m, 33));
    struct Case {
        int mode;
        int dummies, buildings, place_buildings;
    } cases[] = {{0, 1, 0, 0}, {1, 0, 1, 0}, {2, 1, 0, 2}, {5, 1, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        const int16_t id = city_array.add_city_by_map("M.MAP", int8_t(c.mode));
        City* city = city_array.get(id);
        ASSERT_NE(city, nullptr);
        EXPECT_EQ(count_kind(city, OCCUPIER_DUMMY_BUILDING), c.dummies);
        EXPECT_EQ(count_kind(city, OCCUPIER_BUILDING), c.buildings);
        EXPECT_EQ(city->get_place_building_count(), c.place_buildings);
        if (c.buildings) {
            const int16_t first = *static_cast<const int16_t*>(city->get_building_ids().get(1));
            const Building* b = occupier_array.get(first)->as_building();
            ASSERT_NE(b, nullptr);
            EXPECT_EQ(b->cell_x, 4);
            EXPECT_EQ(b->storeys, 3);
            EXPECT_EQ(b->sale_type, 2);
        }
        occupier_array.deinit();
        walker_emitter_array.clear();
        city_array.deinit();
    }
    game_play_res.deinit();
}

}  // namespace
