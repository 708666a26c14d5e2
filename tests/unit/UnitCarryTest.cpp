// Carried items: taking items in the two groups, the refusals, putting
// down with keep and force, fades in a watched restaurant and removal at
// once in the background, the effect item and the search by type.
#include <gtest/gtest.h>

#include "core/data/GameSet.h"
#include "engine/model/Actor.h"
#include "firm/FirmBlock.h"
#include "interior/FloorArray.h"
#include "interior/InteriorTables.h"
#include "interior/ItemFixture.h"
#include "interior/items/ItemArray.h"
#include "interior/rooms/RoomArray.h"
#include "interior/rooms/RoomRes.h"
#include "system/Sys.h"
#include "unit/Unit.h"
#include "unit/UnitArray.h"
#include "unit/WalkFixture.h"
#include "view/BaseView.h"
#include "interior/InteriorHooks.h"
#include "view/ViewFixture.h"
#include "view/city/CityView.h"
#include "writers/NameTables.h"

namespace {

// Types: 10 two tools, 11 one glass, 12 not carriable, 13 without records,
// 69 story character 1's cigar, 78 an arrow (an attachment).
enum : int16_t { tool = 10, glass = 11, fixed = 12, none = 13, cigar = 69, arrow = 78 };

class UnitCarry : public walk_test::WalkFixture {
  protected:
    void SetUp() override {
        WalkFixture::SetUp();
        item_array.delete_all();
        item_res.deinit();
        std::vector<writers::ItemRow> rows;
        for (const auto& [c, t, name] :
             {std::tuple{1, tool, "KNIFE"}, std::tuple{1, tool, "BOARD"}, std::tuple{1, glass, "GLASS"},
              std::tuple{1, fixed, "STOVE"}, std::tuple{12, arrow, "ARROW"}, std::tuple{1, cigar, "CIGAR"}}) {
            writers::ItemRow r = item_test::item_row(c, t);
            r.code = r.name = name;
            rows.push_back(r);
        }
        item_test::open_item_tables(*folder, rows, writers::room_table().bytes(),
                                    [](int t) { return t == fixed ? "NNNNNNN" : "NYNNNNN"; });
        u = person(30, 4);
        // A deleted item drops the actors it still owns through the view.
        city_view.install_interior_hooks();
    }
    void TearDown() override {
        interior_hooks::install(nullptr);
        WalkFixture::TearDown();
    }

    // Frames of 20 ms until the item is fully shown; the time it took.
    int ms_to_show(int32_t id) {
        int ms = 0;
        while (item_array.get(id)->fade < 255 && ms < 5000) {
            u->process_frame();
            sys.now += sys.frame_ms;
            ms += int(sys.frame_ms);
        }
        return ms;
    }

    static int live_items() {
        int n = 0;
        for (int i = 1; i <= item_array.size(); ++i) n += item_array.get(i) != nullptr;
        return n;
    }

