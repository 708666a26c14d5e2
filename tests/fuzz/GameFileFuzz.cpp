// Arbitrary bytes as a saved game: listed (header from the file, expanding
// it when it is packed), loaded, and then taken as a header copy beside a
// packed file.
#include "ScratchFuzz.h"

#include "firm/food/FoodMenuArray.h"
#include "firm/food/FoodOrderArray.h"
#include "firm/food/IngredientArray.h"
#include "firm/food/RecipeArray.h"
#include "firm/money/FranchiseArray.h"
#include "firm/money/GroupArray.h"
#include "game/calendar/MessageArray.h"
#include "game/calendar/TipsArray.h"
#include "interior/goods/InventoryArray.h"
#include "save/GameFile.h"
#include "save/GameFileArray.h"

namespace {

// Every load reads into an emptied model; the arrays the body fills are
// emptied before each input (orders before the menus they link to).
void empty_model() {
    food_order_array.delete_all();
    food_menu_array.delete_all();
    recipe_array.delete_all();
    ingredient_array.delete_all();
    inventory_array.delete_all();
    franchise_array.delete_all();
    group_array.delete_all();
    message_array.deinit();
    tips_array.deinit();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::refuse_by_exception();
    fuzz::enter_scratch("gamefile");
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
