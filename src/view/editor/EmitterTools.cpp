// The walker emitter tools (modes 39, 40): a double click adds an emitter at
// the corner of a straight road piece's cell, Shift + right click removes
// every emitter of a cell; clicks mark the emitters standing at a cell's
// corner. Every emitter of the shown city shows as a box on its cell.
#include "city/City.h"
#include "city/Occupier.h"
#include "city/roads/Road.h"
#include "city/roads/RoadRes.h"
#include "engine/math/BoundBox.h"
#include "shell/input/Mouse.h"
#include "unit/streets/WalkerEmitter.h"
#include "unit/streets/WalkerEmitterArray.h"
#include "view/city/CityView.h"
#include "view/editor/EditorTools.h"

using namespace editor_tool;

namespace {

// The cell of an emitter: its position's integer parts over 256.
int emitter_cell(float v) {
    return int(v) / 256;
}

void draw_box(CityView& view, float x, float y, const Color colours[6]) {
    BoundBox box;
    box.min = Vector3{x, y, 0};
    box.max = Vector3{x + 256, y + 256, 50};
    view.add_mark_box(box, colours);
}

void draw_box(CityView& view, float x, float y, Color colour) {
    const Color all[6] = {colour, colour, colour, colour, colour, colour};
    draw_box(view, x, y, all);
}

// A live road piece whose car lanes run straight.
bool is_straight_road(const City& city, int cx, int cy) {
    Occupier* o = occupier_at(city, cx, cy);
    const Road* road = o ? o->as_road() : nullptr;
    if (!road || o->kind != OCCUPIER_ROAD) return false;
    const RoadPiece* piece = road_res.find_car_piece(road->code);
    return piece && piece->is_straight();
}

// The cell of the hit under a screen point on anything; false without one.
bool picked_cell(CityView& view, int sx, int sy, int* cx, int* cy) {
    Vector3 hit;
    if (!view.pick_actor(sx, sy, &hit, ~0u, ~uint64_t(0))) return false;
    *cx = cell_of(hit.x), *cy = cell_of(hit.y);
    return true;
}

// Every emitter of the city, last to first: its box (marked colours in
// the mark mode), and its info text when it stands on the cell.
void draw_emitters(CityView& view, const City& city, int cx, int cy, bool marks) {
    const Color unmarked = rgba(0, 0, 255, 102);
    const Color marked[6] = {rgba(0, 255, 0, 102), rgba(255, 0, 0, 102),   rgba(0, 255, 0, 102),
                             rgba(255, 0, 0, 102), rgba(0, 255, 255, 102), rgba(0, 255, 255, 102)};
    for (int n = city.get_walker_emitter_count(); n >= 1; --n) {
        const WalkerEmitter* e = city.get_walker_emitter(n);
        if (!e) continue;
        if (marks && e->selected)
            draw_box(view, e->x, e->y, marked);
        else
            draw_box(view, e->x, e->y, unmarked);
        if (emitter_cell(e->x) == cx && emitter_cell(e->y) == cy) view.draw_walker_emitter_info(e, e->kind);
    }
}

}  // namespace

void CityView::detect_edit_walker_emitter() {
    City* city = get_city();
    int cx = 0, cy = 0;
    if (!city || !picked_cell(*this, mouse.x, mouse.y, &cx, &cy)) return;
    const bool allowed = in_map(*city, cx, cy) && is_straight_road(*city, cx, cy);
    if (allowed && double_click(*this)) {
        walker_emitter_array.add_emitter(city->id, float(cx) * 256, float(cy) * 256);
    } else if (shift_held() && press_in_view(*this, right)) {
        int rx = 0, ry = 0;
        if (!picked_cell(*this, press_x_of(right), press_y_of(right), &rx, &ry)) return;
        for (int n = city->get_walker_emitter_count(); n >= 1; --n)
            if (const WalkerEmitter* e = city->get_walker_emitter(n);
                e && emitter_cell(e->x) == rx && emitter_cell(e->y) == ry)
                walker_emitter_array.delete_emitter(e->id);
    }
    draw_box(*this, float(cx) * 256, float(cy) * 256, allowed ? rgba(0, 255, 0, 102) : rgba(255, 0, 0, 102));
    draw_emitters(*this, *city, cx, cy, false);
}

void CityView::detect_mark_walker_emitter() {
    City* city = get_city();
    int cx = 0, cy = 0;
    if (!city || !picked_cell(*this, mouse.x, mouse.y, &cx, &cy)) return;
    if (any_quick_click()) {
        // Without Ctrl the emitters at the corner end up the only marked ones.
        const float x = float(cx) * 256, y = float(cy) * 256;
        const bool ctrl = ctrl_held();
        if (!ctrl)
            for (int n = 1; n <= city->get_walker_emitter_count(); ++n)
                if (WalkerEmitter* e = city->get_walker_emitter(n)) e->selected = 0;
        for (int n = city->get_walker_emitter_count(); n >= 1; --n)
            if (WalkerEmitter* e = city->get_walker_emitter(n); e && e->x == x && e->y == y)
                e->selected = ctrl ? !e->selected : 1;
    }
    draw_emitters(*this, *city, cx, cy, true);
}
