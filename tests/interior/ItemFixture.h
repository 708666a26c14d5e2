// Item tables whose class and type record numbers are the numbers the item
// kinds go by: classes "C1" to "C19" and types "T1" to "T122", and the ITEM
// rows a test asks for.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/data/GameSet.h"
#include "core/memory/File.h"
#include "interior/InteriorTables.h"
#include "interior/items/ItemArray.h"
#include "interior/rooms/RoomRes.h"
#include "support/ScratchFolder.h"
#include "writers/GameTables.h"
#include "writers/NameTables.h"

namespace item_test {

// An item's saved body: its chunks as save_to writes them.
inline std::vector<uint8_t> saved_body(const Item& item) {
    File f;
    f.create_memory(1);
    EXPECT_EQ(item.save_to(f), 1);
    return f.take_memory();
}

// Reads a body back; true when the item read all of it.
inline bool load_body(Item& item, std::vector<uint8_t> bytes) {
    const size_t size = bytes.size();
    File f;
    f.open_memory(std::move(bytes), 1);
    return item.load_from(f) == 1 && size_t(f.tell()) == size;
}

constexpr int class_count = 19, type_count = 122;

inline writers::ItemRow item_row(int item_class, int item_type, int size_x = 1, int size_y = 1) {
    writers::ItemRow r;
    r.code = "I" + std::to_string(item_class) + "_" + std::to_string(item_type);
    r.name = r.code;
    r.item_class = "C" + std::to_string(item_class);
    r.type = "T" + std::to_string(item_type);
    r.size_x = std::to_string(size_x);
    r.size_y = std::to_string(size_y);
    return r;
}

// With an empty ROOM table unless one is given; every type's flags are
// "NNNNNNN" unless `type_flags` gives a type its own; `extra` tables join
// the set.
inline void open_item_tables(const test_support::ScratchFolder& dir,
                             const std::vector<writers::ItemRow>& rows,
                             const writers::Bytes& rooms = writers::room_table().bytes(),
                             const char* (*type_flags)(int type) = nullptr,
                             const std::vector<writers::ArchiveEntry>& extra = {}) {
    writers::DbfWriter classes = writers::item_class_table();
    for (int c = 1; c <= class_count; ++c) classes.row({"C" + std::to_string(c), "Class"});
    writers::DbfWriter types = writers::item_type_table();
    for (int t = 1; t <= type_count; ++t)
        types.row(writers::item_type_row("C1", "T" + std::to_string(t), "", 'G',
                                         type_flags ? type_flags(t) : "NNNNNNN", {"ANY"}));
    writers::DbfWriter items = writers::item_table();
    for (const auto& r : rows) items.row(writers::item_row(r));
    std::vector<writers::ArchiveEntry> tables = {
        {"ROOM", rooms}, {"ITEMCLAS", classes.bytes()}, {"ITEMTYPE", types.bytes()}, {"ITEM", items.bytes()}};
    tables.insert(tables.end(), extra.begin(), extra.end());
    dir.write("RESOURCE/STD.SET", writers::make_data_set("STD", "standard", tables));
    game_set.deinit();
    game_set.init();
    game_set.open_set(game_set.find_set("STD"));
    room_res.init();
    item_res.init();
}

inline void close_item_tables() {
    item_array.delete_all();
    item_res.deinit();
    room_res.deinit();
    game_set.deinit();
}

class ItemFixture : public ::testing::Test {
  protected:
    void TearDown() override { close_item_tables(); }
    void open(const std::vector<writers::ItemRow>& rows) { open_item_tables(dir, rows); }
    test_support::ScratchFolder dir{test_support::ScratchFolder::entered};
};

}  // namespace item_test
