// zmsim --report on a game saved here: the kit's new game with the player's
// restaurant opened, staffed, given a menu and served to, and its company's
// name and cash set; every field of the printed lines against what was made.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "firm/Firm.h"
#include "firm/FirmArray.h"
#include "firm/FirmTables.h"
#include "firm/food/FoodMenu.h"
#include "firm/food/RecipeArray.h"
#include "firm/money/Group.h"
#include "firm/money/GroupArray.h"
#include "game/KitGameSuite.h"
#include "interior/Floor.h"
#include "interior/FloorArray.h"
#include "platform/system/Path.h"
#include "save/GameFile.h"
#include "save/GameFileArray.h"
#include "support/SampleData.h"
#include "unit/Unit.h"

namespace fs = std::filesystem;

namespace {

using Fields = std::map<std::string, std::string>;

// A line's key=value pairs; a quoted value ends at its closing quote, a
// backslash takes the next character as it is.
Fields parse_line(const std::string& line) {
    Fields out;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && line[i] == ' ') ++i;
        const size_t eq = line.find('=', i);
        if (eq == std::string::npos) break;
        const std::string key = line.substr(i, eq - i);
        std::string value;
        i = eq + 1;
        if (i < line.size() && line[i] == '"') {
            for (++i; i < line.size() && line[i] != '"'; ++i) {
                if (line[i] == '\\' && i + 1 < line.size()) ++i;
                value += line[i];
            }
            ++i;
        } else {
            while (i < line.size() && line[i] != ' ') value += line[i++];
        }
        out[key] = value;
    }
    return out;
}

struct Report {
    int status = -1;
    std::vector<Fields> lines;
    std::string err;
};

std::string text_of(const fs::path& path) {
    const test_support::Bytes b = test_support::read_file(path);
    return std::string(b.begin(), b.end());
}

Report run_report(const fs::path& game) {
    const fs::path out = fs::absolute("report.txt"), err = fs::absolute("report.err");
    const std::string command = std::string(ZMSIM_PROGRAM) + " --data '" + fs::current_path().string() +
                                "' --report '" + game.string() + "' >'" + out.string() + "' 2>'" +
                                err.string() + "'";
    const int raw = std::system(command.c_str());
    Report r;
    r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    std::istringstream lines(text_of(out));
    for (std::string line; std::getline(lines, line);) r.lines.push_back(parse_line(line));
    r.err = text_of(err);
    return r;
}

void add_staff(Firm& firm, int16_t type) {
    int16_t x = 0, y = 0, f = 0, room = 0;
    ASSERT_TRUE(firm.find_unit_location(type, x, y, f, room)) << "no place for type " << type;
    floor_array.get(f)->add_unit(type, x, y, {}, 0, 0);
}

class SavedGameReport : public game_test::KitGameSuite {
  protected:
    void SetUp() override {
        if (!folder) GTEST_SKIP() << "ZM_SAMPLE_DATA is not set";
        start_new_game();
    }
    void TearDown() override {
        if (!folder) return;
        end_game();
        ManagerTest::TearDown();
    }
    // The game saved as SAVE\<name>; its host path.
    fs::path save(const char* name) {
        GameFile file((std::string("SAVE\\") + name).c_str());
        EXPECT_EQ(file.save("report"), 1) << game_file_array.get_error();
        return fs::absolute(plat::resolve_path((std::string("SAVE\\") + name).c_str()));
    }
};

