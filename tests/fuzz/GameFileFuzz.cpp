// Arbitrary bytes as a saved game: listed (header from the file, expanding
// it when it is packed), loaded, and then taken as a header copy beside a
// packed file.
#include "ScratchFuzz.h"

#include "core/data/GamePlayRes.h"
#include "core/data/GameSet.h"
#include "firm/FirmUpgradeArray.h"
#include "firm/food/FoodMenuArray.h"
#include "firm/food/FoodOrderArray.h"
#include "firm/food/IngredientArray.h"
#include "firm/food/RecipeArray.h"
#include "firm/money/FranchiseArray.h"
#include "firm/money/GroupArray.h"
#include "game/calendar/MessageArray.h"
#include "game/calendar/TipsArray.h"
#include "interior/FloorArray.h"
#include "interior/InteriorTables.h"
#include "interior/Place.h"
#include "interior/goods/FoodLiftArray.h"
#include "interior/goods/InventoryArray.h"
#include "interior/items/ItemArray.h"
#include "interior/rooms/PlacedRoomArray.h"
#include "interior/rooms/RoomArray.h"
#include "interior/rooms/RoomRes.h"
#include "save/CitySections.h"
#include "save/GameFile.h"
#include "save/GameFileArray.h"
#include "writers/GameTables.h"

namespace {

// The ITEM records the seeds' items go by, and the areas of every place.
const std::vector<std::pair<int, int>> item_kinds = {{2, 7}, {10, 1}, {13, 1}, {18, 117}, {5, 53}, {8, 60}};

void open_tables() {
    static bool open = false;
    if (open) return;
    open = true;
    const writers::Bytes set = writers::item_kind_set(item_kinds);
    fuzz::put_file("RESOURCE/STD.SET", set.data(), set.size());
    game_set.init();
    game_set.open_set(game_set.find_set("STD"));
    room_res.init();
    item_res.init();
    static const char constants[] = "{PLACE}\r\n[maxArea]3\r\n{ITEM$$$$}\r\n[writeOff]0\r\n";
    game_play_res.parse_text(constants, uint32_t(sizeof constants - 1));
    Place::load_constants();
}

// Every load reads into an emptied model; the arrays the body fills are
// emptied before each input (orders before the menus they link to).
void empty_model() {
    item_array.delete_all();
    floor_array.delete_all();
    room_array.delete_all();
    placed_room_array.delete_all();
    food_lift_array.delete_all();
    firm_upgrade_array.delete_all();
    food_order_array.delete_all();
    food_menu_array.delete_all();
    recipe_array.delete_all();
    ingredient_array.delete_all();
    inventory_array.delete_all();
    franchise_array.delete_all();
    group_array.delete_all();
    message_array.deinit();
    tips_array.deinit();
    save_sections::empty_city_arrays();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::refuse_by_exception();
    fuzz::enter_scratch("gamefile");
    open_tables();
    empty_model();
    try {
        fuzz::put_file("SAVE/GAME1.SAV", data, size);
        GameFile f("SAVE\\GAME1.SAV");
        f.check_header();
        fuzz::put_file("SAVE/GAME1.SAV", data, size);
        f.load(0);
        // The bytes as the header copy of a packed file.
        static const uint8_t packed[] = {0x01, 0x02, 0x03, 0x04, 0x05, 0x06};
        fuzz::put_file("SAVE/GAME2.SAV", packed, sizeof packed);
        fuzz::put_file("SAVE/GAME2.SAH", data, size);
        GameFile g("SAVE\\GAME2.SAV");
        g.check_header();
        game_file_array.set_error("");
    } catch (const FatalReport&) {
    }
    return 0;
}
