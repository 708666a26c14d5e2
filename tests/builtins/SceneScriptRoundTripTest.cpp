// The editor's saved scene round trip on the kit's story square: its first
// frame builds the scene in the place view, the saved scene script
// compiles, and run through the scene built-ins on the emptied place it
// rebuilds the same sets, items, characters, lights, decorations, curves
// and areas (and saves again into the same lines); the floor map read back
// equals the floor cell for cell.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "builtins/BuiltinIndex.h"
#include "builtins/StorySquareFixture.h"
#include "city/decor/Decor.h"
#include "city/decor/DecorArray.h"
#include "city/decor/DecorRes.h"
#include "core/data/GamePlayRes.h"
#include "core/data/GameSet.h"
#include "core/memory/File.h"
#include "core/values/ByteAngle.h"
#include "engine/device/Light.h"
#include "engine/scene/Scene.h"
#include "game/characters/AnimationRes.h"
#include "game/characters/ModelHeadBodyRes.h"
#include "game/characters/ModelRes.h"
#include "game/world/ItemSetRes.h"
#include "interior/FloorArray.h"
#include "interior/InteriorTables.h"
#include "interior/PNameRes.h"
#include "interior/Place.h"
#include "interior/items/Item.h"
#include "interior/items/ItemArray.h"
#include "interior/placeview/PlaceView.h"
#include "interior/rooms/PlacedRoomArray.h"
#include "interior/rooms/RoomRes.h"
#include "script/DlgRes.h"
#include "script/ScriptCalls.h"
#include "script/ScriptStatementCompile.h"
#include "shell/window/Settings.h"
#include "support/FakeClock.h"
#include "support/SampleData.h"
#include "unit/Unit.h"
#include "unit/UnitArray.h"
#include "unit/people/UnitPlayer.h"
#include "view/Curve.h"
#include "view/CurveArray.h"
#include "view/LetterboxOverlay.h"
#include "view/editor/SceneFiles.h"

