// The people's pose work of one frame on a busy storey: 300 units, each
// with a body actor of the kit's skeleton (five bones, the attach points
// named), a head turned about all three axes and two items in use, a chair
// sliding back under its user (action 22) and a stove playing its item
// action; per unit and frame the head turn on the posed head bone and the
// pose of both item actors. The morph entries come with the morph scripts
// and are not in this figure. Tables are read the game's way from files
// written in a scratch folder. The time is printed beside the 20 ms frame
// of the main loop; the ratio is the share of one frame the pose work
// takes (target: under 2 %).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "RunTimes.h"
#include "ScratchFolder.h"
#include "core/data/GameSet.h"
#include "engine/mesh/Plane.h"
#include "engine/model/Actor.h"
#include "engine/model/ActorDef.h"
#include "engine/model/BoneTree.h"
#include "interior/FloorArray.h"
#include "interior/InteriorTables.h"
#include "interior/items/Item.h"
#include "interior/items/ItemArray.h"
#include "interior/rooms/RoomRes.h"
#include "platform/system/Path.h"
#include "system/Sys.h"
#include "unit/Unit.h"
#include "view/BaseView.h"
#include "writers/GameTables.h"
#include "writers/ModelWriters.h"
#include "writers/NameTables.h"

namespace {

constexpr double frame_ms = 20.0;
constexpr int unit_count = 300, side = 64;
constexpr int16_t chair = 1, stove = 2;

writers::ItemRow row(const char* code, const char* item_class, const char* type) {
    writers::ItemRow r;
    r.code = r.name = code;
    r.item_class = item_class;
    r.type = type;
    r.size_x = r.size_y = "1";
    r.price = "100";
    return r;
}

struct Storey {
    ScratchFolder scratch{"zm_bench_unit_pose"};
    const std::filesystem::path& root = scratch.path();
    Floor* floor = nullptr;
    ActorDef body_model;
    std::vector<std::unique_ptr<Unit>> units;
    std::vector<Actor*> bodies, chairs, stoves;

    Storey() {
        std::filesystem::create_directories(root / "RESOURCE");
        std::filesystem::current_path(root);
        plat::forget_path_cache();
        writers::DbfWriter classes = writers::item_class_table();
        for (int c = 1; c <= 3; ++c) classes.row({"C" + std::to_string(c), "Class"});
        writers::DbfWriter types = writers::item_type_table();
        types.row(writers::item_type_row("C2", "Chair", "", 'G', "NNNNNNN", {"ANY"}));
        types.row(writers::item_type_row("C3", "Stove", "", 'G', "NNNNNNN", {"ANY"}));
        writers::DbfWriter items = writers::item_table();
        items.row(writers::item_row(row("CHAIR", "C2", "Chair")))
            .row(writers::item_row(row("STOVE", "C3", "Stove")));
        writers::save((root / "RESOURCE/STD.SET").string(),
                      writers::make_data_set("STD", "bench",
                                             {{"ROOM", writers::room_table().bytes()},
                                              {"ITEMCLAS", classes.bytes()},
                                              {"ITEMTYPE", types.bytes()},
                                              {"ITEM", items.bytes()}}));
        game_set.init();
        game_set.open_set(game_set.find_set("STD"));
        room_res.init();
        item_res.init();
        floor = floor_array.get(floor_array.create_floor(0, 1, side, side));

        bone_name_table.build_standard();
        const std::vector<writers::Am3Bone> bones = writers::character_bones();
        auto* mesh = new Plane(0, 0);
        mesh->create(0, 0, 0, int(bones.size()));
        const float bounds[4] = {0, 0, 0, 1};
        body_model.create_from_plane(mesh, bounds);
        BoneTree tree;
        const writers::ModelBytes am3 = writers::make_am3(bones);
        tree.read_bytes(am3.data(), am3.size(), "bench.AM3");
        body_model.get_model()->copy_bones(tree);

        sys.now = 100000;
        for (int i = 0; i < unit_count; ++i) {
            const int x = 2 * (i % 30), y = 3 * (i / 30);
            const int32_t seat = floor->add_item(chair, uint8_t(2 * (i % 4)), x, y, 0);
            const int32_t work = floor->add_item(stove, 0, x + 1, y + 1, 0);
            auto u = std::make_unique<Unit>();
            u->floor_id = floor->id;
            u->actor_id = BaseView::actor_list.add(&body_model, false);
            Actor* body = BaseView::actor_list.get(u->actor_id);
            body->set_owner(BaseView::kind_unit_body, u.get());
            u->head_rot[0] = 0.1f, u->head_rot[1] = 0.05f, u->head_rot[2] = 0.3f;
            u->add_used_item(seat, 22);
            u->add_used_item(work, 3);
            u->anim_action_id = 22;
            u->action_start_time = sys.now - 250;
            bodies.push_back(body);
            chairs.push_back(item_actor(item_array.get(seat)));
            stoves.push_back(item_actor(item_array.get(work)));
            units.push_back(std::move(u));
        }
        std::printf("storey: %d units, %d items\n", unit_count, floor->get_item_count());
    }
    static Actor* item_actor(Item* item) {
        item->actor_id = BaseView::actor_list.add(nullptr, false);
        Actor* a = BaseView::actor_list.get(item->actor_id);
        a->set_owner(BaseView::kind_item, item);
        return a;
    }
    ~Storey() {
        units.clear();
        BaseView::actor_list.deinit();
        floor_array.delete_all();
        item_array.delete_all();
        item_res.deinit();
        room_res.deinit();
        game_set.deinit();
    }
};

Storey* storey = nullptr;

void pose_frame(benchmark::State& state) {
    for (auto _ : state) {
        for (size_t i = 0; i < storey->units.size(); ++i) {
            Unit& u = *storey->units[i];
            u.apply_head_turn(*storey->bodies[i]);
            u.pose_used_item_actor(storey->chairs[i]);
            u.pose_used_item_actor(storey->stoves[i]);
        }
        benchmark::ClobberMemory();
    }
    state.counters["units"] = unit_count;
}

BENCHMARK(pose_frame)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    Storey s;
    storey = &s;
    benchmark::Initialize(&argc, argv);
    RunTimesReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const double ms = reporter.time("pose_frame") / 1000.0;
    std::printf(
        "pose work of %d units (head turn, a sliding chair, a stove's action): %.3f ms beside the %.0f ms "
        "frame of the main loop = %.2f %% of a frame (target: under 2 %%)\n",
        unit_count, ms, frame_ms, 100 * ms / frame_ms);
    storey = nullptr;
    return 0;
}
