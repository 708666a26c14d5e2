// Applying a table decoration: the decoration spots of each table top the
// scope covers, the net cost checked against the company's cash before
// anything changes, then the old decorations sold and the new ones bought
// through the floors.
#include <algorithm>

#include "core/data/GamePlayRes.h"
#include "core/text/TxtRes.h"
#include "firm/Firm.h"
#include "firm/money/Franchise.h"
#include "firm/money/FranchiseArray.h"
#include "firm/money/Group.h"
#include "firm/money/GroupArray.h"
#include "game/tables/GamePlayValue.h"
#include "interior/Floor.h"
#include "interior/FloorArray.h"
#include "interior/InteriorTables.h"
#include "interior/items/ItemArray.h"
#include "interior/rooms/PlacedRoomArray.h"
#include "screens/design/IDetaiIn.h"

namespace {

const ItemInfo* record_of(int n) {
    return n >= 1 && n <= item_res.get_count() ? item_res.get_item(n) : nullptr;
}

Firm* firm_of(const Item& item) {
    const Floor* floor = floor_array.get(item.floor_id);
    return floor ? floor->get_firm() : nullptr;
}

}  // namespace

void IDetaiIn::find_decoration_spots(int32_t table) {
    const Item* top = item_array.get(table);
    const PlacedRoom* room = top ? placed_room_array.get(top->placed_room_id) : nullptr;
    if (!room) return;
    spot_x1 = int16_t(top->x1 + 1);
    spot_y1 = int16_t(top->y1 + 1);
    if (room->item_count <= 3) return;
    const bool across = top->facing == 2 || top->facing == 6;
    spot_x2 = int16_t(top->x2 - 1);
    spot_y2 = int16_t(across ? top->y2 - 1 : top->y1 + 1);
}

int IDetaiIn::collect_decoration_targets(std::vector<Target>& list, int32_t table, int new_item) {
    const Item* top = item_array.get(table);
    const PlacedRoom* room = top ? placed_room_array.get(top->placed_room_id) : nullptr;
    Floor* floor = top ? floor_array.get(top->floor_id) : nullptr;
    if (!room || !floor) return 0;
    find_decoration_spots(table);
    const int spots = room->item_count > 3 ? 2 : 1;
    const int16_t xs[2] = {spot_x1, spot_x2}, ys[2] = {spot_y1, spot_y2};
    for (int k = 0; k < spots; ++k) {
        const int32_t old_id = floor->find_own_item_at(xs[k], ys[k], 1);
        const Item* old_item = item_array.get(old_id);
        if (new_item != 0 && old_item && old_item->item_number == new_item) continue;
        if (new_item == 0 && !old_item) continue;
        list.push_back({floor->id, xs[k], ys[k], old_item ? old_id : 0});
    }
    return 1;
}

void IDetaiIn::collect_table_tops(const Firm& firm, int item_number, std::vector<int32_t>& out) {
    for (int f = firm.get_floor_count(); f >= 1; --f) {
        const Floor* floor = firm.get_floor(f);
        if (!floor) continue;
        for (int n = floor->get_own_item_count(); n >= 1; --n) {
            const Item* item = item_array.get(floor->get_own_item(n));
            if (!item || item->item_class != class_table_top) continue;
            if (item_number && item->item_number != item_number) continue;
            out.push_back(item->id);
        }
    }
}

void IDetaiIn::remove_item(int32_t item, int8_t book) {
    const Item* it = item_array.get(item);
    Floor* floor = it ? floor_array.get(it->floor_id) : nullptr;
    if (floor) floor->remove_item_by_id(item, 1, book);
}

int IDetaiIn::apply_decoration() {
    const Item* top = get_item();
    if (!top || placed_room_array.is_deleted(top->placed_room_id)) return 0;
    const int new_item = chosen_decoration();
    std::vector<Target> targets;
    targets.reserve(10);
    std::vector<int32_t> tables;
    if (scope == scope_item) {
        tables.push_back(top->id);
    } else {
        const Firm* firm = firm_of(*top);
        if (!firm) return 0;
        if (scope == scope_franchise) {
            const Franchise* franchise = franchise_array.get(firm->get_franchise_id());
            if (!franchise) return 0;
            for (int n = franchise->get_firm_count(); n >= 1; --n)
                if (const Firm* member = franchise->get_firm(n)) collect_table_tops(*member, 0, tables);
        } else {
            collect_table_tops(*firm, scope == scope_kind ? top->item_number : 0, tables);
        }
    }
    for (int32_t table : tables) collect_decoration_targets(targets, table, new_item);
    if (targets.empty()) return 1;
    if (const ItemInfo* info = record_of(new_item)) {
        const float share = game_play_value::real("ITEM$$$$", "writeOff");
        float cost = float(targets.size()) * info->price;
        for (auto t = targets.rbegin(); t != targets.rend(); ++t)
            if (const Item* old_item = item_array.get(t->old_item))
                if (const ItemInfo* old_info = record_of(old_item->item_number))
                    cost -= (1 - share) * old_info->price;
        Group* group = group_array.get(1);
        PlayerGroup* player = group ? group->as_player_group() : nullptr;
        if (!player || player->get_cash() - cost < 0) {
            message_box.set_message(txt_basic.basic_extup_9());
            message_box.open();
            return 0;
        }
    }
    for (auto t = targets.rbegin(); t != targets.rend(); ++t) {
        if (!item_array.is_deleted(t->old_item)) remove_item(t->old_item, 1);
        if (!new_item) continue;
        Floor* floor = floor_array.get(t->floor);
        if (floor && floor->check_item_placement(new_item, 0, t->x, t->y))
            floor->add_item(int16_t(new_item), 0, t->x, t->y, 1, 0);
    }
    return 1;
}
