#include "writers/NameTables.h"

namespace writers {

DbfWriter firm_name_table() {
    DbfWriter w;
    w.field("KEY", 'C', 8).field("NAME", 'C', 48);
    return w;
}

DbfWriter place_table() {
    DbfWriter w;
    w.field("NAME", 'C', 32).field("SIZEX", 'N', 2).field("SIZEY", 'N', 2);
    return w;
}

DbfWriter place_name_table() {
    DbfWriter w;
    w.field("KEY", 'C', 32).field("NAME", 'C', 64).field("ENTRYX", 'N', 4).field("ENTRYY", 'N', 4);
    w.field("FACING", 'C', 1);
    return w;
}

DbfWriter item_class_table() {
    DbfWriter w;
    w.field("CODE", 'C', 20).field("NAME", 'C', 32);
    return w;
}

DbfWriter item_type_table() {
    DbfWriter w;
    w.field("CLASS", 'C', 20).field("NAME", 'C', 32).field("DESCR", 'C', 64).field("PLACE", 'C', 1);
    for (int i = 1; i <= 7; ++i) w.field("FLAG" + std::to_string(i), 'C', 1);
    for (int j = 1; j <= 5; ++j) w.field("PLACE" + std::to_string(j), 'C', 8);
    w.field("SNAP", 'C', 1);
    return w;
}

Values item_type_row(const std::string& item_class, const std::string& name, const std::string& description,
                     char placement, const std::string& flags, const std::vector<std::string>& placements,
                     const std::string& snap) {
    Values v{item_class, name, description, std::string(1, placement)};
    for (size_t i = 0; i < 7; ++i) v.push_back(i < flags.size() ? flags.substr(i, 1) : "N");
    for (size_t j = 0; j < 5; ++j) v.push_back(j < placements.size() ? placements[j] : "");
    v.push_back(snap);
    return v;
}

}  // namespace writers
