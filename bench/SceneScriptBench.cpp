// The scene editor's `save_scene_script` on a 64 x 64 story place holding
// 300 items (250 tables, 50 lamps on them), 20 story characters and 50
// areas of two rectangles each, written through the command to a scratch
// file (the text made, the areas optimised, a temporary file renamed over
// the old one); `plain_write` writes the same bytes with stdio to a file of
// its own and renames nothing. Both run in this one process on the same
// folder; the ratio is what making the text and the safe replace add to
// writing its bytes, in real and in processor time (the real time of both
// is mostly the file system's). The command's real time is also printed
// beside the 20 ms frame of the main loop (an editor command, target:
// under one frame).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "RunTimes.h"
#include "ScratchFolder.h"
#include "core/data/GamePlayRes.h"
#include "core/data/GameSet.h"
#include "game/world/ItemSetRes.h"
#include "interior/FloorArray.h"
#include "interior/InteriorTables.h"
#include "interior/Place.h"
#include "interior/items/Item.h"
#include "interior/items/ItemArray.h"
#include "interior/placeview/PlaceView.h"
#include "interior/rooms/PlacedRoomArray.h"
#include "platform/system/Path.h"
#include "unit/Unit.h"
#include "unit/UnitArray.h"
#include "unit/people/UnitPlayer.h"
#include "view/editor/CityCommands.h"
#include "view/editor/CityEditMenu.h"
#include "view/editor/SceneFiles.h"
#include "writers/GameTables.h"
#include "writers/NameTables.h"

namespace {

constexpr double frame_ms = 20.0;
constexpr int side = 64, table_count = 250, lamp_count = 50, unit_count = 20, area_count = 50;
constexpr int16_t table = 1, lamp = 2;

writers::ItemRow row(const char* code, const char* item_class, const char* type, int size) {
    writers::ItemRow r;
    r.code = r.name = code;
    r.item_class = item_class;
    r.type = type;
    r.size_x = r.size_y = std::to_string(size);
    r.price = "100";
    return r;
}

std::string chosen_path;
int choose_scene_file(const EditorFileDialog&, std::string& chosen) {
    chosen = chosen_path;
    return 1;
}

struct StoryPlace {
    ScratchFolder scratch{"zm_bench_scene"};
    const std::filesystem::path& root = scratch.path();
    Place* place = nullptr;

    StoryPlace() {
        std::filesystem::create_directories(root / "RESOURCE");
        std::filesystem::create_directories(root / "SCRIPT/RPG");
        std::filesystem::current_path(root);
        plat::forget_path_cache();
        const std::string parameters =
            "{ITEM$$$$}\r\n[writeOff]0.25\r\n{PLACE}\r\n[maxArea]" + std::to_string(area_count) + "\r\n";
        game_play_res.parse_text(parameters.c_str(), uint32_t(parameters.size()));
        writers::DbfWriter classes = writers::item_class_table();
        for (int c = 1; c <= 2; ++c) classes.row({"C" + std::to_string(c), "Class"});
        writers::DbfWriter types = writers::item_type_table();
        types.row(writers::item_type_row("C2", "Table", "", 'G', "NNNNNNN", {"ANY"}));
        types.row(writers::item_type_row("C1", "Lamp", "", 'O', "NNNNNNN", {"ANY"}));
        writers::DbfWriter items = writers::item_table();
        items.row(writers::item_row(row("TABLE", "C2", "Table", 2)))
            .row(writers::item_row(row("LAMP", "C1", "Lamp", 1)));
        writers::save(
            (root / "RESOURCE/STD.SET").string(),
            writers::make_data_set(
                "STD", "bench",
                {{"ITEMCLAS", classes.bytes()}, {"ITEMTYPE", types.bytes()}, {"ITEM", items.bytes()}}));
        game_set.init();
        game_set.open_set(game_set.find_set("STD"));
        item_res.init();
        Place::load_constants();
        place = floor_array.get(floor_array.create_place(0, side, side))->as_place();
        place->create_scene();
        int tables = 0;
        for (int y = 1; y < side - 1 && tables < table_count; y += 3)
            for (int x = 1; x < side - 1 && tables < table_count; x += 3)
                if (place->add_item(table, tables % 4 * 2, x, y, 0, 0)) ++tables;
        for (int n = 1; n <= table_count && n <= lamp_count * 5; n += 5) {
            const Item* t = item_array.get(place->get_item(n));
            place->add_item(lamp, 0, t->x1, t->y1, 0, 0);
        }
        UnitLook look;
        for (int u = 0; u < unit_count; ++u) {
            Unit* unit = unit_array.get(place->add_unit(13, int16_t(u * 3), 62, look, 0, 0));
            unit->set_direction(uint8_t(u * 32));
            unit->as_player()->set_name(("Person " + std::to_string(u)).c_str());
        }
        for (int a = 1; a <= area_count; ++a) {
            Rect r;
            r.set(a, 0, a + 3, 5);
            place->get_area(a)->add(r);
            r.set(a, 6, a, 9);
            place->get_area(a)->add(r);
        }
        place_view.open_place(place->id);
        EditorFileDialog::set_chooser(choose_scene_file);
        std::printf("place: %d items, %d characters, %d areas\n", place->get_item_count(),
                    place->get_unit_count(), area_count);
    }
    ~StoryPlace() {
        EditorFileDialog::set_chooser(nullptr);
        place_view.open_place(0);
        floor_array.delete_all();
        placed_room_array.delete_all();
        item_array.delete_all();
        unit_array.clear();
        Place::free_constants();
        item_res.deinit();
        game_set.deinit();
        game_play_res.deinit();
    }
};

StoryPlace& story() {
    static StoryPlace s;
    return s;
}

void save_scene_script_300(benchmark::State& state) {
    story();
    chosen_path = (std::filesystem::current_path() / "SCRIPT/RPG/Scene.TXT").string();
    for (auto _ : state) save_scene_script(nullptr);
    state.SetBytesProcessed(int64_t(state.iterations()) *
                            int64_t(std::filesystem::file_size("SCRIPT/RPG/Scene.TXT")));
}

void plain_write(benchmark::State& state) {
    const std::string text = scene_script_text(*story().place);
    for (auto _ : state) {
        FILE* f = std::fopen("SCRIPT/RPG/Plain.TXT", "wb");
        if (!f) {
            state.SkipWithError("no file");
            break;
        }
        std::fwrite(text.data(), 1, text.size(), f);
        std::fclose(f);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(text.size()));
}

BENCHMARK(save_scene_script_300)->Unit(benchmark::kMicrosecond);
BENCHMARK(plain_write)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    story();
    RunTimesReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const double command = reporter.time("save_scene_script_300") / 1000.0;
    const double plain = reporter.time("plain_write") / 1000.0;
    const double command_cpu = reporter.cpu_time("save_scene_script_300") / 1000.0;
    const double plain_cpu = reporter.cpu_time("plain_write") / 1000.0;
    std::printf("\nsave_scene_script, 300 items, 20 characters, 50 areas (%zu bytes):\n",
                scene_script_text(*story().place).size());
    std::printf("  real %.3f ms = %.2f %% of a %.0f ms frame (target: under one frame); processor %.3f ms\n",
                command, 100.0 * command / frame_ms, frame_ms, command_cpu);
    std::printf(
        "  plain write of the same bytes: real %.3f ms, processor %.3f ms; command / plain write = %.1f "
        "real, "
        "%.1f processor\n",
        plain, plain_cpu, plain > 0 ? command / plain : 0.0, plain_cpu > 0 ? command_cpu / plain_cpu : 0.0);
    return 0;
}
