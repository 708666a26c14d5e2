// The cooks screen's two recipe lists for the round's task (the chef's own
// recipes under course headings, and the company's recipes the arrows step
// through) and the dish on its plate in the small view of the page.
#include <algorithm>
#include <cstring>

#include "engine/model/Actor.h"
#include "engine/view/View3D.h"
#include "firm/CookCont.h"
#include "firm/CookContDef.h"
#include "firm/FirmTables.h"
#include "firm/food/Recipe.h"
#include "firm/food/RecipeArray.h"
#include "interior/InteriorTables.h"
#include "screens/contest/CCcksIn.h"
#include "screens/food/FoodPlate.h"
#include "unit/Unit.h"
#include "unit/UnitArray.h"
#include "unit/people/UnitChef.h"

namespace {

constexpr uint32_t opaque_white = 0xFFFFFFFF;

const CookContDef::Round* round_task() {
    CookCont* cc = CCcksIn::get_contest_of_place();
    const CookContDef* d = cc ? cc->get_def() : nullptr;
    return d ? d->get_round(cc->round) : nullptr;
}

const RecipeRecord* record_of(int n) {
    return n >= 1 && n <= recipe_res.get_recipe_count() ? recipe_res.get_recipe(n) : nullptr;
}

}  // namespace

bool CCcksIn::matches_task(const RecipeRecord& record, int16_t task_class, int16_t task_type,
                           int16_t task_recipe) {
    if (task_recipe != 0) return record.number == task_recipe;
    if (task_type != 0 && record.type != task_type) return false;
    if (task_class == 0) return true;
    return std::find(std::begin(record.classes), std::end(record.classes), task_class) !=
           std::end(record.classes);
}

void CCcksIn::build_pick_list(int16_t chef_unit) {
    pick_list.clear();
    Unit* u = unit_array.get(chef_unit);
    UnitChef* chef = u ? u->as_chef() : nullptr;
    const CookContDef::Round* task = round_task();
    if (chef && task) {
        for (int16_t course = 1; course <= RecipRes::type_count; ++course) {
            const size_t heading = pick_list.size();
            pick_list.push_back({0, course});
            for (int k = 1; k <= chef->get_experience_count(); ++k) {
                const RecipeExperience* e = chef->get_recipe_experience(k);
                const RecipeRecord* r = e ? record_of(e->recipe) : nullptr;
                if (!r || r->type != course ||
                    !matches_task(*r, task->recipe_class, task->recipe_type, task->recipe))
                    continue;
                pick_list.push_back({1, int16_t(k)});
            }
            if (pick_list.size() == heading + 1) pick_list.pop_back();
        }
    }
    pick_scroll_bar.set_range(1, int32_t(pick_list.size()), 1);
}

void CCcksIn::build_recipe_list() {
    const CookContDef::Round* task = round_task();
    if (!task) return;
    for (int n = recipe_array.size(); n >= 1; --n) {
        if (recipe_array.is_deleted(n)) continue;
        const RecipeRecord* r = record_of(recipe_array.get(n)->record);
        if (r && matches_task(*r, task->recipe_class, task->recipe_type, task->recipe))
            recipe_list.push_back(int16_t(n));
    }
    std::stable_sort(recipe_list.begin(), recipe_list.end(), [](int16_t a, int16_t b) {
        const Recipe& ra = *recipe_array.get(a);
        const Recipe& rb = *recipe_array.get(b);
        const int16_t ta = recipe_res.get_recipe(ra.record)->type,
                      tb = recipe_res.get_recipe(rb.record)->type;
        if (ta != tb) return ta < tb;
        return std::strcmp(ra.name, rb.name) < 0;
    });
}

const CCcksIn::PickEntry* CCcksIn::get_pick_entry(int n) const {
    return n >= 1 && n <= int(pick_list.size()) ? &pick_list[size_t(n - 1)] : nullptr;
}

int16_t CCcksIn::get_recipe_entry(int n) const {
    return n >= 1 && n <= int(recipe_list.size()) ? recipe_list[size_t(n - 1)] : 0;
}

// -- The dish preview --

void CCcksIn::setup_preview_lights() {
    preview.clear_scene(true);
    preview.add_lights(opaque_white);
}

void CCcksIn::build_plate_preview(int32_t record) {
    preview.remove_actor(dish_number);
    preview.remove_actor(plate_number);
    dish_actor = plate_actor = nullptr;
    dish_number = plate_number = 0;
    preview_record = 0;
    RecipeRecord* r =
        record >= 1 && record <= recipe_res.get_recipe_count() ? recipe_res.get_recipe(record) : nullptr;
    if (!r) return;
    preview_record = record;
    dish_actor = preview.add_actor(recipe_res.get_dish_model(record, 0), dish_owner_kind, r, &dish_number);
    ItemInfo* plate = food_plate::find_item();
    plate_actor = plate ? preview.add_actor(plate->get_model(), 1, nullptr, &plate_number) : nullptr;
    if (plate_actor) food_plate::dress(*plate_actor);
}

void CCcksIn::touch_preview_models() {
    if (preview_record) recipe_res.touch_dish_model(preview_record, 0);
    if (ItemInfo* plate = food_plate::find_item()) plate->touch();
}

void CCcksIn::clear_preview() {
    preview.remove_actor(dish_number);
    preview.remove_actor(plate_number);
    dish_actor = plate_actor = nullptr;
    dish_number = plate_number = 0;
    preview_record = 0;
    preview.clear_scene(false);
}

void CCcksIn::render_3d_view() {
    if (is_shown() && preview.can_render()) preview.render();
}
