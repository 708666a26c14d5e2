// The interior tests' common ground: a ROOM table of two kinds (kitchen
// 5000, cafe 300) in a scratch folder's standard set, and a hook that
// records the views' refreshes and hints.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/data/GameSet.h"
#include "interior/FloorArray.h"
#include "interior/InteriorHooks.h"
#include "interior/rooms/RoomArray.h"
#include "interior/rooms/RoomRes.h"
#include "support/ScratchFolder.h"
#include "writers/DataWriters.h"
#include "writers/GameTables.h"

namespace interior_test {

struct RecordingHooks : InteriorHooks {
    void refresh_views(int flags) override { refreshes.push_back(flags); }
    void set_hint(const char* text, int rating) override {
        hints.push_back(std::string(text) + " " + std::to_string(rating));
    }
    std::vector<int> refreshes;
    std::vector<std::string> hints;
};

constexpr int16_t kitchen = 1, cafe = 2;

// Writes the room table into the folder (the current one) and opens it.
inline void load_room_table(const test_support::ScratchFolder& folder) {
    folder.write("RESOURCE/STD.SET",
                 writers::make_data_set("STD", "standard",
                                        {{"ROOM", writers::room_table()
                                                      .row({"KITCHEN", "Kitchen", "5000", "0", "0", "0"})
                                                      .row({"CAFE", "Cafe", "300", "0", "0", "0"})
                                                      .bytes()}}));
    game_set.init();
    game_set.open_set(game_set.find_set("STD"));
    room_res.init();
}

inline void free_room_table() {
    room_res.deinit();
    game_set.deinit();
}

// The floor's cells as text, one letter a kind (B.1's letters), rows by '|'.
inline std::string cells_of(const Floor& f, int x1, int y1, int x2, int y2) {
    static const char letters[] = "AOUISsWwLDdTu";
    std::string out;
    for (int y = y1; y <= y2; ++y) {
        if (y > y1) out += '|';
        for (int x = x1; x <= x2; ++x) out += letters[f.get_kind(x, y) % 13];
    }
    return out;
}

}  // namespace interior_test
