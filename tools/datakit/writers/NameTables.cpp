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

DbfWriter item_type_table() {
    DbfWriter w;
    w.field("CLASS", 'C', 20).field("NAME", 'C', 32).field("DESCR", 'C', 64);
    return w;
}

}  // namespace writers