TEST_F(SavedGameReport, EachRestaurantsFieldsAreThoseOfTheSavedGame) {
    Firm* mine = nullptr;
    for (int n = 1; n <= firm_array.size() && !mine; ++n)
        if (Firm* f = firm_array.get(n); f && !f->is_ai_firm()) mine = f;
    ASSERT_NE(mine, nullptr);
    ASSERT_NE(mine->get_food_menu(), nullptr);
    mine->set_open_state(1);
    mine->set_name("Chez \"Test\" \\ Two");
    for (const int16_t type :
         {Unit::type_chef, Unit::type_server, Unit::type_server, Unit::type_receptionist})
        add_staff(*mine, type);
    FoodMenu& menu = *mine->get_food_menu();
    int dishes = 0;
    for (int32_t r = 1; r <= recipe_res.get_recipe_count() && dishes < 2; ++r)
        if (recipe_res.get_recipe(r)->classes[0] == mine->get_cuisine()) {
            menu.add_dish(recipe_array.add_recipe(int(r), 1, 0), 6.0f, 0, nullptr, 0);
            ++dishes;
        }
    ASSERT_EQ(dishes, 2);
    menu.add_drink(1, 2.0f);
    // Three servings of the first dish, one of the second, two drinks, five guests.
    for (int k = 0; k < 3; ++k) menu.get_dish(1)->add_serving(80);
    menu.get_dish(2)->add_serving(60);
    menu.get_drink(1)->add_serving();
    menu.get_drink(1)->add_serving();
    for (int k = 0; k < 5; ++k) mine->add_customer_score(70, 70, 70);
    // The month before: what the month step leaves of a day played.
    menu.get_dish(2)->sold[menu_current - 1] = 7;
    menu.get_drink(1)->sold[menu_current - 1] = 3;
    mine->money().set_history(11, MoneyBook::current - 1, 9);
    Group* company = group_array.get(mine->get_group_id());
    ASSERT_NE(company, nullptr);
    company->set_company_name("Armand & Sons");
    company->set_cash(12345.5f);

    const Report r = run_report(save("REPORT.SAV"));
    ASSERT_EQ(r.status, 0) << r.err;
    ASSERT_EQ(int(r.lines.size()), firm_array.size()) << "a line a restaurant";
    const Fields* line = nullptr;
    for (const Fields& f : r.lines)
        if (f.count("player") && f.at("player") == "1") line = &f;
    ASSERT_NE(line, nullptr);
    const struct {
        const char* key;
        std::string value;
    } expected[] = {
        {"company", "Armand & Sons"},
        {"name", "Chez \"Test\" \\ Two"},
        {"city", std::to_string(mine->city_id)},
        {"open", "open"},
        {"staff", "4"},
        {"chefs", "1"},
        {"captains", "0"},
        {"servers", "2"},
        {"porters", "0"},
        {"receptionists", "1"},
        {"dishes", "2"},
        {"drinks", "1"},
        {"guests_served", "5"},
        {"dishes_sold", "4"},
        {"drinks_sold", "2"},
        {"last_guests_served", "9"},
        {"last_dishes_sold", "7"},
        {"last_drinks_sold", "3"},
        {"cash", "12345.50"},
    };
    for (const auto& e : expected) {
        ASSERT_TRUE(line->count(e.key)) << "no " << e.key;
        EXPECT_EQ(line->at(e.key), e.value) << e.key;
    }
    // The computer's restaurants: their own names and companies, never opened by the player.
    for (const Fields& f : r.lines) {
        const Firm* firm = firm_array.get(std::stoi(f.at("restaurant")));
        ASSERT_NE(firm, nullptr);
        EXPECT_EQ(f.at("name"), firm->get_name());
        EXPECT_EQ(f.at("company"), group_array.get(firm->get_group_id())->get_name());
        EXPECT_EQ(f.at("player"), firm->is_ai_firm() ? "0" : "1");
    }
}

// A game the loader refuses: its reason on stderr, status 1, nothing printed.
TEST_F(SavedGameReport, ADamagedGameGivesTheLoadersReasonAndStatusOne) {
    const fs::path good = save("GOOD.SAV");
    const test_support::Bytes whole = test_support::read_file(good);
    ASSERT_GT(whole.size(), 1000u);
    const struct {
        const char* what;
        test_support::Bytes bytes;
    } cases[] = {
        {"truncated", test_support::Bytes(whole.begin(), whole.begin() + long(whole.size() / 2))},
        {"empty", {}},
        {"not a saved game", test_support::Bytes(3000, 0x41)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path bad = fs::absolute("BAD.SAV");
        test_support::write_file(bad, c.bytes);
        const Report r = run_report(bad);
        EXPECT_EQ(r.status, 1) << r.err;
        EXPECT_TRUE(r.lines.empty());
        EXPECT_NE(r.err.find("BAD.SAV: "), std::string::npos) << r.err;
    }
    const Report missing = run_report(fs::absolute("NONE.SAV"));
    EXPECT_EQ(missing.status, 1) << missing.err;
    EXPECT_NE(missing.err.find("No such file"), std::string::npos) << missing.err;
}

}  // namespace
