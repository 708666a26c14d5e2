#include "interior/items/ItemArray.h"

#include <typeinfo>
#include <vector>

#include "core/memory/File.h"
#include "interior/InteriorHooks.h"
#include "interior/InteriorTables.h"
#include "interior/items/ItemKinds.h"
#include "interior/items/ItemTv.h"

Item* ItemArray::create_kind(int16_t item_class, int16_t item_type) {
    switch (item_class) {
        case 1:
            return new ItemClass1();
        case 2:
            return item_type == 6 ? static_cast<Item*>(new ItemClass2Type6()) : new ItemTable();
        case 5:
            if (item_type == 54 || item_type == 55) return new ItemRoomDoor();
            break;
        case 6:
            if (item_type == 56) return new ItemTv();
            break;
        case 7:
            return new ItemClass7();
        case 8:
            return new ItemFoodLift();
        case 9:
            return new ItemLight();
        case 10:
            return new ItemDoor();
        case 12:
            if (item_type == 78) return new ItemClass12();
            break;
        case 13:
            return new ItemClass13();
        case 14:
            return new ItemClass14();
        case 15:
            if (item_type == 109) return new ItemClass15();
            break;
        case 18:
            if ((item_type >= 117 && item_type <= 120) || item_type == 122) return new ItemClass18();
            break;
        case 19:
            return new ItemClass19();
        default:
            break;
    }
    return new Item();
}

Item* ItemArray::create_item(int record) {
    if (record < 1 || record > item_res.get_count()) return nullptr;
    const ItemInfo* info = item_res.get_item(record);
    Item* item = create_kind(info->item_class, info->item_type);
    item->item_class = info->item_class;
    item->item_type = info->item_type;
    item->item_number = int16_t(record);
    if (ItemLight* light = item->as_light()) light->set_defaults();
    return item;
}

int32_t ItemArray::enter(Item* item) {
    store.add(&item);
    item->id = store.get_cur_pos();
    return item->id;
}

int32_t ItemArray::add_item(const Item& item) {
    Item* copy = create_item(item.item_number);
    if (!copy) return 0;
    if (typeid(*copy) == typeid(item)) {
        // The same kind: its own fields come along through its saved form.
        File saved;
        saved.create_memory(1);
        item.save_to(saved);
        File back;
        back.open_memory(saved.take_memory(), 1);
        copy->load_from(back);
    }
    copy->copy_base(item);
    // A plain temporary knows nothing of a door's state.
    if (ItemDoor* door = copy->as_door()) door->refresh_closed_flag();
    return enter(copy);
}

int32_t ItemArray::add_loaded(Item* item) {
    store.add(&item);
    return store.get_cur_pos();
}

void ItemArray::delete_item(int32_t id) {
    if (Item* item = get(id)) {
        // An actor left behind would name a freed item as its owner: a held
        // item's particle effect, a table piece's model.
        for (const int32_t actor : {item->actor_id, item->actor2_id, item->effect_actor_id})
            interior_hooks::drop_owned_actor(actor, item);
        delete item;
        store.remove(id);
    }
}

bool ItemArray::get_placement(int32_t id, ItemPlacement* out) const {
    out->clear();
    Item* item = get(id);
    if (!item) return false;
    item->fill_placement(out);
    return true;
}

void ItemArray::delete_all() {
    for (int n = 1; n <= store.size(); ++n) delete get(n);
    store.clear();
}
