// What the GL tests of people at work in the kit restaurant share: item
// types, a floor's first item of a type, the actor of a held item, and a
// held item's picture compared with the frame after it was put down.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "KitGameGl.h"
#include "city/City.h"
#include "engine/model/Actor.h"
#include "firm/Firm.h"
#include "game/characters/StaffRes.h"
#include "interior/Floor.h"
#include "interior/items/Item.h"
#include "interior/items/ItemArray.h"
#include "shell/window/DisplayMode.h"
#include "unit/Unit.h"
#include "view/city/CityView.h"

namespace held_shot {

using kit_game::KitGame;

constexpr int16_t type_counter = 14, type_chair = 7, type_tray = 73, type_held_drink = 75;
constexpr int settle_frames = 3;

// The floor's first item of the type.
inline Item* first_item(const Floor& f, int16_t type) {
    for (int n = 1; n <= f.get_item_count(); ++n)
        if (Item* i = item_array.get(f.get_item(n)); i && i->item_type == type) return i;
    return nullptr;
}

// The shown city's first restaurant of the player's with a pick-up counter
// on its first storey; null none.
inline Firm* players_restaurant_with_counter() {
    City* city = city_view.get_city();
    for (int n = 1; city && n <= city->get_firm_count(); ++n) {
        Firm* f = city->get_firm(n);
        if (f && !f->is_ai_firm() && f->get_floor(1) && first_item(*f->get_floor(1), type_counter)) return f;
    }
    return nullptr;
}

// The STAFF table's first person of the kind and that person's looks;
// record 0 when there is none.
inline int32_t staff_record_of_kind(int kind, UnitLook* look) {
    for (int32_t n = 1; n <= staff_res.get_table_count(); ++n)
        if (const StaffRecord* info = staff_res.get_staff_info(n); info->kind == kind) {
            look->head = info->head;
            look->body = info->model;
            return n;
        }
    return 0;
}

// The right hand's actor of an item of the type; null none.
inline Actor* right_hand_actor(const Unit& u, int16_t type) {
    for (int s = 0; s < Unit::carried_slots; ++s)
        if (const Item* i = item_array.get(u.carried_group2[s].item_id); i && i->item_type == type)
            return u.get_carried_actor(false, s);
    return nullptr;
}

inline bool woody(uint32_t c) {
    const int r = int(c >> 16 & 0xFF), g = int(c >> 8 & 0xFF), b = int(c & 0xFF);
    return r > g && g > b && r >= 24;
}

// A held item's frame and the frame after it was put down, compared around
// the item's screen point: how many pixels changed, and how many of those
// showed the item's wood.
struct HeldShot {
    static constexpr int around = 12;
    std::vector<uint32_t> with;
    int changed = 0, wood = 0;
    int wait = 0;
    bool taken = false;
    int x = -1, y = -1;

    // Some frames after the start, the picture and the item's point; then
    // put_down, and some frames later the second picture. True once both
    // are taken.
    template <class PutDown>
    bool step(Actor* item, PutDown put_down) {
        if (++wait < settle_frames) return false;
        if (with.empty()) {
            if (!item) return false;
            Sphere s;
            item->get_bounding_sphere(&s, true);
            with = KitGame::back_buffer();
            if (!KitGame::screen_point(s.centre, &x, &y)) return false;
            put_down();
            wait = 0;
            return false;
        }
        const std::vector<uint32_t> without = KitGame::back_buffer();
        for (int py = std::max(0, y - around); py <= std::min(display_mode.height - 1, y + around); ++py)
            for (int px = std::max(0, x - around); px <= std::min(display_mode.width - 1, x + around); ++px) {
                const size_t n = size_t(py) * size_t(display_mode.width) + size_t(px);
                if ((with[n] & 0xFFFFFF) == (without[n] & 0xFFFFFF)) continue;
                ++changed;
                wood += woody(with[n]);
            }
        taken = true;
        return true;
    }
    void expect_shown(const char* what) const {
        SCOPED_TRACE(what);
        ASSERT_TRUE(taken);
        EXPECT_GE(changed, 10) << "of the pixels around " << x << ", " << y << " once put down";
        EXPECT_GE(wood, 5) << "of them in the item's wood";
    }
};

}  // namespace held_shot
