// The player's path from start-up on the kit, in the running game on the
// real GL device: the intro plays (its passer carries the magic wand, whose
// smoke is an actor of its own, until the intro's script deletes her), the
// title's Credits button, Esc back to the title, the Sandbox button, Next
// and Start. On every frame each actor that belongs to an item must belong
// to a live one: an actor left behind by a deleted item is released by the
// sandbox's Start through its dangling owner.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "KitGameGl.h"
#include "engine/model/Actor.h"
#include "interior/Floor.h"
#include "interior/items/ItemArray.h"
#include "shell/input/Mouse.h"
#include "support/SdlEvents.h"
#include "unit/Unit.h"
#include "unit/UnitArray.h"
#include "view/BaseView.h"

namespace {

using kit_game::KitGame;

bool is_item_kind(int kind) {
    return kind == BaseView::kind_item || kind == BaseView::kind_item_effect ||
           kind == BaseView::kind_item_mirror;
}

bool is_live_item(const void* p) {
    for (int n = 1; n <= item_array.size(); ++n)
        if (item_array.get(n) == p) return true;
    return false;
}

// The first actor (by number) whose owner is an item no longer in the item
// array, 0 when none. Only addresses are compared.
int find_orphan_actor() {
    for (int n = 1; n <= BaseView::actor_list.size(); ++n) {
        const Actor* a = BaseView::actor_list.get(n);
        if (a && a->get_owner() && is_item_kind(a->get_owner_kind()) && !is_live_item(a->get_owner()))
            return n;
    }
    return 0;
}

bool push(SDL_Event e) {
    return SDL_PushEvent(&e) == 1;
}

// A click at a screen point as the player makes it: the cursor steered
// there a frame at a time in moves below the mouse's acceleration, then
// the button pressed and let go. Called once a frame with the same point;
// true on the frame the button goes up, and the next call starts a new
// click.
class Click {
  public:
    bool at(int x, int y) {
        if (!arrived) {
            if (std::abs(mouse.x - x) <= 4 && std::abs(mouse.y - y) <= 4) {
                arrived = true;
                return false;
            }
            int cx = mouse.x, cy = mouse.y;
            while (cx != x || cy != y) {
                const int dx = std::clamp(x - cx, -7, 7), dy = std::clamp(y - cy, -7, 7);
                push(sdl_events::motion(dx, dy));
                cx += dx;
                cy += dy;
            }
            return false;
        }
        ++t;
        if (t == 3) push(sdl_events::button(SDL_BUTTON_LEFT, true));
        if (t < 5) return false;
        push(sdl_events::button(SDL_BUTTON_LEFT, false));
        arrived = false;
        t = 0;
        return true;
    }

  private:
    bool arrived = false;
    int t = 0;
};

// The intro's unit holding an item in its left group, null when none.
Unit* find_carrier(const Floor& floor) {
    for (int n = 1; n <= floor.get_unit_count(); ++n)
        if (Unit* u = floor.get_unit(n); u && u->count_items_group1() > 0) return u;
    return nullptr;
}

TEST(IntroCreditsSandBoxGl, NoActorOutlivesItsItemFromTheIntroToTheSandboxStart) {
    if (!test_support::sample_data_folder()) GTEST_SKIP() << "ZM_SAMPLE_DATA is not set";
    enum Stage { intro, title, credits, back, sandbox, next, start, started };
    const char* const stage_names[] = {"intro",   "title", "credits", "back at the title",
                                       "sandbox", "next",  "start",   "started"};
    Stage stage = intro;
    int frame = 0, stage_frame = 0, orphan_frame = 0, orphan_actor = 0, orphan_kind = 0;
    int32_t carrier = 0, wand_id = 0;
    const Item* wand = nullptr;
    bool smoke_seen = false, carrier_deleted = false;
    std::string orphan_stage;
    Click click;
    const auto go = [&](Stage s) {
        stage = s;
        stage_frame = frame;
    };
    KitGame kit;
    kit.leave_intro = false;
    const bool ran = kit.run(
        [&] {
            ++frame;
            if (const int n = find_orphan_actor(); n && !orphan_frame) {
                orphan_frame = frame;
                orphan_actor = n;
                orphan_kind = BaseView::actor_list.get(n)->get_owner_kind();
                orphan_stage = stage_names[stage];
            }
            switch (stage) {
                case intro: {
                    if (sys.view_mode == view_modes::place && !carrier)
                        if (Floor* floor = place_view.get_floor())
                            if (Unit* u = find_carrier(*floor)) {
                                // The intro picks its prop at random: the wand, with its smoke.
                                u->release_group(true, 10, 1);
                                wand_id = u->attach_item_by_name("WAND01", 'l', 5, nullptr, 0);
                                wand = item_array.get(wand_id);
                                carrier = u->unit_number;
                            }
                    if (wand && !carrier_deleted) {
                        carrier_deleted = unit_array.get(carrier) == nullptr;
                        // Read only while the wand lives.
                        const Actor* smoke = !carrier_deleted && item_array.get(wand_id) == wand
                                                 ? BaseView::actor_list.get(wand->effect_actor_id)
                                                 : nullptr;
                        if (smoke && smoke->get_owner() == wand) smoke_seen = true;
                    }
                    if (sys.view_mode == view_modes::city && main_menu.is_shown()) go(title);
                    return true;
                }
                case title:
                    // The buttons take clicks once the title's bounce has ended.
                    if (main_menu.get_title_stage() != 0) return frame - stage_frame < 300;
                    if (click.at(400, 483)) go(credits);
                    return true;
                case credits:
                    if (!credits_screen.is_shown()) return frame - stage_frame < 50;
                    if (frame - stage_frame < 60) return true;
                    push(sdl_events::key(SDL_SCANCODE_ESCAPE, true));
                    push(sdl_events::key(SDL_SCANCODE_ESCAPE, false));
                    go(back);
                    return true;
                case back:
                    if (credits_screen.is_shown() || !main_menu.is_shown() ||
                        main_menu.get_title_stage() != 0)
                        return frame - stage_frame < 300;
                    if (click.at(400, 427)) go(sandbox);
                    return true;
                case sandbox:
                    if (!sand_box_panel.is_shown()) return frame - stage_frame < 50;
                    if (frame - stage_frame < 10) return true;
                    if (click.at(200, 548)) go(next);
                    return true;
                case next:
                    if (sand_box_panel.get_page() != 2) return frame - stage_frame < 50;
                    if (click.at(200, 548)) go(start);
                    return true;
                case start:
                    if (sand_box_panel.is_shown() || sys.view_mode != view_modes::city)
                        return frame - stage_frame < 100;
                    go(started);
                    return true;
                case started:
                    return frame - stage_frame < 10;
            }
            return false;
        },
        4000);
    ASSERT_TRUE(ran) << "stopped at the " << stage_names[stage] << " after frame " << frame;
    ASSERT_NE(wand_id, 0) << "the intro's passer took the wand";
    EXPECT_TRUE(smoke_seen) << "the wand's smoke had its actor";
    EXPECT_TRUE(carrier_deleted) << "the intro deleted its passer";
    EXPECT_EQ(stage, started) << "the sandbox's Start began the free game";
    EXPECT_EQ(orphan_frame, 0) << "actor " << orphan_actor << " (owner kind " << orphan_kind
                               << ") outlived its item at frame " << orphan_frame << ", in the "
                               << orphan_stage;
}

}  // namespace
