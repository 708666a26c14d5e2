// The registration's turntable: the candidate chefs on a circle in a small
// 3D view of their own, the camera turning to the current one and closing
// in for the skill panel.
#include <cmath>

#include "engine/model/Actor.h"
#include "engine/model/ActorList.h"
#include "engine/view/View3D.h"
#include "firm/CookCont.h"
#include "game/characters/ModelRes.h"
#include "screens/contest/CCRegIn.h"
#include "screens/staff/FaceView.h"
#include "unit/Unit.h"
#include "unit/UnitArray.h"

namespace {

constexpr uint32_t white_argb = 0xFFFFFFFF;
constexpr float degree = 0.017453292f, quarter_turn = 1.5707964f, half_turn = 3.1415927f;

CameraSetting start_setting() {
    CameraSetting s;
    s.target = {-2.0f, 0.0f, 50.0f};
    s.heading = CCRegIn::start_heading;
    s.distance = CCRegIn::start_distance;
    return s;
}

// The unique character's own action; 0 for none.
int chef_action(const UniqueModel& record) {
    return record.idle_action >= 0 ? record.idle_action : 0;
}

}  // namespace

UniqueModel* CCRegIn::chef_model(int16_t unit_id) {
    const Unit* u = unit_array.get(unit_id);
    const int16_t n = u ? u->look.unique_model : 0;
    return n >= 1 && n <= model_res.unique_count() ? model_res.get_unique_model(n) : nullptr;
}

float CCRegIn::entrant_angle(int i, int n) {
    return n > 0 ? 360.0f / float(n) * float(i) * degree : 0.0f;
}

void CCRegIn::reset_chef_scene() {
    chef_view.clear_scene(true);
    chef_view.add_ambient_light(white_argb);
    chef_view.set_camera(start_setting());
}

void CCRegIn::remove_chef_actors() {
    if (ActorList* list = chef_view.get_actors())
        for (int n = list->size(); n >= 1; --n) chef_view.remove_actor(n);
    for (Entrant& e : entrants) e.actor = 0;
}

void CCRegIn::build_chef_actors() {
    remove_chef_actors();
    const int n = get_entrant_count();
    for (int i = n; i >= 1; --i) {
        Entrant& e = entrants[size_t(i) - 1];
        UniqueModel* record = chef_model(e.unit_id);
        ActorDef* model = record ? record->get_model() : nullptr;
        Actor* a = chef_view.add_actor(model, chef_owner_kind, record, &e.actor);
        if (!a) continue;
        const float angle = entrant_angle(i, n);
        a->set_position({chef_radius * std::cos(angle), chef_radius * std::sin(angle), 0.0f});
        a->set_rotation_z(angle + quarter_turn);
        FaceView::start_at_random(*a, chef_action(*record));
    }
    if (n >= 1) face_current_entrant(false);
}

void CCRegIn::face_current_entrant(bool flight) {
    const int n = get_entrant_count();
    if (current_entrant < 1 || current_entrant > n) return;
    CameraSetting to = chef_view.get_camera();
    to.heading = wrap_angle(entrant_angle(current_entrant, n) + half_turn);
    if (!flight) {
        chef_view.set_camera(to);
        return;
    }
    if (Actor* a = chef_view.get_actor(entrants[size_t(current_entrant) - 1].actor); a && a->get_owner())
        FaceView::start_at_random(*a, chef_action(*static_cast<const UniqueModel*>(a->get_owner())));
    start_flight(to);
}

void CCRegIn::start_flight(const CameraSetting& to) {
    chef_camera.start_transition(chef_view.get_camera(), to);
    chef_camera.duration = flight_ms;
}

void CCRegIn::toggle_skill_zoom() {
    skills_shown = !skills_shown;
    CameraSetting to = chef_view.get_camera();
    to.distance += skills_shown ? -zoom_distance : zoom_distance;
    to.pitch = skills_shown ? zoom_pitch : 0.0f;
    start_flight(to);
}

void CCRegIn::render_view() {
    if (!is_visible() || step != 2 || !contest || contest->get_state() != CookCont::state_ready) return;
    if (chef_view.can_render()) chef_view.render();
}
