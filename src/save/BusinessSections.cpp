// The business sections of the game body: ingredient choices (1.6), recipes
// (1.7), carried goods (1.8), food menus (1.10), food orders (1.11),
// franchises (1.18) and companies (2.2), each in the record array form with
// its own number checked. Every count and length is checked against the
// bytes left before anything is allocated.
#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/memory/DynArrayB.h"
#include "core/memory/File.h"
#include "firm/food/FoodMenuArray.h"
#include "firm/food/FoodOrderArray.h"
#include "firm/food/IngredientArray.h"
#include "firm/food/RecipeArray.h"
#include "firm/money/FranchiseArray.h"
#include "firm/money/GroupArray.h"
#include "interior/goods/InventoryArray.h"
#include "platform/system/ByteOrder.h"
#include "save/BusinessSections.h"
#include "save/SaveCodec.h"
#include "save/SaveSections.h"

namespace save_sections {

namespace {

using C = SaveCodec;

// A chunk's length word.
constexpr int64_t word = 2;
// The smallest array dump: its header chunk.
constexpr int64_t dump_bytes = word + DynArray::header_bytes;
constexpr int dish_inventory_growth = 10, group_inventory_growth = 10, group_firm_growth = 5,
              group_supplier_growth = 10;

// Reads an int16 count chunk: 0 when cut, negative, or when `each` bytes
// per entry would run past the end.
int read_count(File& f, int16_t& n, int64_t each) {
    return C::read_value(f, n) && n >= 0 && int64_t{n} * each <= C::bytes_left(f) ? 1 : 0;
}

// The free-slot list of an array kept as a vector of owners (franchises,
// companies): the numbers it lists as free, oldest first, through a mirror
// DynArrayB of one byte a record (0 an empty number), so the list is
// written and checked as every other array's.
int write_free_ids(File& f, int size, const std::vector<int32_t>& free_ids) {
    DynArrayB mirror(1, 16, 0);
    const uint8_t live = 1;
    for (int n = 1; n <= size; ++n) mirror.add(&live);
    for (const int32_t n : free_ids) mirror.remove(n);
    return mirror.write_free_list(&f);
}

template <class IsDeleted>
int read_free_ids(File& f, int size, IsDeleted is_deleted, std::vector<int32_t>& free_ids) {
    DynArrayB mirror(1, 16, 0);
    const uint8_t live = 1;
    for (int n = 1; n <= size; ++n) {
        if (is_deleted(n))
            mirror.add_zeroed(1);
        else
            mirror.add(&live);
    }
    if (!mirror.read_free_list(&f)) return 0;
    free_ids.clear();
    for (int i = 1; i <= mirror.get_free_count(); ++i) free_ids.push_back(mirror.get_free(i));
    return 1;
}

// The record array form over such an array: Count wide, then per number the
// deleted flag and save_body(n) or, for the kinded form, the kind chunk
// first; load_body(n) appends record n (add_loaded) or fails.
template <class Count, class Array, class SaveBody>
int write_owned(File& f, const Array& array, SaveBody save_body) {
    if (!C::write_value(f, Count(array.size()))) return 0;
    for (int n = 1; n <= array.size(); ++n) {
        const uint8_t deleted = array.is_deleted(n) ? 1 : 0;
        if (!C::write_value(f, deleted) || (!deleted && !save_body(n))) return 0;
    }
    return write_free_ids(f, array.size(), array.get_free_ids());
}

template <class Count, class Array, class LoadBody>
int read_owned(File& f, Array& array, LoadBody load_body) {
    if (array.size() != 0 || !array.get_free_ids().empty()) return 0;
    Count count = 0;
    if (!C::read_value(f, count) || count < 0 || int64_t{count} * (word + 1) > C::bytes_left(f)) return 0;
    for (int n = 1; n <= count; ++n) {
        uint8_t deleted = 0;
        if (!C::read_value(f, deleted) || deleted > 1) return 0;
        if (deleted)
            array.add_loaded(nullptr);
        else if (!load_body(n))
            return 0;
        if (array.size() != n) return 0;
    }
    std::vector<int32_t> free_ids;
    if (!read_free_ids(
            f, array.size(), [&](int n) { return array.is_deleted(n); }, free_ids))
        return 0;
    array.set_free_ids(std::move(free_ids));
    return 1;
}

}  // namespace

// --- 1.6 ingredient choices ---

int save_ingredients(File& f) {
    return C::write_records<int32_t>(
        f, ingredient_array.records(), [](int n) { return ingredient_array.is_deleted(n); },
        [&](int n) { return save_ingredient(f, *ingredient_array.get(n)); });
}

int load_ingredients(File& f) {
    return C::read_records<int32_t>(f, ingredient_array.records(), [&](int n) {
        Ingredient choice;
        if (!load_ingredient(f, choice) || choice.number != n) return 0;
        return ingredient_array.add_ingredient(choice) == n ? 1 : 0;
    });
}

// --- 1.7 recipes ---

int save_recipes(File& f) {
    return C::write_records<int16_t>(
        f, recipe_array.records(), [](int n) { return recipe_array.is_deleted(n); },
        [&](int n) {
            const Recipe& r = *recipe_array.get(n);
            uint8_t b[Recipe::block_size];
            r.pack(b);
            if (!f.write(b, sizeof b) || !r.get_ingredient_list().write(f)) return 0;
            for (int i = 1; i <= r.get_contest_win_count(); ++i)
                if (!C::write_text(f, r.get_contest_win(i))) return 0;
            return 1;
        });
}

int load_recipes(File& f) {
    return C::read_records<int16_t>(f, recipe_array.records(), [&](int n) {
        uint8_t b[Recipe::block_size];
        if (!C::read_chunk(f, b, sizeof b)) return 0;
        // A recipe holds ten texts: a count above that is refused.
        Recipe* r = recipe_array.add_loaded();
        if (!r->unpack(b) || r->number != n || !C::read_dump(f, r->get_ingredient_list())) return 0;
        std::vector<std::string> texts(size_t(r->get_contest_win_count()));
        for (std::string& t : texts)
            if (!C::read_text(f, t)) return 0;
        r->restore_contest_wins(texts);
        return 1;
    });
}

// --- 1.8 carried goods ---

int save_inventory(File& f) {
    return C::write_records<int16_t>(
        f, inventory_array.records(), [](int n) { return inventory_array.is_deleted(n); },
        [&](int n) {
            uint8_t b[InventoryItem::block_size];
            inventory_array.get(n)->pack(b);
            return f.write(b, sizeof b);
        });
}

int load_inventory(File& f) {
    return C::read_records<int16_t>(f, inventory_array.records(), [&](int n) {
        uint8_t b[InventoryItem::block_size];
        if (!C::read_chunk(f, b, sizeof b)) return 0;
        InventoryItem* item = inventory_array.add_loaded();
        item->unpack(b);
        return item->id == n ? 1 : 0;
    });
}

// --- 1.10 food menus ---

namespace {

int save_menu_set(File& f, MenuSet& set) {
    uint8_t b[MenuSet::size];
    set.pack(b);
    if (!f.write(b, sizeof b) || !C::write_value(f, int16_t(set.get_entry_count()))) return 0;
    for (int i = 1; i <= set.get_entry_count(); ++i) {
        uint8_t e[MenuSetEntry::size];
        set.get_entry(i)->pack(e);
        if (!f.write(e, sizeof e)) return 0;
    }
    return 1;
}

// Entries find their dish or drink by number, from the last entry to the
// first; a number no longer on the menu leaves both links null.
int load_menu_set(File& f, FoodMenu& menu, MenuSet& set) {
    uint8_t b[MenuSet::size];
    int16_t count = 0;
    if (!C::read_chunk(f, b, sizeof b) || !read_count(f, count, word + int64_t{MenuSetEntry::size})) return 0;
    set.unpack(b);
    for (int i = 0; i < count; ++i) {
        uint8_t e[MenuSetEntry::size];
        if (!C::read_chunk(f, e, sizeof e)) return 0;
        MenuSetEntry entry;
        entry.unpack(e);
        set.add_entry(entry);
    }
    for (int i = set.get_entry_count(); i >= 1; --i) {
        MenuSetEntry& entry = *set.get_entry(i);
        entry.dish = entry.is_drink() ? nullptr : menu.get_dish(menu.find_dish(entry.id));
        entry.drink = entry.is_drink() ? menu.get_drink(menu.find_drink(entry.id)) : nullptr;
    }
    return 1;
}

int save_menu(File& f, FoodMenu& menu) {
    uint8_t head[FoodMenu::head_size];
    menu.pack_head(head);
    if (!f.write(head, sizeof head) || !C::write_value(f, int16_t(menu.get_dish_count())) ||
        !C::write_value(f, int16_t(menu.get_drink_count())))
        return 0;
    for (int i = 1; i <= menu.get_dish_count(); ++i) {
        const FoodMenuDish& dish = *menu.get_dish(i);
        std::vector<uint8_t> b(FoodMenuDish::size);
        dish.pack(b.data());
        std::vector<int16_t> items;
        for (int n = 1; n <= dish.get_inventory_count(); ++n) items.push_back(dish.get_inventory_item(n));
        if (!f.write(b.data(), uint32_t(b.size())) || !C::write_id_dump(f, items, dish_inventory_growth))
            return 0;
    }
    for (int i = 1; i <= menu.get_drink_count(); ++i) {
        std::vector<uint8_t> b(FoodMenuDrink::size);
        menu.get_drink(i)->pack(b.data());
        if (!f.write(b.data(), uint32_t(b.size()))) return 0;
    }
    // The second set comes first.
    return save_menu_set(f, *menu.get_set(2)) && save_menu_set(f, *menu.get_set(1)) ? 1 : 0;
}

int load_menu(File& f, FoodMenu& menu) {
    uint8_t head[FoodMenu::head_size];
    int16_t dishes = 0, drinks = 0;
    if (!C::read_chunk(f, head, sizeof head) || !read_count(f, dishes, 0) || !read_count(f, drinks, 0) ||
        int64_t{dishes} * (word + int64_t{FoodMenuDish::size} + dump_bytes) +
                int64_t{drinks} * (word + int64_t{FoodMenuDrink::size}) >
            C::bytes_left(f))
        return 0;
    menu.unpack_head(head);
    for (int i = 0; i < dishes; ++i) {
        std::vector<uint8_t> b(FoodMenuDish::size);
        std::vector<int16_t> items;
        if (!C::read_chunk(f, b.data(), uint32_t(b.size())) ||
            !C::read_id_dump(f, items, dish_inventory_growth) ||
            items.size() > size_t(FoodMenuDish::max_inventory))
            return 0;
        FoodMenuDish& dish = *menu.add_loaded_dish();
        dish.unpack(b.data());
        for (const int16_t item : items) dish.add_inventory_item(item);
    }
    for (int i = 0; i < drinks; ++i) {
        std::vector<uint8_t> b(FoodMenuDrink::size);
        if (!C::read_chunk(f, b.data(), uint32_t(b.size()))) return 0;
        menu.add_loaded_drink()->unpack(b.data());
    }
    return load_menu_set(f, menu, *menu.get_set(2)) && load_menu_set(f, menu, *menu.get_set(1)) ? 1 : 0;
}

}  // namespace

int save_food_menus(File& f) {
    return C::write_records<int16_t>(
        f, food_menu_array.records(), [](int n) { return food_menu_array.is_deleted(n); },
        [&](int n) { return save_menu(f, *food_menu_array.get(n)); });
}

int load_food_menus(File& f) {
    return C::read_records<int16_t>(f, food_menu_array.records(), [&](int n) {
        FoodMenu& menu = *food_menu_array.get(food_menu_array.add_menu(0));
        return load_menu(f, menu) && menu.id == n ? 1 : 0;
    });
}

// --- 1.11 food orders ---

namespace {

// The order's dish or drink as (menu record number, position), searched
// from the last position.
template <class Item, class Find>
int write_link(File& f, const Item* item, Find position_in) {
    const FoodMenu* menu = food_menu_array.get(item->menu_id);
    const int16_t m = menu ? menu->id : 0;
    const int16_t p = menu ? int16_t(position_in(*menu)) : 0;
    return C::write_value(f, m) && C::write_value(f, p) ? 1 : 0;
}

int read_link(File& f, FoodMenu*& menu, int16_t& position) {
    int16_t m = 0;
    if (!C::read_value(f, m) || !C::read_value(f, position)) return 0;
    menu = food_menu_array.get(m);
    return 1;
}

}  // namespace

int save_food_orders(File& f) {
    return C::write_records<int16_t>(
        f, food_order_array.records(), [](int n) { return food_order_array.is_deleted(n); },
        [&](int n) {
            const FoodOrder& order = *food_order_array.get(n);
            uint8_t b[FoodOrder::size];
            order.pack(b);
            const uint8_t sound = order.check() == 0 ? 1 : 0;
            if (!f.write(b, sizeof b) || !C::write_value(f, sound)) return 0;
            if (!sound) return 1;
            if (const FoodMenuDish* dish = order.get_dish())
                if (!write_link(f, dish, [&](const FoodMenu& m) {
                        for (int p = m.get_dish_count(); p >= 1; --p)
                            if (m.get_dish(p) == dish) return p;
                        return 0;
                    }))
                    return 0;
            if (const FoodMenuDrink* drink = order.get_drink())
                if (!write_link(f, drink, [&](const FoodMenu& m) {
                        for (int p = m.get_drink_count(); p >= 1; --p)
                            if (m.get_drink(p) == drink) return p;
                        return 0;
                    }))
                    return 0;
            return 1;
        });
}

// A pair naming no menu or a position off its list gives no link.
int load_food_orders(File& f) {
    return C::read_records<int16_t>(f, food_order_array.records(), [&](int n) {
        uint8_t b[FoodOrder::size];
        uint8_t sound = 0;
        if (!C::read_chunk(f, b, sizeof b) || !C::read_value(f, sound)) return 0;
        FoodOrder order;
        order.unpack(b);
        FoodMenu* menu = nullptr;
        int16_t p = 0;
        if (le::get_u32(b + FoodOrder::dish_at) && sound == 1) {
            if (!read_link(f, menu, p)) return 0;
            order.set_dish(menu ? menu->get_dish(p) : nullptr);
        }
        if (le::get_u32(b + FoodOrder::drink_at) && sound == 1) {
            if (!read_link(f, menu, p)) return 0;
            order.set_drink(menu ? menu->get_drink(p) : nullptr);
        }
        return food_order_array.add_order(order) == n ? 1 : 0;
    });
}

// --- 1.18 franchises ---

int save_franchises(File& f) {
    return write_owned<int32_t>(f, franchise_array,
                                [&](int n) { return save_franchise(f, *franchise_array.get(n)); });
}

int load_franchises(File& f) {
    return read_owned<int32_t>(f, franchise_array, [&](int n) {
        auto franchise = std::make_unique<Franchise>();
        if (!load_franchise(f, *franchise) || franchise->get_id() != n) return 0;
        franchise_array.add_loaded(std::move(franchise));
        return 1;
    });
}

// --- 2.2 companies ---

namespace {

int save_group(File& f, Group& g) {
    const std::vector<SupplyOrder>& orders = g.get_supply_orders();
    if (!f.write(g.get_block(), Group::block_size) ||
        !C::write_id_dump(f, g.get_inventory_ids(), group_inventory_growth) ||
        !C::write_id_dump(f, g.get_firm_ids(), group_firm_growth) ||
        !C::write_id_dump(f, g.get_supplier_ids(), group_supplier_growth) ||
        !C::write_value(f, int16_t(orders.size())))
        return 0;
    for (const SupplyOrder& o : orders)
        if (!save_supply_order(f, o)) return 0;
    // A computer's company ends with an empty chunk.
    const uint8_t none = 0;
    if (g.as_ai_group()) return f.write(&none, 0);
    PlayerGroup& p = *g.as_player_group();
    uint8_t b[PlayerGroup::block_size];
    p.pack_player(b);
    if (!f.write(b, sizeof b)) return 0;
    for (const std::vector<uint8_t>* table : {&p.get_ingredient_table(), &p.get_staff_table()}) {
        if (table->empty()) continue;
        if (!f.put_short(int16_t(table->size())) || !f.write(table->data(), uint32_t(table->size())))
            return 0;
    }
    return 1;
}

// A table of the player's company: a plain int16 length (0 or less fails),
// then its bytes.
int read_table(File& f, std::vector<uint8_t>& table) {
    int16_t length = 0;
    if (!C::read_short(f, length) || length <= 0 || word + length > C::bytes_left(f)) return 0;
    table.assign(size_t(length), 0);
    return C::read_chunk(f, table.data(), uint32_t(length));
}

int load_group(File& f, Group& g) {
    std::vector<uint8_t> block(Group::block_size);
    std::vector<int16_t> inventory, firms, suppliers;
    int16_t count = 0;
    if (!C::read_chunk(f, block.data(), Group::block_size) ||
        !C::read_id_dump(f, inventory, group_inventory_growth) ||
        !C::read_id_dump(f, firms, group_firm_growth) ||
        !C::read_id_dump(f, suppliers, group_supplier_growth) ||
        !read_count(f, count, word + SupplyOrder::size))
        return 0;
    std::vector<SupplyOrder> orders(static_cast<size_t>(count));
    for (SupplyOrder& o : orders)
        if (!load_supply_order(f, o)) return 0;
    g.restore(block.data(), std::move(inventory), std::move(firms), std::move(suppliers), std::move(orders));
    if (g.as_ai_group()) {
        uint8_t none = 0;
        return C::read_chunk(f, &none, 0);
    }
    PlayerGroup& p = *g.as_player_group();
    uint8_t b[PlayerGroup::block_size];
    if (!C::read_chunk(f, b, sizeof b)) return 0;
    // A multiplier below 1.0 or not a number becomes 1.0.
    p.unpack_player(b);
    std::vector<uint8_t> tables[2];
    for (int t = 0; t < 2; ++t)
        if (le::get_u32(b + 4 * t) && !read_table(f, tables[t])) return 0;
    p.restore_tables(std::move(tables[0]), std::move(tables[1]));
    return 1;
}

}  // namespace

int save_groups(File& f) {
    return write_owned<int16_t>(f, group_array, [&](int n) {
        Group& g = *group_array.get(n);
        const uint8_t type = g.as_ai_group() ? uint8_t(Group::type_ai) : uint8_t(Group::type_player);
        return C::write_value(f, type) && save_group(f, g) ? 1 : 0;
    });
}

int load_groups(File& f) {
    return read_owned<int16_t>(f, group_array, [&](int n) {
        uint8_t type = 0;
        if (!C::read_value(f, type)) return 0;
        std::unique_ptr<Group> g = GroupArray::create_group(type);
        if (!g || !load_group(f, *g) || g->get_id() != n) return 0;
        group_array.add_loaded(std::move(g));
        return 1;
    });
}

}  // namespace save_sections