namespace {

std::string format(const char* pattern, ...) __attribute__((format(printf, 1, 2)));
std::string format(const char* pattern, ...) {
    char buffer[512];
    va_list args;
    va_start(args, pattern);
    std::vsnprintf(buffer, sizeof buffer, pattern, args);
    va_end(args);
    return buffer;
}

// What a scene script can say of the place, one sorted text per object
// (numbers to the digits the script keeps).
std::vector<std::string> scene_of(Place& place) {
    std::vector<std::string> out;
    for (int n = 1; n <= place.get_placed_room_count(); ++n)
        if (const PlacedRoom* p = placed_room_array.get(place.get_placed_room(n)))
            out.push_back(
                format("set %d %d %d %d %d %d", p->set_record, p->facing, p->x1, p->y1, p->x2, p->y2));
    for (int n = 1; n <= place.get_item_count(); ++n)
        if (const Item* i = item_array.get(place.get_item(n)))
            out.push_back(format("item %d %d %d %d %d %d in set %d", i->item_number, i->facing, i->x1, i->y1,
                                 i->x2, i->y2, i->placed_room_id != 0));
    for (int n = 1; n <= place.get_unit_count(); ++n)
        if (Unit* u = place.get_unit(n)) {
            UnitPlayer* p = u->as_player();
            out.push_back(format("unit %d %d %d %d %d %d %d %d %d %s %s", u->type, u->look.body_type,
                                 u->look.unique_model, u->look.head, u->look.body, u->get_loc_x(),
                                 u->get_loc_y(), ByteAngle(u->direction).get_dir8(), p && p->has_script(),
                                 p ? p->get_script_name() : "", p ? p->get_name() : ""));
        }
    if (Scene* scene = place.get_scene())
        for (int i = 0; i < scene->get_light_count(); ++i) {
            const Light& l = *scene->get_light(i);
            const Light::Settings& s = l.settings;
            out.push_back(format("light %d %.2f %.2f %.2f %.2f %.2f %.2f %.4f %d %d %d", l.get_kind(),
                                 s.position.x, s.position.y, s.position.z, s.angle1, s.angle2, s.range,
                                 s.attenuation[0], s.colour.red, s.colour.green, s.colour.blue));
        }
    for (int n = 1; n <= place.get_decor_count(); ++n)
        if (const Decor* d = place.get_decor(n))
            out.push_back(format("decor %s%s %.2f %.2f %.2f %.2f", d->info->folder, d->info->name,
                                 d->position[0], d->position[1], d->position[2], d->angle));
    for (int n = 1; n <= place.get_curve_count(); ++n)
        if (Curve* c = curve_array.get(place.get_curve_id(n))) {
            std::string text = format("curve %d", c->type);
            CurvePoint* points[4] = {};
            const int count = c->get_points(points);
            for (int k = 0; k < count; ++k)
                text += format(" %.2f %.2f %.2f", points[k]->position.x, points[k]->position.y,
                               points[k]->position.z);
            out.push_back(text);
        }
    for (int j = 1; j <= Place::get_max_area(); ++j) {
        const RectList* area = place.get_area(j);
        std::set<std::pair<int, int>> cells;
        for (int n = 1; area && n <= area->size(); ++n) {
            const Rect* r = area->get(n);
            for (int y = r->y1; y <= r->y2; ++y)
                for (int x = r->x1; x <= r->x2; ++x) cells.insert({x, y});
        }
        std::string text = format("area %d:", j);
        for (const auto& [x, y] : cells) text += format(" %d,%d", x, y);
        out.push_back(text);
    }
    std::sort(out.begin(), out.end());
    return out;
}

std::vector<std::string> sorted_lines(const std::string& text) {
    std::vector<std::string> lines;
    for (size_t at = 0, end; (end = text.find("\r\n", at)) != std::string::npos; at = end + 2)
        lines.push_back(text.substr(at, end - at));
    std::sort(lines.begin(), lines.end());
    return lines;
}

int count_of(const std::string& text, const std::string& call) {
    int n = 0;
    for (size_t at = text.find(call); at != std::string::npos; at = text.find(call, at + 1)) ++n;
    return n;
}

class SceneRoundTrip : public builtins_test::StorySquareTest {
  protected:
    // The kit's square as its script's first frame builds it.
    Place* square() {
        Place* place = floor_array.get(floor_array.create_place(0, 50, 50))->as_place();
        place->name_record = int16_t(place_name_res.find_name("Intro"));
        place_view.open_place(place->id);
        place->set_script_name("PLACE\\Intro.txt");
        place->process_script();
        return place;
    }
};

TEST_F(SceneRoundTrip, TheSavedSceneRebuildsTheSameScene) {
    Place* place = square();
    const std::vector<std::string> built = scene_of(*place);
    const std::string saved = scene_script_text(*place);
    // Every kind of line is there.
    EXPECT_GT(count_of(saved, "FUNC(\"add_set\""), 0);
    EXPECT_GT(count_of(saved, "FUNC(\"add_item\""), 40);
    EXPECT_EQ(count_of(saved, "FUNC(\"add_unit\""), 2);
    EXPECT_EQ(count_of(saved, "FUNC(\"add_light\""), 2);
    EXPECT_EQ(count_of(saved, "FUNC(\"add_decor\""), 3) << "the ground and walls, the kiosk and the bench";
    EXPECT_EQ(count_of(saved, "FUNC(\"add_curve_"), 1);
    EXPECT_GT(count_of(saved, "FUNC(\"add_area\""), 0);
    EXPECT_EQ(saved.substr(saved.size() - 7), "\t}\r\n}\r\n") << "written to its end";

    ScriptStatementCompile script;
    ASSERT_TRUE(script.compile(saved.c_str())) << script.get_result_message() << "\n" << saved;

    // The place emptied (areas too), then the script's init block run on it.
    place_view.clear_place();
    for (int j = 1; j <= Place::get_max_area(); ++j) place->get_area(j)->clear();
    ASSERT_EQ(place->get_item_count(), 0);
    ASSERT_EQ(place->get_unit_count(), 0);
    script.run(Place::script_owner_kind, place);

    const std::vector<std::string> rebuilt = scene_of(*place);
    EXPECT_EQ(rebuilt, built);
    EXPECT_EQ(sorted_lines(scene_script_text(*place)), sorted_lines(saved)) << "saved again, the same lines";
}

TEST_F(SceneRoundTrip, TheSavedFloorMapReadsBackCellForCell) {
    Place* place = square();
    File out;
    out.create_memory(0, "square.flm");
    place->write_floor_map(out);
    std::vector<uint8_t> bytes = out.take_memory();
    ASSERT_GT(bytes.size(), 8u);
    Place* other = floor_array.get(floor_array.create_place(0, 50, 50))->as_place();
    other->set_cell_kind(0, 0, 49, 49, cell::AIR);
    ASSERT_TRUE(other->read_floor_map(bytes.data(), bytes.size(), "square.flm"));
    ASSERT_EQ(other->get_width(), place->get_width());
    ASSERT_EQ(other->get_height(), place->get_height());
    int differing = 0;
    for (int y = 0; y < place->get_height(); ++y)
        for (int x = 0; x < place->get_width(); ++x)
            differing += other->get_kind(x, y) != place->get_kind(x, y);
    EXPECT_EQ(differing, 0);
}

}  // namespace
