#include "writers/StaffTables.h"

#include "firm/FoodColumns.h"
#include "writers/FoodTables.h"

namespace writers {

DbfWriter staff_table(const std::vector<StaffRow>& rows) {
    DbfWriter w;
    w.field("UNIT", 'C', 8).field("HEAD", 'C', 20).field("MODEL", 'C', 20).field("FIRST", 'C', 15);
    w.field("LAST", 'C', 15).field("LISTED", 'C', 1).field("AGE", 'C', 3).field("GENDER", 'C', 1);
    w.field("SALARY", 'C', 6).field("SKILL", 'C', 3).field("SPECIAL", 'C', 1).field("REPUT", 'C', 3);
    w.field("INST", 'C', 3);
    for (int j = 1; j <= 15; ++j)
        w.field("RECIPE" + std::to_string(j), 'C', 8).field("LEVEL" + std::to_string(j), 'C', 3);
    for (const StaffRow& r : rows) {
        std::vector<std::string> v = {r.kind,
                                      r.head,
                                      r.model,
                                      r.first,
                                      r.last,
                                      r.listed,
                                      std::to_string(r.age),
                                      std::string(1, r.gender),
                                      std::to_string(r.salary),
                                      std::to_string(r.skill),
                                      std::to_string(r.special),
                                      std::to_string(r.reputation),
                                      std::to_string(r.inst)};
        for (size_t j = 0; j < 15; ++j) {
            const bool has = j < r.specialities.size();
            v.push_back(has ? r.specialities[j].first : "");
            v.push_back(has ? std::to_string(r.specialities[j].second) : "");
        }
        w.row(v);
    }
    return w;
}

DbfWriter recipe_table(const std::vector<RecipeRow>& rows) {
    DbfWriter w = table_of(food_columns::recipe);
    auto nth = [](const auto& list, size_t i) { return i < list.size() ? list[i] : decltype(list[0]){}; };
    for (const RecipeRow& r : rows) {
        std::vector<std::string> v = {r.code, r.name, r.shown.empty() ? r.name : r.shown, r.description,
                                      r.type};
        for (size_t i = 0; i < 3; ++i) v.push_back(nth(r.classes, i));
        v.push_back(r.base_quality);
        v.push_back(r.price);
        for (size_t i = 0; i < 5; ++i) v.push_back(nth(r.steps, i).first);
        for (size_t i = 0; i < 5; ++i) v.push_back(nth(r.steps, i).second);
        v.push_back(r.eat);
        v.push_back(r.eat_time);
        for (size_t i = 0; i < 4; ++i) v.push_back(nth(r.equipment, i));
        for (size_t i = 0; i < 3; ++i) v.push_back(nth(r.appliances, i));
        v.insert(v.end(), {r.model, r.dish_picture, r.start, r.available});
        w.row(v);
    }
    return w;
}

DbfWriter code_name_table(const std::vector<std::pair<std::string, std::string>>& rows) {
    DbfWriter w;
    w.field("CODE", 'C', 8).field("NAME", 'C', 30);
    for (const auto& [code, name] : rows) w.row({code, name});
    return w;
}

}  // namespace writers
