// The tutorial lessons' part of the kit: their recipes and items (appended
// to the standard tables by KitStaff.cpp and KitItems.cpp), the second
// scenario's script SCENE2.TXT, which hires Mario Corleone into "La Cosa
// Nostra", gives the company the lessons' recipes and the farm, runs the
// six lessons one after the other (the contest hall opening with its
// contest before the fifth), and sends a guest there before the sixth.
#include "KitLessons.h"

#include "Kit.h"

namespace kit_lessons {

namespace {

struct LessonRecipe {
    const char* code;
    const char* name;
    const char* type;
    std::vector<std::string> classes;
    const char* price;
};

const LessonRecipe lesson_recipes[] = {
    {"CREPESMA", "Crepes", "DESSERT", {"FRENCH"}, "5.50"},
    {"SPICYMAR", "Spicy marinade", "APPETIZR", {"ITALIAN"}, "6.50"},
    {"MIXEDCAS", "Mixed casserole", "MAIN", {"AMERICAN", "FRENCH", "ITALIAN"}, "0"},
};

}  // namespace

void add_recipes(std::vector<writers::RecipeRow>& rows, const writers::RecipeRow& like) {
    for (const LessonRecipe& l : lesson_recipes) {
        writers::RecipeRow r = like;
        r.code = r.model = l.code;
        r.name = l.name;
        r.type = l.type;
        r.classes = l.classes;
        r.description = std::string("The tutorial's ") + l.name + ".";
        r.price = l.price;
        r.start = "T";
        r.available = "1";
        rows.push_back(r);
    }
}

std::vector<std::string> recipe_codes() {
    std::vector<std::string> codes;
    for (const LessonRecipe& l : lesson_recipes) codes.push_back(l.code);
    return codes;
}

// Milk and sugar for the crepes, capers (which the sixth lesson's chef
// carries) in the marinade, beef in the casserole; tomatoes in all three,
// which the farm sells.
void add_recipe_ingredients(writers::DbfWriter& table) {
    table.row({"CREPESMA", "MILK", "200", "F"}).row({"CREPESMA", "SUGAR", "50", "F"});
    table.row({"CREPESMA", "TOMATO", "1", "T"});
    table.row({"SPICYMAR", "TOMATO", "2", "F"}).row({"SPICYMAR", "CAPER", "20", "F"});
    table.row({"SPICYMAR", "HERBS", "1", "T"});
    table.row({"MIXEDCAS", "TOMATO", "2", "F"}).row({"MIXEDCAS", "BEEF", "200", "F"});
}

void add_items(std::vector<writers::ItemRow>& rows, ItemMaker item) {
    // The pot of the fourth lesson's kitchen.
    writers::ItemRow processor =
        item("PROC01", "Food processor", "KITCHEN", "Food Processor", "350.00", 1, 1);
    processor.rating[0] = "5";
    rows.push_back(processor);
    // What furnishes toilets and dining rooms beside their doors.
    writers::ItemRow mirror = item("MIRROR01", "Wall mirror", "DECOR", "Wall Mirror", "80.00", 1, 1);
    mirror.mount_height = "70";
    mirror.rating[0] = "15";
    rows.push_back(mirror);
    writers::ItemRow flowers = item("FLOWER01", "Flower stand", "DECOR", "Flower Stand", "60.00", 1, 1);
    flowers.rating[0] = "20";
    rows.push_back(flowers);
    // The lessons' dishes on the tables.
    for (const LessonRecipe& l : lesson_recipes)
        rows.push_back(item(l.code, "Dish", "ATTACH", "Dish", "0", 1, 1));
}

namespace {

// Each lesson waits until the one before has ended; lesson 5 goes on at
// the contest hall's registration.
const char* const scene2_script =
    "\"Scene2\" {\r\n"
    "INT started\r\n"
    "INIT {\r\n"
    "  started = 0\r\n"
    "}\r\n"
    "ID 1 {\r\n"
    "  IF( started ) { EXIT }\r\n"
    "  started = 1\r\n"
    "  FUNC(\"add_staff\", \"La Cosa Nostra\", \"Mario\", \"Corleone\", 0)\r\n"
    "  FUNC(\"add_recipe\", \"CREPESMA\", \"MILK\", 3, \"SUGAR\", 3)\r\n"
    "  FUNC(\"add_recipe\", \"MIXEDCAS\", \"TOMATO\", 3, \"BEEF\", 4)\r\n"
    "  FUNC(\"add_recipe\", \"SPICYMAR\", \"TOMATO\", 3, \"CAPER\", 3)\r\n"
    "  FUNC(\"add_supplier\", 2)\r\n"
    "  WAIT { FUNC(\"run_tutorial\", 1) }\r\n"
    "  WAIT { FUNC(\"run_tutorial\", 2) }\r\n"
    "  WAIT { FUNC(\"run_tutorial\", 3) }\r\n"
    "  WAIT { FUNC(\"run_tutorial\", 4) }\r\n"
    "  FUNC(\"set_place_script\", \"ContestHall\", \"PLACE\\ContestHall.txt\", \"PLACE\\CONTEST1\")\r\n"
    "  FUNC(\"set_place_access\", \"ContestHall\", 1)\r\n"
    "  WAIT { FUNC(\"run_tutorial\", 5) }\r\n"
    "  FUNC(\"add_special_customer\", \"Rome\", \"TOURIST\", \"TOURIST_UPPER\", 30, 2, \"Signora Pausa\",\r\n"
    "       \"STAFF\\LessonGuest.txt\", \"La Cosa Nostra\", \"WOMAN\", \"HEAD_F\", \"BODY_WOMAN\", "
    "\"SHIRT01\")\r\n"
    "  WAIT { FUNC(\"run_tutorial\", 6) }\r\n"
    "  EXIT\r\n"
    "}\r\n"
    "}\r\n";

// The sixth lesson's guest needs no script of her own.
const char* const guest_script =
    "\"LessonGuest\" {\r\n"
    "ID 1 {\r\n"
    "  EXIT\r\n"
    "}\r\n"
    "}\r\n";

void write_data(const std::string& out) {
    kit::make_dirs(out + "/SCRIPT/RPG/STAFF");
    kit::write_bytes(out + "/SCRIPT/RPG/SCENE2.TXT", scene2_script);
    kit::write_bytes(out + "/SCRIPT/RPG/STAFF/LessonGuest.txt", guest_script);
}

kit::Registration reg("lessons", 560, write_data, nullptr);

}  // namespace

}  // namespace kit_lessons