    Unit* u = nullptr;
};

TEST_F(UnitCarry, HandLettersAndTheirGroups) {
    const struct {
        char letter;
        int32_t code;
        bool left;
    } cases[] = {{'r', 0, false}, {'l', 1, true}, {'h', 3, true}, {'p', 2, true}, {'x', 2, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.letter);
        const int32_t id = u->attach_item_of_type(glass, c.letter, 10, nullptr, 0);
        ASSERT_NE(id, 0);
        const CarriedSlot& s = u->get_group(c.left)[0];
        EXPECT_EQ(s.item_id, id);
        EXPECT_EQ(s.hand_code, c.code);
        EXPECT_TRUE(item_array.get(id)->flags & Item::flag_carried);
        u->release_group(c.left, 10, 1);
        EXPECT_EQ(item_array.get(id), nullptr);
    }
}

TEST_F(UnitCarry, RefusalsMakeNoItem) {
    const int before = live_items();
    EXPECT_EQ(u->attach_item_of_type(none, 'r', 10, nullptr, 0), 0);
    EXPECT_EQ(u->attach_item_of_type(fixed, 'r', 10, nullptr, 0), 0);
    EXPECT_EQ(u->attach_item_by_name("SPOON", 'r', 10, nullptr, 0), 0);
    EXPECT_EQ(u->attach_item(0, 0, 10, nullptr, 0), 0);
    EXPECT_EQ(u->attach_item(7, 0, 10, nullptr, 0), 0);
    EXPECT_EQ(live_items(), before);
    for (int i = 0; i < 4; ++i) EXPECT_NE(u->attach_item_by_name("GLASS", 'r', 10, nullptr, 0), 0);
    EXPECT_EQ(u->attach_item_by_name("GLASS", 'r', 10, nullptr, 0), 0);
    EXPECT_EQ(live_items(), before + 4);
    // The other group still has room.
    EXPECT_NE(u->attach_item_by_name("GLASS", 'l', 10, nullptr, 0), 0);
    EXPECT_EQ(u->count_items_group2(), 4);
    EXPECT_EQ(u->count_items_group1(), 1);
}

TEST_F(UnitCarry, TheSlotKeepsCodeOffsetAndKeep) {
    const float offset[3] = {0, 0, 3.0f};
    const int32_t id = u->attach_item_by_name("KNIFE", 'r', 0, offset, 1);
    const CarriedSlot& s = u->carried_group2[0];
    EXPECT_EQ(s.item_id, id);
    EXPECT_EQ(s.fade, 1);  // 0 or less fades at the slowest speed
    EXPECT_EQ(s.keep, 1);
    EXPECT_FLOAT_EQ(s.offset[2], 3.0f);
    EXPECT_EQ(item_array.get(id)->item_type, tool);
}

TEST_F(UnitCarry, FadeNineTakesAbout1111MsAndTenShowsAtOnce) {
    const int32_t id = u->attach_item_of_type(tool, 'r', 9, nullptr, 0);
    EXPECT_EQ(item_array.get(id)->fade, 0);
    const int ms = ms_to_show(id);
    EXPECT_NEAR(ms, 1111, 25);
    EXPECT_EQ(u->carried_group2[0].fade, 0);
    const int32_t shown = u->attach_item_of_type(tool, 'r', 10, nullptr, 0);
    EXPECT_EQ(item_array.get(shown)->fade, 255);
}

TEST_F(UnitCarry, PuttingDownFadesOutThenDeletes) {
    const int32_t id = u->attach_item_of_type(glass, 'r', 10, nullptr, 0);
    u->release_hand('r', 5, 0);
    ASSERT_NE(item_array.get(id), nullptr);
    EXPECT_EQ(u->carried_group2[0].fade, -5);
    EXPECT_TRUE(item_array.get(id)->flags & Item::flag_closed);
    int frames = 0;
    while (item_array.get(id) && frames < 500) {
        u->process_frame();
        sys.now += sys.frame_ms;
        ++frames;
    }
    EXPECT_NEAR(frames * 20, 2000, 40);
    EXPECT_EQ(u->carried_group2[0].item_id, 0);
}

TEST_F(UnitCarry, BackgroundModeRemovesAtOnceWhateverTheFade) {
    firm->block().set<int8_t>(FirmBlock::process_mode, 2);
    const int32_t id = u->attach_item_of_type(tool, 'l', 3, nullptr, 0);
    EXPECT_EQ(item_array.get(id)->fade, 255);  // no fade-in unseen
    u->release_hand('l', 3, 0);
    EXPECT_EQ(item_array.get(id), nullptr);
    EXPECT_EQ(u->count_items_group1(), 0);
}

TEST_F(UnitCarry, KeepHoldsUnlessForced) {
    const int32_t id = u->attach_item_of_type(tool, 'l', 10, nullptr, 1);
    u->release_hand('l', 10, 0);
    EXPECT_NE(item_array.get(id), nullptr);
    EXPECT_EQ(u->carried_group1[0].item_id, id);
    u->release_hand('l', 10, 1);
    EXPECT_EQ(item_array.get(id), nullptr);
    EXPECT_EQ(u->carried_group1[0].item_id, 0);
}

TEST_F(UnitCarry, PuttingDownAnItemNotHeldDoesNothing) {
    const int32_t id = u->attach_item_of_type(tool, 'l', 10, nullptr, 0);
    u->release_carried_item(id, false, 10, 1);
    u->release_carried_item(id + 100, true, 10, 1);
    EXPECT_EQ(u->count_items_group1(), 1);
    EXPECT_NE(item_array.get(id), nullptr);
}

TEST_F(UnitCarry, BothGroupsHoldingATypeReportTheLeftOne) {
    const int32_t right = u->attach_item_of_type(tool, 'r', 10, nullptr, 0);
    const int32_t left = u->attach_item_of_type(tool, 'l', 10, nullptr, 0);
    int32_t id = -1;
    char letter = '?';
    EXPECT_TRUE(u->find_carried_item_of_type(tool, id, letter));
    EXPECT_EQ(id, left);
    EXPECT_EQ(letter, 'l');
    u->release_hand('l', 10, 1);
    EXPECT_TRUE(u->find_carried_item_of_type(tool, id, letter));
    EXPECT_EQ(id, right);
    EXPECT_EQ(letter, 'r');
    EXPECT_FALSE(u->find_carried_item_of_type(glass, id, letter));
    EXPECT_EQ(id, 0);
    EXPECT_EQ(letter, 0);
}

TEST_F(UnitCarry, TheEffectItemReplacesTheEarlierOne) {
    const int32_t hand = u->attach_item_of_type(tool, 'l', 10, nullptr, 0);
    ASSERT_NE(u->attach_effect_item(arrow, 9, nullptr, 1), 0);
    const int before = live_items();
    // The first is put down at once, keep byte or not.
    const int32_t second = u->attach_effect_item(arrow, 9, nullptr, 1);
    EXPECT_EQ(live_items(), before);
    EXPECT_EQ(u->count_items_group1(), 2);
    EXPECT_EQ(u->carried_group1[0].item_id, hand);
    EXPECT_EQ(u->carried_group1[1].item_id, second);
    EXPECT_EQ(u->carried_group1[1].hand_code, 2);
    EXPECT_FLOAT_EQ(u->carried_group1[1].offset[2], 0);
}

TEST_F(UnitCarry, TrayItemsTypesAndDropping) {
    const int32_t a = u->attach_item_of_type(glass, 'p', 10, nullptr, 0);
    const int32_t b = u->attach_item_of_type(tool, 'p', 10, nullptr, 0);
    const int32_t hand = u->attach_item_of_type(glass, 'l', 10, nullptr, 0);
    u->release_tray_items(b, 10, 0);
    EXPECT_EQ(item_array.get(b), nullptr);
    EXPECT_NE(item_array.get(a), nullptr);
    u->release_tray_items(0, 10, 0);
    EXPECT_EQ(item_array.get(a), nullptr);
    EXPECT_NE(item_array.get(hand), nullptr);
    const int32_t right = u->attach_item_of_type(tool, 'r', 10, nullptr, 0);
    u->release_items_of_type(glass, 'l', 10, 0);
    EXPECT_EQ(item_array.get(hand), nullptr);
    EXPECT_NE(item_array.get(right), nullptr);
    u->attach_item_of_type(glass, 'l', 10, nullptr, 0);
    u->drop_carried_items(10, 0);
    EXPECT_EQ(u->count_items_group1() + u->count_items_group2(), 0);
}

TEST_F(UnitCarry, CompactingKeepsTheOrderOfTaking) {
    int32_t ids[4];
    for (int32_t& id : ids) id = u->attach_item_of_type(glass, 'r', 10, nullptr, 0);
    item_array.delete_item(ids[1]);
    EXPECT_EQ(u->count_items_group2(), 3);
    EXPECT_EQ(u->carried_group2[0].item_id, ids[0]);
    EXPECT_EQ(u->carried_group2[1].item_id, ids[2]);
    EXPECT_EQ(u->carried_group2[2].item_id, ids[3]);
    EXPECT_EQ(u->carried_group2[3].item_id, 0);
}

TEST_F(UnitCarry, StoryCharacterOneHoldsItsItemOnlyWhileStanding) {
    const auto held = [this] {
        int32_t id = 0;
        char letter = 0;
        return u->find_carried_item_of_type(cigar, id, letter) && letter == 'l';
    };
    u->story_character_id = 1;
    u->set_action(UnitAction(0));
    EXPECT_TRUE(held());
    EXPECT_EQ(u->count_items_group1(), 1);
    u->set_action(UnitAction(16));
    EXPECT_EQ(u->count_items_group1(), 1);  // one, not a second
    u->set_action(UnitAction(30));
    EXPECT_FALSE(held());  // put down at once
    u->finish_order(1);    // still seated: order 1
    EXPECT_FALSE(held());
    u->action.set(0);
    u->finish_order(1);
    EXPECT_TRUE(held());
    // As the player's avatar, or as another character: never.
    u->release_hand('l', 10, 1);
    u->type = Unit::type_avatar;
    u->set_action(UnitAction(0));
    EXPECT_FALSE(held());
    u->type = Unit::type_customer;
    u->story_character_id = 2;
    u->set_action(UnitAction(0));
    EXPECT_FALSE(held());
}

// The item's own actors (its smoke, its mirror image) go with it; an actor
// whose number it still names but that now belongs to another stays.
TEST_F(UnitCarry, ThePutDownItemTakesItsOwnActorsAlong) {
    const auto add_actor = [](int kind, void* owner) {
        const int n = BaseView::actor_list.add(nullptr, false);
        BaseView::actor_list.get(n)->set_owner(kind, owner);
        return n;
    };
    for (const bool at_once : {true, false}) {
        SCOPED_TRACE(at_once ? "put down at once" : "faded out");
        const int32_t id = u->attach_item_of_type(glass, 'r', 10, nullptr, 0);
        Item* item = item_array.get(id);
        ASSERT_NE(item, nullptr);
        int other_owner = 0;
        item->effect_actor_id = add_actor(BaseView::kind_item_effect, item);
        item->actor2_id = add_actor(BaseView::kind_item, &other_owner);
        const int smoke = item->effect_actor_id, other = item->actor2_id;
        if (at_once) {
            u->release_group(false, 10, 1);
        } else {
            u->release_group(false, 5, 1);
            for (int ms = 0; item_array.get(id) && ms < 5000; ms += int(sys.frame_ms)) {
                u->process_frame();
                sys.now += sys.frame_ms;
            }
        }
        EXPECT_EQ(item_array.get(id), nullptr);
        EXPECT_EQ(BaseView::actor_list.get(smoke), nullptr) << "the smoke went with the item";
        ASSERT_NE(BaseView::actor_list.get(other), nullptr);
        EXPECT_EQ(BaseView::actor_list.get(other)->get_owner(), &other_owner);
        BaseView::actor_list.deinit();
    }
}

TEST_F(UnitCarry, ReleasingTheUnitDeletesWhatItHeld) {
    const int32_t a = u->attach_item_of_type(glass, 'r', 10, nullptr, 1);
    const int32_t b = u->attach_item_of_type(tool, 'h', 4, nullptr, 1);
    unit_array.delete_unit(int16_t(u->unit_number));
    EXPECT_EQ(item_array.get(a), nullptr);
    EXPECT_EQ(item_array.get(b), nullptr);
}

// Put down at once, a carried item takes its particle effect and its
// mirror along: both name the item as their owner, which is deleted.
TEST_F(UnitCarry, PutDownAtOnceTheItemsEffectAndMirrorGoWithIt) {
    const int32_t id = u->attach_item_by_name("GLASS", 'l', 10, nullptr, 0);
    Item* item = item_array.get(id);
    ASSERT_NE(item, nullptr);
    ActorDef* def = viewtest::ground_square(4);
    const auto actor_of = [&](int kind, void* owner) {
        const int n = BaseView::actor_list.add(def, true);
        BaseView::actor_list.get(n)->set_owner(kind, owner);
        return n;
    };
    const int effect = actor_of(BaseView::kind_item_effect, item);
    const int mirror = actor_of(BaseView::kind_item_mirror, item);
    item->effect_actor_id = effect;
    item->actor2_id = mirror;
    u->drop_carried_items(10, 0);
    EXPECT_EQ(item_array.get(id), nullptr);
    EXPECT_EQ(BaseView::actor_list.get(effect), nullptr);
    EXPECT_EQ(BaseView::actor_list.get(mirror), nullptr);
    for (const int n : {effect, mirror})
        if (BaseView::actor_list.get(n)) BaseView::actor_list.del(n);
    delete def;
}

}  // namespace
