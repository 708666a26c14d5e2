// The staff screen's figure: the person shown, from the character model
// tables, in the screen's own small 3D view over the portrait.
#include "game/Tutorial.h"
#include "game/characters/ModelRes.h"
#include "game/characters/StaffRes.h"
#include "game/tables/UnitConstants.h"
#include "screens/frontend/OpMenu.h"
#include "screens/staff/ChefIn.h"
#include "unit/Unit.h"
#include "view/city/CityView.h"

namespace {

void set_unique(FaceView::Figure& f, int n) {
    UniqueModel* m = n >= 1 && n <= model_res.unique_count() ? model_res.get_unique_model(n) : nullptr;
    f.model = m ? m->get_model() : nullptr;
    f.owner = m;
    f.unique_record = m;
    f.kind = FaceView::kind_unique;
}

void set_body(FaceView::Figure& f, int n) {
    BodyModel* m = n >= 1 && n <= model_res.body_count() ? model_res.get_body(n) : nullptr;
    f.model = m ? m->get_model() : nullptr;
    f.owner = m;
    f.body_record = m;
    f.kind = FaceView::kind_body;
}

void set_head(FaceView::Figure& f, int n) {
    HeadModel* m = n >= 1 && n <= model_res.head_count() ? model_res.get_head(n) : nullptr;
    f.head_model = m ? m->get_model() : nullptr;
    f.head_owner = m;
    f.head_record = m;
}

const StaffRecord* record_of(int n) {
    return n >= 1 && n <= staff_res.get_record_count() ? staff_res.get_staff_info(n) : nullptr;
}

}  // namespace

void ChefIn::setup_view_light() {
    chef_view.setup_scene();
}

void ChefIn::clear_chef_model() {
    chef_view.clear();
}

void ChefIn::build_chef_model() {
    if (person_kind == kind_list) return;
    city_view.release_camera_follow(false);
    camera_follows = 0;
    chef_view.clear();
    const bool chef = person_kind == kind_chef;
    FaceView::Figure f;
    if (page == page_hire) {
        if (chef ? no_chef_candidate : no_staff_candidate) return;
        const StaffRecord* rec = record_of(chef ? selected_chef_candidate : selected_staff_candidate);
        if (!rec) return;
        if (chef && rec->head == 0) {
            set_unique(f, rec->model);
        } else {
            set_body(f, rec->model);
            if (rec->head != 0) set_head(f, rec->head);
        }
    } else {
        Unit* u = chef ? chef_unit() : staff_unit();
        if (!u) return;
        if (chef && u->is_chef_with_own_model()) {
            set_unique(f, u->look.unique_model);
        } else {
            set_body(f, u->look.body);
            if (u->look.head != 0) set_head(f, u->look.head);
        }
    }
    f.head_bone = chef ? chef_head_body : cust_head_body;
    chef_view.load(f);
}

void ChefIn::render_3d_view() {
    if (!shown) return;
    if (tutorial.get_lesson() != 0 && option_menu.is_visible()) {
        chef_view.touch_models();
        return;
    }
    chef_view.render();
}
